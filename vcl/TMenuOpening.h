// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

// How a context menu was asked for. One opened from the keyboard (Shift+F10 or the Menu key) opens
// with its first item active, so that a screen reader speaks that item at once, as it opens; one
// opened by the pointer has none active until the pointer or a key chooses one.
enum class TMenuOpening { Pointer, Keyboard };

}
