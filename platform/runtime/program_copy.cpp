/*
 * Tries the lock files copy-0 to copy-31 in turn and keeps an exclusive flock on the first free
 * one. The number of that file is this copy's number.
 */
#include "platform/runtime/program_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace vx::rt {

namespace {
// More copies than this share the last number.
constexpr int kMostCopies = 32;
}  // namespace

ProgramCopy::ProgramCopy(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int n = 0; n < kMostCopies; ++n) {
        const std::filesystem::path file = folder / ("copy-" + std::to_string(n) + ".lock");
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // If a file cannot be opened, the search stops with number 0 and no lock held.
        if (fd < 0) return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            number_ = n;
            lock_ = fd;
            return;
        }
        ::close(fd);
    }
    // When all 32 files are locked, the number is 31 and no lock is held.
    number_ = kMostCopies - 1;
}

ProgramCopy::~ProgramCopy() {
    if (lock_ >= 0) ::close(lock_);
}

}  // namespace vx::rt
