// SPDX-License-Identifier: MIT
// The real form on Qt's offscreen platform as a screen reader has the depth box while it has the
// focus, one spin button, and the box's menu from the keys. Where the changes are told from is
// heard through the accessibility bus, in the end-to-end tests.

#include "OracleBitmap.h"
#include "SamePicture.h"
#include "Unit1.h"
#include "vcl/TApplication.h"
#include "vcl/TImage.h"
#include "vcl/TSpinEdit.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtWidgetSet.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <climits>
#include <memory>

namespace {

class Program final : public vcl::QtWidgetSet {
public:
    Program()
        : QtWidgetSet(argc, nullptr)
    {
    }

private:
    int argc = 0;
};

}

class ReaderWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<vcl::TApplication> application;

    QWidget* Window() const { return static_cast<vcl::QtForm*>(Form1->FormPeer()); }
    QLineEdit* Editor() const { return Window()->findChild<QLineEdit*>(); }
    static QAccessibleInterface* Focused()
    {
        return QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    }

    void ShowForm()
    {
        application = std::make_unique<vcl::TApplication>(std::make_unique<Program>());
        application->CreateForm(Form1);
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Editor()));
    }

    // The open menu's items, read, and its last one chosen with Up and Return, as a user does.
    static QStringList ChooseFromTheEnd(QMenu* menu, int place)
    {
        QStringList seen;
        for (const QAction* action : menu->actions())
            seen << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + ":" + action->text());
        for (int up = 0; up < place; ++up)
            QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Return);
        return seen;
    }

private slots:
    void cleanup()
    {
        application.reset();
        Form1 = nullptr;
    }

    // The object with the focus is the spin button, named and described, with the value, its limits
    // and the text; the box around it is none, so that the reader meets one.
    void focusedObjectIsTheSpinButton()
    {
        ShowForm();
        QAccessibleInterface* focused = Focused();
        QVERIFY(focused);
        QCOMPARE(focused->role(), QAccessible::SpinBox);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Глубина"));
        QCOMPARE(focused->text(QAccessible::Description), QStringLiteral("глубина 1"));
        QVERIFY(focused->state().focused);
        QVERIFY(focused->state().editable);
        QAccessibleValueInterface* value = focused->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 1);
        QCOMPARE(value->minimumValue().toInt(), INT_MIN);
        QCOMPARE(value->maximumValue().toInt(), INT_MAX);
        QAccessibleTextInterface* text = focused->textInterface();
        QVERIFY(text);
        Editor()->setText(QStringLiteral("12"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("12"));
        QCOMPARE(focused->text(QAccessible::Description), QStringLiteral("глубина 12"));
        QVERIFY(focused->editableTextInterface());
        focused->editableTextInterface()->replaceText(0, 2, QStringLiteral("3"));
        QCOMPARE(Form1->SpinEdit1->Text(), "3");
        QVERIFY(focused->actionInterface());
        QCOMPARE(
            QAccessible::queryAccessibleInterface(Editor()->parentWidget())->role() == QAccessible::SpinBox, false);
    }

    // A shown menu is one of the program's windows to a screen reader, where the menu names the
    // program as its parent, and is none once it closes; a reader takes a menu missing from its
    // parent's children for one already gone, and never speaks it.
    void shownMenuIsOneOfTheProgramsWindows()
    {
        ShowForm();
        QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(program);
        const int before = program->childCount();
        QTest::keyClick(Editor(), Qt::Key_F10, Qt::ShiftModifier);
        QPointer<QMenu> menu;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(shown);
        QCOMPARE(shown->parent(), program);
        QCOMPARE(program->childCount(), before + 1);
        const int place = program->indexOfChild(shown);
        QCOMPARE(place, before);
        QCOMPARE(program->child(place), shown);
        QCOMPARE(program->child(place + 1), nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu || !menu->isVisible());
        QCOMPARE(program->childCount(), before);
    }

    void keysOpenTheMenuWithTheCopy_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }

    // The edit's own items, a separator, the copy, which puts the picture on the clipboard, and the
    // save, which shows its shortcut.
    void keysOpenTheMenuWithTheCopy()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ShowForm();
        Editor()->setText(QStringLiteral("4"));
        QApplication::clipboard()->setText(QStringLiteral("nothing"));
        QTest::keyClick(Editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        const QStringList seen = ChooseFromTheEnd(menu, 2);
        QVERIFY2(seen.size() >= 4, qPrintable(seen.join('|')));
        QVERIFY2(seen.front().startsWith(":" + QCoreApplication::translate("QLineEdit", "&Undo")),
            qPrintable(seen.join('|')));
        QCOMPARE(seen[seen.size() - 3], QStringLiteral("-"));
        QCOMPARE(seen[seen.size() - 2].section(':', 1), QStringLiteral("Копировать рисунок"));
        QCOMPARE(seen.back().section(':', 1), QStringLiteral("Сохранить рисунок…\tCtrl+S"));
        QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
        const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied.size(), QSize(653, 555));
        gdi::Bitmap picture(653, 555);
        for (int y = 0; y < 555; ++y) {
            for (int x = 0; x < 653; ++x)
                picture.SetPixel(x, y, copied.pixel(x, y) & 0xFFFFFF);
        }
        const testing::AssertionResult same = SamePicture(picture, OracleBitmap(4, 653, 555));
        QVERIFY2(same, same.message());
    }
};

QTEST_MAIN(ReaderWindowTest)
#include "ReaderWindowTest.moc"
