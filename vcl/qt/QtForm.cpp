// SPDX-License-Identifier: MIT
#include "vcl/qt/QtForm.h"

#include "vcl/qt/QtDevicePixels.h"

#include <QEvent>

#include <cmath>

namespace vcl {

QtForm::QtForm()
{
    setAutoFillBackground(true);
}

void QtForm::SetBounds(int Left, int Top, int Width, int Height)
{
    // Rounded up and left, so that a window kept inside the screen stays there.
    const double ratio = QtDevicePixels::DevicePixelRatio();
    m_outer = QRect(int(std::floor(Left / ratio)), int(std::floor(Top / ratio)), int(std::ceil(Width / ratio)),
        int(std::ceil(Height / ratio)));
    move(m_outer.topLeft());
    FitClientToFrame();
}

void QtForm::FitClientToFrame()
{
    // Before the window manager has framed the window, the frame counts as nothing.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const int frameWidth = frame.width() - client.width();
    const int frameHeight = frame.height() - client.height();
    resize(std::max(m_outer.width() - frameWidth, m_minimumClient.width()),
        std::max(m_outer.height() - frameHeight, m_minimumClient.height()));
}

void QtForm::SetCaption(const std::string& Caption)
{
    setWindowTitle(QString::fromStdString(Caption));
}

void QtForm::SetColor(gdi::Color Color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QColor::fromRgb(Color));
    setPalette(colors);
}

void QtForm::SetFont(const TFont& Font)
{
    setFont(QtDevicePixels::FontFor(Font));
}

void QtForm::SetMinimumClientSize(int Width, int Height)
{
    // Never a device pixel short of what the controls need.
    const qreal ratio = QtDevicePixels::DevicePixelRatio();
    m_minimumClient = QSize(int(std::ceil(Width / ratio)), int(std::ceil(Height / ratio)));
    FitClientToFrame();
}

void QtForm::Show()
{
    show();
    raise();
    // A bare X server has no window manager to give the new window the keyboard.
    activateWindow();
}

bool QtForm::event(QEvent* event)
{
    // The frame becomes known once the window manager has framed the window; fit to it once, and
    // leave any later size to the user.
    if (!m_frameFitted && (event->type() == QEvent::Show || event->type() == QEvent::Move) && isVisible()
        && frameGeometry() != geometry()) {
        m_frameFitted = true;
        FitClientToFrame();
    }
    return QWidget::event(event);
}

}
