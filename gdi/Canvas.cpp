#include "gdi/Canvas.h"

#include "gdi/Bitmap.h"
#include "gdi/LinePixels.h"

#include <algorithm>
#include <utility>

namespace gdi {

namespace {

struct Box {
    long long left, top, right, bottom;
};

Box Normalized(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return {left, top, right, bottom};
}

}

Canvas::Canvas(Bitmap& target)
    : m_target(target)
{
}

void Canvas::Fill(long long left, long long top, long long right, long long bottom, Color color)
{
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(m_target.Width()));
    bottom = std::min(bottom, static_cast<long long>(m_target.Height()));
    if (left >= right || top >= bottom)
        return;
    for (long long y = top; y < bottom; ++y)
        std::fill(m_target.Scanline(int(y)) + left, m_target.Scanline(int(y)) + right, color);
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    Box box = Normalized(left, top, right, bottom);
    Fill(box.left, box.top, box.right, box.bottom, m_brush.color);
    Changed();
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    Box box = Normalized(left, top, right, bottom);
    if (box.left < box.right && box.top < box.bottom) {
        Fill(box.left, box.top, box.right, box.bottom, m_brush.color);
        Fill(box.left, box.top, box.right, box.top + 1, m_pen.color);
        Fill(box.left, box.bottom - 1, box.right, box.bottom, m_pen.color);
        Fill(box.left, box.top, box.left + 1, box.bottom, m_pen.color);
        Fill(box.right - 1, box.top, box.right, box.bottom, m_pen.color);
    }
    Changed();
}

void Canvas::LineTo(int x, int y)
{
    const ClipRect clip {0, 0, m_target.Width(), m_target.Height()};
    const Color color = m_pen.color;
    ForEachLinePixel(m_position.x, m_position.y, x, y, clip,
        [this, color](int px, int py) { m_target.SetPixel(px, py, color); });
    m_position = {x, y};
    Changed();
}

}
