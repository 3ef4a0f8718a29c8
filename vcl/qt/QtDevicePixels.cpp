// SPDX-License-Identifier: MIT
#include "vcl/qt/QtDevicePixels.h"

#include "gdi/Rect.h"
#include "vcl/LogicalBox.h"
#include "vcl/TFont.h"

#include <QFont>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vcl {

// Converts the components' device pixels into Qt's logical ones, for places and for fonts. To
// place a point, ScreenAt finds its screen and LogicalPoint then converts it there; both measure
// from the screen's logical origin, which is not scaled. Nothing is kept between calls: the ratio
// comes from the caller or from the screen.
QRect QtDevicePixels::Logical(int Left, int Top, int Width, int Height, double Ratio)
{
    return ToQRect(LogicalBox({Left, Top, Left + Width, Top + Height}, Ratio));
}

QRect QtDevicePixels::ToQRect(const gdi::Rect& Box)
{
    // Passed as a size, since QRect's corner form counts the right and bottom edges as inside.
    return QRect(Box.left, Box.top, Box.Width(), Box.Height());
}

QFont QtDevicePixels::FontFor(const TFont& Font, FontPixels Pixels, const QScreen* Screen)
{
    QFont font;
    font.setFamily(QString::fromStdString(Font.Name));
    font.setStyleHint(QFont::SansSerif);
    // The height's sign is dropped, and zero becomes one, as Qt takes no pixel size below one.
    const int devicePixels = std::max(1, std::abs(Font.ScreenHeight()));
    const bool logical = Pixels == FontPixels::Logical && Screen;
    // At a ratio of 1.5, 15 device pixels make a pixel size of 10, while 16 make 10.67, set as 8
    // points at 96 dots per inch.
    const qreal logicalPixels = logical ? devicePixels / Screen->devicePixelRatio() : devicePixels;
    // Qt sizes fonts in whole logical pixels, which a fractional device pixel ratio does not give; a
    // point size says the same in fractions.
    if (!logical || logicalPixels == std::floor(logicalPixels))
        font.setPixelSize(int(logicalPixels));
    else
        font.setPointSizeF(logicalPixels * 72.0 / Screen->logicalDotsPerInchY());
    font.setBold(Font.Has(TFontStyle::fsBold));
    font.setItalic(Font.Has(TFontStyle::fsItalic));
    font.setUnderline(Font.Has(TFontStyle::fsUnderline));
    font.setStrikeOut(Font.Has(TFontStyle::fsStrikeOut));
    return font;
}

bool QtDevicePixels::CompositorPlacesWindows()
{
    return QGuiApplication::platformName() == QStringLiteral("wayland");
}

QScreen* QtDevicePixels::ScreenAt(int Left, int Top)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        // Only the size is scaled: a screen at 1920, 1280 logical pixels wide at 1.5, holds 1920
        // to 3839.
        if (Left >= logical.left() && Top >= logical.top() && Left < logical.left() + logical.width() * ratio
            && Top < logical.top() + logical.height() * ratio)
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QPoint QtDevicePixels::LogicalPoint(const QScreen& Screen, int Left, int Top)
{
    const QPoint origin = Screen.geometry().topLeft();
    const qreal ratio = Screen.devicePixelRatio();
    return {origin.x() + int(std::floor((Left - origin.x()) / ratio)),
        origin.y() + int(std::floor((Top - origin.y()) / ratio))};
}

}
