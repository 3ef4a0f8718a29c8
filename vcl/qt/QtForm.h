// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"

#include <QRect>
#include <QWidget>

namespace vcl {

// A form's top-level window. Its outer size is the form's where the window system reports a frame,
// and its client size where there is none, never smaller than the form's minimum client size.
class QtForm final : public QWidget, public TFormPeer {
public:
    QtForm();

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetCaption(const std::string& Caption) override;
    void SetColor(gdi::Color Color) override;
    void SetFont(const TFont& Font) override;
    void SetMinimumClientSize(int Width, int Height) override;
    void Show() override;

protected:
    bool event(QEvent* event) override;

private:
    void FitClientToFrame();

    QRect m_outer;
    QSize m_minimumClient;
    bool m_frameFitted = false;
};

}
