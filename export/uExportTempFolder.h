#pragma once
// The export's own temporary folder: a fresh folder in the temporary directory for
// each export, removed with everything in it however the export ends. Its files
// (the per-code files of an ordered export, the intermediate ".$$$" file) never
// meet a file of an earlier export. The folder's name carries the id of the
// process ("TORVA-export-<pid>-XXXXXX"); folders of copies of the program that
// ended without removing theirs (killed) are removed when the next one is made.
#include <memory>
#include <string>

class QTemporaryDir;

namespace torva {

class tExportTempFolder {
public:
    // Shows "Cannot create <folder>: <reason>" when no folder can be made (then
    // IsValid is false).
    tExportTempFolder();
    ~tExportTempFolder();
    tExportTempFolder(const tExportTempFolder&) = delete;
    tExportTempFolder& operator=(const tExportTempFolder&) = delete;

    bool IsValid() const { return dir_ != nullptr; }
    // The folder with a final separator.
    const std::string& Path() const { return path_; }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::string path_;
};

} // namespace torva
