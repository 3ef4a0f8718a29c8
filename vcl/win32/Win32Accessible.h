// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TAccessibility.h"
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>

namespace vcl {

// One element of what a screen reader finds through MSAA: a control, or a part of one without an
// object of its own, such as an arrow. Box is in screen coordinates.
struct Win32AccessibleElement {
    LONG Role = ROLE_SYSTEM_CLIENT;
    std::wstring Name;
    std::wstring Description;
    std::wstring DefaultAction;
    std::optional<std::wstring> Value;
    RECT Box {};
    LONG State = 0;
};

// The element a control of ours is, in MSAA's terms.
[[nodiscard]] Win32AccessibleElement ElementOf(const TAccessibility& Accessibility);

class Win32Accessible;

// A new reference to an object, for a caller that releases it; null stays null.
[[nodiscard]] IDispatch* NewReference(Win32Accessible* Object);

// An accessible object of ours: MSAA's IAccessible over a control. Its children are numbered from 1;
// each is an object of its own or a simple element that this object speaks for. The control owns its
// object; when the control goes, the object is disconnected and answers every call with an error,
// however long a reader still holds it.
class Win32Accessible : public IAccessible {
public:
    Win32Accessible() = default;
    Win32Accessible(const Win32Accessible&) = delete;
    Win32Accessible& operator=(const Win32Accessible&) = delete;

    // The control went: the object lets go of it, and of its own first reference.
    void Disconnect();

    // The answer to WM_GETOBJECT for a window's client area.
    LRESULT Answer(WPARAM WParam, LPARAM LParam);
    // What this object is, as its parent tells of it among its children.
    [[nodiscard]] std::optional<Win32AccessibleElement> Self() const { return Element(CHILDID_SELF); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Interface, void** Object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR* Help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT Child, LONG* Topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Focused) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Selected) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG Flags, VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height, VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT* End) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG Left, LONG Top, VARIANT* Child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override;

protected:
    virtual ~Win32Accessible() = default;

    // The element this object is (child 0) or one of its children is; nothing for a child it lacks.
    [[nodiscard]] virtual std::optional<Win32AccessibleElement> Element(LONG Child) const = 0;
    [[nodiscard]] virtual LONG ChildCount() const { return 0; }
    // A child that is an object of its own, with a reference for the caller; null for a simple element.
    [[nodiscard]] virtual IDispatch* ChildObject(LONG) const { return nullptr; }
    // The object around this one, with a reference for the caller.
    [[nodiscard]] virtual IDispatch* ParentObject() const = 0;
    // Does a child's default action; false where it has none.
    virtual bool DoDefaultAction(LONG) { return false; }
    // The child that holds the keyboard focus, 0 for this object, or nothing.
    [[nodiscard]] virtual std::optional<LONG> FocusedChild() const { return std::nullopt; }

private:
    // A child as a VARIANT: its object where it has one, else its number.
    [[nodiscard]] VARIANT ChildVariant(LONG Child) const;
    [[nodiscard]] std::optional<Win32AccessibleElement> Checked(const VARIANT& Child, HRESULT& Result) const;
    HRESULT TextOf(const VARIANT& Child, std::wstring Win32AccessibleElement::*Field, BSTR* Out) const;
    HRESULT NumberOf(const VARIANT& Child, LONG Win32AccessibleElement::*Field, VARIANT* Out) const;

    LONG m_references = 1;
    bool m_connected = true;
};

}
