// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TControl.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

class TSpinEditPeer;

// The keys that step the value; the window systems translate theirs.
enum class TSpinKey { Up, Down, Other };

// The spin box's arrows.
enum class TSpinArrow { Up, Down };

// A one-line edit box with up and down buttons that holds a signed 32-bit integer as text. When
// MinValue equals MaxValue the value is not limited. Every change of the text raises OnChange.
class TSpinEdit : public TControl {
public:
    explicit TSpinEdit(TComponent* Owner);
    ~TSpinEdit() override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string Text);

    // The text as an integer, or MinValue for text that is none.
    [[nodiscard]] int Value() const;
    void SetValue(int Value);

    int MinValue() const { return m_minValue; }
    void SetMinValue(int MinValue) { m_minValue = MinValue; }
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int MaxValue) { m_maxValue = MaxValue; }
    int TabOrder() const override { return m_tabOrder; }

    TNotifyEvent OnChange;

    // The whole text is an optional sign and decimal digits within the 32-bit range.
    [[nodiscard]] static std::optional<std::int32_t> ParseInteger(std::string_view Text);

    // What the peer reports. A change of the text runs OnChange as one event, so that what escapes
    // the handler goes to the error box, however the change came about.
    //
    // A typed character is taken if it is a digit, a sign, the decimal separator or a control key
    // other than Enter; anything else is refused with a beep. Returns whether the key was taken.
    bool KeyPress(char32_t Key);
    // Up and Down step the value; returns whether the key was one of them.
    bool KeyDown(TSpinKey Key);
    // A step by one arrow, as a key, the wheel, a held arrow or a screen reader asks for it.
    void StepRequested(TSpinArrow Arrow);
    // Steps by Increment, stopping at the 32-bit limits.
    void UpClick();
    void DownClick();

    // A held arrow steps when pressed, then RepeatDelay after the press and every RepeatInterval after
    // that, each repeat due at its place in the schedule the press set. A repeat that falls due while
    // the pointer is off the arrow is skipped: leaving and coming back neither steps nor restarts it.
    using TClock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds RepeatDelay {400};
    static constexpr std::chrono::milliseconds RepeatInterval {100};
    void ArrowPressed(TSpinArrow Arrow, TClock::time_point Now);
    void PointerMoved(TPointer Where);
    void ArrowReleased();
    // Steps if a repeat is due by Now and returns how long after Now the next one is due, at least
    // zero; nothing when no arrow is held.
    [[nodiscard]] std::optional<std::chrono::milliseconds> RepeatDue(TClock::time_point Now);

    // Each full notch of the wheel, WheelNotch units, steps once: up for a turn away from the user.
    // Finer wheels and touchpads add up to notches; a turn the other way starts afresh.
    static constexpr int WheelNotch = 120;
    void WheelTurned(int Delta);

    // The names a screen reader gives the box and its arrows.
    static constexpr const char* AccessibleName = "Глубина";
    static constexpr const char* UpArrowName = "Больше";
    static constexpr const char* DownArrowName = "Меньше";

    // The part of a pasted text that a one-line box takes: up to its first line break.
    [[nodiscard]] static std::string_view FirstLine(std::string_view Text);

    // Every change of the text.
    void TextChanged(std::string Text);

    bool CanFocus() const override { return true; }
    void SetFocus() override;
    // The width of the arrows at the spin box's right end; it scales with the layout.
    int ArrowWidth() const { return m_arrowWidth; }
    [[nodiscard]] TControlLayout ControlLayout() const override;
    void SetControlLayout(const TControlLayout& Layout) override;

    void CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent) override;
    bool ReadProperty(std::string_view Name, const TPropertyValue& Value, const TReader& Reader) override;

protected:
    TControlPeer* Peer() const override;

private:
    int Limited(long long Value) const;
    void Step(long long Delta);

    std::string m_text = "0";
    int m_minValue = 0;
    int m_maxValue = 0;
    int m_increment = 1;
    int m_tabOrder = -1;
    int m_arrowWidth = 15;
    std::optional<TSpinArrow> m_heldArrow;
    TPointer m_pointer = TPointer::Over;
    TClock::time_point m_nextRepeat;
    int m_wheel = 0;
    std::unique_ptr<TSpinEditPeer> m_peer;
};

}
