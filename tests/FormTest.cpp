#include "Reference.h"
#include "Unit1.h"
#include "vcl/TApplication.h"
#include "vcl/TCanvas.h"
#include "vcl/TImage.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TWidgetSet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Triangle = std::array<gdi::Point, 3>;

// The program's form without a window system: built from its description and drawn on, never shown.
class HeadlessForm : public testing::Test {
protected:
    HeadlessForm() { application.CreateForm(Form1); }
    ~HeadlessForm() override { Form1 = nullptr; }

    gdi::Bitmap Picture() const
    {
        gdi::Bitmap copy(Form1->Image1->Width(), Form1->Image1->Height());
        for (int y = 0; y < copy.Height(); ++y) {
            for (int x = 0; x < copy.Width(); ++x)
                copy.SetPixel(x, y, vcl::ColorToRGB(Form1->Image1->Canvas()->Pixels(x, y)));
        }
        return copy;
    }

    // Redraws at this depth and returns each triangle drawn. A triangle P1 P2 P3 is drawn as the lines
    // P1-P2, P2-P3, P3-P1, so the pen ends its three lines at P2, P3 and P1.
    std::vector<Triangle> DrawnTriangles(const std::string& depth)
    {
        Form1->SpinEdit1->SetText(depth);
        vcl::TCanvas* canvas = Form1->Image1->Canvas();
        std::vector<gdi::Point> ends;
        canvas->SetOnChange([&] {
            ends.push_back(canvas->PenPos());
            canvas->MarkChangesSeen();
        });
        canvas->MarkChangesSeen();
        Form1->SpeedButton1Click(Form1->SpeedButton1);
        canvas->SetOnChange(nullptr);

        EXPECT_EQ(ends.size() % 3, 1u) << "one clearing, then three lines per triangle";
        std::vector<Triangle> triangles;
        for (std::size_t i = 1; i + 2 < ends.size(); i += 3)
            triangles.push_back({ends[i + 2], ends[i], ends[i + 1]});
        return triangles;
    }

    vcl::TApplication application {nullptr};
};

TEST_F(HeadlessForm, IsBuiltFromItsDescriptionWithoutDrawing)
{
    EXPECT_EQ(Form1->Caption(), "Треугольник Серпинского");
    EXPECT_EQ(Form1->Left(), 299);
    EXPECT_EQ(Form1->Top(), 114);
    EXPECT_EQ(Form1->Width(), 662);
    EXPECT_EQ(Form1->Height(), 618);
    ASSERT_EQ(Form1->ControlCount(), 3);
    EXPECT_EQ(Form1->Controls(0), Form1->Image1);
    EXPECT_EQ(Form1->Controls(1), Form1->SpeedButton1);
    EXPECT_EQ(Form1->Controls(2), Form1->SpinEdit1);

    const auto bounds = [](const vcl::TControl* c) { return std::array {c->Left(), c->Top(), c->Width(), c->Height()}; };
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

TEST_F(HeadlessForm, DepthOneIsTheOuterTriangle)
{
    const std::vector<Triangle> expected {{{{5, 5}, {325, 554}, {645, 5}}}};
    EXPECT_EQ(DrawnTriangles("1"), expected);
}

TEST_F(HeadlessForm, DepthTwoRoundsTheTieToEven)
{
    const std::vector<Triangle> expected {
        {{{5, 5}, {165, 280}, {325, 5}}},
        {{{165, 280}, {325, 554}, {485, 280}}},
        {{{325, 5}, {485, 280}, {645, 5}}},
    };
    EXPECT_EQ(DrawnTriangles("2"), expected);
}

TEST_F(HeadlessForm, DepthThreeDrawsNineTrianglesDepthFirst)
{
    const std::vector<Triangle> drawn = DrawnTriangles("3");
    ASSERT_EQ(drawn.size(), 9u);
    EXPECT_EQ(drawn.front(), (Triangle {{{5, 5}, {85, 142}, {165, 5}}}));
    EXPECT_EQ(drawn[1], (Triangle {{{85, 142}, {165, 280}, {245, 142}}}));
    EXPECT_EQ(drawn[3], (Triangle {{{165, 280}, {245, 417}, {325, 280}}}));
    EXPECT_EQ(drawn.back(), (Triangle {{{485, 5}, {565, 142}, {645, 5}}}));
}

TEST_F(HeadlessForm, PictureMatchesTheLiteralRecursion)
{
    for (int depth : {1, 2, 5, 9}) {
        Form1->SpinEdit1->SetValue(depth);
        Form1->SpeedButton1Click(Form1);
        const gdi::Bitmap expected = reference::Picture(depth);
        const gdi::Bitmap picture = Picture();
        for (int y = 0; y < expected.Height(); ++y) {
            for (int x = 0; x < expected.Width(); ++x)
                ASSERT_EQ(picture.Pixel(x, y), expected.Pixel(x, y)) << "depth " << depth << " at " << x << ", " << y;
        }
    }
}

class HeadlessClearing : public HeadlessForm, public testing::WithParamInterface<std::string> { };

TEST_P(HeadlessClearing, LeavesOnlyTheFrame)
{
    Form1->SpinEdit1->SetValue(4);
    Form1->SpeedButton1Click(Form1);
    ASSERT_EQ(TargetDepth, 4);

    Form1->SpinEdit1->SetText(GetParam());
    Form1->SpeedButton1Click(Form1);
    const gdi::Bitmap picture = Picture();
    for (int y = 0; y < 555; ++y) {
        for (int x = 0; x < 653; ++x) {
            const bool frame = x == 0 || y == 0 || x == 652 || y == 554;
            ASSERT_EQ(picture.Pixel(x, y), frame ? gdi::Black : gdi::White) << x << ", " << y;
        }
    }
    EXPECT_EQ(TargetDepth, 4) << "a cleared picture leaves the depth as it was";
}

INSTANTIATE_TEST_SUITE_P(Form, HeadlessClearing, testing::Values("0", "-3", "", "-", "abc", "1.5", "-2147483648"),
    [](const testing::TestParamInfo<std::string>& info) {
        std::string name;
        for (char c : info.param)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return "Text_" + name + "_" + std::to_string(info.index);
    });

}
