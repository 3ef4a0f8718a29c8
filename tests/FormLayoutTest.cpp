// SPDX-License-Identifier: MIT
// Which layout the program's form gets on a screen: the font's resolution that fits, every place and
// size scaled from the stored layout, and the window moved inside the work area; and where a shown
// window laid out again goes.

#include "HeadlessForm.h"
#include "TableRow.h"
#include "vcl/Round.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/TFormLayout.h"
#include "vcl/TScreen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vcl {

void PrintTo(const gdi::Rect& r, std::ostream* out)
{
    *out << "[" << r.left << ", " << r.right << ") x [" << r.top << ", " << r.bottom << ")";
}

void PrintTo(const TClientSize& size, std::ostream* out)
{
    *out << size.Width << " x " << size.Height;
}

void PrintTo(const TFormLayout& layout, std::ostream* out)
{
    *out << layout.PixelsPerInch << " dpi, text " << layout.TextHeight << ", window ";
    PrintTo(layout.Bounds, out);
    *out << ", client at least " << layout.MinimumClientWidth << " x " << layout.MinimumClientHeight;
    for (const TControlLayout& control : layout.Controls) {
        *out << ", ";
        PrintTo(control.Bounds, out);
        if (control.ArrowWidth)
            *out << " arrows " << control.ArrowWidth;
    }
}

}

namespace {

using table::PrintTo;

// A screen whose font renders 13 pixels high at 96 dpi, in proportion elsewhere.
vcl::TScreen Screen(int pixelsPerInch, gdi::Rect workArea)
{
    return {pixelsPerInch, workArea, [](const vcl::TFont& font) { return vcl::MulDiv(13, font.PixelsPerInch, 96); }, {},
        {}};
}

struct LayoutCase {
    const char* name;
    int pixelsPerInch;
    gdi::Rect workArea;
    int fontPixelsPerInch;
    int textHeight;
    gdi::Rect window;
    int frameWidth = 0;
    int frameHeight = 0;
};

class FormLayoutRule : public HeadlessForm, public testing::WithParamInterface<LayoutCase> { };

// Every place and size is the stored one times the text height over 13, each rounded on its own.
TEST_P(FormLayoutRule, ScalesTheStoredLayoutByTheFittingTextHeight)
{
    const LayoutCase& c = GetParam();
    const vcl::TFormLayout& stored = Form1->StoredLayout();
    vcl::TScreen screen = Screen(c.pixelsPerInch, c.workArea);
    screen.FrameWidth = c.frameWidth;
    screen.FrameHeight = c.frameHeight;
    const vcl::TFormLayout layout = vcl::LayoutFor(stored, *Form1->Font(), screen);
    EXPECT_EQ(layout.PixelsPerInch, c.fontPixelsPerInch);
    EXPECT_EQ(layout.TextHeight, c.textHeight);
    EXPECT_EQ(layout.Bounds, c.window);
    EXPECT_EQ(layout.MinimumClientWidth, vcl::MulDiv(662 - 8, c.textHeight, 13));
    EXPECT_EQ(layout.MinimumClientHeight, vcl::MulDiv(618 - 34, c.textHeight, 13));
    ASSERT_EQ(layout.Controls.size(), stored.Controls.size());
    for (std::size_t i = 0; i < stored.Controls.size(); ++i) {
        const gdi::Rect& from = stored.Controls[i].Bounds;
        const gdi::Rect& to = layout.Controls[i].Bounds;
        const auto scaled = [&](int value) { return vcl::MulDiv(value, c.textHeight, 13); };
        EXPECT_EQ(to.left, scaled(from.left)) << i;
        EXPECT_EQ(to.top, scaled(from.top)) << i;
        EXPECT_EQ(to.Width(), scaled(from.Width())) << i;
        EXPECT_EQ(to.Height(), scaled(from.Height())) << i;
        EXPECT_EQ(layout.Controls[i].ArrowWidth, scaled(stored.Controls[i].ArrowWidth)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Form, FormLayoutRule,
    testing::Values(LayoutCase {"StoredPlaceFits", 96, {0, 0, 1280, 1024}, 96, 13, {299, 114, 961, 732}},
        LayoutCase {"MovedUpAndLeft", 96, {0, 0, 800, 700}, 96, 13, {138, 82, 800, 700}},
        LayoutCase {"BelowATopPanel", 96, {0, 200, 1280, 1024}, 96, 13, {299, 200, 961, 818}},
        LayoutCase {"TooSmallStaysStored", 96, {0, 0, 640, 480}, 96, 13, {0, 0, 662, 618}},
        LayoutCase {"DoubleResolution", 192, {0, 0, 3840, 2160}, 192, 26, {598, 228, 1922, 1464}},
        // 618 * 23 / 13 rows would not fit 1080: the font is rendered at the highest resolution that does.
        LayoutCase {"ScaledLessToFit", 192, {0, 0, 1920, 1080}, 166, 22, {506, 34, 1626, 1080}},
        LayoutCase {"NeverBelowStored", 192, {0, 0, 640, 480}, 96, 13, {0, 0, 662, 618}},
        // A frame no thicker than the stored one's, scaled, changes nothing.
        LayoutCase {"ThinFrame", 192, {0, 0, 1920, 1080}, 166, 22, {506, 34, 1626, 1080}, 4, 30},
        // A title bar of 100 rows around the 988 rows of client area at 22 would not fit 1080.
        LayoutCase {"ThickFrameScaledLess", 192, {0, 0, 1920, 1080}, 158, 21, {483, 37, 1555, 1080}, 16, 100},
        // Its client area at the stored size, the window grows by the frame beyond the stored one.
        LayoutCase {"ThickFrameAtStored", 96, {0, 0, 1280, 1024}, 96, 13, {299, 114, 299 + 674, 114 + 664}, 20, 80}),
    table::RowName());

struct GrownCase {
    const char* name;
    gdi::Rect area;
    gdi::Rect shown;
    int width;
    int height;
    int left;
    int top;
};

class GrownInsideRule : public testing::TestWithParam<GrownCase> { };

// A shown window laid out again keeps its place but for the sides it grows past.
TEST_P(GrownInsideRule, MovesBackOnlyAlongTheSidesItGrowsPast)
{
    const GrownCase& c = GetParam();
    EXPECT_EQ(vcl::GrownInside(c.shown, c.width, c.height, c.area),
        (gdi::Rect {c.left, c.top, c.left + c.width, c.top + c.height}));
}

INSTANTIATE_TEST_SUITE_P(Form, GrownInsideRule,
    testing::Values(GrownCase {"StaysWhereItFits", {0, 0, 2560, 1600}, {100, 100, 760, 693}, 1270, 1162, 100, 100},
        GrownCase {"MovesLeftFromTheRightEdge", {0, 0, 2560, 1600}, {1800, 100, 2460, 693}, 1270, 1162, 1290, 100},
        GrownCase {"MovesUpFromTheBottomEdge", {0, 0, 2560, 1600}, {100, 1000, 760, 1593}, 1270, 1162, 100, 438},
        GrownCase {"MovesIntoTheCorner", {0, 0, 2560, 1600}, {1800, 1000, 2460, 1593}, 1270, 1162, 1290, 438},
        GrownCase {"ScreenOfItsOwnOrigin", {1280, 0, 3840, 1600}, {3100, 950, 3760, 1543}, 1270, 1162, 2570, 438},
        // Larger than the area, it goes to the area's left and top edges.
        GrownCase {"LargerThanTheArea", {0, 0, 1000, 800}, {300, 100, 960, 693}, 1270, 1162, 0, 0},
        // Over the left edge, where the screen beside shows it, it does not move right.
        GrownCase {"OverTheLeftEdgeStays", {1280, 0, 3840, 1600}, {1000, 100, 1660, 693}, 1270, 1162, 1000, 100},
        GrownCase {"OverTheLeftEdgeAndTooWide", {1280, 0, 3840, 1600}, {1000, 100, 1660, 693}, 3000, 1162, 1000, 100},
        // Past an edge where the user left it, a window that does not grow there stays.
        GrownCase {"ShrinksWhereTheUserLeftIt", {0, 0, 2560, 1600}, {2000, 1200, 3270, 2362}, 660, 593, 2000, 1200},
        GrownCase {"SameSizeWhereTheUserLeftIt", {0, 0, 2560, 1600}, {2400, 1200, 3060, 1793}, 660, 593, 2400, 1200},
        GrownCase {"GrowsOnlyInHeight", {0, 0, 2560, 1600}, {2400, 1200, 3060, 1793}, 660, 700, 2400, 900}),
    table::RowName());

struct FramedCase {
    const char* name;
    gdi::Rect area;
    int width;
    int height;
    vcl::TFramedLayout layout;
};

class FramedLayoutRule : public testing::TestWithParam<FramedCase> { };

// Once framed, a window is laid out again only where it does not fit its screen's work area.
TEST_P(FramedLayoutRule, LaysOutAgainOnlyWhatDoesNotFit)
{
    const FramedCase& c = GetParam();
    EXPECT_EQ(vcl::LayoutOnceFramed(c.width, c.height, c.area), c.layout);
}

using enum vcl::TFramedLayout;
INSTANTIATE_TEST_SUITE_P(Form, FramedLayoutRule,
    testing::Values(FramedCase {"Fits", {0, 0, 1920, 1080}, 662, 618, Kept},
        FramedCase {"FillsTheAreaExactly", {0, 0, 1920, 1080}, 1920, 1080, Kept},
        FramedCase {"OnePixelTooWide", {0, 0, 1920, 1080}, 1921, 618, LaidOutAgain},
        FramedCase {"OnePixelTooHigh", {0, 0, 1920, 1080}, 662, 1081, LaidOutAgain},
        FramedCase {"TooLargeBothWays", {0, 0, 800, 600}, 1306, 1168, LaidOutAgain},
        // The area's size counts, not where the screen is.
        FramedCase {"ScreenOfItsOwnOrigin", {1280, 40, 3840, 1600}, 2560, 1560, Kept},
        FramedCase {"TooHighForAScreenOfItsOwnOrigin", {1280, 40, 3840, 1600}, 2560, 1561, LaidOutAgain}),
    table::RowName());

struct LeastCase {
    const char* name;
    int minimumWidth;
    int minimumHeight;
    gdi::Rect area;
    int frameWidth;
    int frameHeight;
    vcl::TClientSize least;
};

class LeastClientRule : public testing::TestWithParam<LeastCase> { };

// A user shrinks the window down to its picture and controls, or to what its screen's work area holds.
TEST_P(LeastClientRule, HoldsTheContentOrFitsTheArea)
{
    const LeastCase& c = GetParam();
    vcl::TScreen screen;
    screen.WorkArea = c.area;
    screen.FrameWidth = c.frameWidth;
    screen.FrameHeight = c.frameHeight;
    EXPECT_EQ(vcl::LeastClientSize(c.minimumWidth, c.minimumHeight, screen), c.least);
}

INSTANTIATE_TEST_SUITE_P(Form, LeastClientRule,
    testing::Values(LeastCase {"NoContent", 0, 0, {0, 0, 1280, 1024}, 8, 34, {0, 0}},
        LeastCase {"NoArea", 654, 584, {}, 0, 0, {0, 0}},
        LeastCase {"FrameWiderThanTheArea", 654, 584, {0, 0, 4, 20}, 8, 34, {0, 0}},
        LeastCase {"TheContentBeforeFraming", 654, 584, {0, 0, 1280, 1024}, 0, 0, {654, 584}},
        LeastCase {"TheContentInAFrame", 654, 584, {0, 0, 1280, 1024}, 2, 25, {654, 584}},
        // The frame and the content fill the area to the last pixel.
        LeastCase {"FillsTheAreaExactly", 1308, 1168, {0, 40, 1316, 1242}, 8, 34, {1308, 1168}},
        LeastCase {"OnePixelTooWide", 1308, 1168, {0, 0, 1315, 1242}, 8, 34, {1307, 1168}},
        LeastCase {"OnePixelTooHigh", 1308, 1168, {0, 0, 1316, 1201}, 8, 34, {1308, 1167}},
        LeastCase {"AreaSmallerBothWays", 654, 584, {0, 0, 640, 480}, 8, 34, {632, 446}},
        // The area's size counts, not where the screen is.
        LeastCase {"ScreenOfItsOwnOrigin", 654, 584, {1280, 32, 1920, 512}, 2, 25, {638, 455}}),
    table::RowName());

// Laid out again for another screen, the form gets that screen's layout, not a rescaling of the last.
TEST_F(HeadlessForm, LaysOutForEachScreenFromTheStoredLayout)
{
    Form1->LayOut(Screen(96, {0, 0, 3840, 2160}));
    const vcl::TFormLayout at96 = Form1->Layout();
    EXPECT_EQ(at96, Form1->StoredLayout());

    // Through 144 dpi, whose ratio 20 / 13 rounds places differently from 26 / 13.
    Form1->LayOut(Screen(144, {0, 0, 3840, 2160}));
    EXPECT_EQ(Form1->TextHeight(), 20);
    Form1->LayOut(Screen(192, {0, 0, 3840, 2160}));
    const vcl::TFormLayout at192 = Form1->Layout();
    EXPECT_EQ(at192, vcl::LayoutFor(Form1->StoredLayout(), *Form1->Font(), Screen(192, {0, 0, 3840, 2160})));
    EXPECT_EQ(Form1->TextHeight(), 26);
    EXPECT_EQ(Form1->Font()->PixelsPerInch, 192);
    EXPECT_EQ(Form1->Image1->Width(), 1306);
    EXPECT_EQ(Form1->SpinEdit1->ArrowWidth(), 30);
    EXPECT_EQ(at192.MinimumClientWidth, 1308);
    EXPECT_EQ(at192.MinimumClientHeight, 1168);

    Form1->LayOut(Screen(96, {0, 0, 3840, 2160}));
    EXPECT_EQ(Form1->Layout(), at96);
    EXPECT_EQ(Form1->Layout().MinimumClientWidth, 654);
    EXPECT_EQ(Form1->Layout().MinimumClientHeight, 584);
}

}
