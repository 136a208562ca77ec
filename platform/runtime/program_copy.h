#pragma once
// Which copy of the program this is among those running on one configuration
// folder, and so on one set of window placements: 0 for the first, 1 for one
// started while the first runs, and so on. A copy holds a lock on a file of its
// number in the folder for as long as it lives; the lowest free number is taken,
// and a copy that ended, however, has freed its own. A folder that cannot be
// made or written gives 0.

#include <filesystem>

namespace vx::rt {

class ProgramCopy {
public:
    explicit ProgramCopy(const std::filesystem::path& folder);
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    int number() const { return number_; }

private:
    int number_ = 0;
    int lock_ = -1;
};

}  // namespace vx::rt
