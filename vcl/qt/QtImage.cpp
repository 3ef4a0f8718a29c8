// SPDX-License-Identifier: MIT
#include "vcl/qt/QtImage.h"

#include "gdi/Bitmap.h"
#include "vcl/TImageInput.h"
#include "vcl/qt/QtDevicePixels.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtMenu.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace vcl {

namespace {

// Shows a picture, copies it to the clipboard from a context menu and describes it to screen
// readers. Painting and copying each ask the TImageInput for its current picture and wrap it
// through PixelsOf. That wrapper owns no pixels: it reads the bitmap's memory as unpadded rows of
// four bytes a pixel from ScanLine(0) on, so it must not outlive the bitmap.
QImage PixelsOf(const gdi::Bitmap& picture)
{
    return QImage(reinterpret_cast<const uchar*>(picture.ScanLine(0)), picture.Width(), picture.Height(),
        qsizetype(picture.Width()) * 4, QImage::Format_RGB32);
}

class PictureAccessible final : public QAccessibleWidget {
public:
    PictureAccessible(QWidget* widget, const TImageInput& image)
        : QAccessibleWidget(widget, QAccessible::Graphic)
        , m_image(image)
    {
    }

    // Name and description are read from the input at each request, so nothing here can go stale.
    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name)
            return QString::fromStdString(m_image.Accessibility().Name);
        if (which == QAccessible::Description)
            return QString::fromStdString(m_image.Accessibility().Description);
        return QAccessibleWidget::text(which);
    }

private:
    const TImageInput& m_image;
};

}

QAccessibleInterface* QtImage::AccessibleFor(QObject* object)
{
    auto* image = dynamic_cast<QtImage*>(object);
    return image ? new PictureAccessible(image, image->m_image) : nullptr;
}

// The text passed in is not needed: PictureAccessible reads it from the input once a reader, told
// of the change, asks.
void QtImage::SetDescription(const std::string&)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void QtImage::contextMenuEvent(QContextMenuEvent* event)
{
    const std::vector<std::string> items = m_image.MenuItems();
    if (items.empty()) {
        QWidget::contextMenuEvent(event);
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddMenuItems(*menu, items, [this](std::size_t index) { m_image.MenuItemChosen(index); });
    QtPopupMenu(*menu, event->globalPos(),
        event->reason() == QContextMenuEvent::Keyboard ? TMenuOpening::Keyboard : TMenuOpening::Pointer);
}

void QtImage::CopyPicture()
{
    if (const gdi::Bitmap* picture = m_image.Picture(); picture && picture->Width() > 0 && picture->Height() > 0)
        QGuiApplication::clipboard()->setImage(PixelsOf(*picture).copy());
}

QtImage::QtImage(TImageInput& Image, QtForm& Parent)
    : QWidget(&Parent)
    , m_image(Image)
{
    // The picture is painted over whatever was there, so the form's background is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtImage::SetBounds(int Left, int Top, int Width, int Height)
{
    // Never a device pixel short of the picture, where the ratio does not divide its size.
    const qreal ratio = QtForm::RatioOf(*this);
    // The far edges are rounded up instead of to the nearest: at 1.5, a width of 80 is 53.33, and
    // 53 would cover only 79.5 device pixels, so it becomes 54.
    const QRect place = QtDevicePixels::Logical(Left, Top, Width, Height, ratio);
    setGeometry(place.left(), place.top(), int(std::ceil((Left + Width) / ratio)) - place.left(),
        int(std::ceil((Top + Height) / ratio)) - place.top());
}

void QtImage::Invalidate()
{
    update();
}

void QtImage::paintEvent(QPaintEvent* event)
{
    const gdi::Bitmap* picture = m_image.Picture();
    m_image.MarkPainted();
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // Where the picture does not cover the widget to its last device pixel, the form's background
    // shows around it.
    if (!picture || QSizeF(size()) * ratio != QSizeF(picture->Width(), picture->Height()))
        painter.fillRect(event->rect(), palette().window());
    if (!picture || picture->Width() == 0 || picture->Height() == 0)
        return;
    const QImage pixels = PixelsOf(*picture);
    // One bitmap pixel on each device pixel: the part repainted, widened to whole device pixels, is
    // copied from the same device pixels of the bitmap into as many logical pixels as they make.
    const QRectF logical = QRectF(event->rect()) & QRectF(QPointF(0, 0), QSizeF(pixels.size()) / ratio);
    const QRect device
        = QRectF(logical.topLeft() * ratio, logical.bottomRight() * ratio).toAlignedRect() & pixels.rect();
    painter.drawImage(QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio), pixels, device);
}

}
