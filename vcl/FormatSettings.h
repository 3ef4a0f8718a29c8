// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// The user's number format, filled in by the window system at start.
struct TFormatSettings {
    char32_t DecimalSeparator = U'.';
};

extern TFormatSettings FormatSettings;

}
