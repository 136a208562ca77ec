/*
 * Runs the plan-execution analyses into a user-chosen Excel template. runAnalysis picks the
 * template, opens the records, the species book and the schemes, sums the selected records by
 * measure id through scanAnalysis, builds the species and scheme table, and writes the sheet. The
 * kKinds row for the source and kind gives the sum function, a sumRecords instance for one record
 * type, plus the flags for the plan column, the name padding, the end message and the folder
 * restore. The overloads of taken and countsOf are chosen by record type: the
 * std::derived_from<CountRecord> versions are more constrained, so count records get them and
 * journal records get the unconstrained ones.
 */
#include "execution/plan_analysis.h"

#include <concepts>
#include <map>
#include <optional>
#include <string>

#include "context/current.h"
#include "context/start_folder.h"
#include "dictionary/files_in_use.h"
#include "platform/core/text.h"
#include "platform/ui/dialogs.h"

namespace vx::execution {

using namespace dct;
using office::MeasureTotals;
using office::StageCounts;

namespace {

constexpr const char* kTemplateFilter = "Все файлы|*.*|Файлы Excel|*.xls;*.xlsx";
constexpr const char* kDoneCaption = "Экспорт в Excel";
constexpr std::size_t kSpeciesNameSize = 20;
constexpr std::size_t kSchemeNameSize = 36;

// A journal record of the place adds its done counters whatever its dates and marks.
template <class R>
store::ScanSpec taken(const store::Table& records, int byPlace, const AnalysisSelection& s) {
    // The scan is the selection's one over the place key, reading only the measure id and the two
    // done counters.
    store::ScanSpec spec = s.scanOf(records, byPlace);
    spec.fields = records.def().fieldIndexes({"IDTASK", "GLVUP", "GOVUP"});
    return spec;
}
template <class R>
StageCounts countsOf(const R& r) {
    // Journal records fill only the two done figures. The planned pair stays zero.
    return {r.GLVUP.value(), r.GOVUP.value(), Decimal(), Decimal()};
}

// A count record of the place adds its heads by its plan and done flags, when dated in the period.
template <std::derived_from<CountRecord> R>
store::ScanSpec taken(const store::Table& records, int byPlace, const AnalysisSelection& s) {
    // Count records use the count scan of the selection, which also reads the flags and the
    // planned heads.
    store::ScanSpec spec = s.countScanOf(records, byPlace);
    spec.fields = records.def().fieldIndexes({"IDTASK", "CHVUP", "GLVUP", "CHPLAN", "GLPVUP"});
    return spec;
}
template <std::derived_from<CountRecord> R>
StageCounts countsOf(const R& r) {
    // For example, CHVUP 1, GLVUP 12 and CHPLAN 0 give {12, 12, 0, 0}. A flag other than 1 adds
    // zero.
    const Decimal done = r.CHVUP == 1 ? r.GLVUP.value() : Decimal();
    const Decimal planned = r.CHPLAN == 1 ? r.GLPVUP.value() : Decimal();
    return {done, done, planned, planned};
}

template <class R>
void sumRecords(AccessRef file, int byPlace, const AnalysisSelection& selection, MeasureTotals& totals) {
    store::Table& records = file->table();
    // The callback returns true so the scan goes on to the end.
    records.scan(taken<R>(records, byPlace, selection), [&](store::Position, const void* stored) {
        const R& r = *static_cast<const R*>(stored);
        // Totals are keyed by IDTASK, so records of the same measure add up.
        totals.add(r.IDTASK.value(), countsOf(r));
        return true;
    });
}

// One analysis: the record source and measure kind it is looked up by, and the behaviour that row
// fixes.
struct AnalysisKind {
    AnalysisSource source;
    MeasureKind kind;
    void (*sum)(AccessRef, int, const AnalysisSelection&, MeasureTotals&);
    bool withPlan;
    bool clipSpeciesName;
    const char* doneText;
    bool restoresFolderAtEnd;
};

// Only the calculator rows read plan figures and restore the folder at the end. Their species-name
// and end-message flags differ between the two calculator kinds.
const AnalysisKind kKinds[] = {
    {.source = AnalysisSource::Journal,
     .kind = MeasureKind::Preventive,
     .sum = sumRecords<VPORecord>,
     .withPlan = false,
     .clipSpeciesName = false,
     .doneText = "Экспорт в Excel завершен!",
     .restoresFolderAtEnd = false},
    {.source = AnalysisSource::Journal,
     .kind = MeasureKind::Diagnostic,
     .sum = sumRecords<VDIRecord>,
     .withPlan = false,
     .clipSpeciesName = false,
     .doneText = "Экспорт в Excel завершен!",
     .restoresFolderAtEnd = false},
    {.source = AnalysisSource::Calculator,
     .kind = MeasureKind::Preventive,
     .sum = sumRecords<PVSEGORecord>,
     .withPlan = true,
     .clipSpeciesName = false,
     .doneText = "Экспорт в Excel завершен!?",
     .restoresFolderAtEnd = true},
    {.source = AnalysisSource::Calculator,
     .kind = MeasureKind::Diagnostic,
     .sum = sumRecords<DVSEGORecord>,
     .withPlan = true,
     .clipSpeciesName = true,
     .doneText = "Экспорт в Excel завершен!",
     .restoresFolderAtEnd = true},
};

// The records an analysis reads, and their key by holding and farm.
AccessRef recordsOf(const AnalysisKind& analysis) {
    const measures::MeasureKindRow& m = measures::measureKind(analysis.kind);
    // Journal analyses read the measure file and calculator analyses read the count file of the
    // same kind.
    return analysis.source == AnalysisSource::Journal ? m.measures.access : m.counts.access;
}
int byPlaceOf(const AnalysisKind& analysis) {
    const measures::MeasureKindRow& m = measures::measureKind(analysis.kind);
    return analysis.source == AnalysisSource::Journal ? m.measures.byPlace : m.counts.byPlace;
}

const AnalysisKind& analysisKind(AnalysisSource source, MeasureKind kind) {
    for (const AnalysisKind& k : kKinds)
        if (k.source == source && k.kind == kind) return k;
    // A combination not in the table falls back to the first row.
    return kKinds[0];
}

// The species in id order, each with its schemes in measure-id order; a scheme
// of a species not in the book has no row.
std::vector<office::SheetSpecies> sheetTable(const AnalysisKind& analysis) {
    std::map<Decimal, std::vector<office::SheetScheme>> schemesOf;
    for (const measures::Scheme& s : measures::schemesById(analysis.kind))
        schemesOf[s.species].push_back({s.id, padTo(s.name, kSchemeNameSize)});
    std::vector<office::SheetSpecies> table;
    store::ScanSpec byId;
    // The species book is scanned by key ANI_K1, so rows come out in that key's order.
    byId.keyIndex = ANI_K1.index;
    Access::ANIMVID->table().scan(byId, [&](store::Position, const void* stored) {
        const auto& species = *static_cast<const ANIMVIDRecord*>(stored);
        const std::string& name = species.NAME.str();
        // With clipSpeciesName the name is used as stored. Otherwise it is padded to 20
        // characters.
        office::SheetSpecies row{analysis.clipSpeciesName ? name : padTo(name, kSpeciesNameSize), {}};
        // A species without schemes still gets a row with no schemes. Schemes whose species is not
        // in the book are dropped.
        if (auto found = schemesOf.find(species.IDANIM.value()); found != schemesOf.end()) row.schemes = found->second;
        table.push_back(std::move(row));
        return true;
    });
    return table;
}

}  // namespace

MeasureTotals scanAnalysis(AnalysisSource source, MeasureKind kind, const AnalysisSelection& selection) {
    const AnalysisKind& analysis = analysisKind(source, kind);
    MeasureTotals totals;
    analysis.sum(recordsOf(analysis), byPlaceOf(analysis), selection, totals);
    return totals;
}

AnalysisEnd runAnalysis(AnalysisSource source, MeasureKind kind, AnalysisScope scope) {
    const AnalysisKind& analysis = analysisKind(source, kind);
    // The workbook is emptied before the dialog and set to the chosen path after it, so a
    // cancelled dialog leaves it empty.
    glo::leaveSheet({.workbook = ""});
    const std::optional<std::string> chosen = ui::fileDialog(measures::measureKind(kind).analysisTemplateTitle, kTemplateFilter);
    // Every run restores the start folder right after the dialog.
    glo::restoreStartFolder();
    // The path as chosen: a longer one than NAMEFILE holds still opens whole.
    const std::string path = clip(chosen.value_or(""));
    glo::leaveSheet({.workbook = path});
    // A cancelled dialog or an empty path ends the run before any file is opened.
    if (path.empty()) return AnalysisEnd::NoTemplate;

    const FilesInUse files{recordsOf(analysis), Access::ANIMVID, measures::measureKind(kind).schemes.access};
    // If any of the three files cannot be used, the run stops without scanning.
    if (!files.ready()) return AnalysisEnd::Stopped;
    const MeasureTotals totals = scanAnalysis(source, kind, AnalysisSelection::current(scope));
    const std::vector<office::SheetSpecies> table = sheetTable(analysis);

    office::ExcelTemplate excel;
    excel.open(path);
    office::writeAnalysisSheet(excel, table, totals, analysis.withPlan);
    // The completion message comes from the kind's row.
    excel.finish(kDoneCaption, analysis.doneText);
    if (analysis.restoresFolderAtEnd) glo::restoreStartFolder();
    // The run counts as Done only if no office call failed, including those of finish.
    return excel.failed() ? AnalysisEnd::Stopped : AnalysisEnd::Done;
}

}  // namespace vx::execution
