#pragma once

#include "gdi/Brush.h"
#include "gdi/Pen.h"
#include "gdi/Point.h"

#include <functional>

namespace gdi {

class Bitmap;

// Draws on one bitmap with a pen and a brush. Anything outside the bitmap is clipped, so every int
// coordinate is safe. Each call that draws tells the change handler, which is how the owner of the
// bitmap learns that it must repaint.
class Canvas {
public:
    explicit Canvas(Bitmap& target);

    Bitmap& Target() { return m_target; }
    const Bitmap& Target() const { return m_target; }

    const Pen& GetPen() const { return m_pen; }
    void SetPen(const Pen& pen) { m_pen = pen; }
    const Brush& GetBrush() const { return m_brush; }
    void SetBrush(const Brush& brush) { m_brush = brush; }
    Point PenPosition() const { return m_position; }

    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    // Fills columns left to right - 1 and rows top to bottom - 1 with the brush, then outlines that
    // box with the pen on its outermost columns and rows. Swapped corners are put in order first.
    void Rectangle(int left, int top, int right, int bottom);

    // Fills the same box as Rectangle with the brush, without an outline.
    void FillRect(int left, int top, int right, int bottom);

    void MoveTo(int x, int y) { m_position = {x, y}; }

    // Draws with the pen from the pen position to (x, y), leaving (x, y) itself unlit and making it the
    // pen position. The pixels are those of ForEachLinePixel.
    void LineTo(int x, int y);

    // The canvas holds no device context whose selected objects could go stale, so this changes
    // nothing: no pixel, no pen position.
    void Refresh() { }

private:
    void Fill(long long left, long long top, long long right, long long bottom, Color color);
    void Changed()
    {
        if (m_onChange)
            m_onChange();
    }

    Bitmap& m_target;
    Pen m_pen;
    Brush m_brush;
    Point m_position;
    std::function<void()> m_onChange;
};

}
