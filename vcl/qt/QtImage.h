// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"

#include <QWidget>

class QAccessibleInterface;

namespace vcl {

class QtForm;
class TImageInput;

// Shows an image control's picture: painting only copies the pixels that need it. Its context menu
// holds the image's items; a screen reader hears it as an image named after its window, described in words.
class QtImage final : public QWidget, public TImagePeer {
public:
    QtImage(TImageInput& Image, QtForm& Parent);

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void Invalidate() override;
    void SetDescription(const std::string& Description) override;
    void CopyPicture() override;

    // What a screen reader is told of a picture: null for any other object.
    static QAccessibleInterface* AccessibleFor(QObject* object);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TImageInput& m_image;
};

}
