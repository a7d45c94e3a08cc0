// Writes a file under a temporary name beside its target and renames it into place,
// so that the target is either the old file or the complete new one, never a part.
#pragma once

#include <filesystem>

namespace torva::demo {

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();  // removes the temporary file unless committed

    // Where to write. Its name never ends like the target's, so directory scans skip it.
    const std::filesystem::path& TempPath() const { return temp_; }
    // Flushes the written temporary file to disk and renames it over the target.
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    bool committed_ = false;
};

// Removes the temporary files in `folder` that runs killed outright left behind
// (those whose process no longer exists).
void RemoveStaleTempFiles(const std::filesystem::path& folder);

}  // namespace torva::demo
