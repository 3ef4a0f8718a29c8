// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"
#include "vcl/win32/Win32Window.h"

namespace vcl {

class TImageInput;
class Win32Form;

// Shows an image control's picture: painting only copies the picture's pixels to the screen.
class Win32Image final : public Win32Window, public TImagePeer {
public:
    Win32Image(TImageInput& Image, Win32Form& Parent);

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void Invalidate() override;
    void SetDescription(const std::string&) override { }

protected:
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) override;
    void Paint(HDC Context, const RECT& Dirty) override;

private:
    // Puts the picture on the clipboard as a device-independent bitmap.
    void CopyPicture();

    TImageInput& m_image;
    Win32Form& m_parent;
};

}
