#include "platform/office/tests/process_probe.h"

#include <charconv>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "platform/office/office_profile.h"

namespace vx::office::testing {

std::vector<pid_t> processesWhere(const std::function<bool(const ProcessEntry&)>& wanted) {
    std::vector<pid_t> found;
    std::error_code ec;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = e.path().filename().string();
        ProcessEntry p;
        if (std::from_chars(name.data(), name.data() + name.size(), p.pid).ec != std::errc()) continue;
        const std::string stat = processFile(p.pid, "stat");
        // The fields after the command name, which may hold blanks and parentheses.
        if (stat.rfind(')') == std::string::npos) continue;
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        if (fields >> p.state >> p.parent >> p.group && wanted(p)) found.push_back(p.pid);
    }
    return found;
}

bool eventually(const std::function<bool()>& holds, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace vx::office::testing
