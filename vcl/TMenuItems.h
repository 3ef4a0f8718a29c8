// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TObject.h"
#include "vcl/TShortCut.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vcl {

// The items a control's owner adds to the control's context menu, in order: each one's caption, what
// choosing it does, and the shortcut it shows.
class TMenuItems {
public:
    void Add(std::string Caption, TNotifyEvent OnClick, TShortCut ShortCut);
    // As the menu shows them: each caption with its shortcut's text after a tab (MenuCaption).
    [[nodiscard]] std::vector<std::string> Captions() const;
    // What choosing the item of that index does, which may be nothing.
    [[nodiscard]] const TNotifyEvent& OnClick(std::size_t Index) const;

private:
    struct Item {
        std::string Caption;
        TNotifyEvent OnClick;
        TShortCut ShortCut;
    };
    std::vector<Item> m_items;
};

}
