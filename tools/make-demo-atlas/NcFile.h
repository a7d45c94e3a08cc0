// A netCDF file handle for the demo-data tool: closes itself, turns failures into exceptions.
#pragma once

#include <filesystem>
#include <string>

namespace torva::demo {

// Throws std::runtime_error "<what>: <library text>" when status is not NC_NOERR.
void NcCheck(int status, const std::string& what);

class NcFile {
public:
    static NcFile OpenRead(const std::filesystem::path& path);
    static NcFile Create(const std::filesystem::path& path);  // classic format, replaces a file

    NcFile(NcFile&& other) noexcept;
    NcFile& operator=(NcFile&&) = delete;
    NcFile(const NcFile&) = delete;
    NcFile& operator=(const NcFile&) = delete;
    ~NcFile();

    int Id() const { return id_; }
    const std::filesystem::path& Path() const { return path_; }
    void Close();  // reports a failing close (a write error may surface only here)

private:
    NcFile(int id, std::filesystem::path path) : id_(id), path_(std::move(path)) {}
    int id_ = -1;
    std::filesystem::path path_;
};

}  // namespace torva::demo
