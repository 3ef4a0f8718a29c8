// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"
#include "vcl/win32/Win32Window.h"

#include <optional>
#include <variant>
#include <vector>

namespace vcl {

class TFormInput;
class TWidgetSet;
class Win32Accessible;
class Win32GraphicControl;

// A form's top-level window. Its bounds are the window's outer bounds, frame included, but the
// client area never gets smaller than the form's minimum client size, and the user may make it no
// smaller than its least client size (LeastClientSize) on its monitor. It paints the controls that
// have no window of their own, and closing it ends the message loop. Moved to a monitor of another
// resolution, it has the form laid out again for it and takes the place Windows suggests, grown where
// the new layout needs more room. A change of the system's colours or of its visual style is told to
// the form and painted at once.
class Win32Form final : public Win32Window, public TFormPeer {
public:
    Win32Form(TFormInput& Form, TWidgetSet& WidgetSet);
    ~Win32Form() override;

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetCaption(const std::string& Caption) override;
    void SetColor(gdi::Color Color) override;
    void SetFont(const TFont& Font) override;
    void SetTextColor(gdi::Color Color) override;
    void SetMinimumClientSize(int Width, int Height) override;
    void AddShortCut(TShortCut ShortCut) override;
    void Show() override;

    // A key pressed, or the character it makes, in the window or a control of it: where Ctrl and the
    // key are one of the form's shortcuts, the form takes it, and the character, which an edit would
    // take else, is dropped. Whether it was taken.
    bool TakeShortCut(UINT Message, WPARAM Key);

    HFONT Font() const { return m_font; }
    COLORREF TextColor() const { return m_textColor; }
    HBRUSH Background() const { return m_background; }

    void AddGraphicControl(Win32GraphicControl& Control);
    void RemoveGraphicControl(Win32GraphicControl& Control);

    // What a screen reader finds on the form: its controls in the order they were made, windows that
    // answer for themselves and controls without a window that the form's object speaks for.
    using TAccessibleChild = std::variant<Win32Window*, Win32GraphicControl*>;
    void AddAccessibleWindow(Win32Window& Window);
    void RemoveAccessibleWindow(Win32Window& Window);
    [[nodiscard]] const std::vector<TAccessibleChild>& AccessibleChildren() const { return m_accessibleChildren; }
    // Tells screen readers that a control without a window has another name.
    void AccessibleNameChanged(const Win32GraphicControl& Control) const;
    [[nodiscard]] Win32Accessible* Accessible() const override { return m_accessible; }

protected:
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) override;
    void Paint(HDC Context, const RECT& Dirty) override;

private:
    SIZE FrameSize() const;
    // The least outer size the window may take: its least client size (LeastClientSize) on its
    // monitor, in its frame.
    SIZE LeastSize() const;
    // Posted to give the window system the window's size again, after it tried a smaller one.
    static constexpr UINT KeepSize = WM_APP + 1;
    // The system's colours or its visual style changed: the form resolves its colours again and the
    // whole window is painted anew.
    void SystemLookChanged();
    void ResolutionChanged(int PixelsPerInch, const RECT& Suggested);
    // The title bar's and the task bar's icons, of the executable's images nearest their sizes at
    // this resolution: 16 and 32 pixels at 96 dpi, 20 and 40 at 120.
    void SetIcons(int PixelsPerInch);
    void GrowToMinimumClientSize();
    Win32GraphicControl* GraphicControlAt(LPARAM Point) const;
    static bool Contains(const Win32GraphicControl& Control, LPARAM Point);
    // The pointer, with no button held, is over this control or over none.
    void HoverOver(Win32GraphicControl* Control);

    TFormInput& m_form;
    TWidgetSet& m_widgetSet;
    std::vector<char> m_shortCuts;
    // While the form is laid out for a new resolution, the place Windows suggested.
    std::optional<RECT> m_suggested;
    HFONT m_font = nullptr;
    HICON m_smallIcon = nullptr;
    HICON m_largeIcon = nullptr;
    COLORREF m_textColor = 0;
    HBRUSH m_background = nullptr;
    SIZE m_minimumClient {};
    std::vector<Win32GraphicControl*> m_graphicControls;
    Win32GraphicControl* m_mouseHolder = nullptr;
    Win32GraphicControl* m_hovered = nullptr;
    HWND m_focusedBeforeDeactivation = nullptr;
    std::vector<TAccessibleChild> m_accessibleChildren;
    Win32Accessible* m_accessible = nullptr;
};

// Windows' colour values hold blue in the high byte and red in the low one.
constexpr COLORREF ToColorRef(gdi::Color Color)
{
    return RGB((Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF);
}

}
