// SPDX-License-Identifier: MIT
#include "vcl/FontFallback.h"

#include "vcl/TFont.h"
#include "vcl/TScreen.h"

#include <algorithm>
#include <cstdlib>

namespace vcl {

bool SameFace(std::string_view A, std::string_view B)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(A, B, [&](char a, char b) { return lower(a) == lower(b); });
}

std::vector<std::string> FacesFor(
    const TFont& Font, int StoredTextHeight, std::string_view Texts, const TScreen& Screen)
{
    if (!Screen.Face)
        return {Font.Name};
    struct Candidate {
        std::string face;
        int distance;
    };
    std::vector<Candidate> candidates;
    const auto consider = [&](const std::string& name) {
        TFont font = Font;
        font.Name = name;
        const TFaceMetrics metrics = Screen.Face(font, Texts);
        if (metrics.Coverage != TGlyphCoverage::Complete || metrics.Face.empty() || metrics.TextHeight <= 0)
            return;
        if (std::ranges::any_of(candidates, [&](const Candidate& c) { return SameFace(c.face, metrics.Face); }))
            return;
        candidates.push_back({metrics.Face, std::abs(metrics.TextHeight - StoredTextHeight)});
    };
    const TFaceMetrics own = Screen.Face(Font, Texts);
    const bool ownIsFine = own.Coverage == TGlyphCoverage::Complete && SameFace(own.Face, Font.Name);
    for (const std::string& fallback : Screen.FallbackFaces)
        consider(fallback);
    // What the system shows instead of a missing face competes last.
    consider(Font.Name);
    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
    std::vector<std::string> faces;
    if (ownIsFine)
        faces.push_back(Font.Name);
    for (const Candidate& candidate : candidates) {
        if (!SameFace(candidate.face, Font.Name) || !ownIsFine)
            faces.push_back(candidate.face);
    }
    if (faces.empty())
        faces.push_back(Font.Name);
    return faces;
}

}
