// SPDX-License-Identifier: MIT
#include "vcl/qt/QtForm.h"

#include "gdi/Rect.h"
#include "vcl/LogicalBox.h"
#include "vcl/TFormInput.h"
#include "vcl/TFormLayout.h"
#include "vcl/TScreen.h"
#include "vcl/TShortCut.h"
#include "vcl/qt/QtDevicePixels.h"
#include "vcl/qt/QtWaylandOutputs.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace vcl {

QtForm::QtForm(TFormInput& Form, TScreenOf ScreenOf)
    : m_form(Form)
    , m_screenOf(std::move(ScreenOf))
{
    if (QScreen* primary = QGuiApplication::primaryScreen())
        WatchScreen(primary);
    setAutoFillBackground(true);
    m_followLater.setSingleShot(true);
    m_followLater.setInterval(0);
    connect(&m_followLater, &QTimer::timeout, this, &QtForm::FollowScreen);
}

void QtForm::AddShortCut(TShortCut ShortCut)
{
    auto* shortCut
        = new QShortcut(QKeySequence(QString::fromStdString(ShortCut.Text()), QKeySequence::PortableText), this);
    shortCut->setContext(Qt::WindowShortcut);
    connect(shortCut, &QShortcut::activated, this, [this, ShortCut] { (void)m_form.ShortCutPressed(ShortCut); });
}

double QtForm::Ratio() const
{
    return m_ratio;
}

double QtForm::RatioOf(const QWidget& Widget)
{
    const auto* form = dynamic_cast<const QtForm*>(Widget.window());
    return form ? form->Ratio() : 1.0;
}

void QtForm::SetBounds(int Left, int Top, int Width, int Height)
{
    // A window laid out again for the screen it came to stays where it is; any other place chooses
    // the window's screen.
    if (!m_following) {
        if (QScreen* screen = QtDevicePixels::ScreenAt(Left, Top)) {
            WatchScreen(screen);
            if (!windowHandle())
                setScreen(screen);
        }
    }
    // Rounded up and left, so that a window kept inside the screen stays there.
    const QPoint place = m_screen ? QtDevicePixels::LogicalPoint(*m_screen, Left, Top) : QPoint(Left, Top);
    m_outer = QRect(place, QSize(int(std::ceil(Width / m_ratio)), int(std::ceil(Height / m_ratio))));
    m_outerDevice = QSize(Width, Height);
    if (!m_following)
        move(m_outer.topLeft());
    else if (isVisible() && !QtDevicePixels::CompositorPlacesWindows())
        KeepGrownInside();
    FitClientToFrame();
}

void QtForm::KeepGrownInside()
{
    // In device pixels, where the work area's edges are exact at any ratio; a side the window moves
    // along is rounded up and left, so that it ends inside the area.
    const QRect shown = frameGeometry();
    const QPoint origin = m_screen->geometry().topLeft();
    const auto device = [&](int logical, int from) { return from + int(std::lround((logical - from) * m_ratio)); };
    const int left = device(shown.left(), origin.x());
    const int top = device(shown.top(), origin.y());
    const gdi::Rect kept = GrownInside(
        {left, top, left + int(std::lround(shown.width() * m_ratio)), top + int(std::lround(shown.height() * m_ratio))},
        int(std::lround(m_outer.width() * m_ratio)), int(std::lround(m_outer.height() * m_ratio)),
        m_screenOf(*m_screen, m_ratio).WorkArea);
    if (kept.left == left && kept.top == top)
        return;
    const QPoint place = QtDevicePixels::LogicalPoint(*m_screen, kept.left, kept.top);
    move(kept.left == left ? shown.left() : place.x(), kept.top == top ? shown.top() : place.y());
}

void QtForm::WatchScreen(QScreen* Screen)
{
    if (Screen != m_screen) {
        if (m_screen)
            disconnect(m_screen, nullptr, this, nullptr);
        m_screen = Screen;
        // A changed scale, resolution or work area of the screen lays the form out again.
        connect(Screen, &QScreen::geometryChanged, this, &QtForm::FollowScreenLater);
        connect(Screen, &QScreen::availableGeometryChanged, this, &QtForm::FollowScreenLater);
        connect(Screen, &QScreen::logicalDotsPerInchChanged, this, &QtForm::FollowScreenLater);
        connect(Screen, &QScreen::physicalDotsPerInchChanged, this, &QtForm::FollowScreenLater);
    }
    m_ratio = Screen->devicePixelRatio();
    m_workArea = Screen->availableGeometry();
}

void QtForm::FollowScreen()
{
    QWindow* window = windowHandle();
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        return;
    TakeScreenScale(*window, *screen);
    const double ratio = window->devicePixelRatio();
    if (QtDevicePixels::CompositorPlacesWindows())
        QtWaylandOutputs::SayWhereResampled(*screen);
    if (screen == m_screen && ratio == m_ratio && screen->availableGeometry() == m_workArea)
        return;
    WatchScreen(screen);
    m_ratio = ratio;
    LayOutFor(*screen);
}

void QtForm::TakeScreenScale(QWindow& Window, const QScreen& Screen)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    // Qt 6.4's Wayland window takes an output's scale only as it enters that output: where the scale
    // of the output it is on changes, it goes on drawing at the old one, which the compositor then
    // magnifies or shrinks. Made anew, the window takes its output's scale. Once for each change, so
    // that a window that still differs is not made again and again.
    const double wanted = Screen.devicePixelRatio();
    if (!QtDevicePixels::CompositorPlacesWindows() || !isVisible())
        return;
    if (Window.devicePixelRatio() == wanted) {
        m_remadeFor = 0.0;
        return;
    }
    if (wanted == m_remadeFor)
        return;
    m_remadeFor = wanted;
    hide();
    Window.destroy();
    show();
    activateWindow();
#else
    (void)Window;
    (void)Screen;
#endif
}

QSize QtForm::DeviceFrame() const
{
    // Qt reports each side of the frame in whole logical pixels, rounded: counted in device pixels as
    // thick as it may be, the frame ends inside the form's outer bounds.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    if (frame == client)
        return {0, 0};
    const auto side = [&](int logical) { return MostDevicePixels(logical, m_ratio); };
    return {side(client.left() - frame.left()) + side(frame.right() - client.right()),
        side(client.top() - frame.top()) + side(frame.bottom() - client.bottom())};
}

void QtForm::FollowFrame()
{
    m_frame = DeviceFrame();
    KeepLeastSize();
    if (!m_screen)
        return;
    const QRect client = geometry();
    const int width = int(std::ceil(client.width() * m_ratio)) + m_frame.width();
    const int height = int(std::ceil(client.height() * m_ratio)) + m_frame.height();
    if (LayoutOnceFramed(width, height, m_screenOf(*m_screen, m_ratio).WorkArea) == TFramedLayout::LaidOutAgain)
        LayOutFor(*m_screen);
}

void QtForm::LayOutFor(const QScreen& Screen)
{
    TScreen screen = m_screenOf(Screen, m_ratio);
    screen.FrameWidth = m_frame.width();
    screen.FrameHeight = m_frame.height();
    m_following = true;
    m_form.LayOut(screen);
    m_following = false;
}

void QtForm::FitClientToFrame()
{
    // The least size the user may give the window is the last layout's, maybe at another ratio: it
    // holds back no size of the new one, and whoever lays the window out sets it again.
    setMinimumSize(0, 0);
    // Before the window manager has framed the window, the frame counts as nothing. A compositor that
    // draws the frame itself tells the window nothing of it: the window takes the form's client area,
    // as it was laid out, and the compositor's frame goes round it.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    if (frame == client && QtDevicePixels::CompositorPlacesWindows()) {
        resize(m_minimumClient);
        return;
    }
    const QSize device = DeviceFrame();
    resize(std::max(MostLogicalPixels(m_outerDevice.width() - device.width(), m_ratio), m_minimumClient.width()),
        std::max(MostLogicalPixels(m_outerDevice.height() - device.height(), m_ratio), m_minimumClient.height()));
}

void QtForm::SetCaption(const std::string& Caption)
{
    setWindowTitle(QString::fromStdString(Caption));
}

void QtForm::SetColor(gdi::Color Color)
{
    SetPaletteColor(QPalette::Window, Color);
}

void QtForm::SetTextColor(gdi::Color Color)
{
    SetPaletteColor(QPalette::WindowText, Color);
}

void QtForm::SetPaletteColor(QPalette::ColorRole Role, gdi::Color Color)
{
    // The other roles go on following the application's palette.
    QPalette colors = palette();
    colors.setColor(Role, QColor::fromRgb(Color));
    setPalette(colors);
}

void QtForm::SetFont(const TFont& Font)
{
    setFont(QtDevicePixels::FontFor(Font, QtDevicePixels::FontPixels::Logical, m_screen));
}

void QtForm::SetMinimumClientSize(int Width, int Height)
{
    // Never a device pixel short of what the controls need.
    m_minimumDevice = QSize(Width, Height);
    m_minimumClient = QSize(int(std::ceil(Width / m_ratio)), int(std::ceil(Height / m_ratio)));
    FitClientToFrame();
    KeepLeastSize();
}

void QtForm::KeepLeastSize()
{
    if (!m_screen) {
        setMinimumSize(m_minimumClient);
        return;
    }
    TScreen screen = m_screenOf(*m_screen, m_ratio);
    screen.FrameWidth = m_frame.width();
    screen.FrameHeight = m_frame.height();
    const TClientSize least = LeastClientSize(m_minimumDevice.width(), m_minimumDevice.height(), screen);
    setMinimumSize(int(std::ceil(least.Width / m_ratio)), int(std::ceil(least.Height / m_ratio)));
}

void QtForm::Show()
{
    // A new window is shown on top of the others; raised again, it would be reconfigured after the
    // map, and Qt asks the server for its frame once more. A bare X server has no window manager to
    // give the new window the keyboard.
    show();
    activateWindow();
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &QtForm::FollowScreenLater, Qt::UniqueConnection);
    // The window may have come to another screen than its place's while it was being shown.
    FollowScreenLater();
}

void QtForm::FollowScreenLater()
{
    // Once Qt has told the window's widgets of the change.
    m_followLater.start();
}

bool QtForm::event(QEvent* event)
{
    // The frame becomes known once the window manager has framed the window; fit to it once, and
    // leave any later size to the user.
    if (!m_frameFitted && (event->type() == QEvent::Show || event->type() == QEvent::Move) && isVisible()
        && frameGeometry() != geometry()) {
        m_frameFitted = true;
        FitClientToFrame();
        FollowFrame();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
        FollowScreenLater();
#endif
    const bool handled = QWidget::event(event);
    // A new application palette, or a new style, which is how a theme change reaches the form once
    // QWidget has handled it: the system's colours may be others now.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::StyleChange)
        m_form.SystemColorsChanged();
    return handled;
}

}
