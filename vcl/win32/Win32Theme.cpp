// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32Theme.h"

namespace vcl {

// Keeps at most one theme handle, closing the old one before opening another; where themes are off
// the handle stays null and Draw paints no themed part.
void Win32Theme::Open(HWND Window)
{
    Close();
    if (IsAppThemed())
        m_theme = OpenThemeData(Window, m_classList);
}

void Win32Theme::Close()
{
    if (m_theme)
        CloseThemeData(m_theme);
    m_theme = nullptr;
}

void Win32Theme::Draw(HDC Context, int Part, int State, const RECT& Box, HBRUSH Background) const
{
    if (IsThemeBackgroundPartiallyTransparent(m_theme, Part, State))
        FillRect(Context, &Box, Background);
    DrawThemeBackground(m_theme, Context, Part, State, &Box, nullptr);
}

}
