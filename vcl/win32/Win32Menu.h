// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TMenuOpening.h"
#include "vcl/win32/Win32Window.h"

namespace vcl {

// Shows a context menu at a point of the screen for its owner, opened as Opening says
// (TMenuOpening), and returns the command of the item chosen, 0 for none.
[[nodiscard]] UINT Win32TrackMenu(HMENU Menu, POINT At, HWND Owner, TMenuOpening Opening);

}
