// SPDX-License-Identifier: MIT
#include "vcl/TSpinEdit.h"

#include "vcl/FormatSettings.h"
#include "vcl/Peers.h"
#include "vcl/TControlRegistry.h"
#include "vcl/TForm.h"
#include "vcl/TMethodLookup.h"
#include "vcl/TPropertyValue.h"
#include "vcl/TWidgetSet.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace vcl {

// Edits an integer whose sole store is the text in m_text: Value parses it on demand and SetValue
// writes a number back as text. Without a peer, SetText goes straight to TextChanged; with one, it
// hands the text to the peer, and m_text changes only when TextChanged is called. Arrow keys,
// arrow presses, repeats and the wheel all meet in StepRequested, which steps the value through
// SetText. A held arrow lives from ArrowPressed to ArrowReleased, with RepeatTick stepping in
// between.
TSpinEdit::TSpinEdit(TComponent* Owner)
    : TControl(Owner)
{
}

TSpinEdit::~TSpinEdit() = default;

void TSpinEdit::Register()
{
    TControlRegistry::Register<TSpinEdit>("TSpinEdit");
}

// Accepts one optional sign and then digits alone; blanks, separators and an empty text give no
// number.
std::optional<std::int32_t> TSpinEdit::ParseInteger(std::string_view Text)
{
    bool negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty())
        return std::nullopt;

    // Accumulates the magnitude, which may reach 2^31 for the most negative value.
    constexpr long long Limit = 1LL << 31;
    long long magnitude = 0;
    for (char c : Text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so the magnitude never gets far past 2^31 and a text of any
        // length cannot overflow it.
        if (magnitude > Limit)
            return std::nullopt;
    }
    // 2147483648 has no positive 32-bit form, while -2147483648 is valid.
    if (!negative && magnitude == Limit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

TSpinLimits TSpinEdit::Limits() const
{
    if (m_minValue == m_maxValue)
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    return {std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue)};
}

int TSpinEdit::Limited(long long Value) const
{
    const TSpinLimits limits = Limits();
    return static_cast<int>(std::clamp<long long>(Value, limits.Lowest, limits.Highest));
}

int TSpinEdit::Value() const
{
    const std::optional<std::int32_t> parsed = ParseInteger(m_text);
    // With limits 1 and 32, the text abc reads as 1 and 40 reads as 32; the text itself is left as
    // typed.
    return Limited(parsed ? *parsed : m_minValue);
}

void TSpinEdit::SetValue(int Value)
{
    SetText(std::to_string(Limited(Value)));
}

void TSpinEdit::SetText(std::string Text)
{
    if (Text == m_text)
        return;
    if (m_peer)
        m_peer->SetText(Text);
    else
        TextChanged(std::move(Text));
}

void TSpinEdit::TextChanged(std::string Text)
{
    if (Text == m_text)
        return;
    m_text = std::move(Text);
    if (m_peer)
        m_peer->ValueChanged();
    if (OnChange)
        Deliver([this] { OnChange(this); });
}

bool TSpinEdit::KeyPress(char32_t Key)
{
    // The decimal separator is let through although the value is an integer: the box filters keys as
    // the library's spin box always has, and a text holding one reads as no number, as a pasted one does.
    const bool enter = Key == U'\r';
    const bool control = Key < U' ' || Key == U'\x7F';
    // Control characters such as backspace pass so that editing works; Enter is refused with a
    // beep.
    const bool taken = (Key >= U'0' && Key <= U'9') || Key == U'+' || Key == U'-'
        || Key == FormatSettings.DecimalSeparator || (control && !enter);
    if (!taken)
        Beep();
    return taken;
}

TAccessibility TSpinEdit::Accessibility() const
{
    return {TAccessibleRole::SpinButton, m_accessibleName, m_accessibleDescription, {}};
}

TAccessibility TSpinEdit::ArrowAccessibility(TSpinArrow Arrow) const
{
    return {TAccessibleRole::PushButton, ArrowAccessibleName(Arrow), {}, m_pressAction};
}

TAccessibleValue TSpinEdit::AccessibleValue() const
{
    if (m_text.empty())
        return {std::nullopt, m_accessibleEmptyText};
    if (!ParseInteger(m_text))
        return {std::nullopt, m_text};
    return {Value(), m_text};
}

void TSpinEdit::SetAccessibleEmptyText(std::string Text)
{
    m_accessibleEmptyText = std::move(Text);
    if (m_text.empty() && m_peer)
        m_peer->ValueChanged();
}

void TSpinEdit::SetAccessibleName(std::string Name)
{
    m_accessibleName = std::move(Name);
    AccessibilityChanged();
}

const std::string& TSpinEdit::ArrowAccessibleName(TSpinArrow Arrow) const
{
    return Arrow == TSpinArrow::Up ? m_upArrowName : m_downArrowName;
}

void TSpinEdit::SetArrowAccessibleName(TSpinArrow Arrow, std::string Name)
{
    (Arrow == TSpinArrow::Up ? m_upArrowName : m_downArrowName) = std::move(Name);
    AccessibilityChanged();
}

void TSpinEdit::SetPressAction(std::string Action)
{
    m_pressAction = std::move(Action);
    AccessibilityChanged();
}

void TSpinEdit::SetAccessibleDescription(std::string Description)
{
    if (Description == m_accessibleDescription)
        return;
    m_accessibleDescription = std::move(Description);
    if (m_peer)
        m_peer->SetDescription(m_accessibleDescription);
}

void TSpinEdit::AddMenuItem(std::string Caption, TNotifyEvent OnClick, TShortCut ShortCut)
{
    m_menuItems.Add(std::move(Caption), std::move(OnClick), ShortCut);
}

std::vector<std::string> TSpinEdit::MenuItems() const
{
    return m_menuItems.Captions();
}

void TSpinEdit::MenuItemChosen(std::size_t Index)
{
    if (const TNotifyEvent& onClick = m_menuItems.OnClick(Index))
        Deliver([this, onClick] { onClick(this); });
}

void TSpinEdit::AccessibilityChanged() const
{
    if (m_peer)
        m_peer->AccessibilityChanged();
}

std::string TSpinEdit::ShownCharacters() const
{
    std::string shown = "0123456789+-";
    // The separator in UTF-8; a locale's is never beyond the basic plane.
    const char32_t separator = FormatSettings.DecimalSeparator;
    // For example, U+066B takes two bytes, D9 AB: its upper bits 0x19 join 0xC0 and its lower six,
    // 0x2B, join 0x80.
    if (separator < 0x80) {
        shown += char(separator);
    } else if (separator < 0x800) {
        shown += char(0xC0 | (separator >> 6));
        shown += char(0x80 | (separator & 0x3F));
    } else if (separator < 0x10000) {
        shown += char(0xE0 | (separator >> 12));
        shown += char(0x80 | ((separator >> 6) & 0x3F));
        shown += char(0x80 | (separator & 0x3F));
    }
    return shown;
}

bool TSpinEdit::KeyDown(TSpinKey Key)
{
    switch (Key) {
    case TSpinKey::Other: return false;
    case TSpinKey::Menu:
        if (m_peer)
            m_peer->ShowMenu();
        return true;
    case TSpinKey::Up:
    case TSpinKey::Down: break;
    }
    StepRequested(Key == TSpinKey::Up ? TSpinArrow::Up : TSpinArrow::Down);
    return true;
}

void TSpinEdit::StepRequested(TSpinArrow Arrow)
{
    Arrow == TSpinArrow::Up ? UpClick() : DownClick();
}

void TSpinEdit::Step(long long Delta)
{
    // Added as long long, so a step up from 2147483647 is limited instead of overflowing. An
    // unreadable text steps from the minimum.
    SetValue(Limited(static_cast<long long>(Value()) + Delta));
}

void TSpinEdit::UpClick()
{
    Step(m_increment);
}

void TSpinEdit::DownClick()
{
    // Widened before the negation, because the lowest int has no positive counterpart.
    Step(-static_cast<long long>(m_increment));
}

void TSpinEdit::ArrowPressed(TSpinArrow Arrow, TClock::time_point Now)
{
    m_heldArrow = Arrow;
    m_pointer = TPointer::Over;
    // Set before the step, so the delay counts from the press and not from the end of an OnChange
    // handler.
    m_nextRepeat = Now + RepeatDelay;
    StepRequested(Arrow);
}

void TSpinEdit::PointerMoved(TPointer Where)
{
    m_pointer = Where;
}

void TSpinEdit::ArrowReleased()
{
    m_heldArrow.reset();
}

void TSpinEdit::RepeatTick(TClock::time_point Now)
{
    if (!m_heldArrow || Now < m_nextRepeat)
        return;
    if (m_pointer == TPointer::Away) {
        // Repeats that fall due while the pointer is away are skipped, so its return sets off no
        // burst. If the interval were 100 ms, a repeat due at 500 would move to 800 on a tick at
        // 730.
        while (m_nextRepeat <= Now)
            m_nextRepeat += RepeatInterval;
        return;
    }
    // Behind its schedule, the next repeat is due at once; the steps catch up one at a time.
    m_nextRepeat += RepeatInterval;
    StepRequested(*m_heldArrow);
}

std::optional<std::chrono::milliseconds> TSpinEdit::NextRepeatWait(TClock::time_point Now) const
{
    if (!m_heldArrow)
        return std::nullopt;
    // Rounded up, since a wait cut short would end before the repeat is due and RepeatTick would
    // do nothing. An overdue repeat gives zero.
    return std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(m_nextRepeat - Now));
}

void TSpinEdit::WheelTurned(int Delta)
{
    if (Delta == 0)
        return;
    // Turning back drops the partial notch gathered the other way.
    if ((Delta > 0) != (m_wheel > 0))
        m_wheel = 0;
    m_wheel += Delta;
    // What is left below a notch waits for the next turn: if a notch were 120, two turns of 80
    // would make one step and keep 40.
    for (; m_wheel >= WheelNotch; m_wheel -= WheelNotch)
        StepRequested(TSpinArrow::Up);
    for (; m_wheel <= -WheelNotch; m_wheel += WheelNotch)
        StepRequested(TSpinArrow::Down);
}

std::string_view TSpinEditInput::FirstLine(std::string_view Text)
{
    // Without a line break the search gives npos and the whole text is returned.
    return Text.substr(0, Text.find_first_of("\r\n"));
}

void TSpinEdit::TabPressed(TTabDirection Direction)
{
    const auto* form = dynamic_cast<const TForm*>(Owner());
    TControl* next = form ? form->NextTabStop(*this, Direction) : nullptr;
    if (!next || next == this)
        FocusEntered(TFocusEntry::Outside);
    else
        next->SetFocus();
}

void TSpinEdit::FocusEntered(TFocusEntry Entry)
{
    if (Entry == TFocusEntry::Outside && m_peer)
        m_peer->SelectAll();
}

void TSpinEdit::SetFocus()
{
    if (m_peer)
        m_peer->SetFocus();
}

gdi::Rect TSpinEdit::PartBounds(TSpinPart Part) const
{
    // At Left 10, Width 50 and arrows 16 wide, the arrows start at 44. A control narrower than its
    // arrows leaves the editor no width.
    const int arrowsLeft = Left() + std::max(0, Width() - m_arrowWidth);
    // An odd height gives the spare pixel to the lower arrow: 21 splits into 10 and 11.
    const int middle = Top() + Height() / 2;
    switch (Part) {
    case TSpinPart::Editor: return {Left(), Top(), arrowsLeft, Top() + Height()};
    case TSpinPart::UpArrow: return {arrowsLeft, Top(), Left() + Width(), middle};
    case TSpinPart::DownArrow: return {arrowsLeft, middle, Left() + Width(), Top() + Height()};
    }
    return {};
}

TControlLayout TSpinEdit::ControlLayout() const
{
    TControlLayout layout = TControl::ControlLayout();
    layout.ArrowWidth = m_arrowWidth;
    return layout;
}

void TSpinEdit::SetControlLayout(const TControlLayout& Layout)
{
    const bool arrowsChanged = Layout.ArrowWidth != m_arrowWidth;
    // Stored before the base class takes the layout, so a peer given new bounds there finds the
    // new arrow width.
    m_arrowWidth = Layout.ArrowWidth;
    const TControlLayout before = TControl::ControlLayout();
    TControl::SetControlLayout(Layout);
    // The peer places its arrows when it is given its bounds, so it is given them again.
    if (arrowsChanged && before.Bounds == TControl::ControlLayout().Bounds)
        UpdatePeerBounds();
}

void TSpinEdit::CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent)
{
    assert(Parent && "a control lives inside a form");
    m_peer = WidgetSet.CreateSpinEditPeer(*this, *Parent);
    // Sized first: an edit box scrolls its text to keep the caret in view, even at no width.
    UpdatePeerBounds();
    m_peer->SetText(m_text);
}

bool TSpinEdit::ReadProperty(std::string_view Name, const TPropertyValue& Value, const TMethodLookup& Methods)
{
    // Value is limited by the limits read so far; limits read later leave the text alone and apply
    // when Value() is called.
    if (Name == "Value")
        SetValue(Value.AsInteger());
    else if (Name == "MinValue")
        m_minValue = Value.AsInteger();
    else if (Name == "MaxValue")
        m_maxValue = Value.AsInteger();
    else if (Name == "Increment")
        m_increment = Value.AsInteger();
    else if (Name == "TabOrder")
        m_tabOrder = Value.AsInteger();
    else if (Name == "OnChange")
        OnChange = Methods.Method(Value.AsIdentifier());
    else
        return TControl::ReadProperty(Name, Value, Methods);
    return true;
}

TControlPeer* TSpinEdit::Peer() const
{
    return m_peer.get();
}

}
