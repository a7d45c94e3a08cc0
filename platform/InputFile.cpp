#include "platform/InputFile.h"

#include <QFileInfo>

#include <cerrno>

#include "platform/StringConv.h"

namespace torva {

bool OpenInputFile(std::ifstream& In, const std::string& Path)
{
    errno = 0;
    In.open(Path, std::ios::binary);
    if (!In)
        return false;
    if (QFileInfo(ToQString(Path)).isDir()) {
        In.close();
        errno = EISDIR;
        return false;
    }
    return true;
}

} // namespace torva
