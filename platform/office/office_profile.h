#pragma once
// The program's own office runs on a profile folder of its own in the temporary
// folder. The folder's name carries the process that made it (its id and its
// start), so a later run can tell whether the server of a folder still has its
// program; its settings are written before the first start.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vx::office {

// A process as the system knows it: the id and the start (clock ticks after boot),
// which together never name another process.
struct ProcessStamp {
    pid_t pid = 0;
    unsigned long long start = 0;
};

// A file of a process's entry in /proc ("stat", "cmdline"), whole; "" when it cannot be
// read. The process may end while it is read, which a stream would throw for.
std::string processFile(pid_t pid, const char* name);
// The fields of a process's "stat" after its command name, which may hold blanks and
// parentheses: the state first, then the parent, the group, ...; "" when it cannot be read.
std::string processStatFields(pid_t pid);
// The ids of the processes /proc lists now.
std::vector<pid_t> processIds();
// The start of a running process; nullopt when it is not running or cannot be read.
std::optional<unsigned long long> processStart(pid_t pid);
// False only when the process has provably ended: no process has its id, or the
// one that has it started at another time (a start of 0 stands for one not known).
bool stillRunning(const ProcessStamp& process);

// A new empty folder "<name>-office-<pid>-<start>-XXXXXX" in `parent` (<name> the
// program's, rt::programName), named after
// this process; nullopt when it cannot be made.
std::optional<std::filesystem::path> makeProfileFolder(const std::filesystem::path& parent);
// The process that made a profile folder, read from its name; nullopt for any
// other name (an older run's folder among them).
std::optional<ProcessStamp> profileOwner(const std::filesystem::path& profile);

// The office has no start window: when the user closes the last document it
// shows, the office ends (or, while the program still uses it, stays out of view)
// instead of leaving its start window on the screen. False when it cannot be written.
bool writeOfficeProfile(const std::filesystem::path& profile);

// The office's command-line option that gives it the folder.
std::string profileOption(const std::filesystem::path& profile);
// The name of the pipe the office of the folder listens on, and the socket the
// office makes for it (and leaves behind).
std::string pipeName(const std::filesystem::path& profile);
std::filesystem::path pipeSocket(const std::filesystem::path& profile);

// The mark of a server whose documents the user has in view: such a server is the
// user's once the program is gone, and nothing ends it.
std::filesystem::path inViewMark(const std::filesystem::path& profile);

}  // namespace vx::office
