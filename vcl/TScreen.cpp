// SPDX-License-Identifier: MIT
#include "vcl/TScreen.h"

#include "vcl/TFaceMetrics.h"
#include "vcl/TWidgetSet.h"

namespace vcl {

// Takes resolution, work area and fallback faces at once, but measures fonts through the widget
// set when asked, so the widget set must outlive the result.
TScreen ScreenAt(TWidgetSet& WidgetSet, int Left, int Top)
{
    return {WidgetSet.ScreenPixelsPerInch(Left, Top), WidgetSet.WorkArea(Left, Top),
        [&WidgetSet](const TFont& Font) { return WidgetSet.TextHeight(Font); },
        [&WidgetSet](const TFont& Font, std::string_view Texts) { return WidgetSet.Face(Font, Texts); },
        WidgetSet.FallbackFaces()};
}

}
