// SPDX-License-Identifier: MIT
#include "vcl/TControl.h"

#include "vcl/Peers.h"
#include "vcl/TDelivery.h"
#include "vcl/TPropertyValue.h"

namespace vcl {

// Keeps a control's place and passes it to the control's window, if there is one. Description
// properties and layouts both go through SetBounds, which stores the place and then calls
// UpdatePeerBounds. Events and beeps go to the delivery found up the chain of owners.
TControl::TControl(TComponent* Owner)
    : TComponent(Owner)
{
}

void TControl::SetBounds(int Left, int Top, int Width, int Height)
{
    if (Left == m_left && Top == m_top && Width == m_width && Height == m_height)
        return;
    m_left = Left;
    m_top = Top;
    m_width = Width;
    m_height = Height;
    UpdatePeerBounds();
}

TControlLayout TControl::ControlLayout() const
{
    return {{m_left, m_top, m_left + m_width, m_top + m_height}, 0};
}

void TControl::SetControlLayout(const TControlLayout& Layout)
{
    const gdi::Rect& bounds = Layout.Bounds;
    SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
}

void TControl::Deliver(const std::function<void()>& Event)
{
    if (TDelivery* delivery = Delivery())
        delivery->Deliver(Event);
    else
        Event();
}

void TControl::Beep()
{
    if (TDelivery* delivery = Delivery())
        delivery->Beep();
}

void TControl::UpdatePeerBounds() const
{
    // Before CreatePeer there is no window, so the place is only stored; TForm::CreatePeer calls
    // this again once its window exists.
    if (TControlPeer* peer = Peer())
        peer->SetBounds(m_left, m_top, m_width, m_height);
}

bool TControl::ReadProperty(std::string_view Name, const TPropertyValue& Value, const TMethodLookup& Methods)
{
    // Each property replaces one value and keeps the other three, so they may come in any order.
    if (Name == "Left")
        SetBounds(Value.AsInteger(), m_top, m_width, m_height);
    else if (Name == "Top")
        SetBounds(m_left, Value.AsInteger(), m_width, m_height);
    else if (Name == "Width")
        SetBounds(m_left, m_top, Value.AsInteger(), m_height);
    else if (Name == "Height")
        SetBounds(m_left, m_top, m_width, Value.AsInteger());
    else
        return TComponent::ReadProperty(Name, Value, Methods);
    return true;
}

}
