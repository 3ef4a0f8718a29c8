// SPDX-License-Identifier: MIT
#include "vcl/TCommandLine.h"

#include <algorithm>
#include <cassert>

namespace vcl {

namespace {

bool Holds(const std::vector<std::string>& Names, const std::string& Name)
{
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

bool JoinedOption(const std::vector<std::string>& Names, const std::string& Argument)
{
    return std::any_of(Names.begin(), Names.end(), [&Argument](const std::string& Name) {
        return Argument.size() > Name.size() && Argument.compare(0, Name.size(), Name) == 0
            && Argument[Name.size()] == '=';
    });
}

}

TCommandLine ReadCommandLine(const std::vector<std::string>& Arguments, const TWindowSystemOptions& Options)
{
    for (std::size_t i = 0; i < Arguments.size(); ++i) {
        const std::string& argument = Arguments[i];
        if (argument == "--help" || argument == "-h")
            return {TCommandLineRequest::Help, ""};
        if (argument == "--version")
            return {TCommandLineRequest::Version, ""};
        // A window system's option has one dash or two; a lone "--" is none.
        std::string option = argument;
        if (option.size() > 2 && option.compare(0, 2, "--") == 0)
            option.erase(0, 1);
        if (Holds(Options.WithValue, option) && i + 1 < Arguments.size()) {
            ++i;
            continue;
        }
        if (Holds(Options.Alone, option) || JoinedOption(Options.Joined, option))
            continue;
        return {TCommandLineRequest::Unknown, argument};
    }
    return {};
}

std::optional<TCommandLineAnswer> AnswerTo(
    const TCommandLine& Read, const TCommandLineTexts& Texts, const TWindowSystemOptions& Options)
{
    assert(Texts.Usage && Texts.UnknownArgument);
    switch (Read.Request) {
    case TCommandLineRequest::Run: return std::nullopt;
    case TCommandLineRequest::Help: return TCommandLineAnswer {Texts.Usage(Options.Shown), TOutputStream::Output, 0};
    case TCommandLineRequest::Version: return TCommandLineAnswer {Texts.Version, TOutputStream::Output, 0};
    case TCommandLineRequest::Unknown:
        return TCommandLineAnswer {
            Texts.UnknownArgument(Read.Unknown) + Texts.Usage(Options.Shown), TOutputStream::Error, 2};
    }
    return std::nullopt;
}

std::optional<TCommandLineAnswer> AnswerTo(
    int argc, const char* const* argv, const TCommandLineTexts& Texts, const TWindowSystemOptions& Options)
{
    assert(argc == 0 || argv);
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    return AnswerTo(ReadCommandLine(arguments, Options), Texts, Options);
}

}
