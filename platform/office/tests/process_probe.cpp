/*
 * Test helpers that read the process table and wait for a condition. processesWhere parses each
 * process's state, parent and group from its stat fields and keeps the ids `wanted` accepts.
 * eventually polls a condition until it holds or a deadline passes.
 */
#include "platform/office/tests/process_probe.h"

#include <sstream>
#include <string>
#include <thread>

#include "platform/office/office_profile.h"

namespace vx::office::testing {

std::vector<pid_t> processesWhere(const std::function<bool(const ProcessEntry&)>& wanted) {
    std::vector<pid_t> found;
    for (const pid_t pid : processIds()) {
        ProcessEntry p{.pid = pid};
        std::istringstream fields(processStatFields(pid));
        // When the fields cannot be read, for example because the process ended meanwhile, the
        // extraction fails and `wanted` is never called for it.
        if (fields >> p.state >> p.parent >> p.group && wanted(p)) found.push_back(pid);
    }
    return found;
}

bool eventually(const std::function<bool()>& holds, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is checked before the first sleep, so one that already holds returns at once.
    // Once the deadline has passed, a failed check returns false without another try.
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace vx::office::testing
