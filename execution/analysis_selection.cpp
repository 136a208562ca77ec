/*
 * Builds the record scans behind an analysis. The current() methods read the holding, farm and
 * period globals. scanOf chooses between a keyed equality scan and a filtered read of the whole
 * file, and countScanOf adds the period's date conditions on top of either.
 */
#include "execution/analysis_selection.h"

#include "context/globals.h"
#include "platform/core/dates.h"

namespace vx::execution {

AnalysisPeriod AnalysisPeriod::current() { return {glo::DATABEGIN.toDayNumber(), glo::DATAEND.toDayNumber()}; }

AnalysisSelection AnalysisSelection::current(AnalysisScope scope) {
    return {scope, glo::IDHOZ.value(), glo::IDFERM.value(), AnalysisPeriod::current()};
}

std::vector<store::Condition> AnalysisPeriod::takes(int plannedDate, int doneDate) const {
    using store::Condition;
    // With both bounds empty the period adds no condition at all.
    if (first == 0 && last == 0) return {};
    // Example: first 100, last 0 gives date ≠ 0 and date ≥ 100, with no upper bound.
    auto holds = [&](int date) {
        std::vector<Condition> inside{Condition::notEqual(date, 0)};
        if (first != 0) inside.push_back(Condition::atLeast(date, first));
        if (last != 0) inside.push_back(Condition::atMost(date, last));
        return Condition::allOf(std::move(inside));
    };
    return {Condition::anyOf({holds(plannedDate), holds(doneDate)})};
}

store::ScanSpec AnalysisSelection::scanOf(const store::Table& records, int byPlace) const {
    const store::KeyDef& key = records.def().keys[byPlace];
    std::vector<Value> place{Value(holding)};
    if (scope == AnalysisScope::Farm) place.push_back(Value(farm));
    store::ScanSpec spec;
    // Example: scope Farm, holding 0, key without blanks: where key.fields[0] = 0 and
    // key.fields[1] = farm, with no key index set.
    if (holding.isZero() && !key.blanksKept) {
        for (std::size_t i = 0; i < place.size(); ++i)
            spec.where.push_back(store::Condition::equal(key.fields[i], place[i]));
        return spec;
    }
    spec.keyIndex = byPlace;
    spec.equal = std::move(place);
    return spec;
}

store::ScanSpec AnalysisSelection::countScanOf(const store::Table& records, int byPlace) const {
    store::ScanSpec spec = scanOf(records, byPlace);
    const store::FileDef& def = records.def();
    // The date conditions are appended to where on both of scanOf's paths.
    for (store::Condition& c : period.takes(def.fieldIndex("DATATASK"), def.fieldIndex("DATAVUP")))
        spec.where.push_back(std::move(c));
    return spec;
}

}  // namespace vx::execution
