/*
 * Plans a standard card for marked animals and reports the outcome. planCard opens one bulk write
 * over the passports, the card lines and the kind's measure file, and reads the card's lines once.
 * For each passport with CHEK equal to 1, it then appends a planned measure for each line of that
 * animal's species. Animals skipped for a missing date or for a date out of range are counted. The
 * write is committed at the end, and the commit result goes into the outcome that reportCardPlan
 * hands to the shared scheme report.
 */
#include "planning/cards/card_plan.h"

#include <optional>
#include <vector>

#include "context/execution_numbers.h"
#include "dictionary/bulk_write.h"
#include "dictionary/names.h"
#include "platform/core/dates.h"
#include "platform/store/record_file.h"
#include "windows/entry_ranges.h"

namespace vx::planning::cards {

using measures::CardBook;
using measures::MeasureKind;
using measures::MeasureKindRow;
using measures::PlannedMeasure;
using measures::measureKind;
using measures::plannedDate;

using namespace dct;

namespace {

// The card's lines in record order, read once: they do not change while the plan runs.
std::vector<CardLineRecord> linesOf(store::Table& lines, const Decimal& card) {
    // When no record matches the card, the vector stays empty and the plan adds nothing.
    std::vector<CardLineRecord> out;
    lines.scan({}, [&](store::Position, const void* record) {
        const auto& line = *static_cast<const CardLineRecord*>(record);
        if (line.IDKARTIP.value() == card) out.push_back(line);
        return true;
    });
    return out;
}

}  // namespace

PlanOutcome planCard(MeasureKind kind, const Decimal& card) {
    PlanOutcome outcome;
    // Once, before the scan: the numbers a journal row left belong to that record, so the
    // group tools opened on the newly planned measures start from blank ones.
    glo::clearExecutionNumbers();
    const MeasureKindRow& m = measureKind(kind);
    BulkWrite work(m.cards.planCaption, {Access::PASPORT, m.cards.lineAccess, m.measures.access});
    // If the bulk write cannot start, the outcome keeps its defaults and nothing is stored.
    if (!work.ok()) return outcome;
    const std::vector<CardLineRecord> lines = linesOf(work.table(m.cards.lineAccess), card);
    store::Table& measures = work.table(m.measures.access);
    const int32_t today = clock::today();
    const ui::EntryRange dates = windows::plannedDateRange();
    work.table(Access::PASPORT).scan({}, [&](store::Position, const void* record) {
        const auto& p = *static_cast<const PASPORTRecord*>(record);
        if (p.CHEK != 1) return true;
        bool withoutBirthDate = false, pastDateRange = false;
        for (const CardLineRecord& line : lines) {
            // A line for another species, or one with a negative date, is passed over without
            // being counted.
            if (line.VIDANIM.value() != p.VIDANIM.value() || line.TASKDATA < 0) continue;
            const std::optional<int32_t> date = plannedDate(line.TASKDATA, line.DNEY, p.DATAROG, today);
            // A line for which plannedDate gives no date is counted as lacking a birth date.
            if (!date) {
                withoutBirthDate = true;
                continue;
            }
            // The same range the line form enforces: a date it would refuse is not planned but
            // counted.
            if (!dates.allows(Value(static_cast<long>(*date)))) {
                pastDateRange = true;
                continue;
            }
            const PlannedMeasure planned{p.ID,        p.IDHOZ,     p.IDFERMA,   p.IDANIM.str(), p.VIDANIM, p.IDPOL,
                                         line.IDTASK, line.GLPLAN, line.GOPLAN, *date,          line.IDPREPARAT,
                                         line.NORMA};
            // On a refused append the callback returns what work.refused gives, instead of going
            // on to the next line.
            if (!m.measures.append(measures, planned)) return work.refused(m.measures.access);
            ++outcome.added;
        }
        // These count animals, not lines. An animal with two undated lines and one good line adds
        // 1 record and 1 to withoutBirthDate.
        if (withoutBirthDate) ++outcome.withoutBirthDate;
        if (pastDateRange) ++outcome.pastDateRange;
        return true;
    });
    // stored holds the commit result, while added counts the appends made before it.
    outcome.stored = work.commit();
    return outcome;
}

void reportCardPlan(MeasureKind kind, const PlanOutcome& outcome) {
    const CardBook& c = measureKind(kind).cards;
    schemes::reportPlan(c.planCaption, c.planDone, outcome);
}

}  // namespace vx::planning::cards
