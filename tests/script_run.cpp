#include "tests/script_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vx::testing {

namespace fs = std::filesystem;

namespace {

// The shell command that runs the program, its output going to the folder's transcript.
std::optional<std::string> commandLine(std::string_view arguments, const fs::path& folder,
                                       std::string_view environment) {
    const char* binaries = std::getenv("VX_TEST_BINARY_DIR");
    if (!binaries) return std::nullopt;
    return std::string(environment) + " env VETRIX_CONFIG_DIR='" + folder.string() + "' '" +
           (fs::path(binaries) / "vetrix").string() + "' " + std::string(arguments) + " >'" +
           (folder / "transcript.txt").string() + "' 2>&1";
}

std::string transcriptIn(const fs::path& folder) {
    std::ostringstream text;
    text << std::ifstream(folder / "transcript.txt").rdbuf();
    return text.str();
}

std::string scriptArguments(const fs::path& script, const fs::path& folder, std::string_view options) {
    return "--headless --script '" + script.string() + "' --dir '" + folder.string() + "' " + std::string(options);
}

}  // namespace

std::optional<ProgramRun> runProgram(std::string_view arguments, const fs::path& folder, std::string_view environment) {
    const std::optional<std::string> command = commandLine(arguments, folder, environment);
    if (!command) return std::nullopt;
    const int raw = std::system(command->c_str());
    return ProgramRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, transcriptIn(folder)};
}

ScriptInBackground::ScriptInBackground(const fs::path& script, const fs::path& folder, std::string_view options)
    : folder_(folder) {
    const std::optional<std::string> command = commandLine(scriptArguments(script, folder, options), folder, {});
    if (!command) return;
    // The shell becomes the program, so the process is the program's own.
    const std::string line = "exec " + *command;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
}

ScriptInBackground::~ScriptInBackground() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

ProgramRun ScriptInBackground::finish() {
    int raw = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &raw, 0) != pid_) return ProgramRun{-1, transcriptIn(folder_)};
    pid_ = -1;
    return ProgramRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, transcriptIn(folder_)};
}

std::optional<ProgramRun> runScriptIn(const fs::path& script, const fs::path& folder, std::string_view options) {
    return runProgram(scriptArguments(script, folder, options), folder);
}

std::optional<ProgramRun> runScript(const fs::path& script, std::string_view options) {
    const fs::path folder =
        fs::temp_directory_path() / ("vx-script-" + script.stem().string() + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::optional<ProgramRun> run = runScriptIn(script, folder, options);
    fs::remove_all(folder);
    return run;
}

}  // namespace vx::testing
