// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32Font.h"

#include "vcl/TFont.h"
#include "vcl/win32/WideText.h"

namespace vcl {

HFONT CreateFontFor(const TFont& Font)
{
    // A negative height asks for the character height, a positive one for the cell height.
    return CreateFontW(Font.ScreenHeight(), 0, 0, 0, Font.Has(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL,
        Font.Has(TFontStyle::fsItalic), Font.Has(TFontStyle::fsUnderline), Font.Has(TFontStyle::fsStrikeOut),
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        Widen(Font.Name).c_str());
}

}
