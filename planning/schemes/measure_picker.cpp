/*
 * Runs the scheme list as a picker that fills a local optional, empty unless a scheme was chosen.
 */
#include "planning/schemes/measure_picker.h"

#include "planning/schemes/scheme_list_window.h"

namespace vx::planning::schemes {

using measures::MeasureKind;
using measures::Scheme;

std::optional<Scheme> pickMeasure(MeasureKind kind) {
    std::optional<Scheme> chosen;
    runSchemeList(kind, &chosen);
    return chosen;
}

}  // namespace vx::planning::schemes
