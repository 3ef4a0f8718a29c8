// SPDX-License-Identifier: MIT
#include "Texts.h"

namespace Texts {

std::string Usage(const std::vector<std::string>& WindowSystemOptions)
{
    std::string usage = std::string("Использование: ") + ProgramName
        + " [ПАРАМЕТР]...\n"
          "Рисует в окне треугольник Серпинского любой глубины.\n"
          "\n"
          "  -h, --help     показать эту справку и выйти\n"
          "      --version  показать версию и выйти\n";
    if (WindowSystemOptions.empty())
        return usage;
    usage += "\nПараметры оконной системы (" + WindowSystemOptions.front();
    for (std::size_t i = 1; i < WindowSystemOptions.size(); ++i)
        usage += ", " + WindowSystemOptions[i];
    return usage + " и другие) передаются ей.\n";
}

std::string Version()
{
    return std::string(ProgramName) + " " SIERPINSKI_VERSION "\n";
}

std::string UnknownArgument(const std::string& Argument)
{
    return std::string(ProgramName) + ": неизвестный параметр «" + Argument + "»\n";
}

vcl::TCommandLineTexts CommandLine()
{
    return {ProgramName, Usage, Version(), UnknownArgument};
}

std::string PictureDescription(int Depth)
{
    if (Depth <= 0)
        return Empty;
    return "глубина " + std::to_string(Depth);
}

std::string PictureFileName(int Depth)
{
    return "Треугольник Серпинского, глубина " + std::to_string(Depth) + ".png";
}

std::string SaveFailed(const std::string& FileName, const std::string& Reason)
{
    return "Не удалось сохранить рисунок в файл «" + FileName + "».\n\n" + Reason;
}

}
