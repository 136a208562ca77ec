// The program itself, killed while its import reads a workbook: its office
// processes end with it and leave no profile folder behind.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "exchange/tests/exchange_workbook.h"
#include "office/tests/office_play.h"
#include "platform/office/office_profile.h"
#include "platform/office/stale_servers.h"
#include "platform/office/tests/process_probe.h"

// The test's environment, walked in startProgram to pass most of it on to the started program.
extern char** environ;

namespace vx::exchange::testing {
namespace {

namespace fs = std::filesystem;
using office::testing::eventually;

// The program on a script in `folder`, with `temp` as its temporary folder; not waited for.
pid_t startProgram(const fs::path& script, const fs::path& folder, const fs::path& temp) {
    // VX_TEST_BINARY_DIR must be set; both tests check it before calling this.
    const fs::path program = fs::path(std::getenv("VX_TEST_BINARY_DIR")) / "vetrix";
    std::vector<std::string> args{program.string(), "--headless", "--script", script.string(), "--dir", folder.string()};
    // temp becomes the child's TMPDIR, the folder importUntilTheOfficeAnswers scans for the office
    // profile, and folder holds the child's configuration and shown documents.
    std::vector<std::string> env{"TMPDIR=" + temp.string(), "VETRIX_CONFIG_DIR=" + folder.string(),
                                 "VETRIX_OFFICE_SHOW_DIR=" + (folder / "shown").string()};
    // The test's own TMPDIR and VETRIX_ variables are dropped, so only the values set above reach
    // the program.
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        if (!entry.starts_with("TMPDIR=") && !entry.starts_with("VETRIX_")) env.emplace_back(entry);
    }
    std::vector<char*> argv, envp;
    // argv and envp point into args and env, which must stay alive and unchanged until posix_spawn
    // has returned.
    for (std::string& a : args) argv.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output goes to transcript.txt in folder and standard error is duplicated onto it,
    // so a failed check can print what the program said.
    posix_spawn_file_actions_addopen(&actions, 1, (folder / "transcript.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // 0 stands for a failed spawn, which the caller asserts against.
    return rc == 0 ? pid : 0;
}

// Starts the real program on a script that imports rows 17 to 60000 of the template into holding
// Восход, farm 5, kills it while the import runs, and checks that the office it started ends.
class KilledImport : public ExchangeWorkbookTest {
protected:
    void SetUp() override {
        ExchangeWorkbookTest::SetUp();
        temp = dir / "tmp";
        script = dir / "import.vxs";
        fs::create_directories(temp);
        // The shown folder matches the VETRIX_OFFICE_SHOW_DIR that startProgram passes.
        fs::create_directories(dir / "shown");
        // The test's records are the database in the start folder.
        std::ofstream(script) << "start BrowseBD\n"
                                 "key ?BROWSE:1 Alt+F10\n"
                                 "press ?INSERT:4\n"
                                 "type ?RID:NAME \"Район\"\n"
                                 "press ?RID:CHEK\n"
                                 "press ?OK\n"
                                 "press ?INSERT\n"
                                 "key ?KON:KOD Alt+F10\n"
                                 "type ?KON:PATH \".\"\n"
                                 "type ?KON:NAME \"Учебная\"\n"
                                 "press ?OK\n"
                                 "click ?LIST 1\n"
                                 "start WinImport\n"
                                 "window WinImport\n"
                                 "choose ?HOZ:NAME \"Восход\"\n"
                                 "choose ?FER:NAME \"Ферма №5\"\n"
                                 "type ?NAMEFILE \""
                              << templatePath.string()
                              << "\"\n"
                                 "type ?ROW1 \"17\"\n"
                                 "type ?ROW2 \"60000\"\n"
                                 "press ?BUTTON4\n";
    }

    // Whatever a failed check left running goes before the folder does: the watchers
    // remove their profile folders inside it meanwhile.
    void TearDown() override {
        // A program still running, as after a failed assertion, is killed first, and its office is
        // waited for before the base removes the folder.
        for (const Run& run : started_) {
            // With WNOHANG, waitpid returns 0 while the child still runs.
            if (waitpid(run.program, nullptr, WNOHANG) == 0) killProgram(run);
            if (!run.profile.empty()) officeEnds(run);
        }
        ExchangeWorkbookTest::TearDown();
    }

    struct Run {
        pid_t program = 0;
        fs::path profile;
    };

    // The program started on the import, once its office answers on its pipe: the
    // import is then opening or reading the workbook.
    void importUntilTheOfficeAnswers(Run& run) {
        // Polls for up to 60 seconds. Each pass notes whether the program has exited and looks in
        // temp for a profile folder whose owner is the program's pid. The office is up once that
        // profile's pipe socket exists.
        run.program = startProgram(script, dir, temp);
        ASSERT_NE(run.program, 0);
        bool ended = false;
        const bool up = eventually(
            [&] {
                ended = waitpid(run.program, nullptr, WNOHANG) == run.program;
                std::error_code ec;
                for (const fs::directory_entry& e : fs::directory_iterator(temp, ec))
                    if (const auto owner = office::profileOwner(e.path()); owner && owner->pid == run.program)
                        run.profile = e.path();
                return ended || (!run.profile.empty() && fs::exists(office::pipeSocket(run.profile)));
            },
            std::chrono::seconds(60));
        // Recorded before the assertions, so TearDown still cleans up when they fail.
        started_.push_back(run);
        const std::string transcript = office::testing::fileBytes(dir / "transcript.txt");
        // An early exit is reported with the transcript, since there would be nothing left to
        // kill.
        ASSERT_FALSE(ended) << "the program ended before the kill: " << transcript;
        ASSERT_TRUE(up) << transcript;
    }

    // SIGKILL gives the program no chance to stop its office itself; waitpid then reaps it.
    static void killProgram(const Run& run) {
        kill(run.program, SIGKILL);
        waitpid(run.program, nullptr, 0);
    }

    // Up to 15 seconds for every process on the profile to end, then up to 5 more for the profile
    // folder and its pipe to vanish; false if either wait runs out.
    static bool officeEnds(const Run& run) {
        return eventually([&] { return office::processesOfProfile(run.profile).empty(); }, std::chrono::seconds(15)) &&
               eventually([&] { return !fs::exists(run.profile) && !fs::exists(office::pipeSocket(run.profile)); },
                          std::chrono::seconds(5));
    }

    fs::path temp, script;

private:
    std::vector<Run> started_;
};

TEST_F(KilledImport, TheOfficeEndsWithTheProgramKilledDuringTheImport) {
    if (!std::getenv("VX_TEST_BINARY_DIR")) GTEST_SKIP() << "VX_TEST_BINARY_DIR is not set (run through ctest)";
    Run run;
    ASSERT_NO_FATAL_FAILURE(importUntilTheOfficeAnswers(run));
    killProgram(run);
    EXPECT_TRUE(officeEnds(run)) << "office processes, their profile folder or their pipe left";
}

// Killed together with the watcher of its office (as by a kill of the whole session):
// the next run's office start ends the office left behind, and only that one.
TEST_F(KilledImport, AnOfficeLeftByARunKilledWithItsWatcherIsEndedByTheNextStart) {
    if (!std::getenv("VX_TEST_BINARY_DIR")) GTEST_SKIP() << "VX_TEST_BINARY_DIR is not set (run through ctest)";
    Run first;
    ASSERT_NO_FATAL_FAILURE(importUntilTheOfficeAnswers(first));
    // The direct children of the first program, its office watchers, are killed before the
    // program, so nothing from that run is left to end its office.
    const auto children = [&](const office::testing::ProcessEntry& p) { return p.parent == first.program; };
    for (const pid_t watcher : office::testing::processesWhere(children)) kill(watcher, SIGKILL);
    killProgram(first);
    // Half a second on, the first run's office must still be running, or the next start would have
    // nothing to end.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_FALSE(office::processesOfProfile(first.profile).empty()) << "left behind";

    Run second;
    // The second start must end the first run's office while its own keeps running until the
    // second program is killed.
    ASSERT_NO_FATAL_FAILURE(importUntilTheOfficeAnswers(second));
    EXPECT_TRUE(officeEnds(first)) << "the stale office, its profile folder or its pipe left";
    killProgram(second);
    EXPECT_TRUE(officeEnds(second));
}

}  // namespace
}  // namespace vx::exchange::testing
