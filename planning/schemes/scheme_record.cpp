#include "planning/schemes/scheme_record.h"

#include "context/current.h"

namespace vx::planning::schemes {

using measures::PlanSet;

void publishPlanValues(const Scheme& s) {
    const auto herd = [](const PlanSet& p) { return glo::HerdPlan{p.days, p.heads, p.treatments, p.fixedDate}; };
    glo::leavePlanValues(herd(s.mainHerd), herd(s.youngStock));
}

void publishScheme(const Scheme& s) {
    // Both names hold 30 characters: the name is cut to them.
    glo::leaveChosenMeasure({.scheme = s.id, .schemeName = s.name, .caption = s.name});
    glo::leaveAnimal({.species = s.species});
    publishPlanValues(s);
}

}  // namespace vx::planning::schemes
