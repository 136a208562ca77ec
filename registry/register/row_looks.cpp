/*
 * Value-dependent rules for register rows: whether an act number is set, which style an animal's
 * birth-date cell takes, and whether a measure is done or overdue.
 */
#include "registry/register/row_looks.h"

#include "platform/core/text.h"

namespace vx::registry {

// Scans after left-justifying the text. "  007" becomes "007", and the first nonzero digit 7 gives
// true. "000", "A1" and an empty string give false.
bool actNumberSet(std::string_view aktnomer) {
    const std::string text = leftJustify(aktnomer);
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        if (c != '0') return true;
    }
    return false;
}

int birthDateStyle(const dct::PASPORTRecord& p) {
    // A nonzero act date alone is enough for style 1, even with a blank act number.
    if (p.AKTDATA > 0 || actNumberSet(p.AKTNOMER.str())) return 1;
    if (clip(p.PRICH.str()) == "Несанкцион") return 4;
    return 0;
}

bool measureDone(const measures::MeasureRecordView& m) { return m.act > 0 || m.expertise > 0; }

bool measureOverdue(const measures::MeasureRecordView& m, std::int32_t today) {
    return m.planned < today && !measureDone(m);
}

}  // namespace vx::registry
