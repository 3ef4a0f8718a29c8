// SPDX-License-Identifier: MIT
#include "vcl/TApplication.h"

#include "vcl/TColor.h"
#include "vcl/TForm.h"
#include "vcl/TPublished.h"
#include "vcl/TReader.h"
#include "vcl/TWidgetSet.h"

#include <cstdio>

namespace vcl {

// Ties forms, window system and error reporting together. Construction publishes the application
// and routes system colours to the widget set; AddForm then loads each form, and Run shows the
// main one and enters the loop. Deliver wraps event code so that exceptions end in ShowException.
// The widget set may be null, which each method checks for.
TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<TWidgetSet> WidgetSet)
    : TComponent(nullptr)
    , m_widgetSet(std::move(WidgetSet))
{
    Application = this;
    if (TWidgetSet* widgets = m_widgetSet.get())
        SetSystemColors([widgets](TColor Color) { return widgets->SystemColor(Color); });
}

TApplication::~TApplication()
{
    // The forms go first: their windows belong to the window system.
    DestroyComponents();
    // The installed function holds a plain pointer to the widget set, which is destroyed right
    // after this body.
    if (m_widgetSet)
        SetSystemColors(nullptr);
    if (Application == this)
        Application = nullptr;
}

void TApplication::AddForm(TForm& Form, const TPublished& Published)
{
    TReader(Published.Description()).ReadForm(Form, Published);
    if (!m_mainForm)
        m_mainForm = &Form;
    // The peer is created after reading, when the form already has its stored state.
    if (m_widgetSet)
        Form.CreatePeer(*m_widgetSet, nullptr);
}

int TApplication::Run()
{
    if (!m_mainForm || !m_widgetSet)
        return 0;
    // Goes through Deliver so that an exception while showing is reported and the loop still
    // starts.
    Deliver([this] { m_mainForm->Show(); });
    return m_widgetSet->RunLoop();
}

void TApplication::Deliver(const std::function<void()>& Event)
{
    try {
        Event();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("Unknown exception");
    }
}

void TApplication::ShowException(const std::string& Message)
{
    if (m_widgetSet) {
        m_widgetSet->ShowError(m_title, Message);
        return;
    }
    // Through stdio: the iostreams would be set up at every start, for this line alone.
    if (m_title.empty())
        std::fprintf(stderr, "%s\n", Message.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", m_title.c_str(), Message.c_str());
}

void TApplication::Beep()
{
    if (m_widgetSet)
        m_widgetSet->Beep();
}

}
