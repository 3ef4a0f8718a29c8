// SPDX-License-Identifier: MIT
// Reports, for the command line's tests under Wine, the message box a program shows as another
// program on the same desktop sees it: waits for a dialog box of that title, prints its text in UTF-8,
// then presses its OK button. Takes the title; exits with 1 where no such box comes within a minute.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Narrow(const std::wstring& Text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, Text.c_str(), int(Text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.c_str(), int(Text.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

// A message box's text is its static control of identifier 0xFFFF.
std::wstring TextOf(HWND Box)
{
    wchar_t text[4096] = {};
    GetDlgItemTextW(Box, 0xFFFF, text, 4096);
    return text;
}

}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    for (int i = 0; i < 600; ++i) {
        if (const HWND box = FindWindowW(L"#32770", argv[1])) {
            Sleep(200);
            std::printf("%s", Narrow(TextOf(box)).c_str());
            std::fflush(stdout);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return 0;
        }
        Sleep(100);
    }
    return 1;
}
