// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TControl.h"
#include "vcl/TMenuItems.h"
#include "vcl/TShortCut.h"
#include "vcl/TSpinEditInput.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TSpinEditPeer;

// A one-line edit box with up and down buttons that holds a signed 32-bit integer as text, kept
// between MinValue and MaxValue, the lower of them first whichever way they are given; where they are
// equal it is not limited beyond the 32-bit range. Every change of the text raises OnChange.
class TSpinEdit : public TControl, public TSpinEditInput {
public:
    explicit TSpinEdit(TComponent* Owner);
    ~TSpinEdit() override;
    // Makes the class known by its name to the reader of stored descriptions.
    static void Register();

    const std::string& Text() const { return m_text; }
    void SetText(std::string Text);

    // The text as an integer, or MinValue for text that is none.
    [[nodiscard]] int Value() const override;
    void SetValue(int Value) override;

    int MinValue() const { return m_minValue; }
    void SetMinValue(int MinValue) { m_minValue = MinValue; }
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int MaxValue) { m_maxValue = MaxValue; }
    // What an arrow adds to or takes from the value.
    int Increment() const { return m_increment; }
    // MinValue and MaxValue in order, or the 32-bit range where they are equal.
    [[nodiscard]] TSpinLimits Limits() const override;
    int TabOrder() const override { return m_tabOrder; }
    void SetTabOrder(int TabOrder) { m_tabOrder = TabOrder; }

    // What a screen reader calls the box and each of its arrows, and what it says it does when it
    // presses an arrow; none until the box's owner sets them.
    const std::string& AccessibleName() const { return m_accessibleName; }
    void SetAccessibleName(std::string Name);
    const std::string& ArrowAccessibleName(TSpinArrow Arrow) const;
    void SetArrowAccessibleName(TSpinArrow Arrow, std::string Name);
    const std::string& PressAction() const { return m_pressAction; }
    void SetPressAction(std::string Action);
    // What a screen reader is told besides the box's name and value, as it speaks it with them; none
    // until the box's owner sets it.
    const std::string& AccessibleDescription() const { return m_accessibleDescription; }
    void SetAccessibleDescription(std::string Description);
    // What a screen reader is told the value is while the box holds no text; none until the box's
    // owner sets it.
    const std::string& AccessibleEmptyText() const { return m_accessibleEmptyText; }
    void SetAccessibleEmptyText(std::string Text);

    // Adds an item to the box's context menu, after the edit's own items and a separator: its caption,
    // what choosing it does, and the shortcut it shows, which the form takes where it adds it.
    void AddMenuItem(std::string Caption, TNotifyEvent OnClick, TShortCut ShortCut = {});

    TNotifyEvent OnChange;

    // The whole text is an optional sign and decimal digits within the 32-bit range.
    [[nodiscard]] static std::optional<std::int32_t> ParseInteger(std::string_view Text);

    // Steps by Increment, stopping at the 32-bit limits.
    void UpClick();
    void DownClick();

    // Every character the box takes, and so may show.
    [[nodiscard]] std::string ShownCharacters() const override;

    bool CanFocus() const override { return true; }
    void SetFocus() override;
    // The width of the arrows; it scales with the layout.
    [[nodiscard]] int ArrowWidth() const override { return m_arrowWidth; }
    [[nodiscard]] gdi::Rect PartBounds(TSpinPart Part) const override;
    [[nodiscard]] TControlLayout ControlLayout() const override;
    void SetControlLayout(const TControlLayout& Layout) override;

    void CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent) override;
    bool ReadProperty(std::string_view Name, const TPropertyValue& Value, const TMethodLookup& Methods) override;

protected:
    TControlPeer* Peer() const override;

private:
    // What its window system reports, through TSpinEditInput.
    bool KeyPress(char32_t Key) override;
    bool KeyDown(TSpinKey Key) override;
    void StepRequested(TSpinArrow Arrow) override;
    void ArrowPressed(TSpinArrow Arrow, TClock::time_point Now) override;
    void PointerMoved(TPointer Where) override;
    void ArrowReleased() override;
    void RepeatTick(TClock::time_point Now) override;
    [[nodiscard]] std::optional<std::chrono::milliseconds> NextRepeatWait(TClock::time_point Now) const override;
    void WheelTurned(int Delta) override;
    void TextChanged(std::string Text) override;
    [[nodiscard]] std::vector<std::string> MenuItems() const override;
    void MenuItemChosen(std::size_t Index) override;
    [[nodiscard]] TAccessibility Accessibility() const override;
    [[nodiscard]] TAccessibility ArrowAccessibility(TSpinArrow Arrow) const override;
    [[nodiscard]] TAccessibleValue AccessibleValue() const override;
    void TabPressed(TTabDirection Direction) override;
    void FocusEntered(TFocusEntry Entry) override;
    void AccessibilityChanged() const;

    int Limited(long long Value) const;
    void Step(long long Delta);

    std::string m_text = "0";
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
    int m_tabOrder = -1;
    std::string m_accessibleName;
    std::string m_upArrowName;
    std::string m_downArrowName;
    std::string m_pressAction;
    std::string m_accessibleDescription;
    std::string m_accessibleEmptyText;
    TMenuItems m_menuItems;
    int m_arrowWidth = 15;
    std::optional<TSpinArrow> m_heldArrow;
    TPointer m_pointer = TPointer::Over;
    TClock::time_point m_nextRepeat;
    int m_wheel = 0;
    std::unique_ptr<TSpinEditPeer> m_peer;
};

}
