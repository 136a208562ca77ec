/*
 * Checks the row-look rules of the register list: which style a passport's birth-date cell gets
 * from its act and disposal reason, and when a planned measure counts as overdue or done. Each
 * case builds a bare record, sets only the fields under test and calls the rule directly.
 */
#include <gtest/gtest.h>

#include "registry/register/row_looks.h"

namespace vx::registry {
namespace {

TEST(BirthDateStyle, ShowsDisposalByActFirstThenUnsanctionedReason) {
    struct Case {
        int aktdata;
        const char* aktnomer;
        const char* prich;
        int style;
    } cases[] = {
        {0, "", "", 0},           {0, "12", "", 1},
        {0, "  7/а", "", 1},      {0, "№12", "", 0},  // no leading number
        {0, "000", "", 0},        {80000, "", "Несанкцион", 1},
        {0, "", "Несанкцион", 4}, {0, "", "Продажа", 0},
    };
    // An act date, or an act number that starts with a nonzero number, gives 1 and wins over the
    // reason; the reason alone gives 4 only for Несанкцион.
    for (const Case& c : cases) {
        dct::PASPORTRecord p;
        p.AKTDATA = c.aktdata;
        p.AKTNOMER = c.aktnomer;
        p.PRICH = c.prich;
        EXPECT_EQ(birthDateStyle(p), c.style) << c.aktdata << " '" << c.aktnomer << "' " << c.prich;
    }
}

using measures::MeasureKind;

bool overdue(MeasureKind kind, const void* record, std::int32_t today) {
    return measureOverdue(measures::measureKind(kind).measures.viewOf(record), today);
}
bool done(MeasureKind kind, const void* record) { return measureDone(measures::measureKind(kind).measures.viewOf(record)); }

TEST(MeasureLooks, AMeasurePlannedBeforeTodayIsOverdueUntilDone) {
    const std::int32_t today = 80000;
    dct::VPORecord v;
    v.DATATASK = today - 1;
    EXPECT_TRUE(overdue(MeasureKind::Preventive, &v, today));
    // AKTDATA marks a preventive measure as done, and that clears overdue.
    v.AKTDATA = today;
    EXPECT_FALSE(overdue(MeasureKind::Preventive, &v, today));
    v.AKTDATA = 0;
    // A task planned for today itself is not yet overdue.
    v.DATATASK = today;
    EXPECT_FALSE(overdue(MeasureKind::Preventive, &v, today));

    dct::VDIRecord d;
    d.DATATASK = today - 1;
    EXPECT_TRUE(overdue(MeasureKind::Diagnostic, &d, today));
    EXPECT_FALSE(done(MeasureKind::Diagnostic, &d));
    // For diagnostic measures DEKSP marks the measure as done.
    d.DEKSP = today;
    EXPECT_FALSE(overdue(MeasureKind::Diagnostic, &d, today));
    EXPECT_TRUE(done(MeasureKind::Diagnostic, &d));
}

}  // namespace
}  // namespace vx::registry
