// SPDX-License-Identifier: MIT
#include "vcl/TWidgetSet.h"

#include "vcl/TFont.h"

namespace vcl {

// Checks no glyph: only the height is asked of the window system.
TFaceMetrics TWidgetSet::Face(const TFont& Font, std::string_view)
{
    return {Font.Name, TGlyphCoverage::Complete, TextHeight(Font)};
}

}
