/*
 * Runs the built program in a temporary folder, with a second one for its settings and its error
 * output, so that a test touches neither the user's settings nor the build folder. Start comes
 * first; the test then watches or pauses the process, and EndedCleanly judges the end from the
 * exit status and the error file. Waits are bounded by a step of the shared test time.
 */
#include "AtlasProcess.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>

#include <signal.h>

#include "tests/app/DemoTree.h"

namespace torva::test {

namespace {

namespace fs = std::filesystem;

// The program beside the demo data, in a folder of its own.
void MakeProgramFolder(const fs::path& Folder, const fs::path& Demo)
{
    const fs::path program = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "torva-atlas";
    std::error_code linked;
    // A hard link fails when the temporary folder is on another file system; the error code keeps
    // that from throwing, and a copy takes its place.
    fs::create_hard_link(program, Folder / "torva-atlas", linked);
    if (linked)
        fs::copy_file(program, Folder / "torva-atlas");
    for (const char* data : {"Grid", "Atlas", "ASCIIDOC"})
        fs::create_directory_symlink(Demo / data, Folder / data);
}

} // namespace

AtlasProcess::~AtlasProcess()
{
    // Waiting after the kill makes sure the process is gone before its folders are removed.
    process_.kill();
    process_.waitForFinished();
}

std::string AtlasProcess::Start()
{
    const std::string demo = DemoTree();
    if (demo.empty())
        return "no demo data";
    MakeProgramFolder(folder_.path().toStdString(), demo);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config_.path());
    process_.setProcessEnvironment(environment);
    // To a file: a pipe nobody reads while the test watches could fill and stop it.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(config_.filePath("stderr"));
    running_.start();
    process_.start(folder_.filePath("torva-atlas"));
    // This tells only that the process was launched, not that a window is up.
    return process_.waitForStarted(time_.StepMs()) ? std::string() : "the program did not start";
}

bool AtlasProcess::WatchUntil(const std::function<bool()>& Step)
{
    const QDeadlineTimer end(time_.StepMs());
    while (process_.state() == QProcess::Running && !end.hasExpired()) {
        if (Step())
            return true;
        // Without an event loop, this is what notices the program's end.
        process_.waitForFinished(1);
    }
    return false;
}

std::string AtlasProcess::State() const
{
    const std::string after = " after " + std::to_string(running_.elapsed() / 1000) + " s";
    if (process_.state() == QProcess::NotRunning)
        return "the program had ended" + after;
    return "the program still ran" + after + (time_.Up() ? ", when the test's time was up" : "");
}

// QProcess still counts a stopped program as running, so WatchUntil keeps calling its Step
// meanwhile.
void AtlasProcess::Pause()
{
    ::kill(pid_t(process_.processId()), SIGSTOP);
}

void AtlasProcess::Resume()
{
    ::kill(pid_t(process_.processId()), SIGCONT);
}

std::string AtlasProcess::EndedCleanly()
{
    // False also when the watch has seen the end already.
    process_.waitForFinished(time_.StepMs());
    if (process_.state() != QProcess::NotRunning)
        return "the program did not end";
    QFile errorFile(config_.filePath("stderr"));
    errorFile.open(QIODevice::ReadOnly);
    const std::string errors = errorFile.readAll().toStdString();
    // Checked before the exit code, which means nothing after a crash.
    if (process_.exitStatus() != QProcess::NormalExit)
        return "the program crashed\n" + errors;
    if (process_.exitCode() != 0)
        return "the program ended with status " + std::to_string(process_.exitCode()) + "\n" + errors;
    // A sanitizer may report an error and let the program go on to status 0, so the text is
    // searched as well.
    for (const char* report : {"Sanitizer", "runtime error:"})
        if (errors.find(report) != std::string::npos)
            return errors;
    return {};
}

std::string AtlasProcess::SettingsFile() const
{
    return config_.filePath("TORVA Digital Atlas.ini").toStdString();
}

} // namespace torva::test
