// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TAccessibility.h"

#include <string>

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
    // The text of the picture's context menu item that copies it to the clipboard; the picture has
    // no context menu while it is empty, as it is until the image's owner sets it.
    [[nodiscard]] virtual const std::string& CopyItemCaption() const = 0;
    // The picture was painted as it is: a later change asks for a repaint again.
    virtual void MarkPainted() = 0;

protected:
    ~TImageInput() = default;
};

}
