// SPDX-License-Identifier: MIT
// The words a control gives a screen reader, and the picture's menu item, are its owner's: a control
// of the component layer has none of its own and shows those its owner sets.

#include "SpinPeerRecord.h"
#include "vcl/TAccessibility.h"
#include "vcl/TApplication.h"
#include "vcl/TImage.h"
#include "vcl/TImageInput.h"
#include "vcl/TShortCut.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpeedButtonInput.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TSpinEditInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vcl::TSpinArrow;

TEST(ControlTexts, NoneUntilTheOwnerSetsThem)
{
    const vcl::TSpinEdit spinEdit(nullptr);
    const vcl::TSpinEditInput& box = spinEdit;
    EXPECT_EQ(box.Accessibility().Name, "");
    for (const TSpinArrow arrow : {TSpinArrow::Up, TSpinArrow::Down}) {
        EXPECT_EQ(box.ArrowAccessibility(arrow).Name, "");
        EXPECT_EQ(box.ArrowAccessibility(arrow).DefaultAction, "");
    }

    // A button is named by its caption, as the user reads it.
    vcl::TSpeedButton button(nullptr);
    button.SetCaption("Рисовать");
    const vcl::TSpeedButtonInput& pressed = button;
    EXPECT_EQ(pressed.Accessibility().Name, "Рисовать");
    EXPECT_EQ(pressed.Accessibility().DefaultAction, "");

    const vcl::TImage image(nullptr);
    EXPECT_TRUE(static_cast<const vcl::TImageInput&>(image).MenuItems().empty());

    const vcl::TApplication application(nullptr);
    EXPECT_EQ(application.Title(), "");
}

TEST(ControlTexts, ShowWhatTheOwnerSets)
{
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.SetAccessibleName("Box");
    spinEdit.SetArrowAccessibleName(TSpinArrow::Up, "More");
    spinEdit.SetArrowAccessibleName(TSpinArrow::Down, "Less");
    spinEdit.SetPressAction("Press");
    const vcl::TSpinEditInput& box = spinEdit;
    EXPECT_EQ(box.Accessibility().Role, vcl::TAccessibleRole::SpinButton);
    EXPECT_EQ(box.Accessibility().Name, "Box");
    // The box itself is no button: the press is its arrows'.
    EXPECT_EQ(box.Accessibility().DefaultAction, "");
    EXPECT_EQ(box.ArrowAccessibility(TSpinArrow::Up).Name, "More");
    EXPECT_EQ(box.ArrowAccessibility(TSpinArrow::Down).Name, "Less");
    for (const TSpinArrow arrow : {TSpinArrow::Up, TSpinArrow::Down}) {
        EXPECT_EQ(box.ArrowAccessibility(arrow).Role, vcl::TAccessibleRole::PushButton);
        EXPECT_EQ(box.ArrowAccessibility(arrow).DefaultAction, "Press");
    }

    vcl::TSpeedButton button(nullptr);
    button.SetCaption("Go");
    button.SetPressAction("Press");
    const vcl::TSpeedButtonInput& pressed = button;
    EXPECT_EQ(pressed.Accessibility().Name, "Go");
    EXPECT_EQ(pressed.Accessibility().DefaultAction, "Press");

    vcl::TImage image(nullptr);
    std::vector<std::string> chosen;
    image.AddMenuItem("Copy", [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, &image);
        chosen.push_back("copy");
    });
    image.AddMenuItem(
        "Save", [&](vcl::TObject*) { chosen.push_back("save"); }, vcl::TShortCut {'S'});
    vcl::TImageInput& picture = image;
    EXPECT_EQ(picture.MenuItems(), (std::vector<std::string> {"Copy", "Save\tCtrl+S"}));
    picture.MenuItemChosen(1);
    picture.MenuItemChosen(0);
    EXPECT_EQ(chosen, (std::vector<std::string> {"save", "copy"}));

    vcl::TApplication application(nullptr);
    application.SetTitle("program");
    EXPECT_EQ(application.Title(), "program");
}

// Names set once the box has its window reach the window too.
TEST(ControlTexts, SpinBoxsWindowHearsOfEachChange)
{
    SpinPeerRecorder widgets;
    vcl::TSpinEdit spinEdit(nullptr);
    spinEdit.SetAccessibleName("Before");
    spinEdit.CreatePeer(widgets, &widgets.form);
    const SpinPeerCalls& calls = widgets.calls[&static_cast<const vcl::TSpinEditInput&>(spinEdit)];
    EXPECT_EQ(calls.accessibilityChanged, 0);
    spinEdit.SetAccessibleName("Box");
    spinEdit.SetArrowAccessibleName(TSpinArrow::Down, "Less");
    spinEdit.SetPressAction("Press");
    EXPECT_EQ(calls.accessibilityChanged, 3);
}

}
