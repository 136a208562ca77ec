#pragma once
// The scratch files in a database folder (".vx-transaction-<station>-<process>-<n>"): a
// transaction's over several files, which lies there so that a super-journal beside it is
// seen by every station, and the lock probe's.

#include <string>

namespace vx::store::detail {

// A name unique among the stations and processes that share a folder.
std::string scratchName();

// Removes the scratch files this station's ended processes left in `folder` (once per
// folder and process). Super-journals beside them stay: SQLite needs them to recover
// the files of a commit that was cut short, and removes them itself.
void removeStaleScratchFiles(const std::string& folder);

}  // namespace vx::store::detail
