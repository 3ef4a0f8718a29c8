// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/Color.h"

#include <string>

namespace vcl {

class TFont;
struct TShortCut;

// What a window system gives each control. A component keeps its own state and pushes it to its peer;
// the peer reports the user's actions back to the component.
class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    virtual void SetBounds(int Left, int Top, int Width, int Height) = 0;
};

class TFormPeer : public TControlPeer {
public:
    virtual void SetCaption(const std::string& Caption) = 0;
    virtual void SetColor(gdi::Color Color) = 0;
    // The font's face and size; its colour comes through SetTextColor.
    virtual void SetFont(const TFont& Font) = 0;
    virtual void SetTextColor(gdi::Color Color) = 0;
    // The client area never gets smaller than this, however thick the window system's frame.
    virtual void SetMinimumClientSize(int Width, int Height) = 0;
    // The window reports this shortcut, pressed wherever the focus is in it, through ShortCutPressed.
    virtual void AddShortCut(TShortCut ShortCut) = 0;
    virtual void Show() = 0;
};

class TImagePeer : public TControlPeer {
public:
    virtual void Invalidate() = 0;
    virtual void SetDescription(const std::string& Description) = 0;
    // Puts the picture, at its pixel size, on the clipboard.
    virtual void CopyPicture() = 0;
};

class TSpeedButtonPeer : public TControlPeer {
public:
    virtual void SetCaption(const std::string& Caption) = 0;
};

class TSpinEditPeer : public TControlPeer {
public:
    // Replaces the text; the peer reports the change back like any other.
    virtual void SetText(const std::string& Text) = 0;
    virtual void SetFocus() = 0;
    virtual void SelectAll() = 0;
    // The names or the press action a screen reader is told changed.
    virtual void AccessibilityChanged() = 0;
    // What a screen reader is told besides the box's name and value changed.
    virtual void SetDescription(const std::string& Description) = 0;
    // The value a screen reader is told (TSpinEditInput::AccessibleValue) changed: it is told so by the
    // box itself, the object that has the focus.
    virtual void ValueChanged() = 0;
    // Opens the box's context menu at the caret, as the keyboard opens a menu: with its first item
    // active (TMenuOpening::Keyboard).
    virtual void ShowMenu() = 0;
};

}
