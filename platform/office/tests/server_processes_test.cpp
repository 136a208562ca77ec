// The office server's processes without an office: stand-in servers (shells that
// carry a profile option, as the office does) under the watcher and in the scan
// for stale servers.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/office/office_profile.h"
#include "platform/office/server_watch.h"
#include "platform/office/stale_servers.h"
#include "platform/office/tests/process_probe.h"

// The test's own environment, handed to each spawned process.
extern char** environ;

namespace vx::office {
namespace {

namespace fs = std::filesystem;

using testing::eventually;

fs::path scratch(const std::string& name) {
    // The test process's id in the name keeps parallel test runs apart. Removing first clears
    // anything left by an earlier run that had the same id.
    const fs::path dir = fs::temp_directory_path() / ("vx-office-processes-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The processes of a group that have not ended.
std::vector<pid_t> groupRunning(pid_t group) {
    // Zombies are left out: a killed child that has not been reaped keeps its entry and group
    // until waitpid.
    return testing::processesWhere([&](const testing::ProcessEntry& p) { return p.group == group && p.state != 'Z'; });
}

// A shell that lasts, and whose children end soon after it is killed.
constexpr const char* kLasting = "while :; do sleep 1; done";

// A stand-in server: a shell running `script` whose command line names the profile.
std::vector<std::string> standIn(const fs::path& profile, const std::string& script) {
    // "sh" becomes $0, so the profile option stands as an argument of its own, which is the form
    // processesOfProfile matches whole.
    return {"/bin/sh", "-c", script, "sh", profileOption(profile)};
}

// argv[0] is used as a path with no PATH search. The pointers stay valid because `command`
// outlives the call.
pid_t spawn(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

// The stand-in's first process, once it runs.
pid_t serverOf(const fs::path& profile) {
    // Only the shell carries the profile option; its `sleep` child does not, so the one process
    // found is the shell. Stays 0 if nothing shows up within eventually's default limit.
    pid_t leader = 0;
    eventually([&] {
        const std::vector<pid_t> found = processesOfProfile(profile);
        if (!found.empty()) leader = found.front();
        return leader != 0;
    });
    return leader;
}

class ServerWatch : public ::testing::Test {
protected:
    // The scratch folder is removed after each test whatever it left behind.
    void TearDown() override { fs::remove_all(dir); }

    // A stand-in server running `script` under a new watcher, once it runs.
    void startStandIn(const char* script) {
        // value() throws if no profile folder could be made, which fails the test.
        profile = makeProfileFolder(dir).value();
        // emplace destroys any WatchedServer from an earlier case in the same test before a new
        // one is made.
        watched.emplace();
        ASSERT_TRUE(watched->start(standIn(profile, script), profile));
        // start gives the server a group of its own, so the shell's id is also the group's id.
        group = serverOf(profile);
        ASSERT_NE(group, 0);
    }

    const fs::path dir = scratch("watch");
    fs::path profile;
    std::optional<WatchedServer> watched;
    pid_t group = 0;
};

// The case that ignores SIGTERM passes only if the group is ended even though that signal has no
// effect on it.
TEST_F(ServerWatch, WhenTheProgramLetsGoTheServersWholeGroupEndsAndItsProfileGoes) {
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        {"ends on SIGTERM", "sleep 300 & wait"},
        {"ignores SIGTERM", "trap '' TERM; sleep 300 & wait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(startStandIn(c.script));
        // Waits until the child also runs, so the check below covers a whole group and not just
        // its leader.
        ASSERT_TRUE(eventually([&] { return groupRunning(group).size() == 2; })) << "the shell and its child";

        watched->release();
        EXPECT_TRUE(watched->ended());
        // Polled, since the killed processes may still be in the table for a short time after
        // release returns.
        EXPECT_TRUE(eventually([&] { return groupRunning(group).empty(); }));
        EXPECT_FALSE(fs::exists(profile));
    }
}

TEST_F(ServerWatch, AServerWithDocumentsInTheUsersViewOutlivesTheProgram) {
    ASSERT_NO_FATAL_FAILURE(startStandIn("sleep 300 & wait"));
    ASSERT_TRUE(eventually([&] { return groupRunning(group).size() == 2; }));
    // The mark is written before release, so the watcher finds it when the program lets go.
    std::ofstream(inViewMark(profile)).flush();

    watched->release();
    EXPECT_TRUE(watched->ended());
    // Gives the watcher time in which a wrong kill would show before the group is counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(groupRunning(group).size(), 2u);
    EXPECT_TRUE(fs::exists(profile));
    // The negative id signals the whole group; the watcher left it running, so the test ends it
    // itself.
    kill(-group, SIGKILL);
}

TEST_F(ServerWatch, AServerThatEndsByItselfEndsItsWatcherAndLeavesItsProfileToTheProgram) {
    ASSERT_NO_FATAL_FAILURE(startStandIn("sleep 1; exit 0"));
    EXPECT_TRUE(eventually([&] { return watched->ended(); }));
    EXPECT_TRUE(fs::exists(profile));
}

TEST(StaleServers, OnlyServersWhoseProgramHasProvablyEndedAreEndedWithTheirFolders) {
    // Reaped at once, so its id names a program that has ended.
    const pid_t ended = spawn({"/bin/true"});
    waitpid(ended, nullptr, 0);
    // The test's own stamp with its true start time, which the cases alter to fake a reused id or
    // an unknown start.
    const ProcessStamp me{getpid(), processStart(getpid()).value()};
    const struct {
        const char* name;
        ProcessStamp owner;
        bool inView, serverRuns, stale;
    } cases[] = {
        {"the program has ended", {ended, 1}, false, true, true},
        {"its id went to another process", {me.pid, me.start + 1}, false, true, true},
        {"the program still runs", me, false, true, false},
        {"its start was not known and its id is taken", {me.pid, 0}, false, true, false},
        {"its documents are in the user's view", {ended, 2}, true, true, false},
        {"the user has closed them since", {ended, 3}, true, false, true},
    };
    const fs::path dir = scratch("stale");
    struct Made {
        fs::path profile;
        pid_t server = 0;
    };
    std::vector<Made> made;
    for (const auto& c : cases) {
        // The owner's id and start go into the name, which is how the scan tells a folder's
        // program. The case index keeps two cases with the same owner apart.
        const fs::path profile =
            dir / ("vetrix-office-" + std::to_string(c.owner.pid) + "-" + std::to_string(c.owner.start) + "-abc" +
                   std::to_string(made.size()) + "xy");
        // A subfolder makes removal a whole-tree removal.
        fs::create_directories(profile / "user");
        std::ofstream(pipeSocket(profile)).flush();
        if (c.inView) std::ofstream(inViewMark(profile)).flush();
        made.push_back({profile, c.serverRuns ? spawn(standIn(profile, kLasting)) : 0});
        if (c.serverRuns) {
            ASSERT_NE(serverOf(profile), 0) << c.name;
        }
    }
    // An office the user runs, and a folder of an older run, whose program cannot be told.
    const pid_t users = spawn(standIn(dir / "user-office", kLasting));
    const fs::path older = dir / "vetrix-office-Ab12Cd";
    fs::create_directories(older);
    const pid_t olders = spawn(standIn(older, kLasting));

    // One scan over every case at once.
    endStaleServers(dir);

    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(fs::exists(made[i].profile), !cases[i].stale);
        EXPECT_EQ(fs::exists(pipeSocket(made[i].profile)), !cases[i].stale);
        if (!made[i].server) continue;
        int status = 0;
        if (cases[i].stale) {
            // The stale servers are children of the test, so waitpid reaps them and shows they
            // died by SIGKILL.
            EXPECT_EQ(waitpid(made[i].server, &status, 0), made[i].server);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        } else {
            // WNOHANG returns 0 while the child has not changed state.
            EXPECT_EQ(waitpid(made[i].server, &status, WNOHANG), 0) << "still running";
        }
    }
    for (const pid_t untouched : {users, olders}) {
        int status = 0;
        EXPECT_EQ(waitpid(untouched, &status, WNOHANG), 0) << "still running";
    }
    EXPECT_TRUE(fs::exists(older));

    for (const Made& m : made) {
        // The index comes from the element's place in `made`, which matches its place in `cases`.
        if (m.server && !cases[&m - made.data()].stale) {
            kill(m.server, SIGKILL);
            waitpid(m.server, nullptr, 0);
        }
        fs::remove(pipeSocket(m.profile));
    }
    for (const pid_t p : {users, olders}) {
        kill(p, SIGKILL);
        waitpid(p, nullptr, 0);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vx::office
