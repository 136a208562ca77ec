/*
 * Runs the built program as a separate process and checks its exit statuses and what it prints.
 * The cases cover passed, failed, unparsable and unreadable scripts, fatal errors from damaged
 * record files, ending signals during an open form, and the usage. Each test works in a temporary
 * folder of its own that SetUp creates and TearDown removes. run writes the script there as
 * session.vxs and starts it headless with a fixed day.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/runtime/end_signals.h"
#include "tests/other_station.h"
#include "tests/script_run.h"

namespace {

namespace fs = std::filesystem;
using vx::testing::ProgramRun;

class VetrixBinary : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("VX_TEST_BINARY_DIR")) GTEST_SKIP() << "VX_TEST_BINARY_DIR is not set (run through ctest)";
        // The process id in the name keeps test processes running side by side from sharing a
        // folder, and remove_all clears what an earlier run left.
        folder_ = fs::path(::testing::TempDir()) / ("script_binary-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }

    // Passing other options replaces the fixed day rather than adding to it.
    ProgramRun run(const std::string& script, const std::string& options = "--today 08.12.2026") {
        const fs::path file = folder_ / "session.vxs";
        std::ofstream(file, std::ios::binary) << script;
        return *vx::testing::runScriptIn(file, folder_, options);
    }

    ProgramRun runWith(const std::string& arguments) { return *vx::testing::runProgram(arguments, folder_); }

    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(VetrixBinary, ExitStatusTellsPassedFailedAndUnreadable) {
    const ProgramRun passed = run("expect global SORT \"1\"\nexpect no-message\n");
    EXPECT_EQ(passed.status, 0) << passed.transcript;
    EXPECT_NE(passed.transcript.find("1: expect global SORT \"1\" -> ok"), std::string::npos) << passed.transcript;

    // ANIMVID is not on disk in a fresh folder, so the dump fails with status 1, and the file must
    // still be absent afterwards.
    const ProgramRun notOnDisk = run("dump file ANIMVID\n");
    EXPECT_EQ(notOnDisk.status, 1) << notOnDisk.transcript;
    EXPECT_NE(notOnDisk.transcript.find("FAILED at line 1: dump file ANIMVID: file ANIMVID ("), std::string::npos)
        << notOnDisk.transcript;
    EXPECT_FALSE(fs::exists(folder_ / "ANIMVID.TPS")) << "a dump must not create the file";

    const ProgramRun failed = run("expect global SORT \"1\"\nexpect global SORT \"0\"\n");
    EXPECT_EQ(failed.status, 1) << failed.transcript;
    EXPECT_NE(failed.transcript.find("FAILED at line 2: expect global SORT \"0\": SORT holds \"1\", not \"0\""),
              std::string::npos)
        << failed.transcript;

    const ProgramRun unknown = run("expect no-message\n\nfrobnicate\n");
    EXPECT_EQ(unknown.status, 2) << unknown.transcript;
    EXPECT_NE(unknown.transcript.find(":3: unknown command frobnicate"), std::string::npos) << unknown.transcript;

    // A missing file and a folder are passed straight to runWith, since run would first write a
    // script of its own.
    const struct {
        fs::path script;
        std::string reason;
    } unreadable[] = {
        {folder_ / "none.vxs", "No such file or directory"},
        {folder_, "it is a folder"},
    };
    for (const auto& u : unreadable) {
        const ProgramRun r = runWith("--headless --script '" + u.script.string() + "'");
        EXPECT_EQ(r.status, 2) << r.transcript;
        EXPECT_NE(r.transcript.find("cannot read the script " + u.script.string() + ": " + u.reason), std::string::npos)
            << r.transcript;
    }

    // A day that does not exist is a command-line problem and gives 2.
    EXPECT_EQ(run("expect no-message\n", "--today 31.02.2026").status, 2);

    // Text that is not a record file makes opening ANIMVID fatal, so starting its list window must
    // end the program with status 3 and the reason in the transcript.
    std::ofstream(folder_ / "ANIMVID.TPS", std::ios::binary) << "not a record file";
    // A fatal end leaves its windows' fibers unwound on purpose: a sanitizer build checks no leaks there.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const ProgramRun broken = run("start Browseanimvid\n");
    ::unsetenv("ASAN_OPTIONS");
    EXPECT_EQ(broken.status, 3) << broken.transcript;
    EXPECT_NE(broken.transcript.find("File animvid could not be opened.  Error: file is not a database."),
              std::string::npos)
        << "a fatal error says why before the program ends: " << broken.transcript;
}

// A reference file whose meta lost its label ends the program with status 3 when a window
// opens it, saying which file and what is wrong: a book, and the database list the frame
// opens at every start.
TEST_F(VetrixBinary, AReferenceFileWithoutItsLabelEndsTheProgramNamingIt) {
    // A clean session first creates both files, so each case below has existing files to damage.
    ASSERT_EQ(run("start BrowseBD\nclose\nstart Browseanimvid\nclose\n").status, 0);
    const struct {
        const char* disk;
        const char* damage;
        const char* session;
        std::string said;
    } cases[] = {
        {"ANIMVID.TPS",
         "DROP TABLE meta; CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT);"
         "INSERT INTO meta VALUES('label', NULL), ('layout', '1')",
         "start Browseanimvid\n", "File animvid could not be opened.  Error: в таблице meta значение «label» — NULL."},
        // Last: every start opens the database list.
        {"CONFIG.TPS", "DELETE FROM meta WHERE name = 'label'", "expect no-message\n",
         "File config could not be opened.  Error: в таблице meta нет строки «label»."},
    };
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disk);
        // Applies the case's SQL to the file on disk from outside the program, before the session
        // that must trip over it.
        ASSERT_TRUE(vx::testing::onOtherStation((folder_ / c.disk).string(), c.damage));
        const ProgramRun broken = run(c.session);
        EXPECT_EQ(broken.status, 3) << broken.transcript;
        EXPECT_NE(broken.transcript.find(c.said), std::string::npos) << broken.transcript;
    }
    ::unsetenv("ASAN_OPTIONS");
}

// A session ending, a closed terminal or Ctrl+C while a passport form is open: the command
// being played ends, every window closes as at the end of a script, the form gives its
// number back, and the status tells the signal.
TEST_F(VetrixBinary, AnEndingSignalClosesEveryWindowAndTheOpenFormGivesItsNumberBack) {
    std::string script = R"(window BrowseBD
key ?BROWSE:1 Alt+F10
press ?INSERT:4
type ?RID:NAME "Район"
press ?RID:CHEK
press ?OK
press ?INSERT
key ?KON:KOD Alt+F10
type ?KON:PATH "."
type ?KON:NAME "Учебная"
press ?OK
click ?LIST 1
window Main
menu "Планирование и учёт мероприятий" "БД животных, планирование"
press ?INSERT:3
type ?HOZ:IDHOZ "7"
type ?HOZ:NAME "Заречное"
press ?OK
press ?INSERT
type ?FER:IDFERM "3"
type ?FER:NAME "Луговая"
press ?OK
press ?INSERT:2
expect window Updatepasport
type ?PAS:FIO "Иванов"
)";
    // Time for the signal to come while the form is open.
    for (int i = 0; i < 2000; ++i) script += "wait 86400s\n";
    const fs::path passports = folder_ / "pasport.tps";
    // Returns -1 while the file does not exist, else its record count. The loop waits until the
    // count is 1, the number the open form reserves, and expects 0 once the signal has closed the
    // form.
    const auto stored = [&] {
        if (!fs::exists(passports)) return int64_t{-1};
        return vx::testing::countOnOtherStation(passports.string(), "SELECT count(*) FROM records");
    };
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(vx::rt::endSignalName(signal));
        // Each signal starts from an empty folder, so its count starts at -1 and nothing is left
        // over from the earlier round.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(folder_ / "session.vxs", std::ios::binary) << script;
        vx::testing::ScriptInBackground program(folder_ / "session.vxs", folder_, "--today 10.06.2025");
        ASSERT_GT(program.pid(), 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Polls every 5 ms for up to 60 s; the ASSERT after it fails the round if the form never
        // got that far.
        while (stored() != 1 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(stored(), 1) << "the form did not reserve its number";
        ::kill(program.pid(), signal);
        const ProgramRun run = program.finish();
        // For example, SIGTERM (15) must give 128 + 15 = 143.
        EXPECT_EQ(run.status, 128 + signal) << run.transcript;
        EXPECT_NE(run.transcript.find(std::string("ended by ") + vx::rt::endSignalName(signal) + " after line "),
                  std::string::npos)
            << run.transcript;
        EXPECT_EQ(stored(), 0);
    }
}

TEST_F(VetrixBinary, HelpPrintsTheUsageAndAWrongOptionAddsWhatIsWrong) {
    const struct {
        const char* arguments;
        int status;
        const char* said;  // "" when only the usage is printed
    } cases[] = {
        {"--help", 0, ""},
        {"--headless --help", 0, ""},
        {"--frobnicate", 2, "vetrix: unknown or incomplete option --frobnicate\n"},
        {"--dir /tmp", 2, "vetrix: --script, --dir and --today go with --headless, and it needs --script\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun r = runWith(c.arguments);
        EXPECT_EQ(r.status, c.status) << r.transcript;
        // A usage error prints "vetrix: " and the reason before the usage, and --help prints the
        // usage alone, so each transcript must start with said followed by the usage's first
        // words.
        EXPECT_TRUE(r.transcript.starts_with(std::string(c.said) + "usage: vetrix ")) << r.transcript;
        for (const char* told : {"--headless --script FILE [--dir FOLDER] [--today dd.mm.yyyy]", "--help", "exit status"})
            EXPECT_NE(r.transcript.find(told), std::string::npos) << told;
    }
}

}  // namespace
