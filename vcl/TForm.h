// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TColor.h"
#include "vcl/TControl.h"
#include "vcl/TFont.h"
#include "vcl/TFormInput.h"
#include "vcl/TFormLayout.h"
#include "vcl/TShortCut.h"
#include "vcl/TTabDirection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

class TFormPeer;
struct TScreen;

// A top-level window holding controls at fixed places. Left, Top, Width and Height are the window's
// outer bounds as laid out on a platform whose sizeable frame is FrameWidth x FrameHeight pixels.
class TForm : public TControl, public TFormInput {
public:
    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 34;

    explicit TForm(TComponent* Owner);
    ~TForm() override;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string Caption);
    TColor Color() const { return m_color; }
    void SetColor(TColor Color);
    TFont* Font() { return &m_font; }
    int PixelsPerInch() const { return m_pixelsPerInch; }
    // The height of the font's lines in the current layout.
    int TextHeight() const { return m_textHeight; }

    // A coordinate of the stored design in the current layout, scaled as the layout scales the form's
    // places (LayoutRatio): what the program draws at design places lands where the controls are.
    [[nodiscard]] int ScaleX(int Design) const;
    [[nodiscard]] int ScaleY(int Design) const;

    int ControlCount() const { return int(m_controls.size()); }
    TControl* Controls(int Index) const { return m_controls.at(std::size_t(Index)); }
    void InsertControl(TControl* Control) { m_controls.push_back(Control); }

    // The control that gets the keyboard focus when the form shows: the focusable one first in tab order.
    [[nodiscard]] TControl* ActiveControl() const;
    // The control that Tab, or Shift+Tab going Backward, gives the focus to from From: the next
    // focusable one in tab order, round the form, those of equal order as they were inserted; From
    // itself where it is the only one. From a control that is no tab stop, the first or the last.
    [[nodiscard]] TControl* NextTabStop(const TControl& From, TTabDirection Direction) const;

    TNotifyEvent OnActivate;
    bool Active() const { return m_active; }

    // The layout the form and its controls have now, and the one the description gave.
    [[nodiscard]] TFormLayout Layout() const;
    const TFormLayout& StoredLayout() const { return m_storedLayout; }
    // Lays the form and its controls out for the screen, from the stored layout, however often it
    // was laid out before; windows that exist already follow. A shown form whose layout changes runs
    // OnActivate again, so that its pictures, made anew at their new sizes, are drawn again.
    void LayOut(const TScreen& Screen) override;
    // The form's colour and its font's that are system colours are resolved again, and the window
    // shows those that changed; its pictures keep their own colours and are not drawn again.
    void SystemColorsChanged() override;
    bool ShortCutPressed(TShortCut ShortCut) override;
    void ApplyLayout(const TFormLayout& Layout);

    // Shows the window; the form then becomes the application's active form.
    void Show();

    TFormPeer* FormPeer() const { return m_peer.get(); }
    // The window system the form's window was made by; none before it is made.
    TWidgetSet* WidgetSet() const { return m_widgetSet; }

    // While its window is active, the form takes the shortcut wherever the focus is and runs OnClick
    // as one event; a shortcut added again replaces what it ran.
    void AddShortCut(TShortCut ShortCut, TNotifyEvent OnClick);
    // Lays the form out for the screen at its stored place, then creates its window and its controls'.
    void CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent) override;
    // The layout as read becomes the stored one.
    void Loaded() override;
    bool ReadProperty(std::string_view Name, const TPropertyValue& Value, const TMethodLookup& Methods) override;

protected:
    TControlPeer* Peer() const override;

private:
    void Activate();
    // Resolves the form's colour and its font's, telling the window of each that differs from what
    // it shows, or of both where it shows none yet.
    void ShowColors();

    std::string m_caption;
    TColor m_color = clBtnFace;
    TFont m_font;
    std::optional<gdi::Color> m_shownColor;
    std::optional<gdi::Color> m_shownTextColor;
    int m_pixelsPerInch = 96;
    int m_textHeight = 13;
    int m_minimumClientWidth = 0;
    int m_minimumClientHeight = 0;
    TFormLayout m_storedLayout;
    std::vector<TControl*> m_controls;
    std::unique_ptr<TFormPeer> m_peer;
    TWidgetSet* m_widgetSet = nullptr;
    struct ShortCutAction {
        TShortCut ShortCut;
        TNotifyEvent OnClick;
    };
    std::vector<ShortCutAction> m_shortCuts;
    bool m_active = false;
};

}
