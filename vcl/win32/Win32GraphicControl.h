// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TAccessibility.h"
#include "vcl/TPointer.h"
#include "vcl/win32/Win32Window.h"

namespace vcl {

// A control without a window of its own: the form paints it, tells it where the pointer hovers and
// hands it the mouse while the left button is held on it.
class Win32GraphicControl {
public:
    virtual ~Win32GraphicControl() = default;

    virtual RECT Bounds() const = 0;
    virtual void Paint(HDC Context) = 0;
    virtual void MouseDown() = 0;
    // The held button moved, or was let go, with the pointer over the control or away from it.
    virtual void MouseMove(TPointer Where) = 0;
    virtual void MouseUp(TPointer Where) = 0;
    // The pointer came over the control with no button held, or left it.
    virtual void Hover(TPointer Where) = 0;
    // The system's visual style changed, or was turned on or off.
    virtual void ThemeChanged() = 0;

    // What a screen reader is told of it, and its default action, which a reader does.
    [[nodiscard]] virtual TAccessibility Accessibility() const = 0;
    virtual void DoDefaultAction() = 0;
};

}
