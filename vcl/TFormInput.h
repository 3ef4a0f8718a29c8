// SPDX-License-Identifier: MIT
#pragma once

namespace vcl {

struct TScreen;
struct TShortCut;

// What a window system reports to a form.
class TFormInput {
public:
    // The window is on a screen it was not laid out for: it is laid out again, from the stored layout.
    virtual void LayOut(const TScreen& Screen) = 0;
    // The system's colours or its theme changed: the form's system colours are resolved again.
    virtual void SystemColorsChanged() = 0;
    // A shortcut was pressed in the window: whether the form took it, running what it runs.
    virtual bool ShortCutPressed(TShortCut ShortCut) = 0;

protected:
    ~TFormInput() = default;
};

}
