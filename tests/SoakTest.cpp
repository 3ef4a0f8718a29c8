// SPDX-License-Identifier: MIT
#include "Reference.h"
#include "SamePicture.h"
#include "SpinModel.h"
#include "Unit1.h"
#include "vcl/TApplication.h"
#include "vcl/TImage.h"
#include "vcl/TSpinEdit.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtWidgetSet.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <climits>
#include <malloc.h>
#include <memory>
#include <random>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The heap memory in use. The process's resident size would also count what the allocator keeps
// after a large paste is freed, which is reused rather than grown.
long long InUseKilobytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long long>(heap.uordblks + heap.hblkhd) / 1024;
#endif
}

// The Qt window system on a clock that the test moves.
class ClockedWidgetSet final : public vcl::QtWidgetSet {
public:
    explicit ClockedWidgetSet(int& argc)
        : QtWidgetSet(argc, nullptr)
    {
    }

    std::chrono::steady_clock::time_point Now() const override { return now; }

    std::chrono::steady_clock::time_point now;
};

}

// The real form, on the offscreen platform, through long use.
class SoakTest : public QObject {
    Q_OBJECT

private:
    ClockedWidgetSet* widgets = nullptr;
    std::unique_ptr<vcl::TApplication> application;

    QWidget* Window() const { return static_cast<vcl::QtForm*>(Form1->FormPeer()); }
    QLineEdit* Editor() const { return Window()->findChild<QLineEdit*>(); }

    // Times every redraw that a change of the text makes.
    void TimeRedraws(const std::function<void(qint64 nanoseconds)>& report)
    {
        vcl::TNotifyEvent redraw = Form1->SpinEdit1->OnChange;
        Form1->SpinEdit1->OnChange = [redraw, report](vcl::TObject* Sender) {
            QElapsedTimer timer;
            timer.start();
            redraw(Sender);
            report(timer.nsecsElapsed());
        };
    }

private slots:
    void init()
    {
        static int argc = 0;
        auto clocked = std::make_unique<ClockedWidgetSet>(argc);
        widgets = clocked.get();
        application = std::make_unique<vcl::TApplication>(std::move(clocked));
        application->CreateForm(Form1);
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
    }

    void cleanup()
    {
        application.reset();
        Form1 = nullptr;
    }

    void tenThousandChangesDrawExactPicturesWithinBoundedMemory()
    {
        const std::int32_t deepest = reference::SettledLevel();
        std::vector<gdi::Bitmap> pictures;
        for (std::int32_t depth = 0; depth <= deepest; ++depth)
            pictures.push_back(reference::Picture(depth));

        qint64 slowest = 0;
        TimeRedraws([&](qint64 nanoseconds) { slowest = std::max(slowest, nanoseconds); });

        std::mt19937 random(2026);
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const auto garbage = [&](std::size_t length) {
            static const char symbols[] = "0123456789+-.,e xZ\xd0\xb6";
            std::string text;
            for (std::size_t i = 0; i < length; ++i)
                text += symbols[pick(0, int(sizeof(symbols)) - 2)];
            return text;
        };

        // Memory is measured after the largest pastes and the deepest levels have been seen once, so
        // that the caches they fill count as a start, not as growth.
        for (const std::string& text : {std::string(1 << 20, '7'), std::string(1 << 20, '0') + "9", garbage(1 << 20),
                 std::string("2147483647"), std::string("11"), std::string("12")})
            Editor()->setText(QString::fromStdString(text));
        QCoreApplication::processEvents();
        const long long inUseAfterWarmUp = InUseKilobytes();

        for (int change = 0; change < 10000; ++change) {
            std::string text;
            switch (pick(0, 9)) {
            case 0:
            case 1:
            case 2: text = std::to_string(pick(1, 16)); break;
            case 3: text = std::to_string(pick(INT_MIN, INT_MAX)); break;
            case 4: text = std::to_string(pick(-20, 0)); break;
            case 5: text = pick(0, 1) ? "2147483647" : "-2147483648"; break;
            case 6: text = garbage(std::size_t(pick(0, 12))); break;
            case 7: text = ""; break;
            case 8:
                // A long paste now and then: digits, a number padded with zeros, or anything.
                if (pick(0, 40) == 0) {
                    const std::size_t length = std::size_t(pick(1, 1 << 20));
                    const int kind = pick(0, 2);
                    text = kind == 0 ? std::string(length, '7')
                        : kind == 1  ? std::string(length, '0') + "9"
                                     : garbage(length);
                } else {
                    text = garbage(std::size_t(pick(13, 40)));
                }
                break;
            default: text = "+" + std::to_string(pick(0, 30)); break;
            }
            Editor()->setText(QString::fromStdString(text));

            QCOMPARE(Form1->SpinEdit1->Text(), Editor()->text().toStdString());
            const long long depth = model::SpinValue(Form1->SpinEdit1->Text());
            QCOMPARE(Form1->SpinEdit1->Value(), int(depth));
            const gdi::Bitmap& expected = pictures[std::size_t(std::clamp<long long>(depth, 0, deepest))];
            const gdi::Bitmap* shown = Form1->Image1->Picture();
            QVERIFY(shown);
            const testing::AssertionResult same = SamePicture(*shown, expected);
            if (!same)
                QFAIL(qPrintable(QStringLiteral("change %1 to a text of %2 bytes drew a wrong picture: %3")
                                     .arg(change)
                                     .arg(text.size())
                                     .arg(same.message())));
            if (change % 100 == 0)
                QCoreApplication::processEvents();
        }
        const long long growth = InUseKilobytes() - inUseAfterWarmUp;
        qInfo("slowest redraw: %.2f ms; memory in use grew by %lld KiB", static_cast<double>(slowest) / 1e6, growth);
        QVERIFY2(slowest < 1000000000, "a redraw froze the window for a second or more");
        QVERIFY2(growth < 4 * 1024LL, "memory kept growing");
    }

    // The arrow is held on the window system's clock, which the test moves: a busy machine makes the
    // test slower, never wrong. Each repeat comes at its place in the schedule and not a moment before,
    // and a long hold that the timers fall behind on is caught up, step by step, to the last repeat.
    void heldArrowStepsOnPressThenAfter400AndEvery100Milliseconds()
    {
        using namespace std::chrono_literals;
        Editor()->setText(QStringLiteral("10"));
        QToolButton* up = nullptr;
        for (QToolButton* arrow : Window()->findChildren<QToolButton*>()) {
            if (arrow->arrowType() == Qt::UpArrow)
                up = arrow;
        }
        if (!up)
            QFAIL("the spin box has no up arrow");
        const auto steps = [] { return Form1->SpinEdit1->Value() - 10; };
        const auto start = widgets->now;

        QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
        QCOMPARE(steps(), 1);
        for (int repeat = 1; repeat <= 5; ++repeat) {
            const auto due = start + 400ms + (repeat - 1) * 100ms;
            widgets->now = due - 1ms;
            // Long enough for the repeat's timer to have come, had it been due.
            QTest::qWait(repeat == 1 ? 450 : 150);
            QVERIFY2(steps() == repeat, qPrintable(QString("repeat %1 came early").arg(repeat)));
            widgets->now = due;
            QTRY_COMPARE_WITH_TIMEOUT(steps(), 1 + repeat, 5000);
        }

        // Held for a minute in all: every repeat of the schedule comes, however late the timers are.
        widgets->now = start + 60s;
        const int expected = 2 + int((60s - 400ms) / 100ms);
        QTRY_COMPARE_WITH_TIMEOUT(steps(), expected, 20000);
        QTest::qWait(50);
        QCOMPARE(steps(), expected);
        QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
        widgets->now = start + 70s;
        QTest::qWait(150);
        QCOMPARE(steps(), expected);
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
