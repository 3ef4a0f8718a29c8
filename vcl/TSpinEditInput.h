// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Rect.h"
#include "vcl/TAccessibility.h"
#include "vcl/TPointer.h"
#include "vcl/TTabDirection.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// The keys that step the value, and the one that opens the box's context menu (Shift+F10 or the Menu
// key); the window systems translate theirs.
enum class TSpinKey { Up, Down, Menu, Other };

// The spin box's arrows.
enum class TSpinArrow { Up, Down };

// The parts of the box.
enum class TSpinPart { Editor, UpArrow, DownArrow };

// The lowest and the highest value the box holds.
struct TSpinLimits {
    int Lowest = 0;
    int Highest = 0;

    friend bool operator==(const TSpinLimits&, const TSpinLimits&) = default;
};

// Where the keyboard focus came from into the box: from outside it (the window's activation, Tab, a
// call), from a click inside it, or back from a menu that the box itself opened.
enum class TFocusEntry { Outside, Click, Menu };

// What a window system reports to a spin box, and what it reads of it to show it. A change of the
// text runs OnChange as one event, so that what escapes the handler goes to the error box, however
// the change came about.
class TSpinEditInput {
public:
    using TClock = std::chrono::steady_clock;

    // A held arrow steps when pressed, then RepeatDelay after the press and every RepeatInterval after
    // that, each repeat due at its place in the schedule the press set. A repeat that falls due while
    // the pointer is off the arrow is skipped: leaving and coming back neither steps nor restarts it.
    static constexpr std::chrono::milliseconds RepeatDelay {400};
    static constexpr std::chrono::milliseconds RepeatInterval {100};

    // Each full notch of the wheel, WheelNotch units, steps once: up for a turn away from the user.
    // Finer wheels and touchpads add up to notches; a turn the other way starts afresh.
    static constexpr int WheelNotch = 120;

    // The part of a pasted text that a one-line box takes: up to its first line break.
    [[nodiscard]] static std::string_view FirstLine(std::string_view Text);

    [[nodiscard]] virtual int Value() const = 0;
    virtual void SetValue(int Value) = 0;
    // What a screen reader is told the value may be.
    [[nodiscard]] virtual TSpinLimits Limits() const = 0;
    // The width of the arrows at the box's right end.
    [[nodiscard]] virtual int ArrowWidth() const = 0;
    // A part's place on the form: the edit, and at its right end the arrows, the up one above the
    // down one, which gets the odd pixel of the height. The parts fill the box exactly.
    [[nodiscard]] virtual gdi::Rect PartBounds(TSpinPart Part) const = 0;

    // A typed character is taken if it is a digit, a sign, the decimal separator or a control key
    // other than Enter; anything else is refused with a beep. Returns whether the key was taken.
    virtual bool KeyPress(char32_t Key) = 0;
    // Up and Down step the value, Menu opens the box's context menu; returns whether the key was one
    // of them.
    virtual bool KeyDown(TSpinKey Key) = 0;
    // A step by one arrow, as a key, the wheel, a held arrow or a screen reader asks for it.
    virtual void StepRequested(TSpinArrow Arrow) = 0;

    virtual void ArrowPressed(TSpinArrow Arrow, TClock::time_point Now) = 0;
    virtual void PointerMoved(TPointer Where) = 0;
    virtual void ArrowReleased() = 0;
    // Takes the held arrow's repeat that is due by Now, if any: a step, or a skip while the pointer is away.
    virtual void RepeatTick(TClock::time_point Now) = 0;
    // How long after Now the held arrow's next repeat is due, at least zero; nothing when no arrow is held.
    [[nodiscard]] virtual std::optional<std::chrono::milliseconds> NextRepeatWait(TClock::time_point Now) const = 0;

    virtual void WheelTurned(int Delta) = 0;

    // A named spin button whose value is its text; its arrows are push buttons that a reader presses
    // to step.
    [[nodiscard]] virtual TAccessibility Accessibility() const = 0;
    [[nodiscard]] virtual TAccessibility ArrowAccessibility(TSpinArrow Arrow) const = 0;
    // The value a reader is told: while the text is an integer, its number as Value reads it; while it
    // is not, none, so that an empty or unfinished box is never spoken as a number. The words are the
    // text itself, or the box's words for an empty box where it holds none.
    [[nodiscard]] virtual TAccessibleValue AccessibleValue() const = 0;

    // Every change of the text. A screen reader hears the new value before OnChange runs, so that it
    // speaks the value first and then what the handler made of it.
    virtual void TextChanged(std::string Text) = 0;

    // The captions of the items that the box's context menu holds after the edit's own items and a
    // separator, in order, each with its shortcut's text after a tab where it has one (MenuCaption);
    // the menu holds none of them where there are none.
    [[nodiscard]] virtual std::vector<std::string> MenuItems() const = 0;
    // The item of that index was chosen: its handler runs as one event.
    virtual void MenuItemChosen(std::size_t Index) = 0;

    // Tab, or Shift+Tab going Backward, moves the focus to the form's next tab stop
    // (TForm::NextTabStop); where the box is the form's only one, the focus leaves it and comes
    // back at once, entering it from outside.
    virtual void TabPressed(TTabDirection Direction) = 0;

    // The focus entering from outside selects the whole text, so that what is typed replaces it; a
    // click places the caret where it falls, and the focus back from the box's menu keeps its selection.
    virtual void FocusEntered(TFocusEntry Entry) = 0;

protected:
    ~TSpinEditInput() = default;
};

}
