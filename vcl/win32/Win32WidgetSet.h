// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TWidgetSet.h"

namespace vcl {

// The components' window system on Win32 windows and GDI. Every control but the speed button is a
// window; the picture is still drawn by the components' own canvas and only copied to the screen.
class Win32WidgetSet : public TWidgetSet {
public:
    Win32WidgetSet();
    ~Win32WidgetSet() override;

    std::unique_ptr<TFormPeer> CreateFormPeer(TFormInput& Form) override;
    std::unique_ptr<TImagePeer> CreateImagePeer(TImageInput& Image, TFormPeer& Parent) override;
    std::unique_ptr<TSpeedButtonPeer> CreateSpeedButtonPeer(TSpeedButtonInput& Button, TFormPeer& Parent) override;
    std::unique_ptr<TSpinEditPeer> CreateSpinEditPeer(TSpinEditInput& SpinEdit, TFormPeer& Parent) override;

    int TextHeight(const TFont& Font) override;
    TFaceMetrics Face(const TFont& Font, std::string_view Texts) override;
    std::vector<std::string> FallbackFaces() override;
    gdi::Color SystemColor(TColor Color) override;
    int ScreenPixelsPerInch(int Left, int Top) override;
    gdi::Rect WorkArea(int Left, int Top) override;
    int RunLoop() override;
    void Beep() override;
    void ShowError(const std::string& Title, const std::string& Message) override;
    // The common item dialog, and WIC to write the PNG (Win32SaveFile.h).
    std::optional<TChosenFile> ChooseSaveFile(TFormPeer& Parent, const TFileChoice& Choice) override;
    std::string PicturesFolder() override;
    std::optional<std::string> WritePng(const gdi::Bitmap& Picture, const std::string& FileName) override;

private:
    bool m_com = false;
};

}
