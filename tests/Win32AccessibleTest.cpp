// SPDX-License-Identifier: MIT
// The accessible tree a screen reader walks through MSAA, through oleacc's own calls: the form's
// client area, its controls in the form's order, the spin box with the edit and the arrows inside,
// hit tests at the controls' real places, default actions, and the events that tell of changes.

#include "Win32Fixture.h"

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// An owned reference to an accessible object.
class Object {
public:
    Object() = default;
    explicit Object(IAccessible* accessible)
        : m_accessible(accessible)
    {
    }
    // Copying is forbidden because two wrappers would each release the same single reference.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    // The source is left null, so its destructor releases nothing and the reference is released
    // once.
    Object(Object&& other) noexcept
        : m_accessible(std::exchange(other.m_accessible, nullptr))
    {
    }
    // The swap hands the old reference to the other side, which releases it when it dies. In
    // m_client = Object() that side is a temporary, so the release happens by the end of the
    // statement.
    Object& operator=(Object&& other) noexcept
    {
        std::swap(m_accessible, other.m_accessible);
        return *this;
    }
    ~Object()
    {
        if (m_accessible)
            m_accessible->Release();
    }

    // The accessible object behind a child VARIANT's IDispatch, which the VARIANT gives up.
    static Object From(VARIANT& child)
    {
        // Stays null when the VARIANT holds no object or the query fails, and the caller then gets
        // an empty Object, which tests as false.
        IAccessible* accessible = nullptr;
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&accessible));
            // A successful QueryInterface adds a reference of its own, so the VARIANT's one is
            // released here whether or not the query succeeded.
            child.pdispVal->Release();
        }
        // VariantInit only marks the VARIANT empty and releases nothing. A second From on the same
        // VARIANT therefore returns an empty Object and does not release twice.
        VariantInit(&child);
        return Object(accessible);
    }

    // There is no null check here, so an Object that may be empty has to be tested before it is
    // used.
    IAccessible* operator->() const { return m_accessible; }
    explicit operator bool() const { return m_accessible != nullptr; }
    IAccessible* get() const { return m_accessible; }

private:
    IAccessible* m_accessible = nullptr;
};

// MSAA addresses a simple element by its parent object and a number: CHILDID_SELF, which is 0,
// means the object itself, and its children count from 1.
VARIANT Id(LONG child)
{
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    return id;
}

// A text property of an object or of one of its simple children, "" where it has none.
std::string TextOf(
    HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), const Object& object, LONG child = CHILDID_SELF)
{
    BSTR text = nullptr;
    // A property the object lacks may come back as S_FALSE, which FAILED does not catch, with a
    // null string. Both conditions are needed before the text is read.
    if (FAILED((object.get()->*get)(Id(child), &text)) || !text)
        return {};
    std::string narrow = vcl::Narrow(std::wstring_view(text, SysStringLen(text)));
    SysFreeString(text);
    return narrow;
}

std::string Name(const Object& object, LONG child = CHILDID_SELF)
{
    return TextOf(&IAccessible::get_accName, object, child);
}
std::string Value(const Object& object, LONG child = CHILDID_SELF)
{
    return TextOf(&IAccessible::get_accValue, object, child);
}
std::string Description(const Object& object, LONG child = CHILDID_SELF)
{
    return TextOf(&IAccessible::get_accDescription, object, child);
}
std::string DefaultAction(const Object& object, LONG child = CHILDID_SELF)
{
    return TextOf(&IAccessible::get_accDefaultAction, object, child);
}

// Gives -1, which is no role constant, when the call fails or the role is not a number, so a
// comparison with an expected role fails plainly.
LONG Role(const Object& object, LONG child = CHILDID_SELF)
{
    VARIANT role;
    VariantInit(&role);
    return SUCCEEDED(object->get_accRole(Id(child), &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

// Every child, as AccessibleChildren gives them: objects as VT_DISPATCH, simple elements as VT_I4.
std::vector<VARIANT> Children(const Object& object)
{
    LONG count = 0;
    object->get_accChildCount(&count);
    // A negative count would turn into a huge size_t, so it is raised to 0 first.
    std::vector<VARIANT> children(std::size_t(std::max<LONG>(count, 0)));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(object.get(), 0, count, children.data(), &obtained)))
        obtained = 0;
    // Fewer children than announced may be obtained; the unfilled tail is cut off so that size()
    // counts real children.
    children.resize(std::size_t(obtained));
    return children;
}

// The box is in the client coordinates of the window given, and the result is in screen
// coordinates, which hit tests take. A box of 0, 0, 653, 555 has its centre at 326, 277 before the
// conversion.
POINT CentreOnScreen(HWND window, const RECT& box)
{
    POINT centre {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    ClientToScreen(window, &centre);
    return centre;
}

// The open menu as its loop shows it, read from inside the loop, which is then closed.
struct MenuShown {
    HWND window = nullptr;
    std::wstring firstItem;
    bool firstItemActive = false;
};
MenuShown Menu;

void CALLBACK ReadTheMenuAndClose(HWND, UINT, UINT_PTR Timer, DWORD)
{
    HWND window = nullptr;
    HMENU menu = OpenPopupMenu(window);
    if (!menu)
        return;
    KillTimer(nullptr, Timer);
    wchar_t text[64] = {};
    GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
    Menu = {window, text, (GetMenuState(menu, 0, MF_BYPOSITION) & MF_HILITE) != 0};
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
}

// Events raised by the window's objects, as a screen reader hooked to them hears them.
struct Event {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};
// Global because a WinEvent callback receives no pointer of the caller's. It keeps its contents
// between tests, so a test that listens clears it first.
std::vector<Event> Heard;

void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    Heard.push_back({event, window, object, child});
}

class Win32Accessibility : public Win32Window {
protected:
    void SetUp() override
    {
        // The base makes the window that the accessible object is then asked of, so it has to run
        // first.
        Win32Window::SetUp();
        IAccessible* client = nullptr;
        ASSERT_EQ(
            AccessibleObjectFromWindow(form, DWORD(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&client)),
            S_OK);
        m_client = Object(client);
    }

    void TearDown() override
    {
        // The reference is given up while the application and its window still exist. After a test
        // that moved m_client away, this does nothing.
        m_client = Object();
        Win32Window::TearDown();
    }

    // The form's controls, in its order: the picture, the button, the spin box.
    Object Picture()
    {
        // The children are asked for anew at each call. Any number but three gives an empty Object
        // rather than a wrong control.
        std::vector<VARIANT> children = Children(m_client);
        return children.size() == 3 ? Object::From(children[0]) : Object();
    }
    Object SpinBox()
    {
        std::vector<VARIANT> children = Children(m_client);
        return children.size() == 3 ? Object::From(children[2]) : Object();
    }
    // Child numbers count from 1, so number 2 is the element at index 1 of Children().
    static constexpr LONG ButtonChild = 2;
    static constexpr LONG UpChild = 2;
    static constexpr LONG DownChild = 3;

    Object m_client;
};

TEST_F(Win32Accessibility, FormsClientHoldsThePictureTheButtonAndTheSpinBox)
{
    EXPECT_EQ(Role(m_client), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(Name(m_client), "Треугольник Серпинского");
    std::vector<VARIANT> children = Children(m_client);
    ASSERT_EQ(children.size(), 3u);
    ASSERT_EQ(children[0].vt, VT_DISPATCH);
    ASSERT_EQ(children[1].vt, VT_I4);
    ASSERT_EQ(children[2].vt, VT_DISPATCH);

    const Object picture = Object::From(children[0]);
    EXPECT_EQ(Role(picture), ROLE_SYSTEM_GRAPHIC);
    EXPECT_EQ(Name(picture), "Треугольник Серпинского");
    EXPECT_EQ(Description(picture), "глубина 1");

    EXPECT_EQ(children[1].lVal, ButtonChild);
    EXPECT_EQ(Role(m_client, ButtonChild), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(Name(m_client, ButtonChild), "Нарисовать");
    EXPECT_EQ(DefaultAction(m_client, ButtonChild), "Нажать");

    const Object spinBox = Object::From(children[2]);
    EXPECT_EQ(Role(spinBox), ROLE_SYSTEM_SPINBUTTON);
    EXPECT_EQ(Name(spinBox), "Глубина");
    EXPECT_EQ(Value(spinBox), "1");
    VARIANT state;
    ASSERT_EQ(spinBox->get_accState(Id(CHILDID_SELF), &state), S_OK);
    // The keyboard focus is in the edit window, yet the spin box around it has to report itself as
    // focused.
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_FOCUSED);

    // Each object knows its parent: the form's client area.
    IDispatch* parent = nullptr;
    ASSERT_EQ(spinBox->get_accParent(&parent), S_OK);
    // The parent arrives as a bare IDispatch with a reference to release. Put in a VARIANT, it can
    // go through Object::From, which queries it and releases it.
    VARIANT parentVariant;
    VariantInit(&parentVariant);
    parentVariant.vt = VT_DISPATCH;
    parentVariant.pdispVal = parent;
    EXPECT_EQ(Name(Object::From(parentVariant)), "Треугольник Серпинского");
}

TEST_F(Win32Accessibility, SpinBoxHoldsTheEditAndItsArrows)
{
    const Object spinBox = SpinBox();
    ASSERT_TRUE(spinBox);
    std::vector<VARIANT> children = Children(spinBox);
    ASSERT_EQ(children.size(), 3u);
    // The edit box is the system's own object, with its text.
    ASSERT_EQ(children[0].vt, VT_DISPATCH);
    const Object edit = Object::From(children[0]);
    EXPECT_EQ(Role(edit), ROLE_SYSTEM_TEXT);
    EXPECT_EQ(Value(edit), "1");
    for (const auto& [child, name] : {std::pair {UpChild, "Больше"}, std::pair {DownChild, "Меньше"}}) {
        EXPECT_EQ(children[std::size_t(child - 1)].vt, VT_I4);
        EXPECT_EQ(Role(spinBox, child), ROLE_SYSTEM_PUSHBUTTON) << name;
        EXPECT_EQ(Name(spinBox, child), name);
        EXPECT_EQ(DefaultAction(spinBox, child), "Нажать") << name;
    }
}

TEST_F(Win32Accessibility, DescriptionAndValueFollowATypedDepth)
{
    // After the "1" the box starts with, which the focus selected.
    SendMessageW(editor, EM_SETSEL, 1, 1);
    Type(L'2');
    EXPECT_EQ(Value(SpinBox()), "12");
    EXPECT_EQ(Description(Picture()), "глубина 12");
    Type(0x01);
    Type(L'0');
    EXPECT_EQ(Description(Picture()), "пусто");
    Type(L'\b');
    EXPECT_EQ(Value(SpinBox()), "пусто") << "an empty box reads as empty, not as the 0 its value reads";
    Type(L'-');
    EXPECT_EQ(Value(SpinBox()), "-") << "a text that is no integer reads as itself";
}

TEST_F(Win32Accessibility, ButtonsDefaultActionClicksIt)
{
    // Blackens the canvas first, so that a white pixel afterwards proves the action drew the
    // picture again.
    Form1->Image1->Canvas()->Brush()->SetColor(vcl::clBlack);
    Form1->Image1->Canvas()->FillRect(0, 0, 653, 555);
    EXPECT_EQ(m_client->accDoDefaultAction(Id(ButtonChild)), S_OK);
    // Checked before any message is pumped: the drawing on the canvas is done by the time the
    // action returns. Only the check of the screen waits for Pump.
    EXPECT_EQ(Form1->Image1->Canvas()->Pixels(100, 100), vcl::clWhite);
    EXPECT_EQ(GetFocus(), editor);
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(ShowsPicture(Shown()));
    // The form itself has no default action.
    EXPECT_NE(m_client->accDoDefaultAction(Id(CHILDID_SELF)), S_OK);
}

TEST_F(Win32Accessibility, ArrowsDefaultActionsStepAndRedraw)
{
    const Object spinBox = SpinBox();
    ASSERT_TRUE(spinBox);
    EXPECT_EQ(spinBox->accDoDefaultAction(Id(UpChild)), S_OK);
    EXPECT_EQ(Text(), "2");
    EXPECT_EQ(TargetDepth, 2);
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(ShowsPicture(Shown()));
    EXPECT_EQ(Description(Picture()), "глубина 2");
    // Two steps down from 2 pass through 1 and end at 0, the depth described as empty.
    EXPECT_EQ(spinBox->accDoDefaultAction(Id(DownChild)), S_OK);
    EXPECT_EQ(spinBox->accDoDefaultAction(Id(DownChild)), S_OK);
    EXPECT_EQ(Text(), "0");
    EXPECT_EQ(Description(Picture()), "пусто");
}

// At each control's real place a hit test finds it: the windowless button too.
TEST_F(Win32Accessibility, HitTestsFindEachControlAtItsPlace)
{
    const vcl::TSpeedButton* button = Form1->SpeedButton1;
    const POINT onButton = CentreOnScreen(
        form, {button->Left(), button->Top(), button->Left() + button->Width(), button->Top() + button->Height()});
    VARIANT hit;
    ASSERT_EQ(m_client->accHitTest(onButton.x, onButton.y, &hit), S_OK);
    ASSERT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, ButtonChild);
    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(m_client->accLocation(&left, &top, &width, &height, Id(ButtonChild)), S_OK);
    EXPECT_EQ(width, button->Width());
    EXPECT_EQ(height, button->Height());
    // Both sides round down alike: with a left edge of 10 and a width of 75, (10 + 85) / 2 and 10
    // + 75 / 2 are both 47.
    EXPECT_EQ(left + width / 2, onButton.x);

    // The system now finds the object from the screen point alone, without being told the window,
    // as a screen reader does under the mouse.
    IAccessible* found = nullptr;
    VARIANT child;
    ASSERT_EQ(AccessibleObjectFromPoint(onButton, &found, &child), S_OK);
    const Object atButton(found);
    ASSERT_EQ(child.vt, VT_I4);
    EXPECT_EQ(Name(atButton, child.lVal), "Нарисовать");
    EXPECT_EQ(Role(atButton, child.lVal), ROLE_SYSTEM_PUSHBUTTON);

    RECT client {};
    GetClientRect(arrows, &client);
    // The upper half of the arrows' window is the up arrow, so the point is the centre of that
    // half.
    const POINT onUp = CentreOnScreen(arrows, {0, 0, client.right, client.bottom / 2});
    ASSERT_EQ(AccessibleObjectFromPoint(onUp, &found, &child), S_OK);
    const Object atUp(found);
    ASSERT_EQ(child.vt, VT_I4);
    EXPECT_EQ(Name(atUp, child.lVal), "Больше");

    GetClientRect(image, &client);
    ASSERT_EQ(AccessibleObjectFromPoint(CentreOnScreen(image, client), &found, &child), S_OK);
    const Object atPicture(found);
    // The picture may be returned as an object of its own or as a numbered child, and the role is
    // asked for accordingly.
    EXPECT_EQ(Role(atPicture, child.vt == VT_I4 ? child.lVal : CHILDID_SELF), ROLE_SYSTEM_GRAPHIC);
}

// Shift+F10 and the Menu key open the box's menu as the keyboard opens one, with its first item
// active, as a user's Down would make it: Windows then tells a reader of the menu's start and of the
// focus on that item. (Wine raises neither event for a popup menu; the item's state shows.)
TEST_F(Win32Accessibility, KeysOpenTheMenuWithItsFirstItemActive)
{
    for (const auto& [row, keys] : {std::pair {"Shift+F10", std::vector<WORD> {VK_SHIFT, VK_F10}},
             std::pair {"Menu", std::vector<WORD> {VK_APPS}}}) {
        SCOPED_TRACE(row);
        SetForegroundWindow(form);
        SetFocus(editor);
        Pump(std::chrono::milliseconds(20));
        Menu = {};
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadTheMenuAndClose);
        if (keys.size() == 2)
            Press({keys[0], keys[1]});
        else
            Press({keys[0]});
        // The menu's loop runs inside the key's handling and ends when the menu closes.
        const bool closed
            = PumpUntil([] { return Menu.window && !IsWindowVisible(Menu.window); }, std::chrono::seconds(10));
        KillTimer(nullptr, timer);
        ASSERT_TRUE(closed) << "no menu opened";
        EXPECT_FALSE(Menu.firstItem.empty());
        EXPECT_TRUE(Menu.firstItemActive) << "the first item is active as the menu opens";
        EXPECT_TRUE(PumpUntil([this] { return GetFocus() == editor; }, std::chrono::seconds(5)))
            << "the focus is back in the box";
    }
}

// A menu the pointer opens has no item active until the pointer or a key chooses one.
TEST_F(Win32Accessibility, PointerOpensTheMenuWithNoItemActive)
{
    SetForegroundWindow(form);
    SetFocus(editor);
    Menu = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadTheMenuAndClose);
    RECT box {};
    GetWindowRect(editor, &box);
    PostMessageW(editor, WM_CONTEXTMENU, WPARAM(editor), MAKELPARAM(box.left + 2, box.top + 2));
    const bool closed
        = PumpUntil([] { return Menu.window && !IsWindowVisible(Menu.window); }, std::chrono::seconds(10));
    KillTimer(nullptr, timer);
    ASSERT_TRUE(closed) << "no menu opened";
    EXPECT_FALSE(Menu.firstItemActive);
}

TEST_F(Win32Accessibility, ChangesRaiseTheEventsReadersListenFor)
{
    Heard.clear();
    // The range from focus to value change also takes in the name and description changes. Out of
    // context, events are queued and reach Hear only while this thread handles messages, so Pump
    // has to come before the unhooking.
    HWINEVENTHOOK hook = SetWinEventHook(
        EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, Hear, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    Type(L'3');
    Form1->SpeedButton1->SetCaption("Нарисовать снова");
    // The edit box already has the focus, and setting it there again would change nothing. It goes
    // to the form first so that its return is a real change.
    SetFocus(form);
    SetFocus(editor);
    Pump(std::chrono::milliseconds(100));
    UnhookWinEvent(hook);
    // Looks for a matching event anywhere in the list, so order, repeats and other events do not
    // matter. Only events of the client object count, not those of the window's frame or caret.
    const auto heard = [](DWORD event, HWND window, LONG child) {
        return std::ranges::any_of(Heard, [&](const Event& e) {
            return e.event == event && e.window == window && e.object == OBJID_CLIENT && e.child == child;
        });
    };
    // The typing and the focus are in the edit window, but the spin box's events come from the
    // arrows' window, whose client object it is.
    EXPECT_TRUE(heard(EVENT_OBJECT_VALUECHANGE, arrows, CHILDID_SELF)) << "value";
    EXPECT_TRUE(heard(EVENT_OBJECT_DESCRIPTIONCHANGE, image, CHILDID_SELF)) << "description";
    // The button has no window, so its event comes from the form with the button's child number.
    EXPECT_TRUE(heard(EVENT_OBJECT_NAMECHANGE, form, ButtonChild)) << "name";
    EXPECT_TRUE(heard(EVENT_OBJECT_FOCUS, arrows, CHILDID_SELF)) << "focus";
    EXPECT_EQ(Name(m_client, ButtonChild), "Нарисовать снова");
}

// A reader may hold an object after the window is gone: it answers with an error, and nothing breaks.
TEST_F(Win32Accessibility, ObjectsOutlivingTheWindowAnswerDisconnected)
{
    // Taken before the move below, since SpinBox() works through m_client.
    Object spinBox = SpinBox();
    Object client = std::move(m_client);
    // Destroys the application as TearDown would; TearDown later finds both pointers null and has
    // nothing left to destroy.
    m_application.reset();
    Form1 = nullptr;
    BSTR name = nullptr;
    EXPECT_EQ(client->get_accName(Id(CHILDID_SELF), &name), RPC_E_DISCONNECTED);
    EXPECT_EQ(spinBox->get_accName(Id(CHILDID_SELF), &name), RPC_E_DISCONNECTED);
    // An action has to be refused as well as a question, since there is no longer a spin box to
    // step.
    EXPECT_EQ(spinBox->accDoDefaultAction(Id(UpChild)), RPC_E_DISCONNECTED);
}

}
