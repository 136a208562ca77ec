/*
 * Finds and ends office servers left behind by runs that have ended. A process belongs to a
 * profile folder when one whole argument of its command line equals that folder's profile option,
 * and only /proc entries owned by this user are considered. endStaleServers first collects the
 * folders whose named owner is provably gone, then for each one kills the matching processes and
 * removes the folder and its pipe's socket.
 */
#include "platform/office/stale_servers.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

#include "platform/office/office_profile.h"

namespace vx::office {
namespace {

namespace fs = std::filesystem;

// A folder itself (no link to one) of this user.
bool ourFolder(const fs::path& path) {
    // lstat rather than stat, so a symbolic link to a folder is not followed and fails S_ISDIR.
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

// Splits the command line at its NUL bytes and compares each argument whole, so an option that is
// only a prefix of an argument does not match.
bool namesOption(pid_t pid, const std::string& option) {
    const std::string line = processFile(pid, "cmdline");
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = std::min(line.find('\0', at), line.size());
        if (line.compare(at, end - at, option) == 0) return true;
        at = end + 1;
    }
    return false;
}

// Killed only while it is still the process that names the folder: a process
// descriptor holds it, so its id cannot pass to another one in between.
void killServerProcess(pid_t pid, const std::string& option) {
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    // Without a process descriptor, the command line is checked and the signal is sent by id
    // alone.
    if (handle < 0) {
        if (namesOption(pid, option)) kill(pid, SIGKILL);
        return;
    }
    // The command line is checked after the descriptor is open, so the signal reaches the process
    // that was checked or none.
    if (namesOption(pid, option)) syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0);
    close(handle);
}

}  // namespace

std::vector<pid_t> processesOfProfile(const fs::path& profile) {
    // Each /proc/<pid> folder must be this user's own, so processes of other users are never
    // matched.
    const std::string option = profileOption(profile);
    std::vector<pid_t> found;
    for (const pid_t pid : processIds())
        if (ourFolder("/proc/" + std::to_string(pid)) && namesOption(pid, option)) found.push_back(pid);
    return found;
}

void endStaleServers(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> stale;
    // With ec, a missing or unreadable folder gives an empty loop instead of an exception.
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::optional<ProcessStamp> owner = profileOwner(e.path());
        // A folder whose name yields no owner (an older run's, or an office the user runs) is
        // never collected. The folders are collected first so nothing is removed while the
        // directory is still being iterated.
        if (owner && ourFolder(e.path()) && !stillRunning(*owner)) stale.push_back(e.path());
    }
    for (const fs::path& profile : stale) {
        const std::vector<pid_t> server = processesOfProfile(profile);
        // The in-view mark spares a profile only while its server still runs; with no server left,
        // the folder is removed even if it is marked.
        if (!server.empty() && fs::exists(inViewMark(profile), ec)) continue;
        for (const pid_t pid : server) killServerProcess(pid, profileOption(profile));
        // Errors are swallowed through ec, so a folder that cannot be removed does not stop the
        // others.
        fs::remove_all(profile, ec);
        fs::remove(pipeSocket(profile), ec);
    }
}

}  // namespace vx::office
