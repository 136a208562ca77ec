/*
 * Times the VPO journal on its own database: opening it, paging a 6,000-record farm to its end,
 * and switching its filter on and off, with each step reported against 100 ms. The database holds
 * 50 holdings of 10 farms with three VPO records per passport. A big eleventh farm is added to
 * holding 1 only after the open is timed. Records are written by harness procedures that first
 * initialise the dictionary on the harness's thread. The operation cases then run on the same
 * database before the fixture's database is chosen again.
 */
#include "bench/journal_cases.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/operation_cases.h"
#include "bench/report.h"
#include "bench/window_steps.h"
#include "dictionary/dictionary.h"
#include "dictionary/names.h"
#include "execution/journals/journals.h"
#include "platform/headless/harness.h"
#include "platform/store/record_file.h"
#include "windows/window_table.h"

namespace vx::bench {

using namespace dct;

namespace {

constexpr int kJournalHoldings = 50;
constexpr int kJournalFarmsPerHolding = 10;
constexpr int kRecordsPerPassport = 3;
constexpr int kBigFarmPassports = 2000;  // 6,000 records
constexpr double kStepLimitMs = 100;

void addAnimal(int id, int holding, int farm) {
    PAS->ID = id;
    PAS->IDHOZ = holding;
    PAS->IDFERMA = farm;
    PAS->IDANIM = "ИН" + std::to_string(100000 + id);
    PAS->VIDANIM = 1;
    PAS->DATAROG = 80000 + id % 3000;
    PAS->OSNMOL = 2;
    Add(PASPORT);
    for (int m = 1; m <= kRecordsPerPassport; ++m) {
        VPO->ID = id;
        VPO->IDHOZ = holding;
        VPO->IDFERMA = farm;
        VPO->IDANIM = PAS->IDANIM;
        VPO->VIDANIM = 1;
        // Measure ids 1.0, 2.0 and 3.0 match the three BOLEZN records. Only the first record
        // carries an act, dated one day after its task.
        VPO->IDTASK = Decimal::fromMantissa(10 * m, 1);
        VPO->DATATASK = PAS->DATAROG + 30 * m;
        VPO->AKTNOMER = m == 1 ? "12" : "";
        VPO->AKTDATA = m == 1 ? VPO->DATATASK + 1 : 0;
        Add(VPO);
    }
}

void addJournalDatabase() {
    openFiles();
    // BOLEZN is not among openFiles's files, so it is opened here.
    Access::BOLEZN->open();
    Access::BOLEZN->useFile();
    for (int m = 1; m <= kRecordsPerPassport; ++m) {
        BOL->ID = Decimal::fromMantissa(10 * m, 1);
        BOL->IDANIM = 1;
        BOL->NAME = "Мероприятие " + std::to_string(m);
        Add(BOLEZN);
    }
    int id = 0;
    addHoldingsAndFarms(kJournalHoldings, kJournalFarmsPerHolding, [&](int h, int f) {
        // Ids run on from 1 across all farms, with passports()/500 passports per farm.
        for (int n = 0; n < passports() / (kJournalHoldings * kJournalFarmsPerHolding); ++n) addAnimal(++id, h, f);
    });
    store::commitPendingWrites();
}

}  // namespace

void journalCases(const Fixture& fx) {
    fx.chooseOwnDatabase("journal");
    {
        const windows::WindowTable noTools;
        headless::Harness h;
        h.addProcedure("BrowseVPO", [&] { execution::BrowseVPO(noTools); });
        h.addProcedure("AddJournal", [] {
            DCTINIT();
            addJournalDatabase();
        });
        h.addProcedure("AddBigFarm", [] {
            // Farm 11 lies past holding 1's ten farms, and its animals' ids are offset by
            // passports().
            addBigFarm(kJournalFarmsPerHolding + 1, kBigFarmPassports,
                       [](int n) { addAnimal(passports() + n, 1, kJournalFarmsPerHolding + 1); });
        });
        play(h.start("AddJournal"), "journal database");

        const double open = millisecondsOf([&] { play(h.start("BrowseVPO"), "open"); });
        int shown = 0;
        for (const char* list : {"?BROWSE:1", "?LIST", "?LIST:2", "?LIST:3"}) shown += h.row(list, 1) ? 1 : 0;
        reportStep("journal-open", open, kStepLimitMs,
                   "passports=" + std::to_string(passports()) +
                       " vpo=" + std::to_string(int64_t{passports()} * kRecordsPerPassport) +
                       " farms=" + std::to_string(kJournalHoldings * kJournalFarmsPerHolding) +
                       " lists_shown=" + std::to_string(shown));

        play(h.start("AddBigFarm"), "big farm");
        play(h.window("BrowseVPO"), "journal");
        play(h.key("?LIST", "End"), "last farm");
        // The average page-down step is reported; the step count and the slowest step go into the
        // note.
        const Steps steps = pageDownToEnd(h, "?LIST:3");
        char figures[96];
        std::snprintf(figures, sizeof figures, "per_step records=%d steps=%d slowest_ms=%.1f",
                      kBigFarmPassports * kRecordsPerPassport, steps.count, steps.slowest);
        reportStep("journal-scroll", steps.average, kStepLimitMs, figures);

        // The filter button is pressed twice, on then off, and the slower of the two is the
        // reported step.
        const double on = millisecondsOf([&] { play(h.press("?FLT"), "filter on"); });
        const double off = millisecondsOf([&] { play(h.press("?FLT"), "filter off"); });
        std::snprintf(figures, sizeof figures, "on_ms=%.1f off_ms=%.1f records=%d", on, off,
                      kBigFarmPassports * kRecordsPerPassport);
        reportStep("journal-filter", std::max(on, off), kStepLimitMs, figures);
    }
    // Runs after the harness is gone, still on the journal database with its big farm.
    operationCases(kJournalFarmsPerHolding + 1);
    fx.chooseFixtureDatabase();
}

}  // namespace vx::bench
