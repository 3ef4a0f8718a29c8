#pragma once

#include "vcl/TColor.h"
#include "vcl/TObject.h"

#include <string>
#include <vector>

namespace vcl {

// A font as a form stores it. A negative Height is the character height in pixels at the form's
// PixelsPerInch, a positive one the cell height.
class TFont : public TObject {
public:
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TColor Color = clWindowText;
    std::string Charset = "DEFAULT_CHARSET";
    std::vector<std::string> Style;
};

}
