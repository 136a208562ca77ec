#pragma once
// The office server runs under a watcher: a small process of its own that starts
// the server and holds one end of a pipe whose other end only the program holds.
// When that end closes (the program ended, however: a crash or SIGKILL too) the
// watcher ends the server's whole process group and removes its profile folder,
// unless the profile bears the mark of documents in the user's view. A parent-death
// signal would not do: it follows the thread that started the server, and the
// office's own launcher starts the real office as a child of its own.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vx::office {

class WatchedServer {
public:
    WatchedServer() = default;
    ~WatchedServer();
    WatchedServer(const WatchedServer&) = delete;
    WatchedServer& operator=(const WatchedServer&) = delete;

    // Starts `command` (the program first) in a process group of its own under a new
    // watcher; false when no watcher could be made.
    bool start(const std::vector<std::string>& command, const std::filesystem::path& profile);
    // Whether the server has ended (the watcher ends with it); true when none was started.
    bool ended();
    // The program lets go: the server ends, its group and profile with it, unless
    // its profile bears the in-view mark. Waits until the watcher is done, at most `patience`.
    void release(std::chrono::milliseconds patience = std::chrono::seconds(10));

private:
    pid_t watcher_ = 0;
    int link_ = -1;
};

}  // namespace vx::office
