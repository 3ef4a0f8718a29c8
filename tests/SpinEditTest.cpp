// SPDX-License-Identifier: MIT
// The spin box's rules, on a spin box without a window: how it reads its text, which typed keys it
// takes, how it steps, and what it does with pasted text, the wheel and a held arrow.

#include "ScopedValue.h"
#include "SpinPeerRecord.h"
#include "TableRow.h"
#include "gdi/Rect.h"
#include "vcl/FormatSettings.h"
#include "vcl/LogicalBox.h"
#include "vcl/Peers.h"
#include "vcl/Round.h"
#include "vcl/TAccessibility.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TFormLayout.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TSpinEditInput.h"
#include "vcl/TWidgetSet.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using table::PrintTo;

// An empty value marks a text that is no integer, which keeps it apart from a text that reads as
// 0.
struct ParseCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> value;
};

class ParseIntegerRule : public testing::TestWithParam<ParseCase> { };

// Value is the parsed text, or MinValue (0 here) for a text that is no integer.
TEST_P(ParseIntegerRule, ReadsAnOptionalSignAndDigitsWithinTheRange)
{
    EXPECT_EQ(vcl::TSpinEdit::ParseInteger(GetParam().text), GetParam().value);
    // The same text goes through a whole spin box too, so that the parser and Value cannot drift
    // apart. MinValue is left at its default, which is why an unreadable text is expected to read
    // as 0.
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.SetText(GetParam().text);
    EXPECT_EQ(spinEdit.Value(), GetParam().value.value_or(0));
}

// The range is probed one step to each side: 2147483647 is read and 2147483648 is refused rather
// than wrapped or cut to the limit. Nothing is skipped or repaired either, so a leading space, a
// second sign or a hexadecimal prefix makes the whole text unreadable.
INSTANTIATE_TEST_SUITE_P(Value, ParseIntegerRule,
    testing::Values(ParseCase {"Digits", "12", 12}, ParseCase {"PlusSign", "+7", 7}, ParseCase {"MinusSign", "-3", -3},
        ParseCase {"LeadingZeros", "007", 7}, ParseCase {"Largest", "2147483647", INT_MAX},
        ParseCase {"Smallest", "-2147483648", INT_MIN}, ParseCase {"Empty", "", std::nullopt},
        ParseCase {"LoneMinus", "-", std::nullopt}, ParseCase {"LonePlus", "+", std::nullopt},
        ParseCase {"SignAfterDigit", "1-", std::nullopt}, ParseCase {"DecimalComma", "1,5", std::nullopt},
        ParseCase {"DecimalPoint", "1.5", std::nullopt}, ParseCase {"JustAboveRange", "2147483648", std::nullopt},
        ParseCase {"JustBelowRange", "-2147483649", std::nullopt},
        ParseCase {"FarBeyondRange", "99999999999999999999", std::nullopt},
        ParseCase {"LeadingSpace", " 5", std::nullopt}, ParseCase {"TwoSigns", "--5", std::nullopt},
        ParseCase {"Hexadecimal", "0x10", std::nullopt}),
    table::RowName());

// A window system that only counts its beeps.
class BeepCounter : public vcl::TWidgetSet {
public:
    std::unique_ptr<vcl::TFormPeer> CreateFormPeer(vcl::TFormInput&) override { return nullptr; }
    std::unique_ptr<vcl::TImagePeer> CreateImagePeer(vcl::TImageInput&, vcl::TFormPeer&) override { return nullptr; }
    std::unique_ptr<vcl::TSpeedButtonPeer> CreateSpeedButtonPeer(vcl::TSpeedButtonInput&, vcl::TFormPeer&) override
    {
        return nullptr;
    }
    std::unique_ptr<vcl::TSpinEditPeer> CreateSpinEditPeer(vcl::TSpinEditInput&, vcl::TFormPeer&) override
    {
        return nullptr;
    }
    int TextHeight(const vcl::TFont&) override { return 13; }
    int ScreenPixelsPerInch(int, int) override { return 96; }
    gdi::Rect WorkArea(int, int) override { return {0, 0, 1280, 1024}; }
    int RunLoop() override { return 0; }
    void Beep() override { ++beeps; }
    void ShowError(const std::string&, const std::string&) override { }
    std::optional<vcl::TChosenFile> ChooseSaveFile(vcl::TFormPeer&, const vcl::TFileChoice&) override
    {
        return std::nullopt;
    }
    std::string PicturesFolder() override { return {}; }
    std::optional<std::string> WritePng(const gdi::Bitmap&, const std::string&) override { return "no files here"; }

    int beeps = 0;
};

// The separator is the decimal separator in force while the key is typed, and taken is the answer
// KeyPress must give.
struct KeyCase {
    const char* name;
    char32_t separator;
    char32_t key;
    bool taken;
};

class KeyFilterRule : public testing::TestWithParam<KeyCase> { };

TEST_P(KeyFilterRule, TakesDigitsSignsTheSeparatorAndControlKeysButEnter)
{
    auto counter = std::make_unique<BeepCounter>();
    // The pointer is fetched before the counter moves into the application, which owns it from
    // then on; it may be read only while the application lives.
    BeepCounter* beeps = counter.get();
    vcl::TApplication application(std::move(counter));
    // The separator is a global setting, so it is set for this scope only and the next row starts
    // from the old one.
    const ScopedValue separator(vcl::FormatSettings.DecimalSeparator, GetParam().separator);
    // The beep goes through the box's form to the application that owns it.
    vcl::TForm form(&application);
    vcl::TSpinEdit spinEdit(&form);
    // KeyPress is called through the input base class, the side of the spin box that a window
    // system talks to.
    EXPECT_EQ(static_cast<vcl::TSpinEditInput&>(spinEdit).KeyPress(GetParam().key), GetParam().taken);
    // A refused key must beep exactly once and a taken one not at all, so a key that is dropped
    // silently fails as well.
    EXPECT_EQ(beeps->beeps, GetParam().taken ? 0 : 1);
}

// Point and comma are each tried under both separators: only the one in force is taken. The
// control characters for Backspace, Ctrl+A and Delete pass, while the carriage return of Enter
// does not. The Arabic-Indic five is a digit in Unicode and is still refused.
INSTANTIATE_TEST_SUITE_P(Keys, KeyFilterRule,
    testing::Values(KeyCase {"Digit", U'.', U'5', true}, KeyCase {"Zero", U'.', U'0', true},
        KeyCase {"Nine", U'.', U'9', true}, KeyCase {"Plus", U'.', U'+', true}, KeyCase {"Minus", U'.', U'-', true},
        KeyCase {"PointWherePoint", U'.', U'.', true}, KeyCase {"CommaWherePoint", U'.', U',', false},
        KeyCase {"CommaWhereComma", U',', U',', true}, KeyCase {"PointWhereComma", U',', U'.', false},
        KeyCase {"Backspace", U'.', U'\b', true}, KeyCase {"CtrlA", U'.', U'\x01', true},
        KeyCase {"Delete", U'.', U'\x7F', true}, KeyCase {"Enter", U'.', U'\r', false},
        KeyCase {"Letter", U'.', U'a', false}, KeyCase {"CyrillicLetter", U'.', U'ж', false},
        KeyCase {"Space", U'.', U' ', false}, KeyCase {"ArabicIndicDigit", U'.', U'\u0665', false},
        KeyCase {"BeyondTheBasicPlane", U'.', U'\U0001F600', false}),
    table::RowName());

struct FocusCase {
    const char* name;
    vcl::TFocusEntry entry;
    int selections;
};

class FocusEntryRule : public testing::TestWithParam<FocusCase> { };

TEST_P(FocusEntryRule, SelectsTheWholeTextOnlyForTheFocusFromOutside)
{
    SpinPeerRecorder widgets;
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.CreatePeer(widgets, &widgets.form);
    const int created = widgets.calls[&spinEdit].selectAll;
    static_cast<vcl::TSpinEditInput&>(spinEdit).FocusEntered(GetParam().entry);
    EXPECT_EQ(widgets.calls[&spinEdit].selectAll - created, GetParam().selections);
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusEntryRule,
    testing::Values(FocusCase {"FromOutside", vcl::TFocusEntry::Outside, 1},
        FocusCase {"ByAClick", vcl::TFocusEntry::Click, 0}, FocusCase {"BackFromTheMenu", vcl::TFocusEntry::Menu, 0}),
    table::RowName());

// Equal limits, as in the rows with 0 and 0, switch limiting off; the limits count only where the
// two differ.
struct StepCase {
    const char* name;
    const char* start;
    int minValue;
    int maxValue;
    vcl::TSpinKey key;
    int value;
};

class StepRule : public testing::TestWithParam<StepCase> { };

// The Up and Down keys step as the arrows do; the limits are the 32-bit ones unless MinValue and
// MaxValue differ.
TEST_P(StepRule, StepsByOneWithinTheLimits)
{
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.SetMinValue(GetParam().minValue);
    spinEdit.SetMaxValue(GetParam().maxValue);
    spinEdit.SetText(GetParam().start);
    // KeyDown reports the key as handled even where a limit keeps the number as it was, as in the
    // row that steps up from 2147483647.
    EXPECT_TRUE(static_cast<vcl::TSpinEditInput&>(spinEdit).KeyDown(GetParam().key));
    EXPECT_EQ(spinEdit.Value(), GetParam().value);
    // The text is compared as well as the value, since a step must also replace an unreadable
    // text: an empty box stepped up shows "1".
    EXPECT_EQ(spinEdit.Text(), std::to_string(GetParam().value));
}

using vcl::TSpinKey;
// A number outside the limits is brought back before it steps: with limits 1 to 10, 50 becomes 10
// and Down gives 9, whereas stepping first and limiting 49 afterwards would give 10. A text that
// is no number counts from the minimum, so "x" with limits 3 to 10 starts at 3 and Up gives 4.
INSTANTIATE_TEST_SUITE_P(Steps, StepRule,
    testing::Values(StepCase {"Up", "5", 0, 0, TSpinKey::Up, 6}, StepCase {"Down", "5", 0, 0, TSpinKey::Down, 4},
        StepCase {"DownThroughZero", "0", 0, 0, TSpinKey::Down, -1},
        StepCase {"UpAtTheLargest", "2147483647", 0, 0, TSpinKey::Up, INT_MAX},
        StepCase {"DownAtTheSmallest", "-2147483648", 0, 0, TSpinKey::Down, INT_MIN},
        StepCase {"UpFromNoNumber", "", 0, 0, TSpinKey::Up, 1},
        StepCase {"DownFromNoNumber", "-", 0, 0, TSpinKey::Down, -1},
        StepCase {"UpAtTheMaximum", "10", 1, 10, TSpinKey::Up, 10},
        StepCase {"DownAtTheMinimum", "1", 1, 10, TSpinKey::Down, 1},
        StepCase {"NoNumberReadsAsTheMinimum", "x", 3, 10, TSpinKey::Up, 4},
        StepCase {"BeyondTheMaximumComesBack", "50", 1, 10, TSpinKey::Down, 9}),
    table::RowName());

struct LimitsCase {
    const char* name;
    int minValue;
    int maxValue;
    int lowest;
    int highest;
};

class LimitsRule : public testing::TestWithParam<LimitsCase> { };

// A screen reader is told the limits that the box holds its value to.
TEST_P(LimitsRule, AreMinValueAndMaxValueInOrderOrThe32BitRange)
{
    const LimitsCase& c = GetParam();
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.SetMinValue(c.minValue);
    spinEdit.SetMaxValue(c.maxValue);
    const vcl::TSpinLimits limits = static_cast<const vcl::TSpinEditInput&>(spinEdit).Limits();
    EXPECT_EQ(limits.Lowest, c.lowest);
    EXPECT_EQ(limits.Highest, c.highest);
    spinEdit.SetText("-2147483648");
    EXPECT_EQ(spinEdit.Value(), c.lowest);
    spinEdit.SetText("2147483647");
    EXPECT_EQ(spinEdit.Value(), c.highest);
}

INSTANTIATE_TEST_SUITE_P(Limits, LimitsRule,
    testing::Values(LimitsCase {"BothZeroIsUnlimited", 0, 0, INT_MIN, INT_MAX},
        LimitsCase {"EqualElsewhereIsUnlimited", 5, 5, INT_MIN, INT_MAX}, LimitsCase {"Ordered", -3, 7, -3, 7},
        LimitsCase {"Reversed", 7, -3, -3, 7}, LimitsCase {"OneApart", 4, 5, 4, 5},
        LimitsCase {"The32BitRange", INT_MIN, INT_MAX, INT_MIN, INT_MAX}),
    table::RowName());

struct ReadValueCase {
    const char* name;
    const char* text;
    int minValue;
    int maxValue;
    std::optional<int> number;
    const char* words;
};

class ReadValueRule : public testing::TestWithParam<ReadValueCase> { };

// A screen reader is told a number only while the text is an integer, the one Value reads; its words
// are the text, or the box's words for an empty box, so that no text is ever spoken as 0.
TEST_P(ReadValueRule, IsTheNumberOnlyOfAnIntegerAndAlwaysWords)
{
    const ReadValueCase& c = GetParam();
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.SetMinValue(c.minValue);
    spinEdit.SetMaxValue(c.maxValue);
    spinEdit.SetAccessibleEmptyText("пусто");
    spinEdit.SetText(c.text);
    const vcl::TAccessibleValue read = static_cast<const vcl::TSpinEditInput&>(spinEdit).AccessibleValue();
    EXPECT_EQ(read.Number, c.number);
    EXPECT_EQ(read.Text, c.words);
}

INSTANTIATE_TEST_SUITE_P(Reader, ReadValueRule,
    testing::Values(ReadValueCase {"Empty", "", 0, 0, std::nullopt, "пусто"},
        ReadValueCase {"EmptyWithLimits", "", 3, 9, std::nullopt, "пусто"},
        ReadValueCase {"Integer", "12", 0, 0, 12, "12"}, ReadValueCase {"Zero", "0", 0, 0, 0, "0"},
        ReadValueCase {"SignedAsTyped", "+7", 0, 0, 7, "+7"}, ReadValueCase {"LeadingZeros", "007", 0, 0, 7, "007"},
        ReadValueCase {"BeyondTheLimitsReadsAsValue", "50", 1, 10, 10, "50"},
        ReadValueCase {"LoneMinus", "-", 0, 0, std::nullopt, "-"},
        ReadValueCase {"DecimalComma", "1,5", 0, 0, std::nullopt, "1,5"},
        ReadValueCase {"Beyond32Bits", "2147483648", 0, 0, std::nullopt, "2147483648"},
        ReadValueCase {"Space", " ", 0, 0, std::nullopt, " "}),
    table::RowName());

// Until the box's owner gives it words for an empty box, an empty box has none, and still no number.
TEST(ReadValue, EmptyHasNoWordsOfItsOwn)
{
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.SetText("");
    const vcl::TAccessibleValue read = static_cast<const vcl::TSpinEditInput&>(spinEdit).AccessibleValue();
    EXPECT_EQ(read, (vcl::TAccessibleValue {std::nullopt, ""}));
}

TEST(SpinKeys, OtherKeysAreNotTheSpinBoxs)
{
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.SetText("5");
    // False leaves the key to others, and the text must come through untouched.
    EXPECT_FALSE(static_cast<vcl::TSpinEditInput&>(spinEdit).KeyDown(TSpinKey::Other));
    EXPECT_EQ(spinEdit.Text(), "5");
}

using vcl::TPointer;
using vcl::TSpinArrow;
using vcl::TSpinEdit;
using vcl::TSpinEditInput;
using vcl::TSpinPart;
using namespace std::chrono_literals;

struct FirstLineCase {
    const char* name;
    const char* pasted;
    const char* kept;
};

class FirstLineRule : public testing::TestWithParam<FirstLineCase> { };

TEST_P(FirstLineRule, KeepsTheTextUpToItsFirstLineBreak)
{
    EXPECT_EQ(vcl::TSpinEditInput::FirstLine(GetParam().pasted), GetParam().kept);
}

// A carriage return ends the line as a line feed does, so "7\r\n8" keeps just "7" with no stray
// return behind it. Letters, spaces and tabs before the break stay: whether the text is a number
// is not decided here.
INSTANTIATE_TEST_SUITE_P(Paste, FirstLineRule,
    testing::Values(FirstLineCase {"OneLine", "12", "12"}, FirstLineCase {"TrailingLineFeed", "4\n", "4"},
        FirstLineCase {"TwoLines", "9\n6", "9"}, FirstLineCase {"CarriageReturnLineFeed", "7\r\n8", "7"},
        FirstLineCase {"LoneCarriageReturn", "5\r6", "5"}, FirstLineCase {"LeadingBreak", "\n3", ""},
        FirstLineCase {"Empty", "", ""}, FirstLineCase {"OtherwiseUnfiltered", "a b\t-1\nx", "a b\t-1"}),
    table::RowName());

// The deltas are turned in one after another on the same box, 120 to a notch and positive for a
// turn that steps up.
struct WheelCase {
    const char* name;
    const char* start;
    std::vector<int> deltas;
    int value;
};

class WheelRule : public testing::TestWithParam<WheelCase> { };

TEST_P(WheelRule, StepsOncePerFullNotch)
{
    TSpinEdit spinEdit(nullptr);
    TSpinEditInput& input = spinEdit;
    spinEdit.SetText(GetParam().start);
    for (int delta : GetParam().deltas)
        input.WheelTurned(delta);
    EXPECT_EQ(spinEdit.Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelRule,
    testing::Values(WheelCase {"NotchAway", "1", {120}, 2}, WheelCase {"NotchTowards", "1", {-120}, 0},
        WheelCase {"TwoNotchesAtOnce", "1", {240}, 3}, WheelCase {"HalfNotchesAddUp", "1", {60, 60}, 2},
        WheelCase {"FineEventsAddUp", "1", {40, 40, 30, 10}, 2}, WheelCase {"PartNotchDoesNothing", "1", {119}, 1},
        WheelCase {"TurningBackStartsAfresh", "1", {60, -60, 60}, 1},
        WheelCase {"TurningBackDropsThePartNotch", "1", {90, -30, 60}, 1},
        WheelCase {"TurningBackCountsFromNothing", "1", {60, -60, -60}, 0},
        WheelCase {"RemainderCarriesOn", "1", {180, 60}, 3},
        WheelCase {"StopsAtTheLargest", "2147483647", {120}, INT_MAX},
        WheelCase {"StopsAtTheSmallest", "-2147483648", {-120}, INT_MIN}, WheelCase {"FromNoNumber", "abc", {120}, 1}),
    table::RowName());

// One thing that happens to a held arrow, at a time after the start.
struct ArrowEvent {
    enum Kind { PressUp, PressDown, PointerOff, PointerOn, Release, Timer } kind;
    // Only presses and timer ticks pass this time on. For pointer moves and releases it merely
    // shows where they fall in the sequence.
    std::chrono::milliseconds at;
};

struct ArrowCase {
    const char* name;
    std::vector<ArrowEvent> events;
    int value;
};

class HeldArrowRule : public testing::TestWithParam<ArrowCase> { };

TEST_P(HeldArrowRule, StepsOnTheScheduleOfThePress)
{
    TSpinEdit spinEdit(nullptr);
    TSpinEditInput& input = spinEdit;
    spinEdit.SetText("1");
    // The start is the clock's epoch, not the current time: the events carry their own times, so
    // nothing waits and a slow machine cannot change the result.
    const TSpinEditInput::TClock::time_point start;
    for (const ArrowEvent& event : GetParam().events) {
        const auto now = start + event.at;
        switch (event.kind) {
        case ArrowEvent::PressUp: input.ArrowPressed(TSpinArrow::Up, now); break;
        case ArrowEvent::PressDown: input.ArrowPressed(TSpinArrow::Down, now); break;
        case ArrowEvent::PointerOff: input.PointerMoved(TPointer::Away); break;
        case ArrowEvent::PointerOn: input.PointerMoved(TPointer::Over); break;
        case ArrowEvent::Release: input.ArrowReleased(); break;
        // One tick makes at most one step, so a row that catches up on several repeats needs a
        // tick for each.
        case ArrowEvent::Timer: input.RepeatTick(now); break;
        }
    }
    EXPECT_EQ(spinEdit.Value(), GetParam().value);
}

using E = ArrowEvent;
// Repeats fall at 400, 500, 600 ms and so on after the press. In the late timer's row the press
// makes 2, three ticks at 650 ms make up those three repeats and reach 5, and the fourth finds
// nothing due before 700. Off the arrow, the repeats at 400 and 500 ms are used up without a step,
// so coming back at 550 yields nothing until 600. A second press at 300 ms moves its first repeat
// to 700.
INSTANTIATE_TEST_SUITE_P(Arrow, HeldArrowRule,
    testing::Values(ArrowCase {"PressStepsAtOnce", {{E::PressUp, 0ms}}, 2},
        ArrowCase {"DownArrowStepsDown", {{E::PressDown, 0ms}, {E::Timer, 400ms}}, -1},
        ArrowCase {"NoRepeatBefore400Ms", {{E::PressUp, 0ms}, {E::Timer, 399ms}}, 2},
        ArrowCase {"FirstRepeatAt400Ms", {{E::PressUp, 0ms}, {E::Timer, 399ms}, {E::Timer, 400ms}}, 3},
        ArrowCase {"ThenEvery100Ms", {{E::PressUp, 0ms}, {E::Timer, 400ms}, {E::Timer, 500ms}, {E::Timer, 600ms}}, 5},
        ArrowCase {"EarlyTimerWaits", {{E::PressUp, 0ms}, {E::Timer, 400ms}, {E::Timer, 450ms}}, 3},
        ArrowCase {"LateTimerCatchesUpAStepAtATime",
            {{E::PressUp, 0ms}, {E::Timer, 650ms}, {E::Timer, 650ms}, {E::Timer, 650ms}, {E::Timer, 650ms}}, 5},
        ArrowCase {"ReleaseStops", {{E::PressUp, 0ms}, {E::Timer, 400ms}, {E::Release, 450ms}, {E::Timer, 500ms}}, 3},
        ArrowCase {"WiggleDuringAQuickPressStepsOnce",
            {{E::PressUp, 0ms}, {E::PointerOff, 50ms}, {E::PointerOn, 60ms}, {E::PointerOff, 70ms},
                {E::PointerOn, 80ms}, {E::Release, 100ms}, {E::Timer, 400ms}},
            2},
        ArrowCase {"ComingBackDoesNotRestartTheDelay",
            {{E::PressUp, 0ms}, {E::PointerOff, 300ms}, {E::PointerOn, 350ms}, {E::Timer, 400ms}}, 3},
        ArrowCase {"RepeatsOffTheArrowAreSkipped",
            {{E::PressUp, 0ms}, {E::PointerOff, 100ms}, {E::Timer, 400ms}, {E::Timer, 500ms}, {E::PointerOn, 550ms},
                {E::Timer, 550ms}, {E::Timer, 600ms}},
            3},
        ArrowCase {"NewPressStartsANewSchedule",
            {{E::PressUp, 0ms}, {E::Release, 50ms}, {E::PressUp, 300ms}, {E::Timer, 400ms}, {E::Timer, 700ms}}, 4}),
    table::RowName());

// The wait is asked after each tick, as the window systems' timers do; asking never steps.
TEST(HeldArrow, TellsWhenTheNextRepeatIsDueAndNothingOnceReleased)
{
    TSpinEdit spinEdit(nullptr);
    TSpinEditInput& input = spinEdit;
    const TSpinEditInput::TClock::time_point start;
    // The tick comes first because it moves the schedule on; asked before it, the wait would still
    // be for the repeat that is just being handled.
    const auto tickThenWait = [&](std::chrono::milliseconds at) {
        input.RepeatTick(start + at);
        return input.NextRepeatWait(start + at);
    };
    // With no arrow held there is no wait at all, which differs from a wait of zero: that one
    // means a repeat is due now.
    EXPECT_FALSE(tickThenWait(0ms).has_value());
    input.ArrowPressed(TSpinArrow::Up, start);
    EXPECT_EQ(tickThenWait(10ms), 390ms);
    EXPECT_EQ(tickThenWait(400ms), 100ms);
    // The box starts without a number and counts from 0: the press makes 1 and the repeat at 400
    // ms makes 2.
    EXPECT_EQ(spinEdit.Value(), 2);
    // Behind its schedule the next repeat is due at once.
    EXPECT_EQ(tickThenWait(650ms), 0ms);
    // The tick at 650 ms handled the repeat of 500, and the one of 600 is overdue. Its wait is
    // zero, not negative, and asking again leaves both the schedule and the value alone.
    EXPECT_EQ(input.NextRepeatWait(start + 650ms), 0ms);
    EXPECT_EQ(input.NextRepeatWait(start + 660ms), 0ms);
    EXPECT_EQ(spinEdit.Value(), 3);
    input.PointerMoved(TPointer::Away);
    // With the pointer away a single tick passes over every missed repeat: those of 600 and 700 ms
    // are gone, the next is due at 800, and the value stays 3.
    EXPECT_EQ(tickThenWait(730ms), 70ms);
    EXPECT_EQ(spinEdit.Value(), 3);
    input.ArrowReleased();
    // 800 ms would have been the next repeat, but the release has ended the schedule.
    EXPECT_FALSE(tickThenWait(800ms).has_value());
}

}

namespace gdi {

// The test library finds this printer by the argument's namespace, so it has to stand in gdi and
// not in the unnamed namespace around it. The half-open form says that the right and bottom edges
// lie outside the box.
void PrintTo(const Rect& box, std::ostream* out)
{
    *out << "[" << box.left << ", " << box.right << ") x [" << box.top << ", " << box.bottom << ")";
}

}

namespace {

// The edit and the arrows fill the box in device pixels, and, each rounded on the form's grid from the
// box's own rounded edges, in logical pixels at every ratio: no part sticks out of the box or leaves
// a gap, wherever the box lies and whatever its scaled size.
class SpinPartsRule : public testing::TestWithParam<double> { };

TEST_P(SpinPartsRule, FillTheBoxInLogicalPixels)
{
    const double ratio = GetParam();
    // The sizes run from the stored 115 x 22 at 13 to about two and a half times that; at 26 they
    // are 230 x 44.
    for (int scaled = 13; scaled <= 33; ++scaled) {
        TSpinEdit spinEdit(nullptr);
        const int width = vcl::MulDiv(115, scaled, 13);
        const int height = vcl::MulDiv(22, scaled, 13);
        // Moving the box by single device pixels puts its edges at different fractions of a
        // logical pixel: at a ratio of 1.25, 325 is exactly 260 and 326 is 260.8. A layout that
        // fits at one place may be off by a pixel at the next.
        for (int left = 325; left < 330; ++left) {
            for (int top = 553; top < 558; ++top) {
                spinEdit.SetControlLayout({{left, top, left + width, top + height}, vcl::MulDiv(15, scaled, 13)});
                // The box is built from the size the control reports after the layout, so the
                // parts are measured against what it really occupies.
                const gdi::Rect box {left, top, left + spinEdit.Width(), top + spinEdit.Height()};
                const gdi::Rect logical = vcl::LogicalBox(box, ratio);
                const auto part
                    = [&](TSpinPart which) { return vcl::LogicalBoxInParent(spinEdit.PartBounds(which), box, ratio); };
                const gdi::Rect editor = part(TSpinPart::Editor);
                const gdi::Rect up = part(TSpinPart::UpArrow);
                const gdi::Rect down = part(TSpinPart::DownArrow);
                // The parts are given relative to the box, so the whole starts at 0, 0 and takes
                // only its size from the rounded box.
                const gdi::Rect whole {0, 0, logical.Width(), logical.Height()};
                // Each ratio goes through 21 sizes at 25 places, so a failure has to name the box
                // it happened in.
                SCOPED_TRACE(testing::Message() << "box " << left << ", " << top << " " << box.Width() << "x"
                                                << box.Height() << " at ratio " << ratio);
                // Each expected rectangle borrows its inner edges from the neighbouring parts and
                // its outer ones from the whole. Together the three comparisons hold only if the
                // parts meet exactly, without overlap, and reach every side of the box.
                EXPECT_EQ(editor, (gdi::Rect {0, 0, up.left, whole.bottom}));
                EXPECT_EQ(up, (gdi::Rect {editor.right, 0, whole.right, down.top}));
                EXPECT_EQ(down, (gdi::Rect {editor.right, up.bottom, whole.right, whole.bottom}));
                // A part shrunk to nothing could still satisfy the comparisons above, so the sizes
                // are checked on their own.
                EXPECT_GT(editor.Width(), 0);
                EXPECT_GT(up.Height(), 0);
                EXPECT_GT(down.Height(), 0);
            }
        }
    }
}

// Test names may not contain a point, so the ratio is written in hundredths: 1.25 becomes
// Ratio125.
INSTANTIATE_TEST_SUITE_P(Ratios, SpinPartsRule, testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0),
    [](const testing::TestParamInfo<double>& info) { return "Ratio" + std::to_string(int(info.param * 100)); });

}
