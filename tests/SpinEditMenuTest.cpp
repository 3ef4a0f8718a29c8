// SPDX-License-Identifier: MIT
// What the spin box tells a screen reader besides its name, and its context menu's own items: what
// its window is asked to do, with a window that only records.

#include "SpinPeerRecord.h"
#include "vcl/TSpinEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vcl::TSpinKey;

class SpinEditWithWindow : public testing::Test {
protected:
    SpinEditWithWindow() { spinEdit.CreatePeer(widgets, &widgets.form); }

    vcl::TSpinEditInput& Input() { return spinEdit; }
    const SpinPeerCalls& Calls() { return widgets.calls[&Input()]; }

    SpinPeerRecorder widgets;
    vcl::TSpinEdit spinEdit {nullptr};
};

// A reader hears the new value before what the handler does with it: it speaks the value first. A
// text that stays as it was tells nothing.
TEST_F(SpinEditWithWindow, ValueIsToldBeforeOnChangeRuns)
{
    std::vector<int> toldByOnChange;
    spinEdit.OnChange = [&](vcl::TObject*) { toldByOnChange.push_back(Calls().valueChanged); };
    const int before = Calls().valueChanged;
    Input().TextChanged("5");
    Input().KeyDown(TSpinKey::Up);
    Input().TextChanged("6");
    EXPECT_EQ(toldByOnChange, (std::vector<int> {before + 1, before + 2}));
    EXPECT_EQ(Calls().valueChanged, before + 2);
}

TEST_F(SpinEditWithWindow, DescriptionReachesTheWindowOnceForEachChange)
{
    EXPECT_EQ(Input().Accessibility().Description, "");
    spinEdit.SetAccessibleDescription("depth 5");
    spinEdit.SetAccessibleDescription("depth 5");
    spinEdit.SetAccessibleDescription("");
    EXPECT_EQ(Calls().descriptions, (std::vector<std::string> {"depth 5", ""}));
    spinEdit.SetAccessibleDescription("empty");
    EXPECT_EQ(Input().Accessibility().Description, "empty");
    EXPECT_EQ(Input().Accessibility().Name, "") << "the description is no name";
}

// Shift+F10 and the Menu key, as the window systems report them, open the menu and step nothing.
TEST_F(SpinEditWithWindow, MenuKeyOpensTheMenu)
{
    Input().TextChanged("3");
    EXPECT_TRUE(Input().KeyDown(TSpinKey::Menu));
    EXPECT_EQ(Calls().menusShown, 1);
    EXPECT_EQ(spinEdit.Text(), "3");
    EXPECT_FALSE(Input().KeyDown(TSpinKey::Other));
    Input().KeyDown(TSpinKey::Up);
    EXPECT_EQ(Calls().menusShown, 1);
}

TEST_F(SpinEditWithWindow, MenuHoldsTheOwnersItemsInOrderEachDoingItsOwn)
{
    EXPECT_TRUE(Input().MenuItems().empty()) << "no items until the owner adds them";
    std::vector<std::string> done;
    spinEdit.AddMenuItem("Copy", [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, &spinEdit);
        done.push_back("copy");
    });
    spinEdit.AddMenuItem("Clear", [&](vcl::TObject*) { done.push_back("clear"); });
    EXPECT_EQ(Input().MenuItems(), (std::vector<std::string> {"Copy", "Clear"}));
    Input().MenuItemChosen(1);
    Input().MenuItemChosen(0);
    EXPECT_EQ(done, (std::vector<std::string> {"clear", "copy"}));
}

}
