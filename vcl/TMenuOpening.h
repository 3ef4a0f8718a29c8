// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// How a context menu was asked for. One opened from the keyboard (Shift+F10 or the Menu key) opens
// with its first item active, so that a screen reader speaks that item at once, as it opens; where a
// screen reader listens, it first hears that a menu opened, and the first item is active a moment
// later. One opened by the pointer has none active until the pointer or a key chooses one.
enum class TMenuOpening { Pointer, Keyboard };

}
