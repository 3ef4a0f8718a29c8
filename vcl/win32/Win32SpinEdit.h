#pragma once

#include "vcl/Peers.h"
#include "vcl/win32/Win32Window.h"

#include <chrono>

namespace vcl {

class TSpinEdit;
class Win32Form;

// A system edit control with a window of up and down arrows at its right end. The edit does the
// editing, selection and clipboard; which keys are taken and how a step goes is the component's rule.
class Win32SpinEdit final : public Win32Window, public TSpinEditPeer {
public:
    static constexpr std::chrono::milliseconds RepeatDelay {400};
    static constexpr std::chrono::milliseconds RepeatInterval {100};

    Win32SpinEdit(TSpinEdit& SpinEdit, Win32Form& Parent);
    ~Win32SpinEdit() override;

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetText(const std::string& Text) override;
    void SetFocus() override;

    void Notify(HWND Control, WORD Code) override;

protected:
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) override;
    void Paint(HDC Context, const RECT& Dirty) override;

private:
    enum class Arrow { None, Up, Down };

    static LRESULT CALLBACK EditorProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT EditorMessage(UINT Message, WPARAM WParam, LPARAM LParam);
    // Every character typed must be taken; a refused one is dropped.
    bool Takes(char32_t Character);

    // A held arrow steps on press, then after RepeatDelay and every RepeatInterval, each repeat
    // timed from the press so that slow steps never make it fall behind.
    void Press(Arrow Held);
    void Release();
    void Repeat();
    void ScheduleRepeat();
    void Step();

    TSpinEdit& m_spinEdit;
    HWND m_editor = nullptr;
    WNDPROC m_editorProc = nullptr;
    wchar_t m_highSurrogate = 0;
    Arrow m_held = Arrow::None;
    std::chrono::steady_clock::time_point m_pressedAt;
    std::chrono::milliseconds m_nextRepeat {0};
};

}
