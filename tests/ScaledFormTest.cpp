// SPDX-License-Identifier: MIT
// The form laid out for a window system whose text is taller than the stored 13 pixels, and the
// form's colours as the system's change: what the components tell their peers, recorded by a window
// system that shows nothing.

#include "SamePicture.h"
#include "TableRow.h"
#include "Unit1.h"
#include "gdi/Rect.h"
#include "vcl/Peers.h"
#include "vcl/TApplication.h"
#include "vcl/TFont.h"
#include "vcl/TFormInput.h"
#include "vcl/TImage.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TWidgetSet.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bounds = std::array<int, 4>;

struct Recorded {
    std::map<std::string, Bounds> bounds;
    std::array<int, 2> minimumClient {};
    std::vector<gdi::Color> colors;
    std::vector<gdi::Color> textColors;
    vcl::TFormInput* form = nullptr;
};

// A peer of any kind that records where its control is put.
template <class Peer>
class RecordingPeer : public Peer {
public:
    RecordingPeer(Recorded& record, std::string name)
        : m_record(record)
        , m_name(std::move(name))
    {
    }
    void SetBounds(int Left, int Top, int Width, int Height) override
    {
        m_record.bounds[m_name] = {Left, Top, Width, Height};
    }

protected:
    Recorded& m_record;

private:
    std::string m_name;
};

class FormPeer final : public RecordingPeer<vcl::TFormPeer> {
public:
    using RecordingPeer::RecordingPeer;
    void SetCaption(const std::string&) override { }
    void SetColor(gdi::Color Color) override { m_record.colors.push_back(Color); }
    void SetFont(const vcl::TFont&) override { }
    void SetTextColor(gdi::Color Color) override { m_record.textColors.push_back(Color); }
    void SetMinimumClientSize(int Width, int Height) override { m_record.minimumClient = {Width, Height}; }
    void Show() override { }
};

class ImagePeer final : public RecordingPeer<vcl::TImagePeer> {
public:
    using RecordingPeer::RecordingPeer;
    void Invalidate() override { }
    void SetDescription(const std::string&) override { }
    void CopyPicture() override { }
};

class SpeedButtonPeer final : public RecordingPeer<vcl::TSpeedButtonPeer> {
public:
    using RecordingPeer::RecordingPeer;
    void SetCaption(const std::string&) override { }
};

class SpinEditPeer final : public RecordingPeer<vcl::TSpinEditPeer> {
public:
    using RecordingPeer::RecordingPeer;
    void SetText(const std::string&) override { }
    void SetFocus() override { }
    void SelectAll() override { }
    void AccessibilityChanged() override { }
    void SetDescription(const std::string&) override { }
    void ValueChanged() override { }
    void ShowMenu() override { }
};

// A screen of this resolution and work area, whose text is 13 pixels high at 96 pixels per inch and
// grows with the resolution.
class RecordingWidgetSet final : public vcl::TWidgetSet {
public:
    RecordingWidgetSet(Recorded& record, int pixelsPerInch, gdi::Rect workArea)
        : m_record(record)
        , m_pixelsPerInch(pixelsPerInch)
        , m_workArea(workArea)
    {
    }

    std::unique_ptr<vcl::TFormPeer> CreateFormPeer(vcl::TFormInput& Form) override
    {
        m_record.form = &Form;
        return std::make_unique<FormPeer>(m_record, "form");
    }
    std::unique_ptr<vcl::TImagePeer> CreateImagePeer(vcl::TImageInput&, vcl::TFormPeer&) override
    {
        return std::make_unique<ImagePeer>(m_record, "image");
    }
    std::unique_ptr<vcl::TSpeedButtonPeer> CreateSpeedButtonPeer(vcl::TSpeedButtonInput&, vcl::TFormPeer&) override
    {
        return std::make_unique<SpeedButtonPeer>(m_record, "button");
    }
    std::unique_ptr<vcl::TSpinEditPeer> CreateSpinEditPeer(vcl::TSpinEditInput&, vcl::TFormPeer&) override
    {
        return std::make_unique<SpinEditPeer>(m_record, "spin");
    }
    int TextHeight(const vcl::TFont& Font) override { return 13 * Font.PixelsPerInch / 96; }
    gdi::Color SystemColor(vcl::TColor Color) override
    {
        const auto found = systemColors.find(Color);
        return found != systemColors.end() ? found->second : vcl::ClassicSystemColor(Color);
    }
    int ScreenPixelsPerInch(int, int) override { return m_pixelsPerInch; }
    gdi::Rect WorkArea(int, int) override { return m_workArea; }
    int RunLoop() override { return 0; }
    void Beep() override { }
    void ShowError(const std::string&, const std::string&) override { }

    std::map<vcl::TColor, gdi::Color> systemColors;

private:
    Recorded& m_record;
    int m_pixelsPerInch;
    gdi::Rect m_workArea;
};

struct ScaleCase {
    const char* name;
    int pixelsPerInch;
    gdi::Rect workArea;
    int textHeight;
};

using table::PrintTo;

class ScaledForm : public testing::TestWithParam<ScaleCase> { };

// Every place and size grows by the text height over 13, and so does the least client area the
// window may have: the stored outer size less the frame it was laid out with.
TEST_P(ScaledForm, ScalesTheControlsAndTheLeastClientArea)
{
    const auto Scaled = [](int value) { return value * GetParam().textHeight / 13; };
    Recorded record;
    {
        vcl::TApplication application(
            std::make_unique<RecordingWidgetSet>(record, GetParam().pixelsPerInch, GetParam().workArea));
        application.CreateForm(Form1);
        EXPECT_EQ(Form1->TextHeight(), GetParam().textHeight);
        Form1 = nullptr;
    }
    EXPECT_EQ(record.minimumClient, (std::array {Scaled(654), Scaled(584)}));
    EXPECT_EQ(record.bounds["image"], (Bounds {0, 0, Scaled(653), Scaled(555)}));
    EXPECT_EQ(record.bounds["spin"], (Bounds {Scaled(328), Scaled(556), Scaled(115), Scaled(22)}));
    EXPECT_EQ(record.bounds["button"], (Bounds {Scaled(452), Scaled(558), Scaled(127), Scaled(22)}));
    EXPECT_EQ(record.bounds["form"][2], Scaled(662));
    EXPECT_EQ(record.bounds["form"][3], Scaled(618));
}

// Text heights that divide by 13 keep the sums exact: 13, 26 and 39 pixels at 96, 192 and 288 pixels
// per inch, the last on a work area too narrow for 27.
INSTANTIATE_TEST_SUITE_P(Form, ScaledForm,
    testing::Values(ScaleCase {"Stored", 96, {0, 0, 4000, 3000}, 13}, ScaleCase {"Double", 192, {0, 0, 4000, 3000}, 26},
        ScaleCase {"Triple", 288, {0, 0, 4000, 3000}, 39},
        ScaleCase {"ShrunkToFitTheWorkArea", 288, {0, 0, 1370, 1300}, 26}),
    table::RowName());

// Whenever the window system says that the system's colours changed, the form's colours that are
// system colours are resolved again and the window is told of each that changed, once; a plain colour
// stays, and the picture keeps its pixels, not drawn again.
TEST(FormColors, FollowTheSystemsColoursAndNothingElse)
{
    Recorded record;
    auto widgets = std::make_unique<RecordingWidgetSet>(record, 96, gdi::Rect {0, 0, 4000, 3000});
    RecordingWidgetSet& system = *widgets;
    system.systemColors = {{vcl::clBtnFace, gdi::Rgb(240, 240, 240)}, {vcl::clWindowText, gdi::Black}};
    vcl::TApplication application(std::move(widgets));
    application.CreateForm(Form1);
    Form1->Show();
    Form1->SpinEdit1->SetText("3");
    const gdi::Bitmap drawn = *Form1->Image1->Picture();
    int activations = 0;
    Form1->OnActivate = [&](vcl::TObject*) { ++activations; };
    ASSERT_NE(record.form, nullptr);

    system.systemColors[vcl::clBtnFace] = gdi::Rgb(53, 53, 53);
    record.form->SystemColorsChanged();
    record.form->SystemColorsChanged();
    system.systemColors[vcl::clWindowText] = gdi::Rgb(220, 220, 220);
    record.form->SystemColorsChanged();
    Form1->SetColor(vcl::clWhite);
    system.systemColors[vcl::clBtnFace] = gdi::Rgb(0, 128, 0);
    record.form->SystemColorsChanged();

    EXPECT_EQ(record.colors, (std::vector {gdi::Rgb(240, 240, 240), gdi::Rgb(53, 53, 53), gdi::White}));
    EXPECT_EQ(record.textColors, (std::vector {gdi::Black, gdi::Rgb(220, 220, 220)}));
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(SamePicture(*Form1->Image1->Picture(), drawn));
    Form1 = nullptr;
}

}
