// SPDX-License-Identifier: MIT
// The depth box as a screen reader on Windows has it: hooked to the focus and value events, it reads
// the object each one points to, and it finds the edit's own object named and placed as the box says.
// From the keyboard alone, Shift+F10 or the Menu key in the box opens the edit's menu with the
// picture's copy after it.

#include "Win32Fixture.h"

#include <oleacc.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a reader reads of the object an event points to, when the event arrives.
struct Heard {
    DWORD event = 0;
    LONG role = -1;
    std::string name;
    std::string value;
    std::string description;
};
std::vector<Heard> Events;

std::string Read(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), IAccessible* object, VARIANT child)
{
    BSTR text = nullptr;
    if (FAILED((object->*get)(child, &text)) || !text)
        return {};
    std::string narrow = vcl::Narrow(std::wstring_view(text, SysStringLen(text)));
    SysFreeString(text);
    return narrow;
}

Heard ReadObject(DWORD event, IAccessible* object, VARIANT child)
{
    Heard heard;
    heard.event = event;
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(child, &role)) && role.vt == VT_I4)
        heard.role = role.lVal;
    heard.name = Read(&IAccessible::get_accName, object, child);
    heard.value = Read(&IAccessible::get_accValue, object, child);
    heard.description = Read(&IAccessible::get_accDescription, object, child);
    return heard;
}

void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (event != EVENT_OBJECT_FOCUS && event != EVENT_OBJECT_VALUECHANGE && event != EVENT_OBJECT_DESCRIPTIONCHANGE)
        return;
    IAccessible* accessible = nullptr;
    VARIANT id;
    VariantInit(&id);
    if (AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &accessible, &id) != S_OK || !accessible)
        return;
    Events.push_back(ReadObject(event, accessible, id));
    accessible->Release();
}

VARIANT Self()
{
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = CHILDID_SELF;
    return id;
}

// The open menu's items, read from inside its loop ("-" for a separator), and the choice of the copy,
// the item before the last, with the keys a user presses there.
std::vector<std::wstring> MenuSeen;

void CALLBACK ReadTheMenuAndChooseTheCopy(HWND, UINT, UINT_PTR Timer, DWORD)
{
    HWND window = nullptr;
    HMENU menu = OpenPopupMenu(window);
    if (!menu)
        return;
    KillTimer(nullptr, Timer);
    for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        wchar_t text[64] = {};
        MENUITEMINFOW info {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(menu, UINT(item), TRUE, &info);
        GetMenuStringW(menu, UINT(item), text, 64, MF_BYPOSITION);
        MenuSeen.emplace_back(info.fType & MFT_SEPARATOR ? L"-" : text);
    }
    PostMessageW(window, WM_KEYDOWN, VK_UP, 0);
    PostMessageW(window, WM_KEYDOWN, VK_UP, 0);
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
}

using Win32Reader = Win32Window;

// The focus and every kind of change of the value come from the spin button, named, with the value
// it then has; the description it is told follows the picture.
TEST_F(Win32Reader, FocusAndValueEventsPointToTheSpinButton)
{
    const auto settle = [] { Pump(std::chrono::milliseconds(50)); };
    SetFocus(form);
    settle();
    Events.clear();
    HWINEVENTHOOK hook = SetWinEventHook(
        EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, Hear, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    SetFocus(editor);
    settle();
    SendMessageW(editor, WM_KEYDOWN, VK_UP, 0);
    settle();
    Type(L'7');
    settle();
    ASSERT_TRUE(OpenClipboard(form));
    EmptyClipboard();
    const std::wstring pasted = L"5\r\n9";
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), pasted.c_str(), (pasted.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    SendMessageW(editor, EM_SETSEL, 0, -1);
    SendMessageW(editor, WM_PASTE, 0, 0);
    settle();
    SendMessageW(editor, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), 0);
    settle();
    UnhookWinEvent(hook);

    std::vector<std::string> values;
    std::vector<std::string> descriptions;
    const Heard* focus = nullptr;
    for (const Heard& heard : Events) {
        if (heard.event == EVENT_OBJECT_FOCUS) {
            EXPECT_EQ(heard.name, "Глубина") << "every focus event into the box names it";
            focus = &heard;
        } else if (heard.event == EVENT_OBJECT_VALUECHANGE) {
            EXPECT_EQ(heard.role, ROLE_SYSTEM_SPINBUTTON) << heard.value;
            EXPECT_EQ(heard.name, "Глубина");
            values.push_back(heard.value);
        } else if (heard.role == ROLE_SYSTEM_SPINBUTTON) {
            descriptions.push_back(heard.description);
        }
    }
    ASSERT_TRUE(focus) << "no focus event";
    EXPECT_EQ(focus->role, ROLE_SYSTEM_SPINBUTTON) << "the last focus event is the spin button's";
    EXPECT_EQ(focus->value, "1");
    EXPECT_EQ(focus->description, "глубина 1");
    EXPECT_EQ(values, (std::vector<std::string> {"2", "27", "5", "4"}));
    EXPECT_EQ(descriptions, (std::vector<std::string> {"глубина 2", "глубина 27", "глубина 5", "глубина 4"}));
}

// The edit's own object, which a reader finds at the edit, is named as the box and lies where the box
// says its edit lies.
TEST_F(Win32Reader, EditsOwnObjectIsNamedAndPlacedAsTheBoxSays)
{
    IAccessible* edit = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(editor, DWORD(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&edit)),
        S_OK);
    const Heard own = ReadObject(0, edit, Self());
    EXPECT_EQ(own.role, ROLE_SYSTEM_TEXT);
    EXPECT_EQ(own.name, "Глубина");
    EXPECT_EQ(own.value, "1");
    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(edit->accLocation(&left, &top, &width, &height, Self()), S_OK);

    IDispatch* parent = nullptr;
    ASSERT_EQ(edit->get_accParent(&parent), S_OK);
    IAccessible* spinBox = nullptr;
    ASSERT_EQ(parent->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&spinBox)), S_OK);
    parent->Release();
    EXPECT_EQ(ReadObject(0, spinBox, Self()).role, ROLE_SYSTEM_SPINBUTTON);
    VARIANT first;
    VariantInit(&first);
    first.vt = VT_I4;
    first.lVal = 1;
    LONG childLeft = 0, childTop = 0, childWidth = 0, childHeight = 0;
    ASSERT_EQ(spinBox->accLocation(&childLeft, &childTop, &childWidth, &childHeight, first), S_OK);
    EXPECT_EQ(std::vector<LONG>({childLeft, childTop, childWidth, childHeight}),
        std::vector<LONG>({left, top, width, height}));
    spinBox->Release();

    IAccessible* found = nullptr;
    VARIANT child;
    ASSERT_EQ(AccessibleObjectFromPoint({left + width / 2, top + height / 2}, &found, &child), S_OK);
    EXPECT_EQ(ReadObject(0, found, child).name, "Глубина") << "a hit test on the edit";
    found->Release();
    edit->Release();
}

// Shift+F10 and the Menu key, pressed in the box, open the edit's menu: its own items, a separator
// and the copy, whose choice puts the picture on the clipboard.
TEST_F(Win32Reader, KeysOpenTheBoxsMenuWithTheCopy)
{
    for (const auto& [row, keys] : {std::pair {"Shift+F10", std::vector<WORD> {VK_SHIFT, VK_F10}},
             std::pair {"Menu", std::vector<WORD> {VK_APPS}}}) {
        SCOPED_TRACE(row);
        SetWindowTextW(editor, row[0] == 'S' ? L"4" : L"6");
        SetForegroundWindow(form);
        SetFocus(editor);
        ASSERT_TRUE(OpenClipboard(form));
        EmptyClipboard();
        CloseClipboard();
        MenuSeen.clear();
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadTheMenuAndChooseTheCopy);
        if (keys.size() == 2)
            Press({keys[0], keys[1]});
        else
            Press({keys[0]});
        // However slow the machine: the menu opens, its last item is chosen and the copy arrives.
        PumpUntil([] { return !MenuSeen.empty() && Copied().Width() > 0; }, std::chrono::seconds(10));
        KillTimer(nullptr, timer);
        ASSERT_GE(MenuSeen.size(), 4u) << "no menu opened";
        EXPECT_EQ(MenuSeen.back(), L"Сохранить рисунок…\tCtrl+S");
        EXPECT_EQ(MenuSeen[MenuSeen.size() - 2], L"Копировать рисунок");
        EXPECT_EQ(MenuSeen[MenuSeen.size() - 3], L"-");
        EXPECT_NE(MenuSeen.front(), L"-") << "the edit's own items come first";
        const gdi::Bitmap* picture = Form1->Image1->Picture();
        ASSERT_TRUE(picture);
        EXPECT_TRUE(SamePicture(Copied(), *picture));
        EXPECT_TRUE(HasGoldenSum(Copied(), row[0] == 'S' ? 4 : 6));
        EXPECT_TRUE(PumpUntil([this] { return GetFocus() == editor; }, std::chrono::seconds(5)))
            << "the focus is back in the box";
    }
}

}
