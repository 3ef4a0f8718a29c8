// SPDX-License-Identifier: MIT
#include "vcl/TSpeedButton.h"

#include "vcl/Peers.h"
#include "vcl/TControlRegistry.h"
#include "vcl/TMethodLookup.h"
#include "vcl/TPropertyValue.h"
#include "vcl/TWidgetSet.h"

#include <cassert>

namespace vcl {

// Keeps the caption itself and passes it on when a peer exists, so it can be set before there is a
// window. A click from the window system goes from Clicked through Deliver to Click, which runs
// OnClick; a direct call of Click runs the handler without Deliver.
TSpeedButton::TSpeedButton(TComponent* Owner)
    : TControl(Owner)
{
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::Register()
{
    TControlRegistry::Register<TSpeedButton>("TSpeedButton");
}

void TSpeedButton::SetCaption(std::string Caption)
{
    if (Caption == m_caption)
        return;
    m_caption = std::move(Caption);
    if (m_peer)
        m_peer->SetCaption(m_caption);
}

void TSpeedButton::Clicked()
{
    Deliver([this] { Click(); });
}

TAccessibility TSpeedButton::Accessibility() const
{
    return {TAccessibleRole::PushButton, m_caption, {}, m_pressAction};
}

void TSpeedButton::Click()
{
    if (OnClick)
        OnClick(this);
}

void TSpeedButton::CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent)
{
    assert(Parent && "a control lives inside a form");
    m_peer = WidgetSet.CreateSpeedButtonPeer(*this, *Parent);
    // Hands over the caption that was set while there was no peer.
    m_peer->SetCaption(m_caption);
    UpdatePeerBounds();
}

bool TSpeedButton::ReadProperty(std::string_view Name, const TPropertyValue& Value, const TMethodLookup& Methods)
{
    // A Caption stored as a number makes AsString throw, so the reading stops instead of the
    // property being skipped.
    if (Name == "Caption")
        SetCaption(Value.AsString());
    else if (Name == "OnClick")
        OnClick = Methods.Method(Value.AsIdentifier());
    else
        return TControl::ReadProperty(Name, Value, Methods);
    return true;
}

TControlPeer* TSpeedButton::Peer() const
{
    return m_peer.get();
}

}
