// SPDX-License-Identifier: MIT
#include "vcl/win32/Win32SpeedButton.h"

#include "vcl/TSpeedButtonInput.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/Win32Form.h"

#include <vssym32.h>

namespace vcl {

// Keeps a push button's look and turns the mouse calls it gets into clicks. Changes of state only
// mark its rectangle in the form's window as invalid; the drawing happens later, when Paint is
// called with a device context. A press goes through MouseDown, then MouseMove as the pointer
// leaves or returns, then MouseUp, which clicks only over the button.
Win32SpeedButton::Win32SpeedButton(TSpeedButtonInput& Button, Win32Form& Parent)
    : m_button(Button)
    , m_parent(Parent)
{
    m_parent.AddGraphicControl(*this);
    m_theme.Open(m_parent.Handle());
}

Win32SpeedButton::~Win32SpeedButton()
{
    // Done while the bounds still tell which part of the form to clear.
    Invalidate();
    m_parent.RemoveGraphicControl(*this);
}

void Win32SpeedButton::SetBounds(int Left, int Top, int Width, int Height)
{
    // Both places need painting: the one the button leaves and the one it takes.
    Invalidate();
    m_bounds = {Left, Top, Left + Width, Top + Height};
    Invalidate();
}

void Win32SpeedButton::SetCaption(const std::string& Caption)
{
    m_caption = Widen(Caption);
    Invalidate();
    m_parent.AccessibleNameChanged(*this);
}

void Win32SpeedButton::Invalidate() const
{
    // The check matters: InvalidateRect with a null window repaints every window on the screen.
    if (m_parent.Handle())
        InvalidateRect(m_parent.Handle(), &m_bounds, TRUE);
}

void Win32SpeedButton::SetDown(bool Down)
{
    if (Down == m_down)
        return;
    m_down = Down;
    Invalidate();
}

void Win32SpeedButton::Paint(HDC Context)
{
    RECT text = m_bounds;
    if (m_theme.Handle()) {
        // Pressed wins over hot, so a held button does not look merely lit.
        const int state = m_down ? PBS_PRESSED : m_hot ? PBS_HOT : PBS_NORMAL;
        m_theme.Draw(Context, BP_PUSHBUTTON, state, m_bounds, m_parent.Background());
    } else {
        RECT face = m_bounds;
        DrawFrameControl(Context, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (m_down ? DFCS_PUSHED : 0));
        // A pressed classic face moves its caption a pixel down and to the right.
        if (m_down)
            OffsetRect(&text, 1, 1);
    }
    const HGDIOBJ previousFont = SelectObject(Context, m_parent.Font());
    const int previousMode = SetBkMode(Context, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(Context, m_parent.TextColor());
    DrawTextW(Context, m_caption.c_str(), int(m_caption.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The context is the caller's, so its colour, mode and font are put back.
    SetTextColor(Context, previousColor);
    SetBkMode(Context, previousMode);
    SelectObject(Context, previousFont);
}

void Win32SpeedButton::MouseDown()
{
    SetDown(true);
}

void Win32SpeedButton::MouseMove(TPointer Where)
{
    SetDown(Where == TPointer::Over);
}

void Win32SpeedButton::Hover(TPointer Where)
{
    const bool hot = Where == TPointer::Over;
    if (hot == m_hot)
        return;
    m_hot = hot;
    Invalidate();
}

TAccessibility Win32SpeedButton::Accessibility() const
{
    return m_button.Accessibility();
}

void Win32SpeedButton::DoDefaultAction()
{
    m_button.Clicked();
}

void Win32SpeedButton::ThemeChanged()
{
    m_theme.Open(m_parent.Handle());
    Invalidate();
}

void Win32SpeedButton::MouseUp(TPointer Where)
{
    // The button is up again before the click is handled.
    SetDown(false);
    if (Where == TPointer::Over)
        m_button.Clicked();
}

}
