/*
 * Writes one set of statement, act and expertise values into each marked record of the current
 * holding, farm and chosen measure. It also sets all four counts to 1 on each of those records
 * that is done with a staged measure. GroupScope and ExecutionValues read the caller's globals,
 * and executeMarked passes a per-record callback to rewriteFarmMeasures.
 */
#include "execution/group/group_execution.h"

#include "context/current.h"
#include "context/globals.h"
#include "measures/stage.h"

namespace vx::execution {

GroupScope GroupScope::current(MeasureKind kind) {
    // Each kind names its own global for the chosen measure.
    return {glo::IDHOZ.value(), glo::IDFERM.value(), glo::chosenMeasure(measures::measureKind(kind).chosenMeasure).value()};
}

ExecutionValues ExecutionValues::current() {
    ExecutionValues v;
    v.statementNumber = glo::NVEDJPIS.str();
    v.statementDate = glo::DVEDOPIS;
    v.statementDoc = glo::PUTVPDOC.str();
    v.actNumber = glo::NAKT.str();
    v.actDate = glo::DAKT;
    v.actDoc = glo::PUTAKTDOC.str();
    // The expertise values are read for both kinds but written only to diagnostic records.
    v.expertiseNumber = glo::NEKSP.str();
    v.expertiseDate = glo::DEKSP;
    v.expertiseDoc = glo::PUTEXPDOC.str();
    return v;
}

bool isDone(DoneRule rule, const MeasureFields& r) {
    // The act rule needs a non-blank act number and a nonzero act date.
    if (rule == DoneRule::Act) return !r.actNumber.blank() && r.actDate != 0;
    const bool expertise = r.expertiseNumber && !r.expertiseNumber->blank() && *r.expertiseDate != 0;
    // Otherwise a filled expertise number with a date counts, or an act number that parses to a
    // nonzero decimal together with a date. With this rule an act number of "0" is not done.
    return expertise || (!Decimal::fromText(r.actNumber.str()).isZero() && r.actDate != 0);
}

WriteTally executeMarked(MeasureKind kind, DoneRule rule, const GroupScope& scope, const ExecutionValues& v) {
    return rewriteFarmMeasures(kind, scope.holding, scope.farm, [&](const MeasureFields& r) {
        // Records of another scope, or with a mark other than 1, are skipped and the callback
        // returns false.
        if (r.holding.value() != scope.holding || r.farm.value() != scope.farm || r.measure.value() != scope.measure ||
            r.mark != 1)
            return false;
        r.statementNumber = v.statementNumber;
        r.statementDate = v.statementDate;
        r.statementDoc = v.statementDoc;
        r.actNumber = v.actNumber;
        r.actDate = v.actDate;
        r.actDoc = v.actDoc;
        if (r.expertiseNumber) {
            *r.expertiseNumber = v.expertiseNumber;
            *r.expertiseDate = v.expertiseDate;
            *r.expertiseDoc = v.expertiseDoc;
        }
        // A done record with a staged measure has its plan and done counts all set to 1,
        // overwriting any stored plan.
        if (isDone(rule, r) && measures::stageOf(r.measure.value()) != measures::Stage::None) {
            r.headsPlanned = 1;
            r.headsDone = 1;
            r.treatmentsPlanned = 1;
            r.treatmentsDone = 1;
        }
        // Returns true for each record the callback filled in.
        return true;
    });
}

}  // namespace vx::execution
