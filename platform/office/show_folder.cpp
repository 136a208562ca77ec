/*
 * Returns the folder named by the variable that rt::programVariable gives for OFFICE_SHOW_DIR, or
 * nothing when it is unset or empty.
 */
#include "platform/office/show_folder.h"

#include "platform/runtime/program_name.h"

#include <cstdlib>

namespace vx::office {

std::optional<std::filesystem::path> showFolder() {
    const char* dir = std::getenv(rt::programVariable("OFFICE_SHOW_DIR").c_str());
    if (!dir || !*dir) return std::nullopt;
    return std::filesystem::path(dir);
}

}  // namespace vx::office
