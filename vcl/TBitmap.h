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
    // The pixels of one row for writing, as 32-bit 0xAARRGGBB values: what the canvas owes is written
    // first (gdi::Canvas::Unlisted).
    std::uint32_t* ScanLine(int Row) { return m_canvas.Unlisted().ScanLine(Row); }
    // Writes what the canvas owes, so that Pixels holds the picture drawn.
    void Settle() { m_canvas.Settle(); }
    // The pixels, which lack what the canvas owes until Settle.
    const gdi::Bitmap& Pixels() const { return m_pixels; }

private:
    gdi::Bitmap m_pixels;
    TCanvas m_canvas;
};

}
