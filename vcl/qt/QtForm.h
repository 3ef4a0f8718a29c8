// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"

#include <functional>

#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QScreen;
class QWindow;

namespace vcl {

class TFormInput;
struct TScreen;

// A form's top-level window. Its outer size is the form's where the window system reports a frame,
// and its client size where there is none; a Wayland compositor that draws the frame but reports none
// gets the form's client area as laid out. It is never smaller than the form's minimum client size,
// and the user may make it no smaller than its least client size (LeastClientSize) either. It is made
// on the screen that its place lies on, and whenever it comes to a screen it was not laid out for, or
// its screen's scale or work area changes, the form is laid out again for that screen, the window
// staying where it is unless it grows past that screen's work area. Once the window is framed, the
// layout counts the frame where the window would not fit its screen's work area without. A change of
// the application's palette or style tells the form that the system's colours may have changed.
class QtForm final : public QWidget, public TFormPeer {
public:
    // How the window system describes a screen for a window of this device pixel ratio.
    using TScreenOf = std::function<TScreen(const QScreen& Screen, double Ratio)>;
    QtForm(TFormInput& Form, TScreenOf ScreenOf);

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetCaption(const std::string& Caption) override;
    void SetColor(gdi::Color Color) override;
    void SetFont(const TFont& Font) override;
    void SetTextColor(gdi::Color Color) override;
    void SetMinimumClientSize(int Width, int Height) override;
    void AddShortCut(TShortCut ShortCut) override;
    void Show() override;

    // The device pixels to a logical one of the screen the form is laid out for; the form's children
    // are placed at it.
    [[nodiscard]] double Ratio() const;
    // The ratio of the form that holds this widget.
    [[nodiscard]] static double RatioOf(const QWidget& Widget);

protected:
    bool event(QEvent* event) override;

private:
    void SetPaletteColor(QPalette::ColorRole Role, gdi::Color Color);
    void FitClientToFrame();
    // The frame's width and height in device pixels, as thick as Qt's logical frame may be; none
    // before the window is framed.
    [[nodiscard]] QSize DeviceFrame() const;
    // The user may make the window no smaller than its least client size (LeastClientSize) for its
    // screen and frame.
    void KeepLeastSize();
    // Lays the form out again where the window's screen, or its scale or work area, is not the one it
    // was laid out for.
    void FollowScreen();
    void FollowScreenLater();
    // The frame becomes known once the window system has framed the window; LayoutOnceFramed says
    // whether the form is laid out again, the frame counted.
    void FollowFrame();
    // Lays the form out for the screen, the window staying where it is, counting its frame once known.
    void LayOutFor(const QScreen& Screen);
    // A window that grows past its screen's work area as it is laid out again moves back inside it
    // (GrownInside); a Wayland window has no place of its own to move.
    void KeepGrownInside();
    // Makes the window anew where it draws at another scale than its screen's.
    void TakeScreenScale(QWindow& Window, const QScreen& Screen);
    void WatchScreen(QScreen* Screen);

    TFormInput& m_form;
    TScreenOf m_screenOf;
    QPointer<QScreen> m_screen;
    double m_ratio = 1.0;
    double m_remadeFor = 0.0;
    QRect m_workArea;
    QSize m_frame {0, 0};
    bool m_following = false;
    QTimer m_followLater;
    QRect m_outer;
    QSize m_outerDevice;
    QSize m_minimumClient;
    QSize m_minimumDevice;
    bool m_frameFitted = false;
};

}
