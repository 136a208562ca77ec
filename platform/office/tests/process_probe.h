#pragma once
// What the tests of the office's processes look at: the system's own table of
// processes, read from /proc, and a wait for a condition with a limit.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <vector>

namespace vx::office::testing {

struct ProcessEntry {
    pid_t pid = 0;
    char state = 0;  // 'Z' for one that has ended and is not reaped yet
    pid_t parent = 0;
    pid_t group = 0;
};

// Every process whose entry `wanted` takes.
std::vector<pid_t> processesWhere(const std::function<bool(const ProcessEntry&)>& wanted);

// Whether `holds` comes true within `limit`, asked every few milliseconds.
bool eventually(const std::function<bool()>& holds, std::chrono::seconds limit = std::chrono::seconds(15));

}  // namespace vx::office::testing
