// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "Texts.h"

#include "vcl/Exceptions.h"
#include "vcl/Round.h"
#include "vcl/TCanvas.h"
#include "vcl/TImage.h"
#include "vcl/TSaveDialog.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"

#include <optional>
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
    if (!Image1)
        return;
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->SetTitle(Texts::SaveDialogTitle);
    SaveDialog1->SetFileType(Texts::PngTypeName, Texts::PngExtension);
    const auto copy = [this](TObject*) { Image1->CopyToClipboard(); };
    const auto save = [this](TObject* Sender) { SavePictureClick(Sender); };
    constexpr TShortCut SaveShortCut {'S'};
    Image1->AddMenuItem(Texts::CopyPicture, copy);
    Image1->AddMenuItem(Texts::SavePicture, save, SaveShortCut);
    AddShortCut(SaveShortCut, save);
    // From the depth box the keyboard reaches the copy and the save too, through the box's own menu.
    if (SpinEdit1) {
        SpinEdit1->AddMenuItem(Texts::CopyPicture, copy);
        SpinEdit1->AddMenuItem(Texts::SavePicture, save, SaveShortCut);
    }
}

void TForm1::SavePictureClick(TObject*)
{
    SaveDialog1->SetFileName(Texts::PictureFileName(SpinEdit1 ? SpinEdit1->Value() : 0));
    if (!SaveDialog1->Execute())
        return;
    if (const std::optional<std::string> reason = Image1->SaveToFile(SaveDialog1->FileName()))
        throw Exception(Texts::SaveFailed(SaveDialog1->FileName(), *reason));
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

void SubdivideTriangle(std::int32_t Depth, double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    // This triangle is the first of the levels down to the target; with none, the recursion as
    // written would never reach the target and draw nothing.
    const std::int64_t levels = std::int64_t(TargetDepth) - Depth;
    if (levels < 1)
        return;
    const std::optional<LevelPictures::Triangle> outer = LevelPictures::Taken(X1, Y1, X2, Y2, X3, Y3);
    if (!outer) {
        SubdivideLiterally(Depth, X1, Y1, X2, Y2, X3, Y3);
        return;
    }
    TCanvas* canvas = Form1->Image1->Canvas();
    Form1->Pictures.Draw(*canvas, *outer, levels);
    canvas->Refresh();
}
