// SPDX-License-Identifier: MIT
#pragma once

#include "LevelPictures.h"

#include "vcl/Round.h"
#include "vcl/TCanvas.h"
#include "vcl/TForm.h"
#include "vcl/TPublished.h"

#include <cstdint>

namespace vcl {
class TImage;
class TSaveDialog;
class TSpeedButton;
class TSpinEdit;
}

class TForm1 : public vcl::TForm {
public:
    using vcl::TForm::TForm;

    vcl::TImage* Image1 = nullptr;
    vcl::TSpinEdit* SpinEdit1 = nullptr;
    vcl::TSpeedButton* SpeedButton1 = nullptr;

    // Clears the picture and, for a depth above zero, draws the triangle of that depth.
    void SpeedButton1Click(vcl::TObject* Sender);

    // Asks for a file in the save dialog, offering the name of the depth in the box, and writes the
    // picture as it is to the file chosen; a file that cannot be written is an error, its message
    // naming the file and the system's reason.
    void SavePictureClick(vcl::TObject* Sender);

    // Once the form is read, its controls get the words a screen reader is told and the picture its
    // menu items, which the stored description does not hold, and the form its save dialog.
    void Loaded() override;

    // The dialog the picture is saved through; it keeps the folder last chosen while the program runs.
    vcl::TSaveDialog* SaveDialog1 = nullptr;

    static const vcl::TPublishedForm<TForm1> Published;

    // What SubdivideTriangle has drawn, kept for the next drawings.
    LevelPictures Pictures;
};

extern TForm1* Form1;

// The level at which SubdivideTriangle draws.
extern std::int32_t TargetDepth;

inline void DrawSegment(vcl::TCanvas* Canvas, double X1, double Y1, double X2, double Y2)
{
    Canvas->MoveTo(static_cast<int>(vcl::Round(X1)), static_cast<int>(vcl::Round(Y1)));
    Canvas->LineTo(static_cast<int>(vcl::Round(X2)), static_cast<int>(vcl::Round(Y2)));
}

// Splits the triangle at its rounded edge midpoints and descends into the three corner triangles,
// drawing the triangles it reaches at TargetDepth on Form1's picture. Depth is the caller's level.
void SubdivideTriangle(std::int32_t Depth, double X1, double Y1, double X2, double Y2, double X3, double Y3);

// The subdivision as written: N nested calls and 3^(N-1) triangles for N levels, whether or not
// triangles coincide. SubdivideTriangle comes this way only for an outer triangle LevelPictures does
// not take (fractional or huge coordinates), which the form never passes.
void SubdivideLiterally(std::int32_t Depth, double X1, double Y1, double X2, double Y2, double X3, double Y3);
