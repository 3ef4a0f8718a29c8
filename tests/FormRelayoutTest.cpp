// SPDX-License-Identifier: MIT
// A shown form laid out again for another screen, as a window system reports a move to a monitor of
// another resolution: its picture is made anew at the new size and drawn again by the form's handler.

#include "HeadlessForm.h"
#include "OracleBitmap.h"
#include "vcl/Round.h"
#include "vcl/TFont.h"
#include "vcl/TScreen.h"

#include <gtest/gtest.h>

namespace {

vcl::TScreen Screen(int pixelsPerInch)
{
    vcl::TScreen screen;
    screen.PixelsPerInch = pixelsPerInch;
    screen.WorkArea = {0, 0, 4000, 3000};
    screen.TextHeight = [](const vcl::TFont& font) { return vcl::MulDiv(13, font.PixelsPerInch, 96); };
    return screen;
}

TEST_F(HeadlessForm, ShownFormLaidOutAgainDrawsItsPictureAtTheNewSize)
{
    Form1->Show();
    Form1->SpinEdit1->SetText("3");
    ASSERT_EQ(Form1->Image1->Picture()->Width(), 653);

    Form1->LayOut(Screen(192));
    const gdi::Bitmap* picture = Form1->Image1->Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 1306);
    EXPECT_EQ(picture->Height(), 1110);
    EXPECT_TRUE(SamePicture(*picture, OracleBitmap(3, 1306, 1110)));

    Form1->LayOut(Screen(96));
    EXPECT_TRUE(SamePicture(*Form1->Image1->Picture(), OracleBitmap(3)));
}

// Before it shows, a form is only laid out: nothing is drawn yet.
TEST_F(HeadlessForm, FormNotYetShownLaidOutDrawsNothing)
{
    Form1->LayOut(Screen(192));
    EXPECT_EQ(Form1->Image1->Picture(), nullptr);
    EXPECT_EQ(Form1->Image1->Width(), 1306);
}

}
