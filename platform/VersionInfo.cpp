/*
 * Keeps the build's version strings in one map for the whole process. The map exists from
 * LoadVersionInfo to FreeVersionInfo; a lookup outside that span gives an empty string, as an
 * unknown key does. The short label is made on request from the stored file version.
 */
#include "platform/VersionInfo.h"

#include <map>
#include <memory>

#include "Version.h"

namespace torva {

namespace {

constexpr size_t MaxValueLength = 255;

std::unique_ptr<std::map<std::string, std::string>>& Block()
{
    static std::unique_ptr<std::map<std::string, std::string>> block;
    return block;
}

} // namespace

void LoadVersionInfo()
{
    Block() = std::make_unique<std::map<std::string, std::string>>(std::map<std::string, std::string>{
        {"ProductName", TORVA_PRODUCT_NAME},
        {"CompanyName", TORVA_COMPANY_NAME},
        {"LegalCopyright", TORVA_LEGAL_COPYRIGHT},
        {"FileVersion", TORVA_FILE_VERSION},
        {"ProductVersion", TORVA_FILE_VERSION},
        {"FileDescription", TORVA_PRODUCT_NAME},
    });
}

void FreeVersionInfo()
{
    Block().reset();
}

std::string GetVersionString(const std::string& Key)
{
    if (!Block()) return {};
    auto it = Block()->find(Key);
    if (it == Block()->end()) return {};
    return it->second.substr(0, MaxValueLength);
}

std::string GetVersionLabel()
{
    return VersionLabel(GetVersionString("FileVersion"));
}

std::string VersionLabel(const std::string& FileVersion)
{
    if (FileVersion.empty()) return {};
    std::string part[4];
    int n = 0;
    for (char c : FileVersion) {
        if (c == '.') {
            // A fourth dot ends the reading, which keeps n inside the array.
            if (++n == 4) break;
        } else {
            part[n] += c;
        }
    }
    std::string label = part[0] + "." + part[1] + part[2];
    if (!part[3].empty() && part[3][0] >= '1' && part[3][0] <= '9')
        label += static_cast<char>('a' + (part[3][0] - '1'));
    return label;
}

} // namespace torva
