// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace vcl {

class TForm;
class TPublished;
class TWidgetSet;

// Owns the forms and runs the message loop of the window system it was given. Without a window
// system, forms are built and drawn on but never shown.
class TApplication : public TComponent {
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
    const std::string& Title() const { return m_title; }

    // Runs one event's handling. What escapes it is shown in the error box, and the program goes on.
    void Deliver(const std::function<void()>& Event);
    void ShowException(const std::string& Message);

private:
    void AddForm(TForm& Form, const TPublished& Published);

    std::unique_ptr<TWidgetSet> m_widgetSet;
    TForm* m_mainForm = nullptr;
    std::string m_title = "sierpinski";
};

extern TApplication* Application;

// Sounds the window system's beep.
void Beep();

// Runs one event that a window system reports, through the application where there is one, so that
// what escapes it goes to the error box and the program goes on. The components' event entry points
// use it, so that no window system needs to.
void DeliverEvent(const std::function<void()>& Event);

}
