// SPDX-License-Identifier: MIT
// The Windows build's window, run under Wine in an X server: the messages a user's keys and mouse
// make are sent to the very windows the program shows.

#include "TableRow.h"
#include "Win32Fixture.h"

#include <wincodec.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using table::PrintTo;

TEST_F(Win32Window, ShowsTheFirstPictureWithTheFocusInTheSpinBox)
{
    EXPECT_EQ(TargetDepth, 1);
    EXPECT_EQ(Text(), "1");
    EXPECT_EQ(GetFocus(), editor);
    // The whole text shows, from its first character.
    EXPECT_EQ(SendMessageW(editor, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    EXPECT_TRUE(ShowsPicture(Shown()));
    wchar_t title[64] = {};
    GetWindowTextW(form, title, 64);
    EXPECT_STREQ(title, L"Треугольник Серпинского");
}

// Whichever faces the system has and whatever its language, the face the form paints in has every
// letter of the button's caption and every digit, at the stored character height, and no smaller face
// shrinks the picture.
TEST_F(Win32Window, PaintsInAFaceWithEveryGlyphAndKeepsThePictureWhole)
{
    HDC context = GetDC(form);
    const HGDIOBJ previous = SelectObject(context, static_cast<vcl::Win32Form*>(Form1->FormPeer())->Font());
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(context, LF_FACESIZE, face);
    const std::wstring shown = vcl::Widen(Form1->SpeedButton1->Caption() + "0123456789");
    std::vector<WORD> glyphs(shown.size());
    ASSERT_EQ(GetGlyphIndicesW(context, shown.c_str(), int(shown.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS),
        shown.size());
    TEXTMETRICW metrics {};
    ASSERT_TRUE(GetTextMetricsW(context, &metrics));
    const int pixelsPerInch = GetDeviceCaps(context, LOGPIXELSY);
    SelectObject(context, previous);
    ReleaseDC(form, context);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph for U+" << std::hex << int(shown[i]) << " in " << vcl::Narrow(face);
    EXPECT_EQ(vcl::Narrow(face), Form1->Font()->Name);
    RecordProperty("face", vcl::Narrow(face));
    // The stored height, -11, is of the characters, without the cell's internal leading.
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, MulDiv(11, pixelsPerInch, 96))
        << "cell " << metrics.tmHeight << ", internal leading " << metrics.tmInternalLeading;
    EXPECT_GE(Form1->Image1->Width(), 653);
    EXPECT_GE(Form1->Image1->Height(), 555);
    EXPECT_TRUE(ShowsPicture(Shown()));
}

TEST_F(Win32Window, OuterBoundsAreTheFormsAndTheClientAreaHasItsMinimum)
{
    RECT outer {};
    GetWindowRect(form, &outer);
    EXPECT_EQ(outer.left, 299);
    EXPECT_EQ(outer.top, 114);
    EXPECT_EQ(outer.right - outer.left, 662);
    EXPECT_EQ(outer.bottom - outer.top, 618);

    SetWindowPos(form, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    RECT client {};
    GetClientRect(form, &client);
    EXPECT_GE(client.right, 654);
    EXPECT_GE(client.bottom, 584);

    // However large the window, the controls stay where they are.
    ShowWindow(form, SW_MAXIMIZE);
    Pump(std::chrono::milliseconds(100));
    RECT picture {};
    GetWindowRect(image, &picture);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&picture), 2);
    EXPECT_EQ(picture.left, 0);
    EXPECT_EQ(picture.top, 0);
    EXPECT_EQ(picture.right, 653);
    EXPECT_EQ(picture.bottom, 555);
}

struct TypedKey {
    const char* name;
    wchar_t key;
    const char* text;
    int beeps;
};

class Win32KeyFilter : public Win32Window, public testing::WithParamInterface<TypedKey> { };

TEST_P(Win32KeyFilter, TakesDigitsSignsAndControlKeysAndBeepsAtTheRest)
{
    SendMessageW(editor, EM_SETSEL, 1, 1);
    Type(GetParam().key);
    EXPECT_EQ(Text(), GetParam().text);
    EXPECT_EQ(m_widgets->beeps, GetParam().beeps);
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32KeyFilter,
    // The rule itself is the spin box's; these rows show the edit control's characters reaching it.
    testing::Values(TypedKey {"Digit", L'5', "15", 0}, TypedKey {"Enter", L'\r', "1", 1},
        TypedKey {"Cyrillic", L'ж', "1", 1}, TypedKey {"Backspace", L'\b', "", 0}),
    table::RowName());

TEST_F(Win32Window, TypingRedrawsAtEachNewText)
{
    SendMessageW(editor, EM_SETSEL, 1, 1);
    Type(L'2');
    EXPECT_EQ(TargetDepth, 12);
    // Ctrl+A selects all, so the next key replaces the text.
    Type(0x01);
    Type(L'7');
    EXPECT_EQ(Text(), "7");
    EXPECT_EQ(TargetDepth, 7);
    EXPECT_EQ(m_widgets->beeps, 0);
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(ShowsPicture(Shown()));
}

// The focus entering the box from outside selects its whole text, so that a digit typed then replaces
// it; Tab, with the box the only stop, leaves it and enters it again. A click places the caret.
TEST_F(Win32Window, FocusEntrySelectsTheTextAndAClickPlacesTheCaret)
{
    const auto selection = [this] {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return std::pair<int, int>(int(start), int(end));
    };
    EXPECT_EQ(selection(), std::pair(0, 1));
    Type(L'6');
    EXPECT_EQ(Text(), "6");
    EXPECT_EQ(TargetDepth, 6);

    SetWindowTextW(editor, L"25");
    SendMessageW(editor, EM_SETSEL, 2, 2);
    SendMessageW(editor, WM_KEYDOWN, VK_TAB, 1);
    EXPECT_EQ(selection(), std::pair(0, 2));

    SetFocus(form);
    SendMessageW(editor, EM_SETSEL, 2, 2);
    SetFocus(editor);
    EXPECT_EQ(selection(), std::pair(0, 2));

    SetFocus(form);
    SendMessageW(editor, WM_LBUTTONDOWN, MK_LBUTTON, At(2, 2));
    SendMessageW(editor, WM_LBUTTONUP, 0, At(2, 2));
    EXPECT_EQ(GetFocus(), editor);
    EXPECT_EQ(selection(), std::pair(0, 0));
}

// The button face colour changed while the window shows, as a user's colour scheme changes it: the
// form shows the new colour at once around the same picture, which is not drawn again, and the old
// colour once it is set back. Green's red equals its blue; orange's tell them apart.
TEST_F(Win32Window, FollowsAButtonFaceColourChangedWhileItShows)
{
    SetWindowTextW(editor, L"3");
    Pump(std::chrono::milliseconds(50));
    const gdi::Bitmap drawn = *Form1->Image1->Picture();
    int activations = 0;
    Form1->OnActivate = [&](vcl::TObject*) { ++activations; };
    // The system's colour is set back however the test ends, for the tests after it.
    struct KeptFace {
        const int element = COLOR_BTNFACE;
        const COLORREF color = GetSysColor(COLOR_BTNFACE);
        ~KeptFace() { SetSysColors(1, &element, &color); }
    } kept;
    const COLORREF green = RGB(0, 128, 0);
    const COLORREF orange = RGB(255, 140, 0);
    ASSERT_NE(kept.color, green);
    ASSERT_NE(kept.color, orange);
    // Below the picture, left of the spin box, and right of the picture.
    const std::vector<POINT> places {{10, 570}, {300, 580}, {653, 10}};
    for (const COLORREF face : {green, orange, kept.color}) {
        ASSERT_TRUE(SetSysColors(1, &kept.element, &face));
        const gdi::Color expected = gdi::Rgb(GetRValue(face), GetGValue(face), GetBValue(face)) & 0xFFFFFF;
        gdi::Bitmap shown(0, 0);
        PumpUntil(
            [&] {
                shown = Grab(form, RECT {0, 0, 654, 584});
                return std::all_of(
                    places.begin(), places.end(), [&](const POINT& at) { return shown.Pixel(at.x, at.y) == expected; });
            },
            std::chrono::seconds(5));
        for (const POINT& at : places)
            EXPECT_EQ(shown.Pixel(at.x, at.y), expected) << "at " << at.x << ", " << at.y;
        EXPECT_TRUE(ShowsPicture(Shown()));
    }
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(SamePicture(*Form1->Image1->Picture(), drawn));
}

TEST_F(Win32Window, ArrowKeysStepAndStopAtTheLimit)
{
    SendMessageW(editor, WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(Text(), "2");
    SendMessageW(editor, WM_KEYDOWN, VK_DOWN, 1);
    SendMessageW(editor, WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(Text(), "0");
    SetWindowTextW(editor, L"2147483647");
    SendMessageW(editor, WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(Text(), "2147483647");
}

TEST_F(Win32Window, HeldArrowRepeatsAfter400MsThenEvery100Ms)
{
    RECT client {};
    GetClientRect(arrows, &client);
    const auto pressed = std::chrono::steady_clock::now();
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, At(client.right / 2, client.bottom / 4));
    EXPECT_EQ(Text(), "2");
    Pump(std::chrono::milliseconds(350));
    EXPECT_EQ(Text(), "2");
    Pump(std::chrono::milliseconds(1050) - (std::chrono::steady_clock::now() - pressed));
    SendMessageW(arrows, WM_LBUTTONUP, 0, At(client.right / 2, client.bottom / 4));
    // Repeats at 400, 500, ... 1000 ms after the press, one more or less for the timer's slack.
    const int value = Form1->SpinEdit1->Value();
    EXPECT_GE(value, 8);
    EXPECT_LE(value, 10);
    Pump(std::chrono::milliseconds(300));
    EXPECT_EQ(Form1->SpinEdit1->Value(), value);

    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, At(client.right / 2, client.bottom * 3 / 4));
    SendMessageW(arrows, WM_LBUTTONUP, 0, At(client.right / 2, client.bottom * 3 / 4));
    EXPECT_EQ(Form1->SpinEdit1->Value(), value - 1);
    EXPECT_EQ(GetFocus(), editor);
}

// Where the pointer is when the wheel turns: the message goes to the window under it.
struct WheelCase {
    const char* name;
    bool overTheArrows;
    int delta;
    const char* text;
};

class Win32Wheel : public Win32Window, public testing::WithParamInterface<WheelCase> { };

TEST_P(Win32Wheel, StepsOverTheEditAndTheArrows)
{
    HWND under = GetParam().overTheArrows ? arrows : editor;
    RECT place {};
    GetWindowRect(under, &place);
    SendMessageW(under, WM_MOUSEWHEEL, MAKEWPARAM(0, GetParam().delta),
        At((place.left + place.right) / 2, (place.top + place.bottom) / 2));
    EXPECT_EQ(Text(), GetParam().text);
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(ShowsPicture(Shown()));
}

INSTANTIATE_TEST_SUITE_P(Wheel, Win32Wheel,
    testing::Values(WheelCase {"EditAway", false, WHEEL_DELTA, "2"},
        WheelCase {"EditTowards", false, -WHEEL_DELTA, "0"}, WheelCase {"ArrowsAway", true, WHEEL_DELTA, "2"},
        WheelCase {"ArrowsTwoNotchesTowards", true, -2 * WHEEL_DELTA, "-1"}),
    table::RowName());

// A held arrow whose pointer moves onto the other arrow is off the arrow held: neither goes on
// stepping, and back on the held arrow its repeats go on.
TEST_F(Win32Window, HeldArrowStopsOverTheOtherArrow)
{
    RECT client {};
    GetClientRect(arrows, &client);
    const LPARAM up = At(client.right / 2, client.bottom / 4);
    const LPARAM down = At(client.right / 2, client.bottom * 3 / 4);
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, up);
    SendMessageW(arrows, WM_MOUSEMOVE, MK_LBUTTON, down);
    Pump(std::chrono::milliseconds(750));
    EXPECT_EQ(Text(), "2");
    SendMessageW(arrows, WM_MOUSEMOVE, MK_LBUTTON, up);
    Pump(std::chrono::milliseconds(300));
    SendMessageW(arrows, WM_LBUTTONUP, 0, up);
    EXPECT_GE(Form1->SpinEdit1->Value(), 3);
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(ShowsPicture(Shown()));
}

// The least client area grows with the layout: on a scaled screen the window cannot be made
// smaller than its scaled controls.
TEST_F(Win32Window, TheLeastClientAreaIsScaled)
{
    Start(26);
    RECT picture {};
    GetClientRect(image, &picture);
    EXPECT_EQ(picture.right, 1306);
    EXPECT_EQ(picture.bottom, 1110);
    SetWindowPos(form, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    RECT client {};
    GetClientRect(form, &client);
    EXPECT_GE(client.right, 654 * 2);
    EXPECT_GE(client.bottom, 584 * 2);
}

// What the open menu shows, read from inside its loop, and the choice made there with its keys.
std::wstring MenuItemSeen;

void CALLBACK ReadTheMenuAndChoose(HWND, UINT, UINT_PTR Timer, DWORD)
{
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (!menu)
        return;
    KillTimer(nullptr, Timer);
    wchar_t text[64] = {};
    GetMenuStringW(reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0)), 0, text, 64, MF_BYPOSITION);
    MenuItemSeen = text;
    PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
}

// The picture's context menu says what it does, in Russian, and copies the picture as it is; a
// later redraw leaves the copy alone.
TEST_F(Win32Window, ContextMenuCopiesThePicture)
{
    SetWindowTextW(editor, L"5");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    MenuItemSeen.clear();
    SetTimer(nullptr, 0, 50, ReadTheMenuAndChoose);
    POINT at {320, 200};
    ClientToScreen(image, &at);
    SendMessageW(image, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(image), At(at.x, at.y));
    EXPECT_EQ(MenuItemSeen, L"Копировать рисунок");

    EXPECT_TRUE(HasGoldenSum(Copied(), 5));
    SetWindowTextW(editor, L"2");
    EXPECT_EQ(TargetDepth, 2);
    EXPECT_TRUE(HasGoldenSum(Copied(), 5));
}

// The save dialog as the test meets it inside its loop: the name it offered in the control with the
// focus, and the path then typed there with Enter.
struct SaveDialogSeen {
    std::wstring typed;
    std::wstring offered;
    bool met = false;
} SaveDialog;

void CALLBACK TypeIntoTheSaveDialog(HWND, UINT, UINT_PTR Timer, DWORD)
{
    HWND dialog = FindWindowW(nullptr, L"Сохранить рисунок");
    HWND focus = GetFocus();
    if (!dialog || !focus || GetAncestor(focus, GA_ROOT) != dialog)
        return;
    KillTimer(nullptr, Timer);
    wchar_t text[MAX_PATH] = {};
    GetWindowTextW(focus, text, MAX_PATH);
    SaveDialog.offered = text;
    SaveDialog.met = true;
    SendMessageW(focus, EM_SETSEL, 0, -1);
    TypeKeys(SaveDialog.typed);
    Press({VK_RETURN});
}

// The picture in a PNG file, read with the imaging component Windows ships; empty where it cannot.
gdi::Bitmap ReadPng(const std::wstring& path)
{
    gdi::Bitmap read(0, 0);
    IWICImagingFactory* factory = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
        return read;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    UINT width = 0, height = 0;
    if (SUCCEEDED(factory->CreateDecoderFromFilename(
            path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, &decoder))
        && SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter))
        && SUCCEEDED(converter->Initialize(
            frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0, WICBitmapPaletteTypeCustom))
        && SUCCEEDED(converter->GetSize(&width, &height))) {
        std::vector<std::uint32_t> pixels(std::size_t(width) * height);
        if (SUCCEEDED(converter->CopyPixels(
                nullptr, width * 4, UINT(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data())))) {
            read = gdi::Bitmap(int(width), int(height));
            for (UINT y = 0; y < height; ++y) {
                for (UINT x = 0; x < width; ++x)
                    read.SetPixel(int(x), int(y), pixels[std::size_t(y) * width + x] & 0xFFFFFF);
            }
        }
    }
    for (IUnknown* object : std::initializer_list<IUnknown*> {converter, frame, decoder, factory}) {
        if (object)
            object->Release();
    }
    return read;
}

// A folder of the test's own in the temporary folder, and a path in it.
std::wstring TestFolder(const wchar_t* name)
{
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    std::wstring folder = std::wstring(temporary) + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// The names of the files in a folder, in order.
std::vector<std::wstring> FilesIn(const std::wstring& folder)
{
    WIN32_FIND_DATAW found {};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    std::vector<std::wstring> names;
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                names.emplace_back(found.cFileName);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The first bytes of a file, or none.
std::string Contents(const std::wstring& path)
{
    DWORD read = 0;
    char bytes[64] = {};
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    ReadFile(file, bytes, sizeof bytes, &read, nullptr);
    CloseHandle(file);
    return std::string(bytes, read);
}

// Ctrl+S opens the common item dialog with the name of the depth; the name typed into it, with no
// extension, is saved as a PNG of the picture the screen shows, at the stored layout and at a scaled
// one; the file replaced is replaced whole, with nothing left beside it.
TEST_F(Win32Window, SaveThroughTheDialogWritesThePictureShown)
{
    const std::wstring folder = TestFolder(L"sierpinski-save");
    for (const int textHeight : {0, 26}) {
        SCOPED_TRACE(textHeight);
        Start(textHeight);
        SetWindowTextW(editor, L"5");
        SetForegroundWindow(form);
        SetFocus(editor);
        Pump(std::chrono::milliseconds(100));
        const std::wstring path = folder + L"\\saved" + std::to_wstring(textHeight) + L".png";
        DeleteFileW(path.c_str());
        SaveDialog = {folder + L"\\saved" + std::to_wstring(textHeight), {}, false};
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, TypeIntoTheSaveDialog);
        Press({VK_CONTROL, 'S'});
        EXPECT_TRUE(PumpUntil(
            [&] { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }, std::chrono::seconds(20)));
        KillTimer(nullptr, timer);
        ASSERT_TRUE(SaveDialog.met) << "no save dialog";
        EXPECT_EQ(SaveDialog.offered.rfind(L"Треугольник Серпинского, глубина 5", 0), 0u)
            << vcl::Narrow(SaveDialog.offered);
        EXPECT_EQ(TargetDepth, 5) << "no S went into the depth box";
        const gdi::Bitmap saved = ReadPng(path);
        EXPECT_EQ(saved.Width(), textHeight ? 1306 : 653);
        EXPECT_TRUE(SamePicture(saved, OracleBitmap(5, saved.Width(), saved.Height())));
        // The scaled window is larger than the test's screen, which shows only part of it.
        if (!textHeight) {
            EXPECT_TRUE(SamePicture(saved, Shown()));
        }
        EXPECT_TRUE(m_widgets->errors.empty());
    }
    EXPECT_EQ(FilesIn(folder), (std::vector<std::wstring> {L"saved0.png", L"saved26.png"}));
}

// A file Windows will not write gives the error with the file's name and the system's reason, and
// leaves the file there before as it was, with nothing beside it.
TEST_F(Win32Window, AFileThatCannotBeWrittenKeepsTheEarlierOne)
{
    const std::wstring folder = TestFolder(L"sierpinski-refused");
    const std::wstring earlier = folder + L"\\earlier.png";
    HANDLE file = CreateFileW(earlier.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "earlier", 7, &written, nullptr);
    CloseHandle(file);
    const gdi::Bitmap* picture = Form1->Image1->Picture();
    ASSERT_TRUE(picture);
    for (const std::wstring& refused : {folder + L"\\a?b.png", folder + L"\\missing\\c.png"}) {
        const std::optional<std::string> reason = m_widgets->WritePng(*picture, vcl::Narrow(refused));
        ASSERT_TRUE(reason) << vcl::Narrow(refused);
        EXPECT_FALSE(reason->empty());
        EXPECT_EQ(reason->find('\n'), std::string::npos) << *reason;
    }
    EXPECT_EQ(FilesIn(folder), std::vector<std::wstring> {L"earlier.png"});
    EXPECT_EQ(Contents(earlier), "earlier");
}

// Onto a full disk, the folder of a full file system that Win32FullDisk.sh mounts, holding the file
// earlier.png: the reason is the disk's, and the earlier file stays as it was, with nothing beside it
// but what filled the disk.
TEST_F(Win32Window, AFullDiskGivesItsReasonAndKeepsTheEarlierFile)
{
    const char* full = std::getenv("SIERPINSKI_FULL_FOLDER");
    if (!full)
        GTEST_SKIP() << "run by Win32FullDisk.sh, on a full file system";
    const std::wstring folder = vcl::Widen(full);
    const std::wstring earlier = folder + L"\\earlier.png";
    const gdi::Bitmap* picture = Form1->Image1->Picture();
    ASSERT_TRUE(picture);
    const std::optional<std::string> reason = m_widgets->WritePng(*picture, vcl::Narrow(earlier));
    ASSERT_TRUE(reason);
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        ERROR_DISK_FULL, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    ASSERT_TRUE(text);
    std::wstring expected = text;
    LocalFree(text);
    while (!expected.empty() && (expected.back() == L'\n' || expected.back() == L'\r' || expected.back() == L' '))
        expected.pop_back();
    EXPECT_EQ(*reason, vcl::Narrow(expected));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::wstring> {L"earlier.png", L"filler"}));
    EXPECT_EQ(Contents(earlier), "earlier");
}

TEST_F(Win32Window, ButtonRedrawsWithoutTakingTheFocus)
{
    EXPECT_FALSE(FindWindowExW(form, nullptr, L"Button", nullptr));
    Form1->Image1->Canvas()->Brush()->SetColor(vcl::clBlack);
    Form1->Image1->Canvas()->FillRect(0, 0, 653, 555);
    // Let go outside the button, it does not click.
    SendMessageW(form, WM_LBUTTONDOWN, MK_LBUTTON, At(515, 569));
    SendMessageW(form, WM_LBUTTONUP, 0, At(515, 600));
    EXPECT_EQ(Form1->Image1->Canvas()->Pixels(100, 100), vcl::clBlack);
    SendMessageW(form, WM_LBUTTONDOWN, MK_LBUTTON, At(515, 569));
    SendMessageW(form, WM_LBUTTONUP, 0, At(515, 569));
    EXPECT_EQ(Form1->Image1->Canvas()->Pixels(100, 100), vcl::clWhite);
    EXPECT_EQ(GetFocus(), editor);
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(ShowsPicture(Shown()));
}

TEST_F(Win32Window, AnEscapedExceptionGoesToTheErrorBoxAndTheWindowGoesOn)
{
    Form1->SpinEdit1->OnChange = [](vcl::TObject*) { throw std::runtime_error("no depth today"); };
    Type(L'3');
    ASSERT_EQ(m_widgets->errors.size(), 1u);
    EXPECT_EQ(m_widgets->errors[0], "no depth today");
    EXPECT_EQ(Text(), "3");
    EXPECT_TRUE(IsWindow(form));
}

TEST_F(Win32Window, ClosingTheWindowEndsTheLoopWithCodeZero)
{
    PostMessageW(form, WM_CLOSE, 0, 0);
    EXPECT_EQ(m_widgets->RunLoop(), 0);
    EXPECT_FALSE(IsWindow(form));
}

}

// The program's file, as Explorer and Windows read it: its icon, its version resource and its manifest,
// both of the build's version, and its licence.
// The program named by SIERPINSKI_PROGRAM, as a Windows path: under Wine a Unix path is on drive Z.
std::wstring ProgramPath()
{
    const char* program = std::getenv("SIERPINSKI_PROGRAM");
    if (!program)
        return {};
    std::wstring path = vcl::Widen(program);
    if (!path.empty() && path.front() == L'/')
        path = L"Z:" + path;
    for (wchar_t& character : path)
        character = character == L'/' ? L'\\' : character;
    return path;
}

// The program's manifest as its file carries it.
std::string ProgramManifest()
{
    HMODULE file = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!file)
        return {};
    std::string manifest;
    if (HRSRC resource = FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)))
        manifest.assign(
            static_cast<const char*>(LockResource(LoadResource(file, resource))), SizeofResource(file, resource));
    FreeLibrary(file);
    return manifest;
}

TEST(Win32Program, CarriesItsIconVersionAndManifest)
{
    const std::wstring path = ProgramPath();
    ASSERT_FALSE(path.empty()) << "SIERPINSKI_PROGRAM names no program";
    const std::string program = vcl::Narrow(path);

    HMODULE file = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(file, nullptr) << program;
    // The icon has the images of title bars, task bars and Explorer at 100 % to 200 %.
    HRSRC group = FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));
    ASSERT_NE(group, nullptr) << "no icon";
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(file, group)));
    const int count = directory[4] | (directory[5] << 8);
    std::vector<int> sizes;
    // Each 14-byte entry after the 6-byte header starts with its width, 0 for 256.
    for (int i = 0; i < count; ++i)
        sizes.push_back(directory[6 + 14 * i] ? directory[6 + 14 * i] : 256);
    EXPECT_EQ(sizes, (std::vector<int> {16, 20, 24, 32, 40, 48, 64, 256}));
    FreeLibrary(file);
    const std::string manifest = ProgramManifest();
    std::smatch identity;
    ASSERT_TRUE(std::regex_search(manifest, identity, std::regex(R"re(<assemblyIdentity[^>]*\sversion="([^"]*)")re")))
        << "no version in the manifest: " << manifest;
    EXPECT_EQ(identity[1].str(), SIERPINSKI_VERSION ".0");

    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &unused);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
    const auto value = [&](const wchar_t* block, const wchar_t* name) {
        wchar_t* text = nullptr;
        UINT length = 0;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\") + block + L"\\" + name;
        if (!VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&text), &length) || !text)
            return std::string();
        return vcl::Narrow(text);
    };
    // A Russian block and an English one, each named in the list of translations.
    struct Block {
        const char* row;
        const wchar_t* name;
        DWORD translation;
        const char* product;
        const char* description;
    };
    for (const Block& block : {
             Block {"Russian", L"041904B0", MAKELONG(0x0419, 1200), "Треугольник Серпинского",
                 "Рисует треугольник Серпинского любой глубины"},
             Block {"English", L"040904B0", MAKELONG(0x0409, 1200), "Sierpinski Triangle",
                 "Draws the Sierpinski triangle to any depth"},
         }) {
        SCOPED_TRACE(block.row);
        EXPECT_EQ(value(block.name, L"ProductName"), block.product);
        EXPECT_EQ(value(block.name, L"FileDescription"), block.description);
        EXPECT_EQ(value(block.name, L"CompanyName"), "The Sierpinski Triangle developers");
        EXPECT_EQ(value(block.name, L"ProductVersion"), SIERPINSKI_VERSION);
        EXPECT_EQ(value(block.name, L"FileVersion"), SIERPINSKI_VERSION);
        EXPECT_EQ(value(block.name, L"OriginalFilename"), "sierpinski.exe");
        EXPECT_EQ(value(block.name, L"LegalCopyright"),
            "Copyright (c) 2026 The Sierpinski Triangle developers. MIT License.");
        DWORD* translations = nullptr;
        UINT bytes = 0;
        ASSERT_TRUE(VerQueryValueW(
            info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &bytes));
        const std::vector<DWORD> listed(translations, translations + bytes / sizeof(DWORD));
        EXPECT_NE(std::find(listed.begin(), listed.end(), block.translation), listed.end());
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed);
    const std::string fixedVersion = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "."
        + std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." + std::to_string(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(fixedVersion, SIERPINSKI_VERSION);
}

// Wine gives every program the visual style and tells each it is aware of every monitor's resolution,
// so what Windows would read is checked in the manifest's text.
TEST(Win32Program, ManifestAsksForCommonControls6AndEachMonitorsResolutionOnEveryWindowsItNames)
{
    const std::string manifest = ProgramManifest();
    ASSERT_FALSE(manifest.empty()) << "no manifest in SIERPINSKI_PROGRAM";
    const auto has = [&](const std::string& text) { return manifest.find(text) != std::string::npos; };
    EXPECT_TRUE(has(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"));
    EXPECT_TRUE(has(R"(publicKeyToken="6595b64144ccf1df")"));
    // Per monitor, version 2, where Windows 10 knows it; the system's resolution before.
    EXPECT_TRUE(has(
        R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, system</dpiAwareness>)"));
    EXPECT_TRUE(has(R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>)"));
    // 8, 8.1, and 10 and 11; not Vista or 7, whose processors may lack SSE2.
    for (const char* os : {"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        EXPECT_TRUE(has(std::string(R"(<supportedOS Id=")") + os + R"("/>)")) << os;
    for (const char* os : {"{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"})
        EXPECT_FALSE(has(os)) << os;
}
