/*
 * Hands the report the trimmed typed filter as its query, or queryFilter when the typed one is
 * blank.
 */
#include "registry/marking/report_handover.h"

#include "context/current.h"
#include "context/globals.h"
#include "platform/core/text.h"

namespace vx::registry::marking {

void handOverReportFilter(std::string_view queryFilter) {
    const std::string typed = trim(glo::GLO_FILTER);
    glo::leaveHandOver({.reportQuery = typed.empty() ? std::string(queryFilter) : typed});
}

}  // namespace vx::registry::marking
