// SPDX-License-Identifier: MIT
#pragma once

class QFont;
class QRect;

namespace gdi {
struct Rect;
}

namespace vcl {

class TFont;

// The components' places and sizes are the screen's device pixels; Qt places its widgets in logical
// pixels, device pixels over the screen's ratio.
class QtDevicePixels {
public:
    static double DevicePixelRatio();
    // A box of device pixels in logical pixels, each edge rounded to the nearest.
    static QRect Logical(int Left, int Top, int Width, int Height);
    static QRect ToQRect(const gdi::Rect& Box);

    enum class FontPixels { Logical, Device };
    // The Qt font for a stored font, sized for Qt's widgets (logical pixels) or for a paint device of
    // device pixels. A face the system lacks is replaced as fontconfig chooses.
    static QFont FontFor(const TFont& Font, FontPixels Pixels = FontPixels::Logical);
};

}
