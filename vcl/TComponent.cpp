// SPDX-License-Identifier: MIT
#include "vcl/TComponent.h"

#include <algorithm>

namespace vcl {

// Keeps the ownership tree: a component enters its owner's list when made and leaves it when
// destroyed, taking its own components with it, the newest first.
TComponent::TComponent(TComponent* Owner)
    : m_owner(Owner)
{
    if (m_owner)
        m_owner->m_components.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (m_owner) {
        auto& siblings = m_owner->m_components;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents()
{
    while (!m_components.empty()) {
        TComponent* last = m_components.back();
        m_components.pop_back();
        // Off the list and without an owner, the component leaves m_components alone as it is
        // destroyed; the loop reads the list afresh, since that destructor may delete siblings.
        last->m_owner = nullptr;
        delete last;
    }
}

TComponent* TComponent::FindComponent(std::string_view Name) const
{
    for (TComponent* component : m_components) {
        if (component->Name() == Name)
            return component;
    }
    return nullptr;
}

TDelivery* TComponent::Delivery()
{
    return m_owner ? m_owner->Delivery() : nullptr;
}

bool TComponent::ReadProperty(std::string_view, const TPropertyValue&, const TMethodLookup&)
{
    return false;
}

}
