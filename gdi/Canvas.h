// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Bitmap.h"
#include "gdi/Brush.h"
#include "gdi/LinePixels.h"
#include "gdi/Pen.h"
#include "gdi/Point.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace gdi {

class PixelSet;

// Draws on one bitmap with a pen and a brush. Anything outside the bitmap is clipped, so every int
// coordinate is safe. A call that draws tells the change handler, which is how the owner of the
// bitmap learns that it must repaint; until the owner marks the changes seen, later calls need not
// tell it again, so a burst of thousands of lines asks for one repaint.
class Canvas {
public:
    explicit Canvas(Bitmap& target);

    Bitmap& Target() { return m_target; }
    const Bitmap& Target() const { return m_target; }

    void SetPen(const Pen& pen) { m_pen = pen; }
    void SetBrush(const Brush& brush) { m_brush = brush; }
    Point PenPosition() const { return m_position; }

    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
    void MarkChangesSeen() { m_changeUnseen = false; }

    // Fills columns left to right - 1 and rows top to bottom - 1 with the brush, then outlines that
    // box with the pen on its outermost columns and rows. Swapped corners are put in order first.
    void Rectangle(int left, int top, int right, int bottom);

    // Fills the same box as Rectangle with the brush, without an outline.
    void FillRect(int left, int top, int right, int bottom);

    // Lights the pixels from x0 to x1 of row y, both included, with the pen: the pixels a line along
    // the row lights from x0 to x1 + 1. The pen position stays where it is.
    void DrawSpan(int y, int x0, int x1);

    // Lights with the pen every pixel of the set, which has the bitmap's size.
    void DrawPixels(const PixelSet& pixels);

    // Draws with the pen from each point to the next, each line lighting the pixels LineTo lights, so
    // that every point but the last is lit where the next line starts. The pen position stays where it
    // is; fewer than two points draw nothing. The lines are listed in the bitmap, so that the next
    // clearing may write only their pixels.
    void Polyline(std::span<const Point> points);

    void MoveTo(int x, int y)
    {
        m_position.x = x;
        m_position.y = y;
    }

    // Draws with the pen from the pen position to (x, y), leaving (x, y) itself unlit and making it the
    // pen position. The pixels are those of ForEachLinePixel. The line is not listed, so that the inline
    // path stays one test long: listing the first thousand lines after each clearing slowed a recursion
    // of tens of thousands of LineTo calls by 5 to 9 %.
    void LineTo(int x, int y)
    {
        // Read and written one by one: MoveTo stores them so, and reading both as one word would wait
        // for those stores to reach memory.
        m_target.BeginUnlistedWrite();
        const int fromX = m_position.x;
        const int fromY = m_position.y;
        m_position.x = x;
        m_position.y = y;
        // A line at most two pixels long that starts two pixels or more inside the edges stays inside.
        // Such lines are most of what deep levels draw, and taking them here, inline and without a
        // branch on their length, makes the plain recursion about 15 % faster (BM_LiteralRecursion).
        // The tests wrap in 32 bits, which a 32-bit processor does in one register each: a start
        // inside puts any other difference of two ints far from -2 to 2.
        const std::uint32_t right = static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(fromX) + 2;
        const std::uint32_t down = static_cast<std::uint32_t>(y) - static_cast<std::uint32_t>(fromY) + 2;
        const bool inside = static_cast<std::uint32_t>(fromX) - 2 < m_innerWidth
            && static_cast<std::uint32_t>(fromY) - 2 < m_innerHeight;
        if (inside && right <= 4 && down <= 4) {
            // A line of no length rewrites its start pixel unchanged: whether a line has a length is
            // too unpredictable to branch on.
            const std::size_t index = std::size_t(down) * 5 + std::size_t(right);
            const Color keep = right != 2 || down != 2 ? 0u : ~0u;
            const Color pen = m_pen.color & ~keep;
            Color* start = m_bits + static_cast<std::size_t>(fromY) * m_stride + static_cast<std::size_t>(fromX);
            Color* second = start + m_shortLineSecond[index];
            *start = (*start & keep) | pen;
            *second = (*second & keep) | pen;
        } else {
            DrawLine(fromX, fromY, x, y);
        }
        Changed();
    }

    // The canvas holds no device context whose selected objects could go stale, so this changes
    // nothing: no pixel, no pen position.
    void Refresh() { }

private:
    void DrawLine(int x0, int y0, int x1, int y1);
    // DrawPixels with an owed fill, writing every pixel once, and on pixels already written.
    void Expand(const PixelSet& pixels, const Bitmap::Fill& fill);
    void Blend(const PixelSet& pixels);
    void Fill(long long left, long long top, long long right, long long bottom, Color color);
    void Changed()
    {
        if (m_changeUnseen)
            return;
        m_changeUnseen = true;
        if (m_onChange)
            m_onChange();
    }

    Bitmap& m_target;
    // The bitmap's pixels and row length, kept in types that a pixel written cannot alias, so that
    // drawing many short lines need not read them again after each pixel.
    Color* m_bits;
    std::size_t m_stride;
    // The box of pixels two or more inside the edges, as unsigned sizes from (2, 2).
    std::uint32_t m_innerWidth;
    std::uint32_t m_innerHeight;
    // Where each short line's second pixel lies from its first, in pixels of this bitmap.
    std::array<std::ptrdiff_t, 25> m_shortLineSecond;
    Pen m_pen;
    Brush m_brush;
    Point m_position;
    std::function<void()> m_onChange;
    bool m_changeUnseen = false;
};

}
