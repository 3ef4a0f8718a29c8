// SPDX-License-Identifier: MIT
// Writes the picture the form should show for a spin box text, as the oracle works it out from the
// rules alone, as a binary PPM file: the standard the end-to-end tests hold the real window to. A
// size WIDTHxHEIGHT draws the picture of the scaled layout whose picture has that size.

#include "Oracle.h"

#include <cstdio>
#include <fstream>
#include <optional>

int main(int argc, char* argv[])
{
    int width = 653;
    int height = 555;
    if ((argc != 3 && argc != 4) || (argc == 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2)) {
        std::fprintf(stderr, "usage: %s TEXT OUTPUT.ppm [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    const std::optional<oracle::Layout> layout = oracle::LayoutWithPicture(width, height);
    if (!layout) {
        std::fprintf(stderr, "%s: no layout of the form has a %dx%d picture\n", argv[0], width, height);
        return 1;
    }
    const oracle::Picture picture = oracle::Draw(oracle::DepthOf(argv[1]), *layout);
    std::ofstream out(argv[2], std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char shade = picture.Black(x, y) ? char(0x00) : char(0xFF);
            const char rgb[3] = {shade, shade, shade};
            out.write(rgb, 3);
        }
    }
    return out ? 0 : 1;
}
