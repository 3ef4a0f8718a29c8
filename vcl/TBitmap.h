#pragma once

#include "gdi/Bitmap.h"
#include "vcl/TCanvas.h"

namespace vcl {

// A picture of 32-bit pixels that owns the canvas drawing on it. A new bitmap is white.
class TBitmap : public TObject {
public:
    TBitmap(int Width, int Height);

    int Width() const { return m_pixels.Width(); }
    int Height() const { return m_pixels.Height(); }
    TCanvas* Canvas() { return &m_canvas; }
    const gdi::Bitmap& Pixels() const { return m_pixels; }

private:
    gdi::Bitmap m_pixels;
    TCanvas m_canvas;
};

}
