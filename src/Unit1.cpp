// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "SubdivisionLevels.h"
#include "Texts.h"

#include "vcl/Round.h"
#include "vcl/TCanvas.h"
#include "vcl/TImage.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace vcl;

// The stored description of TForm1, built into the program from Unit1.dfm.
std::string_view Unit1Description();

TForm1* Form1 = nullptr;
std::int32_t TargetDepth = 0;

const TPublishedForm<TForm1> TForm1::Published {
    "TForm1",
    Unit1Description,
    {
        TPublishedForm<TForm1>::Field("Image1", &TForm1::Image1),
        TPublishedForm<TForm1>::Field("SpinEdit1", &TForm1::SpinEdit1),
        TPublishedForm<TForm1>::Field("SpeedButton1", &TForm1::SpeedButton1),
    },
    {
        {"SpeedButton1Click", &TForm1::SpeedButton1Click},
    },
};

void TForm1::Loaded()
{
    TForm::Loaded();
    // A description may leave a control out; the others still get their words.
    if (SpinEdit1) {
        SpinEdit1->SetAccessibleName(Texts::DepthBoxName);
        SpinEdit1->SetArrowAccessibleName(TSpinArrow::Up, Texts::UpArrowName);
        SpinEdit1->SetArrowAccessibleName(TSpinArrow::Down, Texts::DownArrowName);
        SpinEdit1->SetPressAction(Texts::PressAction);
    }
    if (SpeedButton1)
        SpeedButton1->SetPressAction(Texts::PressAction);
    if (Image1)
        Image1->SetCopyItemCaption(Texts::CopyPicture);
    // From the depth box the keyboard reaches the copy too, through the box's own menu.
    if (SpinEdit1 && Image1)
        SpinEdit1->AddMenuItem(Texts::CopyPicture, [this](TObject*) { Image1->CopyToClipboard(); });
}

void TForm1::SpeedButton1Click(TObject*)
{
    Image1->Canvas()->Brush()->SetColor(clWhite);
    Image1->Canvas()->Rectangle(0, 0, Image1->Width(), Image1->Height());
    if (SpinEdit1->Value() > 0) {
        TargetDepth = SpinEdit1->Value();
        SubdivideTriangle(0, ScaleX(5), ScaleY(5), ScaleX(325), ScaleY(554), ScaleX(645), ScaleY(5));
    }
    // What a screen reader says the picture shows, as it speaks of the picture and of the depth box,
    // whose focus it follows while the depth changes.
    const std::string description = Texts::PictureDescription(SpinEdit1->Value());
    Image1->SetDescription(description);
    SpinEdit1->SetAccessibleDescription(description);
}

void SubdivideLiterally(std::int32_t Depth, double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    ++Depth;
    if (Depth == TargetDepth) {
        DrawSegment(Form1->Image1->Canvas(), X1, Y1, X2, Y2);
        DrawSegment(Form1->Image1->Canvas(), X2, Y2, X3, Y3);
        DrawSegment(Form1->Image1->Canvas(), X3, Y3, X1, Y1);
        Form1->Image1->Canvas()->Refresh();
        return;
    }
    const double AX = double(Round((X1 + X2) / 2)), AY = double(Round((Y1 + Y2) / 2));
    const double BX = double(Round((X2 + X3) / 2)), BY = double(Round((Y2 + Y3) / 2));
    const double CX = double(Round((X1 + X3) / 2)), CY = double(Round((Y1 + Y3) / 2));
    SubdivideLiterally(Depth, X1, Y1, AX, AY, CX, CY);
    SubdivideLiterally(Depth, AX, AY, X2, Y2, BX, BY);
    SubdivideLiterally(Depth, CX, CY, BX, BY, X3, Y3);
}

namespace {

// The triangle's edges P1-P2, P2-P3 and P3-P1 in one call from its whole coordinates, each lighting
// the pixels DrawSegment lights for it.
void DrawWholeTriangle(TCanvas* Canvas, const SubdivisionLevels::Triangle& T)
{
    const std::array<gdi::Point, 4> outline {{{T[0], T[1]}, {T[2], T[3]}, {T[4], T[5]}, {T[0], T[1]}}};
    Canvas->Polyline(outline);
}

std::unique_ptr<SubdivisionLevels> Levels;

// A triangle too large for SubdivisionLevels is split into its corners, a level at a time, until every
// part packs, as a triangle of a scaled layout up to four times the stored one's does within MaxSplit
// levels; each part keeps its own levels, and a level below the split is drawn as theirs.
constexpr std::int64_t MaxSplit = 2;
struct Parts {
    SubdivisionLevels::Triangle outer {};
    int width = 0;
    int height = 0;
    std::int64_t split = 0;
    std::vector<std::unique_ptr<SubdivisionLevels>> levels;
    // The union of the parts' pictures at a level, made at its second drawing, so that a redraw puts
    // in one picture, not one for each part.
    std::map<std::int64_t, SubdivisionLevels::Picture> unions;
    std::map<std::int64_t, int> drawings;
};
std::unique_ptr<Parts> Split;

bool Packs(const SubdivisionLevels::Triangle& T)
{
    return SubdivisionLevels::WholeTriangle(T[0], T[1], T[2], T[3], T[4], T[5]).has_value();
}

// The parts of a triangle too large to pack, or nothing where they would not pack within MaxSplit levels.
Parts* PartsOf(const SubdivisionLevels::Triangle& Outer, int Width, int Height)
{
    if (Split && Split->outer == Outer && Split->width == Width && Split->height == Height)
        return Split.get();
    Split = std::make_unique<Parts>();
    Split->outer = Outer;
    Split->width = Width;
    Split->height = Height;
    std::vector<SubdivisionLevels::Triangle> parts {Outer};
    while (!std::all_of(parts.begin(), parts.end(), Packs)) {
        if (Split->split == MaxSplit) {
            Split.reset();
            return nullptr;
        }
        std::vector<SubdivisionLevels::Triangle> corners;
        for (const SubdivisionLevels::Triangle& part : parts) {
            for (const SubdivisionLevels::Triangle& corner : subdivision::Corners(part))
                corners.push_back(corner);
        }
        parts = std::move(corners);
        ++Split->split;
    }
    for (const SubdivisionLevels::Triangle& part : parts)
        Split->levels.push_back(std::make_unique<SubdivisionLevels>(part, Width, Height));
    return Split.get();
}

// The triangle in whole pixels, of any size, or nothing if a coordinate is fractional or beyond the
// limit of exact sums.
std::optional<SubdivisionLevels::Triangle> AnyWholeTriangle(
    double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    SubdivisionLevels::Triangle whole {};
    const std::array<double, 6> coordinates {X1, Y1, X2, Y2, X3, Y3};
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        const double c = coordinates[i];
        if (!(std::fabs(c) <= SubdivisionLevels::CoordinateLimit) || c != std::floor(c))
            return std::nullopt;
        whole[i] = static_cast<std::int32_t>(c);
    }
    return whole;
}

// A level of kept levels on the canvas: its picture, or its outlines.
void DrawLevel(TCanvas* Canvas, SubdivisionLevels& Kept, std::int64_t Level)
{
    if (const SubdivisionLevels::Picture* picture = Kept.PictureToDraw(Level))
        Canvas->DrawPixels(*picture);
    else
        Kept.ForEachOutline(Level, [Canvas](const SubdivisionLevels::Triangle& T) { DrawWholeTriangle(Canvas, T); });
}

// Lights in Union every pixel of Part, which has its size: 32 pixels of a row at a time, the last
// ones of a row taken with some before them again.
void AddPixels(SubdivisionLevels::Picture& Union, const SubdivisionLevels::Picture& Part)
{
    const std::vector<gdi::PixelSet::Word>& words = Part.Words();
    const int width = Part.Width();
    constexpr int WordBits = gdi::PixelSet::WordBits;
    for (int y = 0; y < Part.Height(); ++y) {
        for (int x = 0; x < width; x += 32) {
            const int at = width < 32 ? x : std::min(x, width - 32);
            const int count = std::min(32, width - at);
            const std::size_t first = std::size_t(y) * std::size_t(width) + std::size_t(at);
            const std::size_t word = first / WordBits;
            const int shift = int(first % WordBits);
            std::uint64_t bits = std::uint64_t(words[word]) >> shift;
            if (shift + count > WordBits)
                bits |= std::uint64_t(words[word + 1]) << (WordBits - shift);
            auto row = std::uint32_t(bits);
            if (count < 32)
                row &= (std::uint32_t(1) << count) - 1;
            if (row != 0)
                Union.AddRows(at, y, &row, 1);
        }
    }
}

// A level below the split: the union of the parts' pictures from its second drawing on, where every
// part draws its level from a picture; else each part's level.
void DrawParts(TCanvas* Canvas, Parts& Split, std::int64_t Level)
{
    if (const auto known = Split.unions.find(Level); known != Split.unions.end()) {
        Canvas->DrawPixels(known->second);
        return;
    }
    std::vector<const SubdivisionLevels::Picture*> pictures;
    for (const std::unique_ptr<SubdivisionLevels>& part : Split.levels)
        pictures.push_back(
            part->PathOf(Level) == SubdivisionLevels::Path::Outlines ? nullptr : &part->PictureOf(Level));
    const bool whole = std::all_of(pictures.begin(), pictures.end(), [](const auto* p) { return p != nullptr; });
    if (whole && ++Split.drawings[Level] >= 2) {
        SubdivisionLevels::Picture joined(Split.width, Split.height);
        for (const SubdivisionLevels::Picture* picture : pictures)
            AddPixels(joined, *picture);
        Canvas->DrawPixels(Split.unions.emplace(Level, std::move(joined)).first->second);
        return;
    }
    for (const std::unique_ptr<SubdivisionLevels>& part : Split.levels)
        DrawLevel(Canvas, *part, Level);
}

}

void SubdivideTriangle(std::int32_t Depth, double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    // This triangle is the first of the levels down to the target; with none, the recursion as
    // written would never reach the target and draw nothing.
    const std::int64_t levels = std::int64_t(TargetDepth) - Depth;
    if (levels < 1)
        return;

    TCanvas* canvas = Form1->Image1->Canvas();
    const gdi::Rect bounds = canvas->ClipRect();
    const auto outer = AnyWholeTriangle(X1, Y1, X2, Y2, X3, Y3);
    if (outer && Packs(*outer)) {
        if (!Levels || !Levels->IsFor(*outer, bounds.right, bounds.bottom))
            Levels = std::make_unique<SubdivisionLevels>(*outer, bounds.right, bounds.bottom);
        DrawLevel(canvas, *Levels, levels);
    } else if (Parts* parts = outer ? PartsOf(*outer, bounds.right, bounds.bottom) : nullptr) {
        if (levels <= parts->split)
            subdivision::ForEachTriangle(
                *outer, levels - 1, [canvas](const SubdivisionLevels::Triangle& T) { DrawWholeTriangle(canvas, T); });
        else
            DrawParts(canvas, *parts, levels - parts->split);
    } else {
        SubdivideLiterally(Depth, X1, Y1, X2, Y2, X3, Y3);
        return;
    }
    canvas->Refresh();
}

const SubdivisionLevels* KeptSubdivisionLevels()
{
    return Levels.get();
}

void ForgetSubdivisionLevels()
{
    Levels.reset();
    Split.reset();
}
