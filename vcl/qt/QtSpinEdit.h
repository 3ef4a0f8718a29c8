// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/Peers.h"

#include <QTimer>
#include <QWidget>

class QAccessibleInterface;
class QLineEdit;
class QToolButton;

namespace vcl {

class QtForm;
class TSpinEditInput;
class TWidgetSet;

// A line edit with up and down arrows stacked at its right end. Qt does the editing, selection,
// clipboard and input methods; which keys are taken and how a step goes is the component's rule.
class QtSpinEdit final : public QWidget, public TSpinEditPeer {
public:
    // The held arrow's repeats go by the widget set's clock.
    QtSpinEdit(TSpinEditInput& SpinEdit, QtForm& Parent, const TWidgetSet& Clock);

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetText(const std::string& Text) override;
    void SetFocus() override;
    void SelectAll() override;
    void AccessibilityChanged() override;
    void SetDescription(const std::string& Description) override;
    void ValueChanged() override;
    void ShowMenu() override;

    QLineEdit* Editor() const { return m_editor; }

    // What a screen reader is told of a spin box: null for any other object.
    static QAccessibleInterface* AccessibleFor(QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Sets the timer for the held arrow's next repeat.
    void ScheduleRepeat();
    void Repeat();

    TSpinEditInput& m_spinEdit;
    const TWidgetSet& m_clock;
    QLineEdit* m_editor;
    QToolButton* m_up;
    QToolButton* m_down;
    QTimer m_repeatTimer;
};

}
