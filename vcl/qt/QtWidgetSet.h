// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TWidgetSet.h"

#include <memory>

class QApplication;
class QTranslator;

namespace vcl {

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
    int ScreenPixelsPerInch() override;
    gdi::Rect WorkArea(int Left, int Top) override;
    int RunLoop() override;
    void Beep() override;
    void ShowError(const std::string& Title, const std::string& Message) override;

private:
    std::unique_ptr<QApplication> m_ownApplication;
    std::unique_ptr<QTranslator> m_translator;
};

}
