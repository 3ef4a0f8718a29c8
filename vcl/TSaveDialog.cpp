// SPDX-License-Identifier: MIT
#include "vcl/TSaveDialog.h"

#include "vcl/TForm.h"
#include "vcl/TWidgetSet.h"

namespace vcl {

TSaveDialog::TSaveDialog(TForm* Owner)
    : TComponent(Owner)
    , m_form(*Owner)
{
}

void TSaveDialog::SetFileType(std::string TypeName, std::string Extension)
{
    m_typeName = std::move(TypeName);
    m_extension = std::move(Extension);
}

bool TSaveDialog::Execute()
{
    TWidgetSet* widgetSet = m_form.WidgetSet();
    if (!widgetSet || !m_form.FormPeer())
        return false;
    const std::string folder = !m_lastFolder.empty() ? m_lastFolder
        : !m_initialDir.empty()                      ? m_initialDir
                                                     : widgetSet->PicturesFolder();
    const std::optional<TChosenFile> chosen
        = widgetSet->ChooseSaveFile(*m_form.FormPeer(), {m_title, folder, m_fileName, m_typeName, m_extension});
    if (!chosen)
        return false;
    m_fileName = chosen->Path;
    m_lastFolder = chosen->Folder;
    return true;
}

}
