// SPDX-License-Identifier: MIT
#include "vcl/TMenuItems.h"

#include <cassert>

namespace vcl {

void TMenuItems::Add(std::string Caption, TNotifyEvent OnClick, TShortCut ShortCut)
{
    m_items.push_back({std::move(Caption), std::move(OnClick), ShortCut});
}

std::vector<std::string> TMenuItems::Captions() const
{
    std::vector<std::string> captions;
    captions.reserve(m_items.size());
    for (const Item& item : m_items)
        captions.push_back(MenuCaption(item.Caption, item.ShortCut));
    return captions;
}

const TNotifyEvent& TMenuItems::OnClick(std::size_t Index) const
{
    assert(Index < m_items.size() && "a chosen item is one of the menu's");
    return m_items[Index].OnClick;
}

}
