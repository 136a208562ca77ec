/*
 * Implements scheme planning and done-marking on a MeasureFields view. Both rules take the
 * measure's stage from stageOf and write only through the view's references.
 */
#include "execution/forms/measure_rules.h"

#include "measures/planned_date.h"
#include "measures/stage.h"

namespace vx::execution {

using measures::Stage;

namespace {

constexpr Byte kYoungStock = 1;
constexpr Byte kMainHerd = 2;

}  // namespace

void planFromScheme(const MeasureFields& r, const measures::Scheme& scheme, Byte herdGroup, int32_t birthDate,
                    int32_t today) {
    // A record with any nonzero act date is done and gets no new plan.
    if (r.actDate != 0) return;
    if (herdGroup != kMainHerd && herdGroup != kYoungStock) return;
    const Stage stage = measures::stageOf(r.measure.value());
    if (stage == Stage::None) return;
    const measures::PlanSet& set = herdGroup == kMainHerd ? scheme.mainHerd : scheme.youngStock;
    r.headsPlanned = set.heads;
    // For a second stage the treatment plan already stored is left as it is.
    if (stage != Stage::Second) r.treatmentsPlanned = set.treatments;
    // A planned date that is already stored is kept, and only the counts are replanned.
    if (r.planned != 0) return;
    // plannedDate yields nothing when there is no fixed date and no usable birth date, and then
    // the date stays 0.
    if (const auto date = measures::plannedDate(set.fixedDate, set.days, birthDate, today)) r.planned = *date;
}

void markDone(const MeasureFields& r) {
    // Only a positive act date counts here, whereas planning treats any nonzero date as done.
    if (r.actDate <= 0) return;
    const Stage stage = measures::stageOf(r.measure.value());
    if (stage == Stage::Second) {
        if (r.headsDone.isZero()) r.headsDone = 1;
        return;
    }
    if (stage == Stage::None) return;
    // Both counters must be zero. For example, headsDone 3 with treatmentsDone 0 stays 3/0.
    if (r.headsDone.isZero() && r.treatmentsDone.isZero()) {
        r.headsDone = 1;
        r.treatmentsDone = 1;
    }
}

}  // namespace vx::execution
