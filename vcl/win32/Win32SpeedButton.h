// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"
#include "vcl/win32/Win32GraphicControl.h"
#include "vcl/win32/Win32Theme.h"

#include <string>

namespace vcl {

class TSpeedButtonInput;
class Win32Form;

// A push button that the form paints in the system's visual style, or raised in the classic look where
// themes are off; having no window, it can never take the focus. It lights up under the pointer, looks
// pressed while the mouse holds it and is over it, and clicks when let go over it.
class Win32SpeedButton final : public TSpeedButtonPeer, public Win32GraphicControl {
public:
    Win32SpeedButton(TSpeedButtonInput& Button, Win32Form& Parent);
    ~Win32SpeedButton() override;

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetCaption(const std::string& Caption) override;

    RECT Bounds() const override { return m_bounds; }
    void Paint(HDC Context) override;
    void MouseDown() override;
    void MouseMove(TPointer Where) override;
    void MouseUp(TPointer Where) override;
    void Hover(TPointer Where) override;
    void ThemeChanged() override;
    [[nodiscard]] TAccessibility Accessibility() const override;
    void DoDefaultAction() override;

private:
    void SetDown(bool Down);
    void Invalidate() const;

    TSpeedButtonInput& m_button;
    Win32Form& m_parent;
    RECT m_bounds {};
    std::wstring m_caption;
    bool m_down = false;
    bool m_hot = false;
    Win32Theme m_theme {L"BUTTON"};
};

}
