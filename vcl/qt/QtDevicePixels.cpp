// SPDX-License-Identifier: MIT
#include "vcl/qt/QtDevicePixels.h"

#include "gdi/Rect.h"
#include "vcl/LogicalBox.h"
#include "vcl/TFont.h"

#include <QFont>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vcl {

double QtDevicePixels::DevicePixelRatio()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QRect QtDevicePixels::Logical(int Left, int Top, int Width, int Height)
{
    return ToQRect(LogicalBox({Left, Top, Left + Width, Top + Height}, DevicePixelRatio()));
}

QRect QtDevicePixels::ToQRect(const gdi::Rect& Box)
{
    return QRect(Box.left, Box.top, Box.Width(), Box.Height());
}

QFont QtDevicePixels::FontFor(const TFont& Font, FontPixels Pixels)
{
    QFont font;
    font.setFamily(QString::fromStdString(Font.Name));
    font.setStyleHint(QFont::SansSerif);
    const int devicePixels = std::max(1, std::abs(Font.ScreenHeight()));
    const qreal logicalPixels = Pixels == FontPixels::Device ? devicePixels : devicePixels / DevicePixelRatio();
    // Qt sizes fonts in whole logical pixels, which a fractional device pixel ratio does not give; a
    // point size says the same in fractions.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (logicalPixels == std::floor(logicalPixels) || !screen)
        font.setPixelSize(int(logicalPixels));
    else
        font.setPointSizeF(logicalPixels * 72.0 / screen->logicalDotsPerInchY());
    font.setBold(Font.Has(TFontStyle::fsBold));
    font.setItalic(Font.Has(TFontStyle::fsItalic));
    font.setUnderline(Font.Has(TFontStyle::fsUnderline));
    font.setStrikeOut(Font.Has(TFontStyle::fsStrikeOut));
    return font;
}

}
