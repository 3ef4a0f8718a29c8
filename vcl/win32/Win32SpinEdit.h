// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"
#include "vcl/TMenuOpening.h"
#include "vcl/win32/Win32Theme.h"
#include "vcl/win32/Win32Window.h"

#include "vcl/TSpinEditInput.h"

#include <optional>

namespace vcl {

class TWidgetSet;
class Win32Accessible;
class Win32Form;

// A system edit control with a window of up and down arrows at its right end, drawn in the system's
// visual style where themes are on: an arrow lights up under the pointer and looks pressed while held.
// The edit does the editing, selection and clipboard; which keys are taken and how a step goes is the
// component's rule.
class Win32SpinEdit final : public Win32Window, public TSpinEditPeer {
public:
    // The held arrow's repeats go by the widget set's clock.
    Win32SpinEdit(TSpinEditInput& SpinEdit, Win32Form& Parent, const TWidgetSet& Clock);
    ~Win32SpinEdit() override;

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetText(const std::string& Text) override;
    void SetFocus() override;
    void SelectAll() override;
    void AccessibilityChanged() override;
    void SetDescription(const std::string& Description) override;
    void ValueChanged() override;
    void ShowMenu() override;

    void Notify(HWND Control, WORD Code) override;
    // The arrows' window answers screen readers for the whole box.
    [[nodiscard]] Win32Accessible* Accessible() const override { return m_accessible; }

    HWND Editor() const { return m_editor; }
    [[nodiscard]] std::optional<TSpinArrow> Held() const { return m_held; }
    TSpinEditInput& Input() const { return m_spinEdit; }

protected:
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) override;
    void Paint(HDC Context, const RECT& Dirty) override;

private:
    static LRESULT CALLBACK EditorProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT EditorMessage(UINT Message, WPARAM WParam, LPARAM LParam);
    // Every character typed must be taken; a refused one is dropped.
    bool Takes(char32_t Character);

    // The arrow under a point of the arrows' window.
    TSpinArrow ArrowAt(int Y) const;
    void Press(TSpinArrow Held);
    void Release();
    // The pointer, with no button held, is over this arrow or over none.
    void HoverOver(std::optional<TSpinArrow> Arrow);
    // Sets the timer for the held arrow's next repeat.
    void ScheduleRepeat();
    // Takes the clipboard's text up to its first line break.
    void Paste();
    // The edit's own menu items and, after a separator, the box's, at a point of the screen, opened as
    // Opening says.
    void ShowMenuAt(POINT At, TMenuOpening Opening);

    TSpinEditInput& m_spinEdit;
    const TWidgetSet& m_clock;
    HWND m_editor = nullptr;
    WNDPROC m_editorProc = nullptr;
    wchar_t m_highSurrogate = 0;
    bool m_clicking = false;
    std::optional<TSpinArrow> m_held;
    std::optional<TSpinArrow> m_hot;
    Win32Form& m_parent;
    Win32Theme m_theme {L"SPIN"};
    Win32Accessible* m_accessible = nullptr;
    // What a reader finds at the edit itself.
    Win32Accessible* m_editorAccessible = nullptr;
};

}
