// SPDX-License-Identifier: MIT
// Where Tab and Shift+Tab take the focus on a form: round its tab stops in tab order, and back into
// the same control where it is the only one.

#include "SpinPeerRecord.h"
#include "TableRow.h"
#include "vcl/TForm.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TSpinEditInput.h"
#include "vcl/TTabDirection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using table::PrintTo;
using enum vcl::TTabDirection;

constexpr int NoStop = -1;

struct TabCase {
    const char* name;
    // Each control's tab order in the order they are inserted; NoStop for a button, which takes no focus.
    std::vector<int> orders;
    int from;
    vcl::TTabDirection direction;
    // The control that gets the focus, or NoStop for none.
    int to;
};

class TabStopRule : public testing::TestWithParam<TabCase> { };

TEST_P(TabStopRule, GoesRoundTheFocusableControlsInTabOrder)
{
    const TabCase& c = GetParam();
    vcl::TForm form(nullptr);
    std::vector<vcl::TControl*> controls;
    for (const int order : c.orders) {
        if (order == NoStop) {
            controls.push_back(new vcl::TSpeedButton(&form));
        } else {
            auto* spinEdit = new vcl::TSpinEdit(&form);
            spinEdit->SetTabOrder(order);
            controls.push_back(spinEdit);
        }
        form.InsertControl(controls.back());
    }
    vcl::TControl* expected = c.to == NoStop ? nullptr : controls[std::size_t(c.to)];
    EXPECT_EQ(form.NextTabStop(*controls[std::size_t(c.from)], c.direction), expected);
}

INSTANTIATE_TEST_SUITE_P(Form, TabStopRule,
    testing::Values(TabCase {"OnlyStopForward", {NoStop, 0}, 1, Forward, 1},
        TabCase {"OnlyStopBackward", {0}, 0, Backward, 0}, TabCase {"NextInTabOrder", {0, 1, 2}, 0, Forward, 1},
        TabCase {"BackInTabOrder", {0, 1, 2}, 1, Backward, 0}, TabCase {"LastToFirst", {0, 1, 2}, 2, Forward, 0},
        TabCase {"FirstToLast", {0, 1, 2}, 0, Backward, 2}, TabCase {"TabOrderOverInsertion", {2, 0, 1}, 1, Forward, 2},
        TabCase {"TabOrderOverInsertionBackward", {2, 0, 1}, 1, Backward, 0},
        TabCase {"SkipsWhatTakesNoFocus", {0, NoStop, 1}, 0, Forward, 2},
        TabCase {"EqualOrdersAsInserted", {1, 1, 1}, 1, Forward, 2},
        TabCase {"EqualOrdersRound", {1, 1, 1}, 2, Forward, 0},
        TabCase {"FromNoStopToTheFirst", {NoStop, 1, 0}, 0, Forward, 2},
        TabCase {"FromNoStopToTheLast", {NoStop, 1, 0}, 0, Backward, 1},
        TabCase {"NoStops", {NoStop, NoStop}, 0, Forward, NoStop}),
    table::RowName());

// The box asks its form: the only stop is entered again from outside, which selects its text; another
// stop takes the focus.
TEST(TabStops, TheOnlyStopIsEnteredAgainAndAnotherTakesTheFocus)
{
    SpinPeerRecorder widgets;
    vcl::TForm form(nullptr);
    auto* first = new vcl::TSpinEdit(&form);
    form.InsertControl(first);
    first->CreatePeer(widgets, &widgets.form);
    vcl::TSpinEditInput& firstInput = *first;
    const SpinPeerCalls& firstCalls = widgets.calls[&firstInput];
    for (const vcl::TTabDirection direction : {Forward, Backward})
        firstInput.TabPressed(direction);
    EXPECT_EQ(firstCalls.selectAll, 2);
    EXPECT_EQ(firstCalls.setFocus, 0);

    auto* second = new vcl::TSpinEdit(&form);
    second->SetTabOrder(1);
    form.InsertControl(second);
    second->CreatePeer(widgets, &widgets.form);
    firstInput.TabPressed(Forward);
    EXPECT_EQ(widgets.calls[second].setFocus, 1);
    EXPECT_EQ(firstCalls.selectAll, 2);
    EXPECT_EQ(firstCalls.setFocus, 0);
}

// A box on no form is its own only stop.
TEST(TabStops, BoxOnNoFormIsEnteredAgain)
{
    SpinPeerRecorder widgets;
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.CreatePeer(widgets, &widgets.form);
    vcl::TSpinEditInput& input = spinEdit;
    input.TabPressed(Forward);
    EXPECT_EQ(widgets.calls[&input].selectAll, 1);
}

}
