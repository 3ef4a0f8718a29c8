// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

// A set of the pixels of a width x height picture, one bit each, row after row with no padding: pixel
// (x, y) is bit i % WordBits of word i / WordBits, where i = y * width + x. A word is the processor's
// own, which it shifts and compares in one step. Lines are added with the canvas's line
// rule, clipped to the picture.
class PixelSet {
public:
    using Word = std::size_t;
    static constexpr int WordBits = int(sizeof(Word)) * 8;

    PixelSet(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<Word>& Words() const { return m_words; }
    bool Contains(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return false;
        const std::size_t i = std::size_t(y) * std::size_t(m_width) + std::size_t(x);
        return (m_words[i / WordBits] >> (i % WordBits)) & 1;
    }

    // Which instructions Expand writes with: the fastest the processor runs, AVX2 where it has them, or
    // one kind alone, so that the tests run each where the processor has it.
    enum class Instructions { Fastest, Plain, Avx2 };
    [[nodiscard]] static bool Runs(Instructions instructions);

    // Writes the set as Width() x Height() pixels from pixels on: pen where it holds a pixel, inside
    // elsewhere.
    void Expand(Color* pixels, Color pen, Color inside, Instructions instructions = Instructions::Fastest) const;

    // The pixels a pen line from (x0, y0) to (x1, y1) lights, its end excluded.
    void AddLine(int x0, int y0, int x1, int y1);
    // Rows of up to 32 pixels from (x, y) down: bit i of rows[r] is pixel (x + i, y + r). Every pixel
    // must lie inside.
    void AddRows(int x, int y, const std::uint32_t* rows, int count);

private:
    void Add(std::size_t i) { m_words[i / WordBits] |= Word(1) << (i % WordBits); }

    int m_width;
    int m_height;
    std::vector<Word> m_words;
};

}
