// Joins a per-code file of many short segments cut from long lines, with the
// segments in shuffled order, and reports segments per second. The linking looks the
// ends up in an index, so the time should grow about linearly with the count.
//   bench_export_join [segments]   (default 200000)
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "export/uJoin.h"
#include "export/uSegmentFormat.h"
#include "platform/NumberText.h"

using namespace torva;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SetSystemDecimalSeparator('.');
    const int segments = argc > 1 ? std::max(1, std::atoi(argv[1])) : MaxJoinSegments;
    constexpr int perLine = 100;  // segments of one line

    // Line l runs along latitude l / 100 in steps of 0.01 degree, three points a segment.
    std::vector<int> order(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) order[static_cast<size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    QTemporaryDir dir;
    const std::string in = dir.filePath("TORVA200.$$$").toStdString();
    const std::string out = dir.filePath("out.asc").toStdString();
    {
        std::ofstream file(in, std::ios::binary);
        for (int s : order) {
            const double lat = -80.0 + (s / perLine) * 0.0001;
            const double lon = -170.0 + (s % perLine) * 0.02;
            file << SegmentHeaderLine(200, 3) << "\r\n"
                 << SegmentPointLine(lat, lon) << "\r\n"
                 << SegmentPointLine(lat, lon + 0.01) << "\r\n"
                 << SegmentPointLine(lat, lon + 0.02) << "\r\n";
        }
    }
    const auto start = std::chrono::steady_clock::now();
    JoinSegments(in, out);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::ifstream result(out, std::ios::binary);
    int lines = 0;
    for (std::string line; std::getline(result, line);) lines += line.rfind('>', 0) == 0 ? 1 : 0;
    std::printf("%d segments joined into %d lines in %.2f s (%.0f segments/s)\n", segments, lines, seconds,
                segments / seconds);
    return 0;
}
