// SPDX-License-Identifier: MIT
#include "vcl/TImage.h"

#include "vcl/Peers.h"
#include "vcl/TBitmap.h"
#include "vcl/TControlRegistry.h"
#include "vcl/TForm.h"
#include "vcl/TWidgetSet.h"

#include <cassert>

namespace vcl {

// Keeps an off-screen bitmap from the first request for its canvas until the control changes size.
// Making the bitmap, drawing on it and dropping it all lead to PictureChanged, which raises the
// repaint flag and invalidates the peer if there is one. MarkPainted lowers the flag and tells the
// canvas that its changes were seen.
TImage::TImage(TComponent* Owner)
    : TControl(Owner)
{
}

TImage::~TImage() = default;

void TImage::Register()
{
    TControlRegistry::Register<TImage>("TImage");
}

TCanvas* TImage::CreatePicture()
{
    m_picture = std::make_unique<TBitmap>(Width(), Height());
    m_picture->Canvas()->SetOnChange([this] { PictureChanged(); });
    PictureChanged();
    return m_picture->Canvas();
}

void TImage::MarkPainted()
{
    m_repaintRequested = false;
    if (m_picture)
        m_picture->Canvas()->MarkChangesSeen();
}

// Every reader, a window's painting, the clipboard's copy or a test, sees the picture as drawn.
const gdi::Bitmap* TImage::Picture()
{
    if (!m_picture)
        return nullptr;
    m_picture->Settle();
    return &m_picture->Pixels();
}

TAccessibility TImage::Accessibility() const
{
    const auto* form = dynamic_cast<const TForm*>(Owner());
    return {TAccessibleRole::Graphic, form ? form->Caption() : std::string(), m_description, {}};
}

void TImage::SetDescription(std::string Description)
{
    if (Description == m_description)
        return;
    m_description = std::move(Description);
    if (m_peer)
        m_peer->SetDescription(m_description);
}

void TImage::AddMenuItem(std::string Caption, TNotifyEvent OnClick, TShortCut ShortCut)
{
    m_menuItems.Add(std::move(Caption), std::move(OnClick), ShortCut);
}

std::vector<std::string> TImage::MenuItems() const
{
    return m_menuItems.Captions();
}

void TImage::MenuItemChosen(std::size_t Index)
{
    if (const TNotifyEvent& onClick = m_menuItems.OnClick(Index))
        Deliver([this, onClick] { onClick(this); });
}

std::optional<std::string> TImage::SaveToFile(const std::string& FileName)
{
    assert(m_widgetSet && "a picture is written by the window system of its window");
    // A picture never asked for is the one the first request makes: the control's size, not drawn on.
    Canvas();
    return m_widgetSet->WritePng(*Picture(), FileName);
}

void TImage::CopyToClipboard()
{
    if (m_peer)
        m_peer->CopyPicture();
}

void TImage::SetControlLayout(const TControlLayout& Layout)
{
    // Compared before the base class takes the layout, while Width() and Height() still give the
    // old size. A mere move keeps the picture; a drop from 100 to 90 pixels in width loses what
    // was drawn.
    const bool resized = Layout.Bounds.Width() != Width() || Layout.Bounds.Height() != Height();
    TControl::SetControlLayout(Layout);
    if (resized && m_picture) {
        m_picture.reset();
        PictureChanged();
    }
}

void TImage::PictureChanged()
{
    m_repaintRequested = true;
    if (m_peer)
        m_peer->Invalidate();
}

void TImage::CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent)
{
    assert(Parent && "a control lives inside a form");
    m_peer = WidgetSet.CreateImagePeer(*this, *Parent);
    m_widgetSet = &WidgetSet;
    UpdatePeerBounds();
    m_peer->SetDescription(m_description);
}

TControlPeer* TImage::Peer() const
{
    return m_peer.get();
}

}
