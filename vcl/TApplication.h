// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TComponent.h"
#include "vcl/TDelivery.h"

#include <functional>
#include <memory>
#include <string>

namespace vcl {

class TForm;
class TPublished;
class TWidgetSet;

// Owns the forms and runs the message loop of the window system it was given. Without a window
// system, forms are built and drawn on but never shown.
class TApplication : public TComponent, public TDelivery {
public:
    explicit TApplication(std::unique_ptr<TWidgetSet> WidgetSet);
    ~TApplication() override;

    void Initialize() { }

    // Creates the form from its stored description and stores it in Reference before reading it, so
    // handlers may reach it by then. The first form created is the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& Reference)
    {
        Reference = new TFormClass(this);
        AddForm(*Reference, TFormClass::Published);
    }

    // Shows the main form and processes messages until it closes; returns the exit code.
    int Run();

    TWidgetSet* WidgetSet() const { return m_widgetSet.get(); }
    // The program's name, which titles its error box; none until the program sets it.
    const std::string& Title() const { return m_title; }
    void SetTitle(std::string Title) { m_title = std::move(Title); }

    // The delivery of the events of every form it owns and their controls.
    [[nodiscard]] TDelivery* Delivery() override { return this; }
    void Deliver(const std::function<void()>& Event) override;
    void Beep() override;
    // Shows an error's message in the error box, or on the standard error stream where there is no
    // window system. An error that is no std::exception tells nothing of itself: its message is
    // "Unknown exception".
    void ShowException(const std::string& Message);

private:
    void AddForm(TForm& Form, const TPublished& Published);

    std::unique_ptr<TWidgetSet> m_widgetSet;
    TForm* m_mainForm = nullptr;
    std::string m_title;
};

extern TApplication* Application;

}
