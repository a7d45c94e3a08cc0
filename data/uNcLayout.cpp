#include "data/uNcLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace torva {

namespace {

struct ShortHeader {};

// Reads the big-endian header of a classic file; throws on a short header.
class HeaderReader {
public:
    HeaderReader(std::ifstream& in, int version, uint64_t fileSize = UINT64_MAX)
        : in_(in), version_(version), fileSize_(fileSize)
    {
    }

    uint64_t U32() { return Be(4); }
    // NON_NEG counts: 8 bytes in CDF-5, else 4.
    uint64_t Count() { return Be(version_ == 5 ? 8 : 4); }
    // OFFSET: 4 bytes in CDF-1, else 8.
    uint64_t Offset() { return Be(version_ == 1 ? 4 : 8); }
    void Skip(uint64_t bytes)
    {
        const std::streamoff at = in_.tellg();
        if (at < 0 || bytes > fileSize_ - std::min<uint64_t>(fileSize_, uint64_t(at))) throw ShortHeader{};
        in_.seekg(static_cast<std::streamoff>(bytes), std::ios::cur);
        if (!in_) throw ShortHeader{};
    }
    // A name longer than the library's limit is refused when a limit is set: the
    // library copies names into buffers of that size.
    void SkipName()
    {
        const uint64_t length = Count();
        if (length > nameLimit_) throw ShortHeader{};
        Skip(Padded(length));
    }
    void LimitNames(uint64_t limit) { nameLimit_ = limit; }
    // Count values of Size bytes each, padded to four bytes: a count whose bytes the
    // file cannot hold (or 64 bits cannot count) makes a short header.
    void SkipValues(uint64_t count, uint64_t size)
    {
        if (size != 0 && count > fileSize_ / size) throw ShortHeader{};
        Skip(Padded(count * size));
    }

    static uint64_t Padded(uint64_t n) { return (n + 3) / 4 * 4; }

private:
    uint64_t Be(int bytes)
    {
        unsigned char b[8];
        if (!in_.read(reinterpret_cast<char*>(b), bytes)) throw ShortHeader{};
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v = (v << 8) | b[i];
        return v;
    }
    std::ifstream& in_;
    int version_;
    uint64_t fileSize_;
    uint64_t nameLimit_ = UINT64_MAX;
};

uint64_t TypeSize(uint64_t type)
{
    switch (type) {
    case 1: case 2: case 7: return 1;   // byte, char, ubyte
    case 3: case 8: return 2;           // short, ushort
    case 4: case 5: case 9: return 4;   // int, float, uint
    case 6: case 10: case 11: return 8; // double, int64, uint64
    default: return 0;
    }
}

constexpr uint64_t MaxNameLength = 256; // NC_MAX_NAME

void SkipAttributes(HeaderReader& h)
{
    const uint64_t tag = h.U32();
    const uint64_t n = h.Count();
    if (tag == 0) return;
    for (uint64_t i = 0; i < n; ++i) {
        h.SkipName();
        const uint64_t type = h.U32();
        const uint64_t count = h.Count();
        h.SkipValues(count, TypeSize(type));
    }
}

// Opens a classic netCDF file past its magic number: its size and its format version
// (1, 2 or 5); false for any other file.
bool OpenClassicFile(const std::string& path, std::ifstream& in, uint64_t& fileSize, int& version)
{
    std::error_code ec;
    fileSize = std::filesystem::file_size(path, ec);
    if (ec) return false;
    in.open(path, std::ios::binary);
    char magic[4];
    if (!in.read(magic, 4) || magic[0] != 'C' || magic[1] != 'D' || magic[2] != 'F') return false;
    version = magic[3];
    return version == 1 || version == 2 || version == 5;
}

} // namespace

std::vector<NcClassicVar> NcClassicVars(const std::string& path, uint64_t* FileSize)
{
    std::ifstream in;
    uint64_t fileSize = 0;
    int version = 0;
    if (!OpenClassicFile(path, in, fileSize, version)) return {};
    if (FileSize) *FileSize = fileSize;
    std::vector<NcClassicVar> vars;
    try {
        HeaderReader h(in, version);
        h.Count();  // number of records
        std::vector<uint64_t> dimLen;
        {
            const uint64_t tag = h.U32();
            const uint64_t n = h.Count();
            if (tag != 0) {
                for (uint64_t i = 0; i < n; ++i) {
                    h.SkipName();
                    dimLen.push_back(h.Count());
                }
            }
        }
        SkipAttributes(h);
        const uint64_t tag = h.U32();
        const uint64_t nvars = h.Count();
        if (tag == 0) return {};
        for (uint64_t v = 0; v < nvars; ++v) {
            h.SkipName();
            const uint64_t ndims = h.Count();
            NcClassicVar var;
            var.Values = 1;
            for (uint64_t d = 0; d < ndims; ++d) {
                const uint64_t id = h.Count();
                if (id >= dimLen.size()) return vars;
                if (dimLen[id] == 0) var.Record = true;  // the unlimited dimension
                // A product past 64 bits is more than any file holds.
                if (__builtin_mul_overflow(var.Values, dimLen[id], &var.Values))
                    var.Values = UINT64_MAX;
            }
            SkipAttributes(h);
            var.Type = h.U32();
            var.ValueSize = TypeSize(var.Type);
            h.Count();  // vsize (clamped in large classic files: computed from the values instead)
            var.Begin = h.Offset();
            vars.push_back(var);
        }
    } catch (const ShortHeader&) {
    }
    return vars;
}

bool NcClassicFileIsShort(const std::string& path)
{
    uint64_t fileSize = 0;
    for (const NcClassicVar& var : NcClassicVars(path, &fileSize))
        if (!var.Record && var.ValueSize != 0 &&
            (var.Begin > fileSize || var.Values > (fileSize - var.Begin) / var.ValueSize))
            return true;
    return false;
}

bool NcClassicHeaderRunsPastTheFile(const std::string& path)
{
    std::ifstream in;
    uint64_t fileSize = 0;
    int version = 0;
    if (!OpenClassicFile(path, in, fileSize, version)) return false;
    try {
        HeaderReader h(in, version, fileSize);
        h.LimitNames(MaxNameLength);
        h.Count(); // number of records
        const bool hasDims = h.U32() != 0;
        const uint64_t dims = h.Count();
        if (hasDims)
            for (uint64_t i = 0; i < dims; ++i) {
                h.SkipName();
                h.Count();
            }
        SkipAttributes(h);
        if (h.U32() == 0) return false;
        const uint64_t vars = h.Count();
        for (uint64_t v = 0; v < vars; ++v) {
            h.SkipName();
            const uint64_t ndims = h.Count();
            for (uint64_t d = 0; d < ndims; ++d)
                if (h.Count() >= dims || !hasDims) throw ShortHeader{}; // no such dimension
            SkipAttributes(h);
            const uint64_t type = h.U32();
            if (TypeSize(type) == 0 || (version != 5 && type > 6)) throw ShortHeader{}; // no such type
            h.Count();
            h.Offset();
        }
    } catch (const ShortHeader&) {
        return true;
    }
    return false;
}

std::string NcIncompleteText(const std::string& path)
{
    return path + " is shorter than its header says: the grid file is incomplete";
}

bool NcHdf5FileIsShort(const std::string& path)
{
    std::error_code ec;
    const uint64_t fileSize = std::filesystem::file_size(path, ec);
    if (ec) return false;
    std::ifstream in(path, std::ios::binary);
    // The superblock lies at byte 0, 512, 1024, 2048 ... (after a user block).
    for (uint64_t at = 0; at + 64 <= fileSize; at = at ? at * 2 : 512) {
        unsigned char b[64];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
        static const unsigned char signature[8] = {0x89, 'H', 'D', 'F', '\r', '\n', 0x1a, '\n'};
        if (!std::equal(signature, signature + 8, b)) continue;
        // Versions 0 and 1: the size of offsets at byte 13, the base address at 24
        // (28 in version 1); versions 2 and 3: the size at 9, the base address at 12.
        // The end-of-file address is the third address, relative to the base.
        const int version = b[8];
        if (version > 3) return false;
        const unsigned size = version < 2 ? b[13] : b[9];
        const unsigned first = version == 0 ? 24 : version == 1 ? 28 : 12;
        if (size < 2 || size > 8) return false;
        const auto address = [&](unsigned index) {
            uint64_t v = 0;
            for (unsigned i = size; i-- > 0;) v = (v << 8) | b[first + index * size + i];
            return v;
        };
        const uint64_t undefined = size == 8 ? UINT64_MAX : (uint64_t{1} << (8 * size)) - 1;
        const uint64_t base = address(0), end = address(2);
        if (base == undefined || end == undefined) return false;
        return end > fileSize || base > fileSize - end;
    }
    return false;
}

} // namespace torva
