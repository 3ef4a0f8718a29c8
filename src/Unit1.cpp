// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "SubdivisionLevels.h"
#include "Texts.h"

#include "vcl/Round.h"
#include "vcl/TCanvas.h"
#include "vcl/TImage.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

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
        SpinEdit1->SetAccessibleEmptyText(Texts::Empty);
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

// A level of the kept levels on the canvas: its picture, or its outlines.
void DrawLevel(TCanvas* Canvas, SubdivisionLevels& Kept, std::int64_t Level)
{
    if (const SubdivisionLevels::Picture* picture = Kept.PictureToDraw(Level))
        Canvas->DrawPixels(*picture);
    else
        Kept.ForEachOutline(Level, [Canvas](const SubdivisionLevels::Triangle& T) { DrawWholeTriangle(Canvas, T); });
}

}

void SubdivideTriangle(std::int32_t Depth, double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    // This triangle is the first of the levels down to the target; with none, the recursion as
    // written would never reach the target and draw nothing.
    const std::int64_t levels = std::int64_t(TargetDepth) - Depth;
    if (levels < 1)
        return;

    const auto outer = SubdivisionLevels::Taken(X1, Y1, X2, Y2, X3, Y3);
    if (!outer) {
        SubdivideLiterally(Depth, X1, Y1, X2, Y2, X3, Y3);
        return;
    }
    TCanvas* canvas = Form1->Image1->Canvas();
    const gdi::Rect bounds = canvas->ClipRect();
    if (!Levels || !Levels->IsFor(*outer, bounds.right, bounds.bottom))
        Levels = std::make_unique<SubdivisionLevels>(*outer, bounds.right, bounds.bottom);
    DrawLevel(canvas, *Levels, levels);
    canvas->Refresh();
}

const SubdivisionLevels* KeptSubdivisionLevels()
{
    return Levels.get();
}

void ForgetSubdivisionLevels()
{
    Levels.reset();
}
