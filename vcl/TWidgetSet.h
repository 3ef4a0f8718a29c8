// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Rect.h"
#include "vcl/TColor.h"
#include "vcl/TFaceMetrics.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gdi {
class Bitmap;
}

namespace vcl {

struct TCommandLineTexts;
struct TChosenFile;
struct TFileChoice;
class TFont;
class TFormInput;
class TFormPeer;
class TImageInput;
class TImagePeer;
class TSpeedButtonInput;
class TSpeedButtonPeer;
class TSpinEditInput;
class TSpinEditPeer;

// A window system under the components: it makes their peers and runs the message loop.
class TWidgetSet {
public:
    virtual ~TWidgetSet() = default;

    // Each peer reports to and reads from its component through the component's input.
    virtual std::unique_ptr<TFormPeer> CreateFormPeer(TFormInput& Form) = 0;
    virtual std::unique_ptr<TImagePeer> CreateImagePeer(TImageInput& Image, TFormPeer& Parent) = 0;
    virtual std::unique_ptr<TSpeedButtonPeer> CreateSpeedButtonPeer(TSpeedButtonInput& Button, TFormPeer& Parent) = 0;
    virtual std::unique_ptr<TSpinEditPeer> CreateSpinEditPeer(TSpinEditInput& SpinEdit, TFormPeer& Parent) = 0;

    // The height of a line of text in this font as it is rendered on the running system, in the
    // screen's device pixels.
    virtual int TextHeight(const TFont& Font) = 0;
    // The face this font really renders in, whether it has a glyph for every character of Texts, and
    // its text height; a window system that cannot tell says the font's own face has them all.
    [[nodiscard]] virtual TFaceMetrics Face(const TFont& Font, std::string_view Texts);
    // The platform's faces for a font whose own face is missing or lacks glyphs, the most alike first.
    [[nodiscard]] virtual std::vector<std::string> FallbackFaces() { return {}; }

    // A system colour as the running system shows it: its theme's, its user's choice.
    virtual gdi::Color SystemColor(TColor Color) { return ClassicSystemColor(Color); }

    // The real resolution of the screen at this point, in device pixels per inch.
    virtual int ScreenPixelsPerInch(int Left, int Top) = 0;
    // The part of the screen at this point that windows may take, panels excluded, in device pixels.
    virtual gdi::Rect WorkArea(int Left, int Top) = 0;

    // The time the user's input comes at, on which a held arrow's repeats are scheduled. A test may
    // stand in a clock of its own.
    [[nodiscard]] virtual std::chrono::steady_clock::time_point Now() const { return std::chrono::steady_clock::now(); }

    // Processes messages until the main window closes; returns the exit code.
    virtual int RunLoop() = 0;
    virtual void Beep() = 0;
    virtual void ShowError(const std::string& Title, const std::string& Message) = 0;

    // The system's own dialog that asks where to save a file, over the form's window, waited for; it
    // asks itself before an existing file is replaced. Nothing where the user cancels.
    [[nodiscard]] virtual std::optional<TChosenFile> ChooseSaveFile(TFormPeer& Parent, const TFileChoice& Choice) = 0;
    // The user's pictures folder, or the home folder where there is none.
    [[nodiscard]] virtual std::string PicturesFolder() = 0;
    // Writes the picture, pixel for pixel, to the file as a PNG. The picture is written beside the
    // file and then put in its place, so that nothing is left half-written and the file, where one
    // was there, stays as it was if the writing fails. Returns the system's reason for a failure.
    [[nodiscard]] virtual std::optional<std::string> WritePng(const gdi::Bitmap& Picture, const std::string& FileName)
        = 0;
};

// The window system linked into the program; it may take its own options out of the command line.
std::unique_ptr<TWidgetSet> CreateWidgetSet(int& argc, char** argv);

// Answers the command line before any window opens, where it asks for the usage or the version or
// holds an argument that neither the program nor the linked window system knows (vcl/TCommandLine.h),
// where the user started the program; returns the exit status then, nothing where the program is to
// run.
[[nodiscard]] std::optional<int> AnswerCommandLine(int argc, char** argv, const TCommandLineTexts& Texts);

}
