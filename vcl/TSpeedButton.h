// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TControl.h"
#include "vcl/TSpeedButtonInput.h"

#include <memory>
#include <string>

namespace vcl {

class TSpeedButtonPeer;

// A raised push button that never takes the keyboard focus.
class TSpeedButton : public TControl, public TSpeedButtonInput {
public:
    explicit TSpeedButton(TComponent* Owner);
    ~TSpeedButton() override;
    // Makes the class known by its name to the reader of stored descriptions.
    static void Register();

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string Caption);

    [[nodiscard]] std::string ShownCharacters() const override { return m_caption; }

    // A screen reader names the button by its caption; what it says it does when it presses it is
    // none until the button's owner sets it.
    const std::string& PressAction() const { return m_pressAction; }
    void SetPressAction(std::string Action) { m_pressAction = std::move(Action); }

    TNotifyEvent OnClick;
    void Click();

    void CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent) override;
    bool ReadProperty(std::string_view Name, const TPropertyValue& Value, const TMethodLookup& Methods) override;

protected:
    TControlPeer* Peer() const override;

private:
    void Clicked() override;
    [[nodiscard]] TAccessibility Accessibility() const override;

    std::string m_caption;
    std::string m_pressAction;
    std::unique_ptr<TSpeedButtonPeer> m_peer;
};

}
