// SPDX-License-Identifier: MIT
#include "Unit1.h"
#include "vcl/TApplication.h"
#include "vcl/TCanvas.h"
#include "vcl/TImage.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TWidgetSet.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <memory>

namespace {

// The program's form, built once from its description, without a window.
void EnsureForm()
{
    static std::unique_ptr<vcl::TApplication> application;
    if (application)
        return;
    application = std::make_unique<vcl::TApplication>(nullptr);
    application->CreateForm(Form1);
    Form1->SpinEdit1->OnChange = nullptr;
}

void Clear()
{
    Form1->Image1->Canvas()->Brush()->SetColor(vcl::clWhite);
    Form1->Image1->Canvas()->Rectangle(0, 0, Form1->Image1->Width(), Form1->Image1->Height());
}

// The handler's whole redraw, at a depth drawn before.
void BM_Redraw(benchmark::State& state)
{
    EnsureForm();
    Form1->SpinEdit1->SetValue(int(state.range(0)));
    Form1->SpeedButton1Click(Form1->SpeedButton1);
    for (auto _ : state)
        Form1->SpeedButton1Click(Form1->SpeedButton1);
}
BENCHMARK(BM_Redraw)->Arg(1)->Arg(10)->Arg(12)->Arg(13)->Arg(20)->Arg(INT_MAX)->Unit(benchmark::kMicrosecond);

// The handler's redraw as the first one after start does it, finding the levels anew.
void BM_FirstRedraw(benchmark::State& state)
{
    EnsureForm();
    Form1->SpinEdit1->SetValue(int(state.range(0)));
    for (auto _ : state) {
        ForgetSubdivisionLevels();
        Form1->SpeedButton1Click(Form1->SpeedButton1);
    }
}
BENCHMARK(BM_FirstRedraw)->Arg(1)->Arg(10)->Arg(12)->Arg(13)->Arg(20)->Arg(INT_MAX)->Unit(benchmark::kMicrosecond);

// The handler's clearing followed by the plain recursion.
void BM_LiteralRecursion(benchmark::State& state)
{
    EnsureForm();
    for (auto _ : state) {
        Clear();
        TargetDepth = int(state.range(0));
        SubdivideLiterally(0, 5, 5, 325, 554, 645, 5);
    }
}
BENCHMARK(BM_LiteralRecursion)->DenseRange(10, 14)->Unit(benchmark::kMicrosecond);

// The clearing alone: a white picture in a black frame.
void BM_Clear(benchmark::State& state)
{
    EnsureForm();
    for (auto _ : state)
        Clear();
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
