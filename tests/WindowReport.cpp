// SPDX-License-Identifier: MIT
// Reports, for the end-to-end tests under Wine, where the running program's window is and what it
// shows, as another program on the same desktop sees it: the window's box and the task bar's, the
// picture's and the button's boxes through the accessible tree, and the face and height in which the
// button shows its caption, found by drawing the caption in the visual style in every face the system
// has at every height until one gives the pixels shown (with the number of pixels that differ, 0
// where one does), and the number of the caption's glyphs that face lacks. Prints one "key values"
// line each, in screen coordinates.

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <oleacc.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void Print(const char* key, const RECT& box)
{
    std::printf("%s %ld %ld %ld %ld\n", key, box.left, box.top, box.right, box.bottom);
}

std::string Narrow(const wchar_t* text)
{
    char narrow[256] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

int CALLBACK AddFace(const LOGFONTW* Font, const TEXTMETRICW*, DWORD, LPARAM List)
{
    auto& names = *reinterpret_cast<std::vector<std::wstring>*>(List);
    if (Font->lfFaceName[0] != L'@' && std::find(names.begin(), names.end(), Font->lfFaceName) == names.end())
        names.emplace_back(Font->lfFaceName);
    return 1;
}

// A child's box, as the form's accessible object tells it.
RECT Location(IAccessible* client, LONG child)
{
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    LONG left = 0, top = 0, width = 0, height = 0;
    client->accLocation(&left, &top, &width, &height, id);
    return {left, top, left + width, top + height};
}

// The screen's pixels in a box, or what Draw paints on a bitmap of its size.
std::vector<COLORREF> Pixels(const RECT& box, HDC from, int x, int y, HFONT font, const wchar_t* caption, HTHEME theme)
{
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    if (from) {
        BitBlt(memory, 0, 0, width, height, from, x, y, SRCCOPY);
    } else {
        RECT face {0, 0, width, height};
        FillRect(memory, &face, GetSysColorBrush(COLOR_BTNFACE));
        if (theme)
            DrawThemeBackground(theme, memory, BP_PUSHBUTTON, PBS_NORMAL, &face, nullptr);
        else
            DrawFrameControl(memory, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
        HGDIOBJ previousFont = SelectObject(memory, font);
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory, GetSysColor(COLOR_WINDOWTEXT));
        DrawTextW(memory, caption, -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(memory, previousFont);
    }
    std::vector<COLORREF> pixels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            pixels.push_back(GetPixel(memory, column, row));
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

}

int main()
{
    // Boxes in the screen's device pixels, as the program, which is aware of the resolution, has them.
    SetProcessDPIAware();
    CoInitialize(nullptr);
    HWND form = nullptr;
    for (int i = 0; i < 300 && !form; ++i) {
        form = FindWindowW(L"TForm", nullptr);
        Sleep(100);
    }
    if (!form) {
        std::printf("no window\n");
        return 1;
    }
    // Once shown and painted.
    Sleep(1500);
    RECT window {};
    GetWindowRect(form, &window);
    Print("window", window);
    // Wine may tell a program the work area for another resolution; the task bar's box is the same
    // for every program.
    RECT taskBar {};
    GetWindowRect(FindWindowW(L"Shell_TrayWnd", nullptr), &taskBar);
    Print("taskbar", taskBar);

    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(
            form, DWORD(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&client)))) {
        std::printf("no accessible object\n");
        return 1;
    }
    Print("picture", Location(client, 1));
    const RECT button = Location(client, 2);
    Print("button", button);
    client->Release();

    const wchar_t* caption = L"Нарисовать";
    HDC screen = GetDC(nullptr);
    HTHEME theme = OpenThemeData(form, L"BUTTON");
    const std::vector<COLORREF> shown = Pixels(button, screen, button.left, button.top, nullptr, caption, theme);
    std::vector<std::wstring> faces;
    LOGFONTW all {};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(screen, &all, AddFace, reinterpret_cast<LPARAM>(&faces), 0);
    // The face and height whose drawing differs from the shown caption in the fewest pixels.
    std::size_t fewest = shown.size() + 1;
    std::wstring bestFace;
    int bestHeight = 0;
    for (const std::wstring& name : faces) {
        for (int height = 8; height <= 24 && fewest > 0; ++height) {
            HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name.c_str());
            const std::vector<COLORREF> drawn = Pixels(button, nullptr, 0, 0, font, caption, theme);
            // The face's edge, 3 pixels wide, is left out: the style draws its corners for the
            // program's resolution, of which this program may be told another.
            const int faceWidth = button.right - button.left;
            const int faceHeight = button.bottom - button.top;
            std::size_t differing = 0;
            for (int y = 3; y < faceHeight - 3; ++y) {
                for (int x = 3; x < faceWidth - 3; ++x)
                    differing += shown[std::size_t(y * faceWidth + x)] != drawn[std::size_t(y * faceWidth + x)];
            }
            if (differing < fewest) {
                fewest = differing;
                bestFace = name;
                bestHeight = height;
            }
            DeleteObject(font);
        }
    }
    HFONT font = CreateFontW(-bestHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, bestFace.c_str());
    HGDIOBJ previous = SelectObject(screen, font);
    WORD glyphs[16] = {};
    const int length = int(wcslen(caption));
    GetGlyphIndicesW(screen, caption, length, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    int missing = 0;
    for (int i = 0; i < length; ++i)
        missing += glyphs[i] == 0xFFFF;
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, face);
    SelectObject(screen, previous);
    DeleteObject(font);
    std::printf("caption %zu %s %d\nmissing %d\n", fewest, Narrow(face).c_str(), bestHeight, missing);
    if (theme)
        CloseThemeData(theme);
    ReleaseDC(nullptr, screen);
    CoUninitialize();
    return 0;
}
