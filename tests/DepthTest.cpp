#include "Reference.h"
#include "SubdivisionLevels.h"
#include "Unit1.h"
#include "vcl/TApplication.h"
#include "vcl/TCanvas.h"
#include "vcl/TImage.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TWidgetSet.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace {

using Triangle = std::array<gdi::Point, 3>;

class DeepForm : public testing::Test {
protected:
    DeepForm() { application.CreateForm(Form1); }
    ~DeepForm() override { Form1 = nullptr; }

    void Redraw(int depth)
    {
        Form1->SpinEdit1->SetValue(depth);
        Form1->SpeedButton1Click(Form1->SpeedButton1);
    }

    // Compares the form's picture with a bitmap, reporting the first difference.
    static testing::AssertionResult SamePicture(const gdi::Bitmap& expected)
    {
        vcl::TCanvas* canvas = Form1->Image1->Canvas();
        for (int y = 0; y < expected.Height(); ++y) {
            for (int x = 0; x < expected.Width(); ++x) {
                if (canvas->Pixels(x, y) != vcl::RGBToColor(expected.Pixel(x, y)))
                    return testing::AssertionFailure() << "first difference at " << x << ", " << y;
            }
        }
        return testing::AssertionSuccess();
    }

    vcl::TApplication application {nullptr};
};

// The triangles the literal recursion draws at this depth, in its order.
void ReferenceTriangles(std::int32_t target, std::int32_t depth, double x1, double y1, double x2, double y2,
    double x3, double y3, std::vector<Triangle>& out)
{
    ++depth;
    if (depth == target) {
        out.push_back({{{int(x1), int(y1)}, {int(x2), int(y2)}, {int(x3), int(y3)}}});
        return;
    }
    const double ax = double(vcl::Round((x1 + x2) / 2)), ay = double(vcl::Round((y1 + y2) / 2));
    const double bx = double(vcl::Round((x2 + x3) / 2)), by = double(vcl::Round((y2 + y3) / 2));
    const double cx = double(vcl::Round((x1 + x3) / 2)), cy = double(vcl::Round((y1 + y3) / 2));
    ReferenceTriangles(target, depth, x1, y1, ax, ay, cx, cy, out);
    ReferenceTriangles(target, depth, ax, ay, x2, y2, bx, by, out);
    ReferenceTriangles(target, depth, cx, cy, bx, by, x3, y3, out);
}

TEST_F(DeepForm, EveryDepthUpToFifteenIsThePictureOfTheLiteralRecursion)
{
    // From deep to shallow and back, so that no depth profits from the one drawn just before.
    for (int depth : {15, 1, 14, 2, 13, 3, 12, 4, 11, 5, 10, 6, 9, 7, 8, 13, 11}) {
        Redraw(depth);
        EXPECT_TRUE(SamePicture(reference::Picture(depth))) << "depth " << depth;
    }
}

TEST_F(DeepForm, DepthsBeyondTheDeepestDistinctLevelDrawItsPicture)
{
    const std::int32_t deepest = reference::DeepestDistinctLevel();
    ASSERT_EQ(deepest, 13);
    for (int depth : {20, 1000, INT_MAX, 14}) {
        Redraw(depth);
        EXPECT_EQ(TargetDepth, depth);
        EXPECT_TRUE(SamePicture(reference::Picture(deepest))) << "depth " << depth;
    }
}

TEST_F(DeepForm, DistinctLevelsAreDrawnInDepthFirstOrder)
{
    for (int depth : {4, 10}) {
        Form1->SpinEdit1->SetValue(depth);
        vcl::TCanvas* canvas = Form1->Image1->Canvas();
        std::vector<gdi::Point> ends;
        canvas->SetOnChange([&] {
            ends.push_back(canvas->PenPos());
            canvas->MarkChangesSeen();
        });
        canvas->MarkChangesSeen();
        Form1->SpeedButton1Click(Form1);
        canvas->SetOnChange(nullptr);

        std::vector<Triangle> drawn;
        for (std::size_t i = 1; i + 2 < ends.size(); i += 3)
            drawn.push_back({ends[i + 2], ends[i], ends[i + 1]});
        std::vector<Triangle> expected;
        ReferenceTriangles(depth, 0, 5, 5, 325, 554, 645, 5, expected);
        EXPECT_EQ(ends.size(), 1 + 3 * expected.size());
        EXPECT_TRUE(drawn == expected) << "depth " << depth;
    }
}

TEST_F(DeepForm, OtherOuterTrianglesFollowTheLiteralRecursionToo)
{
    const std::vector<std::array<double, 6>> outers {
        {40, 3, 7, 90, 120, 61},
        {600, 500, 600, 10, 20, 250},
        {-30, -20, 700, 100, 300, 600},
        {100.5, 7.25, 3, 44, 90, 90},
    };
    for (const auto& t : outers) {
        for (int depth : {1, 3, 6, 9, 11}) {
            TargetDepth = depth;
            Form1->Image1->Canvas()->Rectangle(0, 0, 653, 555);
            SubdivideTriangle(0, t[0], t[1], t[2], t[3], t[4], t[5]);

            gdi::Bitmap expected(653, 555);
            gdi::Canvas canvas(expected);
            canvas.Rectangle(0, 0, 653, 555);
            reference::Subdivide(canvas, depth, 0, t[0], t[1], t[2], t[3], t[4], t[5]);
            EXPECT_TRUE(SamePicture(expected)) << "outer " << t[0] << "," << t[1] << " depth " << depth;
        }
    }
}

TEST(SubdivisionLevels, FindsItsLevelsAtRunTime)
{
    SubdivisionLevels levels({5, 5, 325, 554, 645, 5}, 653, 555, [](vcl::TCanvas*, const SubdivisionLevels::Triangle&) {});
    EXPECT_EQ(levels.DrawingOf(1).triangles.size(), 1u);
    EXPECT_EQ(levels.DrawingOf(10).triangles.size(), 19683u);
    EXPECT_EQ(levels.LiteralLevels(), 10);
    EXPECT_FALSE(levels.StableLevel());

    const SubdivisionLevels::Drawing* eleven = &levels.DrawingOf(11);
    EXPECT_TRUE(eleven->triangles.empty());
    EXPECT_EQ(levels.LiteralLevels(), 10);
    const SubdivisionLevels::Drawing* deepest = &levels.DrawingOf(INT_MAX);
    EXPECT_EQ(levels.StableLevel(), 13);
    EXPECT_EQ(&levels.DrawingOf(20), deepest);
    EXPECT_EQ(&levels.DrawingOf(13), deepest);
    EXPECT_NE(&levels.DrawingOf(12), deepest);
    EXPECT_EQ(&levels.DrawingOf(11), eleven);

    // A triangle whose corners coincide is stable from its first level on, which is drawn for all.
    SubdivisionLevels point({7, 7, 7, 7, 7, 7}, 20, 20, [](vcl::TCanvas*, const SubdivisionLevels::Triangle&) {});
    EXPECT_EQ(point.DrawingOf(5).triangles.size(), 1u);
    EXPECT_EQ(&point.DrawingOf(1), &point.DrawingOf(1000));
    EXPECT_EQ(point.LiteralLevels(), 1);
    EXPECT_EQ(point.StableLevel(), 1);
}

TEST(SubdivisionLevels, TakesOnlyWholeCoordinatesWithinItsLimit)
{
    EXPECT_TRUE(SubdivisionLevels::WholeTriangle(5, 5, 325, 554, 645, 5));
    const double limit = SubdivisionLevels::CoordinateLimit;
    EXPECT_TRUE(SubdivisionLevels::WholeTriangle(-limit, -limit, 5 - limit, 9 - limit, 40 - limit, 3 - limit));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(-limit - 1, 0, -limit, 9, 40 - limit, 3));
    EXPECT_TRUE(SubdivisionLevels::WholeTriangle(0, 0, double(SubdivisionLevels::MaxExtent), 0, 7, 7));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(0, 0, double(SubdivisionLevels::MaxExtent + 1), 0, 7, 7));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(5.5, 5, 325, 554, 645, 5));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(5, 5, 325, 554, 645, 1e12));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(5, 5, 325, 554, 645, std::nan("")));
}

}
