/*
 * Compares a file's bytes with the wanted ones and, if it is not current, writes them to a
 * temporary file that is then committed to the path.
 */
#include "SmallFile.h"

#include "AtomicFile.h"
#include "DemoTree.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace torva::demo {

void WriteSmallFile(DemoTree& tree, const std::filesystem::path& path, const std::string& bytes,
                    const std::string& what)
{
    const auto holds = [&] {
        std::ifstream in(path, std::ios::binary);
        return in && std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == bytes;
    };
    if (tree.IsCurrent(path, false, holds)) {
        tree.Report(path, "up to date");
        return;
    }
    AtomicFile out(path);
    {
        std::ofstream file(out.TempPath(), std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so the test below also catches errors that appear
        // only then, before Commit is reached.
        file.close();
        if (!file)
            throw std::runtime_error("cannot write " + out.TempPath().string());
    }
    out.Commit();
    tree.Report(path, "written, " + what);
}

}  // namespace torva::demo
