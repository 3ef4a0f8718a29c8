#include "vcl/qt/QtImage.h"

#include "gdi/Bitmap.h"
#include "vcl/TImage.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtWidgetSet.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace vcl {

QtImage::QtImage(TImage& Image, QtForm& Parent)
    : QWidget(&Parent)
    , m_image(Image)
{
}

void QtImage::SetBounds(int Left, int Top, int Width, int Height)
{
    // Never a device pixel short of the picture, where the ratio does not divide its size.
    const qreal ratio = QtWidgetSet::DevicePixelRatio();
    const QRect place = QtWidgetSet::Logical(Left, Top, Width, Height);
    setGeometry(place.left(), place.top(), int(std::ceil((Left + Width) / ratio)) - place.left(),
        int(std::ceil((Top + Height) / ratio)) - place.top());
}

void QtImage::Invalidate()
{
    update();
}

void QtImage::paintEvent(QPaintEvent* event)
{
    const gdi::Bitmap* picture = m_image.TakePictureForPaint();
    if (!picture || picture->Width() == 0 || picture->Height() == 0)
        return;
    const QImage pixels(reinterpret_cast<const uchar*>(picture->Scanline(0)), picture->Width(), picture->Height(),
        qsizetype(picture->Width()) * 4, QImage::Format_RGB32);
    // One bitmap pixel on each device pixel: the part repainted, widened to whole device pixels, is
    // copied from the same device pixels of the bitmap into as many logical pixels as they make.
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    const QRectF logical = QRectF(event->rect()) & QRectF(QPointF(0, 0), QSizeF(pixels.size()) / ratio);
    const QRect device = QRectF(logical.topLeft() * ratio, logical.bottomRight() * ratio).toAlignedRect() & pixels.rect();
    painter.drawImage(QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio), pixels, device);
}

}
