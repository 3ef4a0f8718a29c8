// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vcl {

// Whether a face has a glyph for every character of the texts asked about.
enum class TGlyphCoverage { Complete, Partial };

// A font as the window system renders it: the face it really uses (another one where the asked face
// is missing), whether that face has the glyphs of the texts, and its text height in device pixels.
struct TFaceMetrics {
    std::string Face;
    TGlyphCoverage Coverage = TGlyphCoverage::Complete;
    int TextHeight = 0;
};

}
