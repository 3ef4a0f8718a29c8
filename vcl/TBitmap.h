// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Bitmap.h"
#include "vcl/TCanvas.h"

#include <cstdint>

namespace vcl {

// A picture of 32-bit pixels that owns the canvas drawing on it. A new bitmap is white.
class TBitmap : public TObject {
public:
    TBitmap(int Width, int Height);

    int Width() const { return m_pixels.Width(); }
    int Height() const { return m_pixels.Height(); }
    TCanvas* Canvas() { return &m_canvas; }
    // The pixels of one row, as 32-bit 0xAARRGGBB values.
    const std::uint32_t* ScanLine(int Row) const { return m_pixels.ScanLine(Row); }
    std::uint32_t* ScanLine(int Row) { return m_pixels.ScanLine(Row); }
    const gdi::Bitmap& Pixels() const { return m_pixels; }

private:
    gdi::Bitmap m_pixels;
    TCanvas m_canvas;
};

}
