/*
 * Times three plan-execution analyses and the calculator's board against plain SQLite scans of the
 * same records, then times opening the calculator window. The analyses run inside one harness
 * procedure, which initialises the dictionary and opens the analyses' files on its own thread. The
 * procedure only stores medians and the board's sums line in captured locals, and the reports are
 * written after start returns. The SQLite sides run afterwards on the calling thread, each the
 * median of kRuns scans. The harness lives in an inner block, so it is gone before the fixture's
 * database is chosen again.
 */
#include "bench/analysis_cases.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "bench/analysis_database.h"
#include "bench/report.h"
#include "bench/sqlite_side.h"
#include "calculator/board.h"
#include "calculator/calculator_windows.h"
#include "context/globals.h"
#include "dictionary/dictionary.h"
#include "dictionary/names.h"
#include "execution/plan_analysis.h"
#include "platform/headless/harness.h"
#include "windows/window_table.h"

namespace vx::bench {

using namespace dct;
using execution::AnalysisScope;
using measures::MeasureKind;

namespace {

// Each side of a case runs this many times, the median counts.
constexpr int kRuns = 5;

// Totals by measure number. The id in tenths splits into the number k (1 to 2000, slot k-1) and a
// stage digit. Stages 0 and 1 add firstValue to first, stage 2 adds secondValue to second, and any
// other stage or a number out of range is dropped. For example, 121 adds to first[11], 122 adds to
// second[11], and 123 adds nothing.
struct Sums {
    std::array<int64_t, 2000> first{}, second{};
    void add(int64_t tenths, int64_t firstValue, int64_t secondValue) {
        const int64_t k = tenths / 10, stage = tenths % 10;
        if (k < 1 || k > 2000) return;
        if (stage <= 1) first[k - 1] += firstValue;
        else if (stage == 2) second[k - 1] += secondValue;
    }
};

// The journal analysis in plain SQLite: the holding's records in record order, summed by stage.
double sqliteJournalScan(int holding) {
    RawFile raw(glo::PUT6.str());
    Sums sums;
    // The summing sits inside the clock so that the SQLite side does the analysis's work, not only
    // the read.
    const double ms = millisecondsOf([&] {
        Statement read(raw.db(), "SELECT IDTASK, GLVUP, GOVUP FROM records WHERE IDHOZ = ? ORDER BY pos");
        read.bind(1, holding);
        while (read.step()) sums.add(read.integer(0), read.integer(1), read.integer(2));
    });
    return ms;
}

// The count records of a holding in the period, in record order, with `more`
// conditions: IDTASK, CHPLAN, CHVUP, GLPVUP, GLVUP to `each`.
template <class Each>
double sqliteCountScan(int holding, const std::string& more, Each each) {
    RawFile raw(glo::PUT8.str());
    return millisecondsOf([&] {
        // A record is in the period when either of its dates is nonzero and lies between ?2 and
        // ?3. `more` is pasted in before ORDER BY, so it must begin with AND.
        Statement
            read(raw.db(),
                 "SELECT IDTASK, CHPLAN, CHVUP, GLPVUP, GLVUP FROM records WHERE IDHOZ = ?1 AND "
                 "((DATATASK <> 0 AND DATATASK BETWEEN ?2 AND ?3) OR (DATAVUP <> 0 AND DATAVUP BETWEEN ?2 AND ?3))" +
                     more + " ORDER BY pos");
        read.bind(1, holding);
        read.bind(2, kPeriodFirst);
        read.bind(3, kPeriodLast);
        while (read.step()) each(read);
    });
}

// The calculator analysis in plain SQLite: plans and executions by stage.
double sqliteCalculatorScan(int holding) {
    Sums done, planned;
    // Done records (CHVUP 1) sum GLVUP and planned records (CHPLAN 1) sum GLPVUP. The same column
    // is passed as both values, so the stage alone picks the array.
    return sqliteCountScan(holding, "", [&](const Statement& r) {
        if (r.integer(2) == 1) done.add(r.integer(0), r.integer(4), r.integer(4));
        if (r.integer(1) == 1) planned.add(r.integer(0), r.integer(3), r.integer(3));
    });
}

// The board in plain SQLite: one measure number and species.
double sqliteBoardScan(int holding, int species, int measure) {
    // Holds planned heads, planned total, done heads and done total; heads counts stages 0 and 1,
    // total counts all three.
    int64_t sums[4] = {};
    return sqliteCountScan(holding, " AND VIDANIM = " + std::to_string(species), [&](const Statement& r) {
        const int64_t tenths = r.integer(0);
        // Only the asked measure's stages .0 to .2 count. For measure 12, ids 120, 121 and 122
        // pass, while 123 and 130 return.
        if (tenths / 10 != measure || tenths % 10 > 2) return;
        const bool heads = tenths % 10 != 2;
        if (r.integer(1) == 1) {
            if (heads) sums[0] += r.integer(3);
            sums[1] += r.integer(3);
        }
        if (r.integer(2) == 1) {
            if (heads) sums[2] += r.integer(4);
            sums[3] += r.integer(4);
        }
    });
}

}  // namespace

void analysisCases(const Fixture& fx) {
    // The analyses' folder is chosen before the procedure opens its files.
    chooseAnalysisDatabase(fx);
    {
        headless::Harness h;
        double journal = 0, counts = 0, board = 0;
        std::string boardLine;
        // The harness's first thread is the program's thread 1, which builds its managers itself.
        h.addProcedure("Analyses", [&] {
            // The procedure's thread initialises its own dictionary before it opens the files and,
            // on first use, writes their records.
            DCTINIT();
            useAnalysisDatabase();
            const execution::AnalysisSelection holding{AnalysisScope::Holding,
                                                       Decimal(1),
                                                       Decimal(1),
                                                       {kPeriodFirst, kPeriodLast}};
            journal = medianOf(kRuns, [&] {
                return millisecondsOf([&] {
                    execution::scanAnalysis(execution::AnalysisSource::Journal, MeasureKind::Preventive, holding);
                });
            });
            counts = medianOf(kRuns, [&] {
                return millisecondsOf([&] {
                    execution::scanAnalysis(execution::AnalysisSource::Calculator, MeasureKind::Diagnostic, holding);
                });
            });
            calculator::BoardSelection selection{MeasureKind::Diagnostic, holding, Decimal(1), Decimal(12)};
            std::optional<calculator::Board> shown;
            // shown is overwritten on each run, so the sums line comes from the last run. If no
            // run answers a board, boardLine stays empty.
            board = medianOf(kRuns, [&] { return millisecondsOf([&] { shown = calculator::runBoard(selection); }); });
            if (shown)
                boardLine =
                    "planned=" + shown->sums.treatmentsPlanned.plain() + " done=" + shown->sums.treatmentsDone.plain();
        });
        const ui::Outcome o = h.start("Analyses");
        // A refused start means no analysis ran and the timings are still zero, so the case stops
        // here.
        if (!o) throw std::runtime_error("analysis database: " + o.refusal);
        // The journal scan reads three VPO records per passport: 100,000 passports give 300,000,
        // the count used in the case name and the note.
        const int64_t measures = int64_t{passports()} * kAnalysisMeasuresPerPassport;
        reportAgainstLimit(sized("analysis-scan", measures).c_str(), journal,
                           medianOf(kRuns, [] { return sqliteJournalScan(1); }), limitForSize(1000),
                           "records=" + std::to_string(measures) + " passports=" + std::to_string(passports()) +
                               " farms=" + std::to_string(kAnalysisFarms));
        reportAgainstLimit(sized("calc-analysis-scan", countRecords()).c_str(), counts,
                           medianOf(kRuns, [] { return sqliteCalculatorScan(1); }), limitForSize(500),
                           "records=" + std::to_string(countRecords()));
        reportAgainstLimit(sized("board", countRecords()).c_str(), board,
                           medianOf(kRuns, [] { return sqliteBoardScan(1, 1, 12); }), limitForSize(500),
                           "records=" + std::to_string(countRecords()) + " " + boardLine);

        h.addProcedure("BRWvdi", [] { calculator::BRWvdi(windows::WindowTable{}); }, 25000);
        const double open = millisecondsOf([&] {
            if (const ui::Outcome started = h.start("BRWvdi"); !started)
                throw std::runtime_error("calculator: " + started.refusal);
        });
        int shown = 0;
        // A list counts as shown when its row 1 answers, so the count ranges from 0 to 4.
        for (const char* list : {"?BROWSE:1", "?LIST", "?LIST:2", "?LIST:3"}) shown += h.row(list, 1) ? 1 : 0;
        // This case has no SQLite side, so it prints directly with a fixed 100 ms limit and flags
        // 100 ms or more.
        std::printf("calc-open ours_ms=%.1f limit_ms=100 records=%d lists_shown=%d%s\n", open, countRecords(), shown,
                    open < 100 ? "" : " OVER LIMIT");
        std::fflush(stdout);
    }
    fx.chooseFixtureDatabase();
}

}  // namespace vx::bench
