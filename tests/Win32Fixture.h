// SPDX-License-Identifier: MIT
#pragma once

// The program's form made by the Windows build's window system, under Wine in an X server, with what
// its tests share: pumping messages, grabbing the pixels a window shows, drawing the expected ones.

#include "OracleBitmap.h"
#include "SamePicture.h"
#include "Unit1.h"
#include "gdi/Bitmap.h"
#include "gdi/Rect.h"
#include "vcl/TApplication.h"
#include "vcl/TCanvas.h"
#include "vcl/TFont.h"
#include "vcl/TImage.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/Win32Form.h"
#include "vcl/win32/Win32WidgetSet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Pixels drawn by Draw on a bitmap of that size, as a screen of 32-bit colour would show them.
inline gdi::Bitmap Drawn(int width, int height, const std::function<void(HDC)>& draw)
{
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP section = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, section);
    draw(memory);
    GdiFlush();
    gdi::Bitmap drawn(width, height);
    const auto* pixels = static_cast<const gdi::Color*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            drawn.SetPixel(x, y, pixels[y * width + x] & 0xFFFFFF);
    }
    SelectObject(memory, previous);
    DeleteObject(section);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return drawn;
}

// The pixels a window shows in a box of its client area.
inline gdi::Bitmap Grab(HWND window, const RECT& box)
{
    return Drawn(box.right - box.left, box.bottom - box.top, [&](HDC memory) {
        HDC shown = GetDC(window);
        BitBlt(memory, 0, 0, box.right - box.left, box.bottom - box.top, shown, box.left, box.top, SRCCOPY);
        ReleaseDC(window, shown);
    });
}

// The Win32 window system with its beep and error box counted and, where a test asks, another text
// height on a screen with room for the layout it makes.
class CountingWidgetSet final : public vcl::Win32WidgetSet {
public:
    void Beep() override { ++beeps; }
    void ShowError(const std::string&, const std::string& Message) override { errors.push_back(Message); }
    int TextHeight(const vcl::TFont& Font) override
    {
        return textHeight ? textHeight : Win32WidgetSet::TextHeight(Font);
    }
    gdi::Rect WorkArea(int Left, int Top) override
    {
        if (workArea.Width() > 0)
            return workArea;
        return textHeight ? gdi::Rect {0, 0, 4000, 3000} : Win32WidgetSet::WorkArea(Left, Top);
    }

    int beeps = 0;
    int textHeight = 0;
    gdi::Rect workArea;
    std::vector<std::string> errors;
};

// Processes the messages that arrive within the time given.
inline void Pump(std::chrono::steady_clock::duration duration)
{
    const auto until = std::chrono::steady_clock::now() + duration;
    MSG message {};
    while (std::chrono::steady_clock::now() < until) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

// Processes messages until Done holds, for at most Limit, however slow a loaded machine makes the
// painting; returns whether it holds.
inline bool PumpUntil(const std::function<bool()>& Done, std::chrono::steady_clock::duration Limit)
{
    const auto until = std::chrono::steady_clock::now() + Limit;
    while (!Done()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        Pump(std::chrono::milliseconds(10));
    }
    return true;
}

// The keys pressed together and let go in the other order, as the keyboard sends them.
inline void Press(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT input {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = keys.end(); key != keys.begin();) {
        INPUT input {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *--key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Text typed as the keyboard types it, character by character.
inline void TypeKeys(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : text) {
        for (const DWORD up : {DWORD(0), DWORD(KEYEVENTF_KEYUP)}) {
            INPUT input {};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = character;
            input.ki.dwFlags = KEYEVENTF_UNICODE | up;
            inputs.push_back(input);
        }
    }
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The popup menu that a menu loop of this thread shows, and its window; none where none is open.
inline HMENU OpenPopupMenu(HWND& Window)
{
    Window = FindWindowW(L"#32768", nullptr);
    return Window ? reinterpret_cast<HMENU>(SendMessageW(Window, MN_GETHMENU, 0, 0)) : nullptr;
}

inline LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}

class Win32Window : public testing::Test {
protected:
    void SetUp() override { Start(0); }

    // Builds and shows the form as the program does, textHeight standing in for the font's.
    void Start(int textHeight)
    {
        if (m_application) {
            m_application.reset();
            Form1 = nullptr;
        }
        auto widgets = std::make_unique<CountingWidgetSet>();
        widgets->textHeight = textHeight;
        m_widgets = widgets.get();
        m_application = std::make_unique<vcl::TApplication>(std::move(widgets));
        m_application->CreateForm(Form1);
        m_application->Deliver([] { Form1->Show(); });
        form = static_cast<vcl::Win32Form*>(Form1->FormPeer())->Handle();
        editor = FindWindowExW(form, nullptr, L"Edit", nullptr);
        arrows = FindWindowExW(form, nullptr, vcl::Win32Window::SpinButtonClass, nullptr);
        image = FindWindowExW(form, nullptr, vcl::Win32Window::ImageClass, nullptr);
        ASSERT_TRUE(editor && arrows && image);
        Pump(std::chrono::milliseconds(100));
    }

    void TearDown() override
    {
        m_application.reset();
        Form1 = nullptr;
        Pump(std::chrono::milliseconds(20));
    }

    static std::string Text() { return Form1->SpinEdit1->Text(); }

    void Type(wchar_t character) const { SendMessageW(editor, WM_CHAR, character, 1); }

    // The image window's pixels as the screen shows them.
    gdi::Bitmap Shown() const
    {
        RECT client {};
        GetClientRect(image, &client);
        return Grab(image, client);
    }

    // Whether the screen shows the picture of the box's depth: the oracle's of the layout of its size, with
    // its golden sum at a size that has them, and the canvas's own.
    static testing::AssertionResult ShowsPicture(const gdi::Bitmap& shown)
    {
        const std::int64_t depth = oracle::DepthOf(Text());
        if (GoldenRow(shown.Width(), shown.Height(), depth)) {
            if (testing::AssertionResult golden = HasGoldenSum(shown, depth); !golden)
                return golden;
        }
        if (testing::AssertionResult oracle = SamePicture(shown, OracleBitmap(depth, shown.Width(), shown.Height()));
            !oracle)
            return oracle << ", at depth " << depth;
        const gdi::Bitmap* picture = Form1->Image1->Picture();
        if (!picture)
            return testing::AssertionFailure() << "the image has no picture";
        return SamePicture(shown, *picture);
    }

    CountingWidgetSet* m_widgets = nullptr;
    std::unique_ptr<vcl::TApplication> m_application;
    HWND form = nullptr;
    HWND editor = nullptr;
    HWND arrows = nullptr;
    HWND image = nullptr;
};

// The picture on the clipboard, as a top-down image of 0xRRGGBB pixels; empty where there is none.
inline gdi::Bitmap Copied()
{
    gdi::Bitmap copied(0, 0);
    if (!OpenClipboard(nullptr))
        return copied;
    if (HANDLE data = GetClipboardData(CF_DIB)) {
        if (const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data))) {
            const int width = header->biWidth;
            const int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
            if (header->biBitCount == 32 && header->biCompression == BI_RGB) {
                copied = gdi::Bitmap(width, height);
                const auto* pixels = reinterpret_cast<const std::uint32_t*>(header + 1);
                for (int y = 0; y < height; ++y) {
                    const int row = header->biHeight < 0 ? y : height - 1 - y;
                    for (int x = 0; x < width; ++x)
                        copied.SetPixel(
                            x, y, pixels[std::size_t(row) * std::size_t(width) + std::size_t(x)] & 0xFFFFFF);
                }
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return copied;
}
