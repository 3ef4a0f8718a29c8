// SPDX-License-Identifier: MIT
#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace vcl {

class Win32Accessible;

// A window of ours: its window procedure hands every message to the object that made it.
class Win32Window {
public:
    // The window classes of ours, registered by the widget set.
    static constexpr const wchar_t* FormClass = L"TForm";
    static constexpr const wchar_t* ImageClass = L"TImage";
    static constexpr const wchar_t* SpinButtonClass = L"TSpinButton";

    Win32Window() = default;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;
    virtual ~Win32Window();

    HWND Handle() const { return m_handle; }

    // The object behind a window of ours, or behind a system control that one of ours attached.
    static Win32Window* FromHandle(HWND Window);

    // Registers a window class whose windows are made with Create.
    static void RegisterWindowClass(const wchar_t* ClassName, UINT Style);

    // A child control's notification to its parent, such as an edit's change of text.
    virtual void Notify(HWND Control, WORD Code);

    // The object that answers screen readers for the window's client area; none where the system's
    // own does.
    [[nodiscard]] virtual Win32Accessible* Accessible() const { return nullptr; }

protected:
    void Create(const wchar_t* ClassName, DWORD Style, DWORD ExStyle, HWND Parent);
    // Makes FromHandle find this object for a window that is not of our classes.
    void Attach(HWND Window);

    virtual LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);
    // Paints the dirty part of the window, background included: nothing is erased before.
    virtual void Paint(HDC Context, const RECT& Dirty);

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);

    HWND m_handle = nullptr;
};

}
