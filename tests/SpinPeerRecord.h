// SPDX-License-Identifier: MIT
#pragma once

// Spin boxes with windows that only record what their components ask of them, for the rules whose
// outcome is a call to the window: where the focus goes, when the names change.

#include "gdi/Color.h"
#include "vcl/Peers.h"
#include "vcl/TFileChoice.h"
#include "vcl/TShortCut.h"
#include "vcl/TWidgetSet.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SpinPeerCalls {
    int setFocus = 0;
    int selectAll = 0;
    int accessibilityChanged = 0;
    std::vector<std::string> descriptions;
    int valueChanged = 0;
    int menusShown = 0;
};

class RecordingSpinPeer final : public vcl::TSpinEditPeer {
public:
    explicit RecordingSpinPeer(SpinPeerCalls& Calls)
        : m_calls(Calls)
    {
    }
    void SetBounds(int, int, int, int) override { }
    void SetText(const std::string&) override { }
    void SetFocus() override { ++m_calls.setFocus; }
    void SelectAll() override { ++m_calls.selectAll; }
    void AccessibilityChanged() override { ++m_calls.accessibilityChanged; }
    void SetDescription(const std::string& Description) override { m_calls.descriptions.push_back(Description); }
    void ValueChanged() override { ++m_calls.valueChanged; }
    void ShowMenu() override { ++m_calls.menusShown; }

private:
    SpinPeerCalls& m_calls;
};

// The form a control's window lives in; it shows nothing.
class SilentFormPeer final : public vcl::TFormPeer {
public:
    void SetBounds(int, int, int, int) override { }
    void SetCaption(const std::string&) override { }
    void SetColor(gdi::Color) override { }
    void SetFont(const vcl::TFont&) override { }
    void SetTextColor(gdi::Color) override { }
    void SetMinimumClientSize(int, int) override { }
    void AddShortCut(vcl::TShortCut) override { }
    void Show() override { }
};

// Makes only spin boxes' windows, keeping each one's calls by its component.
class SpinPeerRecorder final : public vcl::TWidgetSet {
public:
    std::unique_ptr<vcl::TFormPeer> CreateFormPeer(vcl::TFormInput&) override { return nullptr; }
    std::unique_ptr<vcl::TImagePeer> CreateImagePeer(vcl::TImageInput&, vcl::TFormPeer&) override { return nullptr; }
    std::unique_ptr<vcl::TSpeedButtonPeer> CreateSpeedButtonPeer(vcl::TSpeedButtonInput&, vcl::TFormPeer&) override
    {
        return nullptr;
    }
    std::unique_ptr<vcl::TSpinEditPeer> CreateSpinEditPeer(vcl::TSpinEditInput& SpinEdit, vcl::TFormPeer&) override
    {
        return std::make_unique<RecordingSpinPeer>(calls[&SpinEdit]);
    }
    int TextHeight(const vcl::TFont&) override { return 13; }
    int ScreenPixelsPerInch(int, int) override { return 96; }
    gdi::Rect WorkArea(int, int) override { return {0, 0, 1280, 1024}; }
    int RunLoop() override { return 0; }
    void Beep() override { }
    void ShowError(const std::string&, const std::string&) override { }
    std::optional<vcl::TChosenFile> ChooseSaveFile(vcl::TFormPeer&, const vcl::TFileChoice&) override
    {
        return std::nullopt;
    }
    std::string PicturesFolder() override { return {}; }
    std::optional<std::string> WritePng(const gdi::Bitmap&, const std::string&) override { return "no files here"; }

    // Each window's calls, after its creation's.
    std::map<const vcl::TSpinEditInput*, SpinPeerCalls> calls;
    SilentFormPeer form;
};
