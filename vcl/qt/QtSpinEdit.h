#pragma once

#include "vcl/Peers.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vcl {

class QtForm;
class TSpinEdit;

// A line edit with up and down arrows stacked at its right end. Qt does the editing, selection,
// clipboard and input methods; which keys are taken and how a step goes is the component's rule.
class QtSpinEdit final : public QWidget, public TSpinEditPeer {
public:
    static constexpr int ButtonWidth = 15;

    QtSpinEdit(TSpinEdit& SpinEdit, QtForm& Parent);

    void SetBounds(int Left, int Top, int Width, int Height) override;
    void SetText(const std::string& Text) override;
    void SetFocus() override;

    QLineEdit* Editor() const { return m_editor; }
    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

private:
    QLineEdit* m_editor;
    QToolButton* m_up;
    QToolButton* m_down;
};

}
