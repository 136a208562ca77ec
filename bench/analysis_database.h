#pragma once
// The analyses' database beside the fixture's, which the analysis and report cases
// read: 50 holdings of 10 farms, the passports with three VPO records each, as many
// records as passports in each count file (DVSEGO, PVSEGO), and the diagnostic
// scheme of the board's measure, with the fixture's books. The first group that
// reads it makes it; the later ones find it made.

#include <cstdint>

#include "bench/fixture.h"

namespace vx::bench {

inline constexpr int kAnalysisHoldings = 50;
inline constexpr int kAnalysisFarmsPerHolding = 10;
inline constexpr int kAnalysisMeasuresPerPassport = 3;
inline constexpr int kAnalysisFarms = kAnalysisHoldings * kAnalysisFarmsPerHolding;
// Most count records fall in this year; one in ten before it.
extern const int32_t kPeriodFirst, kPeriodLast;
// As many records in each count file as there are passports.
int countRecords();

// Its folder chosen as the database (made when missing), the fixture's writes stored first.
void chooseAnalysisDatabase(const Fixture& fx);
// Its files open on the running thread, which has its managers (as the calculator window
// holds them open while its buttons run), with their records added when it has none.
void useAnalysisDatabase();

}  // namespace vx::bench
