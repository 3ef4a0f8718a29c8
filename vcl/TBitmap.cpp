// SPDX-License-Identifier: MIT
#include "vcl/TBitmap.h"

namespace vcl {

TBitmap::TBitmap(int Width, int Height)
    : m_pixels(Width, Height, gdi::White)
    , m_canvas(m_pixels)
{
}

}
