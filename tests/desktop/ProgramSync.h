#pragma once
// Waits until this program (the test process's own Qt) has handled what the test sent
// it through the X server, and the window manager what the program asked of it while
// doing so. A click or a key that the test sends first reaches the window manager,
// which may pass it on to the program only then; the program may answer it with a
// request of its own to the window manager (Qt asks to activate a window that it sees
// a press in). A wait for the window manager's state alone can be met before either.
#include <cstdint>
#include <string>

#include "XDesktop.h"

namespace torva::test {

class ProgramSync {
public:
    explicit ProgramSync(XDesktop& Desktop);
    ~ProgramSync();
    ProgramSync(const ProgramSync&) = delete;
    ProgramSync& operator=(const ProgramSync&) = delete;

    // Through a window of the program's, within TimeoutMs in all: empty when done, else
    // which step did not end.
    std::string SyncWithin(XDesktop::Window ProgramWindow, int TimeoutMs);

    // The requests the program made so far have reached the X server (a round trip on
    // its connection), and so the window manager before the test's next request.
    static void ProgramRequestsSent();

private:
    class MarkFilter;
    XDesktop& desktop_;
    MarkFilter* filter_;
};

} // namespace torva::test
