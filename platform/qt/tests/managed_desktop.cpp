/*
 * Starts Xvfb on a display it picks itself and openbox on that display, once per process, then
 * sends pointer and keyboard input through xdotool and works out where clicks land on title bars
 * and close boxes. start() runs startOnce a single time through function-local statics, and at
 * exit the Started destructor ends openbox, then Xvfb, and removes the ready marker. startOnce
 * sets DISPLAY and QT_QPA_PLATFORM, so it must run before the QApplication is made. click, type
 * and key each wait for their xdotool to exit, so the input has been sent when they return.
 */
#include "platform/qt/tests/managed_desktop.h"

#include <QMdiSubWindow>
#include <QStyle>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

// Passed to posix_spawnp so children see DISPLAY once startOnce has set it.
extern char** environ;

namespace vx::qt::testing {

namespace {

// Checks each PATH directory for an executable `tool`; with PATH unset it looks in
// "/usr/bin:/bin".
bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // `<=` also checks a trailing empty element: "/a:" tries "/a/tool", then "/tool".
    for (std::size_t at = 0; at <= dirs.size();) {
        // With no further ':' find gives npos, which min clamps to the end of the string.
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        if (::access((dirs.substr(at, end - at) + "/" + tool).c_str(), X_OK) == 0) return true;
        at = end + 1;
    }
    return false;
}

// Starts `args` with its standard output to `output` (when >= 0) or /dev/null; 0 when it cannot.
pid_t spawn(std::vector<std::string> args, int output = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The dup2 target has no close-on-exec, so fd 1 survives exec even though the pipe was made
    // O_CLOEXEC.
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, 1);
    else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The argv pointers point into `args`, which is taken by value and lives until the spawn
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Callers read 0 as "not started" and then skip the kill or wait.
    return failed ? 0 : pid;
}

struct Started {
    pid_t screen = 0;
    pid_t manager = 0;
    std::filesystem::path ready;
    ~Started() {
        // Ends the window manager before the display it runs on, and reaps each child.
        for (pid_t pid : {manager, screen}) {
            if (pid == 0) continue;
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove(ready, ec);
    }
};

std::optional<std::string> startOnce(Started& s) {
    for (const char* tool : {"Xvfb", "openbox", "xdotool"})
        if (!onPath(tool)) return std::string(tool) + " is not installed (scripts/setup.sh installs it)";
    int pipe[2];
    // O_CLOEXEC keeps the read end out of Xvfb, so Xvfb's exit gives this side EOF.
    if (::pipe2(pipe, O_CLOEXEC) != 0) return std::string("no pipe for Xvfb's display number");
    // Xvfb picks a free display itself and writes its number to its output once it takes clients.
    s.screen = spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"}, pipe[1]);
    ::close(pipe[1]);
    if (s.screen == 0) {
        ::close(pipe[0]);
        return std::string("Xvfb did not start");
    }
    std::string number;
    pollfd in{pipe[0], POLLIN, 0};
    // Each poll waits up to 10 s and the loop stops at the first newline, a timeout, EOF or an
    // error.
    while (number.find('\n') == std::string::npos && ::poll(&in, 1, 10000) > 0) {
        char buffer[16];
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    if (number.find('\n') == std::string::npos) return std::string("Xvfb gave no display number");
    // "1\n" becomes "1", and DISPLAY becomes ":1".
    number.resize(number.find('\n'));
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    // openbox runs its start-up command once it manages the screen.
    s.ready = std::filesystem::temp_directory_path() / ("vx-wm-ready-" + std::to_string(::getpid()));
    s.manager = spawn({"openbox", "--startup", "touch " + s.ready.string()});
    // Checks every 100 ms for up to 100 rounds, about 10 s, and stops at once if openbox did not
    // spawn.
    for (int waited = 0; s.manager != 0 && !std::filesystem::exists(s.ready) && waited < 100; ++waited) ::usleep(100000);
    if (!std::filesystem::exists(s.ready)) return std::string("openbox did not take the screen");
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ManagedDesktop::start() {
    static Started started;
    // A failure reason is kept too, so every later call returns the same answer without trying
    // again.
    static const std::optional<std::string> why = startOnce(started);
    return why;
}

void ManagedDesktop::click(QPoint at) {
    const pid_t pid = spawn({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click",
                             "1"});
    if (pid != 0) ::waitpid(pid, nullptr, 0);
}

void ManagedDesktop::type(const std::string& text) {
    const pid_t pid = spawn({"xdotool", "type", "--delay", "40", text});
    if (pid != 0) ::waitpid(pid, nullptr, 0);
}

void ManagedDesktop::key(const std::string& name) {
    const pid_t pid = spawn({"xdotool", "key", name});
    if (pid != 0) ::waitpid(pid, nullptr, 0);
}

QPoint ManagedDesktop::titleBar(const QWidget& w) {
    if (qobject_cast<const QMdiSubWindow*>(&w)) {
        // An MDI child draws its own bar, so the point is a third of the way across at half the
        // bar's height.
        const int bar = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
        return w.mapToGlobal(QPoint(w.width() / 3, bar / 2));
    }
    // Past the window system's icon at the left of its bar.
    const QRect outer = w.frameGeometry();
    // The y is halfway between the frame's top and the client area's top: frame top 40 and client
    // top 70 give 55.
    return {outer.left() + 60, (outer.top() + w.geometry().top()) / 2};
}

QPoint ManagedDesktop::closeBox(const QWidget& w) {
    const QRect outer = w.frameGeometry();
    // 12 px in from the frame's right edge, halfway down the window manager's bar.
    return {outer.right() - 12, (outer.top() + w.geometry().top()) / 2};
}

}  // namespace vx::qt::testing
