#pragma once
// Output files that replace their target only when complete, and the check made
// before an export starts that its target can be written at all.
#include <string>

namespace torva {

// A file written beside its target under a name of its own ("<target>.<pid>.part",
// "<target>.<pid>-<n>.part" when that exists). Commit renames it over the target; a
// part file not committed is removed, so a failed export leaves no file behind and
// the target as it was. The part files of the target left by copies of the program
// that ended without removing them (killed) are removed first.
class tPartFile {
public:
    explicit tPartFile(std::string Target);
    ~tPartFile();
    tPartFile(const tPartFile&) = delete;
    tPartFile& operator=(const tPartFile&) = delete;

    const std::string& Path() const { return path_; }
    const std::string& Target() const { return target_; }
    // Raises EInOutError when the rename fails or the target has become something
    // other than a file (the part file is removed).
    void Commit();

private:
    std::string target_;
    std::string path_;
    bool committed_ = false;
};

// Why Target cannot be written (a file beside it cannot be created, it is a folder,
// a named pipe, a device or a socket); empty when it can. Nothing is left behind by
// the trial.
std::string CannotCreateReason(const std::string& Target);
// Shows "Cannot create <Target>: <reason>" and returns false when Target cannot be
// written.
bool CheckCanCreate(const std::string& Target);

} // namespace torva
