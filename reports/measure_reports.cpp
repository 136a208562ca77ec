/*
 * Builds the table that lets one card and one control-list implementation serve both measure
 * kinds. commonFields wraps the fields that VPO and VDI records both carry into std::function
 * accessors. Each kind then adds its own document number, document date and scheme name.
 * measureLookups assembles the joins a run needs, and measureReportKind hands out the kind's row
 * of a static table that is built on the first call.
 */
#include "reports/measure_reports.h"

#include <array>

namespace vx::reports {

namespace {

using namespace dct;

// Each lambda captures file by copy and reads its record buffer only when called, so the accessors
// follow whatever record the run has loaded.
template <class R>
MeasureFields commonFields(const FileRef<R>& file) {
    MeasureFields f;
    f.ID = [file] { return file->ID; };
    f.DATATASK = [file] { return file->DATATASK; };
    f.AKTDATA = [file] { return file->AKTDATA; };
    // The three ids come out as Decimal through value(); the control lists group on their plain()
    // text.
    f.IDHOZ = [file] { return file->IDHOZ.value(); };
    f.IDFERMA = [file] { return file->IDFERMA.value(); };
    f.IDTASK = [file] { return file->IDTASK.value(); };
    f.IDANIM = [file] { return file->IDANIM.str(); };
    f.AKTNOMER = [file] { return file->AKTNOMER.str(); };
    return f;
}

MeasureFields preventiveFields() {
    MeasureFields f = commonFields(VPO);
    // Only the document fields and the scheme name differ between the kinds, so each kind sets
    // just these three on top of the common ones.
    f.docNumber = [] { return VPO->NOPIS.str(); };
    f.docDate = [] { return VPO->DOPIS; };
    f.schemeName = [] { return BOL->NAME.str(); };
    return f;
}

MeasureFields diagnosticFields() {
    MeasureFields f = commonFields(VDI);
    f.docNumber = [] { return VDI->NEKSP.str(); };
    f.docDate = [] { return VDI->DEKSP; };
    f.schemeName = [] { return TAS->NAME.str(); };
    return f;
}

}  // namespace

std::vector<report::Lookup> measureLookups(const MeasureReportKind& k, bool card) {
    data::FileManager& pasport = *Access::PASPORT;
    // Cards pass the passport as the place the farm and holding keys come from; lists pass null,
    // so those keys come from the measure record.
    const data::FileManager* place = card ? &pasport : nullptr;
    // The scheme is found by the record's IDTASK and the passport by holding, farm and ID; the
    // sex-age group, and on cards the species, take their keys from that passport, which is listed
    // before them.
    std::vector<report::Lookup> lookups = {{&*k.schemes(), measures::measureKind(k.kind).schemes.idKey, {"IDTASK"}},
                                           {&pasport, PAS_K7.index, {"IDHOZ", "IDFERMA", "ID"}},
                                           {&*Access::POLVOZ, POL_K1.index, {"IDPOL"}, &pasport}};
    if (card) lookups.push_back({&*Access::ANIMVID, ANI_K1.index, {"VIDANIM"}, &pasport});
    lookups.push_back({&*Access::FERMA, FER_K3.index, {"IDHOZ", "IDFERMA"}, place});
    lookups.push_back({&*Access::HOZ, HOZ_K1.index, {"IDHOZ"}, place});
    return lookups;
}

const MeasureReportKind& measureReportKind(measures::MeasureKind kind) {
    // A function-local static is initialized once, on the first call, even with concurrent
    // callers, and lives for the rest of the program.
    static const std::array kinds{
        MeasureReportKind{
            .kind = measures::MeasureKind::Preventive,
            .byAnimalKey = VPO_K10.index,
            .cardTieOrder = "+VPO:idhoz,+VPO:idferma,+VPO:vidanim,+VPO:idpol",
            .cardTitle = "Карта о запланированных и проведенных мероприятиях животному",
            .cardSubtitle = "(ветеринарно-профилактические)",
            .docNumberTitle = " № описи",
            .docDateTitle = "Дата описи",
            .schemeNameWidth = 28,
            .listTitle = "Контроль выполнения ветеринарно-профилактических мероприятий",
            .listHeadingShowsId = true,
            .listShowsDocDate = false,
            .listOwnerX = 124,
            .listDateX = 174,
            .fields = preventiveFields(),
        },
        MeasureReportKind{
            .kind = measures::MeasureKind::Diagnostic,
            .byAnimalKey = VDI_K10.index,
            .cardTieOrder = "+VDI:idtask",
            .cardTitle = "Карта запланированных и проведенных мероприятий животному",
            .cardSubtitle = "(ветеринарно-диагностические)",
            .docNumberTitle = "№ экспертизы",
            .docDateTitle = "Дата эксп.",
            .schemeNameWidth = 30,
            .listTitle = "Контроль выполнения диагностических мероприятий",
            .listHeadingShowsId = false,
            .listShowsDocDate = true,
            .listOwnerX = 121,
            .listDateX = 167,
            .fields = diagnosticFields(),
        },
    };
    return measures::byKind(kinds, kind);
}

}  // namespace vx::reports
