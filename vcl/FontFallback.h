// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TFaceMetrics.h"

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TFont;
struct TScreen;

// Face names are compared as Windows and fontconfig do, without regard to ASCII case.
[[nodiscard]] bool SameFace(std::string_view A, std::string_view B);

// The faces a form's font may be shown in, the best first. Its own face comes first where the system
// has it with every glyph of Texts. The others are the faces that have them all, of the platform's
// fallbacks and of what the system puts in the place of the own face, the one whose text height at the
// stored resolution is nearest StoredTextHeight first, the platform's order on a tie. Where the screen
// tells nothing of faces the own face is all there is.
[[nodiscard]] std::vector<std::string> FacesFor(
    const TFont& Font, int StoredTextHeight, std::string_view Texts, const TScreen& Screen);

}
