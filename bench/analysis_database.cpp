/*
 * Builds the analyses' records once and opens their files. useAnalysisDatabase opens nine files,
 * adds the books, and calls addRecords only when PASPORT is empty. addRecords writes task 12, then
 * for each holding and farm its passports with three VPO records each, plus as many identical
 * DVSEGO and PVSEGO count records; it commits once at the end.
 */
#include "bench/analysis_database.h"

#include <string>

#include "bench/window_steps.h"
#include "dictionary/names.h"
#include "platform/core/dates.h"
#include "platform/store/record_file.h"

namespace vx::bench {

using namespace dct;

const int32_t kPeriodFirst = makeDate(1, 1, 2025), kPeriodLast = makeDate(12, 31, 2025);

int countRecords() { return passports(); }

namespace {

// Measures 10 to 14 at stages .0, .1 and .2 (tenths of the id).
int64_t measureTenths(int i) { return (10 + i % 5) * 10 + i % 3; }

// Even i gives a planned record and odd i a done one, each with only its own date and amount set.
// The other date stays 0, so the SQL period test skips it. For example, i = 7 gives measure 12.1,
// species 2, a done record with GLVUP 8 dated kPeriodFirst + 7.
void fillCount(CountRecord& r, int holding, int farm, int i) {
    r.IDHOZ = holding;
    r.IDFERMA = farm;
    r.VIDANIM = i % 3 + 1;
    r.IDPOL = (i % 3 + 1) * 10;
    r.IDTASK = Decimal::fromMantissa(measureTenths(i), 1);
    r.CHPLAN = i % 2 == 0 ? 1 : 0;
    r.CHVUP = i % 2 == 0 ? 0 : 1;
    // One record in ten lies outside the period.
    const int32_t date = i % 10 == 0 ? kPeriodFirst - 30 : kPeriodFirst + i % 365;
    r.DATATASK = r.CHPLAN ? date : 0;
    r.DATAVUP = r.CHVUP ? date : 0;
    r.GLPVUP = r.CHPLAN ? 1 + i % 50 : 0;
    r.GLVUP = r.CHVUP ? 1 + i % 50 : 0;
}

void addRecords() {
    TAS->IDTASK = 12;
    TAS->NAME = "Туберкулинизация";
    TAS->VIDANIM = 1;
    Add(TASK);
    int passport = 0, count = 0;
    addHoldingsAndFarms(kAnalysisHoldings, kAnalysisFarmsPerHolding, [&](int h, int f) {
        // Each farm gets passports()/kAnalysisFarms passports and the remainder is dropped:
        // 100,000 passports give 200 per farm. fillPassport's holding and farm are then replaced
        // by this farm's.
        for (int n = 0; n < passports() / kAnalysisFarms; ++n) {
            fillPassport(++passport);
            PAS->IDHOZ = h;
            PAS->IDFERMA = f;
            Add(PASPORT);
            for (int m = 0; m < kAnalysisMeasuresPerPassport; ++m) {
                // i runs over every measure of every passport, so measure numbers and stages cycle
                // across all passports. Even i writes GLVUP and GOVUP 0, odd i writes 1.
                const int i = passport * kAnalysisMeasuresPerPassport + m;
                VPO->ID = passport;
                VPO->IDHOZ = h;
                VPO->IDFERMA = f;
                VPO->IDANIM = PAS->IDANIM;
                VPO->VIDANIM = PAS->VIDANIM;
                VPO->IDTASK = Decimal::fromMantissa(measureTenths(i), 1);
                VPO->GLPLAN = 1;
                VPO->GOPLAN = 1;
                VPO->GLVUP = i % 2;
                VPO->GOVUP = i % 2;
                VPO->DATATASK = PAS->DATAROG + 30 * m;
                Add(VPO);
            }
        }
        for (int n = 0; n < countRecords() / kAnalysisFarms; ++n) {
            ++count;
            fillCount(*DVSEGO, h, f, count);
            Add(DVSEGO);
            fillCount(*PVSEGO, h, f, count);
            Add(PVSEGO);
        }
    });
    store::commitPendingWrites();
}

}  // namespace

void chooseAnalysisDatabase(const Fixture& fx) {
    fx.chooseOwnDatabase("analysis");
}

void useAnalysisDatabase() {
    for (AccessRef f : {Access::HOZ, Access::FERMA, Access::PASPORT, Access::VPO, Access::DVSEGO, Access::PVSEGO,
                        Access::TASK, Access::ANIMVID, Access::POLVOZ}) {
        f->open();
        f->useFile();
    }
    addBooks();
    if (Records(PASPORT) == 0) addRecords();
}

}  // namespace vx::bench
