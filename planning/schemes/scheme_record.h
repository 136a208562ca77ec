#pragma once
// What a scheme list leaves for other windows; the running thread's scheme buffer
// of either kind (BOLEZN and TASK share a design but not their field names) is
// the measure model's.

#include "measures/measure_kinds.h"

namespace vx::planning::schemes {

using measures::MeasureKind;
using measures::Scheme;
using measures::SchemeFields;
using measures::bufferedScheme;
using measures::schemeFields;

// What a row event of a scheme list leaves for other windows: the current measure
// (IDTASK, IDVIDANIM, TASNAME, TASKBOL) and the eight plan values.
void publishScheme(const Scheme& s);
// The plan values alone.
void publishPlanValues(const Scheme& s);

}  // namespace vx::planning::schemes
