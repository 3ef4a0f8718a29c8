// SPDX-License-Identifier: MIT
// Writes the picture the program's form draws for a spin box text, as a binary PPM file, by drawing
// it on the form without a window: the standard the end-to-end test holds the real window to. A
// size WIDTHxHEIGHT draws it on a picture of that size, as a scaled layout has it.

#include "Unit1.h"
#include "vcl/TApplication.h"
#include "vcl/TCanvas.h"
#include "vcl/TImage.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TWidgetSet.h"

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[])
{
    int pictureWidth = 0;
    int pictureHeight = 0;
    if ((argc != 3 && argc != 4) || (argc == 4 && std::sscanf(argv[3], "%dx%d", &pictureWidth, &pictureHeight) != 2)) {
        std::fprintf(stderr, "usage: %s TEXT OUTPUT.ppm [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    vcl::TApplication application(nullptr);
    application.CreateForm(Form1);
    if (argc == 4)
        Form1->Image1->SetBounds(Form1->Image1->Left(), Form1->Image1->Top(), pictureWidth, pictureHeight);
    Form1->SpinEdit1->SetText(argv[1]);
    Form1->SpeedButton1Click(Form1->SpeedButton1);

    vcl::TCanvas* canvas = Form1->Image1->Canvas();
    const int width = Form1->Image1->Width();
    const int height = Form1->Image1->Height();
    std::ofstream out(argv[2], std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const vcl::TColor color = canvas->Pixels(x, y);
            const char rgb[3] = {char(color & 0xFF), char((color >> 8) & 0xFF), char((color >> 16) & 0xFF)};
            out.write(rgb, 3);
        }
    }
    return out ? 0 : 1;
}
