// SPDX-License-Identifier: MIT
#include "vcl/qt/QtSpinEdit.h"

#include "vcl/LogicalBox.h"
#include "vcl/TSpinEditInput.h"
#include "vcl/TWidgetSet.h"
#include "vcl/qt/QtDevicePixels.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtMenu.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace vcl {

namespace {

// Passes the user's keys through the spin box's rules before the line edit sees them.
class SpinLineEdit final : public QLineEdit {
public:
    // Keeps a reference to the component, which must outlive this line edit.
    SpinLineEdit(TSpinEditInput& SpinEdit, QWidget* parent)
        : QLineEdit(parent)
        , m_spinEdit(SpinEdit)
    {
    }

    // The line edit's own menu and, after a separator, the box's items, at a point of the line edit.
    void ShowMenu(QPoint at, TMenuOpening opening)
    {
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions()) {
            // Qt names its paste item from 6.5 on; Qt 6.4 knows it only by its text.
            if (action->objectName() == QStringLiteral("edit-paste")
                || action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
            }
        }
        const std::vector<std::string> items = m_spinEdit.MenuItems();
        if (!items.empty())
            menu->addSeparator();
        AddMenuItems(*menu, items, [this](std::size_t index) { m_spinEdit.MenuItemChosen(index); });
        QtPopupMenu(*menu, mapToGlobal(at), opening);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Paste)) {
            PasteFrom(QClipboard::Clipboard);
            event->accept();
            return;
        }
        const bool menu = event->key() == Qt::Key_Menu
            || (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier);
        const TSpinKey key = menu          ? TSpinKey::Menu
            : event->key() == Qt::Key_Up   ? TSpinKey::Up
            : event->key() == Qt::Key_Down ? TSpinKey::Down
                                           : TSpinKey::Other;
        if (key != TSpinKey::Other) {
            m_spinEdit.KeyDown(key);
            event->accept();
            return;
        }
        QString typed = event->text();
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            typed = QStringLiteral("\r");
        else if (event->modifiers() & Qt::ControlModifier)
            // Qt gives Ctrl+A as "a", or as nothing, where Windows gives the control code 0x01. The rule
            // takes control codes, so Ctrl+A, C, X and Z reach the line edit's shortcuts without a beep,
            // while the letter alone would be refused.
            typed = QString(QChar(0x1F & event->key()));
        if (!Takes(typed)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        // Qt goes first, since it may change the selection itself on entry; what the component
        // does in FocusEntered then has the last word.
        QLineEdit::focusInEvent(event);
        switch (event->reason()) {
        case Qt::MouseFocusReason: m_spinEdit.FocusEntered(TFocusEntry::Click); break;
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason: m_spinEdit.FocusEntered(TFocusEntry::Menu); break;
        // Besides Tab and a window's activation, this takes in Qt::OtherFocusReason, which
        // QtSpinEdit::SetFocus gives.
        default: m_spinEdit.FocusEntered(TFocusEntry::Outside); break;
        }
    }

    // Where Tab and Shift+Tab take the focus is the form's to say.
    bool focusNextPrevChild(bool next) override
    {
        m_spinEdit.TabPressed(next ? TTabDirection::Forward : TTabDirection::Backward);
        return true;
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The middle button pastes the selection, where the system has one.
        if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            PasteFrom(QClipboard::Selection);
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // The keys that open the menu reach keyPressEvent, which opens it at the caret.
        if (event->reason() == QContextMenuEvent::Keyboard) {
            event->accept();
            return;
        }
        ShowMenu(event->pos(), TMenuOpening::Pointer);
    }

    void dropEvent(QDropEvent* event) override
    {
        if (event->mimeData()->hasText() && !isReadOnly()) {
            // Moving the cursor to the drop point also clears the selection, so the text is
            // inserted there and replaces nothing.
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            InsertFirstLine(event->mimeData()->text());
            event->acceptProposedAction();
            return;
        }
        QLineEdit::dropEvent(event);
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        // An empty commit string means the user is still composing, and the rule is not asked.
        // When a commit is refused, the line edit gets a new event with the same preedit text and
        // attributes but nothing to commit, so its composition display still keeps up with the
        // input method.
        if (!event->commitString().isEmpty() && !Takes(event->commitString())) {
            QInputMethodEvent refused(event->preeditString(), event->attributes());
            QLineEdit::inputMethodEvent(&refused);
            return;
        }
        QLineEdit::inputMethodEvent(event);
    }

private:
    void PasteFrom(QClipboard::Mode mode)
    {
        // The read-only check is made here because InsertFirstLine makes none; dropEvent makes its
        // own.
        if (!isReadOnly())
            InsertFirstLine(QGuiApplication::clipboard()->text(mode));
    }

    // A one-line box takes a pasted or dropped text up to its first line break; the rest is dropped.
    void InsertFirstLine(const QString& text)
    {
        // insert() replaces the selected text, if any. Pasting "12\n34" inserts "12". The result
        // of FirstLine is copied within the same expression that holds the temporary UTF-8 text,
        // so it may be a view into that text.
        insert(QString::fromStdString(std::string(TSpinEditInput::FirstLine(text.toStdString()))));
    }

    // Every character typed must be taken; a refused one beeps and drops the whole key.
    bool Takes(const QString& typed)
    {
        bool taken = true;
        // KeyPress stands before && so that it is called for each character even after a refusal.
        // With "1x2", if x is refused, 2 is still asked about, and the result is false. toUcs4
        // joins surrogate pairs, so a character outside the basic plane is asked about once.
        for (char32_t character : typed.toUcs4())
            taken = m_spinEdit.KeyPress(character) && taken;
        return taken;
    }

    TSpinEditInput& m_spinEdit;
};

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The spin box as a screen reader sees it: its line edit, the object that takes the focus, is one spin
// button with the box's name, description, value and limits, the line edit's text and actions that
// step as the arrows do. The focus, the value and the text are all told from it.
class SpinEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleValueInterface,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    SpinEditAccessible(QLineEdit* editor, TSpinEditInput& spinEdit)
        : QAccessibleWidget(editor, QAccessible::SpinBox)
        , m_spinEdit(spinEdit)
        , m_editor(editor)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each base class lies at its own address inside the object, and the result travels as
        // void*, so the cast to the exact interface is needed; a plain "this" would point at the
        // wrong part.
        switch (type) {
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
        default: return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text which) const override
    {
        switch (which) {
        case QAccessible::Value: return QString::fromStdString(m_spinEdit.AccessibleValue().Text);
        case QAccessible::Name: return QString::fromStdString(m_spinEdit.Accessibility().Name);
        case QAccessible::Description: return QString::fromStdString(m_spinEdit.Accessibility().Description);
        default: return QAccessibleWidget::text(which);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !m_editor->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QVariant currentValue() const override
    {
        const std::optional<int> number = m_spinEdit.AccessibleValue().Number;
        return number ? QVariant(*number) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override { m_spinEdit.SetValue(value.toInt()); }
    QVariant maximumValue() const override { return m_spinEdit.Limits().Highest; }
    QVariant minimumValue() const override { return m_spinEdit.Limits().Lowest; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override
    {
        // A step asked for here goes straight to the component, without ArrowPressed or the repeat
        // timer, so one action is one request. Other action names are ignored.
        if (name == increaseAction())
            m_spinEdit.StepRequested(TSpinArrow::Up);
        else if (name == decreaseAction())
            m_spinEdit.StepRequested(TSpinArrow::Down);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The text, its selection and its caret are the line edit's; the text is one run of one font.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && m_editor->hasSelectedText()) {
            *start = m_editor->selectionStart();
            *end = m_editor->selectionEnd();
        }
    }
    int selectionCount() const override { return m_editor->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { m_editor->deselect(); }
    void setSelection(int, int start, int end) override { m_editor->setSelection(start, end - start); }
    int cursorPosition() const override { return m_editor->cursorPosition(); }
    void setCursorPosition(int position) override { m_editor->setCursorPosition(position); }
    // A reader speaks a spin box by its text, and by its number only where the text is empty, which
    // AT-SPI carries as a number even while there is none; so an empty box reads as the value's words.
    QString text(int start, int end) const override { return ReadText().mid(start, end - start); }
    int characterCount() const override { return int(ReadText().size()); }
    QRect characterRect(int offset) const override
    {
        const QString shown = m_editor->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        // From the caret's place, which is where the line edit has scrolled its text to.
        const QFontMetrics metrics = m_editor->fontMetrics();
        const QRect caret = m_editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretX = caret.center().x() - metrics.horizontalAdvance(shown.left(m_editor->cursorPosition()));
        const QRect local(caretX + metrics.horizontalAdvance(shown.left(offset)), caret.top(),
            metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
        return QRect(m_editor->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return m_editor->cursorPositionAt(m_editor->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { m_editor->setCursorPosition(start); }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (m_editor->isReadOnly())
            return;
        QString replaced = m_editor->text();
        replaced.replace(start, end - start, text);
        m_editor->setText(replaced);
    }

private:
    QString ReadText() const
    {
        if (m_editor->text().isEmpty())
            return QString::fromStdString(m_spinEdit.AccessibleValue().Text);
        return m_editor->text();
    }

    TSpinEditInput& m_spinEdit;
    QLineEdit* m_editor;
};

}

QAccessibleInterface* QtSpinEdit::AccessibleFor(QObject* object)
{
    auto* editor = dynamic_cast<SpinLineEdit*>(object);
    auto* spinEdit = editor ? dynamic_cast<QtSpinEdit*>(editor->parent()) : nullptr;
    return spinEdit ? new SpinEditAccessible(editor, spinEdit->m_spinEdit) : nullptr;
}

QtSpinEdit::QtSpinEdit(TSpinEditInput& SpinEdit, QtForm& Parent, const TWidgetSet& Clock)
    : QWidget(&Parent)
    , m_spinEdit(SpinEdit)
    , m_clock(Clock)
    , m_editor(new SpinLineEdit(SpinEdit, this))
    , m_up(ArrowButton(Qt::UpArrow, this))
    , m_down(ArrowButton(Qt::DownArrow, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_editor);
    // The text is not limited: a paste of any length arrives whole.
    m_editor->setMaxLength(std::numeric_limits<int>::max());
    AccessibilityChanged();
    connect(m_editor, &QLineEdit::textChanged, this,
        [&SpinEdit](const QString& text) { SpinEdit.TextChanged(text.toStdString()); });
    // The arrows' own pressed and released signals follow the pointer in and out; the spin box's
    // rule wants the press, the pointer's place and the release as they are.
    m_up->installEventFilter(this);
    m_down->installEventFilter(this);
    m_repeatTimer.setSingleShot(true);
    m_repeatTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_repeatTimer, &QTimer::timeout, this, &QtSpinEdit::Repeat);
}

bool QtSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps an event from the tool button, so its pressed look has to be set by
    // hand with setDown. That same flag later tells a held arrow from one the pointer merely
    // passes over.
    auto* arrow = qobject_cast<QToolButton*>(watched);
    if (!arrow || (arrow != m_up && arrow != m_down))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second of two quick presses as a double click; without this case every other
    // fast click would be lost.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        arrow->setDown(true);
        // The press must be told before ScheduleRepeat asks how long to wait, since the wait is
        // that of the arrow now held.
        m_spinEdit.ArrowPressed(arrow == m_up ? TSpinArrow::Up : TSpinArrow::Down, m_clock.Now());
        ScheduleRepeat();
        return true;
    case QEvent::MouseMove: {
        if (!arrow->isDown())
            return false;
        // While the button is held Qt keeps sending the moves to this arrow, even from outside it,
        // so its rectangle decides between Over and Away. The timer runs on in both cases, and
        // what a tick does while the pointer is away is left to the component.
        const bool over = arrow->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        m_spinEdit.PointerMoved(over ? TPointer::Over : TPointer::Away);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        arrow->setDown(false);
        m_spinEdit.ArrowReleased();
        // Stopping the timer keeps a repeat that was already scheduled from stepping after the
        // release.
        m_repeatTimer.stop();
        return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

void QtSpinEdit::ScheduleRepeat()
{
    // No wait means no further repeat: the timer is not started, and the chain of ticks ends.
    // Starting a running timer sets it anew, so at most one repeat is pending.
    if (const std::optional<std::chrono::milliseconds> wait = m_spinEdit.NextRepeatWait(m_clock.Now()))
        m_repeatTimer.start(*wait);
}

void QtSpinEdit::Repeat()
{
    // The tick comes before the next wait is asked for, and the clock is read again in between, so
    // time spent on the step itself counts towards that wait.
    m_spinEdit.RepeatTick(m_clock.Now());
    ScheduleRepeat();
}

void QtSpinEdit::wheelEvent(QWheelEvent* event)
{
    // The turn is passed on in Qt's eighths of a degree, usually 120 for one notch and positive
    // away from the user. A purely sideways turn gives 0. Accepting the event keeps it from the
    // form.
    const int delta = event->angleDelta().y();
    m_spinEdit.WheelTurned(delta);
    event->accept();
}

void QtSpinEdit::SetBounds(int Left, int Top, int Width, int Height)
{
    const qreal ratio = QtForm::RatioOf(*this);
    // The bounds come in device pixels and are turned into edges, so Left 10 and Width 80 give a
    // right edge of 90. The same box and ratio then serve for the parts. Their places are asked
    // for only here, so the component must know its new size before it calls this.
    const gdi::Rect box {Left, Top, Left + Width, Top + Height};
    setGeometry(QtDevicePixels::ToQRect(LogicalBox(box, ratio)));
    // Placed from the box's own rounded edges, the parts fill it at every ratio.
    for (const auto& [part, widget] : {std::pair<TSpinPart, QWidget*>(TSpinPart::Editor, m_editor),
             {TSpinPart::UpArrow, m_up}, {TSpinPart::DownArrow, m_down}})
        widget->setGeometry(QtDevicePixels::ToQRect(LogicalBoxInParent(m_spinEdit.PartBounds(part), box, ratio)));
}

void QtSpinEdit::SetText(const std::string& Text)
{
    // setText also clears the selection and the undo history and puts the cursor at the end, so
    // SelectAll has to come after it.
    m_editor->setText(QString::fromStdString(Text));
}

void QtSpinEdit::SetFocus()
{
    // The reason given makes the line edit report an entry from outside. If it already has the
    // focus, no focus event comes and nothing is reported.
    m_editor->setFocus(Qt::OtherFocusReason);
}

void QtSpinEdit::SelectAll()
{
    m_editor->selectAll();
}

void QtSpinEdit::AccessibilityChanged()
{
    setAccessibleName(QString::fromStdString(m_spinEdit.Accessibility().Name));
    m_editor->setAccessibleName(QString::fromStdString(m_spinEdit.Accessibility().Name));
    m_up->setAccessibleName(QString::fromStdString(m_spinEdit.ArrowAccessibility(TSpinArrow::Up).Name));
    m_down->setAccessibleName(QString::fromStdString(m_spinEdit.ArrowAccessibility(TSpinArrow::Down).Name));
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(m_editor, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void QtSpinEdit::SetDescription(const std::string&)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(m_editor, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void QtSpinEdit::ValueChanged()
{
    if (!QAccessible::isActive())
        return;
    // A reader that hears of the change reads the box again, by its text or, where it is empty, by
    // the value's words.
    const std::optional<int> number = m_spinEdit.AccessibleValue().Number;
    QAccessibleValueChangeEvent changed(m_editor, number ? QVariant(*number) : QVariant());
    QAccessible::updateAccessibility(&changed);
}

void QtSpinEdit::ShowMenu()
{
    static_cast<SpinLineEdit*>(m_editor)->ShowMenu(
        m_editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft(), TMenuOpening::Keyboard);
}

}
