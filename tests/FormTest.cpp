// SPDX-License-Identifier: MIT
#include "HeadlessForm.h"
#include "Reference.h"
#include "TableRow.h"
#include "vcl/TFont.h"
#include "vcl/TImageInput.h"
#include "vcl/TSpinEditInput.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using table::PrintTo;

// The program gives the picture its menu items, which the stored description does not hold; the depth
// box, at 0 and 0 there, is limited only by the 32-bit range, which a screen reader is told.
TEST_F(HeadlessForm, ProgramGivesThePictureItsMenuItemsAndTheDepthItsRange)
{
    EXPECT_EQ(static_cast<const vcl::TImageInput&>(*Form1->Image1).MenuItems(),
        (std::vector<std::string> {"Копировать рисунок", "Сохранить рисунок…\tCtrl+S"}));
    const vcl::TSpinLimits limits = static_cast<const vcl::TSpinEditInput&>(*Form1->SpinEdit1).Limits();
    EXPECT_EQ(limits.Lowest, INT_MIN);
    EXPECT_EQ(limits.Highest, INT_MAX);
}

TEST_F(HeadlessForm, IsBuiltFromItsDescriptionWithoutDrawing)
{
    EXPECT_EQ(Form1->Caption(), "Треугольник Серпинского");
    EXPECT_EQ(Form1->Left(), 299);
    EXPECT_EQ(Form1->Top(), 114);
    EXPECT_EQ(Form1->Width(), 662);
    EXPECT_EQ(Form1->Height(), 618);
    EXPECT_EQ(Form1->Font()->Name, "MS Sans Serif");
    EXPECT_EQ(Form1->Font()->Height, -11);
    ASSERT_EQ(Form1->ControlCount(), 3);
    EXPECT_EQ(Form1->Controls(0), Form1->Image1);
    EXPECT_EQ(Form1->Controls(1), Form1->SpeedButton1);
    EXPECT_EQ(Form1->Controls(2), Form1->SpinEdit1);

    const auto bounds = [](const vcl::TControl* c) {
        return std::array {c->Left(), c->Top(), c->Width(), c->Height()};
    };
    EXPECT_EQ(bounds(Form1->Image1), (std::array {0, 0, 653, 555}));
    EXPECT_EQ(bounds(Form1->SpeedButton1), (std::array {452, 558, 127, 22}));
    EXPECT_EQ(bounds(Form1->SpinEdit1), (std::array {328, 556, 115, 22}));
    EXPECT_EQ(Form1->SpeedButton1->Caption(), "Нарисовать");
    EXPECT_EQ(Form1->SpinEdit1->Text(), "1");
    EXPECT_EQ(Form1->SpinEdit1->MinValue(), 0);
    EXPECT_EQ(Form1->SpinEdit1->MaxValue(), 0);
    EXPECT_EQ(Form1->ActiveControl(), Form1->SpinEdit1);

    // Setting Value while reading raised no redraw: nothing has asked for the picture yet.
    EXPECT_FALSE(Form1->Image1->RepaintRequested());
    EXPECT_TRUE(Form1->OnActivate && Form1->SpeedButton1->OnClick && Form1->SpinEdit1->OnChange);
}

// The subdivision as written, on the form's triangle: which triangles it reaches, in which order.
// The handler draws the same pixels from the level's picture (below).
class Recursion : public HeadlessForm {
protected:
    // TargetDepth is shared state and not an argument of the recursion, so it is set inside the
    // callable, just before the call. The corners are (5, 5), (325, 554) and (645, 5), with the
    // first argument starting at 0.
    static std::vector<Triangle> Reaches(std::int32_t depth)
    {
        return DrawnTriangles([depth] {
            TargetDepth = depth;
            SubdivideLiterally(0, 5, 5, 325, 554, 645, 5);
        });
    }
};

TEST_F(Recursion, DepthOneIsTheOuterTriangle)
{
    const std::vector<Triangle> expected {{{{5, 5}, {325, 554}, {645, 5}}}};
    EXPECT_EQ(Reaches(1), expected);
}

TEST_F(Recursion, DepthTwoRoundsTheTieToEven)
{
    // Only the triangles of the deepest level are listed, not the outer one. Each corner is a
    // midpoint of the outer sides: (5 + 325) / 2 = 165 across, and (5 + 554) / 2 = 279.5 down,
    // which becomes 280, where truncation would give 279.
    const std::vector<Triangle> expected {
        {{{5, 5}, {165, 280}, {325, 5}}},
        {{{165, 280}, {325, 554}, {485, 280}}},
        {{{325, 5}, {485, 280}, {645, 5}}},
    };
    EXPECT_EQ(Reaches(2), expected);
}

TEST_F(Recursion, DepthThreeDrawsNineTrianglesDepthFirst)
{
    // Here the tie goes down: (5 + 280) / 2 = 142.5 becomes 142, where rounding halves up would
    // give 143. Every level triples the count, so depth 3 has 9 triangles, in groups of three for
    // each triangle of depth 2: index 1 is the second of the first group, index 3 opens the second
    // group, and the last closes the third.
    const std::vector<Triangle> drawn = Reaches(3);
    ASSERT_EQ(drawn.size(), 9u);
    EXPECT_EQ(drawn.front(), (Triangle {{{5, 5}, {85, 142}, {165, 5}}}));
    EXPECT_EQ(drawn[1], (Triangle {{{85, 142}, {165, 280}, {245, 142}}}));
    EXPECT_EQ(drawn[3], (Triangle {{{165, 280}, {245, 417}, {325, 280}}}));
    EXPECT_EQ(drawn.back(), (Triangle {{{485, 5}, {565, 142}, {645, 5}}}));
}

TEST_F(HeadlessForm, PictureMatchesTheLiteralRecursion)
{
    // All depths are drawn on one form, so each picture must fully replace the one before. At
    // depth 9 the sides have been halved eight times, 640 / 256 = 2.5 pixels across, so rounding
    // shows in nearly every triangle.
    for (int depth : {1, 2, 3, 5, 9}) {
        Redraw(std::to_string(depth));
        EXPECT_TRUE(ShowsPicture(reference::Picture(depth))) << "depth " << depth;
    }
}

struct ClearingText {
    const char* name;
    const char* text;
};

class HeadlessClearing : public HeadlessForm, public testing::WithParamInterface<ClearingText> { };

TEST_P(HeadlessClearing, LeavesOnlyTheFrame)
{
    // A real picture comes first, so that there is something to clear and a depth other than the
    // cleared text's to keep. If it was not drawn, the checks below would prove nothing, hence the
    // assertion.
    Redraw("4");
    ASSERT_EQ(TargetDepth, 4);

    Redraw(GetParam().text);
    // The bitmap starts black and only columns 1 to 651 and rows 1 to 553 turn white, which leaves
    // a black frame one pixel wide at columns 0 and 652 and rows 0 and 554.
    gdi::Bitmap frameOnly(653, 555, gdi::Black);
    for (int y = 1; y < 554; ++y) {
        for (int x = 1; x < 652; ++x)
            frameOnly.SetPixel(x, y, gdi::White);
    }
    EXPECT_TRUE(ShowsPicture(frameOnly));
    EXPECT_EQ(TargetDepth, 4) << "a cleared picture leaves the depth as it was";
    EXPECT_EQ(Form1->Image1->Description(), "пусто");
}

// A screen reader is told the depth the picture was drawn at, however the text wrote it.
TEST_F(HeadlessForm, DescribesThePictureByTheDepthDrawn)
{
    Redraw("+007");
    EXPECT_EQ(Form1->Image1->Description(), "глубина 7");
    // The largest 32-bit depth. Visiting its triangles one by one, three times as many at each
    // level, would never end, so the handler must not recurse to the depth it is given.
    Redraw("2147483647");
    EXPECT_EQ(Form1->Image1->Description(), "глубина 2147483647");
}

// Zero and the negative numbers are valid integers that give no depth to draw; the other texts are
// no integers at all. Both kinds must clear the picture alike.
INSTANTIATE_TEST_SUITE_P(Form, HeadlessClearing,
    testing::Values(ClearingText {"Zero", "0"}, ClearingText {"Negative", "-3"}, ClearingText {"Empty", ""},
        ClearingText {"LoneMinus", "-"}, ClearingText {"Letters", "abc"}, ClearingText {"Decimal", "1.5"},
        ClearingText {"Smallest", "-2147483648"}),
    table::RowName());

struct DescribedText {
    const char* name;
    const char* text;
    const char* description;
};

class HeadlessDescription : public HeadlessForm, public testing::WithParamInterface<DescribedText> { };

// What a screen reader says the picture shows follows the depth the handler drew, not the box's text,
// and a cleared picture is empty whatever depth was drawn before.
TEST_P(HeadlessDescription, SaysTheDepthDrawn)
{
    // Drawing depth 4 first gives each row an older description that must be replaced. For the row
    // Same the text does not change, and the description must still stand.
    Redraw("4");
    Redraw(GetParam().text);
    EXPECT_EQ(Form1->Image1->Description(), GetParam().description);
}

// Largest and TooLarge lie on either side of the 32-bit limit: 2147483647 is a depth, while
// 2147483648 counts as no number and clears the picture instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(Form, HeadlessDescription,
    testing::Values(DescribedText {"Digits", "5", "глубина 5"}, DescribedText {"SignAndZeros", "+07", "глубина 7"},
        DescribedText {"LeadingZero", "012", "глубина 12"},
        DescribedText {"Largest", "2147483647", "глубина 2147483647"}, DescribedText {"Same", "4", "глубина 4"},
        DescribedText {"Zero", "0", "пусто"}, DescribedText {"NegativeZero", "-0", "пусто"},
        DescribedText {"Negative", "-3", "пусто"}, DescribedText {"Empty", "", "пусто"},
        DescribedText {"LoneMinus", "-", "пусто"}, DescribedText {"Letters", "abc", "пусто"},
        DescribedText {"Decimal", "1.5", "пусто"}, DescribedText {"TooLarge", "2147483648", "пусто"}),
    table::RowName());

}
