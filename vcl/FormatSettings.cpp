#include "vcl/FormatSettings.h"

namespace vcl {

TFormatSettings FormatSettings;

}
