#pragma once

#include "gdi/Bitmap.h"
#include "gdi/Brush.h"
#include "gdi/LinePixels.h"
#include "gdi/Pen.h"
#include "gdi/Point.h"

#include <functional>

namespace gdi {

// Draws on one bitmap with a pen and a brush. Anything outside the bitmap is clipped, so every int
// coordinate is safe. A call that draws tells the change handler, which is how the owner of the
// bitmap learns that it must repaint; until the owner marks the changes seen, later calls need not
// tell it again, so a burst of thousands of lines asks for one repaint.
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
    void MarkChangesSeen() { m_changeUnseen = false; }

    // Fills columns left to right - 1 and rows top to bottom - 1 with the brush, then outlines that
    // box with the pen on its outermost columns and rows. Swapped corners are put in order first.
    void Rectangle(int left, int top, int right, int bottom);

    // Fills the same box as Rectangle with the brush, without an outline.
    void FillRect(int left, int top, int right, int bottom);

    void MoveTo(int x, int y)
    {
        m_position.x = x;
        m_position.y = y;
    }

    // Draws with the pen from the pen position to (x, y), leaving (x, y) itself unlit and making it the
    // pen position. The pixels are those of ForEachLinePixel.
    void LineTo(int x, int y)
    {
        // Read and written one by one: MoveTo stores them so, and reading both as one word would wait
        // for those stores to reach memory.
        const int fromX = m_position.x;
        const int fromY = m_position.y;
        m_position.x = x;
        m_position.y = y;
        const long long dx = static_cast<long long>(x) - fromX;
        const long long dy = static_cast<long long>(y) - fromY;
        if (dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2 && m_target.Contains(fromX, fromY) && m_target.Contains(x, y)) {
            const detail::ShortLine& line = detail::ShortLines[std::size_t((dy + 2) * 5 + dx + 2)];
            if (line.lit) {
                Color* start = m_target.Scanline(fromY) + fromX;
                start[0] = m_pen.color;
                start[line.secondY * static_cast<long long>(m_target.Width()) + line.secondX] = m_pen.color;
            }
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
    void DrawInside(int x0, int y0, int x1, int y1);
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
    Pen m_pen;
    Brush m_brush;
    Point m_position;
    std::function<void()> m_onChange;
    bool m_changeUnseen = false;
};

}
