// SPDX-License-Identifier: MIT
#include "Texts.h"

namespace Texts {

std::string PictureDescription(int Depth)
{
    if (Depth <= 0)
        return "пусто";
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
