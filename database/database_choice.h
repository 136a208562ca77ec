#pragma once
// The choice of the database: the seven per-database files take their disk names
// from the database folder when a thread opens them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vx::database {

// PUT1, PUT2, PUT5..PUT9 = the folder (trailing spaces removed, its own separator
// kept as stored) followed by each file's name.
void chooseDatabaseFolder(std::string_view folder);
// PUT1, PUT2, PUT5..PUT9 blank: no database is chosen.
void forgetDatabaseFolder();

// The choice the database list makes on each of its events. A folder is tested once
// when the list comes to it: one whose file locks the stations could not rely on is
// refused with a message saying why, and leaves no database chosen.
class DatabaseChoice {
public:
    // Why several stations could not share the files in a folder; nullopt when they can.
    using LockTest = std::function<std::optional<std::string>(const std::string& folder)>;

    DatabaseChoice();
    explicit DatabaseChoice(LockTest test) : test_(std::move(test)) {}
    void take(std::string_view folder);

private:
    LockTest test_;
    std::optional<std::string> taken_;  // the folder of the last event
    bool refused_ = false;
};

// Whether every disk name made from `folder` fits its variable whole.
bool fitsDiskNames(std::string_view folder);

// A database folder as stored: left-justified, without trailing spaces, ending in
// a separator ("/" added unless it ends in "/" or "\"); a blank folder stays "".
std::string storedFolder(std::string_view typed);

}  // namespace vx::database
