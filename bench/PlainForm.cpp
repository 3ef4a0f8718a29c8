// SPDX-License-Identifier: MIT
// A plain Qt form of the program's widgets, laid out alike and showing the same first picture: the
// peer against which the start benchmark times the program's start. With `painter` or `walk` it is a
// peer for the key latency benchmark too: every change of the spin box draws the picture of its depth
// into a QImage of the screen's pixels, with QPainter's lines or with the yardstick's line walk, and
// shows it in the label. Both recurse as the yardstick does, small triangles cut to two levels.
#include "PlainRecursion.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <climits>
#include <cmath>
#include <string_view>

namespace {

enum class Lines { Painter, Walk };

void PaintTriangles(QPainter& painter, int levels, QPoint p1, QPoint p2, QPoint p3)
{
    if (levels == 0) {
        painter.drawLine(p1, p2);
        painter.drawLine(p2, p3);
        painter.drawLine(p3, p1);
        return;
    }
    const QPoint a(PlainRecursion::Midpoint(p1.x(), p2.x()), PlainRecursion::Midpoint(p1.y(), p2.y()));
    const QPoint b(PlainRecursion::Midpoint(p2.x(), p3.x()), PlainRecursion::Midpoint(p2.y(), p3.y()));
    const QPoint c(PlainRecursion::Midpoint(p1.x(), p3.x()), PlainRecursion::Midpoint(p1.y(), p3.y()));
    const QRect box = QRect(p1, p1).united(QRect(p2, p2)).united(QRect(p3, p3));
    if (levels > 2 && box.width() <= 3 && box.height() <= 3)
        levels = 2;
    PaintTriangles(painter, levels - 1, p1, a, c);
    PaintTriangles(painter, levels - 1, a, p2, b);
    PaintTriangles(painter, levels - 1, c, b, p3);
}

// The picture of a depth at the screen's pixels: the stored numbers scaled, halves away from zero.
QImage Picture(int depth, double ratio, Lines lines)
{
    const auto scaled = [ratio](int v) { return int(std::lround(v * ratio)); };
    QImage picture(scaled(653), scaled(555), QImage::Format_RGB32);
    const QPoint p1(scaled(5), scaled(5)), p2(scaled(325), scaled(554)), p3(scaled(645), scaled(5));
    if (lines == Lines::Walk) {
        PlainRecursion(reinterpret_cast<std::uint32_t*>(picture.bits()), picture.width(), picture.height())
            .Draw(depth, p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y());
    } else {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
        if (depth > 0)
            PaintTriangles(painter, depth - 1, p1, p2, p3);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    QWidget form;
    form.setWindowTitle(QString::fromUtf8("Треугольник Серпинского"));
    form.setGeometry(299, 114, 662, 618);

    QImage picture(653, 555, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, 652, 554);
        painter.drawLine(5, 5, 325, 554);
        painter.drawLine(325, 554, 645, 5);
        painter.drawLine(645, 5, 5, 5);
    }
    QLabel image(&form);
    image.setGeometry(0, 0, 653, 555);
    image.setPixmap(QPixmap::fromImage(picture));
    QSpinBox depth(&form);
    depth.setGeometry(328, 556, 115, 22);
    depth.setValue(1);
    QPushButton draw(QString::fromUtf8("Нарисовать"), &form);
    draw.setGeometry(452, 558, 127, 22);

    if (mode == "painter" || mode == "walk") {
        const Lines lines = mode == "painter" ? Lines::Painter : Lines::Walk;
        depth.setRange(0, INT_MAX);
        const auto draw = [&image, &form, lines](int value) {
            image.setPixmap(QPixmap::fromImage(Picture(value, form.devicePixelRatioF(), lines)));
        };
        QObject::connect(&depth, &QSpinBox::valueChanged, draw);
        draw(depth.value());
        depth.setFocus();
    }
    form.show();
    return application.exec();
}
