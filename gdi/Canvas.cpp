// SPDX-License-Identifier: MIT
#include "gdi/Canvas.h"

#include "gdi/Bitmap.h"
#include "gdi/LinePixels.h"
#include "gdi/PixelSet.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace gdi {

namespace {

// For each byte of a set's word, the eight pixels' masks: all bits set where the byte's bit is.
struct ByteMasks {
    std::array<std::array<Color, 8>, 256> masks;
};

constexpr ByteMasks MakeByteMasks()
{
    ByteMasks table {};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        for (std::size_t bit = 0; bit < 8; ++bit)
            table.masks[byte][bit] = (byte >> bit) & 1 ? ~Color(0) : Color(0);
    }
    return table;
}

constexpr ByteMasks ByteMaskTable = MakeByteMasks();

bool Covers(const Rect& box, const Bitmap& bitmap)
{
    return box.left <= 0 && box.top <= 0 && box.right >= bitmap.Width() && box.bottom >= bitmap.Height();
}

// The whole words of a set as pixels. Without AVX2 each byte's eight are copied from a table of every
// byte's, and a run of words with no pixel is filled at once; with AVX2 they are made from the byte
// itself in one 32-byte register, which reads no table and writes them in one store.
using ByteTable = std::array<std::array<Color, 8>, 256>;

void ExpandWordsByTable(const PixelSet::Word* words, std::size_t whole, Color* pixels, Color pen, Color inside)
{
    ByteTable bytes;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        for (std::size_t bit = 0; bit < 8; ++bit)
            bytes[byte][bit] = (byte >> bit) & 1 ? pen : inside;
    }
    for (std::size_t i = 0; i < whole;) {
        std::size_t end = i;
        while (end < whole && words[end] == 0)
            ++end;
        if (end != i) {
            std::fill(pixels + i * PixelSet::WordBits, pixels + end * PixelSet::WordBits, inside);
            i = end;
            continue;
        }
        PixelSet::Word word = words[i];
        Color* pixel = pixels + i * PixelSet::WordBits;
        for (std::size_t byte = 0; byte < sizeof(word); ++byte, word >>= 8, pixel += 8)
            std::memcpy(pixel, bytes[word & 0xFF].data(), sizeof(bytes[0]));
        ++i;
    }
}

#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
// Whether the processor has AVX2 and the system saves the AVX registers, asked once at the first use.
// __builtin_cpu_supports would link in a constructor that reads every feature at the program's start,
// dozens of cpuid instructions, each of which traps to the hypervisor in a virtual machine.
bool HasAvx2()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0)
        return false;
    unsigned low = 0, high = 0;
    asm("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    // The SSE and AVX halves of the registers.
    if ((low & 6u) != 6u)
        return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & bit_AVX2) != 0;
}

// Each byte's eight pixels: the byte in every lane, a lane lit where its own bit is set, and the pen
// blended in there. A word with no pixel is stored as it is; looking for runs of such words cost more
// than it saved, in mispredicted ends of runs.
[[gnu::target("avx2")]] void ExpandWordsAvx2(
    const PixelSet::Word* words, std::size_t whole, Color* pixels, Color pen, Color inside)
{
    const __m256i bits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    const __m256i penLanes = _mm256_set1_epi32(static_cast<int>(pen));
    const __m256i insideLanes = _mm256_set1_epi32(static_cast<int>(inside));
    for (std::size_t i = 0; i < whole; ++i) {
        const PixelSet::Word word = words[i];
        Color* pixel = pixels + i * PixelSet::WordBits;
        if (word == 0) {
            for (std::size_t byte = 0; byte < sizeof(word); ++byte, pixel += 8)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixel), insideLanes);
            continue;
        }
        for (std::size_t byte = 0; byte < sizeof(word); ++byte, pixel += 8) {
            const __m256i spread = _mm256_set1_epi32(static_cast<int>((word >> (8 * byte)) & 0xFF));
            const __m256i lit = _mm256_cmpeq_epi32(_mm256_and_si256(spread, bits), bits);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixel), _mm256_blendv_epi8(insideLanes, penLanes, lit));
        }
    }
}
#endif

void ExpandWords(const PixelSet::Word* words, std::size_t whole, Color* pixels, Color pen, Color inside)
{
#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
    static const bool avx2 = HasAvx2();
    if (avx2) {
        ExpandWordsAvx2(words, whole, pixels, pen, inside);
        return;
    }
#endif
    ExpandWordsByTable(words, whole, pixels, pen, inside);
}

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
    , m_innerWidth(static_cast<std::uint32_t>(std::max(0, target.Width() - 4)))
    , m_innerHeight(static_cast<std::uint32_t>(std::max(0, target.Height() - 4)))
{
    const std::array<detail::ShortLine, 25>& lines = detail::ShortLines();
    for (std::size_t i = 0; i < m_shortLineSecond.size(); ++i)
        m_shortLineSecond[i] = lines[i].secondY * std::ptrdiff_t(target.Width()) + lines[i].secondX;
}

void Canvas::Fill(long long left, long long top, long long right, long long bottom, Color color)
{
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(m_target.Width()));
    bottom = std::min(bottom, static_cast<long long>(m_target.Height()));
    if (left >= right || top >= bottom)
        return;
    // Whole rows lie one after another, so they are filled as one block.
    if (left == 0 && right == m_target.Width()) {
        FillPixels(m_target.ScanLine(int(top)), std::size_t(bottom - top) * std::size_t(right), color);
        return;
    }
    for (long long y = top; y < bottom; ++y)
        FillPixels(m_target.ScanLine(int(y)) + left, std::size_t(right - left), color);
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    const Rect box = Normalized(left, top, right, bottom);
    if (Covers(box, m_target))
        m_target.OweFill({m_brush.color, m_brush.color});
    else
        Fill(box.left, box.top, box.right, box.bottom, m_brush.color);
    Changed();
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    const Rect box = Normalized(left, top, right, bottom);
    // The whole bitmap, the handler's clearing, is owed and written with what is drawn next.
    if (box.left == 0 && box.top == 0 && box.right == m_target.Width() && box.bottom == m_target.Height()) {
        m_target.OweFill({m_brush.color, m_pen.color});
    } else if (box.left < box.right && box.top < box.bottom) {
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

void Canvas::DrawPixels(const PixelSet& pixels)
{
    assert(pixels.Width() == m_target.Width() && pixels.Height() == m_target.Height());
    if (const std::optional<Bitmap::Fill> owed = m_target.TakeOwedFill())
        Expand(pixels, *owed);
    else
        Blend(pixels);
    Changed();
}

void Canvas::Expand(const PixelSet& pixels, const Bitmap::Fill& fill)
{
    const std::vector<PixelSet::Word>& words = pixels.Words();
    const std::size_t count = std::size_t(m_target.Width()) * std::size_t(m_target.Height());
    const std::size_t whole = count / PixelSet::WordBits;
    const Color pen = m_pen.color;
    ExpandWords(words.data(), whole, m_bits, pen, fill.inside);
    for (std::size_t i = whole * PixelSet::WordBits; i < count; ++i)
        m_bits[i] = (words[i / PixelSet::WordBits] >> (i % PixelSet::WordBits)) & 1 ? pen : fill.inside;
    // The frame where no pixel of the set lies on it.
    const int width = m_target.Width();
    const int height = m_target.Height();
    const auto frame = [&](int x, int y) {
        if (!pixels.Contains(x, y))
            m_bits[std::size_t(y) * m_stride + std::size_t(x)] = fill.frame;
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

void Canvas::Blend(const PixelSet& pixels)
{
    const std::vector<PixelSet::Word>& words = pixels.Words();
    const std::size_t count = std::size_t(m_target.Width()) * std::size_t(m_target.Height());
    const std::size_t whole = count / PixelSet::WordBits;
    const Color pen = m_pen.color;
    for (std::size_t i = 0; i < whole; ++i) {
        PixelSet::Word word = words[i];
        Color* pixel = m_bits + i * PixelSet::WordBits;
        for (; word != 0; word >>= 8, pixel += 8) {
            const std::array<Color, 8>& mask = ByteMaskTable.masks[word & 0xFF];
            for (std::size_t j = 0; j < 8; ++j)
                pixel[j] = (pixel[j] & ~mask[j]) | (pen & mask[j]);
        }
    }
    for (std::size_t i = whole * PixelSet::WordBits; i < count; ++i) {
        if ((words[i / PixelSet::WordBits] >> (i % PixelSet::WordBits)) & 1)
            m_bits[i] = pen;
    }
}

void Canvas::Polyline(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    m_target.PayOwedFill();
    for (std::size_t i = 1; i < points.size(); ++i) {
        DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        m_target.ListLine(points[i - 1], points[i]);
    }
    Changed();
}

void Canvas::DrawLine(int x0, int y0, int x1, int y1)
{
    WriteLine(m_bits, m_target.Width(), m_target.Height(), x0, y0, x1, y1, m_pen.color);
}

}
