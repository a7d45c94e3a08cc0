#pragma once
// What the file readers' fuzz targets share: message boxes answered without a
// window, the input written to a file of its own, and a reader's refusal (a run-time
// error or the end of the program after its message) taken as a sound answer.
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/Messages.h"
#include "platform/RunError.h"

namespace torva::fuzz {

inline void QuietMessages()
{
    SetMessageSink([](const MessageRequest&) { return mbOK; });
}

// A folder for the run, removed at exit.
inline const QTemporaryDir& RunDir()
{
    static const QTemporaryDir dir;
    return dir;
}

// Writes the input to `name` in the run's folder and gives its path.
inline std::string InputFile(const uint8_t* data, size_t size, const char* name = "input")
{
    const std::string path = QDir(RunDir().path()).filePath(name).toStdString();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
}

// Runs a reader on one input: a refusal with a message is a sound answer, anything
// else that escapes (a crash, a sanitizer report, another exception) is a finding.
template <typename Fn>
void Read(Fn&& fn)
{
    try {
        fn();
    } catch (const ERunError&) {
    } catch (const EProgramEnd&) {
    }
}

} // namespace torva::fuzz
