#include "vcl/qt/QtWidgetSet.h"

#include "vcl/FormatSettings.h"
#include "vcl/TControl.h"
#include "vcl/TFont.h"
#include "vcl/qt/QtForm.h"
#include "vcl/qt/QtImage.h"
#include "vcl/qt/QtSpeedButton.h"
#include "vcl/qt/QtSpinEdit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>

namespace vcl {

namespace {

// The pixel heights in stored fonts are those of a 96 pixels-per-inch screen.
constexpr int DesignPixelsPerInch = 96;

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : DesignPixelsPerInch;
}

}

std::unique_ptr<TWidgetSet> CreateWidgetSet(int& argc, char** argv)
{
    return std::make_unique<QtWidgetSet>(argc, argv);
}

QtWidgetSet::QtWidgetSet(int& argc, char** argv)
{
    if (!QApplication::instance())
        m_ownApplication = std::make_unique<QApplication>(argc, argv);
    // Desktops match a window to its menu entry by this name, which is the executable's.
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    const QString separator = QLocale::system().decimalPoint();
    if (!separator.isEmpty())
        FormatSettings.DecimalSeparator = separator.toUcs4().value(0, U'.');
}

QtWidgetSet::~QtWidgetSet() = default;

std::unique_ptr<TFormPeer> QtWidgetSet::CreateFormPeer(TForm& Form)
{
    return std::make_unique<QtForm>(Form);
}

std::unique_ptr<TImagePeer> QtWidgetSet::CreateImagePeer(TImage& Image, TFormPeer& Parent)
{
    return std::make_unique<QtImage>(Image, static_cast<QtForm&>(Parent));
}

std::unique_ptr<TSpeedButtonPeer> QtWidgetSet::CreateSpeedButtonPeer(TSpeedButton& Button, TFormPeer& Parent)
{
    return std::make_unique<QtSpeedButton>(Button, static_cast<QtForm&>(Parent));
}

std::unique_ptr<TSpinEditPeer> QtWidgetSet::CreateSpinEditPeer(TSpinEdit& SpinEdit, TFormPeer& Parent)
{
    return std::make_unique<QtSpinEdit>(SpinEdit, static_cast<QtForm&>(Parent));
}

QFont QtWidgetSet::FontFor(const TFont& Font)
{
    QFont font;
    font.setFamilies({QString::fromStdString(Font.Name), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans")});
    font.setStyleHint(QFont::SansSerif);
    const int pixels = Font.Height < 0 ? -Font.Height : Font.Height;
    font.setPixelSize(std::max(1, MulDiv(pixels, ScreenPixelsPerInch(), DesignPixelsPerInch)));
    for (const std::string& style : Font.Style) {
        if (style == "fsBold")
            font.setBold(true);
        else if (style == "fsItalic")
            font.setItalic(true);
        else if (style == "fsUnderline")
            font.setUnderline(true);
        else if (style == "fsStrikeOut")
            font.setStrikeOut(true);
    }
    return font;
}

int QtWidgetSet::TextHeight(const TFont& Font)
{
    return QFontMetrics(FontFor(Font)).height();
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

}
