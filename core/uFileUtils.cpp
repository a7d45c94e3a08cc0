/*
 * Finds a usable temporary folder, checks and completes file names, and looks up two special
 * folders. GetTempDirectory tries the system's folder, then the one chosen earlier, then the
 * installed prompt, whose answer is kept in a static shared with SetTempDirectoryPrompt. Both
 * file-name functions run the same check, so a name comes back empty exactly when there is a
 * reason.
 */
#include "core/uFileUtils.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/Paths.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

constexpr size_t MaxPath = 260;

TempDirectoryPrompt& Prompt()
{
    static TempDirectoryPrompt prompt;
    return prompt;
}

// The folder the user chose in place of the missing one, kept for the session.
std::string& Chosen()
{
    static std::string chosen;
    return chosen;
}

bool FolderExists(const std::string& dir)
{
    // An empty path would be the current folder: no folder at all.
    return !dir.empty() && QDir(ToQString(dir)).exists();
}

std::string TrimBlanks(const std::string& s)
{
    // Strips spaces only, not tabs; a string of nothing but spaces gives an empty one.
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

} // namespace

std::string GetTempDirectory()
{
    std::string dir = TempPath();
    if (FolderExists(dir)) return dir;
    if (FolderExists(Chosen())) return Chosen();
    if (!Prompt()) return {};
    // A declined prompt stores an empty string, which FolderExists rejects, so the next call asks
    // again.
    Chosen() = Prompt()().value_or(std::string());
    return Chosen();
}

void SetTempDirectoryPrompt(TempDirectoryPrompt prompt)
{
    Prompt() = std::move(prompt);
    // Forgets the earlier choice, so a new prompt is not bypassed by an old answer.
    Chosen().clear();
}

namespace {

// The cleaned-up name, or why there is none.
struct tCheckedName {
    std::string Name;
    std::string Reason; // empty when the name is valid
};

tCheckedName CheckFileName(const std::string& Name, const std::string& DefaultExt)
{
    const size_t cut = Name.find_last_of("\\/:");
    const std::string dir = cut == std::string::npos ? std::string() : Name.substr(0, cut + 1);
    const std::string file = TrimBlanks(cut == std::string::npos ? Name : Name.substr(cut + 1));
    if (file.empty()) return {{}, "the file name is empty"};
    std::string result = dir + file;
    if (file.find('.') == std::string::npos) result += "." + DefaultExt;
    if (result.find('?') != std::string::npos) return {{}, "a file name cannot hold \"?\""};
    if (result.size() > MaxPath)
        return {{}, "the name is longer than " + std::to_string(MaxPath) + " characters"};
    return {result, {}};
}

} // namespace

std::string MakeValidFileName(const std::string& Name, const std::string& DefaultExt)
{
    return CheckFileName(Name, DefaultExt).Name;
}

std::string InvalidFileNameReason(const std::string& Name, const std::string& DefaultExt)
{
    return CheckFileName(Name, DefaultExt).Reason;
}

void GetSpecialFolderPath(int CSIDL, std::string& Path)
{
    // Cleared first, so an identifier not handled below yields an empty path.
    Path.clear();
    switch (CSIDL) {
    case CSIDL_PERSONAL:
        Path = DocumentsPath();
        break;
    case CSIDL_DESKTOPDIRECTORY:
        Path = FromQString(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        break;
    default:
        break;
    }
}

} // namespace torva
