// SPDX-License-Identifier: MIT
#include "Texts.h"

namespace Texts {

std::string PictureDescription(int Depth)
{
    if (Depth <= 0)
        return Empty;
    return "глубина " + std::to_string(Depth);
}

}
