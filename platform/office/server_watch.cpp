#include "platform/office/server_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/office/office_profile.h"

extern char** environ;

namespace vx::office {
namespace {

namespace fs = std::filesystem;

// The server ends in this time after SIGTERM, or is killed.
constexpr int kEndingSteps = 250;
constexpr long kStepNs = 20'000'000;

// Everything the watcher needs, made before it is forked: after fork() the child of a
// program with threads may only make system calls, never allocate.
struct Plan {
    Plan(const std::vector<std::string>& command, const fs::path& profile)
        : args(command), mark(inViewMark(profile).string()),
          removal{"rm", "-rf", "--", profile.string(), pipeSocket(profile).string()} {
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& a : removal) removalArgv.push_back(a.data());
        removalArgv.push_back(nullptr);
    }
    std::vector<std::string> args;
    std::vector<char*> argv;
    std::string mark;
    std::vector<std::string> removal;
    std::vector<char*> removalArgv;
};

void waitAStep() {
    const timespec step{0, kStepNs};
    nanosleep(&step, nullptr);
}

// Whether the server's first process has ended; it stays unreaped, so its id, which
// is also its group's, cannot go to another process meanwhile.
bool serverExited(pid_t server) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(server), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == server;
}

// The signals as a fresh process has them: none of the program's handlers runs here.
void plainSignals() {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &plain, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The link on descriptor 3, the standard ones on /dev/null, nothing else open:
// none of the program's files stays open in the watcher or the server.
void keepOnlyLink(int link) {
    const int kept = fcntl(link, F_DUPFD, 3);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    if (kept != 3) dup2(kept, 3);
    close_range(4, ~0u, 0);
}

// Waits for the link's end or the server's; true when the link ended first.
bool programGone(pid_t server) {
    const int exitFd = static_cast<int>(syscall(SYS_pidfd_open, server, 0));
    pollfd fds[2] = {{3, POLLIN, 0}, {exitFd, POLLIN, 0}};
    for (;;) {
        if (serverExited(server)) return false;
        // Without process descriptors (an old kernel) the server's end is looked for in steps.
        const int n = poll(fds, exitFd >= 0 ? 2 : 1, exitFd >= 0 ? -1 : 200);
        if (n <= 0 || !(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char byte = 0;
        const ssize_t got = read(3, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return true;
    }
}

[[noreturn]] void watch(const Plan& plan, int link) {
    setpgid(0, 0);
    plainSignals();
    keepOnlyLink(link);
    const pid_t server = fork();
    if (server == 0) {
        setpgid(0, 0);
        close(3);
        execve(plan.argv[0], plan.argv.data(), environ);
        _exit(127);
    }
    if (server < 0) _exit(127);
    setpgid(server, server);

    const bool gone = programGone(server);
    // The user's documents stay in view with their server, as if the user had opened them.
    if (gone && access(plan.mark.c_str(), F_OK) == 0) _exit(0);
    if (gone) {
        kill(-server, SIGTERM);
        for (int step = 0; step < kEndingSteps && !serverExited(server); ++step) waitAStep();
    }
    // Whatever of the group is left (the real office under its launcher) goes with it.
    kill(-server, SIGKILL);
    while (waitpid(server, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (gone) execv("/bin/rm", plan.removalArgv.data());
    _exit(0);
}

}  // namespace

WatchedServer::~WatchedServer() {
    if (link_ >= 0) close(link_);
}

bool WatchedServer::start(const std::vector<std::string>& command, const fs::path& profile) {
    const Plan plan(command, profile);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) watch(plan, ends[0]);
    close(ends[0]);
    if (pid < 0) {
        close(ends[1]);
        return false;
    }
    setpgid(pid, pid);
    watcher_ = pid;
    link_ = ends[1];
    return true;
}

bool WatchedServer::ended() {
    if (watcher_ <= 0) return true;
    int status = 0;
    const pid_t r = waitpid(watcher_, &status, WNOHANG);
    if (r == 0 || (r < 0 && errno != ECHILD)) return false;
    watcher_ = 0;
    return true;
}

void WatchedServer::release(std::chrono::milliseconds patience) {
    if (link_ >= 0) close(link_);
    link_ = -1;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended()) return;
    kill(watcher_, SIGKILL);
    waitpid(watcher_, nullptr, 0);
    watcher_ = 0;
}

}  // namespace vx::office
