#include "Desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "XDesktop.h"

namespace torva::test {

namespace {

pid_t server = 0;
pid_t windowManager = 0;
pid_t sessionBus = 0; // xfwm4's own D-Bus session

// Starts Args[0] with its output dropped and the variables Env set; it ends when the
// test program ends.
pid_t Spawn(const std::vector<std::string>& Args, const std::vector<std::pair<std::string, std::string>>& Env = {})
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const auto& [name, value] : Env)
        setenv(name.c_str(), value.c_str(), 1);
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

// A session bus of its own for xfwm4, which reads its settings through one (from xfconfd,
// which the bus starts with Env); empty when it could not start.
std::string StartSessionBus(const std::vector<std::pair<std::string, std::string>>& Env)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    sessionBus = Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=" + std::to_string(pipeFds[1])}, Env);
    close(pipeFds[1]);
    const std::string address = ReadLine(pipeFds[0], 60);
    close(pipeFds[0]);
    return address;
}

// The window manager TORVA_TEST_WM names (openbox unless it names xfwm4), with its own
// configuration, never the user's; empty when it started, else why not.
std::string StartWindowManager()
{
    const char* chosen = std::getenv("TORVA_TEST_WM");
    const std::string name = chosen != nullptr && *chosen != 0 ? chosen : "openbox";
    if (name == "openbox") {
        windowManager = Spawn({"openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"});
    } else if (name == "xfwm4") {
        // Its defaults: an empty configuration folder; no accessibility bus.
        static const QTemporaryDir config;
        std::vector<std::pair<std::string, std::string>> env{{"XDG_CONFIG_HOME", config.path().toStdString()},
                                                             {"NO_AT_BRIDGE", "1"}};
        const std::string bus = StartSessionBus(env);
        if (bus.empty())
            return "no D-Bus session for xfwm4 (is the dbus-daemon package installed?)";
        env.emplace_back("DBUS_SESSION_BUS_ADDRESS", bus);
        windowManager = Spawn({"xfwm4", "--compositor=off", "--sm-client-disable"}, env);
    } else {
        return "TORVA_TEST_WM names no known window manager: " + name;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!XDesktop().WindowManagerRuns()) {
        if (std::chrono::steady_clock::now() > end || waitpid(windowManager, nullptr, WNOHANG) != 0)
            return name + " did not start (is the " + name + " package installed?)";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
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

    return StartWindowManager();
}

void StopDesktop()
{
    for (pid_t* pid : {&windowManager, &sessionBus, &server}) {
        if (*pid <= 0)
            continue;
        kill(*pid, SIGTERM);
        waitpid(*pid, nullptr, 0);
        *pid = 0;
    }
}

} // namespace torva::test
