// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <memory>
#include <string>
#include <vector>

class QApplication;
class QMessageLogContext;
class QString;

namespace vcl {

struct TWindowSystemOptions;

// Starts Qt's application under the program's own name, whatever name it was started as, so that its
// windows match its desktop entry. While Qt opens its window system, Qt's messages are held back and
// shown once it has opened. Where it cannot, one line names what Qt tried and why it failed (the X
// display or the Wayland socket and where it was named, or the platform plugin that is missing or did
// not load), and the program exits with status 1. Where Qt's own diagnostics are asked for
// (QT_DEBUG_PLUGINS, QT_LOGGING_RULES, QT_LOGGING_CONF), its messages pass as they come.
class QtStart {
public:
    QtStart(int argc, char** argv);
    QtStart(const QtStart&) = delete;
    QtStart& operator=(const QtStart&) = delete;

    // The options Qt 6 takes out of the command line, QApplication's and its X11 plugin's, whichever
    // platform it then opens.
    [[nodiscard]] static TWindowSystemOptions Options();

    // Makes the application from the command line, whose Qt options Qt takes out.
    [[nodiscard]] std::unique_ptr<QApplication> Open(int& argc, char** argv);

private:
    // One platform plugin Qt tried and could not start.
    struct Attempt {
        std::string Platform;
        std::string Failure;
        bool Missing = false;
    };

    static void Receive(QtMsgType Type, const QMessageLogContext& Context, const QString& Message);
    void Note(const std::string& Category, const std::string& Text);
    [[noreturn]] void Fail(const std::string& Fatal);

    std::string PlatformNamed(const std::string& Platform) const;
    std::string XFailure(const std::string& Display) const;
    static std::string WaylandFailure();

    std::string m_invokedAs;
    std::string m_platformOption;
    bool m_displayOption = false;
    bool m_diagnostics = false;
    QtMessageHandler m_previous = nullptr;
    std::vector<std::string> m_held;
    std::string m_pendingFailure;
    std::vector<Attempt> m_attempts;
};

}
