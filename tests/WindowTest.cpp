// SPDX-License-Identifier: MIT
#include "OracleBitmap.h"
#include "SamePicture.h"
#include "Unit1.h"
#include "gdi/Rect.h"
#include "vcl/Round.h"
#include "vcl/TApplication.h"
#include "vcl/TCanvas.h"
#include "vcl/TFormLayout.h"
#include "vcl/TImage.h"
#include "vcl/TSpeedButton.h"
#include "vcl/TSpinEdit.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtWidgetSet.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The Qt window system with its beep counted and, where a test asks, another text height or work area.
class RecordingWidgetSet final : public vcl::QtWidgetSet {
public:
    RecordingWidgetSet()
        : QtWidgetSet(argc, nullptr)
    {
    }

    void Beep() override { ++beeps; }
    int TextHeight(const vcl::TFont& Font) override { return textHeight ? textHeight : QtWidgetSet::TextHeight(Font); }
    gdi::Rect WorkArea(int Left, int Top) override
    {
        return workArea.right > 0 ? workArea : QtWidgetSet::WorkArea(Left, Top);
    }

    int beeps = 0;
    int textHeight = 0;
    gdi::Rect workArea;

private:
    int argc = 0;
};

// The application's palette as a test found it, set again when the test ends.
struct KeptPalette {
    QPalette colors = QApplication::palette();
    KeptPalette() = default;
    KeptPalette(const KeptPalette&) = delete;
    KeptPalette& operator=(const KeptPalette&) = delete;
    ~KeptPalette() { QApplication::setPalette(colors); }
};

// A dark theme's palette, whose button colour differs from its window colour.
const QColor DarkButton(53, 53, 53);
QPalette DarkPalette(QPalette colors)
{
    colors.setColor(QPalette::Button, DarkButton);
    colors.setColor(QPalette::Window, QColor(30, 30, 30));
    colors.setColor(QPalette::Base, QColor(20, 20, 20));
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(text, QColor(220, 220, 220));
    return colors;
}

// Where the stored layout shows the form's own colour: below the picture, left of the spin box, and
// right of the picture.
const std::array<QPoint, 3> FormPoints {QPoint(10, 570), QPoint(300, 580), QPoint(653, 10)};

// The top-left width x height pixels of a grabbed window.
gdi::Bitmap PictureOf(const QImage& grabbed, int width, int height)
{
    gdi::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, grabbed.pixel(x, y));
    }
    return picture;
}

// Whether the top-left width x height pixels of an image of the screen are the oracle's picture of
// a depth in the layout whose picture has that size, and at a size with golden sums have its sum.
testing::AssertionResult ShowsPicture(const QImage& shown, std::int64_t depth, int width, int height)
{
    if (shown.width() < width || shown.height() < height)
        return testing::AssertionFailure()
            << "shown " << shown.width() << "x" << shown.height() << " of a " << width << "x" << height << " picture";
    const gdi::Bitmap picture = PictureOf(shown, width, height);
    if (GoldenRow(width, height, depth)) {
        if (testing::AssertionResult golden = HasGoldenSum(picture, depth); !golden)
            return golden;
    }
    return SamePicture(picture, OracleBitmap(depth, width, height)) << ", at depth " << depth;
}

// Answers the dialogs that a save opens, as a user would, with real keys: each dialog that becomes
// the active modal window is answered once, with Answer, until the save returns. The answer runs
// queued, outside the timer, which Qt does not fire again while it runs: a dialog the answer opens is
// answered too.
class DialogAnswers {
public:
    explicit DialogAnswers(std::function<void(QWidget&)> answer)
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible() || m_answered.contains(dialog))
                return;
            m_answered.push_back(dialog);
            QMetaObject::invokeMethod(
                &m_timer,
                [this, shown = QPointer<QWidget>(dialog)] {
                    if (shown)
                        m_answer(*shown);
                },
                Qt::QueuedConnection);
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget&)> m_answer;
    QTimer m_timer;
    QList<QWidget*> m_answered;
};

// Types a file's path into Qt's own save dialog and presses Enter; the name it offered, in the folder
// it opened in, is returned through Offered.
void TypeFileName(QFileDialog& dialog, const QString& path, QString* offered = nullptr)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    if (offered)
        *offered = dialog.directory().absoluteFilePath(name->text());
    name->selectAll();
    QTest::keyClicks(name, path);
    QTest::keyClick(name, Qt::Key_Return);
}

// Whether the process, though root, is refused what a folder's mode refuses, as a user is: it drops
// the capabilities that pass by modes, or takes them again. False where it cannot.
bool RefusedByModes(bool refused)
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> caps {};
    if (syscall(SYS_capget, &header, caps.data()) != 0)
        return false;
    const std::uint32_t passing = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    caps[0].effective = refused ? caps[0].effective & ~passing : caps[0].effective | (caps[0].permitted & passing);
    return syscall(SYS_capset, &header, caps.data()) == 0;
}

// The process keeps the mounts it makes to itself; false where it may not (no root).
bool MountsOfItsOwn()
{
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}

// Fails the Qt test with a comparison's message.
#define VERIFY_SAME(comparison)                                                                                        \
    do {                                                                                                               \
        const testing::AssertionResult same = (comparison);                                                            \
        QVERIFY2(same, same.message());                                                                                \
    } while (false)

class WindowTest : public QObject {
    Q_OBJECT

private:
    RecordingWidgetSet* widgets = nullptr;
    std::unique_ptr<vcl::TApplication> application;
    std::vector<int> redrawDepths;

    QWidget* Window() const { return static_cast<vcl::QtForm*>(Form1->FormPeer()); }
    QLineEdit* Editor() const { return Window()->findChild<QLineEdit*>(); }
    QPushButton* Button() const { return Window()->findChild<QPushButton*>(); }
    QToolButton* Arrow(Qt::ArrowType type) const
    {
        for (QToolButton* arrow : Window()->findChildren<QToolButton*>()) {
            if (arrow->arrowType() == type)
                return arrow;
        }
        return nullptr;
    }

    // Builds the program's form as its entry does, with textHeight standing in for the font's.
    void CreateForm(int textHeight = 0)
    {
        auto recording = std::make_unique<RecordingWidgetSet>();
        widgets = recording.get();
        widgets->textHeight = textHeight;
        application = std::make_unique<vcl::TApplication>(std::move(recording));
        application->CreateForm(Form1);
    }

    void ShowForm()
    {
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
    }

    // Records the depth of every redraw that a change of the spin box's text makes.
    void RecordRedraws()
    {
        vcl::TNotifyEvent redraw = Form1->SpinEdit1->OnChange;
        Form1->SpinEdit1->OnChange = [this, redraw](vcl::TObject* Sender) {
            const int before = TargetDepth;
            TargetDepth = INT_MIN;
            redraw(Sender);
            redrawDepths.push_back(TargetDepth == INT_MIN ? 0 : TargetDepth);
            if (TargetDepth == INT_MIN)
                TargetDepth = before;
        };
    }

    QWidget* ImageWidget() const { return Window()->childAt(10, 10); }

    // Whether the screen shows the picture of this depth, as the image's own device pixels.
    testing::AssertionResult ShowsDepth(std::int64_t depth) const
    {
        const QImage shown = ImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return ShowsPicture(shown, depth, Form1->Image1->Width(), Form1->Image1->Height());
    }

    // What the window system shows of the window, in device pixels: on this platform its backing
    // store is an image.
    QImage Screen() const
    {
        QCoreApplication::processEvents();
        const auto* stored = dynamic_cast<const QImage*>(Window()->backingStore()->paintDevice());
        return stored ? stored->convertToFormat(QImage::Format_RGB32) : QImage();
    }

    std::int64_t DepthShown() const { return oracle::DepthOf(Editor()->text().toStdString()); }

    // Each control inside the client area, and the spin box's edit and arrows filling it exactly.
    void VerifyControlsInside() const
    {
        const QRect client(QPoint(), Window()->size());
        for (QWidget* control : Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(client.contains(control->geometry()), qPrintable(control->metaObject()->className()));
        QWidget* box = Editor()->parentWidget();
        const QRect up = Arrow(Qt::UpArrow)->geometry();
        const QRect down = Arrow(Qt::DownArrow)->geometry();
        QCOMPARE(Editor()->geometry(), QRect(0, 0, up.left(), box->height()));
        QCOMPARE(up, QRect(QPoint(Editor()->width(), 0), QPoint(box->width() - 1, down.top() - 1)));
        QCOMPARE(down, QRect(QPoint(Editor()->width(), up.bottom() + 1), QPoint(box->width() - 1, box->height() - 1)));
    }

    // A screen's device pixels: from its top-left corner, its ratio to each logical pixel.
    static QRect DeviceBox(const QScreen& screen)
    {
        const QRect logical = screen.geometry();
        return QRect(logical.topLeft(), logical.size() * screen.devicePixelRatio());
    }

    // The text height of the form's font at the screen's resolution.
    int FullTextHeight(const QScreen& screen) const
    {
        vcl::TFont font = *Form1->Font();
        font.PixelsPerInch = qRound(screen.logicalDotsPerInchY() * screen.devicePixelRatio());
        return widgets->TextHeight(font);
    }

    // The form laid out for this screen, whose device pixels have room for the whole scaled layout:
    // the picture and the spin box's arrows scaled by the text height there, the picture painted one
    // bitmap pixel on each device pixel, and the controls inside the window.
    void VerifyLayoutFor(const QScreen& screen) const
    {
        const int textHeight = FullTextHeight(screen);
        QCOMPARE(Form1->TextHeight(), textHeight);
        QCOMPARE(textHeight > 13, screen.devicePixelRatio() > 1.0);
        QCOMPARE(Window()->devicePixelRatioF(), screen.devicePixelRatio());
        const int width = vcl::MulDiv(653, textHeight, 13);
        const int height = vcl::MulDiv(555, textHeight, 13);
        QCOMPARE(Form1->Image1->Width(), width);
        QCOMPARE(Form1->Image1->Height(), height);
        const gdi::Bitmap* picture = Form1->Image1->Picture();
        QVERIFY(picture);
        QCOMPARE(picture->Width(), width);
        QCOMPARE(picture->Height(), height);
        QTRY_VERIFY(ShowsDepth(DepthShown()));
        VerifyControlsInside();
    }

private slots:
    void cleanup()
    {
        application.reset();
        Form1 = nullptr;
        redrawDepths.clear();
    }

    void firstPictureIsDrawnOnActivation()
    {
        CreateForm();
        QVERIFY(!Form1->Image1->RepaintRequested());
        int activations = 0;
        vcl::TNotifyEvent activate = Form1->OnActivate;
        Form1->OnActivate = [&](vcl::TObject* Sender) {
            ++activations;
            QCOMPARE(Sender, static_cast<vcl::TObject*>(Form1));
            activate(Sender);
        };
        ShowForm();
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Треугольник Серпинского"));
        QCOMPARE(Editor()->text(), QStringLiteral("1"));
        VERIFY_SAME(ShowsDepth(1));

        Window()->hide();
        Window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
        QCOMPARE(activations, 1);
    }

    void placesControlsAndKeepsThemOnResize()
    {
        CreateForm();
        ShowForm();
        const QRect image(0, 0, 653, 555);
        const QRect spin(328, 556, 115, 22);
        const QRect button(452, 558, 127, 22);
        QWidget* imageWidget = Window()->childAt(10, 10);
        QVERIFY(imageWidget);
        QCOMPARE(imageWidget->geometry(), image);
        QCOMPARE(Editor()->parentWidget()->geometry(), spin);
        QCOMPARE(Button()->geometry(), button);
        QVERIFY(Window()->width() >= 654 && Window()->height() >= 584);

        // The arrows are stacked at the right end: up above, down below.
        const QRect up = Arrow(Qt::UpArrow)->geometry();
        const QRect down = Arrow(Qt::DownArrow)->geometry();
        QCOMPARE(up.right(), 114);
        QCOMPARE(down.right(), 114);
        QCOMPARE(up.bottom() + 1, down.top());
        QCOMPARE(up.top(), 0);
        QCOMPARE(down.bottom(), 21);

        // Made smaller than its picture and controls, the window keeps its least client area.
        for (const auto& [size, kept] :
            {std::pair(QSize(300, 200), QSize(654, 584)), std::pair(QSize(1200, 900), QSize(1200, 900))}) {
            Window()->resize(size);
            QTRY_COMPARE(Window()->size(), kept);
            QCOMPARE(imageWidget->geometry(), image);
            QCOMPARE(Editor()->parentWidget()->geometry(), spin);
            QCOMPARE(Button()->geometry(), button);
        }
        Window()->showMaximized();
        QTest::qWait(50);
        QCOMPARE(imageWidget->geometry(), image);
        QCOMPARE(Form1->Image1->Width(), 653);
    }

    void titleAndCaptionHaveRealGlyphs()
    {
        CreateForm();
        ShowForm();
        const QFontMetrics metrics(Button()->font());
        for (const QString& text : {Button()->text(), Window()->windowTitle()}) {
            for (char32_t letter : text.toUcs4())
                QVERIFY2(metrics.inFontUcs4(letter),
                    qPrintable(QStringLiteral("no glyph for U+%1 in %2")
                                   .arg(uint(letter), 4, 16, QChar('0'))
                                   .arg(QFontInfo(Button()->font()).family())));
        }
    }

    void scalesLayoutAndTriangleWithTheTextHeight()
    {
        CreateForm(26);
        ShowForm();
        QCOMPARE(Form1->Image1->Width(), 1306);
        QCOMPARE(Form1->Image1->Height(), 1110);
        QCOMPARE(Button()->geometry(), QRect(904, 1116, 254, 44));
        // The frame follows the picture, the triangle's vertices are scaled as the picture is.
        VERIFY_SAME(ShowsDepth(1));
    }

    // Ctrl+S opens Qt's own save dialog, the platform theme's, with the depth's name in the pictures
    // folder; a name typed without its extension is saved as a PNG of the picture the screen shows,
    // device pixel for device pixel, and the next save opens in the folder chosen. Run at several
    // screen scales too.
    void saveWritesThePictureShown()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        CreateForm();
        ShowForm();
        Editor()->setText(QStringLiteral("5"));
        QVERIFY(QTest::qWaitFor([&] { return ShowsDepth(5); }));
        QString offered;
        {
            DialogAnswers answers([&](QWidget& dialog) {
                if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                    TypeFileName(*files, folder.filePath(QStringLiteral("saved")), &offered);
            });
            QTest::keyClick(Window()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(offered,
            QDir(widgets->PicturesFolder().c_str())
                .absoluteFilePath(QStringLiteral("Треугольник Серпинского, глубина 5.png")));
        const QImage saved(folder.filePath(QStringLiteral("saved.png")), "PNG");
        QVERIFY(!saved.isNull());
        qInfo() << "saved" << saved.size() << "at a device pixel ratio of" << Window()->devicePixelRatioF();
        QCOMPARE(saved.size(), QSize(Form1->Image1->Width(), Form1->Image1->Height()));
        VERIFY_SAME(ShowsPicture(saved.convertToFormat(QImage::Format_RGB32), 5, saved.width(), saved.height()));
        const QImage shown = ImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        VERIFY_SAME(SamePicture(
            PictureOf(saved, saved.width(), saved.height()), PictureOf(shown, saved.width(), saved.height())));

        Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        QString folderOffered;
        {
            DialogAnswers answers([&](QWidget& dialog) {
                if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                    folderOffered = files->directory().absolutePath();
                    files->reject();
                }
            });
            QTest::keyClick(Window()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(folderOffered, QDir(folder.path()).absolutePath());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("saved.png")});
    }

    void saveFailsWithTheFileAndTheReason_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("FolderWithoutPermission") << QStringLiteral("read-only");
        QTest::newRow("FullDisk") << QStringLiteral("full");
    }

    // A file that cannot be written gives the error box, naming the file and the system's reason; the
    // file there before, replaced only once the dialog asked, stays as it was, nothing is left beside
    // it, and the program goes on.
    void saveFailsWithTheFileAndTheReason()
    {
        QFETCH(QString, where);
        if (!MountsOfItsOwn() || !RefusedByModes(true))
            QSKIP("needs root, to mount a small file system and be refused a folder");
        struct Passed {
            ~Passed() { (void)RefusedByModes(false); }
        } const passedAgain;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray path = QFile::encodeName(folder.path());
        QVERIFY(mount("tmpfs", path.constData(), "tmpfs", 0, "size=8k") == 0);
        const std::unique_ptr<const char, void (*)(const char*)> mounted(
            path.constData(), [](const char* mount) { umount2(mount, MNT_DETACH); });
        const QString earlier = folder.filePath(QStringLiteral("earlier.png"));
        {
            QFile file(earlier);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier");
        }
        if (where == QStringLiteral("read-only"))
            QVERIFY(chmod(path.constData(), 0555) == 0);
        else {
            QFile filler(folder.filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            while (filler.write(QByteArray(512, 'x')) == 512 && filler.flush()) { }
        }
        CreateForm();
        ShowForm();
        Editor()->setText(QStringLiteral("6"));
        QString error;
        bool asked = false;
        {
            DialogAnswers answers([&](QWidget& dialog) {
                if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                    TypeFileName(*files, earlier);
                else if (auto* box = qobject_cast<QMessageBox*>(&dialog); box && box->icon() == QMessageBox::Warning) {
                    asked = true;
                    QTest::keyClick(box->button(QMessageBox::Yes), Qt::Key_Space);
                } else if (box) {

                    error = box->text();
                    QTest::keyClick(box, Qt::Key_Return);
                }
            });
            QTest::keyClick(Window()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        }
        qInfo().noquote() << "the error box says:" << error;
        QVERIFY(asked);
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось сохранить рисунок в файл «%1».\n\n").arg(earlier)),
            qPrintable(error));
        const QString reason = error.section(QStringLiteral("\n\n"), 1);
        QVERIFY2(!reason.isEmpty(), qPrintable(error));
        QVERIFY2(reason != QFile().errorString(), qPrintable(error));
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), where == QStringLiteral("full") ? 2 : 1);

        QTest::keyClick(Editor(), Qt::Key_Up);
        VERIFY_SAME(ShowsDepth(7));
    }

    // Run at several screen scales, one process each (QT_SCALE_FACTOR): the layout scales by the text
    // height in device pixels and the picture is painted one bitmap pixel on each device pixel.
    void layoutFollowsTheScreensScale()
    {
        CreateForm();
        ShowForm();
        const double ratio = Window()->devicePixelRatioF();
        const int textHeight = Form1->TextHeight();
        QCOMPARE(textHeight > 13, ratio > 1.0);
        // The whole scaled layout where the screen has room for it, else a smaller one, never smaller
        // than the stored one; the screen the test is given says which it must be.
        vcl::TFont font = *Form1->Font();
        font.PixelsPerInch = widgets->ScreenPixelsPerInch(Form1->Left(), Form1->Top());
        const int full = widgets->TextHeight(font);
        if (qgetenv("LAYOUT") == "full")
            QCOMPARE(textHeight, full);
        else if (qgetenv("LAYOUT") == "shrunk")
            QVERIFY2(textHeight < full && textHeight >= 13, qPrintable(QString::number(textHeight)));
        const int width = vcl::MulDiv(653, textHeight, 13);
        const int height = vcl::MulDiv(555, textHeight, 13);
        QCOMPARE(Form1->Image1->Width(), width);
        QCOMPARE(Form1->Image1->Height(), height);
        QCOMPARE(Form1->SpinEdit1->ArrowWidth(), vcl::MulDiv(15, textHeight, 13));

        // The picture's widget covers each of its device pixels, however the ratio divides its size.
        const QSize widget = ImageWidget()->size();
        QVERIFY2(widget.width() * ratio >= width && widget.height() * ratio >= height
                && (widget.width() - 1) * ratio < width && (widget.height() - 1) * ratio < height,
            qPrintable(QStringLiteral("%1x%2").arg(widget.width()).arg(widget.height())));
        // Every pixel is the oracle's, frame on the picture's real edges, on the image's own device
        // pixels and in the window.
        VERIFY_SAME(ShowsDepth(1));
        const QImage shown = Screen();
        QVERIFY(shown.width() > width && shown.height() > height);
        VERIFY_SAME(ShowsPicture(shown, 1, width, height));
        QVERIFY(shown.pixel(width, 0) != shown.pixel(width - 1, 0));
        QVERIFY(shown.pixel(0, height) != shown.pixel(0, height - 1));

        // The controls sit below the picture, inside the client area, in device pixels.
        for (QWidget* control : {Editor()->parentWidget(), static_cast<QWidget*>(Button())}) {
            const QRect device(QPoint(qRound(control->x() * ratio), qRound(control->y() * ratio)),
                QSize(qRound(control->width() * ratio), qRound(control->height() * ratio)));
            QVERIFY2(device.top() >= height, qPrintable(control->metaObject()->className()));
            QVERIFY(device.right() < shown.width() && device.bottom() < shown.height());
        }
        // The client area, on a screen whose windows have no frame, is the scaled least client area
        // at the least and the scaled outer size at the most, a device pixel's rounding either way.
        const vcl::TFormLayout layout = Form1->Layout();
        const QString client = QStringLiteral("%1x%2 device pixels").arg(shown.width()).arg(shown.height());
        QVERIFY2(shown.width() + 1 >= layout.MinimumClientWidth && shown.height() + 1 >= layout.MinimumClientHeight,
            qPrintable(client));
        QVERIFY2(shown.width() <= Form1->Width() + 1 && shown.height() <= Form1->Height() + 1, qPrintable(client));
    }

    // At every scale, and in layouts shrunk to fit a small work area, each control lies inside the
    // client area and the spin box's edit and arrows fill it exactly, in logical pixels.
    void noChildLeavesItsParent_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::newRow("whole screen") << QSize();
        QTest::newRow("shrunk to 1100 x 1000") << QSize(1100, 1000);
        QTest::newRow("shrunk to 900 x 800") << QSize(900, 800);
    }

    void noChildLeavesItsParent()
    {
        QFETCH(QSize, area);
        auto recording = std::make_unique<RecordingWidgetSet>();
        widgets = recording.get();
        if (area.isValid())
            widgets->workArea = {0, 0, area.width(), area.height()};
        application = std::make_unique<vcl::TApplication>(std::move(recording));
        application->CreateForm(Form1);
        ShowForm();
        VerifyControlsInside();
    }

    // Run on several screens of their own scales (a configuration of Qt's offscreen platform with
    // QT_SCREEN_SCALE_FACTORS): the window is laid out for the screen its stored place lies on, not
    // the primary one, and laid out again, its picture drawn anew at the depth it shows, whenever it
    // comes to another screen, and back.
    void layoutFollowsTheWindowsScreen()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("run on several screens");
        CreateForm();
        ShowForm();
        QScreen* start = nullptr;
        for (QScreen* screen : screens) {
            if (DeviceBox(*screen).contains(299, 114))
                start = screen;
        }
        QVERIFY(start);
        QTRY_COMPARE(Window()->screen(), start);
        VerifyLayoutFor(*start);
        if (QTest::currentTestFailed())
            return;
        Editor()->setText(QStringLiteral("3"));
        for (QScreen* screen : screens) {
            if (screen == start)
                continue;
            for (QScreen* next : {screen, start}) {
                Window()->windowHandle()->setScreen(next);
                QTRY_COMPARE(Window()->screen(), next);
                QTRY_COMPARE(Form1->SpinEdit1->ArrowWidth(), vcl::MulDiv(15, FullTextHeight(*next), 13));
                VerifyLayoutFor(*next);
                if (QTest::currentTestFailed())
                    return;
                VERIFY_SAME(ShowsDepth(3));
            }
        }
    }

    // The form's button-face colour is the theme's, here a dark one whose button colour differs from
    // its window colour; the picture keeps its own white and black.
    void darkPaletteColoursTheFormButNotThePicture()
    {
        const KeptPalette kept;
        QApplication::setPalette(DarkPalette(kept.colors));
        CreateForm();
        ShowForm();
        const QImage shown = Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QPoint free : FormPoints)
            QCOMPARE(QColor(shown.pixel(free)), DarkButton);
        VERIFY_SAME(ShowsPicture(shown, 1, 653, 555));
    }

    // A palette changed while the window shows, as a theme change does, colours the form on the screen
    // at once, and so does the change back; the picture keeps its depth and its pixels, not drawn again.
    void paletteChangedWhileShownColoursTheForm()
    {
        const KeptPalette kept;
        CreateForm();
        ShowForm();
        Editor()->setText(QStringLiteral("3"));
        RecordRedraws();
        int activations = 0;
        Form1->OnActivate = [&](vcl::TObject*) { ++activations; };
        const gdi::Bitmap* picture = Form1->Image1->Picture();
        QVERIFY(picture);
        const gdi::Bitmap drawn = *picture;
        const QColor light(kept.colors.color(QPalette::Button).rgb());
        QCOMPARE(QColor(Screen().pixel(FormPoints[0])), light);
        for (const QColor face : {DarkButton, light}) {
            QApplication::setPalette(face == light ? kept.colors : DarkPalette(kept.colors));
            QTRY_COMPARE(QColor(Screen().pixel(FormPoints[0])), face);
            const QImage shown = Screen();
            for (const QPoint free : FormPoints)
                QCOMPARE(QColor(shown.pixel(free)), face);
            VERIFY_SAME(ShowsPicture(shown, 3, 653, 555));
        }
        QCOMPARE(activations, 0);
        QVERIFY(redrawDepths.empty());
        QCOMPARE(Form1->Image1->Picture(), picture);
        VERIFY_SAME(SamePicture(*picture, drawn));
    }

    // A part of the picture repainted on its own, as the window system asks for it, shows that part's
    // pixels in its place: at a fractional scale the part is widened to whole device pixels, so that
    // none is left with the form's colour that the repaint put beneath the picture.
    void partialRepaintShowsItsOwnPixels()
    {
        CreateForm();
        ShowForm();
        Editor()->setText(QStringLiteral("4"));
        QWidget* image = ImageWidget();
        QVERIFY(image);
        const int width = Form1->Image1->Width();
        const int height = Form1->Image1->Height();
        for (const QRect part : {QRect(0, 0, 40, 30), QRect(163, 271, 37, 19), QRect(161, 270, 3, 3),
                 QRect(480, 200, 171, 55), QRect(321, 9, 1, 1)}) {
            image->repaint(part);
            const QImage shown = Screen();
            VERIFY_SAME(ShowsPicture(shown, 4, width, height) << " after a repaint of " << part.x() << ", " << part.y()
                                                              << " " << part.width() << "x" << part.height());
        }
    }

    // A screen too small for the scaled layout gets a smaller one, never smaller than the stored one,
    // and the window is moved inside it.
    void windowFitsTheWorkArea_data()
    {
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("stored place fits") << 13 << QRect(0, 0, 1280, 1024) << QRect(299, 114, 662, 618);
        QTest::newRow("moved up and left") << 13 << QRect(0, 0, 800, 700) << QRect(138, 82, 662, 618);
        QTest::newRow("below a top panel") << 13 << QRect(0, 200, 1280, 824) << QRect(299, 200, 662, 618);
        QTest::newRow("too small, stays stored") << 13 << QRect(0, 0, 640, 480) << QRect(0, 0, 662, 618);
    }

    void windowFitsTheWorkArea()
    {
        QFETCH(int, textHeight);
        QFETCH(QRect, area);
        QFETCH(QRect, bounds);
        auto recording = std::make_unique<RecordingWidgetSet>();
        widgets = recording.get();
        widgets->textHeight = textHeight;
        widgets->workArea = {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
        application = std::make_unique<vcl::TApplication>(std::move(recording));
        application->CreateForm(Form1);
        QCOMPARE(QRect(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()), bounds);
    }

    void valueReadsTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // The rule itself is the spin box's; these rows show the edit box's text reaching it.
        QTest::newRow("digits") << "12" << 12;
        QTest::newRow("largest") << "2147483647" << INT_MAX;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("just above range") << "2147483648" << 0;
    }

    void valueReadsTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        CreateForm();
        ShowForm();
        // Pasted text is not filtered, so any text can reach the box.
        Editor()->setText(text);
        QCOMPARE(QString::fromStdString(Form1->SpinEdit1->Text()), text);
        QCOMPARE(Form1->SpinEdit1->Value(), value);
        VERIFY_SAME(ShowsDepth(value));
    }

    void typedKeysAreFiltered_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");
        // The rule itself is the spin box's; these rows show Qt's keys reaching it.
        QTest::newRow("digit") << int(Qt::Key_5) << "5"
                               << "15" << 0;
        // The locale's decimal separator is let through, the other one is not.
        const bool comma = QLocale::system().decimalPoint() == QStringLiteral(",");
        const QString separator = comma ? QStringLiteral(",") : QStringLiteral(".");
        const QString other = comma ? QStringLiteral(".") : QStringLiteral(",");
        const auto keyOf = [](const QString& text) { return int(text == "," ? Qt::Key_Comma : Qt::Key_Period); };
        QTest::newRow("decimal separator") << keyOf(separator) << separator << "1" + separator << 0;
        QTest::newRow("other separator") << keyOf(other) << other << "1" << 1;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b"
                                   << "" << 0;
        QTest::newRow("cyrillic letter") << int(Qt::Key_unknown) << "ж"
                                         << "1" << 1;
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r"
                               << "1" << 1;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r"
                                      << "1" << 1;
    }

    void typedKeysAreFiltered()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(int, beeps);
        CreateForm();
        ShowForm();
        Editor()->end(false);
        QTest::sendKeyEvent(QTest::Click, Editor(), Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(Editor()->text(), expected);
        QCOMPARE(widgets->beeps, beeps);
    }

    // Qt's own texts speak the user's language where Qt has a translation for it.
    void qtTextsFollowTheLocale()
    {
        CreateForm();
        ShowForm();
        const std::unique_ptr<QMenu> menu(Editor()->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        // Copy and Paste as Qt's translations have them, accelerator marks included.
        QStringList expected {QStringLiteral("&Copy"), QStringLiteral("&Paste")};
        if (QLocale::system().language() == QLocale::Russian)
            expected = {QStringLiteral("&Копировать"), QStringLiteral("В&ставить")};
        else if (QLocale::system().language() == QLocale::German)
            expected = {QStringLiteral("&Kopieren"), QStringLiteral("Einf&ügen")};
        for (const QString& text : expected)
            QVERIFY2(texts.contains(text), qPrintable(texts.join('|')));
    }

    void pasteIsNotFiltered()
    {
        CreateForm();
        ShowForm();
        QApplication::clipboard()->setText(QStringLiteral("abc 12"));
        Editor()->selectAll();
        QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Editor()->text(), QStringLiteral("abc 12"));
        QCOMPARE(widgets->beeps, 0);
        VERIFY_SAME(ShowsDepth(0));
    }

    // The menu's paste keeps the first line as a paste by key does; a line edit left alone would
    // join the lines with a space.
    void pasteFromTheMenuKeepsTheFirstLine()
    {
        CreateForm();
        ShowForm();
        QApplication::clipboard()->setText(QStringLiteral("7\n34"));
        Editor()->selectAll();
        QTest::keyClick(Editor(), Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
                paste = action;
        }
        QVERIFY(paste);
        paste->trigger();
        menu->close();
        QCOMPARE(Editor()->text(), QStringLiteral("7"));
        VERIFY_SAME(ShowsDepth(7));
    }

    void typingTwelveRedrawsTwice()
    {
        CreateForm();
        ShowForm();
        Editor()->clear();
        RecordRedraws();
        QTest::keyClicks(Editor(), QStringLiteral("12"));
        QCOMPARE(redrawDepths, (std::vector<int> {1, 12}));
        VERIFY_SAME(ShowsDepth(12));
    }

    void arrowsAndKeysStep_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("up");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("up button") << "1" << 1 << "2" << false;
        QTest::newRow("down button") << "1" << -1 << "0" << false;
        QTest::newRow("up key") << "5" << 1 << "6" << true;
        QTest::newRow("down key") << "0" << -1 << "-1" << true;
        QTest::newRow("up from no number") << "abc" << 1 << "1" << true;
        QTest::newRow("up from plus sign") << "+7" << 1 << "8" << false;
        QTest::newRow("up at the top") << "2147483647" << 1 << "2147483647" << false;
        QTest::newRow("down at the bottom") << "-2147483648" << -1 << "-2147483648" << true;
    }

    void arrowsAndKeysStep()
    {
        QFETCH(QString, start);
        QFETCH(int, up);
        QFETCH(QString, expected);
        QFETCH(bool, byKey);
        CreateForm();
        ShowForm();
        Editor()->setText(start);
        RecordRedraws();
        if (byKey) {
            QTest::keyClick(Editor(), up > 0 ? Qt::Key_Up : Qt::Key_Down);
        } else {
            QToolButton* arrow = Arrow(up > 0 ? Qt::UpArrow : Qt::DownArrow);
            QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
        }
        QCOMPARE(Editor()->text(), expected);
        const bool changed = expected != start;
        QCOMPARE(redrawDepths.size(), std::size_t(changed ? 1 : 0));
        VERIFY_SAME(ShowsDepth(DepthShown()));
    }

    void onlyTheSpinBoxTakesTheFocus()
    {
        CreateForm();
        ShowForm();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Editor()));
        QCOMPARE(Button()->focusPolicy(), Qt::NoFocus);
        QVERIFY(!Button()->isFlat());
        QTest::keyClick(Editor(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Editor()));
        QTest::keyClick(Editor(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Editor()));

        QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Editor()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(Editor()->text(), QStringLiteral("7"));
    }

    // The focus entering the box from outside selects its whole text, so that a digit typed then
    // replaces it; Tab, with the box the only stop, leaves it and enters it again.
    void focusEntrySelectsTheText_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("first activation") << "start";
        QTest::newRow("tab") << "tab";
        QTest::newRow("backtab") << "backtab";
        QTest::newRow("window back in front") << "front";
    }

    void focusEntrySelectsTheText()
    {
        QFETCH(QString, entry);
        CreateForm();
        ShowForm();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Editor()));
        QWidget other;
        if (entry != "start") {
            Editor()->setText(QStringLiteral("25"));
            QVERIFY(!Editor()->hasSelectedText());
        }
        if (entry == "tab" || entry == "backtab") {
            QTest::keyClick(Editor(), entry == "tab" ? Qt::Key_Tab : Qt::Key_Backtab);
        } else if (entry == "front") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            Editor()->deselect();
            Window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Window()));
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Editor()));
        QCOMPARE(Editor()->selectedText(), Editor()->text());
        RecordRedraws();
        QTest::keyClick(Editor(), Qt::Key_6);
        QCOMPARE(Editor()->text(), QStringLiteral("6"));
        QCOMPARE(redrawDepths, (std::vector<int> {6}));
        QVERIFY(ShowsDepth(6));
    }

    // A click brings the focus with the caret where it falls, and nothing selected. The left button's
    // press places the caret again after the focus came, the right button's leaves it, and its menu,
    // once closed, gives the focus back as it was.
    void clickPlacesTheCaret_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button, opening the menu") << Qt::RightButton;
    }

    void clickPlacesTheCaret()
    {
        QFETCH(Qt::MouseButton, button);
        CreateForm();
        ShowForm();
        Editor()->setText(QStringLiteral("123"));
        Editor()->setCursorPosition(1);
        const QPoint between = Editor()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        Editor()->clearFocus();
        QVERIFY(!Editor()->hasFocus());
        QTest::mouseClick(Window()->windowHandle(), button, {}, Editor()->mapTo(Window(), between));
        if (button == Qt::RightButton) {
            QMenu* menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
            QVERIFY(!Editor()->hasSelectedText());
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QVERIFY(Editor()->hasFocus());
        QVERIFY(!Editor()->hasSelectedText());
        QCOMPARE(Editor()->cursorPosition(), 1);
        QTest::keyClick(Editor(), Qt::Key_6);
        QCOMPARE(Editor()->text(), QStringLiteral("1623"));
    }

    void clickRedrawsTheSamePicture()
    {
        CreateForm();
        ShowForm();
        Editor()->setText(QStringLiteral("4"));
        Form1->Image1->Canvas()->Brush()->SetColor(vcl::clBlack);
        Form1->Image1->Canvas()->FillRect(0, 0, 653, 555);
        QTest::mouseClick(Button(), Qt::LeftButton);
        VERIFY_SAME(ShowsDepth(4));
        QTest::mouseClick(Button(), Qt::LeftButton);
        VERIFY_SAME(ShowsDepth(4));
    }

    void exceptionIsShownAndTheProgramGoesOn()
    {
        CreateForm();
        ShowForm();
        Form1->SpeedButton1->OnClick = [](vcl::TObject*) { throw std::runtime_error("Out of system resources"); };
        QString shown;
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            box->accept();
        });
        answer.start(0);
        QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("Out of system resources"));

        QTest::keyClick(Editor(), Qt::Key_Up);
        QCOMPARE(Editor()->text(), QStringLiteral("2"));
        VERIFY_SAME(ShowsDepth(2));
    }

    // A point in the window, where a widget's centre is.
    QPoint CentreOf(const QWidget* widget) const { return widget->mapTo(Window(), widget->rect().center()); }

    // A turn of the wheel where the pointer is, delivered to the window as the window system does; a
    // touchpad's also has a sideways part.
    void Wheel(QPoint at, int delta, int sideways = 0)
    {
        QWheelEvent wheel(QPointF(at), QPointF(Window()->mapToGlobal(at)), QPoint(), QPoint(sideways, delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As the window system's own event: one that the widget under the pointer leaves goes to its parent.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(Window()->windowHandle(), &wheel);
    }

    // The wheel steps the box wherever the pointer is over it, the arrows included; only its turn
    // away from or towards the user counts, whatever its sideways part.
    void wheelStepsOverTheEditAndTheArrows_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("sideways");
        QTest::addColumn<QString>("expected");
        QTest::newRow("edit, away from the user") << "edit" << 120 << 0 << "2";
        QTest::newRow("edit, towards the user") << "edit" << -120 << 0 << "0";
        QTest::newRow("up arrow") << "up" << 120 << 0 << "2";
        QTest::newRow("down arrow, away from the user") << "down" << 120 << 0 << "2";
        QTest::newRow("down arrow, two notches towards") << "down" << -240 << 0 << "-1";
        QTest::newRow("touchpad, towards the user and sideways") << "edit" << -120 << 100 << "0";
        QTest::newRow("touchpad, away from the user and sideways") << "edit" << 120 << -100 << "2";
        QTest::newRow("touchpad, only sideways") << "edit" << 0 << 120 << "1";
    }

    void wheelStepsOverTheEditAndTheArrows()
    {
        QFETCH(QString, over);
        QFETCH(int, delta);
        QFETCH(int, sideways);
        QFETCH(QString, expected);
        CreateForm();
        ShowForm();
        RecordRedraws();
        QWidget* widget
            = over == "edit" ? static_cast<QWidget*>(Editor()) : Arrow(over == "up" ? Qt::UpArrow : Qt::DownArrow);
        Wheel(CentreOf(widget), delta, sideways);
        QCOMPARE(Editor()->text(), expected);
        QCOMPARE(redrawDepths.size(), std::size_t(std::abs(delta) / 120));
        VERIFY_SAME(ShowsDepth(DepthShown()));
    }

    // A held arrow whose pointer moves onto the other arrow is off the arrow held: neither goes on
    // stepping, and back on the held arrow its repeats go on.
    void heldArrowStopsOverTheOtherArrow()
    {
        CreateForm();
        ShowForm();
        QWindow* window = Window()->windowHandle();
        const QPoint up = CentreOf(Arrow(Qt::UpArrow));
        const QPoint down = CentreOf(Arrow(Qt::DownArrow));
        QTest::mousePress(window, Qt::LeftButton, {}, up);
        QCOMPARE(Editor()->text(), QStringLiteral("2"));
        QTest::mouseMove(window, down);
        QTest::qWait(750);
        QCOMPARE(Editor()->text(), QStringLiteral("2"));
        QTest::mouseMove(window, up);
        QTRY_VERIFY_WITH_TIMEOUT(Form1->SpinEdit1->Value() >= 3, 1000);
        QTest::mouseRelease(window, Qt::LeftButton, {}, up);
        const int value = Form1->SpinEdit1->Value();
        QTest::qWait(250);
        QCOMPARE(Form1->SpinEdit1->Value(), value);
        VERIFY_SAME(ShowsDepth(value));
    }

    // The picture's context menu says what it does, in Russian, the save with its shortcut, and
    // copies the picture as it is; a later redraw leaves the copy alone.
    void contextMenuCopiesThePicture()
    {
        CreateForm();
        ShowForm();
        Editor()->setText(QStringLiteral("5"));
        QApplication::clipboard()->clear();
        QTest::mouseClick(Window()->windowHandle(), Qt::RightButton, {}, QPoint(320, 200));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().front()->text(), QStringLiteral("Копировать рисунок"));
        QCOMPARE(menu->actions().back()->text(), QStringLiteral("Сохранить рисунок…\tCtrl+S"));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::clipboard()->image().isNull());

        const auto copied = [] { return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); };
        VERIFY_SAME(ShowsPicture(copied(), 5, 653, 555));
        QCOMPARE(copied().size(), QSize(653, 555));
        Editor()->setText(QStringLiteral("2"));
        VERIFY_SAME(ShowsDepth(2));
        VERIFY_SAME(ShowsPicture(copied(), 5, 653, 555));
    }

    // A copy made right after a change, before the window has painted it, holds the settled picture
    // and not the one last painted.
    void copyBeforeARepaintHoldsTheNewPicture()
    {
        CreateForm();
        ShowForm();
        VERIFY_SAME(ShowsDepth(1));
        QApplication::clipboard()->clear();
        Editor()->setText(QStringLiteral("0"));
        Form1->Image1->CopyToClipboard();
        const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!copied.isNull());
        VERIFY_SAME(ShowsPicture(copied, 0, 653, 555));
    }

    // A screen reader finds the box, its edit and its arrows by the names the program gave them, and
    // one given once the window is shown.
    void spinBoxPartsCarryTheNamesTheirOwnerGave()
    {
        CreateForm();
        ShowForm();
        const auto name
            = [](QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); };
        QWidget* box = Editor()->parentWidget();
        QCOMPARE(name(box), QStringLiteral("Глубина"));
        QCOMPARE(name(Editor()), QStringLiteral("Глубина"));
        QCOMPARE(name(Arrow(Qt::UpArrow)), QStringLiteral("Больше"));
        QCOMPARE(name(Arrow(Qt::DownArrow)), QStringLiteral("Меньше"));
        Form1->SpinEdit1->SetAccessibleName("Уровень");
        Form1->SpinEdit1->SetArrowAccessibleName(vcl::TSpinArrow::Down, "Ниже");
        QCOMPARE(name(box), QStringLiteral("Уровень"));
        QCOMPARE(name(Editor()), QStringLiteral("Уровень"));
        QCOMPARE(name(Arrow(Qt::UpArrow)), QStringLiteral("Больше"));
        QCOMPARE(name(Arrow(Qt::DownArrow)), QStringLiteral("Ниже"));
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
