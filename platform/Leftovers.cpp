/*
 * Sweeps a folder for entries left by processes that have ended. OwnerOf takes the process id out
 * of a matching name, OwnerEnded asks the system about that process, and RemoveLeftovers deletes
 * the entry when it is gone. Names that do not fit and ids that cannot be judged are left alone.
 */
#include "platform/Leftovers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace torva {

namespace {

bool Digit(char c)
{
    // The cast matters because isdigit is undefined for negative char values.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool ProcessEnded(int64_t pid)
{
#ifdef _WIN32
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    // This error means no such process; another failure, such as denied access, does not count as
    // ended.
    if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
#else
    // A process of another user still answers (with EPERM): only "no such process" is an end.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
#endif
}

} // namespace

std::string OwnerTag()
{
    return std::to_string(QCoreApplication::applicationPid());
}

bool OwnerEnded(std::string_view Tag)
{
    int64_t pid = 0;
    const auto [end, error] = std::from_chars(Tag.data(), Tag.data() + Tag.size(), pid);
    // The whole tag must be a number, so "12x" fails. Zero and negative ids are refused because
    // kill would address process groups.
    if (error != std::errc() || end != Tag.data() + Tag.size() || pid <= 0 || Tag == OwnerTag()) return false;
    return ProcessEnded(pid);
}

std::string_view OwnerOf(std::string_view Name, std::string_view Prefix, std::string_view Suffix)
{
    // Leaves at least one character between prefix and suffix, which therefore cannot overlap.
    if (Name.size() <= Prefix.size() + Suffix.size() || !Name.starts_with(Prefix) || !Name.ends_with(Suffix))
        return {};
    const std::string_view middle = Name.substr(Prefix.size(), Name.size() - Prefix.size() - Suffix.size());
    // With "tmp" and ".dat", "tmp412-7.dat" has the middle "412-7" and gives "412"; "tmp412x.dat"
    // gives nothing.
    const size_t digits = static_cast<size_t>(std::find_if_not(middle.begin(), middle.end(), Digit) - middle.begin());
    if (digits == 0 || (digits < middle.size() && middle[digits] != '-')) return {};
    return middle.substr(0, digits);
}

void RemoveLeftovers(const std::string& Folder, std::string_view Prefix, std::string_view Suffix)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator entries(fs::path(Folder.empty() ? std::string(".") : Folder), ec);
    for (; !ec && entries != fs::directory_iterator(); entries.increment(ec)) {
        const std::string name = entries->path().filename().string();
        // A view into name, valid for this pass of the loop.
        const std::string_view owner = OwnerOf(name, Prefix, Suffix);
        if (owner.empty() || !OwnerEnded(owner)) continue;
        std::error_code ignored;
        fs::remove_all(entries->path(), ignored);
    }
}

} // namespace torva
