// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/win32/Win32Window.h"

#include <uxtheme.h>

namespace vcl {

// A window's visual style for one class of parts, such as the spin box's arrows or push buttons; none
// where themes are off, for the system or for that window, and then the classic look is drawn.
class Win32Theme {
public:
    explicit Win32Theme(const wchar_t* ClassList)
        : m_classList(ClassList)
    {
    }
    Win32Theme(const Win32Theme&) = delete;
    Win32Theme& operator=(const Win32Theme&) = delete;
    ~Win32Theme() { Close(); }

    // Opens the style for the window, again after every WM_THEMECHANGED.
    void Open(HWND Window);
    HTHEME Handle() const { return m_theme; }

    // Draws a part in a state; where the part lets the background show through, the background is
    // painted first with Background.
    void Draw(HDC Context, int Part, int State, const RECT& Box, HBRUSH Background) const;

private:
    void Close();

    const wchar_t* m_classList;
    HTHEME m_theme = nullptr;
};

}
