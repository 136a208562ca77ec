/*
 * Binds the MeasureFields references to the fields of one VPO or VDI record, so the form rules and
 * group execution can read and write either file through one view. The preventive overload leaves
 * the expertise and reaction pointers null, and the diagnostic overload points them into its
 * record.
 */
#include "execution/forms/measure_record.h"

#include <variant>

#include "dictionary/names.h"

namespace vx::execution {

MeasureFields measureFields(dct::VPORecord& r) {
    // Aggregate initialisation follows the member order of MeasureFields, so each entry must stay
    // in the same position as its field. The four nullptr entries fill the diagnostic-only
    // pointers.
    return {r.ID,       r.CHEK,    r.IDHOZ,  r.IDFERMA,  r.IDANIM,     r.VIDANIM, r.IDPOL, r.IDTASK, r.GLPLAN,
            r.GLVUP,    r.GOPLAN,  r.GOVUP,  r.DATATASK, r.IDPREPARAT, r.NORMA,   r.NOPIS, r.DOPIS,  r.VPDOC,
            r.AKTNOMER, r.AKTDATA, r.AKTDOC, nullptr,    nullptr,      nullptr,   nullptr, r.PRIM};
}

MeasureFields measureFields(dct::VDIRecord& r) {
    // In VDI the statement fields are NVED, DVED and PUTVPDOC, and the act document is PUTAKTDOC.
    // The last four fields are taken by address.
    return {r.ID,     r.CHEK,   r.IDHOZ,      r.IDFERMA,  r.IDANIM,   r.VIDANIM,  r.IDPOL,
            r.IDTASK, r.GLPLAN, r.GLVUP,      r.GOPLAN,   r.GOVUP,    r.DATATASK, r.IDPREPARAT,
            r.NORMA,  r.NVED,   r.DVED,       r.PUTVPDOC, r.AKTNOMER, r.AKTDATA,  r.PUTAKTDOC,
            &r.NEKSP, &r.DEKSP, &r.PUTEXPDOC, &r.REAKCIA, r.PRIM};
}

MeasureFields measureFields(MeasureKind kind) {
    // Visits the variant that holds the thread's buffer of this kind and dereferences whichever
    // alternative it holds. The matching overload is then chosen, so the returned references refer
    // to that buffer's fields.
    return std::visit([](const auto& file) { return measureFields(*file); }, measures::measureKind(kind).measures.file);
}

}  // namespace vx::execution
