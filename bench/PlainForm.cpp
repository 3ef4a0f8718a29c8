// SPDX-License-Identifier: MIT
// A plain Qt form of the program's widgets, laid out alike and showing the same first picture: the
// peer against which the start benchmark times the program's start.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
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

    form.show();
    return application.exec();
}
