#pragma once

#include "vcl/TWidgetSet.h"

#include <memory>

class QApplication;
class QFont;
class QTranslator;

namespace vcl {

// The components' window system on Qt 6 Widgets. It uses the running QApplication, or makes one.
class QtWidgetSet : public TWidgetSet {
public:
    QtWidgetSet(int& argc, char** argv);
    ~QtWidgetSet() override;

    std::unique_ptr<TFormPeer> CreateFormPeer(TForm& Form) override;
    std::unique_ptr<TImagePeer> CreateImagePeer(TImage& Image, TFormPeer& Parent) override;
    std::unique_ptr<TSpeedButtonPeer> CreateSpeedButtonPeer(TSpeedButton& Button, TFormPeer& Parent) override;
    std::unique_ptr<TSpinEditPeer> CreateSpinEditPeer(TSpinEdit& SpinEdit, TFormPeer& Parent) override;

    int TextHeight(const TFont& Font) override;
    int RunLoop() override;
    void Beep() override;
    void ShowError(const std::string& Title, const std::string& Message) override;

    // The Qt font for a stored font. Fonts the system lacks fall back to a sans-serif one with
    // Cyrillic glyphs.
    static QFont FontFor(const TFont& Font);

private:
    std::unique_ptr<QApplication> m_ownApplication;
    std::unique_ptr<QTranslator> m_translator;
};

}
