#include "platform/office/office_profile.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/runtime/program_name.h"

namespace vx::office {

namespace fs = std::filesystem;

namespace {

// Of every profile folder: the program's name, then "-office-".
std::string prefix() { return std::string(rt::programName()) + "-office-"; }

// The office's user settings: the start module's factory removed from the set of
// installed modules, which is what decides whether a closed last document makes room for the start window.
constexpr const char* kSettings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "<item oor:path=\"/org.openoffice.Setup/Office/Factories\">"
    "<node oor:name=\"com.sun.star.frame.StartModule\" oor:op=\"remove\"/></item>\n"
    "</oor:items>\n";

// Digits up to the next '-', taken off the front of `rest`.
template <typename Number>
std::optional<Number> leadingNumber(std::string_view& rest) {
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos) return std::nullopt;
    Number n{};
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, n);
    if (ec != std::errc() || end != rest.data() + dash) return std::nullopt;
    rest.remove_prefix(dash + 1);
    return n;
}

}  // namespace

std::string processFile(pid_t pid, const char* name) {
    const std::string path = "/proc/" + std::to_string(pid) + "/" + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            text.clear();
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

std::string processStatFields(pid_t pid) {
    const std::string stat = processFile(pid, "stat");
    // The command name is in parentheses: the fields follow the last ')'.
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos ? std::string() : stat.substr(close + 1);
}

std::vector<pid_t> processIds() {
    std::vector<pid_t> ids;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc", ec)) {
        const std::string name = e.path().filename().string();
        pid_t pid = 0;
        const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (err == std::errc() && end == name.data() + name.size()) ids.push_back(pid);
    }
    return ids;
}

std::optional<unsigned long long> processStart(pid_t pid) {
    std::istringstream fields(processStatFields(pid));
    std::string field;
    // The start is the 22nd field; the state, the 3rd, comes first after the name.
    for (int i = 3; i < 22; ++i) fields >> field;
    unsigned long long start = 0;
    if (!(fields >> start)) return std::nullopt;
    return start;
}

bool stillRunning(const ProcessStamp& process) {
    if (kill(process.pid, 0) != 0 && errno == ESRCH) return false;
    const std::optional<unsigned long long> start = processStart(process.pid);
    // A process that cannot be read, or a start that was not known, is not known to have ended.
    return !start || process.start == 0 || *start == process.start;
}

std::optional<fs::path> makeProfileFolder(const fs::path& parent) {
    // 0 where the start cannot be read: then only the id's being free shows that this process has ended.
    const unsigned long long start = processStart(getpid()).value_or(0);
    std::string pattern =
        (parent / (prefix() + std::to_string(getpid()) + "-" + std::to_string(start) + "-XXXXXX"))
            .string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return fs::path(pattern);
}

std::optional<ProcessStamp> profileOwner(const fs::path& profile) {
    const std::string name = profile.filename().string();
    const std::string head = prefix();
    if (!name.starts_with(head)) return std::nullopt;
    std::string_view rest(name);
    rest.remove_prefix(head.size());
    const std::optional<pid_t> pid = leadingNumber<pid_t>(rest);
    const std::optional<unsigned long long> start = leadingNumber<unsigned long long>(rest);
    // What mkdtemp put last.
    if (!pid || *pid <= 0 || !start || rest.size() != 6) return std::nullopt;
    return ProcessStamp{*pid, *start};
}

bool writeOfficeProfile(const fs::path& profile) {
    const fs::path user = profile / "user";
    std::error_code ec;
    fs::create_directories(user, ec);
    std::ofstream out(user / "registrymodifications.xcu", std::ios::binary);
    out << kSettings;
    return static_cast<bool>(out.flush());
}

std::string profileOption(const fs::path& profile) { return "-env:UserInstallation=file://" + profile.string(); }

std::string pipeName(const fs::path& profile) { return profile.filename().string(); }

fs::path pipeSocket(const fs::path& profile) {
    return fs::path("/tmp") / ("OSL_PIPE_" + std::to_string(getuid()) + "_" + pipeName(profile));
}

fs::path inViewMark(const fs::path& profile) { return profile / "in-view"; }

}  // namespace vx::office
