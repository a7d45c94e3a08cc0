#pragma once
// The built torva-atlas started as a process of its own, as a user starts it: beside
// the demo data in a folder of its own, with settings of its own. The desktop tests
// watch it over X (XDesktop.h); it is killed if it still runs when this ends.
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "TestTime.h"

namespace torva::test {

class AtlasProcess {
public:
    ~AtlasProcess();

    // Starts the program: empty when it runs, else why not.
    std::string Start();
    // Calls Step about every millisecond until it returns true: false when the program
    // ended or a step of the test's time (TestTime) passed first.
    bool WatchUntil(const std::function<bool()>& Step);
    // Whether the program runs, and for how long it has: for a failure's message.
    std::string State() const;
    // Stops the program where it is and lets it go on: what the desktop does meanwhile
    // waits for it, and it meets that as the next thing it handles.
    void Pause();
    void Resume();
    // Waits up to a step of the test's time for the end: empty when the program ended by itself with
    // status 0 and the sanitizers reported nothing, else what happened.
    std::string EndedCleanly();
    // The settings file the program reads as it starts and writes as it ends.
    std::string SettingsFile() const;

private:
    TestTime time_;
    QElapsedTimer running_;
    QTemporaryDir folder_;
    QTemporaryDir config_;
    QProcess process_;
};

} // namespace torva::test
