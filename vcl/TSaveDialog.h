// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TComponent.h"
#include "vcl/TFileChoice.h"

#include <string>

namespace vcl {

class TForm;

// The system's own dialog that asks for a file to save to, of one type, over its owner form's window;
// the dialog itself asks before an existing file is replaced. It opens in the folder of the file last
// chosen in it while the program runs, at first in InitialDir, and where none is set in the user's
// pictures folder.
class TSaveDialog : public TComponent {
public:
    // Owned by the form whose window it opens over.
    explicit TSaveDialog(TForm* Owner);

    // The name the dialog offers; once a file is chosen, that file's whole path.
    const std::string& FileName() const { return m_fileName; }
    void SetFileName(std::string FileName) { m_fileName = std::move(FileName); }
    const std::string& InitialDir() const { return m_initialDir; }
    void SetInitialDir(std::string Folder) { m_initialDir = std::move(Folder); }
    void SetTitle(std::string Title) { m_title = std::move(Title); }
    // The one type of file: its name, as the dialog lists it, and its extension without the dot.
    void SetFileType(std::string TypeName, std::string Extension);

    // Shows the dialog and waits for it: whether a file was chosen. Nothing is chosen where the user
    // cancels, or where the form has no window.
    [[nodiscard]] bool Execute();

private:
    TForm& m_form;
    std::string m_fileName;
    std::string m_initialDir;
    std::string m_lastFolder;
    std::string m_title;
    std::string m_typeName;
    std::string m_extension;
};

}
