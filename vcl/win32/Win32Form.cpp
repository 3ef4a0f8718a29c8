// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32Form.h"

#include "vcl/TFont.h"
#include "vcl/TFormInput.h"
#include "vcl/TFormLayout.h"
#include "vcl/TScreen.h"
#include "vcl/TShortCut.h"
#include "vcl/TWidgetSet.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/Win32Accessible.h"
#include "vcl/win32/Win32Font.h"
#include "vcl/win32/Win32GraphicControl.h"

#include <algorithm>

namespace vcl {

namespace {

// Runs a form's top-level window, along with the graphic controls that have no window of their
// own. HandleMessage is the entry: it finds the control under the pointer, keeps the pressed one
// in m_mouseHolder and the one under the pointer in m_hovered, and leaves other messages to
// Win32Window. Layout requests and resolution changes both end in SetBounds and
// GrowToMinimumClientSize, which keep the client area at its minimum. FormAccessible shows
// windowed and graphic controls to a screen reader as one list, numbered from 1 in the order they
// were added.
BOOL CALLBACK TakeFont(HWND Child, LPARAM Font)
{
    SendMessageW(Child, WM_SETFONT, WPARAM(Font), TRUE);
    return TRUE;
}

// The message number travels in the enumeration's LPARAM. EnumChildWindows also visits windows
// nested deeper, and TRUE keeps it going.
BOOL CALLBACK PassOn(HWND Child, LPARAM Message)
{
    SendMessageW(Child, UINT(Message), 0, 0);
    return TRUE;
}

// The form's client area for a screen reader: named by the caption, its children the form's controls.
class FormAccessible final : public Win32Accessible {
public:
    explicit FormAccessible(const Win32Form& Form)
        : m_form(Form)
    {
    }

protected:
    std::optional<Win32AccessibleElement> Element(LONG Child) const override
    {
        if (Child == CHILDID_SELF) {
            Win32AccessibleElement element;
            element.Role = ROLE_SYSTEM_CLIENT;
            // The length leaves out the terminating null, so the buffer gets one more, and the
            // count really copied trims it again: a caption of 4 characters takes a buffer of 5
            // and ends as 4.
            std::wstring caption(std::size_t(GetWindowTextLengthW(m_form.Handle())) + 1, L'\0');
            caption.resize(std::size_t(GetWindowTextW(m_form.Handle(), caption.data(), int(caption.size()))));
            element.Name = caption;
            GetClientRect(m_form.Handle(), &element.Box);
            // The rectangle is mapped as two points, its corners, from client to screen
            // coordinates, which Box must hold.
            MapWindowPoints(m_form.Handle(), nullptr, reinterpret_cast<POINT*>(&element.Box), 2);
            element.State = STATE_SYSTEM_FOCUSABLE;
            return element;
        }
        const Win32Form::TAccessibleChild* child = At(Child);
        if (!child)
            return std::nullopt;
        // A child with a window describes itself through its own object. Without one it still
        // counts among the children, but has no element.
        if (Win32Window* const* window = std::get_if<Win32Window*>(child))
            return (*window)->Accessible() ? (*window)->Accessible()->Self() : std::nullopt;
        const Win32GraphicControl& control = *std::get<Win32GraphicControl*>(*child);
        Win32AccessibleElement element = ElementOf(control.Accessibility());
        element.Box = control.Bounds();
        MapWindowPoints(m_form.Handle(), nullptr, reinterpret_cast<POINT*>(&element.Box), 2);
        return element;
    }

    LONG ChildCount() const override { return LONG(m_form.AccessibleChildren().size()); }

    IDispatch* ChildObject(LONG Child) const override
    {
        // Null for a graphic control, so a reader addresses it by its number through the form.
        const Win32Form::TAccessibleChild* child = At(Child);
        Win32Window* const* window = child ? std::get_if<Win32Window*>(child) : nullptr;
        return window ? NewReference((*window)->Accessible()) : nullptr;
    }

    IDispatch* ParentObject() const override
    {
        IDispatch* parent = nullptr;
        // The parent of a client area is the standard object for the whole window, frame included.
        // If it can't be made, parent stays null.
        CreateStdAccessibleObject(m_form.Handle(), OBJID_WINDOW, IID_IDispatch, reinterpret_cast<void**>(&parent));
        return parent;
    }

    bool DoDefaultAction(LONG Child) override
    {
        const Win32Form::TAccessibleChild* child = At(Child);
        // Only graphic controls act through the form; a child with a window is refused here, and
        // so is 0, the form itself.
        Win32GraphicControl* const* control = child ? std::get_if<Win32GraphicControl*>(child) : nullptr;
        if (!control)
            return false;
        (*control)->DoDefaultAction();
        return true;
    }

    std::optional<LONG> FocusedChild() const override
    {
        for (LONG child = 1; child <= ChildCount(); ++child) {
            const std::optional<Win32AccessibleElement> element = Element(child);
            // The flag must already be in the element a child gives for itself, because
            // get_accState's addition is not seen here. Graphic controls leave ElementOf with
            // State 0 and so are not found.
            if (element && (element->State & STATE_SYSTEM_FOCUSED))
                return child;
        }
        return std::nullopt;
    }

private:
    // Child 1 is the entry at index 0. The pointer is into the form's list and holds only until
    // that list changes.
    const Win32Form::TAccessibleChild* At(LONG Child) const
    {
        const auto& children = m_form.AccessibleChildren();
        return Child >= 1 && std::size_t(Child) <= children.size() ? &children[std::size_t(Child - 1)] : nullptr;
    }

    const Win32Form& m_form;
};

}

Win32Form::Win32Form(TFormInput& Form, TWidgetSet& WidgetSet)
    : m_form(Form)
    , m_widgetSet(WidgetSet)
{
    // WS_CLIPCHILDREN keeps the form's background fill from painting over its child windows.
    Create(FormClass, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, nullptr);
    // The object is born with one reference, which belongs to the form and is given back by
    // Disconnect in the destructor.
    m_accessible = new FormAccessible(*this);
    HDC screen = GetDC(nullptr);
    SetIcons(screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96);
    if (screen)
        ReleaseDC(nullptr, screen);
}

void Win32Form::SetIcons(int PixelsPerInch)
{
    // Sizes are meant for 96 pixels per inch and scaled from there: at 144 the small icon is 24
    // pixels and the large one 48.
    const auto load = [&](int size) {
        return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
            MulDiv(size, PixelsPerInch, 96), MulDiv(size, PixelsPerInch, 96), LR_DEFAULTCOLOR));
    };
    const HICON smallIcon = load(16);
    const HICON largeIcon = load(32);
    // A program without icons of its own keeps the class's.
    if (!smallIcon || !largeIcon) {
        if (smallIcon)
            DestroyIcon(smallIcon);
        if (largeIcon)
            DestroyIcon(largeIcon);
        return;
    }
    // The window is given the new icons before the old ones are destroyed, so it does not hold a
    // dead handle in between.
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon));
    if (m_smallIcon)
        DestroyIcon(m_smallIcon);
    if (m_largeIcon)
        DestroyIcon(m_largeIcon);
    m_smallIcon = smallIcon;
    m_largeIcon = largeIcon;
}

Win32Form::~Win32Form()
{
    // Readers may keep the accessible object longer than the form, so it is cut off first, while
    // the form it refers to is still whole. The window goes next, before the font, brush and icons
    // it uses.
    m_accessible->Disconnect();
    if (Handle())
        DestroyWindow(Handle());
    if (m_font)
        DeleteObject(m_font);
    if (m_background)
        DeleteObject(m_background);
    if (m_smallIcon)
        DestroyIcon(m_smallIcon);
    if (m_largeIcon)
        DestroyIcon(m_largeIcon);
}

void Win32Form::SetBounds(int Left, int Top, int Width, int Height)
{
    if (m_suggested) {
        const RECT& place = *m_suggested;
        Left = place.left;
        Top = place.top;
        Width = place.right - place.left;
        Height = place.bottom - place.top;
    }
    SetWindowPos(Handle(), nullptr, Left, Top, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
    // A change of resolution sets the place before the new least client area is known; the window
    // grows to that once it is set.
    if (!m_suggested)
        GrowToMinimumClientSize();
}

SIZE Win32Form::FrameSize() const
{
    RECT outer {};
    RECT client {};
    GetWindowRect(Handle(), &outer);
    GetClientRect(Handle(), &client);
    // A client rectangle starts at 0, 0, so its right and bottom are its size. An outer window of
    // 816 by 639 around a client area of 800 by 600 gives a frame of 16 by 39.
    return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

SIZE Win32Form::LeastSize() const
{
    RECT outer {};
    GetWindowRect(Handle(), &outer);
    TScreen screen;
    screen.WorkArea = m_widgetSet.WorkArea(outer.left, outer.top);
    const SIZE frame = FrameSize();
    screen.FrameWidth = frame.cx;
    screen.FrameHeight = frame.cy;
    const TClientSize least = LeastClientSize(m_minimumClient.cx, m_minimumClient.cy, screen);
    return {least.Width + frame.cx, least.Height + frame.cy};
}

// The window only grows here and does not shrink: with a minimum client width of 300 and a frame
// of 16, a window 280 wide becomes 316, and one 400 wide stays.
void Win32Form::GrowToMinimumClientSize()
{
    RECT outer {};
    GetWindowRect(Handle(), &outer);
    const SIZE frame = FrameSize();
    const int width = std::max<int>(outer.right - outer.left, m_minimumClient.cx + frame.cx);
    const int height = std::max<int>(outer.bottom - outer.top, m_minimumClient.cy + frame.cy);
    if (width == outer.right - outer.left && height == outer.bottom - outer.top)
        return;
    SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void Win32Form::SetCaption(const std::string& Caption)
{
    SetWindowTextW(Handle(), Widen(Caption).c_str());
    // FormAccessible takes its name from the caption, so readers are told that the client area's
    // name changed.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
}

void Win32Form::SetColor(gdi::Color Color)
{
    if (m_background)
        DeleteObject(m_background);
    m_background = CreateSolidBrush(ToColorRef(Color));
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32Form::SetFont(const TFont& Font)
{
    // WM_SETFONT passes the handle without its ownership, so the form keeps the font for as long
    // as the windows inside use it.
    const HFONT previous = m_font;
    m_font = CreateFontFor(Font);
    // The windows inside that show text take the new font before the old one goes.
    EnumChildWindows(Handle(), TakeFont, reinterpret_cast<LPARAM>(m_font));
    InvalidateRect(Handle(), nullptr, FALSE);
    if (previous)
        DeleteObject(previous);
}

void Win32Form::SetTextColor(gdi::Color Color)
{
    m_textColor = ToColorRef(Color);
    InvalidateRect(Handle(), nullptr, FALSE);
}

void Win32Form::SystemLookChanged()
{
    m_form.SystemColorsChanged();
    // Every control of the form may be drawn in the system's colours, the picture's window around its
    // bitmap among them; the bitmap itself keeps its pixels.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Form::ResolutionChanged(int PixelsPerInch, const RECT& Suggested)
{
    TScreen screen = ScreenAt(m_widgetSet, Suggested.left, Suggested.top);
    screen.PixelsPerInch = PixelsPerInch;
    m_suggested = Suggested;
    m_form.LayOut(screen);
    m_suggested.reset();
    // While the layout changed, the old resolution's least size held the window at its size; with the
    // new one known, the window takes the suggested place, larger only where the new one needs it, in
    // one move that hides none of its children on the way.
    const SIZE frame = FrameSize();
    const int width = std::max<int>(Suggested.right - Suggested.left, m_minimumClient.cx + frame.cx);
    const int height = std::max<int>(Suggested.bottom - Suggested.top, m_minimumClient.cy + frame.cy);
    SetWindowPos(Handle(), nullptr, Suggested.left, Suggested.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Every window is painted anew at the new resolution, none keeping a part of its old painting.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    SetIcons(PixelsPerInch);
}

void Win32Form::SetMinimumClientSize(int Width, int Height)
{
    // The new minimum applies at once, and WM_GETMINMAXINFO holds later resizing by the user to
    // it.
    m_minimumClient = {Width, Height};
    GrowToMinimumClientSize();
}

void Win32Form::Show()
{
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    UpdateWindow(Handle());
}

void Win32Form::AddGraphicControl(Win32GraphicControl& Control)
{
    // The order of adding is the drawing order, later controls on top. The second list, shared
    // with the windows, fixes the child numbers a reader sees.
    m_graphicControls.push_back(&Control);
    m_accessibleChildren.emplace_back(&Control);
}

void Win32Form::AddAccessibleWindow(Win32Window& Window)
{
    m_accessibleChildren.emplace_back(&Window);
}

void Win32Form::RemoveAccessibleWindow(Win32Window& Window)
{
    std::erase(m_accessibleChildren, TAccessibleChild(&Window));
}

void Win32Form::AccessibleNameChanged(const Win32GraphicControl& Control) const
{
    // The list holds non-const pointers, so the const is cast away just for the comparison. The
    // child number is the index plus one: the third entry is child 3.
    const auto found
        = std::ranges::find(m_accessibleChildren, TAccessibleChild(const_cast<Win32GraphicControl*>(&Control)));
    if (found != m_accessibleChildren.end() && Handle())
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Handle(), OBJID_CLIENT, LONG(found - m_accessibleChildren.begin()) + 1);
}

void Win32Form::RemoveGraphicControl(Win32GraphicControl& Control)
{
    std::erase(m_graphicControls, &Control);
    std::erase(m_accessibleChildren, TAccessibleChild(&Control));
    // Both pointers are dropped with the control, or the next mouse message would reach one that
    // is gone.
    if (m_mouseHolder == &Control)
        m_mouseHolder = nullptr;
    if (m_hovered == &Control)
        m_hovered = nullptr;
}

void Win32Form::Paint(HDC Context, const RECT& Dirty)
{
    FillRect(Context, &Dirty, m_background ? m_background : GetSysColorBrush(COLOR_BTNFACE));
    for (Win32GraphicControl* control : m_graphicControls) {
        const RECT bounds = control->Bounds();
        RECT visible {};
        // Controls outside the dirty area are skipped; the rest are drawn in the order added, over
        // the fresh background.
        if (IntersectRect(&visible, &bounds, &Dirty))
            control->Paint(Context);
    }
}

Win32GraphicControl* Win32Form::GraphicControlAt(LPARAM Point) const
{
    // The search runs against the drawing order, so the topmost of overlapping controls gets the
    // mouse.
    for (auto control = m_graphicControls.rbegin(); control != m_graphicControls.rend(); ++control) {
        if (Contains(**control, Point))
            return *control;
    }
    return nullptr;
}

bool Win32Form::Contains(const Win32GraphicControl& Control, LPARAM Point)
{
    // A mouse message's point is two signed 16-bit client coordinates.
    const RECT bounds = Control.Bounds();
    // The casts to short keep negative values, which arrive while the mouse is captured: 5 pixels
    // left of the client area comes as 65531 and must be read as -5.
    return PtInRect(&bounds, POINT {short(LOWORD(Point)), short(HIWORD(Point))});
}

void Win32Form::HoverOver(Win32GraphicControl* Control)
{
    // Mouse moves within one control end here, so it is told only of changes. Tracking is spent
    // once Windows has reported a leave, and is therefore asked for anew with each control
    // entered.
    if (Control == m_hovered)
        return;
    if (m_hovered)
        m_hovered->Hover(TPointer::Away);
    m_hovered = Control;
    if (!m_hovered)
        return;
    m_hovered->Hover(TPointer::Over);
    // Windows says when the pointer leaves the client area, for another window or a child one.
    TRACKMOUSEEVENT track {sizeof track, TME_LEAVE, Handle(), 0};
    TrackMouseEvent(&track);
}

void Win32Form::AddShortCut(TShortCut ShortCut)
{
    m_shortCuts.push_back(ShortCut.Letter);
}

bool Win32Form::TakeShortCut(UINT Message, WPARAM Key)
{
    if (Message != WM_KEYDOWN && Message != WM_CHAR)
        return false;
    if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0)
        return false;
    for (const char letter : m_shortCuts) {
        // The virtual key of a letter is its capital; Ctrl and a letter make the character of its place
        // in the alphabet.
        if (Message == WM_KEYDOWN && Key == WPARAM(letter))
            return m_form.ShortCutPressed({letter});
        if (Message == WM_CHAR && Key == WPARAM(letter - 'A' + 1))
            return true;
    }
    return false;
}

LRESULT Win32Form::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (TakeShortCut(Message, WParam))
        return 0;
    switch (Message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (Win32GraphicControl* control = GraphicControlAt(LParam)) {
            m_mouseHolder = control;
            SetCapture(Handle());
            control->MouseDown();
        }
        return 0;
    case WM_MOUSEMOVE:
        if (m_mouseHolder)
            m_mouseHolder->MouseMove(Contains(*m_mouseHolder, LParam) ? TPointer::Over : TPointer::Away);
        else
            HoverOver(GraphicControlAt(LParam));
        return 0;
    case WM_MOUSELEAVE: HoverOver(nullptr); return 0;
    case WM_THEMECHANGED:
        for (Win32GraphicControl* control : m_graphicControls)
            control->ThemeChanged();
        SystemLookChanged();
        break;
    case WM_SYSCOLORCHANGE:
        // Windows tells top-level windows only; the controls inside hear it from them.
        EnumChildWindows(Handle(), PassOn, WM_SYSCOLORCHANGE);
        SystemLookChanged();
        break;
    case WM_LBUTTONUP:
        if (Win32GraphicControl* control = m_mouseHolder) {
            m_mouseHolder = nullptr;
            ReleaseCapture();
            control->MouseUp(Contains(*control, LParam) ? TPointer::Over : TPointer::Away);
            // The capture ended the pointer's tracking: it starts again where the pointer is.
            HoverOver(nullptr);
            HoverOver(GraphicControlAt(LParam));
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse: the held control is let go without a click.
        if (Win32GraphicControl* control = m_mouseHolder) {
            m_mouseHolder = nullptr;
            control->MouseUp(TPointer::Away);
        }
        return 0;
    case WM_COMMAND:
        if (Win32Window* control = FromHandle(reinterpret_cast<HWND>(LParam)); control && LParam)
            control->Notify(reinterpret_cast<HWND>(LParam), HIWORD(WParam));
        return 0;
    case WM_DPICHANGED: ResolutionChanged(HIWORD(WParam), *reinterpret_cast<const RECT*>(LParam)); return 0;
    case WM_GETMINMAXINFO: {
        const SIZE least = LeastSize();
        auto* limits = reinterpret_cast<MINMAXINFO*>(LParam);
        limits->ptMinTrackSize.x = std::max<LONG>(limits->ptMinTrackSize.x, least.cx);
        limits->ptMinTrackSize.y = std::max<LONG>(limits->ptMinTrackSize.y, least.cy);
        return 0;
    }
    case WM_WINDOWPOSCHANGING: {
        // Windows raises a size below the least to it; but a window manager that Wine runs under has
        // already given the window the smaller size on the screen, and Wine leaves it there. Once the
        // change is done, the window's own size is given to the window system again.
        const auto* place = reinterpret_cast<const WINDOWPOS*>(LParam);
        const SIZE least = LeastSize();
        if (!(place->flags & SWP_NOSIZE) && (place->cx < least.cx || place->cy < least.cy))
            PostMessageW(Handle(), KeepSize, 0, 0);
        break;
    }
    case KeepSize:
        SetWindowPos(
            Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        return 0;
    case WM_ACTIVATE:
        // The focus goes back to the control that had it when another window took over.
        if (LOWORD(WParam) == WA_INACTIVE) {
            m_focusedBeforeDeactivation = GetFocus();
        } else if (m_focusedBeforeDeactivation && IsChild(Handle(), m_focusedBeforeDeactivation)) {
            SetFocus(m_focusedBeforeDeactivation);
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(Handle());
        PostQuitMessage(0);
        return 0;
    }
    return Win32Window::HandleMessage(Message, WParam, LParam);
}

}
