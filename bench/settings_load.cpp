// Loads a large settings file and runs the store's start-up reads on it: the file
// table of section "File" and a few hundred single reads, each in its own opening
// of the key, as the program's start does. Reports the time of each step: the load
// grows about linearly with the number of keys, the reads hardly at all.
//   bench_settings_load [keys]   (default 150000, about 16 MB)
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/uRegistry.h"
#include "platform/Settings.h"

using namespace torva;

namespace {

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int keys = argc > 1 ? std::max(1, std::atoi(argv[1])) : 150000;
    QTemporaryDir dir;
    const std::string path = dir.filePath("TORVA Digital Atlas.ini").toStdString();
    {
        std::ofstream file(path, std::ios::binary);
        file << "[File]\nGridded=TORVA_08.nc\n";
        for (int i = 0; i < keys; ++i) {
            if (i % 1000 == 0)
                file << "\n[Section " << i / 1000 << "]\n";
            file << "Value name number " << i << "=" << std::string(80, char('a' + i % 26)) << "\n";
        }
    }
    // As a user's file at start-up: last changed well before.
    {
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }

    auto start = std::chrono::steady_clock::now();
    SetSettingsFile(path);
    (void)Settings().KeyExists();
    const double load = Since(start);

    start = std::chrono::steady_clock::now();
    RegObj = new tRegObj;
    const double table = Since(start);

    start = std::chrono::steady_clock::now();
    size_t found = 0;
    constexpr int reads = 300;
    for (int i = 0; i < reads; ++i) {
        SettingsKey key;
        const int k = int((long long)(i) * 7919 % keys);
        found += key->Read("Section " + std::to_string(k / 1000), "VALUE NAME NUMBER " + std::to_string(k)) ? 1 : 0;
    }
    const double single = Since(start);
    delete RegObj;
    RegObj = nullptr;

    std::printf("%d keys: load %.3f s, file table %.3f s, %d reads in their own opening %.3f s (%zu found)\n",
                keys, load, table, reads, single, found);
    return 0;
}
