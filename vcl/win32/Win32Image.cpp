// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32Image.h"

#include "gdi/Bitmap.h"
#include "vcl/TImageInput.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/Win32Accessible.h"
#include "vcl/win32/Win32Form.h"
#include "vcl/win32/Win32Menu.h"

#include <cstring>
#include <string>
#include <vector>

namespace vcl {

namespace {

// Puts a picture on a child window, offers a menu to copy it and answers screen readers for it.
// The window keeps no copy of the pixels: painting and copying both ask the input object for its
// current bitmap, and either copes with none or with an empty one. The accessible object likewise
// reads its text from the input when asked, so a change only has to be announced. It refers to the
// window, the input and the form, and is therefore disconnected as the window object is destroyed.
class ImageAccessible final : public Win32Accessible {
public:
    ImageAccessible(const Win32Image& Image, const TImageInput& Input, const Win32Form& Form)
        : m_image(Image)
        , m_input(Input)
        , m_form(Form)
    {
    }

protected:
    std::optional<Win32AccessibleElement> Element(LONG Child) const override
    {
        if (Child != CHILDID_SELF)
            return std::nullopt;
        Win32AccessibleElement element = ElementOf(m_input.Accessibility());
        GetWindowRect(m_image.Handle(), &element.Box);
        element.State = STATE_SYSTEM_READONLY;
        return element;
    }

    IDispatch* ParentObject() const override { return NewReference(m_form.Accessible()); }

private:
    const Win32Image& m_image;
    const TImageInput& m_input;
    const Win32Form& m_form;
};

}

Win32Image::Win32Image(TImageInput& Image, Win32Form& Parent)
    : m_image(Image)
    , m_parent(Parent)
{
    Create(ImageClass, WS_CHILD | WS_VISIBLE, 0, Parent.Handle());
    // Made after the window, because the element's box is read from its handle, and made known to
    // the form last, when it can answer.
    m_accessible = new ImageAccessible(*this, Image, Parent);
    m_parent.AddAccessibleWindow(*this);
}

Win32Image::~Win32Image()
{
    m_parent.RemoveAccessibleWindow(*this);
    m_accessible->Disconnect();
}

void Win32Image::SetDescription(const std::string&)
{
    // The text itself is not needed here: a reader that hears the event asks the accessible
    // object, which takes it from the input.
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
}

void Win32Image::SetBounds(int Left, int Top, int Width, int Height)
{
    MoveWindow(Handle(), Left, Top, Width, Height, TRUE);
}

void Win32Image::Invalidate()
{
    // No erasing is asked for, since Paint covers the whole client area itself.
    InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT Win32Image::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (const std::vector<std::string> items = m_image.MenuItems(); Message == WM_CONTEXTMENU && !items.empty()) {
        // The keys that open a menu ask for it at no point: it opens at the picture's corner.
        POINT at {short(LOWORD(LParam)), short(HIWORD(LParam))};
        const TMenuOpening opening = at.x == -1 && at.y == -1 ? TMenuOpening::Keyboard : TMenuOpening::Pointer;
        if (opening == TMenuOpening::Keyboard) {
            at = {0, 0};
            ClientToScreen(Handle(), &at);
        }
        // Commands from 1, 0 being none chosen; a tab in a caption shows the shortcut after it.
        HMENU menu = CreatePopupMenu();
        for (std::size_t index = 0; index < items.size(); ++index)
            AppendMenuW(menu, MF_STRING, index + 1, Widen(items[index]).c_str());
        const UINT chosen = Win32TrackMenu(menu, at, Handle(), opening);
        DestroyMenu(menu);
        if (chosen >= 1 && chosen <= items.size())
            m_image.MenuItemChosen(chosen - 1);
        return 0;
    }
    return Win32Window::HandleMessage(Message, WParam, LParam);
}

void Win32Image::CopyPicture()
{
    const gdi::Bitmap* picture = m_image.Picture();
    if (!picture || picture->Width() == 0 || picture->Height() == 0)
        return;
    const std::size_t pixelBytes = std::size_t(picture->Width()) * std::size_t(picture->Height()) * 4;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + pixelBytes);
    if (!memory)
        return;
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(memory));
    *header = {};
    header->biSize = sizeof *header;
    header->biWidth = picture->Width();
    // Bottom-up, the orientation every reader of the clipboard takes.
    header->biHeight = picture->Height();
    header->biPlanes = 1;
    header->biBitCount = 32;
    header->biCompression = BI_RGB;
    auto* rows = reinterpret_cast<gdi::Color*>(header + 1);
    for (int y = 0; y < picture->Height(); ++y) {
        // Rows of 32-bit pixels need no padding. In a picture 2 wide and 3 high, row 0 goes to
        // pixel offset 4, the last row in memory.
        std::memcpy(rows + std::size_t(picture->Height() - 1 - y) * std::size_t(picture->Width()), picture->ScanLine(y),
            std::size_t(picture->Width()) * 4);
    }
    GlobalUnlock(memory);
    if (!OpenClipboard(Handle())) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    // On success the system owns the memory and it must not be freed here; on failure it is still
    // ours.
    if (!SetClipboardData(CF_DIB, memory))
        GlobalFree(memory);
    CloseClipboard();
}

void Win32Image::Paint(HDC Context, const RECT&)
{
    RECT client {};
    GetClientRect(Handle(), &client);
    const gdi::Bitmap* picture = m_image.Picture();
    m_image.MarkPainted();
    if (picture && picture->Width() > 0 && picture->Height() > 0) {
        // The bitmap's 0xAARRGGBB words are a top-down 32-bit DIB as they lie in memory.
        BITMAPINFO format {};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = picture->Width();
        // A negative height tells Windows that the first row is the top one.
        format.bmiHeader.biHeight = -picture->Height();
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(Context, 0, 0, DWORD(picture->Width()), DWORD(picture->Height()), 0, 0, 0,
            UINT(picture->Height()), picture->ScanLine(0), &format, DIB_RGB_COLORS);
        // Keeps the fill below off the picture just drawn, so that it does not flicker.
        ExcludeClipRect(Context, 0, 0, picture->Width(), picture->Height());
    }
    // Where there is no picture the form shows through.
    FillRect(Context, &client, m_parent.Background());
}

}
