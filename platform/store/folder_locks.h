#pragma once
// Whether the stations sharing a folder can rely on its file locks, on which every
// write of the record files rests. Found out two ways: from the mount the folder lies
// on (a network share mounted so that its locks hold on this computer only), and by a
// probe (two locks on one scratch file, which must exclude each other). Neither sees a
// share whose locks hold on this computer only when its mount does not say so.

#include <optional>
#include <string>
#include <string_view>

namespace vx::store {

// Why several stations could not share the record files in `folder`, in the user's
// words; nullopt when its locks hold, and when that cannot be found out (no such
// folder, or one that takes no scratch file: its files' opening will say why).
std::optional<std::string> folderLockProblem(const std::string& folder);

// The word of the mount table alone: `mountTable` is the text of /proc/self/mountinfo,
// `folder` an absolute path without links.
std::optional<std::string> mountLockProblem(const std::string& folder, std::string_view mountTable);

}  // namespace vx::store
