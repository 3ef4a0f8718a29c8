// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The program's words beyond those of its stored form description: what a screen reader is told of
// the form, the picture's menu item and the error box's title, in the window's language.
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

// The program's name, which titles its error box.
inline constexpr const char* ProgramName = "sierpinski";

// What a screen reader is told of an empty picture, and of the depth box while it holds no text.
inline constexpr const char* Empty = "пусто";

// What the picture shows, in words, once it is drawn for this depth as the handler reads it from the
// depth box: "глубина 5", or Empty for a depth of zero or less. It describes the picture and the
// depth box alike.
[[nodiscard]] std::string PictureDescription(int Depth);

}
