// SPDX-License-Identifier: MIT
// The form laid out for a window system whose text is taller than the stored 13 pixels, the form's
// colours as the system's change, and the picture saved through the save dialog: what the components
// tell their peers and ask of their window system, recorded by one that shows nothing.

#include "OracleBitmap.h"
#include "SamePicture.h"
#include "TableRow.h"
#include "Unit1.h"
#include "gdi/Rect.h"
#include "vcl/Peers.h"
#include "vcl/TApplication.h"
#include "vcl/TFileChoice.h"
#include "vcl/TFont.h"
#include "vcl/TFormInput.h"
#include "vcl/TImage.h"
#include "vcl/TSaveDialog.h"
#include "vcl/TShortCut.h"
#include "vcl/TSpinEdit.h"
#include "vcl/TWidgetSet.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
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
    std::vector<vcl::TShortCut> shortCuts;
    // The save dialog: what it was asked, and its answers in turn, a cancel once they run out.
    std::vector<vcl::TFileChoice> choices;
    std::deque<std::optional<vcl::TChosenFile>> answers;
    // The files written, and the reason the next writes fail for, where they do.
    std::vector<std::pair<std::string, gdi::Bitmap>> written;
    std::optional<std::string> writeFailure;
    std::vector<std::string> errors;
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
    void AddShortCut(vcl::TShortCut ShortCut) override { m_record.shortCuts.push_back(ShortCut); }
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
    void ShowError(const std::string&, const std::string& Message) override { m_record.errors.push_back(Message); }
    std::optional<vcl::TChosenFile> ChooseSaveFile(vcl::TFormPeer&, const vcl::TFileChoice& Choice) override
    {
        m_record.choices.push_back(Choice);
        if (m_record.answers.empty())
            return std::nullopt;
        std::optional<vcl::TChosenFile> answer = m_record.answers.front();
        m_record.answers.pop_front();
        return answer;
    }
    std::string PicturesFolder() override { return "/home/user/Pictures"; }
    std::optional<std::string> WritePng(const gdi::Bitmap& Picture, const std::string& FileName) override
    {
        if (m_record.writeFailure)
            return m_record.writeFailure;
        m_record.written.emplace_back(FileName, Picture);
        return std::nullopt;
    }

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

// The program's form on a screen of this resolution, shown, its save dialog answered from the record.
class ShownForm : public testing::Test {
protected:
    ~ShownForm() override { Form1 = nullptr; }

    void Show(int pixelsPerInch = 96)
    {
        application = std::make_unique<vcl::TApplication>(
            std::make_unique<RecordingWidgetSet>(record, pixelsPerInch, gdi::Rect {0, 0, 4000, 3000}));
        application->CreateForm(Form1);
        Form1->Show();
    }
    // The depth box's text as its window reports a change: the handler draws it.
    static void Type(const char* text) { static_cast<vcl::TSpinEditInput&>(*Form1->SpinEdit1).TextChanged(text); }
    // Ctrl+S, the dialog answered with this file.
    void SaveAs(const vcl::TChosenFile& file)
    {
        record.answers = {file};
        EXPECT_TRUE(record.form->ShortCutPressed({'S'}));
    }

    Recorded record;
    std::unique_ptr<vcl::TApplication> application;
};

// The picture's menu and the depth box's hold the copy and the save, the save showing the shortcut
// that the form takes wherever the focus is; the form takes no other.
TEST_F(ShownForm, SaveIsInBothMenusAndOnCtrlS)
{
    Show();
    const std::vector<std::string> items {"Копировать рисунок", "Сохранить рисунок…\tCtrl+S"};
    EXPECT_EQ(static_cast<const vcl::TImageInput&>(*Form1->Image1).MenuItems(), items);
    EXPECT_EQ(static_cast<const vcl::TSpinEditInput&>(*Form1->SpinEdit1).MenuItems(), items);
    EXPECT_EQ(record.shortCuts, std::vector {vcl::TShortCut {'S'}});
    ASSERT_NE(record.form, nullptr);
    EXPECT_FALSE(record.form->ShortCutPressed({'X'}));
    EXPECT_TRUE(record.choices.empty());
    EXPECT_TRUE(record.form->ShortCutPressed({'S'}));
    EXPECT_EQ(record.choices.size(), 1u);

    // Added again, the shortcut runs what it was given last, and the window is not told twice.
    int pressed = 0;
    Form1->AddShortCut({'S'}, [&](vcl::TObject* sender) {
        EXPECT_EQ(sender, Form1);
        ++pressed;
    });
    EXPECT_TRUE(record.form->ShortCutPressed({'S'}));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(record.choices.size(), 1u);
    EXPECT_EQ(record.shortCuts.size(), 1u);
}

struct SaveStep {
    const char* name;
    // How the save is asked for: Ctrl+S, or the picture's menu or the depth box's.
    enum class Way { ShortCut, PictureMenu, BoxMenu } way;
    const char* depth;
    std::optional<vcl::TChosenFile> answer;
    // What the dialog is asked to offer.
    const char* offeredName;
    const char* offeredFolder;
};

// One run of the program, save after save: the dialog offers the name of the depth in the box, first
// in the pictures folder, then in the folder last chosen, which a cancel does not forget; what is
// written is the picture as drawn, the clearing of a change just made included.
TEST_F(ShownForm, SaveOffersTheDepthsNameInTheLastFolderAndWritesThePictureAsDrawn)
{
    using Way = SaveStep::Way;
    const std::vector<SaveStep> steps {
        {"FirstInThePicturesFolder", Way::ShortCut, "7", vcl::TChosenFile {"/tmp/a/seven.png", "/tmp/a"},
            "Треугольник Серпинского, глубина 7.png", "/home/user/Pictures"},
        {"ThenInTheFolderChosen", Way::PictureMenu, "0", vcl::TChosenFile {"/tmp/b/empty.png", "/tmp/b"},
            "Треугольник Серпинского, глубина 0.png", "/tmp/a"},
        {"ACancelKeepsTheFolder", Way::BoxMenu, "3", std::nullopt, "Треугольник Серпинского, глубина 3.png", "/tmp/b"},
        {"AnEmptyBoxIsTheDepthItDraws", Way::ShortCut, "", vcl::TChosenFile {"/tmp/b/none.png", "/tmp/b"},
            "Треугольник Серпинского, глубина 0.png", "/tmp/b"},
        {"ABigDepth", Way::BoxMenu, "2147483647", vcl::TChosenFile {"/tmp/c/big.png", "/tmp/c"},
            "Треугольник Серпинского, глубина 2147483647.png", "/tmp/b"},
    };
    Show();
    std::size_t writes = 0;
    for (const SaveStep& step : steps) {
        SCOPED_TRACE(step.name);
        Type(step.depth);
        record.answers = {step.answer};
        if (step.way == Way::ShortCut)
            EXPECT_TRUE(record.form->ShortCutPressed({'S'}));
        else if (step.way == Way::PictureMenu)
            static_cast<vcl::TImageInput&>(*Form1->Image1).MenuItemChosen(1);
        else
            static_cast<vcl::TSpinEditInput&>(*Form1->SpinEdit1).MenuItemChosen(1);
        ASSERT_FALSE(record.choices.empty());
        const vcl::TFileChoice& choice = record.choices.back();
        EXPECT_EQ(choice.FileName, step.offeredName);
        EXPECT_EQ(choice.Folder, step.offeredFolder);
        EXPECT_EQ(choice.Title, "Сохранить рисунок");
        EXPECT_EQ(choice.TypeName, "Рисунок PNG");
        EXPECT_EQ(choice.Extension, "png");
        if (!step.answer) {
            EXPECT_EQ(record.written.size(), writes) << "nothing is written on a cancel";
            continue;
        }
        ASSERT_EQ(record.written.size(), ++writes);
        EXPECT_EQ(record.written.back().first, step.answer->Path);
        EXPECT_TRUE(SamePicture(record.written.back().second, OracleBitmap(Form1->SpinEdit1->Value())));
    }
    EXPECT_TRUE(record.errors.empty());
}

// A folder the dialog is given comes before the pictures folder, and the folder chosen before both.
TEST_F(ShownForm, SaveOpensInTheInitialFolderUntilOneIsChosen)
{
    Show();
    Form1->SaveDialog1->SetInitialDir("/srv/shared");
    record.answers = {std::nullopt};
    EXPECT_TRUE(record.form->ShortCutPressed({'S'}));
    SaveAs({"/tmp/d/one.png", "/tmp/d"});
    SaveAs({"/tmp/e/two.png", "/tmp/e"});
    ASSERT_EQ(record.choices.size(), 3u);
    EXPECT_EQ(record.choices[0].Folder, "/srv/shared");
    EXPECT_EQ(record.choices[1].Folder, "/srv/shared");
    EXPECT_EQ(record.choices[2].Folder, "/tmp/d");
    EXPECT_EQ(Form1->SaveDialog1->FileName(), "/tmp/e/two.png");
}

// On a scaled screen the file holds the picture's device pixels, the triangle scaled as on the screen.
TEST_F(ShownForm, SaveWritesTheScaledPictureInDevicePixels)
{
    Show(192);
    Type("6");
    SaveAs({"/tmp/six.png", "/tmp"});
    ASSERT_EQ(record.written.size(), 1u);
    const gdi::Bitmap& saved = record.written.front().second;
    EXPECT_EQ(saved.Width(), 1306);
    EXPECT_EQ(saved.Height(), 1110);
    EXPECT_TRUE(SamePicture(saved, OracleBitmap(6, 1306, 1110)));
}

// A file that cannot be written is an error: the error box names the file and the system's reason,
// and the program goes on, drawing and saving as before.
TEST_F(ShownForm, AFailedSaveNamesTheFileAndTheReasonAndTheProgramGoesOn)
{
    Show();
    record.writeFailure = "Permission denied";
    SaveAs({"/ro/Треугольник.png", "/ro"});
    EXPECT_TRUE(record.written.empty());
    EXPECT_EQ(record.errors,
        std::vector<std::string> {"Не удалось сохранить рисунок в файл «/ro/Треугольник.png».\n\nPermission denied"});

    record.writeFailure.reset();
    Type("4");
    SaveAs({"/tmp/four.png", "/tmp"});
    EXPECT_EQ(record.choices.back().Folder, "/ro") << "the folder chosen is kept, though its file failed";
    ASSERT_EQ(record.written.size(), 1u);
    EXPECT_TRUE(SamePicture(record.written.front().second, OracleBitmap(4)));
    EXPECT_EQ(record.errors.size(), 1u);
}

}
