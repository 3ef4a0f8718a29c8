#pragma once

#include "vcl/win32/Win32Window.h"

namespace vcl {

// A control without a window of its own: the form paints it and hands it the mouse while the left
// button is held on it.
class Win32GraphicControl {
public:
    virtual ~Win32GraphicControl() = default;

    virtual RECT Bounds() const = 0;
    virtual void Paint(HDC Context) = 0;
    virtual void MouseDown() = 0;
    // The held button moved; Inside tells whether it is over the control.
    virtual void MouseMove(bool Inside) = 0;
    virtual void MouseUp(bool Inside) = 0;
};

}
