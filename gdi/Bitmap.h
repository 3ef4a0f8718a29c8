// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"

#include <cstddef>
#include <vector>

namespace gdi {

// Writes count pixels of one colour from pixels on.
void FillPixels(Color* pixels, std::size_t count, Color color);

// Owns a width x height block of 32-bit pixels, row after row with no padding.
class Bitmap {
public:
    // Throws std::length_error for a size that cannot be held; a negative side counts as 0.
    Bitmap(int width, int height, Color fill = White);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    Color Pixel(int x, int y) const { return ScanLine(y)[x]; }
    void SetPixel(int x, int y, Color color) { ScanLine(y)[x] = color; }

    Color* ScanLine(int y) { return m_pixels.data() + Index(y); }
    const Color* ScanLine(int y) const { return m_pixels.data() + Index(y); }

private:
    std::size_t Index(int y) const { return std::size_t(y) * std::size_t(m_width); }

    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

}
