// SPDX-License-Identifier: MIT
#include "vcl/win32/WideText.h"

#include <windows.h>

namespace vcl {

// Converts text between UTF-8 and UTF-16 with two calls each way: the first, given no buffer,
// returns the length needed, and the second fills a string of just that length.
std::wstring Widen(std::string_view Text)
{
    if (Text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, Text.data(), int(Text.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), int(Text.size()), wide.data(), length);
    return wide;
}

std::string Narrow(std::wstring_view Text)
{
    // Windows' conversion call fails on a length of zero, so empty text returns early.
    if (Text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, Text.data(), int(Text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), int(Text.size()), narrow.data(), length, nullptr, nullptr);
    return narrow;
}

}
