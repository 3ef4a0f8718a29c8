// SPDX-License-Identifier: MIT
#include "vcl/FontFallback.h"

#include "vcl/TScreen.h"

#include <algorithm>
#include <cstdlib>

namespace vcl {

// Ranks the faces a font may be shown in, asking the screen about as few of them as it can. The
// constructor asks about the own face, and Next gives that first if it is fine. Otherwise Next
// calls AskNext, which turns one answer at a time into a candidate, until the nearest candidate is
// certain. FacesFor drains Next into a list.
bool SameFace(std::string_view A, std::string_view B)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(A, B, [&](char a, char b) { return lower(a) == lower(b); });
}

// Texts and Screen are kept by reference, so both must outlive this object.
FontFallback::FontFallback(const TFont& Font, int StoredTextHeight, std::string_view Texts, const TScreen& Screen)
    : m_font(Font)
    , m_storedTextHeight(StoredTextHeight)
    , m_texts(Texts)
    , m_screen(Screen)
{
    if (!m_screen.Face)
        return;
    m_own = m_screen.Face(m_font, m_texts);
    // A complete answer under another name is a substitute, so it has to compete on height with
    // the fallbacks.
    m_ownIsFine = m_own.Coverage == TGlyphCoverage::Complete && SameFace(m_own.Face, m_font.Name);
}

void FontFallback::AskNext()
{
    const std::vector<std::string>& fallbacks = m_screen.FallbackFaces;
    // Past the last fallback the constructor's answer is used again, without another question to
    // the screen.
    TFaceMetrics metrics = m_own;
    if (m_asked < fallbacks.size()) {
        TFont font = m_font;
        font.Name = fallbacks[m_asked];
        metrics = m_screen.Face(font, m_texts);
    }
    ++m_asked;
    if (metrics.Coverage != TGlyphCoverage::Complete || metrics.Face.empty() || metrics.TextHeight <= 0)
        return;
    // Two names may resolve to one face; only the first is kept, so no face is given twice.
    if (std::ranges::any_of(m_candidates, [&](const Candidate& c) { return SameFace(c.face, metrics.Face); }))
        return;
    m_candidates.push_back({metrics.Face, std::abs(metrics.TextHeight - m_storedTextHeight), false});
}

std::optional<std::string> FontFallback::Next()
{
    if (!m_screen.Face) {
        if (m_anyGiven)
            return std::nullopt;
        m_anyGiven = true;
        return m_font.Name;
    }
    if (m_ownIsFine && !m_ownGiven) {
        m_ownGiven = m_anyGiven = true;
        return m_font.Name;
    }
    // The fallbacks, then what stands in for the own face.
    const std::size_t toAsk = m_screen.FallbackFaces.size() + 1;
    for (;;) {
        // The nearest in height not given yet, the first asked on a tie; it is the next face once no
        // face left to ask can be nearer.
        auto best = m_candidates.end();
        for (auto c = m_candidates.begin(); c != m_candidates.end(); ++c) {
            if (!c->given && (best == m_candidates.end() || c->distance < best->distance))
                best = c;
        }
        // With distances 2 and 0 in asking order, the 2 waits, the 0 is given at once, and the 2
        // follows only after everything has been asked.
        if (best != m_candidates.end() && (best->distance == 0 || m_asked == toAsk)) {
            best->given = true;
            // The own face was already given above, so here it is only marked and passed over.
            if (m_ownIsFine && SameFace(best->face, m_font.Name))
                continue;
            m_anyGiven = true;
            return best->face;
        }
        if (m_asked == toAsk)
            break;
        AskNext();
    }
    // With no usable face at all, the own name is still given once, so the caller never ends up
    // with none.
    if (m_anyGiven)
        return std::nullopt;
    m_anyGiven = true;
    return m_font.Name;
}

std::vector<std::string> FacesFor(
    const TFont& Font, int StoredTextHeight, std::string_view Texts, const TScreen& Screen)
{
    FontFallback fallback(Font, StoredTextHeight, Texts, Screen);
    std::vector<std::string> faces;
    while (std::optional<std::string> face = fallback.Next())
        faces.push_back(std::move(*face));
    return faces;
}

}
