// SPDX-License-Identifier: MIT
#include "gdi/PixelSet.h"

#include "gdi/LinePixels.h"
#include "gdi/Rect.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>

#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))
#include <immintrin.h>
#define SIERPINSKI_X86 1
#endif

namespace gdi {

namespace {

// The whole words of a set as pixels. Without AVX2 each byte's eight are copied from a table of every
// byte's; with AVX2 they are made from the byte itself in one 32-byte register, which reads no table
// and writes them in one store.
void ExpandWordsByTable(const PixelSet::Word* words, std::size_t whole, Color* pixels, Color pen, Color inside)
{
    std::array<std::array<Color, 8>, 256> bytes;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        for (std::size_t bit = 0; bit < 8; ++bit)
            bytes[byte][bit] = (byte >> bit) & 1 ? pen : inside;
    }
    for (std::size_t i = 0; i < whole; ++i) {
        PixelSet::Word word = words[i];
        Color* pixel = pixels + i * PixelSet::WordBits;
        for (std::size_t byte = 0; byte < sizeof(word); ++byte, word >>= 8, pixel += 8)
            std::memcpy(pixel, bytes[word & 0xFF].data(), sizeof(bytes[0]));
    }
}

#ifdef SIERPINSKI_X86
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

}

PixelSet::PixelSet(int width, int height)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_words((std::size_t(m_width) * std::size_t(m_height) + WordBits - 1) / WordBits, 0)
{
}

bool PixelSet::Runs(Instructions instructions)
{
#ifdef SIERPINSKI_X86
    return instructions != Instructions::Avx2 || __builtin_cpu_supports("avx2");
#else
    return instructions != Instructions::Avx2;
#endif
}

void PixelSet::Expand(Color* pixels, Color pen, Color inside, Instructions instructions) const
{
    assert(Runs(instructions));
    const std::size_t count = std::size_t(m_width) * std::size_t(m_height);
    const std::size_t whole = count / WordBits;
#ifdef SIERPINSKI_X86
    if (instructions != Instructions::Plain && Runs(Instructions::Avx2))
        ExpandWordsAvx2(m_words.data(), whole, pixels, pen, inside);
    else
#endif
        ExpandWordsByTable(m_words.data(), whole, pixels, pen, inside);
    for (std::size_t i = whole * WordBits; i < count; ++i)
        pixels[i] = (m_words[i / WordBits] >> (i % WordBits)) & 1 ? pen : inside;
}

// Only the large triangles of a picture, few, and those across its edges add lines here.
void PixelSet::AddLine(int x0, int y0, int x1, int y1)
{
    ForEachLinePixel(x0, y0, x1, y1, Rect {0, 0, m_width, m_height},
        [this](int x, int y) { Add(std::size_t(y) * std::size_t(m_width) + std::size_t(x)); });
}

void PixelSet::AddRows(int x, int y, const std::uint32_t* rows, int count)
{
    // A row spans at most two words. What it puts in the second, nothing where it ends in the first, is
    // OR-ed in all the same: a branch on it would be mispredicted, most of all with 32-bit words. Only
    // a row in the last word has no second one, and puts nothing there.
    const std::size_t last = m_words.size() - 1;
    std::size_t bit = std::size_t(y) * std::size_t(m_width) + std::size_t(x);
    for (int r = 0; r < count; ++r, bit += std::size_t(m_width)) {
        const Word row = rows[r];
        const std::size_t word = bit / WordBits;
        const std::size_t shift = bit % WordBits;
        m_words[word] |= row << shift;
        if (word != last)
            m_words[word + 1] |= (row >> 1) >> (WordBits - 1 - shift);
    }
}

}
