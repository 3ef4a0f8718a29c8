// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TComponent.h"

namespace vcl {

class TControlPeer;
class TFormPeer;
class TWidgetSet;

// Where the pointer is while a mouse button pressed on a control, or on a part of it, is held.
enum class TPointer { Over, Away };

// A component with a place on its form. Places never follow the form's size: there is no layout.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* Owner);

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetBounds(int Left, int Top, int Width, int Height);

    // Scales place and size by M / D, as a form does when its font renders at another height.
    virtual void ScaleBy(int M, int D);

    virtual bool CanFocus() const { return false; }
    virtual int TabOrder() const { return 0; }
    virtual void SetFocus() { }

    // Creates the control's window inside Parent's, or as a top-level window where Parent is null.
    virtual void CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent) = 0;

    bool ReadProperty(std::string_view Name, const TPropertyValue& Value, const TReader& Reader) override;

protected:
    virtual TControlPeer* Peer() const = 0;
    void UpdatePeerBounds() const;

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
};

// a * M / D rounded to the nearest integer, halves away from zero.
[[nodiscard]] int MulDiv(int a, int M, int D);

}
