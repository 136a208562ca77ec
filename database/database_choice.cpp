/*
 * Chooses the database folder on each list event, and runs the lock test only when the clipped
 * folder differs from the last one. A refused folder stays unchosen, with no second message, until
 * the folder changes.
 */
#include "database/database_choice.h"

#include "dictionary/database_folder.h"
#include "platform/core/text.h"
#include "platform/store/folder_locks.h"
#include "platform/ui/dialogs.h"

namespace vx::database {

DatabaseChoice::DatabaseChoice() : test_(store::folderLockProblem) {}

void DatabaseChoice::take(std::string_view folder) {
    const std::string base = clip(folder);
    // taken_ starts as nullopt, so the first folder is always tested; "/bases/share/  " clips to
    // "/bases/share/" and counts as the same folder.
    if (base != taken_) {
        taken_ = base;
        const std::optional<std::string> problem = test_(base);
        refused_ = problem.has_value();
        if (refused_) {
            dct::forgetDatabaseFolder();
            ui::messageBox("Подключение базы данных",
                           "База данных в папке " + base + " не подключена: " + *problem +
                               ", и станции, работающие с ней вместе, испортили бы её записи. Храните базу на "
                               "локальном диске или в сетевой папке с общими блокировками.");
        }
    }
    if (!refused_) dct::chooseDatabaseFolder(base);
}

}  // namespace vx::database
