#include "vcl/TImage.h"

#include "vcl/Peers.h"
#include "vcl/TBitmap.h"
#include "vcl/TWidgetSet.h"

namespace vcl {

TImage::TImage(TComponent* Owner)
    : TControl(Owner)
{
}

TImage::~TImage() = default;

TCanvas* TImage::Canvas()
{
    if (!m_picture) {
        m_picture = std::make_unique<TBitmap>(Width(), Height());
        m_picture->Canvas()->SetOnChange([this] { PictureChanged(); });
        PictureChanged();
    }
    return m_picture->Canvas();
}

const gdi::Bitmap* TImage::TakePictureForPaint()
{
    m_repaintRequested = false;
    return m_picture ? &m_picture->Pixels() : nullptr;
}

void TImage::PictureChanged()
{
    // One request per repaint: drawing calls come by the thousand.
    if (m_repaintRequested)
        return;
    m_repaintRequested = true;
    if (m_peer)
        m_peer->Invalidate();
}

void TImage::CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent)
{
    m_peer = WidgetSet.CreateImagePeer(*this, *Parent);
    UpdatePeerBounds();
}

TControlPeer* TImage::Peer() const
{
    return m_peer.get();
}

}
