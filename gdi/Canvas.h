// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Bitmap.h"
#include "gdi/Brush.h"
#include "gdi/Clearing.h"
#include "gdi/Pen.h"
#include "gdi/Point.h"
#include "gdi/Rect.h"

#include <cassert>
#include <functional>
#include <span>
#include <utility>

namespace gdi {

class PixelSet;

// Draws on one bitmap with a pen and a brush. Anything outside the bitmap is clipped, so every int
// coordinate is safe. A call that draws tells the change handler, which is how the owner of the
// bitmap learns that it must repaint; until the owner marks the changes seen, later calls need not
// tell it again, so a burst of thousands of lines asks for one repaint.
class Canvas {
public:
    // The first clearing writes every pixel, whatever the bitmap held.
    explicit Canvas(Bitmap& target);

    Rect Bounds() const { return {0, 0, m_target.Width(), m_target.Height()}; }
    // The bitmap, which lacks the clearing the canvas owes (Clearing) until Settle, or the next
    // drawing, writes it.
    const Bitmap& Target() const
    {
        assert(!m_clearing.Owes() && "the clearing is settled before the pixels are read");
        return m_target;
    }
    // Writes what the canvas owes, so that the bitmap holds the picture drawn.
    void Settle() { m_clearing.Settle(); }
    // The bitmap for writing pixels past the canvas: what it owes is written first, and the next
    // clearing writes every pixel, as it cannot know which changed.
    Bitmap& Unlisted()
    {
        m_clearing.EndList();
        return m_target;
    }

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

    // Lights with the pen every pixel of the set, which has the bitmap's size.
    void DrawPixels(const PixelSet& pixels);

    // Draws with the pen from each point to the next, each line lighting the pixels LineTo lights, so
    // that every point but the last is lit where the next line starts. The pen position stays where it
    // is; fewer than two points draw nothing. The lines are listed, so that the next clearing may write
    // only their pixels.
    void Polyline(std::span<const Point> points);

    void MoveTo(int x, int y) { m_position = {x, y}; }

    // Draws with the pen from the pen position to (x, y), leaving (x, y) itself unlit and making it the
    // pen position. The pixels are those of ForEachLinePixel. The line is not listed, which would slow
    // a recursion of many LineTo calls.
    void LineTo(int x, int y);

    // The canvas holds no device context whose selected objects could go stale, so this changes
    // nothing: no pixel, no pen position.
    void Refresh() { }

private:
    // DrawPixels with an owed fill, writing every pixel once, and on pixels already written.
    void Expand(const PixelSet& pixels, const Clearing::Fill& fill);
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
    Clearing m_clearing;
    Pen m_pen;
    Brush m_brush;
    Point m_position;
    std::function<void()> m_onChange;
    bool m_changeUnseen = false;
};

}
