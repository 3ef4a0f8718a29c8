#pragma once

#include "vcl/TColor.h"
#include "vcl/TObject.h"

#include <string>
#include <vector>

namespace vcl {

// Stored heights and places are pixels of a screen of this resolution.
constexpr int DesignPixelsPerInch = 96;

// A font as a form stores it. A negative Height is the character height in pixels at
// DesignPixelsPerInch, a positive one the cell height. It is rendered at PixelsPerInch, the screen's
// resolution as its form chose it.
class TFont : public TObject {
public:
    // Height in pixels at PixelsPerInch, with its sign.
    [[nodiscard]] int ScreenHeight() const;

    std::string Name = "MS Sans Serif";
    int Height = -11;
    int PixelsPerInch = DesignPixelsPerInch;
    TColor Color = clWindowText;
    std::string Charset = "DEFAULT_CHARSET";
    std::vector<std::string> Style;
};

}
