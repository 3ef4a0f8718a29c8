#include "vcl/win32/Win32Image.h"

#include "gdi/Bitmap.h"
#include "vcl/TImage.h"
#include "vcl/win32/Win32Form.h"
#include "vcl/win32/Win32WidgetSet.h"

namespace vcl {

Win32Image::Win32Image(TImage& Image, Win32Form& Parent)
    : m_image(Image)
    , m_parent(Parent)
{
    Create(Win32WidgetSet::ImageClass, WS_CHILD | WS_VISIBLE, 0, Parent.Handle());
}

void Win32Image::SetBounds(int Left, int Top, int Width, int Height)
{
    MoveWindow(Handle(), Left, Top, Width, Height, TRUE);
}

void Win32Image::Invalidate()
{
    InvalidateRect(Handle(), nullptr, FALSE);
}

void Win32Image::Paint(HDC Context, const RECT&)
{
    RECT client {};
    GetClientRect(Handle(), &client);
    if (const gdi::Bitmap* picture = m_image.TakePictureForPaint(); picture && picture->Width() > 0 && picture->Height() > 0) {
        // The bitmap's 0xAARRGGBB words are a top-down 32-bit DIB as they lie in memory.
        BITMAPINFO format {};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = picture->Width();
        format.bmiHeader.biHeight = -picture->Height();
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        SetDIBitsToDevice(Context, 0, 0, DWORD(picture->Width()), DWORD(picture->Height()), 0, 0, 0,
            UINT(picture->Height()), picture->Scanline(0), &format, DIB_RGB_COLORS);
        ExcludeClipRect(Context, 0, 0, picture->Width(), picture->Height());
    }
    // Where there is no picture the form shows through.
    FillRect(Context, &client, m_parent.Background());
}

}
