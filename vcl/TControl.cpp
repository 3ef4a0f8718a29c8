// SPDX-License-Identifier: MIT
#include "vcl/TControl.h"

#include "vcl/Peers.h"
#include "vcl/TPropertyValue.h"

#include <cstdlib>

namespace vcl {

int MulDiv(int a, int M, int D)
{
    const long long product = static_cast<long long>(a) * M;
    const long long half = std::llabs(D) / 2;
    const long long rounded
        = ((product < 0) != (D < 0)) ? (product - (D < 0 ? -half : half)) / D : (product + (D < 0 ? -half : half)) / D;
    return static_cast<int>(rounded);
}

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

void TControl::ScaleBy(int M, int D)
{
    SetBounds(MulDiv(m_left, M, D), MulDiv(m_top, M, D), MulDiv(m_width, M, D), MulDiv(m_height, M, D));
}

void TControl::UpdatePeerBounds() const
{
    if (TControlPeer* peer = Peer())
        peer->SetBounds(m_left, m_top, m_width, m_height);
}

bool TControl::ReadProperty(std::string_view Name, const TPropertyValue& Value, const TReader& Reader)
{
    if (Name == "Left")
        SetBounds(Value.AsInteger(), m_top, m_width, m_height);
    else if (Name == "Top")
        SetBounds(m_left, Value.AsInteger(), m_width, m_height);
    else if (Name == "Width")
        SetBounds(m_left, m_top, Value.AsInteger(), m_height);
    else if (Name == "Height")
        SetBounds(m_left, m_top, m_width, Value.AsInteger());
    else
        return TComponent::ReadProperty(Name, Value, Reader);
    return true;
}

}
