// SPDX-License-Identifier: MIT
#include "gdi/Canvas.h"

#include "gdi/Bitmap.h"
#include "gdi/LinePixels.h"

#include <algorithm>
#include <utility>

namespace gdi {

namespace {

Rect Normalized(int left, int top, int right, int bottom)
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
    , m_bits(target.Height() > 0 ? target.ScanLine(0) : nullptr)
    , m_stride(static_cast<std::size_t>(target.Width()))
    , m_innerWidth(static_cast<unsigned long long>(std::max(0, target.Width() - 4)))
    , m_innerHeight(static_cast<unsigned long long>(std::max(0, target.Height() - 4)))
{
    for (std::size_t i = 0; i < m_shortLineSecond.size(); ++i)
        m_shortLineSecond[i]
            = detail::ShortLines[i].secondY * static_cast<long long>(target.Width()) + detail::ShortLines[i].secondX;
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
        std::fill(m_target.ScanLine(int(y)) + left, m_target.ScanLine(int(y)) + right, color);
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    const Rect box = Normalized(left, top, right, bottom);
    Fill(box.left, box.top, box.right, box.bottom, m_brush.color);
    Changed();
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    const Rect box = Normalized(left, top, right, bottom);
    if (box.left < box.right && box.top < box.bottom) {
        Fill(box.left, box.top, box.right, box.bottom, m_brush.color);
        Fill(box.left, box.top, box.right, box.top + 1, m_pen.color);
        Fill(box.left, box.bottom - 1, box.right, box.bottom, m_pen.color);
        Fill(box.left, box.top, box.left + 1, box.bottom, m_pen.color);
        Fill(box.right - 1, box.top, box.right, box.bottom, m_pen.color);
    }
    Changed();
}

void Canvas::DrawSpan(int y, int x0, int x1)
{
    if (y >= 0 && y < m_target.Height()) {
        const int left = std::max(x0, 0);
        const int right = std::min(x1, m_target.Width() - 1);
        if (left <= right) {
            Color* row = m_target.ScanLine(y);
            std::fill(row + left, row + right + 1, m_pen.color);
        }
    }
    Changed();
}

void Canvas::DrawLine(int x0, int y0, int x1, int y1)
{
    if (m_target.Contains(x0, y0) && m_target.Contains(x1, y1)) {
        DrawInside(x0, y0, x1, y1);
        return;
    }
    const Rect clip {0, 0, m_target.Width(), m_target.Height()};
    const Color color = m_pen.color;
    ForEachLinePixel(x0, y0, x1, y1, clip, [this, color](int x, int y) { m_target.SetPixel(x, y, color); });
}

// The walk of ForEachLinePixel for a line whose ends are both inside the bitmap, so that no pixel
// needs clipping.
void Canvas::DrawInside(int x0, int y0, int x1, int y1)
{
    const long long dx = x1 - x0;
    const long long dy = y1 - y0;
    if (dx == 0 && dy == 0)
        return;
    Color* start = m_target.ScanLine(y0) + x0;
    // A row's span, as the program's pictures are drawn: its pixels from the start, end excluded.
    if (dy == 0) {
        if (dx > 0)
            std::fill(start, start + dx, m_pen.color);
        else
            std::fill(start + dx + 1, start + 1, m_pen.color);
        return;
    }
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const long long major = xMajor ? dx : dy;
    const long long minor = xMajor ? dy : dx;
    const long long width = m_target.Width();
    const long long majorStep = (xMajor ? 1 : width) * (major > 0 ? 1 : -1);
    const long long minorStep = xMajor ? width : 1;
    const long long length = major > 0 ? major : -major;
    const long long twiceLength = 2 * length;
    const long long increment = 2 * minor;

    Color* pixel = start;
    const Color color = m_pen.color;
    long long remainder = length - 1;
    for (long long t = 0; t < length; ++t) {
        *pixel = color;
        pixel += majorStep;
        remainder += increment;
        if (remainder >= twiceLength) {
            remainder -= twiceLength;
            pixel += minorStep;
        } else if (remainder < 0) {
            remainder += twiceLength;
            pixel -= minorStep;
        }
    }
}

}
