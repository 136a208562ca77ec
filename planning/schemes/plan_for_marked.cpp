/*
 * Implements planForMarked and its reports: one BulkWrite over PASPORT and the measure file, a
 * single scan of passports filtered by mark, species and herd, and one commit. Each passport's
 * date comes from its herd's plan set, and the counts of skipped animals feed reportPlan, which
 * speaks only for a stored plan.
 */
#include "planning/schemes/plan_for_marked.h"

#include <optional>
#include <string>

#include "dictionary/bulk_write.h"
#include "dictionary/names.h"
#include "platform/core/dates.h"
#include "platform/store/record_file.h"
#include "platform/ui/dialogs.h"
#include "windows/entry_ranges.h"

namespace vx::planning::schemes {

using measures::MeasureKind;
using measures::MeasureKindRow;
using measures::PlannedMeasure;
using measures::Scheme;
using measures::measureKind;

using namespace dct;

namespace {

// PAS:OSNMOL values for young stock and main herd; a passport with any other value is skipped
// without being counted.
constexpr Byte kYoungStock = 1;
constexpr Byte kMainHerd = 2;

}  // namespace

PlanOutcome planForMarked(MeasureKind kind, const Scheme& scheme) {
    PlanOutcome outcome;
    const MeasureKindRow& m = measureKind(kind);
    BulkWrite work(m.planCaption, {Access::PASPORT, m.measures.access});
    // A BulkWrite that could not start returns an outcome whose stored is false.
    if (!work.ok()) return outcome;
    store::Table& measures = work.table(m.measures.access);
    const int32_t today = clock::today();
    const ui::EntryRange dates = windows::plannedDateRange();
    work.table(Access::PASPORT).scan({}, [&](store::Position, const void* record) {
        const auto& p = *static_cast<const PASPORTRecord*>(record);
        // Returning true moves the scan on to the next passport; only passports with CHEK 1 and
        // the scheme's species go further.
        if (p.CHEK != 1 || p.VIDANIM.value() != scheme.species) return true;
        if (p.OSNMOL != kMainHerd && p.OSNMOL != kYoungStock) return true;
        const measures::PlanSet& set = p.OSNMOL == kMainHerd ? scheme.mainHerd : scheme.youngStock;
        const std::optional<int32_t> date = measures::plannedDate(set.fixedDate, set.days, p.DATAROG, today);
        if (!date) {
            ++outcome.withoutBirthDate;
            return true;
        }
        if (!dates.allows(Value(static_cast<long>(*date)))) {
            ++outcome.pastDateRange;
            return true;
        }
        // The record takes the passport's ids, the scheme's species and id, the set's heads and
        // treatments and the date; the two trailing fields stay empty.
        const PlannedMeasure planned{p.ID,     p.IDHOZ,     p.IDFERMA, p.IDANIM.str(), scheme.species, p.IDPOL,
                                     scheme.id, set.heads, set.treatments, *date, {}, {}};
        // A refused append makes the callback return what work.refused gives, and the commit below
        // still decides stored.
        if (!m.measures.append(measures, planned)) return work.refused(m.measures.access);
        ++outcome.added;
        return true;
    });
    outcome.stored = work.commit();
    return outcome;
}

void reportPlan(MeasureKind kind, const PlanOutcome& outcome) {
    const MeasureKindRow& m = measureKind(kind);
    reportPlan(m.planCaption, m.planDone, outcome);
}

void reportPlan(const std::string& caption, const std::string& done, const PlanOutcome& outcome) {
    // A plan that was not stored reports nothing here: neither success nor counts.
    if (!outcome.stored) return;
    ui::messageBox(caption, done);
    if (outcome.withoutBirthDate > 0)
        ui::messageBox(caption,
                       "Не запланировано животных без даты рождения: " + std::to_string(outcome.withoutBirthDate) +
                           ".|Укажите дату рождения в паспорте животного.");
    if (outcome.pastDateRange > 0)
        ui::messageBox(caption, "Не запланировано животных с датой мероприятия вне допустимой: " +
                                    std::to_string(outcome.pastDateRange) + ".|" +
                                    windows::plannedDateRange().allowed);
}

}  // namespace vx::planning::schemes
