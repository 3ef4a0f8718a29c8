// SPDX-License-Identifier: MIT
#include "vcl/qt/QtSpeedButton.h"

#include "vcl/TSpeedButtonInput.h"
#include "vcl/qt/QtDevicePixels.h"
#include "vcl/qt/QtForm.h"

namespace vcl {

// Joins a Qt button to its component: clicks go out through a captured reference, so the component
// must outlive the button, while its bounds, given in device pixels, and its caption come in.
QtSpeedButton::QtSpeedButton(TSpeedButtonInput& Button, QtForm& Parent)
    : QPushButton(&Parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [&Button] { Button.Clicked(); });
}

void QtSpeedButton::SetBounds(int Left, int Top, int Width, int Height)
{
    setGeometry(QtDevicePixels::Logical(Left, Top, Width, Height, QtForm::RatioOf(*this)));
}

void QtSpeedButton::SetCaption(const std::string& Caption)
{
    setText(QString::fromStdString(Caption));
}

}
