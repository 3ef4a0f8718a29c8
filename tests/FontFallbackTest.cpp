// SPDX-License-Identifier: MIT
// Which face the form's font is shown in where its own is missing or lacks glyphs, and how that face
// and a smaller text height lay the form out.

#include "vcl/FontFallback.h"
#include "HeadlessForm.h"
#include "vcl/Round.h"
#include "vcl/TFont.h"
#include "vcl/TFormLayout.h"
#include "vcl/TScreen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A face as a fake system has it: the face it really renders in, its glyphs of the form's texts, and
// the text height it gives for the form's 11-pixel font at a resolution.
struct FakeFace {
    std::string renders;
    vcl::TGlyphCoverage coverage;
    int (*height)(int pixelsPerInch);
};

int Scalable13(int pixelsPerInch)
{
    return vcl::MulDiv(13, pixelsPerInch, 96);
}
int Scalable12(int pixelsPerInch)
{
    return vcl::MulDiv(12, pixelsPerInch, 96);
}
int Scalable15(int pixelsPerInch)
{
    return vcl::MulDiv(15, pixelsPerInch, 96);
}
// A bitmap face whose smallest size on a 120-dpi screen is 16 pixels high.
int Bitmap16(int)
{
    return 16;
}

constexpr auto Complete = vcl::TGlyphCoverage::Complete;
constexpr auto Partial = vcl::TGlyphCoverage::Partial;

// A system with these faces and fallbacks; any other face renders as "Substitute", 12 pixels high.
vcl::TScreen System(std::map<std::string, FakeFace> faces, std::vector<std::string> fallbacks, int pixelsPerInch = 96,
    gdi::Rect workArea = {0, 0, 1280, 1024})
{
    faces.emplace("Substitute", FakeFace {"Substitute", Complete, Scalable12});
    const auto find = [faces](const vcl::TFont& font) {
        const auto face = faces.find(font.Name);
        return face != faces.end() ? face->second : faces.at("Substitute");
    };
    vcl::TScreen screen;
    screen.PixelsPerInch = pixelsPerInch;
    screen.WorkArea = workArea;
    screen.TextHeight = [find](const vcl::TFont& font) { return find(font).height(font.PixelsPerInch); };
    screen.Face = [find](const vcl::TFont& font, std::string_view) {
        const FakeFace face = find(font);
        return vcl::TFaceMetrics {face.renders, face.coverage, face.height(font.PixelsPerInch)};
    };
    screen.FallbackFaces = std::move(fallbacks);
    return screen;
}

struct FallbackCase {
    const char* name;
    std::map<std::string, FakeFace> faces;
    std::vector<std::string> fallbacks;
    std::vector<std::string> chosen;
};

void PrintTo(const FallbackCase& c, std::ostream* out)
{
    *out << c.name;
}

class FontFallbackRule : public testing::TestWithParam<FallbackCase> { };

TEST_P(FontFallbackRule, OwnFaceWhereItHasTheGlyphsElseTheNearestInHeight)
{
    const FallbackCase& c = GetParam();
    vcl::TFont font;
    EXPECT_EQ(vcl::FacesFor(font, 13, "Нарисовать0123456789", System(c.faces, c.fallbacks)), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontFallbackRule,
    testing::Values(
        FallbackCase {"OwnFaceHasEveryGlyph",
            {{"MS Sans Serif", {"MS Sans Serif", Complete, Scalable13}}, {"Tahoma", {"Tahoma", Complete, Scalable13}}},
            {"Tahoma"}, {"MS Sans Serif", "Tahoma"}},
        // A bitmap face of a Western code page has no Cyrillic letters.
        FallbackCase {"OwnFaceLacksGlyphs",
            {{"MS Sans Serif", {"MS Sans Serif", Partial, Scalable13}},
                {"Microsoft Sans Serif", {"Microsoft Sans Serif", Complete, Scalable15}},
                {"Tahoma", {"Tahoma", Complete, Scalable13}}},
            {"Microsoft Sans Serif", "Tahoma"}, {"Tahoma", "Microsoft Sans Serif"}},
        FallbackCase {"TieGoesToThePlatformsOrder",
            {{"MS Sans Serif", {"MS Sans Serif", Partial, Scalable13}},
                {"Microsoft Sans Serif", {"Microsoft Sans Serif", Complete, Scalable13}},
                {"Tahoma", {"Tahoma", Complete, Scalable13}}},
            {"Microsoft Sans Serif", "Tahoma"}, {"Microsoft Sans Serif", "Tahoma"}},
        // A face the system does not have renders as another, which competes under its real name.
        FallbackCase {"MissingFacesAreTheirSubstitutes", {}, {"Microsoft Sans Serif", "Tahoma"}, {"Substitute"}},
        FallbackCase {"NoFaceHasTheGlyphs",
            {{"MS Sans Serif", {"MS Sans Serif", Partial, Scalable13}},
                {"Substitute", {"Substitute", Partial, Scalable12}}},
            {"Tahoma"}, {"MS Sans Serif"}}),
    [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

// Asking about a face costs the window system a font match: the fit asks about a face only once the
// order of the faces before it depends on it, and stops at the first that fits.
struct AskedCase {
    const char* name;
    std::map<std::string, FakeFace> faces;
    std::vector<std::string> fallbacks;
    std::vector<std::string> asked;
    std::string chosen;
};

void PrintTo(const AskedCase& c, std::ostream* out)
{
    *out << c.name;
}

class FacesAsked : public HeadlessForm, public testing::WithParamInterface<AskedCase> { };

TEST_P(FacesAsked, OnlyUntilTheFittingFaceIsKnown)
{
    const AskedCase& c = GetParam();
    std::vector<std::string> asked;
    vcl::TScreen screen = System(c.faces, c.fallbacks);
    screen.Face = [face = screen.Face, &asked](const vcl::TFont& font, std::string_view texts) {
        asked.push_back(font.Name);
        return face(font, texts);
    };
    EXPECT_EQ(vcl::FittingFont(Form1->StoredLayout(), *Form1->Font(), screen).Face, c.chosen);
    EXPECT_EQ(asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(Fit, FacesAsked,
    testing::Values(AskedCase {"OwnFaceWithEveryGlyph", {{"MS Sans Serif", {"MS Sans Serif", Complete, Scalable13}}},
                        {"Tahoma", "Arial"}, {"MS Sans Serif"}, "MS Sans Serif"},
        // Nothing asked later can come before a face of the stored height.
        AskedCase {"FallbackOfTheStoredHeight",
            {{"MS Sans Serif", {"MS Sans Serif", Partial, Scalable13}}, {"Tahoma", {"Tahoma", Complete, Scalable13}},
                {"Arial", {"Arial", Complete, Scalable13}}},
            {"Tahoma", "Arial"}, {"MS Sans Serif", "Tahoma"}, "Tahoma"},
        AskedCase {"NearerFallbackAfterAFartherOne",
            {{"MS Sans Serif", {"MS Sans Serif", Partial, Scalable13}},
                {"Microsoft Sans Serif", {"Microsoft Sans Serif", Complete, Scalable15}},
                {"Tahoma", {"Tahoma", Complete, Scalable13}}, {"Arial", {"Arial", Complete, Scalable13}}},
            {"Microsoft Sans Serif", "Tahoma", "Arial"}, {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"}, "Tahoma"},
        // With no face of the stored height every one is asked about, the own face's stand-in once.
        AskedCase {"NoFaceOfTheStoredHeight",
            {{"MS Sans Serif", {"Substitute", Complete, Scalable12}},
                {"Microsoft Sans Serif", {"Microsoft Sans Serif", Complete, Scalable15}}},
            {"Microsoft Sans Serif", "Arial"}, {"MS Sans Serif", "Microsoft Sans Serif", "Arial"}, "Substitute"}),
    [](const testing::TestParamInfo<AskedCase>& info) { return std::string(info.param.name); });

TEST(FontFallback, FaceNamesMatchWithoutRegardToCase)
{
    EXPECT_TRUE(vcl::SameFace("MS Sans Serif", "ms sans SERIF"));
    EXPECT_FALSE(vcl::SameFace("MS Sans Serif", "MS Sans Serif Bold"));
    EXPECT_FALSE(vcl::SameFace("Tahoma", "Tahomb"));
}

// The form's own texts: the button's caption and what the spin box takes.
TEST_F(HeadlessForm, StoredLayoutKnowsItsFaceAndTexts)
{
    const vcl::TFormLayout& stored = Form1->StoredLayout();
    EXPECT_EQ(stored.Face, "MS Sans Serif");
    EXPECT_NE(stored.Texts.find("Нарисовать"), std::string::npos) << stored.Texts;
    EXPECT_NE(stored.Texts.find("0123456789"), std::string::npos) << stored.Texts;
}

// A face whose lines are lower than the stored 13 pixels keeps the stored places and sizes.
TEST_F(HeadlessForm, SmallerTextHeightNeverShrinksTheLayout)
{
    const vcl::TFormLayout& stored = Form1->StoredLayout();
    const vcl::TFormLayout layout = vcl::LayoutFor(stored, *Form1->Font(), System({}, {"Tahoma"}));
    EXPECT_EQ(layout.Face, "Substitute");
    EXPECT_EQ(layout.TextHeight, 12);
    EXPECT_EQ(layout.Bounds, stored.Bounds);
    EXPECT_EQ(layout.MinimumClientWidth, stored.MinimumClientWidth);
    EXPECT_EQ(layout.MinimumClientHeight, stored.MinimumClientHeight);
    for (std::size_t i = 0; i < stored.Controls.size(); ++i)
        EXPECT_EQ(layout.Controls[i], stored.Controls[i]) << i;

    Form1->ApplyLayout(layout);
    EXPECT_EQ(Form1->Font()->Name, "Substitute");
    EXPECT_EQ(Form1->Image1->Width(), 653);
    EXPECT_EQ(Form1->Image1->Height(), 555);
}

// At 120 dpi on 1366 x 768 with a taskbar the work area is 744 rows: the bitmap face's smallest size,
// 16 pixels, would make the window 761 rows high, so the fit goes on with the fallback's sizes.
TEST_F(HeadlessForm, FitGoesOnWithTheFallbacksSizes)
{
    const vcl::TScreen screen = System(
        {{"MS Sans Serif", {"MS Sans Serif", Complete, Bitmap16}}, {"Tahoma", {"Tahoma", Complete, Scalable13}}},
        {"Tahoma"}, 120, {0, 0, 1366, 744});
    const vcl::TFormLayout layout = vcl::LayoutFor(Form1->StoredLayout(), *Form1->Font(), screen);
    EXPECT_EQ(layout.Face, "Tahoma");
    EXPECT_EQ(layout.TextHeight, 15);
    EXPECT_EQ(layout.PixelsPerInch, 114);
    EXPECT_LE(layout.Bounds.bottom, 744);
    EXPECT_EQ(layout.Bounds.Height(), vcl::MulDiv(618, 15, 13));

    // Where the screen is large enough the own face keeps its size.
    const vcl::TFormLayout roomy = vcl::LayoutFor(Form1->StoredLayout(), *Form1->Font(),
        System({{"MS Sans Serif", {"MS Sans Serif", Complete, Bitmap16}}, {"Tahoma", {"Tahoma", Complete, Scalable13}}},
            {"Tahoma"}, 120, {0, 0, 1920, 1040}));
    EXPECT_EQ(roomy.Face, "MS Sans Serif");
    EXPECT_EQ(roomy.TextHeight, 16);
    EXPECT_EQ(roomy.PixelsPerInch, 120);
}

}
