// SPDX-License-Identifier: MIT
#include "vcl/TBitmap.h"
#include "SamePicture.h"
#include "gdi/Bitmap.h"
#include "gdi/Canvas.h"
#include "vcl/TCanvas.h"
#include "vcl/TColor.h"

#include <gtest/gtest.h>

namespace {

// A new bitmap's clearing: white in a black frame, 7 x 5 pixels.
void Clear(vcl::TBitmap& bitmap)
{
    bitmap.Canvas()->Brush()->SetColor(vcl::clWhite);
    bitmap.Canvas()->Pen()->SetColor(vcl::clBlack);
    bitmap.Canvas()->Rectangle(0, 0, 7, 5);
}

}

// The canvas's pixels are read as drawn, a clearing still owed written first.
TEST(TBitmap, PixelsAreReadAsDrawn)
{
    vcl::TBitmap bitmap(7, 5);
    bitmap.Canvas()->Brush()->SetColor(vcl::clBlack);
    bitmap.Canvas()->FillRect(0, 0, 7, 5);
    EXPECT_EQ(bitmap.Canvas()->Pixels(3, 2), vcl::clBlack);
    EXPECT_EQ(bitmap.Canvas()->Pixels(7, 2), -1);
}

// A row written past the canvas is written over the clearing owed, and the next clearing writes it
// over too, though it knows nothing of it.
TEST(TBitmap, ARowWrittenIsClearedAgain)
{
    vcl::TBitmap bitmap(7, 5);
    Clear(bitmap);
    bitmap.ScanLine(2)[3] = gdi::Rgb(255, 0, 0);
    bitmap.Settle();
    gdi::Bitmap expected(7, 5);
    gdi::Canvas framed(expected);
    framed.Rectangle(0, 0, 7, 5);
    framed.Unlisted().SetPixel(3, 2, gdi::Rgb(255, 0, 0));
    EXPECT_TRUE(SamePicture(bitmap.Pixels(), expected));

    Clear(bitmap);
    bitmap.Settle();
    framed.Rectangle(0, 0, 7, 5);
    framed.Settle();
    EXPECT_TRUE(SamePicture(bitmap.Pixels(), expected));
}
