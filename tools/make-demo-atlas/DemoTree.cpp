/*
 * Hands data-set functions their output folders, decides whether an existing file may stay, and
 * prints one status line for each reported file. The usual path is Folder, then IsCurrent, then a
 * rebuild when the answer is no, with Relief called if the data come from the grid. The relief is
 * loaded on the first such call and kept for the tree's lifetime, so all later callers share one
 * copy.
 */
#include "DemoTree.h"

#include "AtomicFile.h"

#include <iostream>
#include <stdexcept>
#include <system_error>

namespace torva::demo {

std::filesystem::path DemoTree::Folder(const std::string& name) const
{
    const auto folder = options_.programDirectory / name;
    std::filesystem::create_directories(folder);
    RemoveStaleTempFiles(folder);
    return folder;
}

const ReliefGrid& DemoTree::Relief()
{
    if (!relief_) {
        if (!std::filesystem::exists(options_.reliefSource))
            throw std::runtime_error(options_.reliefSource.string() +
                                     " does not exist (Debian package ferret-datasets; scripts/install-deps.sh "
                                     "installs it)");
        relief_ = std::make_unique<ReliefGrid>(ReadEtopo5(options_.reliefSource));
    }
    return *relief_;
}

bool DemoTree::IsCurrent(const std::filesystem::path& file, bool fromRelief,
                         const std::function<bool()>& matches) const
{
    if (options_.force)
        return false;
    std::error_code error;
    // The error_code form makes a missing or unreadable file count as not current instead of
    // throwing.
    const auto written = std::filesystem::last_write_time(file, error);
    if (error)
        return false;
    if (fromRelief) {
        const auto source = std::filesystem::last_write_time(options_.reliefSource, error);
        // Without its source a complete file is kept as it is.
        if (!error && source > written)
            return false;
    }
    // Runs last, so a forced or outdated file never costs a look at its contents.
    return matches();
}

void DemoTree::Report(const std::filesystem::path& file, const std::string& what) const
{
    std::cout << file.lexically_relative(options_.programDirectory).generic_string() << ": " << what << '\n';
}

}  // namespace torva::demo
