#pragma once

#include "vcl/Peers.h"
#include "vcl/win32/Win32Window.h"

namespace vcl {

class TImage;
class Win32Form;

// Shows an image control's picture: painting only copies the picture's pixels to the screen.
class Win32Image final : public Win32Window, public TImagePeer {
public:
    Win32Image(TImage& Image, Win32Form& Parent);

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void Invalidate() override;

protected:
    void Paint(HDC Context, const RECT& Dirty) override;

private:

    TImage& m_image;
    Win32Form& m_parent;
};

}
