#pragma once
// Office servers an earlier run left behind: the watcher of a run ends its server
// when the run ends, but not when both were killed at once. A server is stale when
// the program named in its profile folder's name has provably ended; a server of a
// running program (another copy, another test) is never touched, nor an office the
// user runs, nor one whose documents the user has in view.

#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace vx::office {

// The processes of this user whose command line gives them the profile folder.
std::vector<pid_t> processesOfProfile(const std::filesystem::path& profile);

// Ends the stale servers of the profile folders in `folder` and removes those
// folders with their pipes' sockets; also the folders whose server is gone.
void endStaleServers(const std::filesystem::path& folder);

}  // namespace vx::office
