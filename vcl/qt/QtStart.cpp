// SPDX-License-Identifier: MIT
#include "vcl/qt/QtStart.h"

#include "vcl/TCommandLine.h"

#include <QApplication>
#include <QLibraryInfo>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vcl {

namespace {

// The name the program's windows, its desktop entry and its Wayland app id share.
constexpr char ApplicationName[] = VCL_APPLICATION_NAME;

QtStart* Starting = nullptr;

std::string Variable(const char* Name)
{
    const char* value = std::getenv(Name);
    return value ? value : "";
}

bool StartsWith(const std::string& Text, const std::string& Start)
{
    return Text.compare(0, Start.size(), Start) == 0;
}

// The first quoted name in Qt's message, as in: Could not find the Qt platform plugin "xcb" in "".
std::string Quoted(const std::string& Text)
{
    const std::size_t open = Text.find('"');
    const std::size_t close = open == std::string::npos ? open : Text.find('"', open + 1);
    return close == std::string::npos ? std::string() : Text.substr(open + 1, close - open - 1);
}

// The plugins Qt lists when no platform would start, "Available platform plugins are: a, b.", which
// it leaves out where it found none.
std::string Available(const std::string& Fatal)
{
    const std::string start = "Available platform plugins are:";
    const std::size_t at = Fatal.find(start);
    if (at == std::string::npos)
        return "none";
    std::string list = Fatal.substr(at + start.size());
    list = list.substr(0, list.find('\n'));
    while (!list.empty() && (list.back() == '.' || list.back() == ' '))
        list.pop_back();
    while (!list.empty() && list.front() == ' ')
        list.erase(0, 1);
    return list.empty() ? "none" : list;
}

}

QtStart::QtStart(int argc, char** argv)
{
    assert(argc == 0 || argv);
    m_invokedAs = argc > 0 && argv && argv[0] ? argv[0] : ApplicationName;
    m_invokedAs = m_invokedAs.substr(m_invokedAs.find_last_of('/') + 1);
    // Qt reads its options with one dash or two, and the platform's name up to its first colon.
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (StartsWith(option, "--"))
            option.erase(0, 1);
        if (option == "-display" && i + 1 < argc)
            m_displayOption = true;
        if (option == "-platform" && i + 1 < argc) {
            m_platformOption = argv[i + 1];
            m_platformOption = m_platformOption.substr(0, m_platformOption.find(':'));
        }
    }
    const std::string debugPlugins = Variable("QT_DEBUG_PLUGINS");
    m_diagnostics = (!debugPlugins.empty() && debugPlugins != "0") || !Variable("QT_LOGGING_RULES").empty()
        || !Variable("QT_LOGGING_CONF").empty();
}

TWindowSystemOptions QtStart::Options()
{
    return {{"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
                "-qwindowtitle", "-session", "-style", "-stylesheet", "-display", "-geometry", "-icon", "-title",
                "-name", "-visual"},
        {"-reverse", "-testability", "-widgetcount", "-qdevel", "-nograb", "-dograb"},
        {"-style", "-stylesheet", "-qmljsdebugger"}, {"-platform", "-display", "-style"}};
}

std::unique_ptr<QApplication> QtStart::Open(int& argc, char** argv)
{
    assert(!Starting);
    // Qt names its X windows' class and instance after the executable; the instance may still be set
    // with Qt's -name or RESOURCE_NAME.
    static char name[sizeof ApplicationName];
    std::memcpy(name, ApplicationName, sizeof name);
    if (argc > 0)
        argv[0] = name;
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationName));

    Starting = this;
    m_previous = qInstallMessageHandler(Receive);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(m_previous);
    Starting = nullptr;
    for (const std::string& message : m_held)
        std::fprintf(stderr, "%s\n", message.c_str());
    m_held.clear();
    return application;
}

void QtStart::Receive(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    QtStart& start = *Starting;
    const std::string text = Message.toStdString();
    if (Type == QtFatalMsg) {
        if (start.m_diagnostics)
            std::fprintf(stderr, "%s\n", qFormatLogMessage(Type, Context, Message).toLocal8Bit().constData());
        start.Fail(text);
    }
    if (start.m_diagnostics && start.m_previous)
        start.m_previous(Type, Context, Message);
    else if (!start.m_diagnostics)
        start.m_held.push_back(text);
    if (Type != QtDebugMsg)
        start.Note(Context.category ? Context.category : "", text);
}

// Qt tries the platforms it was given in turn; each that fails ends with "Could not find" or "Could
// not load", after what that plugin said of its failure.
void QtStart::Note(const std::string& Category, const std::string& Text)
{
    if (Category == "qt.qpa.xcb" && StartsWith(Text, "could not connect to display")) {
        std::string display = Text.substr(std::strlen("could not connect to display"));
        display.erase(0, display.find_first_not_of(' '));
        m_pendingFailure = XFailure(display);
    } else if (StartsWith(Text, "Failed to create wl_display")) {
        m_pendingFailure = WaylandFailure();
    } else if (StartsWith(Text, "Could not find the Qt platform plugin")) {
        m_attempts.push_back({Quoted(Text), "", true});
        m_pendingFailure.clear();
    } else if (StartsWith(Text, "Could not load the Qt platform plugin")) {
        const std::string failure = m_pendingFailure.empty()
            ? "its plugin was found but did not load (QT_DEBUG_PLUGINS=1 shows why)"
            : m_pendingFailure;
        m_attempts.push_back({Quoted(Text), failure, false});
        m_pendingFailure.clear();
    } else if (m_pendingFailure.empty()) {
        m_pendingFailure = Text;
    }
}

void QtStart::Fail(const std::string& Fatal)
{
    std::string line = m_invokedAs + ": cannot open a window: ";
    if (m_attempts.empty())
        line += Fatal.substr(0, Fatal.find('\n'));
    for (std::size_t i = 0; i < m_attempts.size(); ++i) {
        const Attempt& attempt = m_attempts[i];
        line += (i ? "; " : "") + PlatformNamed(attempt.Platform) + ": ";
        if (attempt.Missing) {
            line += "Qt has no such plugin in " + QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()
                + "/platforms (it has " + Available(Fatal) + ")";
        } else {
            line += attempt.Failure;
        }
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

std::string QtStart::PlatformNamed(const std::string& Platform) const
{
    std::string from = "Qt's choice";
    if (!m_platformOption.empty())
        from = "from -platform";
    else if (!Variable("QT_QPA_PLATFORM").empty())
        from = "from QT_QPA_PLATFORM";
    return "platform \"" + Platform + "\" (" + from + ")";
}

std::string QtStart::XFailure(const std::string& Display) const
{
    if (!Display.empty())
        return "cannot connect to the X server at display \"" + Display + "\" (from "
            + (m_displayOption ? "-display" : "DISPLAY") + ")";
    return std::string("no X display named: DISPLAY is ") + (std::getenv("DISPLAY") ? "empty" : "not set")
        + " and no -display given";
}

// Where libwayland looks: WAYLAND_SOCKET, or WAYLAND_DISPLAY (wayland-0 where it is not set), which is
// a path or a name in XDG_RUNTIME_DIR.
std::string QtStart::WaylandFailure()
{
    const std::string socket = Variable("WAYLAND_SOCKET");
    if (!socket.empty())
        return "cannot connect to a Wayland compositor through WAYLAND_SOCKET \"" + socket + "\"";
    const std::string named = Variable("WAYLAND_DISPLAY");
    const std::string display = named.empty() ? "wayland-0" : named;
    const std::string from = named.empty() ? "WAYLAND_DISPLAY is not set" : "from WAYLAND_DISPLAY";
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    if (display.front() != '/' && runtime.empty())
        return "cannot connect to a Wayland compositor at \"" + display + "\" (" + from
            + "): XDG_RUNTIME_DIR is not set";
    const std::string path = display.front() == '/' ? display : runtime + "/" + display;
    return "cannot connect to a Wayland compositor at \"" + path + "\" (" + from + ")";
}

}
