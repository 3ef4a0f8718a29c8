// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32SpinEdit.h"

#include "vcl/TSpinEditInput.h"
#include "vcl/TWidgetSet.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/Win32Accessible.h"
#include "vcl/win32/Win32Form.h"
#include "vcl/win32/Win32Menu.h"

#include <vssym32.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vcl {

namespace {

// Joins two sibling windows on the form into one spin box: a system edit box for the text and a
// window of its own that draws both arrows. Messages to the edit pass through EditorProc first,
// which offers keys, characters, wheel turns and pastes to the input object before the system's
// procedure sees what is left. The arrows' window turns the mouse into Press and Release, with a
// timer between them that repeats the step. The input object decides on values and waits; this
// code holds only what is pressed, hovered or half typed. A screen reader is given both windows as
// one object.
constexpr UINT_PTR RepeatTimer = 1;

std::wstring EditorText(HWND Editor)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(Editor)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(Editor, text.data(), int(text.size()))));
    return text;
}

// The spin box for a screen reader: a spin button whose value is the text, with the edit box's own
// object as its first child, keeping its text interface, and the arrows as push buttons after it.
class SpinEditAccessible final : public Win32Accessible {
public:
    // Child ids run from 1 without a gap and the down arrow is last, which lets ChildCount return
    // its id.
    static constexpr LONG EditorChild = 1;
    static constexpr LONG UpChild = 2;
    static constexpr LONG DownChild = 3;

    SpinEditAccessible(const Win32SpinEdit& SpinEdit, const Win32Form& Form)
        : m_spinEdit(SpinEdit)
        , m_form(Form)
    {
    }

protected:
    std::optional<Win32AccessibleElement> Element(LONG Child) const override
    {
        RECT editor {};
        GetWindowRect(m_spinEdit.Editor(), &editor);
        RECT arrows {};
        GetWindowRect(m_spinEdit.Handle(), &arrows);
        switch (Child) {
        case CHILDID_SELF: {
            Win32AccessibleElement element = ElementOf(m_spinEdit.Input().Accessibility());
            element.Value = Widen(m_spinEdit.Input().AccessibleValue().Text);
            UnionRect(&element.Box, &editor, &arrows);
            element.State = STATE_SYSTEM_FOCUSABLE | (GetFocus() == m_spinEdit.Editor() ? STATE_SYSTEM_FOCUSED : 0);
            return element;
        }
        case EditorChild: {
            Win32AccessibleElement element;
            element.Role = ROLE_SYSTEM_TEXT;
            element.Name = Widen(m_spinEdit.Input().Accessibility().Name);
            element.Value = EditorText(m_spinEdit.Editor());
            element.Box = editor;
            return element;
        }
        case UpChild:
        case DownChild: {
            const TSpinArrow arrow = Child == UpChild ? TSpinArrow::Up : TSpinArrow::Down;
            Win32AccessibleElement element = ElementOf(m_spinEdit.Input().ArrowAccessibility(arrow));
            element.Box = arrows;
            const LONG middle = arrows.top + (arrows.bottom - arrows.top) / 2;
            (arrow == TSpinArrow::Up ? element.Box.bottom : element.Box.top) = middle;
            element.State = m_spinEdit.Held() == arrow ? STATE_SYSTEM_PRESSED : 0;
            return element;
        }
        }
        return std::nullopt;
    }

    LONG ChildCount() const override { return DownChild; }

    // Only the editor has an object of its own; for the arrows null is returned, and they are
    // described by Element under their ids.
    IDispatch* ChildObject(LONG Child) const override
    {
        IDispatch* editor = nullptr;
        if (Child == EditorChild)
            AccessibleObjectFromWindow(
                m_spinEdit.Editor(), DWORD(OBJID_CLIENT), IID_IDispatch, reinterpret_cast<void**>(&editor));
        return editor;
    }

    IDispatch* ParentObject() const override { return NewReference(m_form.Accessible()); }

    bool DoDefaultAction(LONG Child) override
    {
        if (Child != UpChild && Child != DownChild)
            return false;
        // One step and no more: nothing is held, so no repeat timer starts.
        m_spinEdit.Input().StepRequested(Child == UpChild ? TSpinArrow::Up : TSpinArrow::Down);
        return true;
    }

    std::optional<LONG> FocusedChild() const override
    {
        if (GetFocus() == m_spinEdit.Editor())
            return EditorChild;
        return std::nullopt;
    }

private:
    const Win32SpinEdit& m_spinEdit;
    const Win32Form& m_form;
};

// The edit box's own object, in place of the system's: a text named as the whole box, with the box's
// text as its value, at the edit's place as the spin box tells it.
class EditorAccessible final : public Win32Accessible {
public:
    explicit EditorAccessible(const Win32SpinEdit& SpinEdit)
        : m_spinEdit(SpinEdit)
    {
    }

    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override
    {
        if (!Self() || Child.vt != VT_I4 || Child.lVal != CHILDID_SELF)
            return E_INVALIDARG;
        SetWindowTextW(m_spinEdit.Editor(), Value ? Value : L"");
        return S_OK;
    }

protected:
    std::optional<Win32AccessibleElement> Element(LONG Child) const override
    {
        if (Child != CHILDID_SELF)
            return std::nullopt;
        Win32AccessibleElement element;
        element.Role = ROLE_SYSTEM_TEXT;
        element.Name = Widen(m_spinEdit.Input().Accessibility().Name);
        element.Value = EditorText(m_spinEdit.Editor());
        GetWindowRect(m_spinEdit.Editor(), &element.Box);
        element.State = STATE_SYSTEM_FOCUSABLE;
        return element;
    }

    IDispatch* ParentObject() const override { return NewReference(m_spinEdit.Accessible()); }

    std::optional<LONG> FocusedChild() const override
    {
        if (GetFocus() == m_spinEdit.Editor())
            return CHILDID_SELF;
        return std::nullopt;
    }

private:
    const Win32SpinEdit& m_spinEdit;
};

// The menu items of the system's edit box, with its words in the system's language: the menu resource
// of the library that made the edit, where one has it.
HMENU EditorMenu()
{
    for (const wchar_t* library : {L"comctl32.dll", L"user32.dll"}) {
        HMODULE module = GetModuleHandleW(library);
        if (!module)
            continue;
        for (const wchar_t* name : std::initializer_list<const wchar_t*> {L"EDITMENU", MAKEINTRESOURCEW(1)}) {
            if (HMENU menu = LoadMenuW(module, name)) {
                // The popup is kept, the bar that holds it let go.
                HMENU popup = GetSubMenu(menu, 0);
                if (popup)
                    RemoveMenu(menu, 0, MF_BYPOSITION);
                DestroyMenu(menu);
                if (popup)
                    return popup;
            }
        }
    }
    return CreatePopupMenu();
}

// The commands of the edit's own items are the messages that do them.
constexpr UINT SelectAllCommand = EM_SETSEL;
constexpr UINT FirstItemCommand = 0x8000;

}

Win32SpinEdit::Win32SpinEdit(TSpinEditInput& SpinEdit, Win32Form& Parent, const TWidgetSet& Clock)
    : m_spinEdit(SpinEdit)
    , m_clock(Clock)
    , m_parent(Parent)
{
    Create(SpinButtonClass, WS_CHILD | WS_VISIBLE, 0, Parent.Handle());
    m_theme.Open(Handle());
    m_accessible = new SpinEditAccessible(*this, Parent);
    m_editorAccessible = new EditorAccessible(*this);
    m_parent.AddAccessibleWindow(*this);

    m_editor = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0,
        0, 0, 0, Parent.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    Attach(m_editor);
    m_editorProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32SpinEdit::EditorProc)));
    SendMessageW(m_editor, WM_SETFONT, reinterpret_cast<WPARAM>(Parent.Font()), FALSE);
    // The text is not limited: a paste of any length arrives whole.
    SendMessageW(m_editor, EM_SETLIMITTEXT, 0, 0);
}

Win32SpinEdit::~Win32SpinEdit()
{
    m_parent.RemoveAccessibleWindow(*this);
    m_accessible->Disconnect();
    m_editorAccessible->Disconnect();
    if (m_editor) {
        SetWindowLongPtrW(m_editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_editorProc));
        SetWindowLongPtrW(m_editor, GWLP_USERDATA, 0);
        DestroyWindow(m_editor);
    }
}

// The given rectangle is not used: the input object is asked where each part lies. With the up
// arrow from 2 to 12 and the down arrow from 12 to 23, the arrows' window is 21 high.
void Win32SpinEdit::SetBounds(int, int, int, int)
{
    // The arrows' window holds both arrows and splits its height as the box's parts do.
    const gdi::Rect editor = m_spinEdit.PartBounds(TSpinPart::Editor);
    const gdi::Rect up = m_spinEdit.PartBounds(TSpinPart::UpArrow);
    const gdi::Rect down = m_spinEdit.PartBounds(TSpinPart::DownArrow);
    MoveWindow(m_editor, editor.left, editor.top, editor.Width(), editor.Height(), TRUE);
    MoveWindow(Handle(), up.left, up.top, up.Width(), down.bottom - up.top, TRUE);
}

void Win32SpinEdit::SetText(const std::string& Text)
{
    SetWindowTextW(m_editor, Widen(Text).c_str());
    // Typing goes on after the new text, as after any other change.
    const LPARAM end = GetWindowTextLengthW(m_editor);
    SendMessageW(m_editor, EM_SETSEL, WPARAM(end), end);
}

void Win32SpinEdit::SetFocus()
{
    ::SetFocus(m_editor);
}

void Win32SpinEdit::SelectAll()
{
    SendMessageW(m_editor, EM_SETSEL, 0, -1);
}

void Win32SpinEdit::AccessibilityChanged()
{
    // A reader asks for the names when it needs them; one that holds them hears they changed.
    for (const LONG child : {LONG(CHILDID_SELF), SpinEditAccessible::UpChild, SpinEditAccessible::DownChild})
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Handle(), OBJID_CLIENT, child);
}

void Win32SpinEdit::Notify(HWND Control, WORD Code)
{
    if (Control != m_editor || Code != EN_CHANGE)
        return;
    m_spinEdit.TextChanged(Narrow(EditorText(m_editor)));
}

void Win32SpinEdit::ValueChanged()
{
    if (Handle())
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
}

void Win32SpinEdit::SetDescription(const std::string&)
{
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
}

void Win32SpinEdit::ShowMenu()
{
    // Below the caret, as the keys that open it open the edit's own menu.
    POINT caret {};
    GetCaretPos(&caret);
    RECT client {};
    GetClientRect(m_editor, &client);
    POINT at {caret.x, client.bottom};
    ClientToScreen(m_editor, &at);
    ShowMenuAt(at, TMenuOpening::Keyboard);
}

void Win32SpinEdit::ShowMenuAt(POINT At, TMenuOpening Opening)
{
    HMENU menu = EditorMenu();
    // Each of the edit's items is offered where the edit would do it.
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(m_editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool selected = start != end;
    const bool writable = !(GetWindowLongW(m_editor, GWL_STYLE) & ES_READONLY);
    const auto enable = [menu](UINT command, bool enabled) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    const bool undoable = writable && SendMessageW(m_editor, EM_CANUNDO, 0, 0);
    enable(EM_UNDO, undoable);
    enable(WM_UNDO, undoable);
    enable(WM_CUT, writable && selected);
    enable(WM_COPY, selected);
    enable(WM_PASTE, writable && IsClipboardFormatAvailable(CF_UNICODETEXT));
    enable(WM_CLEAR, writable && selected);
    enable(SelectAllCommand, start != 0 || end < DWORD(GetWindowTextLengthW(m_editor)));
    const std::vector<std::string> items = m_spinEdit.MenuItems();
    if (!items.empty() && GetMenuItemCount(menu) > 0)
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t index = 0; index < items.size(); ++index)
        AppendMenuW(menu, MF_STRING, FirstItemCommand + index, Widen(items[index]).c_str());
    const UINT chosen = Win32TrackMenu(menu, At, m_editor, Opening);
    DestroyMenu(menu);
    if (chosen >= FirstItemCommand && chosen - FirstItemCommand < items.size())
        m_spinEdit.MenuItemChosen(chosen - FirstItemCommand);
    else if (chosen == SelectAllCommand)
        SendMessageW(m_editor, EM_SETSEL, 0, -1);
    else if (chosen != 0)
        SendMessageW(m_editor, chosen, 0, 0);
}

LRESULT CALLBACK Win32SpinEdit::EditorProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    auto* self = static_cast<Win32SpinEdit*>(FromHandle(Window));
    return self->EditorMessage(Message, WParam, LParam);
}

bool Win32SpinEdit::Takes(char32_t Character)
{
    return m_spinEdit.KeyPress(Character);
}

LRESULT Win32SpinEdit::EditorMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_PASTE: Paste(); return 0;
    case WM_GETOBJECT:
        if (LONG(LParam) == OBJID_CLIENT)
            return m_editorAccessible->Answer(WParam, LParam);
        break;
    case WM_CONTEXTMENU:
        // Shift+F10 and the Menu key come as a menu asked for at no point.
        if (LParam == -1)
            m_spinEdit.KeyDown(TSpinKey::Menu);
        else
            ShowMenuAt({short(LOWORD(LParam)), short(HIWORD(LParam))}, TMenuOpening::Pointer);
        return 0;
    case WM_SETFOCUS: {
        // The reader hears that the spin box has the focus, not only a nameless edit inside it.
        const LRESULT result = CallWindowProcW(m_editorProc, m_editor, Message, WParam, LParam);
        NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT, CHILDID_SELF);
        m_spinEdit.FocusEntered(m_clicking ? TFocusEntry::Click : TFocusEntry::Outside);
        return result;
    }
    case WM_MOUSEWHEEL: m_spinEdit.WheelTurned(GET_WHEEL_DELTA_WPARAM(WParam)); return 0;
    case WM_LBUTTONDOWN: {
        // The edit takes the focus while it handles the click, before or after it places the caret.
        m_clicking = true;
        const LRESULT result = CallWindowProcW(m_editorProc, m_editor, Message, WParam, LParam);
        m_clicking = false;
        return result;
    }
    case WM_KEYDOWN: {
        if (m_parent.TakeShortCut(Message, WParam))
            return 0;
        // Where Tab and Shift+Tab take the focus is the form's to say.
        if (WParam == VK_TAB) {
            m_spinEdit.TabPressed(GetKeyState(VK_SHIFT) < 0 ? TTabDirection::Backward : TTabDirection::Forward);
            return 0;
        }
        const TSpinKey key = WParam == VK_UP ? TSpinKey::Up : WParam == VK_DOWN ? TSpinKey::Down : TSpinKey::Other;
        if (m_spinEdit.KeyDown(key))
            return 0;
        break;
    }
    case WM_CHAR: {
        if (m_parent.TakeShortCut(Message, WParam))
            return 0;
        const auto unit = wchar_t(WParam);
        // A character beyond the basic plane comes as two messages, and is judged once, whole.
        if (IS_HIGH_SURROGATE(unit)) {
            m_highSurrogate = unit;
            return 0;
        }
        if (IS_LOW_SURROGATE(unit) && m_highSurrogate) {
            const wchar_t high = std::exchange(m_highSurrogate, 0);
            if (!Takes(char32_t(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00))))
                return 0;
            CallWindowProcW(m_editorProc, m_editor, WM_CHAR, high, LParam);
            break;
        }
        m_highSurrogate = 0;
        if (!Takes(char32_t(unit)))
            return 0;
        // Ctrl+A selects all, as in the edit boxes of later Windows versions.
        if (unit == 0x01) {
            SendMessageW(m_editor, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    }
    }
    return CallWindowProcW(m_editorProc, m_editor, Message, WParam, LParam);
}

void Win32SpinEdit::Paste()
{
    if (!OpenClipboard(m_editor))
        return;
    std::wstring pasted;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The memory belongs to the clipboard: it is copied while locked and never freed here.
            pasted = text;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    const std::string line(TSpinEditInput::FirstLine(Narrow(pasted)));
    // Replaces the selection, or inserts at the caret, and can be undone. The text does not come
    // as WM_CHAR, so Takes is not asked about its characters.
    SendMessageW(m_editor, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Widen(line).c_str()));
}

void Win32SpinEdit::Paint(HDC Context, const RECT&)
{
    RECT client {};
    GetClientRect(Handle(), &client);
    RECT up = client;
    up.bottom = client.bottom / 2;
    RECT down = client;
    down.top = up.bottom;
    if (m_theme.Handle()) {
        // The up and down parts' states have the same values: normal, hot, pressed.
        const auto state = [&](TSpinArrow arrow) {
            // While an arrow is held, the other one does not light up.
            return m_held == arrow ? UPS_PRESSED : (!m_held && m_hot == arrow) ? UPS_HOT : UPS_NORMAL;
        };
        const HBRUSH background = m_parent.Background() ? m_parent.Background() : GetSysColorBrush(COLOR_BTNFACE);
        m_theme.Draw(Context, SPNP_UP, state(TSpinArrow::Up), up, background);
        m_theme.Draw(Context, SPNP_DOWN, state(TSpinArrow::Down), down, background);
        return;
    }
    DrawFrameControl(Context, &up, DFC_SCROLL, DFCS_SCROLLUP | (m_held == TSpinArrow::Up ? DFCS_PUSHED : 0));
    DrawFrameControl(Context, &down, DFC_SCROLL, DFCS_SCROLLDOWN | (m_held == TSpinArrow::Down ? DFCS_PUSHED : 0));
}

void Win32SpinEdit::HoverOver(std::optional<TSpinArrow> Arrow)
{
    if (Arrow == m_hot)
        return;
    m_hot = Arrow;
    InvalidateRect(Handle(), nullptr, FALSE);
    if (m_hot) {
        // Windows reports the pointer's leaving once for each request, so tracking is asked for
        // whenever an arrow becomes hot.
        TRACKMOUSEEVENT track {sizeof track, TME_LEAVE, Handle(), 0};
        TrackMouseEvent(&track);
    }
}

// Looks at the height alone: a point above the window counts as Up and one below as Down. Callers
// that may get points outside test the rectangle first.
TSpinArrow Win32SpinEdit::ArrowAt(int Y) const
{
    RECT client {};
    GetClientRect(Handle(), &client);
    return Y < client.bottom / 2 ? TSpinArrow::Up : TSpinArrow::Down;
}

void Win32SpinEdit::Press(TSpinArrow Held)
{
    m_held = Held;
    // With the capture, the button's release arrives here even when the pointer has left the
    // window.
    SetCapture(Handle());
    InvalidateRect(Handle(), nullptr, FALSE);
    m_spinEdit.ArrowPressed(Held, m_clock.Now());
    ScheduleRepeat();
}

void Win32SpinEdit::Release()
{
    if (!m_held)
        return;
    // Cleared first, because ReleaseCapture below sends WM_CAPTURECHANGED, which calls Release
    // again; that inner call then finds nothing held and returns. The same path ends a press when
    // another window takes the capture.
    m_held.reset();
    m_spinEdit.ArrowReleased();
    KillTimer(Handle(), RepeatTimer);
    InvalidateRect(Handle(), nullptr, FALSE);
    if (GetCapture() == Handle())
        ReleaseCapture();
}

void Win32SpinEdit::ScheduleRepeat()
{
    // Setting the timer again under the same id replaces its wait, so the pace can change from one
    // repeat to the next. A wait of 3 ms, or one already past, becomes the system's minimum of 10;
    // the limit is applied before the cast, which would make a negative wait huge.
    if (const std::optional<std::chrono::milliseconds> wait = m_spinEdit.NextRepeatWait(m_clock.Now()))
        SetTimer(Handle(), RepeatTimer, UINT(std::max<long long>(USER_TIMER_MINIMUM, wait->count())), nullptr);
}

LRESULT Win32SpinEdit::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_LBUTTONDOWN: Press(ArrowAt(short(HIWORD(LParam)))); return 0;
    case WM_MOUSEMOVE:
        if (m_held) {
            RECT client {};
            GetClientRect(Handle(), &client);
            const POINT at {short(LOWORD(LParam)), short(HIWORD(LParam))};
            // Over means over the arrow that was pressed: sliding from the up arrow to the down
            // one counts as away.
            const bool over = PtInRect(&client, at) && ArrowAt(at.y) == *m_held;
            m_spinEdit.PointerMoved(over ? TPointer::Over : TPointer::Away);
        } else {
            HoverOver(ArrowAt(short(HIWORD(LParam))));
        }
        return 0;
    case WM_MOUSELEAVE: HoverOver(std::nullopt); return 0;
    case WM_THEMECHANGED:
        m_theme.Open(Handle());
        InvalidateRect(Handle(), nullptr, FALSE);
        return 0;
    case WM_MOUSEWHEEL: m_spinEdit.WheelTurned(GET_WHEEL_DELTA_WPARAM(WParam)); return 0;
    case WM_LBUTTONUP: {
        Release();
        // The capture ended the pointer's tracking: it starts again where the pointer is.
        RECT client {};
        GetClientRect(Handle(), &client);
        const POINT at {short(LOWORD(LParam)), short(HIWORD(LParam))};
        // Forgetting the hot arrow first makes the next call see a change; otherwise it would
        // return early and never ask for tracking.
        HoverOver(std::nullopt);
        if (PtInRect(&client, at))
            HoverOver(ArrowAt(at.y));
        return 0;
    }
    case WM_CAPTURECHANGED: Release(); return 0;
    case WM_TIMER:
        if (WParam == RepeatTimer) {
            m_spinEdit.RepeatTick(m_clock.Now());
            ScheduleRepeat();
            return 0;
        }
        break;
    }
    return Win32Window::HandleMessage(Message, WParam, LParam);
}

}
