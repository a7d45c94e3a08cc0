#pragma once
// A small depth-code file for charts made in tests.
#include <QTemporaryDir>
#include <fstream>
#include <string>

namespace torva::test {

struct ChartDepthFile {
    QTemporaryDir dir;
    std::string path;
    ChartDepthFile()
        : ChartDepthFile("0001    0 coast 1\r\n"
                         "0002  200 c     1\r\n"
                         "0003 1000 c     0\r\n"
                         "0004 22010 ice  1\r\n")
    {
    }
    // A file of the given lines.
    explicit ChartDepthFile(const std::string& contents)
    {
        path = dir.filePath("Depcodes.Dat").toStdString();
        std::ofstream(path, std::ios::binary) << contents;
    }
};

} // namespace torva::test
