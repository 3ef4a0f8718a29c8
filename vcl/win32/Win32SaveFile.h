// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace gdi {
class Bitmap;
}

namespace vcl {

struct TChosenFile;
struct TFileChoice;

// The common item dialog that asks where to save a file (IFileSaveDialog), modal over the window; it
// asks itself before an existing file is replaced. Nothing where the user cancels.
[[nodiscard]] std::optional<TChosenFile> ChooseSaveFile(HWND Owner, const TFileChoice& Choice);

// The user's pictures folder (FOLDERID_Pictures), or the profile's where there is none.
[[nodiscard]] std::string PicturesFolder();

// Writes the picture as a PNG made with the imaging component Windows ships (WIC) to a temporary file
// in the folder of FileName, which then replaces it (MoveFileEx); the temporary file goes where
// anything fails. Returns the system's reason for a failure, in the system's language.
[[nodiscard]] std::optional<std::string> WritePng(const gdi::Bitmap& Picture, const std::string& FileName);

}
