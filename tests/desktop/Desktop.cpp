#include "Desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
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

// The window manager TORVA_TEST_WM names (openbox unless it names xfwm4, none where it
// says "none"), with its own configuration, never the user's; empty when it started,
// else why not.
std::string StartWindowManager()
{
    const char* chosen = std::getenv("TORVA_TEST_WM");
    const std::string name = chosen != nullptr && *chosen != 0 ? chosen : "openbox";
    if (name == "none")
        return {};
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

// The monitors TORVA_DESKTOP_MONITORS lists (WIDTHxHEIGHT,WIDTHxHEIGHT...), side by
// side from the left, the first the primary; none where it is not set.
std::vector<QSize> MonitorSizes()
{
    std::vector<QSize> sizes;
    const char* list = std::getenv("TORVA_DESKTOP_MONITORS");
    if (list == nullptr)
        return sizes;
    for (const QString& item : QString::fromLatin1(list).split(',', Qt::SkipEmptyParts)) {
        const QStringList sides = item.split('x');
        if (sides.size() == 2)
            sizes.emplace_back(sides[0].toInt(), sides[1].toInt());
    }
    return sizes;
}

// Runs Args to its end, waiting up to Seconds: empty when it succeeded, else why not.
std::string Run(const std::vector<std::string>& Args, int Seconds)
{
    const pid_t pid = Spawn(Args);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return Args[0] + " did not end within " + std::to_string(Seconds) + " s";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    return Args[0] + " " + Args[1] + " failed (is x11-xserver-utils installed?)";
}

// An X server with several monitors on one screen: Xorg's dummy video driver with the
// first monitor as its output, the others made as RandR monitors on a frame buffer as
// wide as all of them (Xvfb keeps to a single monitor).
std::string StartMonitors(const std::vector<QSize>& Sizes, QTemporaryDir& Dir)
{
    int width = 0, height = 0;
    for (const QSize& size : Sizes) {
        width += size.width();
        height = std::max(height, size.height());
    }
    const QSize first = Sizes.front();
    const std::string mode = std::to_string(first.width()) + "x" + std::to_string(first.height());
    const std::string config = Dir.filePath("xorg.conf").toStdString();
    std::ofstream(config) << "Section \"Device\"\n  Identifier \"dummy\"\n  Driver \"dummy\"\n  VideoRam 256000\n"
                             "EndSection\nSection \"Monitor\"\n  Identifier \"monitor\"\n  HorizSync 5.0-1000.0\n"
                             "  VertRefresh 5.0-200.0\nEndSection\nSection \"Screen\"\n  Identifier \"screen\"\n"
                             "  Device \"dummy\"\n  Monitor \"monitor\"\n  DefaultDepth 24\n"
                             "  SubSection \"Display\"\n    Depth 24\n    Virtual "
                          << width << " " << height << "\n    Modes \"" << mode
                          << "\"\n  EndSubSection\nEndSection\n";
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "no pipe for the X server";
    server = Spawn({"Xorg", "-displayfd", std::to_string(pipeFds[1]), "-config", config, "-logfile",
                    Dir.filePath("xorg.log").toStdString(), "-nolisten", "tcp", "-noreset"});
    close(pipeFds[1]);
    const std::string display = ReadLine(pipeFds[0], 60);
    close(pipeFds[0]);
    if (display.empty())
        return "Xorg did not start (are xserver-xorg-core and xserver-xorg-video-dummy installed, and may "
               "this user start Xorg?)";
    setenv("DISPLAY", (":" + display).c_str(), 1);
    if (std::string failed = Run({"xrandr", "--fb", std::to_string(width) + "x" + std::to_string(height)}, 60);
        !failed.empty())
        return failed;
    int left = first.width();
    for (std::size_t i = 1; i < Sizes.size(); ++i) {
        const QSize& size = Sizes[i];
        // WIDTH/MMxHEIGHT/MM+X+Y at about 96 dots per inch.
        const std::string geometry = std::to_string(size.width()) + "/" + std::to_string(size.width() * 254 / 960) +
                                     "x" + std::to_string(size.height()) + "/" +
                                     std::to_string(size.height() * 254 / 960) + "+" + std::to_string(left) + "+0";
        if (std::string failed = Run({"xrandr", "--setmonitor", "monitor" + std::to_string(i), geometry, "none"}, 60);
            !failed.empty())
            return failed;
        left += size.width();
    }
    return {};
}

} // namespace

std::string StartDesktop()
{
    if (const std::vector<QSize> monitors = MonitorSizes(); !monitors.empty()) {
        static QTemporaryDir dir;
        if (std::string failed = StartMonitors(monitors, dir); !failed.empty())
            return failed;
        return StartWindowManager();
    }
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
