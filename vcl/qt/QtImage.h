#pragma once

#include "vcl/Peers.h"

#include <QWidget>

namespace vcl {

class QtForm;
class TImage;

// Shows an image control's picture: painting only copies the pixels that need it.
class QtImage final : public QWidget, public TImagePeer {
public:
    QtImage(TImage& Image, QtForm& Parent);

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void Invalidate() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TImage& m_image;
};

}
