#pragma once
// The database list's choice of the database folder (dictionary/database_folder.h).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vx::database {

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

}  // namespace vx::database
