// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32Window.h"

#include "vcl/win32/Win32Accessible.h"

namespace vcl {

// Ties each window to its C++ object through the window's user data. WM_NCCREATE carries the
// object's pointer in and stores it, later messages are looked up by FromHandle and passed to the
// virtual HandleMessage, and WM_NCDESTROY cuts the tie. A window still open here is destroyed now,
// when the derived parts are already gone, so its last messages reach only this class's
// HandleMessage.
Win32Window::~Win32Window()
{
    if (m_handle)
        DestroyWindow(m_handle);
}

Win32Window* Win32Window::FromHandle(HWND Window)
{
    return Window ? reinterpret_cast<Win32Window*>(GetWindowLongPtrW(Window, GWLP_USERDATA)) : nullptr;
}

void Win32Window::RegisterWindowClass(const wchar_t* ClassName, UINT Style)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = Style;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // The executable's first icon, where it has one.
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    if (!windowClass.hIcon)
        windowClass.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);
}

void Win32Window::Create(const wchar_t* ClassName, DWORD Style, DWORD ExStyle, HWND Parent)
{
    // The returned handle is not needed: WindowProc stores it during WM_NCCREATE, so handlers can
    // already use m_handle while this call runs.
    CreateWindowExW(ExStyle, ClassName, L"", Style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Parent,
        nullptr, GetModuleHandleW(nullptr), this);
}

void Win32Window::Attach(HWND Window)
{
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Win32Window::Notify(HWND, WORD)
{
}

void Win32Window::Paint(HDC, const RECT&)
{
}

LRESULT Win32Window::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_ERASEBKGND: return 1;
    case WM_GETOBJECT:
        if (Win32Accessible* object = Accessible()) {
            // A zero answer means the object does not serve this request, which then goes to the
            // system's default.
            if (const LRESULT answer = object->Answer(WParam, LParam))
                return answer;
        }
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint {};
        // BeginPaint also validates the dirty region; without it Windows would keep sending
        // WM_PAINT.
        HDC context = BeginPaint(m_handle, &paint);
        Paint(context, paint.rcPaint);
        EndPaint(m_handle, &paint);
        return 0;
    }
    }
    return DefWindowProcW(m_handle, Message, WParam, LParam);
}

LRESULT CALLBACK Win32Window::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
        self->m_handle = Window;
        self->Attach(Window);
    }
    Win32Window* self = FromHandle(Window);
    // Some messages, such as WM_GETMINMAXINFO, can come before WM_NCCREATE, when no object is
    // attached yet.
    if (!self)
        return DefWindowProcW(Window, Message, WParam, LParam);
    const LRESULT result = self->HandleMessage(Message, WParam, LParam);
    // Cleared only after the handler has run, as it still uses m_handle; the null handle then
    // keeps the destructor from destroying the window again.
    if (Message == WM_NCDESTROY) {
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        self->m_handle = nullptr;
    }
    return result;
}

}
