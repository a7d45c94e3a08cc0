#include "core/uSaveName.h"

#include "core/uFileUtils.h"
#include "platform/CommonDialogs.h"
#include "platform/Messages.h"

namespace torva {

std::string ChooseSaveName(TSaveDialog& Dialog, const std::function<std::string(const TSaveDialog&)>& Extension)
{
    while (Dialog.Execute()) {
        const std::string extension = Extension(Dialog);
        const std::string name = MakeValidFileName(Dialog.FileName, extension);
        if (!name.empty())
            return name;
        MessageDlg(Dialog.FileName + " is an invalid filename: " + InvalidFileNameReason(Dialog.FileName, extension) +
                       ". Choose another name.",
                   TMsgDlgType::mtWarning, mbOK);
    }
    return {};
}

std::string ChooseSaveName(TSaveDialog& Dialog, const std::string& Extension)
{
    return ChooseSaveName(Dialog, [&Extension](const TSaveDialog&) { return Extension; });
}

} // namespace torva
