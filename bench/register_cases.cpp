/*
 * Builds a separate register database of holdings, farms, passports and their measure records,
 * then drives the register window through a headless harness to time opening it, paging through
 * one big farm, and refilling its lists after another window's write. Named procedures are added
 * to the harness and started in order: AddRegister fills the database, Browsehoz opens the
 * register, AddBigFarm adds the big farm that is then scrolled. Each step is reported against the
 * same per-step limit. The fixture's database is chosen again at the end.
 */
#include "bench/register_cases.h"

#include <cstdio>
#include <string>

#include "bench/report.h"
#include "bench/window_steps.h"
#include "dictionary/dictionary.h"
#include "dictionary/names.h"
#include "platform/headless/harness.h"
#include "platform/store/record_file.h"
#include "platform/ui/desktop.h"
#include "registry/register/register_window.h"
#include "windows/window_table.h"

namespace vx::bench {

using namespace dct;

namespace {

// A database of its own beside the fixture's, shaped as a district's register.
constexpr int kRegisterHoldings = 50;
// Also numbers the big farm: kRegisterFarmsPerHolding + 1, that is 11, a farm after the last one
// holding 1 was given.
constexpr int kRegisterFarmsPerHolding = 10;
constexpr int kBigFarmPassports = 2000;
// One limit for all three reported steps: opening, one page-down step, and the refill.
constexpr double kStepLimitMs = 100;

// Two preventive and one diagnostic record for every animal, so each move reloads measure lists with rows.
void addMeasures() {
    // Takes its keys from PAS, so PAS must still hold the passport just added; the two preventive
    // records are dated DATAROG + 30 and + 60, the diagnostic one DATAROG + 45.
    for (int m = 1; m <= 2; ++m) {
        VPO->ID = PAS->ID;
        VPO->IDHOZ = PAS->IDHOZ;
        VPO->IDFERMA = PAS->IDFERMA;
        VPO->IDANIM = PAS->IDANIM;
        VPO->IDTASK = Decimal::fromMantissa(100 + m, 1);
        VPO->DATATASK = PAS->DATAROG + 30 * m;
        Add(VPO);
    }
    VDI->ID = PAS->ID;
    VDI->IDHOZ = PAS->IDHOZ;
    VDI->IDFERMA = PAS->IDFERMA;
    VDI->IDANIM = PAS->IDANIM;
    VDI->IDTASK = Decimal::fromMantissa(201, 1);
    VDI->DATATASK = PAS->DATAROG + 45;
    Add(VDI);
}

// Field values come from the id modulo small numbers so they vary across rows; for id 14: VIDANIM
// 3, IDPOL 32, OSNMOL 2, CHEK 1.
void addPassport(int id, int holding, int farm) {
    PAS->ID = id;
    PAS->IDHOZ = holding;
    PAS->IDFERMA = farm;
    PAS->FIO = "Владелец " + std::to_string(id % 997);
    PAS->ADRES = "ул. Садовая, " + std::to_string(id % 211);
    PAS->IDANIM = "ИН" + std::to_string(100000 + id);
    PAS->VIDANIM = id % 3 + 1;
    PAS->IDPOL = (id % 3 + 1) * 10 + id % 4;
    PAS->DATAROG = 80000 + id % 3000;
    PAS->OSNMOL = id % 5 == 0 ? 1 : 2;
    PAS->CHEK = id % 7 == 0 ? 1 : 0;
    Add(PASPORT);
    // Called right after Add, while PAS still holds this passport's fields.
    addMeasures();
}

// 50 holdings of 10 farms, 200 passports each, with their measure records.
void addRegister() {
    openFiles();
    int id = 0;
    addHoldingsAndFarms(kRegisterHoldings, kRegisterFarmsPerHolding, [&](int h, int f) {
        // Integer division: passports() / 500 per farm, so 100,000 gives 200, and any remainder is
        // not added.
        for (int n = 0; n < passports() / (kRegisterHoldings * kRegisterFarmsPerHolding); ++n) addPassport(++id, h, f);
    });
    store::commitPendingWrites();
}

}  // namespace

void registerCases(const Fixture& fx) {
    // The register gets a database of its own, so its additions leave the fixture's files
    // unchanged until chooseFixtureDatabase below.
    fx.chooseOwnDatabase("register");
    {
        // The block ends the harness and window table before the fixture's database is chosen
        // again.
        const windows::WindowTable noTools;
        headless::Harness h;
        h.addProcedure(
            "Browsehoz", [&] { registry::Browsehoz(noTools); }, 50000);
        // The harness's first thread is the program's thread 1, which builds its managers itself.
        h.addProcedure("AddRegister", [] {
            DCTINIT();
            addRegister();
        });
        // The big farm's passports are numbered after the register's, from passports() + 1, all on
        // holding 1.
        h.addProcedure("AddBigFarm", [] {
            addBigFarm(kRegisterFarmsPerHolding + 1, kBigFarmPassports,
                       [](int n) { addPassport(passports() + n, 1, kRegisterFarmsPerHolding + 1); });
        });
        play(h.start("AddRegister"), "register database");

        const double open = millisecondsOf([&] { play(h.start("Browsehoz"), "open"); });
        int shown = 0;
        // Counts which of the five lists has a row 1; lists_shown=5 means every list was filled.
        for (const char* list : {"?BROWSE:1", "?LIST", "?LIST:2", "?LIST:3", "?LIST:4"})
            shown += h.row(list, 1) ? 1 : 0;
        reportStep("register-open", open, kStepLimitMs,
                   "passports=" + std::to_string(passports()) +
                       " holdings=" + std::to_string(kRegisterHoldings) +
                       " farms=" + std::to_string(kRegisterHoldings * kRegisterFarmsPerHolding) +
                       " lists_shown=" + std::to_string(shown));

        play(h.start("AddBigFarm"), "big farm");
        play(h.window("Browsehoz"), "register");
        play(h.key("?LIST", "End"), "last farm");
        // pageDownToEnd gives the step count, their average and the slowest; the average is
        // checked against the limit, the others only printed.
        const Steps steps = pageDownToEnd(h, "?LIST:2");
        // snprintf cuts the text at 96 bytes rather than writing past the buffer.
        char figures[96];
        std::snprintf(figures, sizeof figures, "per_step passports=%d steps=%d slowest_ms=%.1f", kBigFarmPassports,
                      steps.count, steps.slowest);
        reportStep("register-scroll", steps.average, kStepLimitMs, figures);

        // Another window's whole-file write over the passports and both measure files:
        // the animal list and the measure lists read their pages again.
        const double refill = millisecondsOf([&] {
            // The timing covers the three announcements and the harness's wait that lets the lists
            // read their pages again.
            for (const char* file : {"PASPORT", "VPO", "VDI"}) ui::desktop().announceWrite(file);
            play(h.wait(0), "refill");
        });
        // The passport count includes the big farm's 2000.
        reportStep("register-refill-after-write", refill, kStepLimitMs,
                   "passports=" + std::to_string(passports() + kBigFarmPassports) + " files=3");
    }
    fx.chooseFixtureDatabase();
}

}  // namespace vx::bench
