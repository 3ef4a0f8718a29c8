#include "vcl/qt/QtSpinEdit.h"

#include "vcl/TApplication.h"
#include "vcl/TSpinEdit.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtWidgetSet.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <limits>

namespace vcl {

namespace {

// Passes the user's keys through the spin box's rules before the line edit sees them.
class SpinLineEdit final : public QLineEdit {
public:
    SpinLineEdit(TSpinEdit& SpinEdit, QWidget* parent)
        : QLineEdit(parent)
        , m_spinEdit(SpinEdit)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key() == Qt::Key_Up ? VK_UP : event->key() == Qt::Key_Down ? VK_DOWN : 0;
        if (key != 0) {
            Application->Deliver([&] { m_spinEdit.KeyDown(key); });
            event->accept();
            return;
        }
        QString typed = event->text();
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            typed = QStringLiteral("\r");
        else if (event->modifiers() & Qt::ControlModifier)
            typed = QString(QChar(0x1F & event->key()));
        if (!Takes(typed)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        if (!event->commitString().isEmpty() && !Takes(event->commitString())) {
            QInputMethodEvent refused(event->preeditString(), event->attributes());
            QLineEdit::inputMethodEvent(&refused);
            return;
        }
        QLineEdit::inputMethodEvent(event);
    }

private:
    // Every character typed must be taken; a refused one beeps and drops the whole key.
    bool Takes(const QString& typed)
    {
        bool taken = true;
        for (char32_t character : typed.toUcs4()) {
            Application->Deliver([&] { taken = m_spinEdit.KeyPress(character) && taken; });
        }
        return taken;
    }

    TSpinEdit& m_spinEdit;
};

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}

QtSpinEdit::QtSpinEdit(TSpinEdit& SpinEdit, QtForm& Parent)
    : QWidget(&Parent)
    , m_spinEdit(SpinEdit)
    , m_editor(new SpinLineEdit(SpinEdit, this))
    , m_up(ArrowButton(Qt::UpArrow, this))
    , m_down(ArrowButton(Qt::DownArrow, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_editor);
    // The text is not limited: a paste of any length arrives whole.
    m_editor->setMaxLength(std::numeric_limits<int>::max());
    connect(m_editor, &QLineEdit::textChanged, this, [&SpinEdit](const QString& text) {
        Application->Deliver([&] { SpinEdit.TextChanged(text.toStdString()); });
    });
    connect(m_up, &QToolButton::pressed, this, [this, &SpinEdit] { StartRepeat([&SpinEdit] { SpinEdit.UpClick(); }); });
    connect(m_down, &QToolButton::pressed, this, [this, &SpinEdit] { StartRepeat([&SpinEdit] { SpinEdit.DownClick(); }); });
    connect(m_up, &QToolButton::released, this, &QtSpinEdit::StopRepeat);
    connect(m_down, &QToolButton::released, this, &QtSpinEdit::StopRepeat);
    m_repeatTimer.setSingleShot(true);
    m_repeatTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_repeatTimer, &QTimer::timeout, this, &QtSpinEdit::Repeat);
}

void QtSpinEdit::StartRepeat(std::function<void()> step)
{
    m_step = std::move(step);
    m_heldFor.start();
    m_nextRepeat = RepeatDelay;
    Application->Deliver(m_step);
    m_repeatTimer.start(int(std::max<qint64>(0, m_nextRepeat - m_heldFor.elapsed())));
}

void QtSpinEdit::StopRepeat()
{
    m_repeatTimer.stop();
    m_step = nullptr;
}

void QtSpinEdit::Repeat()
{
    if (!m_step)
        return;
    Application->Deliver(m_step);
    // The next repeat is due at its place in the schedule, however long this one took.
    m_nextRepeat += RepeatInterval;
    m_repeatTimer.start(int(std::max<qint64>(0, m_nextRepeat - m_heldFor.elapsed())));
}

void QtSpinEdit::SetBounds(int Left, int Top, int Width, int Height)
{
    setGeometry(QtWidgetSet::Logical(Left, Top, Width, Height));
    const int editorWidth = std::max(0, Width - m_spinEdit.ArrowWidth());
    const int upHeight = Height / 2;
    m_editor->setGeometry(QtWidgetSet::Logical(0, 0, editorWidth, Height));
    m_up->setGeometry(QtWidgetSet::Logical(editorWidth, 0, Width - editorWidth, upHeight));
    m_down->setGeometry(QtWidgetSet::Logical(editorWidth, upHeight, Width - editorWidth, Height - upHeight));
}

void QtSpinEdit::SetText(const std::string& Text)
{
    m_editor->setText(QString::fromStdString(Text));
}

void QtSpinEdit::SetFocus()
{
    m_editor->setFocus(Qt::OtherFocusReason);
}

}
