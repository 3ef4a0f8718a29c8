// SPDX-License-Identifier: MIT
#include "TableRow.h"
#include "vcl/TCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using table::PrintTo;
using vcl::TCommandLineRequest;

// A window system that takes a value after -platform and -style, -style=VALUE and -reverse alone.
const vcl::TWindowSystemOptions SomeOptions {{"-platform", "-style"}, {"-reverse"}, {"-style"}, {"-platform"}};

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    TCommandLineRequest request;
    std::string unknown;
};

class CommandLineRule : public testing::TestWithParam<CommandLineCase> { };

TEST_P(CommandLineRule, SortsTheArguments)
{
    const CommandLineCase& c = GetParam();
    const vcl::TCommandLine read = vcl::ReadCommandLine(c.arguments, SomeOptions);
    EXPECT_EQ(read.Request, c.request);
    EXPECT_EQ(read.Unknown, c.unknown);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineRule,
    testing::Values(CommandLineCase {"None", {}, TCommandLineRequest::Run, ""},
        CommandLineCase {"Help", {"--help"}, TCommandLineRequest::Help, ""},
        CommandLineCase {"ShortHelp", {"-h"}, TCommandLineRequest::Help, ""},
        CommandLineCase {"Version", {"--version"}, TCommandLineRequest::Version, ""},
        CommandLineCase {"OneDashVersionIsNotOurs", {"-version"}, TCommandLineRequest::Unknown, "-version"},
        CommandLineCase {"CaseMatters", {"--HELP"}, TCommandLineRequest::Unknown, "--HELP"},
        CommandLineCase {"WindowSystemOptionWithValue", {"-platform", "xcb"}, TCommandLineRequest::Run, ""},
        CommandLineCase {"WindowSystemOptionWithTwoDashes", {"--platform", "xcb"}, TCommandLineRequest::Run, ""},
        CommandLineCase {"ThreeDashesAreNone", {"---platform", "xcb"}, TCommandLineRequest::Unknown, "---platform"},
        CommandLineCase {"ValueLookingLikeHelpIsAValue", {"-style", "--help"}, TCommandLineRequest::Run, ""},
        CommandLineCase {"OptionLackingItsValue", {"-reverse", "-platform"}, TCommandLineRequest::Unknown, "-platform"},
        CommandLineCase {"JoinedValue", {"-style=Fusion", "--style=Windows"}, TCommandLineRequest::Run, ""},
        CommandLineCase {"JoinedNeedsItsEqualsSign", {"-styleFusion"}, TCommandLineRequest::Unknown, "-styleFusion"},
        CommandLineCase {"AloneTakesNoValue", {"-reverse", "stray"}, TCommandLineRequest::Unknown, "stray"},
        CommandLineCase {"UnknownOption", {"--depth", "5"}, TCommandLineRequest::Unknown, "--depth"},
        CommandLineCase {"LoneDashes", {"--"}, TCommandLineRequest::Unknown, "--"},
        CommandLineCase {"EmptyArgument", {""}, TCommandLineRequest::Unknown, ""},
        CommandLineCase {"HelpBeforeUnknownDecides", {"--help", "--depth"}, TCommandLineRequest::Help, ""},
        CommandLineCase {"UnknownBeforeVersionDecides", {"stray", "--version"}, TCommandLineRequest::Unknown, "stray"},
        CommandLineCase {"VersionAfterWindowSystemOptions", {"-platform", "xcb", "-reverse", "--version", "-h"},
            TCommandLineRequest::Version, ""}),
    table::RowName {});

TEST(CommandLineWithoutOptions, LeavesNoneToTheWindowSystem)
{
    const vcl::TCommandLine read = vcl::ReadCommandLine({"-platform", "xcb"}, {});
    EXPECT_EQ(read.Request, TCommandLineRequest::Unknown);
    EXPECT_EQ(read.Unknown, "-platform");
}

const vcl::TCommandLineTexts SomeTexts {"program",
    [](const std::vector<std::string>& Options) { return "usage " + std::to_string(Options.size()) + "\n"; },
    "program 1.2.3\n", [](const std::string& Argument) { return "not known: " + Argument + "\n"; }};

TEST(CommandLineAnswer, HelpAndVersionGoToTheOutputWithSuccess)
{
    const char* help[] = {"program", "-reverse", "--help"};
    const auto usage = vcl::AnswerTo(3, help, SomeTexts, SomeOptions);
    ASSERT_TRUE(usage);
    EXPECT_EQ(usage->Text, "usage 1\n");
    EXPECT_EQ(usage->Stream, vcl::TOutputStream::Output);
    EXPECT_EQ(usage->ExitStatus, 0);

    const char* version[] = {"program", "--version"};
    const auto answer = vcl::AnswerTo(2, version, SomeTexts, SomeOptions);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Text, "program 1.2.3\n");
    EXPECT_EQ(answer->Stream, vcl::TOutputStream::Output);
    EXPECT_EQ(answer->ExitStatus, 0);
}

TEST(CommandLineAnswer, AnUnknownArgumentGoesToTheErrorWithTwo)
{
    const char* arguments[] = {"program", "-platform", "xcb", "--depth"};
    const auto answer = vcl::AnswerTo(4, arguments, SomeTexts, {});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Text, "not known: -platform\nusage 0\n");
    EXPECT_EQ(answer->Stream, vcl::TOutputStream::Error);
    EXPECT_EQ(answer->ExitStatus, 2);
}

TEST(CommandLineAnswer, NoAnswerWhereTheProgramIsToRun)
{
    const char* arguments[] = {"program", "-style", "Fusion"};
    EXPECT_FALSE(vcl::AnswerTo(3, arguments, SomeTexts, SomeOptions));
    // A program started with no name at all, as execve allows.
    EXPECT_FALSE(vcl::AnswerTo(0, nullptr, SomeTexts, SomeOptions));
}

}
