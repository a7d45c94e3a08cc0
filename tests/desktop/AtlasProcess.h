#pragma once
// The built torva-atlas started as a process of its own, as a user starts it: beside
// the demo data in a folder of its own, with settings of its own. The desktop tests
// watch it over X (XDesktop.h); it is killed if it still runs when this ends.
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace torva::test {

class AtlasProcess {
public:
    ~AtlasProcess();

    // Starts the program: empty when it runs, else why not.
    std::string Start();
    // Calls Step about every millisecond until it returns true: false when the program
    // ended or five minutes passed first.
    bool WatchUntil(const std::function<bool()>& Step);
    // Stops the program where it is and lets it go on: what the desktop does meanwhile
    // waits for it, and it meets that as the next thing it handles.
    void Pause();
    void Resume();
    // Waits up to five minutes for the end: empty when the program ended by itself with
    // status 0 and the sanitizers reported nothing, else what happened.
    std::string EndedCleanly();
    // The settings file the program reads as it starts and writes as it ends.
    std::string SettingsFile() const;

private:
    QTemporaryDir folder_;
    QTemporaryDir config_;
    QProcess process_;
};

} // namespace torva::test
