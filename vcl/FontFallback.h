// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TFaceMetrics.h"
#include "vcl/TFont.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

struct TScreen;

// Face names are compared as Windows and fontconfig do, without regard to ASCII case.
[[nodiscard]] bool SameFace(std::string_view A, std::string_view B);

// The faces a form's font may be shown in, the best first. Its own face comes first where the system
// has it with every glyph of Texts. The others are the faces that have them all, of the platform's
// fallbacks and of what the system puts in the place of the own face, the one whose text height at the
// stored resolution is nearest StoredTextHeight first, the platform's order on a tie. Where the screen
// tells nothing of faces the own face is all there is.
//
// The faces are given one at a time, and a face is asked of the screen only once the next one given
// depends on it: asking fontconfig about a face costs a fraction of a millisecond, and a fit met by
// the first face needs no other. A face of the exact stored height goes before every face after it,
// so it is given before they are asked about.
class FontFallback {
public:
    FontFallback(const TFont& Font, int StoredTextHeight, std::string_view Texts, const TScreen& Screen);

    // The next face in that order; nothing once all have been given.
    [[nodiscard]] std::optional<std::string> Next();

private:
    struct Candidate {
        std::string face;
        int distance;
        bool given;
    };

    // Asks the screen about the next fallback face, or last what stands in for the own face.
    void AskNext();

    TFont m_font;
    int m_storedTextHeight;
    std::string_view m_texts;
    const TScreen& m_screen;
    TFaceMetrics m_own;
    bool m_ownIsFine = false;
    bool m_ownGiven = false;
    std::size_t m_asked = 0;
    std::vector<Candidate> m_candidates;
    bool m_anyGiven = false;
};

// Every face of FontFallback's order.
[[nodiscard]] std::vector<std::string> FacesFor(
    const TFont& Font, int StoredTextHeight, std::string_view Texts, const TScreen& Screen);

}
