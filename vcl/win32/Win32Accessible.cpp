// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32Accessible.h"

#include "vcl/win32/WideText.h"

namespace vcl {

namespace {

// Answers a screen reader's IAccessible calls out of a few virtual methods that a derived class
// supplies. Calls that read or act on a child pass through Checked, which refuses them after
// Disconnect or for an unknown child, and otherwise fetches a fresh Win32AccessibleElement. TextOf
// and NumberOf then copy one field of it out, and the text helper here turns an empty field into
// S_FALSE with a null string. The reference count starts at 1 for the control's own reference, so
// the object outlives its control while a reader still holds it.
HRESULT Text(const std::wstring& Text, BSTR* Out)
{
    if (!Out)
        return E_INVALIDARG;
    *Out = nullptr;
    if (Text.empty())
        return S_FALSE;
    *Out = SysAllocStringLen(Text.data(), UINT(Text.size()));
    return *Out ? S_OK : E_OUTOFMEMORY;
}

LONG RoleOf(TAccessibleRole Role)
{
    switch (Role) {
    case TAccessibleRole::SpinButton: return ROLE_SYSTEM_SPINBUTTON;
    case TAccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
    }
    // A role outside the three cases is told as a plain client area.
    return ROLE_SYSTEM_CLIENT;
}

}

// Value, Box and State keep their defaults, so whoever knows the control's place must fill in the
// box afterwards.
Win32AccessibleElement ElementOf(const TAccessibility& Accessibility)
{
    Win32AccessibleElement element;
    element.Role = RoleOf(Accessibility.Role);
    element.Name = Widen(Accessibility.Name);
    element.Description = Widen(Accessibility.Description);
    element.DefaultAction = Widen(Accessibility.DefaultAction);
    return element;
}

IDispatch* NewReference(Win32Accessible* Object)
{
    if (Object)
        Object->AddRef();
    return Object;
}

void Win32Accessible::Disconnect()
{
    if (!m_connected)
        return;
    // The flag is cleared before Release, which may delete this object; it also keeps a second
    // call from giving up the first reference twice.
    m_connected = false;
    Release();
}

LRESULT Win32Accessible::Answer(WPARAM WParam, LPARAM LParam)
{
    // WM_GETOBJECT carries a 32-bit object id, so LParam is cut to a LONG before the comparison;
    // the upper half of a 64-bit value would spoil it. Zero means no object is offered.
    if (!m_connected || LONG(LParam) != OBJID_CLIENT)
        return 0;
    return LresultFromObject(IID_IAccessible, WParam, static_cast<IAccessible*>(this));
}

HRESULT Win32Accessible::QueryInterface(REFIID Interface, void** Object)
{
    if (!Object)
        return E_POINTER;
    // The three interfaces lie on one line of inheritance, so the same pointer serves for each of
    // them.
    if (Interface == IID_IUnknown || Interface == IID_IDispatch || Interface == IID_IAccessible) {
        *Object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
}

ULONG Win32Accessible::AddRef()
{
    return ULONG(InterlockedIncrement(&m_references));
}

ULONG Win32Accessible::Release()
{
    // The count is kept in a local because the member is gone after the delete.
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return ULONG(left);
}

// Readers call IAccessible directly; scripting through IDispatch is not offered.
HRESULT Win32Accessible::GetTypeInfoCount(UINT* Count)
{
    if (!Count)
        return E_INVALIDARG;
    *Count = 0;
    return S_OK;
}

HRESULT Win32Accessible::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT Win32Accessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT Win32Accessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

// When nothing is returned, Result holds the reason for the caller to pass on. The connection is
// tested first, so that Element is not asked about a control that has gone. A child must come as a
// VT_I4 number; for an object with three children, 0 to 3 can pass and 5 gives E_INVALIDARG.
std::optional<Win32AccessibleElement> Win32Accessible::Checked(const VARIANT& Child, HRESULT& Result) const
{
    Result = S_OK;
    if (!m_connected) {
        Result = RPC_E_DISCONNECTED;
        return std::nullopt;
    }
    if (Child.vt != VT_I4) {
        Result = E_INVALIDARG;
        return std::nullopt;
    }
    std::optional<Win32AccessibleElement> element = Element(Child.lVal);
    if (!element)
        Result = E_INVALIDARG;
    return element;
}

VARIANT Win32Accessible::ChildVariant(LONG Child) const
{
    VARIANT variant;
    VariantInit(&variant);
    // ChildObject's reference moves into the variant, and the receiver releases it; adding another
    // here would leak the object. The object itself is told as the number 0, without asking
    // ChildObject.
    if (IDispatch* object = Child != CHILDID_SELF ? ChildObject(Child) : nullptr) {
        variant.vt = VT_DISPATCH;
        variant.pdispVal = object;
    } else {
        variant.vt = VT_I4;
        variant.lVal = Child;
    }
    return variant;
}

// The member pointer picks which text to hand out, so name, description and default action share
// one path. Where Checked refuses the child, Out is left untouched.
HRESULT Win32Accessible::TextOf(const VARIANT& Child, std::wstring Win32AccessibleElement::*Field, BSTR* Out) const
{
    HRESULT result = S_OK;
    const auto element = Checked(Child, result);
    return element ? Text((*element).*Field, Out) : result;
}

HRESULT Win32Accessible::get_accParent(IDispatch** Parent)
{
    if (!Parent)
        return E_INVALIDARG;
    *Parent = nullptr;
    if (!m_connected)
        return RPC_E_DISCONNECTED;
    *Parent = ParentObject();
    return *Parent ? S_OK : S_FALSE;
}

HRESULT Win32Accessible::get_accChildCount(LONG* Count)
{
    if (!Count)
        return E_INVALIDARG;
    if (!m_connected)
        return RPC_E_DISCONNECTED;
    *Count = ChildCount();
    return S_OK;
}

HRESULT Win32Accessible::get_accChild(VARIANT Child, IDispatch** Object)
{
    if (!Object)
        return E_INVALIDARG;
    *Object = nullptr;
    HRESULT result = S_OK;
    if (!Checked(Child, result))
        return result;
    // Checked lets 0 through as the object itself, but that is not one of its children. For a
    // simple element the answer below is S_FALSE, and the reader goes on asking this object by
    // number.
    if (Child.lVal == CHILDID_SELF)
        return E_INVALIDARG;
    *Object = ChildObject(Child.lVal);
    return *Object ? S_OK : S_FALSE;
}

HRESULT Win32Accessible::get_accName(VARIANT Child, BSTR* Name)
{
    return TextOf(Child, &Win32AccessibleElement::Name, Name);
}

HRESULT Win32Accessible::get_accValue(VARIANT Child, BSTR* Value)
{
    HRESULT result = S_OK;
    const auto element = Checked(Child, result);
    if (!element)
        return result;
    // No value at all is told apart from an empty one: here the reader learns that the element
    // lacks the property.
    if (!element->Value) {
        if (Value)
            *Value = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    // An empty text is a value too: an empty string, not none.
    if (!Value)
        return E_INVALIDARG;
    *Value = SysAllocStringLen(element->Value->data(), UINT(element->Value->size()));
    return *Value ? S_OK : E_OUTOFMEMORY;
}

HRESULT Win32Accessible::get_accDescription(VARIANT Child, BSTR* Description)
{
    return TextOf(Child, &Win32AccessibleElement::Description, Description);
}

HRESULT Win32Accessible::NumberOf(const VARIANT& Child, LONG Win32AccessibleElement::*Field, VARIANT* Out) const
{
    if (!Out)
        return E_INVALIDARG;
    // Out is emptied before the checks, so a refused call leaves a valid VT_EMPTY variant behind.
    VariantInit(Out);
    HRESULT result = S_OK;
    const auto element = Checked(Child, result);
    if (!element)
        return result;
    Out->vt = VT_I4;
    Out->lVal = (*element).*Field;
    return S_OK;
}

HRESULT Win32Accessible::get_accRole(VARIANT Child, VARIANT* Role)
{
    return NumberOf(Child, &Win32AccessibleElement::Role, Role);
}

HRESULT Win32Accessible::get_accState(VARIANT Child, VARIANT* State)
{
    const HRESULT result = NumberOf(Child, &Win32AccessibleElement::State, State);
    // Focus is added here from FocusedChild. With child 2 focused, asking about 2 adds the flag
    // and asking about 1 does not; where nothing is focused, the empty optional equals no number.
    // The result is tested first because State is filled only on success.
    if (result == S_OK && FocusedChild() == Child.lVal)
        State->lVal |= STATE_SYSTEM_FOCUSED;
    return result;
}

HRESULT Win32Accessible::get_accHelp(VARIANT, BSTR* Help)
{
    // Empty text gives S_FALSE and a null string; the other result arises only when Help itself is
    // null.
    return Text({}, Help) == S_FALSE ? S_FALSE : E_INVALIDARG;
}

HRESULT Win32Accessible::get_accHelpTopic(BSTR* File, VARIANT, LONG* Topic)
{
    if (File)
        *File = nullptr;
    if (Topic)
        *Topic = 0;
    return S_FALSE;
}

HRESULT Win32Accessible::get_accKeyboardShortcut(VARIANT, BSTR* Shortcut)
{
    return Text({}, Shortcut) == S_FALSE ? S_FALSE : E_INVALIDARG;
}

HRESULT Win32Accessible::get_accFocus(VARIANT* Focused)
{
    if (!Focused)
        return E_INVALIDARG;
    VariantInit(Focused);
    if (!m_connected)
        return RPC_E_DISCONNECTED;
    const std::optional<LONG> child = FocusedChild();
    // Nothing differs from 0 here: 0 means that this object has the focus and is returned as a
    // child, while nothing leaves the variant empty.
    if (!child)
        return S_FALSE;
    *Focused = ChildVariant(*child);
    return S_OK;
}

HRESULT Win32Accessible::get_accSelection(VARIANT* Selected)
{
    if (!Selected)
        return E_INVALIDARG;
    VariantInit(Selected);
    return S_FALSE;
}

HRESULT Win32Accessible::get_accDefaultAction(VARIANT Child, BSTR* Action)
{
    return TextOf(Child, &Win32AccessibleElement::DefaultAction, Action);
}

HRESULT Win32Accessible::accSelect(LONG, VARIANT)
{
    return DISP_E_MEMBERNOTFOUND;
}

// The reader wants a size where Box holds edges: left 10 and right 60 give a width of 50.
HRESULT Win32Accessible::accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height, VARIANT Child)
{
    if (!Left || !Top || !Width || !Height)
        return E_INVALIDARG;
    HRESULT result = S_OK;
    const auto element = Checked(Child, result);
    if (!element)
        return result;
    *Left = element->Box.left;
    *Top = element->Box.top;
    *Width = element->Box.right - element->Box.left;
    *Height = element->Box.bottom - element->Box.top;
    return S_OK;
}

HRESULT Win32Accessible::accNavigate(LONG, VARIANT, VARIANT* End)
{
    if (End)
        VariantInit(End);
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT Win32Accessible::accHitTest(LONG Left, LONG Top, VARIANT* Child)
{
    if (!Child)
        return E_INVALIDARG;
    VariantInit(Child);
    if (!m_connected)
        return RPC_E_DISCONNECTED;
    const POINT at {Left, Top};
    // Children are tried before the object itself, whose box would usually cover theirs and hide
    // them. Where children overlap, the lowest number wins. A child without an element is passed
    // over.
    for (LONG child = 1; child <= ChildCount(); ++child) {
        const std::optional<Win32AccessibleElement> element = Element(child);
        if (element && PtInRect(&element->Box, at)) {
            *Child = ChildVariant(child);
            return S_OK;
        }
    }
    const std::optional<Win32AccessibleElement> self = Element(CHILDID_SELF);
    if (!self || !PtInRect(&self->Box, at))
        return S_FALSE;
    *Child = ChildVariant(CHILDID_SELF);
    return S_OK;
}

HRESULT Win32Accessible::accDoDefaultAction(VARIANT Child)
{
    HRESULT result = S_OK;
    if (!Checked(Child, result))
        return result;
    // A valid child without a default action is told apart from an invalid one, which Checked has
    // already refused.
    return DoDefaultAction(Child.lVal) ? S_OK : DISP_E_MEMBERNOTFOUND;
}

HRESULT Win32Accessible::put_accName(VARIANT, BSTR)
{
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT Win32Accessible::put_accValue(VARIANT, BSTR)
{
    return DISP_E_MEMBERNOTFOUND;
}

}
