/*
 * Builds the cells of the two Excel lists the scheme windows print and writes them into a template
 * the user picks. schemeReferenceSheet walks the kind's schemes in id order. unplannedAnimalsSheet
 * lists the animals returned by unplannedAnimals, adding species and group names looked up in maps
 * built by namesById. printSchemeReference and printUnplannedAnimals pass fillTemplate a lambda
 * that builds the cells only when the needed files are ready, and otherwise an empty list.
 * fillTemplate asks for a path, remembers it in a global, opens the template, writes cells until
 * the office layer fails, and finishes the export.
 */
#include "planning/schemes/scheme_sheets.h"

#include <functional>
#include <map>
#include <optional>

#include "context/current.h"
#include "context/globals.h"
#include "dictionary/files_in_use.h"
#include "dictionary/names.h"
#include "office/excel_template.h"
#include "measures/measure_kinds.h"
#include "planning/schemes/open_table.h"
#include "planning/schemes/scheme_record.h"
#include "planning/schemes/unplanned_animals.h"
#include "platform/core/picture.h"
#include "platform/core/text.h"
#include "platform/ui/dialogs.h"

namespace vx::planning::schemes {

using measures::MeasureKind;
using measures::MeasureKindRow;
using measures::Scheme;
using measures::SchemeBook;
using measures::measureKind;

using namespace dct;
using office::ExcelTemplate;

namespace {

// Scheme names are padded to this width in column B.
constexpr int kSchemeNameSize = 36;

void eachScheme(store::Table& schemes, const SchemeBook& book, const std::function<void(const Scheme&)>& each) {
    store::ScanSpec byId;
    byId.keyIndex = book.idKey;
    // The callback returns true, so the scan goes on over every record in idKey order.
    schemes.scan(byId, [&](store::Position, const void* stored) {
        each(book.schemeOf(stored));
        return true;
    });
}

// The name of the first record of a book, in record order, for each id.
template <class Record, class IdOf>
std::map<Decimal, std::string> namesById(FileRefBase book, IdOf idOf) {
    // emplace does not overwrite an existing key, so the first record with a given id supplies the
    // name. A book that cannot be opened gives an empty map, and its D or E cells are then not
    // written.
    std::map<Decimal, std::string> names;
    if (store::Table* t = openTable(book))
        t->scan({}, [&](store::Position, const void* stored) {
            const auto& r = *static_cast<const Record*>(stored);
            names.emplace(idOf(r), r.NAME.str());
            return true;
        });
    return names;
}

// The template path is kept in the sheet's `kept` field; a path longer than its global holds is still opened whole.
void fillTemplate(std::string_view title, glo::SheetPathField kept, const std::function<SheetCells()>& cells) {
    // nullopt means the dialog was cancelled.
    const std::optional<std::string> chosen = ui::fileDialog(title, "Excel|*.xls|Все файлы|*.*");
    const std::string& held = glo::sheetPath(kept);
    // Cancelled with no template from before: the user changed their mind, nothing to open.
    if (!chosen && held.find_first_not_of(' ') == std::string::npos) return;
    ExcelTemplate excel;
    // The new path is stored before opening, so it stays held even when the open fails.
    if (chosen) glo::leaveSheetPath(kept, *chosen);
    excel.open(chosen ? *chosen : held);
    // Texts go in as the lists made them: some keep their blanks, as stored.
    for (const SheetCell& c : cells()) {
        // Writing stops at the first failure, but finish still runs and reports.
        if (excel.failed()) break;
        excel.setValue(c.address, c.value);
    }
    excel.finish("Экспорт в Excel", "Экспорт в Excel завершен!");
}

}  // namespace

SheetCells schemeReferenceSheet(MeasureKind kind) {
    const MeasureKindRow& m = measureKind(kind);
    SheetCells cells{{"A1", std::string("Справочник")}, {"A2", std::string(m.referenceTitle)}};
    // The row is incremented before each write, so the first scheme lands on row 5. With no
    // schemes the row stays 4; with two it ends on 6.
    int64_t row = 4;
    if (store::Table* schemes = openTable(m.schemes.file))
        eachScheme(*schemes, m.schemes, [&](const Scheme& s) {
            ++row;
            cells.push_back({ExcelTemplate::cell("A", row), s.id});
            cells.push_back({ExcelTemplate::cell("B", row), padTo(s.name, kSchemeNameSize)});
            cells.push_back({ExcelTemplate::cell("C", row), s.species});
        });
    // The sheet's last row stays the current sheet row, which the export and import windows start from.
    glo::leaveSheet({.row = Decimal(row)});
    return cells;
}

SheetCells unplannedAnimalsSheet(MeasureKind kind, const Decimal& measureId, const Decimal& species,
                                 std::string_view measureName) {
    // The heading is written even when no animal follows.
    SheetCells cells{{"A3", clip(measureName)}};
    const std::vector<UnplannedAnimal> animals = unplannedAnimals(kind, measureId, species);
    // With no animals, the species and group books are never opened.
    if (animals.empty()) return cells;
    const auto speciesNames =
        namesById<ANIMVIDRecord>(ANIMVID, [](const ANIMVIDRecord& r) { return r.IDANIM.value(); });
    const auto groupNames = namesById<POLVOZRecord>(POLVOZ, [](const POLVOZRecord& r) { return r.IDPOL.value(); });
    // As with the reference list, pre-increment puts the first animal on row 6 and numbers it 1.
    int64_t row = 5;
    int64_t number = 0;
    for (const UnplannedAnimal& a : animals) {
        ++row;
        ++number;
        const auto cell = [row](const char* column) { return ExcelTemplate::cell(column, row); };
        cells.push_back({cell("A"), number});
        cells.push_back({cell("B"), int64_t{a.id}});
        cells.push_back({cell("C"), a.inventory});
        // A species or group id missing from its book writes no cell, so the template's own
        // content stays there.
        if (auto it = speciesNames.find(a.species); it != speciesNames.end()) cells.push_back({cell("D"), it->second});
        if (auto it = groupNames.find(a.group); it != groupNames.end()) cells.push_back({cell("E"), it->second});
        cells.push_back({cell("F"), formatDate(a.birthDate)});
        cells.push_back({cell("G"), a.owner});
        cells.push_back({cell("H"), a.address});
    }
    return cells;
}

void printSchemeReference(MeasureKind kind) {
    fillTemplate("Выбор файла Шаблон Справка.xls", &glo::Sheet::document, [kind] {
        SheetCells cells;
        // The FilesInUse object lives through the build. When the files are not ready the cells
        // stay empty, but the template is still opened and finished.
        const FilesInUse files{measureKind(kind).schemes.access};
        if (files.ready()) cells = schemeReferenceSheet(kind);
        return cells;
    });
}

void printUnplannedAnimals(MeasureKind kind) {
    fillTemplate("Список животных с незапланированными мероприятиями", &glo::Sheet::workbook, [kind] {
        SheetCells cells;
        const FilesInUse files{Access::PASPORT, measureKind(kind).measures.access, Access::ANIMVID, Access::POLVOZ};
        // The globals are read when the fill runs, so the list is for whatever the last row event
        // published.
        if (files.ready()) cells = unplannedAnimalsSheet(kind, glo::IDTASK, glo::IDVIDANIM, glo::TASNAME.str());
        return cells;
    });
}

}  // namespace vx::planning::schemes
