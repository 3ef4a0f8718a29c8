// SPDX-License-Identifier: MIT
// What screen readers are told of the form's controls, the same on every window system.

#include "HeadlessForm.h"
#include "vcl/TAccessibility.h"
#include "vcl/TImageInput.h"
#include "vcl/TSpeedButtonInput.h"
#include "vcl/TSpinEditInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares the role, name, description and default action that the form's spin box, its arrows,
// its button and its picture report with fixed Russian texts. Both tests run on the HeadlessForm
// fixture and reach the controls through Form1, so they read what the created form reports. The
// helper labels its failures with the expected name, which tells apart several calls within one
// test.
void ExpectAccessibility(const vcl::TAccessibility& shown, vcl::TAccessibleRole role, const std::string& name,
    const std::string& description, const std::string& action)
{
    EXPECT_EQ(shown.Role, role) << name;
    EXPECT_EQ(shown.Name, name);
    EXPECT_EQ(shown.Description, description) << name;
    EXPECT_EQ(shown.DefaultAction, action) << name;
}

TEST_F(HeadlessForm, ControlsAreNamedForScreenReaders)
{
    using enum vcl::TAccessibleRole;
    const vcl::TSpinEditInput& spinEdit = *Form1->SpinEdit1;
    ExpectAccessibility(spinEdit.Accessibility(), SpinButton, "Глубина", "", "");
    ExpectAccessibility(spinEdit.ArrowAccessibility(vcl::TSpinArrow::Up), PushButton, "Больше", "", "Нажать");
    ExpectAccessibility(spinEdit.ArrowAccessibility(vcl::TSpinArrow::Down), PushButton, "Меньше", "", "Нажать");
    const vcl::TSpeedButtonInput& button = *Form1->SpeedButton1;
    ExpectAccessibility(button.Accessibility(), PushButton, "Нарисовать", "", "Нажать");
}

// The picture is named as its form and described by what it shows.
TEST_F(HeadlessForm, PictureIsDescribedByItsDepth)
{
    const vcl::TImageInput& picture = *Form1->Image1;
    Redraw("5");
    ExpectAccessibility(
        picture.Accessibility(), vcl::TAccessibleRole::Graphic, "Треугольник Серпинского", "глубина 5", "");
    // A depth of zero or below clears the picture and draws nothing, so the description must
    // change from a depth to the text for an empty picture.
    Redraw("-1");
    EXPECT_EQ(picture.Accessibility().Description, "пусто");
    Form1->SetCaption("Другое окно");
    EXPECT_EQ(picture.Accessibility().Name, "Другое окно");
}

// The depth box, which has the focus while the depth changes, is described as the picture is, so that
// a reader speaks what the picture shows with the box.
TEST_F(HeadlessForm, DepthBoxIsDescribedAsThePicture)
{
    const vcl::TSpinEditInput& spinEdit = *Form1->SpinEdit1;
    const vcl::TImageInput& picture = *Form1->Image1;
    for (const char* text : {"5", "-1", "", "2147483647"}) {
        Redraw(text);
        EXPECT_EQ(spinEdit.Accessibility().Description, picture.Accessibility().Description) << text;
    }
    Form1->SpinEdit1->SetText("3");
    EXPECT_EQ(spinEdit.Accessibility().Description, "глубина 3") << "a change of the text redraws";
}

// The program gives the depth box its word for an empty box, the one the empty picture is described by.
TEST_F(HeadlessForm, EmptyDepthBoxReadsAsTheEmptyPicture)
{
    const vcl::TSpinEditInput& spinEdit = *Form1->SpinEdit1;
    const vcl::TImageInput& picture = *Form1->Image1;
    Form1->SpinEdit1->SetText("");
    EXPECT_EQ(spinEdit.AccessibleValue(), (vcl::TAccessibleValue {std::nullopt, "пусто"}));
    EXPECT_EQ(picture.Accessibility().Description, "пусто");
    Form1->SpinEdit1->SetText("4");
    EXPECT_EQ(spinEdit.AccessibleValue(), (vcl::TAccessibleValue {4, "4"}));
}

// The keyboard reaches the copy and the save through the depth box's menu, after the edit's own items.
TEST_F(HeadlessForm, DepthBoxMenuHoldsTheCopyAndTheSave)
{
    const vcl::TSpinEditInput& spinEdit = *Form1->SpinEdit1;
    EXPECT_EQ(spinEdit.MenuItems(), (std::vector<std::string> {"Копировать рисунок", "Сохранить рисунок…\tCtrl+S"}));
}

}
