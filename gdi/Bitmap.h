// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"
#include "gdi/Point.h"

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
//
// The lines drawn over a written fill may be listed while they are few. As long as nothing else was
// written since, the next fill of the same inside colour writes only their pixels and the frame.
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
        BeginUnlistedWrite();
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
    void OweFill(const Fill& fill)
    {
        m_owed = fill;
        m_owedOrListing = true;
    }
    // Writes the owed fill, if there is one.
    void PayOwedFill() const
    {
        if (m_owed)
            WriteOwedFill();
    }
    // Hands the owed fill, if there is one, to a caller that writes pixels itself straight after, every
    // pixel where a fill was owed; no list names them.
    [[nodiscard]] std::optional<Fill> TakeOwedFill()
    {
        m_listing = false;
        m_owedOrListing = false;
        return std::exchange(m_owed, std::nullopt);
    }

    // Writes the owed fill, if there is one, for a caller about to write pixels that no list names.
    void BeginUnlistedWrite()
    {
        if (m_owedOrListing)
            EndList();
    }
    // Lists a line drawn since the fill was written, by the pixels ForEachLinePixel gives it. A line
    // past the list's room ends the list.
    void ListLine(Point from, Point to);

private:
    struct Line {
        Point from;
        Point to;
    };

    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(m_width) + std::size_t(x); }
    void WriteOwedFill() const;
    void WriteFrame(Color color) const;
    void EndList();

    int m_width;
    int m_height;
    // Paying an owed fill changes when the pixels are written, not what the bitmap holds.
    mutable std::vector<Color> m_pixels;
    mutable std::optional<Fill> m_owed;
    // While listing, the pixels hold the fill written last with only the listed lines over it.
    mutable bool m_listing = true;
    mutable Fill m_written;
    mutable std::vector<Line> m_lines;
    mutable std::size_t m_listedPixels = 0;
    // Whether a fill is owed or a list kept, in one flag, so that a line drawn on tests one byte.
    mutable bool m_owedOrListing = true;
};

}
