// SPDX-License-Identifier: MIT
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

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// The program's form, built once from its description, without a window, and laid out as on a screen
// whose text is this many pixels high: the stored layout at 13, scaled by the height over 13 else.
void EnsureForm(int textHeight = 13)
{
    static std::unique_ptr<vcl::TApplication> application;
    if (!application) {
        application = std::make_unique<vcl::TApplication>(nullptr);
        application->CreateForm(Form1);
        Form1->SpinEdit1->OnChange = nullptr;
    }
    vcl::TScreen screen;
    screen.PixelsPerInch = vcl::MulDiv(96, textHeight, 13);
    screen.WorkArea = {0, 0, 8000, 8000};
    screen.TextHeight = [textHeight](const vcl::TFont&) { return textHeight; };
    Form1->LayOut(screen);
}

void Clear()
{
    Form1->Image1->Canvas()->Brush()->SetColor(vcl::clWhite);
    Form1->Image1->Canvas()->Rectangle(0, 0, Form1->Image1->Width(), Form1->Image1->Height());
}

std::size_t PictureBytes()
{
    return std::size_t(Form1->Image1->Width()) * std::size_t(Form1->Image1->Height()) * sizeof(std::uint32_t);
}

// The floors: writing the picture's bytes once, and copying them once.
void BM_MemoryFloorFill(benchmark::State& state)
{
    EnsureForm();
    std::vector<unsigned char> bytes(PictureBytes());
    for (auto _ : state) {
        std::memset(bytes.data(), 0xFF, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemoryFloorFill)->Unit(benchmark::kMicrosecond);

void BM_MemoryFloorCopy(benchmark::State& state)
{
    EnsureForm();
    const std::vector<unsigned char> from(PictureBytes(), 0x5A);
    std::vector<unsigned char> to(PictureBytes());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemoryFloorCopy)->Unit(benchmark::kMicrosecond);

// The copy's floor for the picture of a layout scaled by the text height over 13.
void BM_MemoryFloorCopyScaled(benchmark::State& state)
{
    EnsureForm(int(state.range(0)));
    const std::vector<unsigned char> from(PictureBytes(), 0x5A);
    std::vector<unsigned char> to(PictureBytes());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemoryFloorCopyScaled)->Arg(20)->Arg(26)->Arg(39)->Unit(benchmark::kMicrosecond);

// The pixels as painting reads them: a clearing that is still owed is written here.
void Show()
{
    benchmark::DoNotOptimize(Form1->Image1->Picture()->ScanLine(0));
    benchmark::ClobberMemory();
}

// The clearing alone: a white picture in a black frame, over the one before it.
void BM_Clear(benchmark::State& state)
{
    EnsureForm();
    for (auto _ : state) {
        Clear();
        Show();
    }
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);

// The clearing of a picture that holds more than listed lines, which writes every pixel: a one-pixel
// line drawn with LineTo, which lists nothing, comes before it.
void BM_ClearWhole(benchmark::State& state)
{
    EnsureForm();
    for (auto _ : state) {
        Form1->Image1->Canvas()->MoveTo(1, 1);
        Form1->Image1->Canvas()->LineTo(2, 1);
        Clear();
        Show();
    }
}
BENCHMARK(BM_ClearWhole)->Unit(benchmark::kMicrosecond);

void Depths(benchmark::internal::Benchmark* b)
{
    b->DenseRange(1, 14)->Arg(20)->Arg(INT_MAX)->Unit(benchmark::kMicrosecond);
}

// The handler's whole redraw, at a depth drawn before.
void BM_Redraw(benchmark::State& state)
{
    EnsureForm();
    Form1->SpinEdit1->SetValue(int(state.range(0)));
    Form1->SpeedButton1Click(Form1->SpeedButton1);
    for (auto _ : state) {
        Form1->SpeedButton1Click(Form1->SpeedButton1);
        Show();
    }
}
BENCHMARK(BM_Redraw)->Apply(Depths);

// The same in a layout scaled by the text height over 13, the triangle scaled with its picture.
void BM_RedrawScaled(benchmark::State& state)
{
    EnsureForm(int(state.range(0)));
    Form1->SpinEdit1->SetValue(int(state.range(1)));
    Form1->SpeedButton1Click(Form1->SpeedButton1);
    for (auto _ : state) {
        Form1->SpeedButton1Click(Form1->SpeedButton1);
        Show();
    }
}

void ScaledDepths(benchmark::internal::Benchmark* b)
{
    for (int textHeight : {20, 26, 39}) {
        for (int depth = 1; depth <= 14; ++depth)
            b->Args({textHeight, depth});
        b->Args({textHeight, 20})->Args({textHeight, INT_MAX});
    }
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_RedrawScaled)->Apply(ScaledDepths);

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What the subdivision keeps, as the heap in use beyond the form's: after depths 1 to 30 and the
// largest, and the most seen over 10,000 random depths after them. Counters, not times.
void BM_CacheMemory(benchmark::State& state)
{
    EnsureForm();
    for (auto _ : state) {
        Form1->Pictures.Forget();
        const std::size_t base = HeapInUse();
        std::size_t most = 0;
        const auto drawAt = [&](int depth) {
            Form1->SpinEdit1->SetValue(depth);
            Form1->SpeedButton1Click(Form1->SpeedButton1);
            most = std::max(most, HeapInUse() - base);
        };
        for (int depth = 1; depth <= 30; ++depth)
            drawAt(depth);
        drawAt(INT_MAX);
        state.counters["after_1_to_30_MB"] = double(HeapInUse() - base) / 1e6;
        std::mt19937 random(22);
        for (int i = 0; i < 10000; ++i)
            drawAt(std::uniform_int_distribution<int>(1, i % 2 == 0 ? 40 : INT_MAX)(random));
        state.counters["most_MB"] = double(most) / 1e6;
    }
}
BENCHMARK(BM_CacheMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
