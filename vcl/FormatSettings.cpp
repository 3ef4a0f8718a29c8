// SPDX-License-Identifier: MIT
#include "vcl/FormatSettings.h"

namespace vcl {

// The one instance shared by the whole program, with a point as separator until changed.
TFormatSettings FormatSettings;

}
