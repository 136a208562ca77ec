/*
 * Times the marking benchmarks against a size-scaled limit: marking every passport by list,
 * marking a group while a second copy of this program keeps adding passports, marking by plan
 * status, and storing ages. The first two cases set CHEK on every passport beforehand with
 * markEveryPassport. Each timed call includes commitPendingWrites, so the time to write the marks
 * counts in the figure. In the two-station case the child is spawned before timing starts, then
 * stopped and reaped before the report, which also says how many passports it added meanwhile.
 * runSecondStation is the body that child runs.
 */
#include "bench/marking_cases.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/report.h"
#include "context/globals.h"
#include "dictionary/database_folder.h"
#include "dictionary/names.h"
#include "platform/store/record_file.h"
#include "registry/marking/age_synchronisation.h"
#include "registry/marking/marking_scans.h"
#include "registry/marking/passport_marking.h"

namespace vx::bench {

using namespace dct;

namespace {

constexpr double kLimitMs = 2000;

// The limit grows with the fixture's size through limitForSize; the line ends "ok" or "OVER", and
// `what` is appended as given, so callers begin it with a space.
void reportAgainstLimit(const std::string& name, double ms, const std::string& what = {}) {
    const double limit = limitForSize(kLimitMs);
    std::printf("%s ours_ms=%.1f limit_ms=%.0f %s%s\n", name.c_str(), ms, limit, ms < limit ? "ok" : "OVER",
                what.c_str());
    // Flushed at once, so each case's line is out before the next case starts, even when stdout is
    // a pipe.
    std::fflush(stdout);
}

// The second station of mark-all-<size>-two-stations: this program again, adding passports.
// Spawned, not forked: a fork would leave every page of this process copy-on-write,
// and the cases after it would pay a fault for each page they write to.
pid_t startSecondStation(const Fixture& fx) {
    std::string program = "vetrix-bench", station = kSecondStation, folder = fx.folder.string(),
                option = kPassportsOption, size = std::to_string(passports());
    // posix_spawn takes mutable char pointers, so the arguments live in local strings that must
    // outlast the call; the list ends with nullptr.
    char* const args[] = {program.data(), station.data(), folder.data(), option.data(), size.data(), nullptr};
    pid_t child = 0;
    // /proc/self/exe starts the same binary however this one was invoked; the program string is
    // only its argv[0].
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, environ) != 0)
        throw std::runtime_error("the second station did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // its files open, its first passports added
    return child;
}

// Walks PASPORT in its current order, setting CHEK to 1 on each record, and commits, so the timed
// case starts from stored marks.
void markEveryPassport() {
    Set(PASPORT);
    while (Next(PASPORT)) {
        PAS->CHEK = 1;
        Put(PASPORT);
    }
    store::commitPendingWrites();
}

}  // namespace

void markingCases(const Fixture& fx) {
    using namespace registry::marking;
    useFixtureRecords();
    markEveryPassport();
    reportAgainstLimit(sized("mark-all", passports()), millisecondsOf([] {
                           runMarking(7, MarkingPath::List);
                           store::commitPendingWrites();
                       }));

    glo::IDHOZ = 1;
    glo::IDFERM = 1;
    markEveryPassport();
    const pid_t station = startSecondStation(fx);
    bool anyRead = false;
    bool stored = false;
    // Counted before the timed marking, so the report's added_meanwhile is what the second station
    // stored during it.
    const int64_t before = Records(PASPORT);
    const double twoStations = millisecondsOf([&] { stored = markGroup(7, anyRead); });
    // SIGTERM is the only way the child's endless loop stops; waitpid reaps it, so its last
    // addition is finished before Records is read again.
    kill(station, SIGTERM);
    waitpid(station, nullptr, 0);
    reportAgainstLimit(sized("mark-all", passports()) + "-two-stations", twoStations,
                       std::string(stored ? " stored" : " NOT STORED") +
                           " added_meanwhile=" + std::to_string(Records(PASPORT) - before));

    reportAgainstLimit(sized("plan-status", passports()), millisecondsOf([] {
                           markByPlanStatus(16, {Decimal::fromMantissa(101, 1), Decimal(1)});
                           store::commitPendingWrites();
                       }));

    reportAgainstLimit(sized("age-sync", passports()), millisecondsOf([] {
                           storeAges();
                           store::commitPendingWrites();
                       }));
}

// The spawned child's body: it sets up the globals, chooses the folder given on its command line
// (with a trailing slash), opens the files and adds passports until the parent terminates it.
void runSecondStation(const std::string& folder) {
    glo::initialise();
    dct::chooseDatabaseFolder(folder + "/");
    openFiles();
    // A station entering passports, each committed at once, as a form's OK does.
    for (int i = 1;; ++i) {
        fillPassport(passports() + i);
        // ID is set to 10 * passports() + i, above the fixture's ids 1..passports(); for 100,000
        // passports the first is 1000001.
        PAS->ID = 10 * passports() + i;
        Add(PASPORT);
        store::commitPendingWrites();
        // A 2 ms pause after each commit, so at most about 500 passports a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace vx::bench
