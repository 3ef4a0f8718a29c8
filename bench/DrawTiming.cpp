// SPDX-License-Identifier: MIT
// The handler's clearing and redraws timed without a benchmark library, so that the Windows build can
// be timed under Wine beside the Linux build: medians of 31 batches, in microseconds per call.
//
// sierpinski_timing first DEPTH handler|plain|literal [TEXT_HEIGHT] times one first drawing as a user
// meets it, in this fresh process: the form made as the program makes it, laid out for a screen whose
// text is TEXT_HEIGHT pixels high (13, the stored layout's, if not given), its drawing at depth 1 on
// activation, then the one drawing at DEPTH, by the handler, by the yardstick (PlainRecursion, in a
// picture of its own of the same size) or by the handler with SubdivideLiterally; the yardstick and
// the literal handler draw the activation's too.
//
// sierpinski_timing activation [TEXT_HEIGHT] times the drawing on activation alone, the first one
// on a new picture, up to the pixels as painting reads them.
//
// sierpinski_timing floor [TEXT_HEIGHT] times the floor of a drawing: a memset and a memcpy of the
// picture's bytes.
#include "PlainRecursion.h"
#include "Unit1.h"
#include "vcl/Round.h"
#include "vcl/TApplication.h"
#include "vcl/TCanvas.h"
#include "vcl/TFont.h"
#include "vcl/TImage.h"
#include "vcl/TScreen.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TWidgetSet.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

volatile std::uint32_t Sink;

// The pixels as painting reads them, so that a clearing still owed is written.
void Show()
{
    Sink = Form1->Image1->Picture()->ScanLine(0)[0];
}

template <typename Call>
double MedianMicroseconds(int perBatch, Call&& call)
{
    std::vector<double> batches;
    for (int batch = 0; batch < 31; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < perBatch; ++i)
            call();
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        batches.push_back(spent.count() / perBatch);
    }
    std::nth_element(batches.begin(), batches.begin() + 15, batches.end());
    return batches[15];
}

void Redraw(int depth)
{
    Form1->SpinEdit1->SetValue(depth);
    Form1->SpeedButton1Click(Form1->SpeedButton1);
    Show();
}

// The handler as written with the recursion as written: the same clearing and description, and
// SubdivideLiterally where the handler calls SubdivideTriangle.
void LiteralHandler(vcl::TObject*)
{
    Form1->Image1->Canvas()->Brush()->SetColor(vcl::clWhite);
    Form1->Image1->Canvas()->Rectangle(0, 0, Form1->Image1->Width(), Form1->Image1->Height());
    Form1->Image1->SetDescription("пусто");
    if (Form1->SpinEdit1->Value() > 0) {
        TargetDepth = Form1->SpinEdit1->Value();
        SubdivideLiterally(0, Form1->ScaleX(5), Form1->ScaleY(5), Form1->ScaleX(325), Form1->ScaleY(554),
            Form1->ScaleX(645), Form1->ScaleY(5));
        Form1->Image1->SetDescription("глубина " + std::to_string(TargetDepth));
    }
}

// The yardstick's picture, of the form's picture's size, and its drawing of the form's triangle.
std::vector<std::uint32_t> YardstickPixels;

void Yardstick(vcl::TObject*)
{
    const int width = Form1->Image1->Width();
    const int height = Form1->Image1->Height();
    if (YardstickPixels.empty())
        YardstickPixels.resize(std::size_t(width) * std::size_t(height));
    PlainRecursion(YardstickPixels.data(), width, height)
        .Draw(Form1->SpinEdit1->Value(), Form1->ScaleX(5), Form1->ScaleY(5), Form1->ScaleX(325), Form1->ScaleY(554),
            Form1->ScaleX(645), Form1->ScaleY(5));
    Sink = YardstickPixels[0];
}

enum class Drawer { Handler, Yardstick, Literal };

// The form laid out as on a screen whose text is this many pixels high, with room for any layout.
void LayOutFor(int textHeight)
{
    vcl::TScreen screen;
    screen.PixelsPerInch = vcl::MulDiv(96, textHeight, 13);
    screen.WorkArea = {0, 0, 8000, 8000};
    screen.TextHeight = [textHeight](const vcl::TFont&) { return textHeight; };
    Form1->LayOut(screen);
}

// One first drawing at the depth, after the activation's, in microseconds.
double FirstDrawing(int depth, Drawer drawer)
{
    if (drawer == Drawer::Yardstick)
        Form1->OnActivate = Yardstick;
    if (drawer == Drawer::Literal)
        Form1->OnActivate = LiteralHandler;
    Form1->Show();
    if (drawer != Drawer::Yardstick)
        Show();
    Form1->SpinEdit1->SetValue(depth);
    const auto start = std::chrono::steady_clock::now();
    if (drawer == Drawer::Yardstick) {
        Yardstick(Form1->SpeedButton1);
    } else {
        if (drawer == Drawer::Literal)
            LiteralHandler(Form1->SpeedButton1);
        else
            Form1->SpeedButton1Click(Form1->SpeedButton1);
        Show();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

// The activation's drawing by the handler, in microseconds.
double ActivationSpent = 0;

void TimedActivation(vcl::TObject* sender)
{
    const auto start = std::chrono::steady_clock::now();
    Form1->SpeedButton1Click(sender);
    Show();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    ActivationSpent = spent.count();
}

}

int main(int argc, char* argv[])
{
    vcl::TApplication application(nullptr);
    application.CreateForm(Form1);
    Form1->SpinEdit1->OnChange = nullptr;
    if ((argc == 4 || argc == 5) && std::string_view(argv[1]) == "first") {
        const std::string_view name(argv[3]);
        const Drawer drawer = name == "plain" ? Drawer::Yardstick
            : name == "literal"               ? Drawer::Literal
                                              : Drawer::Handler;
        if (argc == 5)
            LayOutFor(std::atoi(argv[4]));
        std::printf("%.2f\n", FirstDrawing(std::atoi(argv[2]), drawer));
        return 0;
    }
    if ((argc == 2 || argc == 3) && std::string_view(argv[1]) == "activation") {
        if (argc == 3)
            LayOutFor(std::atoi(argv[2]));
        Form1->OnActivate = TimedActivation;
        Form1->Show();
        std::printf("%.2f\n", ActivationSpent);
        return 0;
    }
    if ((argc == 2 || argc == 3) && std::string_view(argv[1]) == "floor") {
        if (argc == 3)
            LayOutFor(std::atoi(argv[2]));
        const std::size_t bytes = std::size_t(Form1->Image1->Width()) * std::size_t(Form1->Image1->Height()) * 4;
        std::vector<unsigned char> from(bytes, 0x5A);
        std::vector<unsigned char> to(bytes, 0);
        std::printf("%.2f\n", MedianMicroseconds(20, [&] {
            std::memset(to.data(), 0xFF, bytes);
            Sink = to[bytes / 2];
            std::memcpy(to.data(), from.data(), bytes);
            Sink = to[bytes / 3];
        }));
        return 0;
    }

    // A line drawn with LineTo, which lists nothing, makes the clearing after it write every pixel.
    std::printf("%-24s %10.1f\n", "clear", MedianMicroseconds(200, [] {
        Form1->Image1->Canvas()->MoveTo(1, 1);
        Form1->Image1->Canvas()->LineTo(2, 1);
        Form1->Image1->Canvas()->Brush()->SetColor(vcl::clWhite);
        Form1->Image1->Canvas()->Rectangle(0, 0, Form1->Image1->Width(), Form1->Image1->Height());
        Show();
    }));
    for (int depth : {1, 6, 10, 13, INT_MAX}) {
        Redraw(depth);
        std::printf("redraw/%-17d %10.1f\n", depth, MedianMicroseconds(100, [depth] { Redraw(depth); }));
    }
    // The yardstick's drawings at the deepest levels the handler first draws as outlines, beside the
    // handler's first redraws there, whose clearing is written whole.
    for (int depth : {7, 8, 9}) {
        std::printf("yardstick/%-14d %10.1f\n", depth, MedianMicroseconds(5, [depth] {
            Form1->SpinEdit1->SetValue(depth);
            Yardstick(Form1->SpeedButton1);
        }));
    }
    for (int depth : {1, 6, 7, 8, 9, 10, 13}) {
        std::printf("first redraw/%-11d %10.1f\n", depth, MedianMicroseconds(5, [depth] {
            Form1->Pictures.Forget();
            Redraw(depth);
        }));
    }
    // A held arrow: each step one depth up, from 1 to 20 and down again.
    std::printf("%-24s %10.1f\n", "held arrow step", MedianMicroseconds(1, [] {
        for (int depth = 1; depth <= 20; ++depth)
            Redraw(depth);
        for (int depth = 19; depth >= 1; --depth)
            Redraw(depth);
    }) / 39);
    return 0;
}
