#include "Desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "XDesktop.h"

namespace torva::test {

namespace {

pid_t server = 0;
pid_t windowManager = 0;

// Starts Args[0] with its output dropped; it ends when the test program ends.
pid_t Spawn(const std::vector<std::string>& Args)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : Args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// The line the server writes to Fd once it takes connections; empty after Seconds.
std::string ReadLine(int Fd, int Seconds)
{
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
    while (std::chrono::steady_clock::now() < end) {
        pollfd ready{Fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        if (read(Fd, &c, 1) != 1 || c == '\n')
            break;
        line += c;
    }
    return line;
}

// WIDTHxHEIGHT of the screen: TORVA_DESKTOP_SCREEN, or 1280x1024.
std::string ScreenSize()
{
    const char* size = std::getenv("TORVA_DESKTOP_SCREEN");
    return size != nullptr && *size != '\0' ? size : "1280x1024";
}

} // namespace

std::string StartDesktop()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "no pipe for the X server";
    server = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", ScreenSize() + "x24",
                    "-nolisten", "tcp", "-noreset"});
    close(pipeFds[1]);
    const std::string display = ReadLine(pipeFds[0], 60);
    close(pipeFds[0]);
    if (display.empty())
        return "Xvfb did not start (is the xvfb package installed?)";
    setenv("DISPLAY", (":" + display).c_str(), 1);

    // The window manager's own configuration, never the user's.
    windowManager = Spawn({"openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!XDesktop().WindowManagerRuns()) {
        if (std::chrono::steady_clock::now() > end || waitpid(windowManager, nullptr, WNOHANG) != 0)
            return "openbox did not start (is the openbox package installed?)";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

void StopDesktop()
{
    for (pid_t* pid : {&windowManager, &server}) {
        if (*pid <= 0)
            continue;
        kill(*pid, SIGTERM);
        waitpid(*pid, nullptr, 0);
        *pid = 0;
    }
}

} // namespace torva::test
