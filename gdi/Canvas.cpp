// SPDX-License-Identifier: MIT
#include "gdi/Canvas.h"

#include "gdi/LinePixels.h"
#include "gdi/PixelSet.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <optional>
#include <vector>

namespace gdi {

namespace {

Rect Normalized(int left, int top, int right, int bottom)
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

}

Canvas::Canvas(Bitmap& target)
    : m_target(target)
    , m_clearing(target)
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
    Bitmap& target = Unlisted();
    for (long long y = top; y < bottom; ++y)
        FillPixels(target.ScanLine(int(y)) + left, std::size_t(right - left), color);
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    const Rect box = Normalized(left, top, right, bottom);
    if (box.left <= 0 && box.top <= 0 && box.right >= m_target.Width() && box.bottom >= m_target.Height())
        m_clearing.Owe({m_brush.color, m_brush.color});
    else
        Fill(box.left, box.top, box.right, box.bottom, m_brush.color);
    Changed();
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    const Rect box = Normalized(left, top, right, bottom);
    // The whole bitmap, the handler's clearing, is owed and written with what is drawn next.
    if (box == Bounds()) {
        m_clearing.Owe({m_brush.color, m_pen.color});
    } else if (box.left < box.right && box.top < box.bottom) {
        Fill(box.left, box.top, box.right, box.bottom, m_brush.color);
        Fill(box.left, box.top, box.right, box.top + 1, m_pen.color);
        Fill(box.left, box.bottom - 1, box.right, box.bottom, m_pen.color);
        Fill(box.left, box.top, box.left + 1, box.bottom, m_pen.color);
        Fill(box.right - 1, box.top, box.right, box.bottom, m_pen.color);
    }
    Changed();
}

void Canvas::DrawPixels(const PixelSet& pixels)
{
    assert(pixels.Width() == m_target.Width() && pixels.Height() == m_target.Height());
    if (const std::optional<Clearing::Fill> owed = m_clearing.Take())
        Expand(pixels, *owed);
    else
        Blend(pixels);
    Changed();
}

void Canvas::Expand(const PixelSet& pixels, const Clearing::Fill& fill)
{
    pixels.Expand(m_target.ScanLine(0), m_pen.color, fill.inside);
    // The frame where no pixel of the set lies on it.
    const int width = m_target.Width();
    const int height = m_target.Height();
    const auto frame = [&](int x, int y) {
        if (!pixels.Contains(x, y))
            m_target.SetPixel(x, y, fill.frame);
    };
    for (int x = 0; x < width; ++x) {
        frame(x, 0);
        frame(x, height - 1);
    }
    for (int y = 1; y + 1 < height; ++y) {
        frame(0, y);
        frame(width - 1, y);
    }
}

// Only the set's pixels are written, one by one: the handler clears before it draws a set, so that
// only a set drawn on pixels already written comes here.
void Canvas::Blend(const PixelSet& pixels)
{
    const std::vector<PixelSet::Word>& words = pixels.Words();
    Color* bits = m_target.ScanLine(0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (PixelSet::Word word = words[i]; word != 0; word &= word - 1)
            bits[i * PixelSet::WordBits + std::size_t(std::countr_zero(word))] = m_pen.color;
    }
}

[[gnu::flatten]] void Canvas::Polyline(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    m_clearing.Settle();
    // In locals, which a pixel written could alias as far as the compiler knows.
    Color* const bits = m_target.ScanLine(0);
    const int width = m_target.Width();
    const int height = m_target.Height();
    const Color color = m_pen.color;
    for (std::size_t i = 1; i < points.size(); ++i)
        WriteLine(bits, width, height, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, color);
    m_clearing.List(points);
    Changed();
}

void Canvas::LineTo(int x, int y)
{
    m_clearing.EndList();
    WriteLine(m_target.ScanLine(0), m_target.Width(), m_target.Height(), m_position.x, m_position.y, x, y, m_pen.color);
    m_position = {x, y};
    Changed();
}

}
