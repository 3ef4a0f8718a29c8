// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32Menu.h"

namespace vcl {

UINT Win32TrackMenu(HMENU Menu, POINT At, HWND Owner, TMenuOpening Opening)
{
    // The menu's own loop reads the thread's keys from its first turn: a Down key waiting there makes
    // its first item active, as the user's own Down would, and a reader hears that item's focus.
    if (Opening == TMenuOpening::Keyboard)
        PostMessageW(Owner, WM_KEYDOWN, VK_DOWN, 0);
    return UINT(TrackPopupMenu(Menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, At.x, At.y, 0, Owner, nullptr));
}

}
