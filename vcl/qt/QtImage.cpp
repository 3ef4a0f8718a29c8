#include "vcl/qt/QtImage.h"

#include "gdi/Bitmap.h"
#include "vcl/TImage.h"
#include "vcl/qt/QtForm.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace vcl {

QtImage::QtImage(TImage& Image, QtForm& Parent)
    : QWidget(&Parent)
    , m_image(Image)
{
}

void QtImage::SetBounds(int Left, int Top, int Width, int Height)
{
    setGeometry(Left, Top, Width, Height);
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
    QPainter painter(this);
    const QRect area = event->rect() & pixels.rect();
    painter.drawImage(area.topLeft(), pixels, area);
}

}
