// SPDX-License-Identifier: MIT
#include "Texts.h"
#include "Unit1.h"
#include "vcl/TApplication.h"
#include "vcl/TWidgetSet.h"

#include <optional>

int main(int argc, char* argv[])
{
    if (const std::optional<int> answered = vcl::AnswerCommandLine(argc, argv, Texts::CommandLine()))
        return *answered;
    vcl::TApplication application(vcl::CreateWidgetSet(argc, argv));
    application.Initialize();
    application.SetTitle(Texts::ProgramName);
    application.CreateForm(Form1);
    return application.Run();
}
