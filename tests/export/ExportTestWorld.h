#pragma once
// The chart world of the export tests; helpers to write and read files byte by byte.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/uVector.h"
#include "export/uArraySpace.h"
#include "platform/LocaleNumbers.h"
#include "platform/NumberText.h"
#include "support/ChartWorld.h"
#include "support/DecimalCommaLocale.h"

namespace torva::test {

// The chart world with the export's decimal separator fixed to "." and no special
// set seen.
class ExportTestWorld : public ChartWorld {
public:
    ExportTestWorld(double West, double South, double East, double North) : ChartWorld(West, South, East, North)
    {
        SpecialSetSeen.Clear();
        SetSystemDecimalSeparator('.');
    }
    ~ExportTestWorld() override
    {
        SetSystemDecimalSeparator(0);
        SpecialSetSeen.Clear();
    }
};

// The array space fixed for one scope.
class ScopedArraySpace {
public:
    explicit ScopedArraySpace(int32_t Space) : old_(ExportArraySpace) { ExportArraySpace = Space; }
    ~ScopedArraySpace() { ExportArraySpace = old_; }
    ScopedArraySpace(const ScopedArraySpace&) = delete;
    ScopedArraySpace& operator=(const ScopedArraySpace&) = delete;

private:
    int32_t old_;
};

inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<uint8_t> ReadBytes(const std::string& path)
{
    const std::string text = ReadFile(path);
    return {text.begin(), text.end()};
}

inline bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Lines joined with CR LF, each ended by one.
inline std::string CrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

} // namespace torva::test
