// SPDX-License-Identifier: MIT
#include "vcl/TOutputScale.h"

#include <cmath>
#include <cstdio>

namespace vcl {

TOutputFit FitOf(const TOutputScale& Output, double DrawnAt)
{
    if (Output.DeviceWidth <= 0 || Output.DeviceHeight <= 0 || Output.LogicalWidth <= 0 || Output.LogicalHeight <= 0
        || !(DrawnAt > 0))
        return TOutputFit::Unknown;
    // A logical size is rounded to whole pixels: it matches the device's to within one of them.
    if (std::abs(Output.DeviceWidth - DrawnAt * Output.LogicalWidth) <= DrawnAt
        && std::abs(Output.DeviceHeight - DrawnAt * Output.LogicalHeight) <= DrawnAt)
        return TOutputFit::PixelForPixel;
    return TOutputFit::Resampled;
}

std::string RatioText(const TOutputScale& Output, char Separator)
{
    if (Output.LogicalWidth <= 0)
        return "0";
    const long hundredths = std::lround(100.0 * Output.DeviceWidth / Output.LogicalWidth);
    if (hundredths % 100 == 0)
        return std::to_string(hundredths / 100);
    char text[32];
    std::snprintf(text, sizeof text, "%ld%c%02ld", hundredths / 100, Separator, hundredths % 100);
    std::string written = text;
    if (written.back() == '0')
        written.pop_back();
    return written;
}

}
