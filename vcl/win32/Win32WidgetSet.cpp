// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32WidgetSet.h"

#include "gdi/Rect.h"
#include "vcl/FormatSettings.h"
#include "vcl/TCommandLine.h"
#include "vcl/TFileChoice.h"
#include "vcl/TFont.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/Win32Font.h"
#include "vcl/win32/Win32Form.h"
#include "vcl/win32/Win32Image.h"
#include "vcl/win32/Win32SaveFile.h"
#include "vcl/win32/Win32SpeedButton.h"
#include "vcl/win32/Win32SpinEdit.h"

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace vcl {

// Makes the peers the components draw and type through, answers questions about fonts, colours and
// the screen, and runs the message loop. The constructor registers the window classes first, since
// a window can only be created from a registered class. Each child peer is built on the form peer
// it is given, and forms and spin edits also receive this object, so it must outlive them.
std::unique_ptr<TWidgetSet> CreateWidgetSet(int&, char**)
{
    return std::make_unique<Win32WidgetSet>();
}

namespace {

// Writes the answer to the standard stream it was started with where that is a file or a pipe; else
// to the console of the program that started it, where there is one; else shows it in a message box.
void ShowAnswer(const TCommandLineAnswer& Answer, const std::string& Title)
{
    HANDLE stream = GetStdHandle(Answer.Stream == TOutputStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (stream == INVALID_HANDLE_VALUE || !stream || GetFileType(stream) == FILE_TYPE_UNKNOWN) {
        stream = nullptr;
        if (AttachConsole(ATTACH_PARENT_PROCESS))
            stream = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                OPEN_EXISTING, 0, nullptr);
        if (stream == INVALID_HANDLE_VALUE)
            stream = nullptr;
    }
    DWORD written = 0;
    if (stream && GetConsoleMode(stream, &mode)) {
        const std::wstring text = Widen(Answer.Text);
        WriteConsoleW(stream, text.c_str(), DWORD(text.size()), &written, nullptr);
    } else if (stream) {
        WriteFile(stream, Answer.Text.data(), DWORD(Answer.Text.size()), &written, nullptr);
    } else {
        const UINT icon = Answer.Stream == TOutputStream::Output ? MB_ICONINFORMATION : MB_ICONERROR;
        MessageBoxW(nullptr, Widen(Answer.Text).c_str(), Widen(Title).c_str(), MB_OK | MB_SETFOREGROUND | icon);
    }
}

// The arguments after the program's name as UTF-8: the narrow ones main() is given are in the
// system's code page, which may not hold what the user typed.
std::vector<std::string> WideArguments()
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

}

std::optional<int> AnswerCommandLine(int, char**, const TCommandLineTexts& Texts)
{
    // Win32 takes no options of its own.
    const TWindowSystemOptions options;
    const std::optional<TCommandLineAnswer> answer
        = AnswerTo(ReadCommandLine(WideArguments(), options), Texts, options);
    if (!answer)
        return std::nullopt;
    ShowAnswer(*answer, Texts.Title);
    return answer->ExitStatus;
}

Win32WidgetSet::Win32WidgetSet()
{
    // The manifest's Common Controls 6 give the edit box the visual style once they are loaded.
    INITCOMMONCONTROLSEX controls {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Screen readers get the windows' accessible objects through COM.
    m_com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    Win32Window::RegisterWindowClass(Win32Window::FormClass, CS_DBLCLKS);
    Win32Window::RegisterWindowClass(Win32Window::ImageClass, 0);
    // The arrows are drawn across the whole window: a new size paints all of it again, or the old
    // arrows stay where the new ones do not cover them.
    Win32Window::RegisterWindowClass(Win32Window::SpinButtonClass, CS_HREDRAW | CS_VREDRAW);
    wchar_t separator[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 1)
        FormatSettings.DecimalSeparator = char32_t(separator[0]);
}

Win32WidgetSet::~Win32WidgetSet()
{
    // Only a successful CoInitializeEx may be balanced; S_FALSE, for COM already initialised on
    // this thread, counts as success too.
    if (m_com)
        CoUninitialize();
}

std::unique_ptr<TFormPeer> Win32WidgetSet::CreateFormPeer(TFormInput& Form)
{
    return std::make_unique<Win32Form>(Form, *this);
}

std::unique_ptr<TImagePeer> Win32WidgetSet::CreateImagePeer(TImageInput& Image, TFormPeer& Parent)
{
    // The cast is unchecked, here and in the two methods below: Parent must be a form peer made by
    // CreateFormPeer.
    return std::make_unique<Win32Image>(Image, static_cast<Win32Form&>(Parent));
}

std::unique_ptr<TSpeedButtonPeer> Win32WidgetSet::CreateSpeedButtonPeer(TSpeedButtonInput& Button, TFormPeer& Parent)
{
    return std::make_unique<Win32SpeedButton>(Button, static_cast<Win32Form&>(Parent));
}

std::unique_ptr<TSpinEditPeer> Win32WidgetSet::CreateSpinEditPeer(TSpinEditInput& SpinEdit, TFormPeer& Parent)
{
    return std::make_unique<Win32SpinEdit>(SpinEdit, static_cast<Win32Form&>(Parent), *this);
}

int Win32WidgetSet::TextHeight(const TFont& Font)
{
    // With no text to look up, Face skips the glyph check and only measures; the height is 0 if
    // measuring fails.
    return Face(Font, {}).TextHeight;
}

TFaceMetrics Win32WidgetSet::Face(const TFont& Font, std::string_view Texts)
{
    HDC screen = GetDC(nullptr);
    if (!screen)
        return {Font.Name, TGlyphCoverage::Complete, 0};
    HFONT font = CreateFontFor(Font);
    HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics {};
    const bool measured = GetTextMetricsW(screen, &metrics);
    wchar_t face[LF_FACESIZE] = {};
    // GDI substitutes another face when the requested one is not installed, so this asks for the
    // name of the face really selected.
    GetTextFaceW(screen, LF_FACESIZE, face);
    // A glyph the face lacks has no index; a bitmap face of another code page lacks whole alphabets.
    const std::wstring text = Widen(Texts);
    std::vector<WORD> glyphs(text.size() + 1);
    // A failed call returns GDI_ERROR, which differs from the text's length, so failure counts as
    // partial coverage.
    bool complete = text.empty()
        || GetGlyphIndicesW(screen, text.c_str(), int(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS)
            == text.size();
    // Stops at the first missing glyph: indices 36, 0xFFFF, 38 make complete false at i = 1, and
    // 38 is not looked at.
    for (std::size_t i = 0; complete && i < text.size(); ++i)
        complete = glyphs[i] != 0xFFFF;
    // The font must be out of the context before it is deleted, as GDI does not delete a selected
    // object.
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return {Narrow(face), complete ? TGlyphCoverage::Complete : TGlyphCoverage::Partial,
        measured ? int(metrics.tmHeight) : 0};
}

std::vector<std::string> Win32WidgetSet::FallbackFaces()
{
    // The TrueType face most like MS Sans Serif, the one that replaced it in dialogs, then the face
    // the system shows its own messages in.
    std::vector<std::string> faces {"Microsoft Sans Serif", "Tahoma"};
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        faces.push_back(Narrow(metrics.lfMessageFont.lfFaceName));
    return faces;
}

// The position is ignored: the screen context gives one vertical resolution for every monitor.
int Win32WidgetSet::ScreenPixelsPerInch(int, int)
{
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = screen ? GetDeviceCaps(screen, LOGPIXELSY) : DesignPixelsPerInch;
    if (screen)
        ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}

gdi::Rect Win32WidgetSet::WorkArea(int Left, int Top)
{
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    // A point outside every monitor gets the primary one; if the query fails, the primary
    // monitor's work area is used as well.
    if (!GetMonitorInfoW(MonitorFromPoint(POINT {Left, Top}, MONITOR_DEFAULTTOPRIMARY), &monitor))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    return {int(monitor.rcWork.left), int(monitor.rcWork.top), int(monitor.rcWork.right), int(monitor.rcWork.bottom)};
}

gdi::Color Win32WidgetSet::SystemColor(TColor Color)
{
    // A system colour's low byte is its index for GetSysColor.
    const COLORREF color = GetSysColor(int(std::uint32_t(Color) & 0xFF));
    return gdi::Rgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

int Win32WidgetSet::RunLoop()
{
    MSG message {};
    // GetMessageW returns 0 for WM_QUIT and -1 for an error, so testing for more than 0 ends the
    // loop on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return message.message == WM_QUIT ? int(message.wParam) : 0;
}

void Win32WidgetSet::Beep()
{
    MessageBeep(MB_OK);
}

void Win32WidgetSet::ShowError(const std::string& Title, const std::string& Message)
{
    // The active window becomes the owner and is disabled while the box is open; with none active
    // the box has no owner.
    MessageBoxW(GetActiveWindow(), Widen(Message).c_str(), Widen(Title).c_str(), MB_OK | MB_ICONERROR);
}

std::optional<TChosenFile> Win32WidgetSet::ChooseSaveFile(TFormPeer& Parent, const TFileChoice& Choice)
{
    return vcl::ChooseSaveFile(static_cast<Win32Form&>(Parent).Handle(), Choice);
}

std::string Win32WidgetSet::PicturesFolder()
{
    return vcl::PicturesFolder();
}

std::optional<std::string> Win32WidgetSet::WritePng(const gdi::Bitmap& Picture, const std::string& FileName)
{
    return vcl::WritePng(Picture, FileName);
}

}
