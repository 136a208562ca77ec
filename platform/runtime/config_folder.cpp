/*
 * Resolves the absolute folder for the program's configuration, trying the program's own
 * environment variable, then XDG_CONFIG_HOME, then the home folder's .config.
 */
#include "platform/runtime/config_folder.h"

#include "platform/runtime/program_name.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>

namespace vx::rt {
namespace {

namespace fs = std::filesystem;

// A variable set to an empty string counts as unset.
const char* nonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

fs::path homeFolder() {
    if (const char* home = nonEmptyEnv("HOME")) return home;
    // Without HOME, the home folder comes from the user database entry of the real user; failing
    // that, the current folder is used.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return fs::current_path();
}

}  // namespace

fs::path configFolder() {
    if (const char* own = nonEmptyEnv(programVariable("CONFIG_DIR").c_str())) return fs::absolute(own);
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    if (const char* xdg = nonEmptyEnv("XDG_CONFIG_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / programName();
    return fs::absolute(homeFolder() / ".config" / programName());
}

fs::path configFile(std::string_view name) { return configFolder() / fs::path(name); }

}  // namespace vx::rt
