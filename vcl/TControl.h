// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TComponent.h"
#include "vcl/TFormLayout.h"

#include <functional>
#include <string>

namespace vcl {

class TControlPeer;
class TFormPeer;
class TWidgetSet;

// A component with a place on its form. Places never follow the form's size: there is no layout.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* Owner);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetBounds(int Left, int Top, int Width, int Height);

    // The control's part of its form's layout, and its place in another.
    [[nodiscard]] virtual TControlLayout ControlLayout() const;
    virtual void SetControlLayout(const TControlLayout& Layout);

    // The characters the control shows in its form's font, which the font's face must have.
    [[nodiscard]] virtual std::string ShownCharacters() const { return {}; }

    virtual bool CanFocus() const { return false; }
    virtual int TabOrder() const { return 0; }
    virtual void SetFocus() { }

    // Creates the control's window inside Parent's, or as a top-level window where Parent is null.
    virtual void CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent) = 0;

    bool ReadProperty(std::string_view Name, const TPropertyValue& Value, const TMethodLookup& Methods) override;

protected:
    // Runs an event the user raised through the delivery, or at once where there is none.
    void Deliver(const std::function<void()>& Event);
    void Beep();

    virtual TControlPeer* Peer() const = 0;
    void UpdatePeerBounds() const;

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
};

}
