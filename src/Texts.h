// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TCommandLine.h"

#include <string>
#include <vector>

// The program's words beyond those of its stored form description: what a screen reader is told of
// the form, the picture's menu item, the error box's title and the answers to the command line, in the
// window's language.
namespace Texts {

// The depth box and its arrows, as a screen reader names them.
inline constexpr const char* DepthBoxName = "Глубина";
inline constexpr const char* UpArrowName = "Больше";
inline constexpr const char* DownArrowName = "Меньше";

// What a screen reader says it does when it presses a button or an arrow.
inline constexpr const char* PressAction = "Нажать";

// The one item of the picture's context menu, which copies the picture to the clipboard; the depth
// box's menu holds it too, after the edit's own items.
inline constexpr const char* CopyPicture = "Копировать рисунок";

// The menu item, in the picture's menu and the depth box's, that saves the picture to a file, and the
// title of the dialog that asks for the file: a PNG picture, named at first after its depth.
inline constexpr const char* SavePicture = "Сохранить рисунок…";
inline constexpr const char* SaveDialogTitle = "Сохранить рисунок";
inline constexpr const char* PngTypeName = "Рисунок PNG";
inline constexpr const char* PngExtension = "png";
// The name the dialog offers for the picture of the depth in the box: "Треугольник Серпинского,
// глубина 7.png".
[[nodiscard]] std::string PictureFileName(int Depth);
// What the error box says where the picture could not be written: the file's path and the system's
// reason.
[[nodiscard]] std::string SaveFailed(const std::string& FileName, const std::string& Reason);

// The program's name, which titles its error box.
inline constexpr const char* ProgramName = "sierpinski";

// The usage, which names the window system's options it is given where there are any; the version,
// the project's; and the line that names an argument not known.
[[nodiscard]] std::string Usage(const std::vector<std::string>& WindowSystemOptions);
[[nodiscard]] std::string Version();
[[nodiscard]] std::string UnknownArgument(const std::string& Argument);
// These, with the program's name, as the command line is answered with them.
[[nodiscard]] vcl::TCommandLineTexts CommandLine();
// What a screen reader is told of an empty picture, and of the depth box while it holds no text.
inline constexpr const char* Empty = "пусто";

// What the picture shows, in words, once it is drawn for this depth as the handler reads it from the
// depth box: "глубина 5", or Empty for a depth of zero or less. It describes the picture and the
// depth box alike.
[[nodiscard]] std::string PictureDescription(int Depth);

}
