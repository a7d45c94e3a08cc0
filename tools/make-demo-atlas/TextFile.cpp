/*
 * Writes a text through a temporary file unless the path already holds the same bytes, and formats
 * numbers for such texts independently of the locale.
 */
#include "TextFile.h"

#include "AtomicFile.h"
#include "DemoTree.h"

#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace torva::demo {

namespace {

// Reads in binary mode, so line ends are compared exactly as they are written. A file that cannot
// be opened reads as empty.
std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void WriteTextFile(const DemoTree& tree, const std::filesystem::path& path, const std::string& text,
                   const std::string& what)
{
    if (tree.IsCurrent(path, false, [&] { return ReadWhole(path) == text; })) {
        tree.Report(path, "up to date");
        return;
    }
    AtomicFile out(path);
    {
        std::ofstream file(out.TempPath(), std::ios::binary | std::ios::trunc);
        file << text;
        // Closed before the test so that a failed flush is seen and Commit is not reached.
        file.close();
        if (!file)
            throw std::runtime_error("cannot write " + out.TempPath().string());
    }
    out.Commit();
    tree.Report(path, "written, " + what);
}

std::string Number(double value)
{
    std::array<char, 32> buffer{};
    // No terminating null is written, so the string is built up to end.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace torva::demo
