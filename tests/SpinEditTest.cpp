// The spin box's rules for pasted text, the wheel and a held arrow, on a spin box without a window.

#include "vcl/TSpinEdit.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using vcl::TPointer;
using vcl::TSpinArrow;
using vcl::TSpinEdit;
using namespace std::chrono_literals;

struct FirstLineCase {
    const char* name;
    const char* pasted;
    const char* kept;
};

void PrintTo(const FirstLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class FirstLineRule : public testing::TestWithParam<FirstLineCase> { };

TEST_P(FirstLineRule, KeepsTheTextUpToItsFirstLineBreak)
{
    EXPECT_EQ(TSpinEdit::FirstLine(GetParam().pasted), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Paste, FirstLineRule,
    testing::Values(FirstLineCase {"OneLine", "12", "12"}, FirstLineCase {"TrailingLineFeed", "4\n", "4"},
        FirstLineCase {"TwoLines", "9\n6", "9"}, FirstLineCase {"CarriageReturnLineFeed", "7\r\n8", "7"},
        FirstLineCase {"LoneCarriageReturn", "5\r6", "5"}, FirstLineCase {"LeadingBreak", "\n3", ""},
        FirstLineCase {"Empty", "", ""}, FirstLineCase {"OtherwiseUnfiltered", "a b\t-1\nx", "a b\t-1"}),
    [](const testing::TestParamInfo<FirstLineCase>& info) { return std::string(info.param.name); });

struct WheelCase {
    const char* name;
    const char* start;
    std::vector<int> deltas;
    int value;
};

void PrintTo(const WheelCase& c, std::ostream* out)
{
    *out << c.name;
}

class WheelRule : public testing::TestWithParam<WheelCase> { };

TEST_P(WheelRule, StepsOncePerFullNotch)
{
    TSpinEdit spinEdit(nullptr);
    spinEdit.SetText(GetParam().start);
    for (int delta : GetParam().deltas)
        spinEdit.WheelTurned(delta);
    EXPECT_EQ(spinEdit.Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelRule,
    testing::Values(WheelCase {"NotchAway", "1", {120}, 2}, WheelCase {"NotchTowards", "1", {-120}, 0},
        WheelCase {"TwoNotchesAtOnce", "1", {240}, 3}, WheelCase {"HalfNotchesAddUp", "1", {60, 60}, 2},
        WheelCase {"FineEventsAddUp", "1", {40, 40, 30, 10}, 2}, WheelCase {"PartNotchDoesNothing", "1", {119}, 1},
        WheelCase {"TurningBackStartsAfresh", "1", {60, -60, 60}, 1},
        WheelCase {"RemainderCarriesOn", "1", {180, 60}, 3},
        WheelCase {"StopsAtTheLargest", "2147483647", {120}, INT_MAX},
        WheelCase {"StopsAtTheSmallest", "-2147483648", {-120}, INT_MIN},
        WheelCase {"FromNoNumber", "abc", {120}, 1}),
    [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

// One thing that happens to a held arrow, at a time after the start.
struct ArrowEvent {
    enum Kind { PressUp, PressDown, PointerOff, PointerOn, Release, Timer } kind;
    std::chrono::milliseconds at;
};

struct ArrowCase {
    const char* name;
    std::vector<ArrowEvent> events;
    int value;
};

void PrintTo(const ArrowCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeldArrowRule : public testing::TestWithParam<ArrowCase> { };

TEST_P(HeldArrowRule, StepsOnTheScheduleOfThePress)
{
    TSpinEdit spinEdit(nullptr);
    spinEdit.SetText("1");
    const TSpinEdit::TClock::time_point start;
    for (const ArrowEvent& event : GetParam().events) {
        const auto now = start + event.at;
        switch (event.kind) {
        case ArrowEvent::PressUp:
            spinEdit.ArrowPressed(TSpinArrow::Up, now);
            break;
        case ArrowEvent::PressDown:
            spinEdit.ArrowPressed(TSpinArrow::Down, now);
            break;
        case ArrowEvent::PointerOff:
            spinEdit.PointerMoved(TPointer::OffArrow);
            break;
        case ArrowEvent::PointerOn:
            spinEdit.PointerMoved(TPointer::OverArrow);
            break;
        case ArrowEvent::Release:
            spinEdit.ArrowReleased();
            break;
        case ArrowEvent::Timer:
            (void)spinEdit.RepeatDue(now);
            break;
        }
    }
    EXPECT_EQ(spinEdit.Value(), GetParam().value);
}

using E = ArrowEvent;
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
    [](const testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

TEST(HeldArrow, TellsWhenTheNextRepeatIsDueAndNothingOnceReleased)
{
    TSpinEdit spinEdit(nullptr);
    const TSpinEdit::TClock::time_point start;
    EXPECT_FALSE(spinEdit.RepeatDue(start).has_value());
    spinEdit.ArrowPressed(TSpinArrow::Up, start);
    EXPECT_EQ(spinEdit.RepeatDue(start + 10ms), start + 400ms);
    EXPECT_EQ(spinEdit.RepeatDue(start + 400ms), start + 500ms);
    spinEdit.PointerMoved(TPointer::OffArrow);
    EXPECT_EQ(spinEdit.RepeatDue(start + 730ms), start + 800ms);
    spinEdit.ArrowReleased();
    EXPECT_FALSE(spinEdit.RepeatDue(start + 800ms).has_value());
}

}
