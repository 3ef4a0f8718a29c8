// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace vcl {

// What a save dialog asks for: its title, the folder it opens in, the name it offers, and the one type
// of file it saves, by its name and its extension without the dot, which a name typed without one gets.
struct TFileChoice {
    std::string Title;
    std::string Folder;
    std::string FileName;
    std::string TypeName;
    std::string Extension;
};

// The file a user chose: its whole path and the folder that holds it, as the system writes them.
struct TChosenFile {
    std::string Path;
    std::string Folder;
};

}
