// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TAccessibility.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gdi {
class Bitmap;
}

namespace vcl {

// What a window system reads of an image to show it, and tells it when it has.
class TImageInput {
public:
    // The picture's pixels as drawn, a clearing still owed written first; null before anything asked
    // for the canvas.
    [[nodiscard]] virtual const gdi::Bitmap* Picture() = 0;
    // What the picture shows, in words, for those who cannot see it.
    [[nodiscard]] virtual const std::string& Description() const = 0;
    // The picture is named as its form and described in words.
    [[nodiscard]] virtual TAccessibility Accessibility() const = 0;
    // The captions of the items of the picture's context menu, in order, each with its shortcut's
    // text after a tab where it has one (MenuCaption); the picture has no context menu while there
    // are none, as there are none until the image's owner adds them.
    [[nodiscard]] virtual std::vector<std::string> MenuItems() const = 0;
    // The item of that index was chosen: its handler runs as one event.
    virtual void MenuItemChosen(std::size_t Index) = 0;
    // The picture was painted as it is: a later change asks for a repaint again.
    virtual void MarkPainted() = 0;

protected:
    ~TImageInput() = default;
};

}
