// SPDX-License-Identifier: MIT
#include "gdi/Clearing.h"
#include "SamePicture.h"
#include "SomePixels.h"
#include "gdi/Bitmap.h"
#include "gdi/Canvas.h"
#include "gdi/LinePixels.h"
#include "gdi/PixelSet.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr gdi::Color Brush = gdi::Rgb(1, 2, 3);
constexpr gdi::Color Pen = gdi::Rgb(200, 10, 20);
constexpr gdi::Color Stray = gdi::Rgb(255, 0, 0);

// A bitmap whose outermost columns and rows are frame and every other pixel inside, put in pixel by
// pixel.
gdi::Bitmap Framed(int width, int height, gdi::Color inside, gdi::Color frame)
{
    gdi::Bitmap bitmap(width, height, inside);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                bitmap.SetPixel(x, y, frame);
        }
    }
    return bitmap;
}

struct Drawing {
    std::string name;
    std::function<void(gdi::Canvas&)> draw;
};

// Every way of writing pixels, each on a 13 x 7 bitmap or larger.
const std::vector<Drawing>& Drawings()
{
    static const std::vector<Drawing> drawings {
        {"nothing", [](gdi::Canvas&) {}},
        {"a line", [](gdi::Canvas& c) { c.MoveTo(-3, 2), c.LineTo(40, 5); }},
        {"a short line", [](gdi::Canvas& c) { c.MoveTo(3, 3), c.LineTo(4, 5); }},
        {"a polyline",
            [](gdi::Canvas& c) {
                const std::array<gdi::Point, 4> points {{{1, 1}, {9, 5}, {-4, 3}, {1, 1}}};
                c.Polyline(points);
            }},
        {"a part filled", [](gdi::Canvas& c) { c.FillRect(2, 1, 5, 9); }},
        {"a rectangle in part", [](gdi::Canvas& c) { c.Rectangle(2, 1, 6, 5); }},
        {"a set of pixels", [](gdi::Canvas& c) { c.DrawPixels(SomePixels(c.Bounds().right, c.Bounds().bottom)); }},
        {"a pixel past the canvas", [](gdi::Canvas& c) { c.Unlisted().SetPixel(4, 3, Stray); }},
    };
    return drawings;
}

}

// A clearing is written where the pixels are read, or taken over by what is drawn next: the inside and
// the frame follow the colours they were owed in, over whatever the bitmap held. Over a clearing it
// wrote, it writes only what differs; a pixel written since that it was not told of shows that.
TEST(Clearing, WritesWhatDiffersFromWhatItWrote)
{
    const gdi::Clearing::Fill white {gdi::White, gdi::White};
    struct Case {
        std::string name;
        std::optional<gdi::Clearing::Fill> written;
        gdi::Clearing::Fill owed;
        bool strayStays;
    };
    for (const Case& row : std::vector<Case> {
             {"of unknown pixels, every pixel", std::nullopt, {gdi::White, gdi::Black}, false},
             {"of a white bitmap in a frame, only the frame", white, {gdi::White, gdi::Black}, true},
             {"of a white bitmap in white, nothing", white, white, true},
             {"of a white bitmap in another inside, every pixel", white, {Brush, gdi::Black}, false},
         }) {
        gdi::Bitmap bitmap(13, 7);
        gdi::Clearing clearing(bitmap);
        if (row.written) {
            clearing.Owe(*row.written);
            clearing.Settle();
        }
        bitmap.SetPixel(6, 3, Stray);
        EXPECT_FALSE(clearing.Owes());
        clearing.Owe(row.owed);
        EXPECT_TRUE(clearing.Owes());
        EXPECT_EQ(bitmap.Pixel(0, 0), gdi::White) << row.name << ": owed, not written yet";
        clearing.Settle();
        EXPECT_FALSE(clearing.Owes());
        gdi::Bitmap expected = Framed(13, 7, row.owed.inside, row.owed.frame);
        if (row.strayStays)
            expected.SetPixel(6, 3, Stray);
        EXPECT_TRUE(SamePicture(bitmap, expected)) << row.name;
    }
}

// Over listed lines a clearing of the same inside writes their pixels and the frame, which a line may
// have crossed; anything unlisted ends the list, and the next clearing writes every pixel.
TEST(Clearing, ErasesTheListedLinesAndTheFrame)
{
    struct Case {
        std::string name;
        std::function<void(gdi::Clearing&)> then;
        bool strayStays;
    };
    for (const Case& row : std::vector<Case> {
             {"listed lines alone", [](gdi::Clearing&) {}, true},
             {"a list ended", [](gdi::Clearing& c) { c.EndList(); }, false},
             {"a fill taken", [](gdi::Clearing& c) { (void)c.Take(); }, false},
         }) {
        // 40 x 20 pixels: room for 50 in listed lines.
        gdi::Bitmap bitmap(40, 20);
        gdi::Clearing clearing(bitmap);
        clearing.Owe({gdi::White, gdi::Black});
        clearing.Settle();
        for (const auto& [from, to] : std::vector<std::pair<gdi::Point, gdi::Point>> {
                 {{-2, 3}, {15, 3}}, {{2, 1}, {9, 6}}, {{39, 0}, {32, 19}}}) {
            gdi::WriteLine(bitmap.ScanLine(0), 40, 20, from.x, from.y, to.x, to.y, Pen);
            clearing.List(std::array {from, to});
        }
        bitmap.SetPixel(20, 10, Stray);
        row.then(clearing);
        clearing.Owe({gdi::White, gdi::Black});
        clearing.Settle();
        gdi::Bitmap expected = Framed(40, 20, gdi::White, gdi::Black);
        if (row.strayStays)
            expected.SetPixel(20, 10, Stray);
        EXPECT_TRUE(SamePicture(bitmap, expected)) << row.name;
    }
}

// A fill taken is handed over unwritten, and what was owed last is what is handed.
TEST(Clearing, HandsOverTheFillLastOwed)
{
    gdi::Bitmap bitmap(5, 4, Stray);
    gdi::Clearing clearing(bitmap);
    EXPECT_FALSE(clearing.Take());
    clearing.Owe({gdi::White, gdi::Black});
    clearing.Owe({Brush, Pen});
    const std::optional<gdi::Clearing::Fill> taken = clearing.Take();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->inside, Brush);
    EXPECT_EQ(taken->frame, Pen);
    EXPECT_FALSE(clearing.Owes());
    clearing.Settle();
    EXPECT_TRUE(SamePicture(bitmap, gdi::Bitmap(5, 4, Stray)));
}

// The canvas's first clearing, of a new bitmap or of one drawn on in any way before, leaves what a
// clearing of every pixel leaves, and so does each way of drawing after it.
TEST(Clearing, TheFirstClearingOfABitmapLeavesWhatAWholeClearingLeaves)
{
    for (const auto& [width, height] : std::vector<std::pair<int, int>> {{13, 7}, {64, 9}}) {
        for (const Drawing& before : Drawings()) {
            for (const Drawing& after : Drawings()) {
                gdi::Bitmap drawn(width, height);
                gdi::Canvas canvas(drawn);
                canvas.SetPen({Pen});
                before.draw(canvas);
                canvas.SetBrush({gdi::White});
                canvas.SetPen({gdi::Black});
                canvas.Rectangle(0, 0, width, height);
                canvas.SetPen({Pen});
                after.draw(canvas);
                canvas.Settle();

                gdi::Bitmap expected = Framed(width, height, gdi::White, gdi::Black);
                gdi::Canvas reference(expected);
                reference.SetPen({Pen});
                after.draw(reference);
                EXPECT_TRUE(SamePicture(drawn, expected))
                    << before.name << ", cleared, " << after.name << " on " << width << " x " << height;
            }
        }
    }
}

// The canvas writes a clearing of the whole bitmap with what is drawn next, or where it is settled.
// Whatever comes next, the pixels are those of a clearing written at once: a bitmap whose frame and
// inside are put in pixel by pixel, drawn on alike.
TEST(Clearing, AClearingOfTheWholeBitmapShowsHoweverItIsReadOrDrawnOn)
{
    std::vector<Drawing> nexts = Drawings();
    nexts.push_back({"a second clearing", [](gdi::Canvas& c) {
                         c.SetBrush({gdi::White});
                         c.Rectangle(0, 0, c.Bounds().right, c.Bounds().bottom);
                         c.DrawPixels(SomePixels(c.Bounds().right, c.Bounds().bottom));
                     }});
    for (const auto& [width, height] : std::vector<std::pair<int, int>> {{13, 7}, {64, 2}, {2, 2}, {1, 1}, {9, 1}}) {
        for (const Drawing& next : nexts) {
            if (next.name == "a pixel past the canvas" && (width < 13 || height < 7))
                continue;
            gdi::Bitmap drawn(width, height, gdi::Rgb(7, 7, 7));
            gdi::Canvas canvas(drawn);
            canvas.SetBrush({Brush});
            canvas.SetPen({Pen});
            canvas.Rectangle(0, 0, width, height);
            next.draw(canvas);
            canvas.Settle();

            gdi::Bitmap expected = Framed(width, height, Brush, Pen);
            gdi::Canvas reference(expected);
            reference.SetBrush({Brush});
            reference.SetPen({Pen});
            next.draw(reference);
            reference.Settle();
            EXPECT_TRUE(SamePicture(drawn, expected)) << next.name << " on " << width << " x " << height;
        }
    }
}

TEST(Clearing, FillingTheWholeBitmapLeavesNoFrame)
{
    gdi::Bitmap drawn(11, 6, gdi::Black);
    gdi::Canvas canvas(drawn);
    canvas.SetBrush({Brush});
    canvas.SetPen({Pen});
    canvas.FillRect(-5, 0, 20, 6);
    canvas.DrawPixels(SomePixels(11, 6));

    gdi::Bitmap expected(11, 6, Brush);
    gdi::Canvas reference(expected);
    reference.SetPen({Pen});
    reference.DrawPixels(SomePixels(11, 6));
    EXPECT_TRUE(SamePicture(drawn, expected));
}

// A clearing after listed lines writes only their pixels and the frame; what it leaves must be what a
// clearing of every pixel leaves, after any history of drawing. Each step is done on two bitmaps alike,
// but the twin's canvas ends its list before each clearing by asking for the bitmap to write past it,
// which writes nothing. The two are compared, settled, after some steps, so that a clearing is still
// owed at others.
TEST(Clearing, AClearingAfterListedLinesLeavesWhatAWholeClearingLeaves)
{
    std::mt19937 random(22);
    const auto within = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::array<gdi::Color, 3> colors {gdi::White, gdi::Black, gdi::Rgb(90, 0, 200)};
    const auto color = [&] { return colors[std::size_t(within(0, 2))]; };
    for (int history = 0; history < 400; ++history) {
        const int width = within(1, 40), height = within(1, 30);
        const gdi::Color start = color();
        gdi::Bitmap listed(width, height, start), whole(width, height, start);
        gdi::Canvas onListed(listed), onWhole(whole);
        const auto point = [&] {
            const int spread = within(0, 9) == 0 ? 3000 : 3;
            return gdi::Point {within(-spread, width - 1 + spread), within(-spread, height - 1 + spread)};
        };
        std::ostringstream steps;
        for (int step = 0; step < 40; ++step) {
            const gdi::Pen pen {color()};
            const gdi::Brush brush {color()};
            std::function<void(gdi::Canvas&)> draw;
            switch (within(0, 8)) {
            case 0:
            case 1:
            case 2: {
                onWhole.Unlisted();
                draw = [=](gdi::Canvas& canvas) { canvas.Rectangle(0, 0, width, height); };
                steps << " clear";
                break;
            }
            case 3:
                onWhole.Unlisted();
                draw = [=](gdi::Canvas& canvas) { canvas.FillRect(0, 0, width, height); };
                steps << " fill";
                break;
            case 4:
            case 5:
            case 6: {
                std::vector<gdi::Point> points(std::size_t(within(2, 6)));
                for (gdi::Point& p : points)
                    p = within(0, 2) == 0 ? point() : gdi::Point {within(0, width - 1), within(0, height - 1)};
                draw = [=](gdi::Canvas& canvas) { canvas.Polyline(points); };
                steps << " polyline";
                break;
            }
            case 7: {
                const gdi::Point from = point(), to = point();
                draw = [=](gdi::Canvas& canvas) {
                    canvas.MoveTo(from.x, from.y);
                    canvas.LineTo(to.x, to.y);
                };
                steps << " line";
                break;
            }
            default: {
                gdi::PixelSet pixels(width, height);
                const gdi::Point from = point(), to = point();
                pixels.AddLine(from.x, from.y, to.x, to.y);
                const int x = within(0, width - 1), y = within(0, height - 1);
                const gdi::Color pixel = color();
                if (within(0, 1) == 0) {
                    draw = [=](gdi::Canvas& canvas) { canvas.DrawPixels(pixels); };
                    steps << " set";
                } else {
                    draw = [=](gdi::Canvas& canvas) { canvas.Unlisted().SetPixel(x, y, pixel); };
                    steps << " pixel";
                }
                break;
            }
            }
            for (gdi::Canvas* canvas : {&onListed, &onWhole}) {
                canvas->SetPen(pen);
                canvas->SetBrush(brush);
                draw(*canvas);
            }
            if (step == 39 || within(0, 1) == 0) {
                onListed.Settle();
                onWhole.Settle();
                ASSERT_TRUE(SamePicture(listed, whole)) << width << " x " << height << ":" << steps.str();
            }
        }
    }
}

// The list holds at most 1,024 lines, and lines of at most a sixteenth of the pixels in all; a line
// past either ends it, and the clearing after it writes every pixel.
TEST(Clearing, AListPastItsRoomIsNotTrusted)
{
    struct Case {
        std::string name;
        int emptyLines;
        int length;
        int lines;
    };
    for (const Case& row : std::vector<Case> {
             {"lines up to the room in pixels", 0, 24, 26},
             {"a line past the room in pixels", 0, 24, 27},
             {"lines up to the room in number", 1023, 5, 1},
             {"a line past the room in number", 1024, 5, 1},
         }) {
        // 100 x 100 pixels: room for 625 in listed lines.
        gdi::Bitmap listed(100, 100), whole(100, 100);
        gdi::Canvas onListed(listed), onWhole(whole);
        for (gdi::Canvas* canvas : {&onListed, &onWhole}) {
            canvas->Rectangle(0, 0, 100, 100);
            canvas->SetPen({gdi::Rgb(0, 200, 0)});
            for (int i = 0; i < row.emptyLines; ++i) {
                const std::array<gdi::Point, 2> nothing {{{50, 50}, {50, 50}}};
                canvas->Polyline(nothing);
            }
            for (int i = 0; i < row.lines; ++i) {
                const std::array<gdi::Point, 2> line {{{2, 2 + 3 * i}, {2 + row.length, 2 + 3 * i}}};
                canvas->Polyline(line);
            }
        }
        onWhole.Unlisted();
        for (gdi::Canvas* canvas : {&onListed, &onWhole}) {
            canvas->Rectangle(0, 0, 100, 100);
            canvas->Settle();
        }
        EXPECT_TRUE(SamePicture(listed, whole)) << row.name;
    }
}
