#include "platform/store/folder_locks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/store/scratch_files.h"

namespace vx::store {

namespace {

struct Mount {
    std::string point;
    std::string type;
    std::string options;  // the mount's and its file system's, comma-separated
};

// A field of the mount table with its octal escapes ("\040" for a blank) undone.
std::string unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](std::size_t at) { return at < field.size() && field[at] >= '0' && field[at] <= '7'; };
        if (field[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// "<id> <parent> <device> <root> <point> <options> [<tag> ...] - <type> <source> <options>"
std::optional<Mount> mountOf(const std::string& line) {
    std::istringstream in(line);
    const std::vector<std::string> fields{std::istream_iterator<std::string>(in), {}};
    for (std::size_t dash = 6; dash + 3 < fields.size(); ++dash)
        if (fields[dash] == "-") return Mount{unescaped(fields[4]), fields[dash + 1], fields[5] + "," + fields[dash + 3]};
    return std::nullopt;
}

bool holds(const std::string& folder, const std::string& point) {
    if (point == "/") return folder.starts_with('/');
    return folder.starts_with(point) && (folder.size() == point.size() || folder[point.size()] == '/');
}

bool hasOption(const std::string& options, std::string_view option) {
    std::istringstream in(options);
    for (std::string each; std::getline(in, each, ',');)
        if (each == option) return true;
    return false;
}

// Shares whose locks, mounted so, never leave this computer.
std::optional<std::string> verdict(const Mount& m) {
    const std::string local = "блокировки файлов в ней действуют только на этом компьютере (" + m.type;
    if (m.type == "nfs" || m.type == "nfs4") {
        for (std::string_view option : {"nolock", "local_lock=all", "local_lock=posix"})
            if (hasOption(m.options, option)) return local + ", " + std::string(option) + ")";
    }
    if ((m.type == "cifs" || m.type == "smb3") && hasOption(m.options, "nobrl")) return local + ", nobrl)";
    if (m.type == "fuse.sshfs") return local + ")";
    return std::nullopt;
}

// Two locks on one byte of a scratch file through two opens of it: the second must be
// refused. A file system that fails the first or grants the second keeps no lock.
std::optional<std::string> probe(const std::string& folder) {
    const std::string file = (std::filesystem::path(folder) / detail::scratchName()).string();
    const int first = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (first < 0) return std::nullopt;
    const int second = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    std::optional<std::string> problem;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_len = 1;
    if (second >= 0) {
        if (::fcntl(first, F_OFD_SETLK, &lock) != 0) {
            // EINVAL: a kernel without these locks, which says nothing of the folder.
            if (const int e = errno; e != EINVAL)
                problem = "блокировки файлов в ней не работают (" + std::string(std::strerror(e)) + ")";
        } else if (::fcntl(second, F_OFD_SETLK, &lock) == 0) {
            problem = "блокировки файлов в ней ничего не запрещают";
        }
        ::close(second);
    }
    ::close(first);
    ::unlink(file.c_str());
    return problem;
}

}  // namespace

std::optional<std::string> mountLockProblem(const std::string& folder, std::string_view mountTable) {
    std::optional<Mount> found;
    std::istringstream in{std::string(mountTable)};
    // The longest mount point holding the folder; of equal ones the later, mounted over the other.
    for (std::string line; std::getline(in, line);)
        if (std::optional<Mount> m = mountOf(line); m && holds(folder, m->point) &&
                                                    (!found || m->point.size() >= found->point.size()))
            found = std::move(m);
    return found ? verdict(*found) : std::nullopt;
}

std::optional<std::string> folderLockProblem(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(folder, ec);
    if (ec || !std::filesystem::is_directory(real, ec)) return std::nullopt;
    std::ifstream table("/proc/self/mountinfo");
    const std::string text{std::istreambuf_iterator<char>(table), {}};
    if (std::optional<std::string> problem = mountLockProblem(real.string(), text)) return problem;
    return probe(real.string());
}

}  // namespace vx::store
