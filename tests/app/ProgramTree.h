#pragma once
// A program directory for one test: "Atlas" with a small depth-code table and a
// one-sheet chart-sheet set, and an empty "Grid"; it is the program directory while it lives.
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "platform/Paths.h"
#include "support/TestProgramDirectory.h"

namespace torva::test {

class ProgramTree {
public:
    // Folder: a folder name beneath the temporary one to hold the tree.
    explicit ProgramTree(const std::string& Folder = "")
        : path_(dir_.path().toStdString() + "/" + (Folder.empty() ? "" : Folder + "/"))
    {
        SetProgramDirectory(path_);
        QDir(QString::fromStdString(path_)).mkpath("Atlas");
        QDir(QString::fromStdString(path_)).mkpath("Grid");
        std::ofstream(path_ + "Atlas/Depcodes.Dat", std::ios::binary) << "0001    0 coast 1\r\n"
                                                                          "0002  200 c     1\r\n";
        std::ofstream(path_ + "Atlas/TORVA.Dat", std::ios::binary) << "> 1\n0 0\n10 0\n10 10\n";
    }
    ~ProgramTree() { test::RestoreProgramDirectory(); }
    ProgramTree(const ProgramTree&) = delete;
    ProgramTree& operator=(const ProgramTree&) = delete;

    // The directory with a trailing "/".
    const std::string& Path() const { return path_; }

    // A depth-code table of the coast and the 200 m and 2000 m contours.
    void WriteThreeDepthCodes() const
    {
        std::ofstream(path_ + "Atlas/Depcodes.Dat", std::ios::binary) << "0001    0 coast 1\r\n"
                                                                          "0002  200 c     1\r\n"
                                                                          "0003 2000 c     1\r\n";
    }

private:
    QTemporaryDir dir_;
    std::string path_;
};

} // namespace torva::test
