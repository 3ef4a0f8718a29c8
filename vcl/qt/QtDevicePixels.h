// SPDX-License-Identifier: MIT
#pragma once

class QFont;
class QPoint;
class QRect;
class QScreen;

namespace gdi {
struct Rect;
}

namespace vcl {

class TFont;

// The components' places and sizes are device pixels; Qt places its widgets in logical pixels. Each
// screen's device pixels start at its top-left corner, where its logical ones do, and a logical pixel
// is the screen's ratio of device pixels.
class QtDevicePixels {
public:
    // Whether the compositor places the windows, as under Wayland, where a window cannot place itself
    // and a screen tells no work area.
    [[nodiscard]] static bool CompositorPlacesWindows();
    // The screen whose device pixels hold this point, or else the primary one; null where there is none.
    [[nodiscard]] static QScreen* ScreenAt(int Left, int Top);
    // A screen's point in logical pixels, each coordinate rounded down.
    [[nodiscard]] static QPoint LogicalPoint(const QScreen& Screen, int Left, int Top);
    // A box of device pixels in logical pixels at this ratio, each edge rounded to the nearest.
    static QRect Logical(int Left, int Top, int Width, int Height, double Ratio);
    static QRect ToQRect(const gdi::Rect& Box);

    enum class FontPixels { Logical, Device };
    // The Qt font for a stored font, sized for Qt's widgets on a screen (its logical pixels) or for a
    // paint device of device pixels. A face the system lacks is replaced as fontconfig chooses.
    static QFont FontFor(const TFont& Font, FontPixels Pixels, const QScreen* Screen = nullptr);
};

}
