// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

// What a command line asks of the program before any window opens.
enum class TCommandLineRequest { Run, Help, Version, Unknown };

// The options a window system takes out of the command line itself, each with one dash or two:
// those followed by a value, those that stand alone, and those whose value follows an equals sign.
struct TWindowSystemOptions {
    std::vector<std::string> WithValue;
    std::vector<std::string> Alone;
    std::vector<std::string> Joined;
    // The few a usage names; none where the window system takes no options.
    std::vector<std::string> Shown;
};

// A command line as read: what it asks and, where that is Unknown, the argument not known.
struct TCommandLine {
    TCommandLineRequest Request = TCommandLineRequest::Run;
    std::string Unknown;
};

// Reads the arguments after the program's name in order. "--help" and "-h" ask for the usage,
// "--version" for the version; the window system's options are left to it with their values; any
// other argument, and a window system's option that lacks its value, is unknown. The first argument
// that is not the window system's decides.
[[nodiscard]] TCommandLine ReadCommandLine(
    const std::vector<std::string>& Arguments, const TWindowSystemOptions& Options);

enum class TOutputStream { Output, Error };

// What the program answers: a text, the stream it goes to, and the exit status.
struct TCommandLineAnswer {
    std::string Text;
    TOutputStream Stream = TOutputStream::Output;
    int ExitStatus = 0;
};

// The program's words for its answers.
struct TCommandLineTexts {
    // The program's name, which titles a box that shows the answer.
    std::string Title;
    // The usage, naming the window system's options it is given (none where there are none).
    std::function<std::string(const std::vector<std::string>& WindowSystemOptions)> Usage;
    std::string Version;
    // The line that names an argument not known, before the usage.
    std::function<std::string(const std::string& Argument)> UnknownArgument;
};

// The usage or the version on the standard output with status 0; for an argument not known, its line
// and the usage on the standard error with status 2; nothing where the program is to run.
[[nodiscard]] std::optional<TCommandLineAnswer> AnswerTo(
    const TCommandLine& Read, const TCommandLineTexts& Texts, const TWindowSystemOptions& Options);
// The answer to a program's command line as main() has it, its name first.
[[nodiscard]] std::optional<TCommandLineAnswer> AnswerTo(
    int argc, const char* const* argv, const TCommandLineTexts& Texts, const TWindowSystemOptions& Options);

}
