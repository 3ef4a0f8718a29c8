// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/win32/Win32Window.h"

namespace vcl {

class TFont;

// A GDI font for a stored font, sized for its pixels per inch; the caller deletes it.
[[nodiscard]] HFONT CreateFontFor(const TFont& Font);

}
