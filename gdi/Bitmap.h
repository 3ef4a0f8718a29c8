// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace gdi {

// Writes count pixels of one colour from pixels on.
void FillPixels(Color* pixels, std::size_t count, Color color);

// Owns a width x height block of 32-bit pixels, row after row with no padding.
//
// A fill of the whole bitmap may be owed: it is written when a pixel is next read or written, so that
// drawing that writes every pixel anyway can take it over and write each pixel once.
class Bitmap {
public:
    // Throws std::length_error for a size that cannot be held; a negative side counts as 0.
    Bitmap(int width, int height, Color fill = White);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    Color Pixel(int x, int y) const { return ScanLine(y)[x]; }
    void SetPixel(int x, int y, Color color) { ScanLine(y)[x] = color; }

    Color* ScanLine(int y)
    {
        PayOwedFill();
        return m_pixels.data() + Index(0, y);
    }
    const Color* ScanLine(int y) const
    {
        PayOwedFill();
        return m_pixels.data() + Index(0, y);
    }

    // The outermost columns and rows in frame, every other pixel in inside.
    struct Fill {
        Color inside;
        Color frame;
    };
    // Owes this fill in place of whatever the pixels hold.
    void OweFill(const Fill& fill) { m_owed = fill; }
    // Writes the owed fill, if there is one.
    void PayOwedFill() const
    {
        if (m_owed)
            WriteOwedFill();
    }
    // Hands the owed fill to a caller that writes every pixel itself, straight after.
    [[nodiscard]] std::optional<Fill> TakeOwedFill() { return std::exchange(m_owed, std::nullopt); }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(m_width) + std::size_t(x); }
    void WriteOwedFill() const;

    int m_width;
    int m_height;
    // Paying an owed fill changes when the pixels are written, not what the bitmap holds.
    mutable std::vector<Color> m_pixels;
    mutable std::optional<Fill> m_owed;
};

}
