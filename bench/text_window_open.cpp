// Times the opening of a text file in the text window as the Info menu opens a
// document: reading its lines, the window taking the text, and the window shown and
// painted. Two files: one line of 1 MB (words of eight letters, and once without a
// blank), and 20 MB in lines of 80 characters with a long line every thousand.
// Every opening should take about a second at most.
//   bench_text_window_open [SINGLE_LINE_BYTES [FILE_BYTES]]
#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/uRegistry.h"
#include "mapview/uMemoFrm.h"
#include "platform/Settings.h"

using namespace torva;

namespace {

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void WriteFile(const std::string& path, size_t bytes, size_t lineLength, size_t longEvery, const char* word)
{
    std::ofstream file(path, std::ios::binary);
    const std::string shortLine = [&] {
        std::string line;
        while (line.size() + 8 <= lineLength)
            line += word;
        return line;
    }();
    std::string longLine = shortLine;
    while (longLine.size() < 20 * lineLength)
        longLine += word;
    size_t written = 0;
    for (size_t i = 1; written < bytes; ++i) {
        const std::string& line = longEvery > 0 && i % longEvery == 0 ? longLine : shortLine;
        file << line << "\r\n";
        written += line.size() + 2;
    }
}

// The lines of the file without their line ends, as the Info command reads them.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

void TimeOpening(const char* what, const std::string& path)
{
    auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> lines = ReadLines(path);
    const double read = Since(start);

    start = std::chrono::steady_clock::now();
    auto* window = new TMemoFrm;
    window->setWindowTitle("Atlas : Information");
    window->SetLines(lines);
    window->resize(70 * 7 + 20, 600);
    const double text = Since(start);

    start = std::chrono::steady_clock::now();
    window->show();
    const QImage picture = window->grab().toImage();
    QApplication::processEvents();
    const double shown = Since(start);
    const bool bar = window->HasScrollBar();
    delete window;

    std::printf("%-32s read %.3f s, text %.3f s, shown %.3f s, total %.3f s (%zu lines, scroll bar %s)\n", what,
                read, text, shown, read + text + shown, lines.size(), bar ? "yes" : "no");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const size_t single = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const size_t large = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20000000;

    QTemporaryDir dir;
    SetSettingsFile(dir.filePath("settings.ini").toStdString());
    RegObj = new tRegObj;

    const std::string words = dir.filePath("words.txt").toStdString();
    const std::string letters = dir.filePath("letters.txt").toStdString();
    const std::string lines = dir.filePath("lines.txt").toStdString();
    WriteFile(words, single, single, 0, "abcdefg ");
    WriteFile(letters, single, single, 0, "abcdefgh");
    WriteFile(lines, large, 80, 1000, "abcdefg ");
    TimeOpening("one line of words", words);
    TimeOpening("one line without a blank", letters);
    TimeOpening("lines of 80 and some longer", lines);

    delete RegObj;
    RegObj = nullptr;
    return 0;
}
