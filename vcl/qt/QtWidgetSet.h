// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TWidgetSet.h"

#include <memory>

class QApplication;
class QScreen;
class QTranslator;

namespace vcl {

struct TScreen;

// The components' window system on Qt 6 Widgets. It uses the running QApplication, or makes one.
class QtWidgetSet : public TWidgetSet {
public:
    QtWidgetSet(int& argc, char** argv);
    ~QtWidgetSet() override;

    std::unique_ptr<TFormPeer> CreateFormPeer(TFormInput& Form) override;
    std::unique_ptr<TImagePeer> CreateImagePeer(TImageInput& Image, TFormPeer& Parent) override;
    std::unique_ptr<TSpeedButtonPeer> CreateSpeedButtonPeer(TSpeedButtonInput& Button, TFormPeer& Parent) override;
    std::unique_ptr<TSpinEditPeer> CreateSpinEditPeer(TSpinEditInput& SpinEdit, TFormPeer& Parent) override;

    int TextHeight(const TFont& Font) override;
    TFaceMetrics Face(const TFont& Font, std::string_view Texts) override;
    std::vector<std::string> FallbackFaces() override;
    // The application's palette: the button's colour for button faces, the window text's for text.
    gdi::Color SystemColor(TColor Color) override;
    int ScreenPixelsPerInch(int Left, int Top) override;
    gdi::Rect WorkArea(int Left, int Top) override;
    int RunLoop() override;
    void Beep() override;
    void ShowError(const std::string& Title, const std::string& Message) override;
    // Qt's file dialog, as the platform theme gives it: the desktop's own where the theme has one.
    std::optional<TChosenFile> ChooseSaveFile(TFormPeer& Parent, const TFileChoice& Choice) override;
    std::string PicturesFolder() override;
    // Through QSaveFile, which writes beside the file and renames.
    std::optional<std::string> WritePng(const gdi::Bitmap& Picture, const std::string& FileName) override;

    // A screen as a form is laid out for it: its resolution, work area, text heights and faces, for a
    // window whose device pixels are Ratio to each logical one, the screen's own where none is given.
    [[nodiscard]] TScreen ScreenOf(const QScreen& Screen, double Ratio = 0);

private:
    std::unique_ptr<QApplication> m_ownApplication;
    std::unique_ptr<QTranslator> m_translator;
};

}
