// SPDX-License-Identifier: MIT
#pragma once

// The program's form without a window system: built from its description and drawn on, never shown.

#include "SamePicture.h"
#include "Unit1.h"
#include "gdi/Bitmap.h"
#include "vcl/TApplication.h"
#include "vcl/TCanvas.h"
#include "vcl/TImage.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TWidgetSet.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using Triangle = std::array<gdi::Point, 3>;

class HeadlessForm : public testing::Test {
protected:
    HeadlessForm() { application.CreateForm(Form1); }
    ~HeadlessForm() override { Form1 = nullptr; }

    static void Redraw(const std::string& text)
    {
        Form1->SpinEdit1->SetText(text);
        Form1->SpeedButton1Click(Form1->SpeedButton1);
    }

    static testing::AssertionResult ShowsPicture(const gdi::Bitmap& expected)
    {
        const gdi::Bitmap* picture = Form1->Image1->Picture();
        if (!picture)
            return testing::AssertionFailure() << "the image has no picture";
        return SamePicture(*picture, expected);
    }

    // Clears the picture, draws, and returns each triangle drawn. A triangle P1 P2 P3 is drawn as the
    // lines P1-P2, P2-P3, P3-P1, so the pen ends its three lines at P2, P3 and P1.
    static std::vector<Triangle> DrawnTriangles(const std::function<void()>& draw)
    {
        vcl::TCanvas* canvas = Form1->Image1->Canvas();
        std::vector<gdi::Point> ends;
        canvas->SetOnChange([&] {
            ends.push_back(canvas->PenPos());
            canvas->MarkChangesSeen();
        });
        canvas->MarkChangesSeen();
        canvas->Rectangle(0, 0, Form1->Image1->Width(), Form1->Image1->Height());
        draw();
        canvas->SetOnChange(nullptr);

        EXPECT_EQ(ends.size() % 3, 1u) << "one clearing, then three lines per triangle";
        std::vector<Triangle> triangles;
        for (std::size_t i = 1; i + 2 < ends.size(); i += 3)
            triangles.push_back({ends[i + 2], ends[i], ends[i + 1]});
        return triangles;
    }

    vcl::TApplication application {nullptr};
};
