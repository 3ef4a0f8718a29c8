#pragma once

#include "vcl/Peers.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace vcl {

class QtForm;
class TSpinEdit;

// A line edit with up and down arrows stacked at its right end. Qt does the editing, selection,
// clipboard and input methods; which keys are taken and how a step goes is the component's rule.
class QtSpinEdit final : public QWidget, public TSpinEditPeer {
public:
    static constexpr int RepeatDelay = 400;
    static constexpr int RepeatInterval = 100;

    QtSpinEdit(TSpinEdit& SpinEdit, QtForm& Parent);

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetText(const std::string& Text) override;
    void SetFocus() override;

    QLineEdit* Editor() const { return m_editor; }
    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

private:
    // A held arrow steps on press, then after RepeatDelay and every RepeatInterval, each repeat
    // timed from the press so that slow steps never make it fall behind.
    void StartRepeat(std::function<void()> step);
    void StopRepeat();
    void Repeat();

    TSpinEdit& m_spinEdit;
    QLineEdit* m_editor;
    QToolButton* m_up;
    QToolButton* m_down;
    QTimer m_repeatTimer;
    QElapsedTimer m_heldFor;
    qint64 m_nextRepeat = 0;
    std::function<void()> m_step;
};

}
