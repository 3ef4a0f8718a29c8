// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"
#include "vcl/win32/Win32Window.h"

namespace vcl {

class TImageInput;
class Win32Accessible;
class Win32Form;

// Shows an image control's picture: painting only copies the picture's pixels to the screen. A screen
// reader finds it as a graphic named as the form, with a description of what it shows.
class Win32Image final : public Win32Window, public TImagePeer {
public:
    Win32Image(TImageInput& Image, Win32Form& Parent);
    ~Win32Image() override;

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void Invalidate() override;
    void SetDescription(const std::string& Description) override;
    // Puts the picture on the clipboard as a device-independent bitmap.
    void CopyPicture() override;
    [[nodiscard]] Win32Accessible* Accessible() const override { return m_accessible; }

protected:
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) override;
    void Paint(HDC Context, const RECT& Dirty) override;

private:
    TImageInput& m_image;
    Win32Form& m_parent;
    Win32Accessible* m_accessible = nullptr;
};

}
