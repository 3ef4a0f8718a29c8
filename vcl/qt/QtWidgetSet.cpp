// SPDX-License-Identifier: MIT
#include "vcl/qt/QtWidgetSet.h"

#include "gdi/Bitmap.h"
#include "gdi/Rect.h"
#include "vcl/FormatSettings.h"
#include "vcl/Round.h"
#include "vcl/TCommandLine.h"
#include "vcl/TFileChoice.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/TScreen.h"
#include "vcl/qt/QtApplicationAccessible.h"
#include "vcl/qt/QtDevicePixels.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtImage.h"
#include "vcl/qt/QtSpeedButton.h"
#include "vcl/qt/QtSpinEdit.h"
#include "vcl/qt/QtStart.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QRawFont>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vcl {

namespace {

// The program's icon, where the executable embeds one as PNG files of several sizes.
QIcon EmbeddedIcon()
{
    QIcon icon;
    const QDir icons(QStringLiteral(":/icon"));
    for (const QString& file : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(file));
    return icon;
}

// Gives the application its icon once the first window has painted: decoding the icon's sizes takes
// longer than a start's first picture would wait, and the window manager takes an icon at any time.
class IconAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            // Handled after the painted window has been put on the screen.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        const QIcon icon = EmbeddedIcon();
        if (!icon.isNull())
            QApplication::setWindowIcon(icon);
        deleteLater();
        return true;
    }
};

}

std::unique_ptr<TWidgetSet> CreateWidgetSet(int& argc, char** argv)
{
    return std::make_unique<QtWidgetSet>(argc, argv);
}

std::optional<int> AnswerCommandLine(int argc, char** argv, const TCommandLineTexts& Texts)
{
    const std::optional<TCommandLineAnswer> answer = AnswerTo(argc, argv, Texts, QtStart::Options());
    if (!answer)
        return std::nullopt;
    std::FILE* stream = answer->Stream == TOutputStream::Output ? stdout : stderr;
    std::fputs(answer->Text.c_str(), stream);
    std::fflush(stream);
    return answer->ExitStatus;
}

QtWidgetSet::QtWidgetSet(int& argc, char** argv)
{
    if (!QApplication::instance())
        m_ownApplication = QtStart(argc, argv).Open(argc, argv);
    if (QApplication::windowIcon().isNull())
        qApp->installEventFilter(new IconAfterFirstPaint(qApp));
    // What screen readers are told of the components' own widgets; once for every widget set.
    static const bool accessible = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (QAccessibleInterface* application = QtApplicationAccessible::AccessibleFor(object))
                return application;
            if (QAccessibleInterface* spinEdit = QtSpinEdit::AccessibleFor(object))
                return spinEdit;
            return QtImage::AccessibleFor(object);
        });
        return true;
    }();
    (void)accessible;
    // Qt's own texts, such as the edit box's menu, in the user's language where Qt has them.
    m_translator = std::make_unique<QTranslator>();
    if (m_translator->load(QLocale::system(), QStringLiteral("qt"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_translator.get());
    const QString separator = QLocale::system().decimalPoint();
    if (!separator.isEmpty())
        FormatSettings.DecimalSeparator = separator.toUcs4().value(0, U'.');
}

QtWidgetSet::~QtWidgetSet() = default;

std::unique_ptr<TFormPeer> QtWidgetSet::CreateFormPeer(TFormInput& Form)
{
    return std::make_unique<QtForm>(
        Form, [this](const QScreen& Screen, double Ratio) { return ScreenOf(Screen, Ratio); });
}

std::unique_ptr<TImagePeer> QtWidgetSet::CreateImagePeer(TImageInput& Image, TFormPeer& Parent)
{
    return std::make_unique<QtImage>(Image, static_cast<QtForm&>(Parent));
}

std::unique_ptr<TSpeedButtonPeer> QtWidgetSet::CreateSpeedButtonPeer(TSpeedButtonInput& Button, TFormPeer& Parent)
{
    return std::make_unique<QtSpeedButton>(Button, static_cast<QtForm&>(Parent));
}

std::unique_ptr<TSpinEditPeer> QtWidgetSet::CreateSpinEditPeer(TSpinEditInput& SpinEdit, TFormPeer& Parent)
{
    return std::make_unique<QtSpinEdit>(SpinEdit, static_cast<QtForm&>(Parent), *this);
}

int QtWidgetSet::TextHeight(const TFont& Font)
{
    // Measured on an image of device pixels, where the font has its device pixel size.
    QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(QtDevicePixels::FontFor(Font, QtDevicePixels::FontPixels::Device), &device).height();
}

TFaceMetrics QtWidgetSet::Face(const TFont& Font, std::string_view Texts)
{
    const QFont font = QtDevicePixels::FontFor(Font, QtDevicePixels::FontPixels::Device);
    // The face itself, without the fallbacks Qt would take each missing glyph from.
    const QRawFont raw = QRawFont::fromFont(font);
    bool complete = raw.isValid();
    for (char32_t character : QString::fromUtf8(Texts.data(), qsizetype(Texts.size())).toUcs4())
        complete = complete && raw.supportsCharacter(character);
    return {QFontInfo(font).family().toStdString(), complete ? TGlyphCoverage::Complete : TGlyphCoverage::Partial,
        TextHeight(Font)};
}

std::vector<std::string> QtWidgetSet::FallbackFaces()
{
    // Sans-serif faces with Cyrillic letters that Linux systems commonly have, then the desktop's own.
    return {"DejaVu Sans", "Liberation Sans", "Noto Sans",
        QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString()};
}

gdi::Color QtWidgetSet::SystemColor(TColor Color)
{
    QPalette::ColorRole role = QPalette::Button;
    if (Color == clWindowText)
        role = QPalette::WindowText;
    else if (Color != clBtnFace)
        return ClassicSystemColor(Color);
    return 0xFF000000u | (QApplication::palette().color(role).rgb() & 0xFFFFFFu);
}

TScreen QtWidgetSet::ScreenOf(const QScreen& Screen, double Ratio)
{
    const qreal ratio = Ratio > 0 ? Ratio : Screen.devicePixelRatio();
    const QPoint origin = Screen.geometry().topLeft();
    // Qt rounds the device pixels to its logical ones; rounded inwards, the area never grows past them.
    QRect area = Screen.availableGeometry().translated(-origin);
    // A Wayland compositor tells no work area: its panels are taken to need the room of a title bar,
    // the stored frame's height at the screen's resolution.
    const int pixelsPerInch = qRound(Screen.logicalDotsPerInchY() * ratio);
    if (QtDevicePixels::CompositorPlacesWindows() && area == QRect(QPoint(), Screen.geometry().size()))
        area.setTop(int(std::ceil(MulDiv(TForm::FrameHeight, pixelsPerInch, DesignPixelsPerInch) / ratio)));
    const gdi::Rect workArea {origin.x() + int(std::ceil(area.left() * ratio)),
        origin.y() + int(std::ceil(area.top() * ratio)), origin.x() + int(std::floor((area.right() + 1) * ratio)),
        origin.y() + int(std::floor((area.bottom() + 1) * ratio))};
    return {pixelsPerInch, workArea, [this](const TFont& Font) { return TextHeight(Font); },
        [this](const TFont& Font, std::string_view Texts) { return Face(Font, Texts); }, FallbackFaces()};
}

int QtWidgetSet::ScreenPixelsPerInch(int Left, int Top)
{
    const QScreen* screen = QtDevicePixels::ScreenAt(Left, Top);
    return screen ? ScreenOf(*screen).PixelsPerInch : DesignPixelsPerInch;
}

gdi::Rect QtWidgetSet::WorkArea(int Left, int Top)
{
    const QScreen* screen = QtDevicePixels::ScreenAt(Left, Top);
    return screen ? ScreenOf(*screen).WorkArea : gdi::Rect {0, 0, 1 << 20, 1 << 20};
}

int QtWidgetSet::RunLoop()
{
    return QApplication::exec();
}

void QtWidgetSet::Beep()
{
    QApplication::beep();
}

void QtWidgetSet::ShowError(const std::string& Title, const std::string& Message)
{
    QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(Title), QString::fromStdString(Message));
}

std::optional<TChosenFile> QtWidgetSet::ChooseSaveFile(TFormPeer& Parent, const TFileChoice& Choice)
{
    QFileDialog dialog(
        dynamic_cast<QtForm*>(&Parent), QString::fromStdString(Choice.Title), QString::fromStdString(Choice.Folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString extension = QString::fromStdString(Choice.Extension);
    dialog.setNameFilter(QStringLiteral("%1 (*.%2)").arg(QString::fromStdString(Choice.TypeName), extension));
    dialog.setDefaultSuffix(extension);
    dialog.selectFile(QString::fromStdString(Choice.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    return TChosenFile {chosen.absoluteFilePath().toStdString(), chosen.absolutePath().toStdString()};
}

std::string QtWidgetSet::PicturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return (!pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath()).toStdString();
}

std::optional<std::string> QtWidgetSet::WritePng(const gdi::Bitmap& Picture, const std::string& FileName)
{
    const QImage image(reinterpret_cast<const uchar*>(Picture.ScanLine(0)), Picture.Width(), Picture.Height(),
        qsizetype(Picture.Width()) * 4, QImage::Format_RGB32);
    QSaveFile file(QString::fromStdString(FileName));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString().toStdString();
    // Flushed here, for commit forgets the reason a write it flushes fails for, a full disk among them.
    const bool written = image.save(&file, "PNG") && file.flush();
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.toStdString();
    }
    if (!file.commit())
        return file.errorString().toStdString();
    return std::nullopt;
}

}
