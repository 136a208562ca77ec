/*
 * Imports a first list of animals from a workbook into PASPORT. runImport holds four files in use
 * and refuses a missing or mismatched place or a first row below 1. It reads columns B to H of the
 * chosen rows as one flat list of cells. readImportRow turns each seven-cell slice into a
 * passport, an empty row or a rejection. The passports go to addPassports, which rechecks the
 * farms under a BulkWrite on PASPORT and FERMA, numbers on from the highest ID and inserts. Its
 * commit decides success, and a summary of added, skipped and rejected rows follows.
 */
#include "exchange/animal_import.h"

#include <algorithm>

#include "dictionary/bulk_write.h"
#include "dictionary/files_in_use.h"
#include "dictionary/names.h"
#include "exchange/import_row.h"
#include "exchange/place_choice.h"
#include "platform/core/fields.h"
#include "office/excel_template.h"
#include "platform/core/dates.h"
#include "platform/core/text.h"
#include "platform/store/record_file.h"
#include "platform/ui/dialogs.h"

namespace vx::exchange {

using namespace dct;
using office::ExcelTemplate;

namespace {

constexpr const char* kCaption = "Первоначальный ввод данных";
// Only this many rejected rows are listed by number and reason; more are marked with " ...".
constexpr std::size_t kRejectedShown = 20;

struct RejectedRow {
    int64_t row;
    std::string reason;
};

// The outcome of reading every row: passports to add, the count of empty rows, and each rejected
// row with its sheet row number.
struct ReadSheet {
    std::vector<PASPORTRecord> passports;
    int64_t skipped = 0;
    std::vector<RejectedRow> rejected;
};

constexpr PlaceWords kPlaceWords{"Выберите хозяйство и ферму, в которые вводятся животные.",
                                 "Выберите хозяйство, в которое вводятся животные.",
                                 "Выберите ферму, в которую вводятся животные."};

std::optional<std::string> refusalOf(const ImportChoice& c) {
    if (auto missing = missingPlace(c.holding, c.farm, kPlaceWords)) return missing;
    // Reached only when missingPlace refused nothing, and the holding and farm are dereferenced
    // here.
    if (!farmOfHolding(FERMA.handle().database()->table(), *c.holding, *c.farm)) return kFarmOfAnotherHolding;
    if (c.firstRow < 1) return "Первая строка листа должна быть не меньше 1.";
    return std::nullopt;
}

// The species and groups the rows may name, as the books hold them now.
ImportBooks currentBooks() {
    ImportBooks books;
    books.today = clock::today();
    // The callback returns true to go on, so every species in the book is collected.
    ANIMVID.handle().database()->table().scan({}, [&](store::Position, const void* stored) {
        books.species.insert(static_cast<const ANIMVIDRecord*>(stored)->IDANIM.value());
        return true;
    });
    POLVOZ.handle().database()->table().scan({}, [&](store::Position, const void* stored) {
        const auto& g = *static_cast<const POLVOZRecord*>(stored);
        // A group is kept together with its species, so the same group code under another species
        // does not match.
        books.groups.insert({g.IDPOL.value(), g.IDVIDANIM.value()});
        return true;
    });
    return books;
}

ReadSheet readRows(const std::vector<std::string>& cells, const ImportChoice& c) {
    ReadSheet sheet;
    const ImportBooks books = currentBooks();
    // Steps seven cells at a time; a trailing slice of fewer than seven cells is not read.
    for (std::size_t at = 0; at + kImportColumns <= cells.size(); at += kImportColumns) {
        // The sheet row of the slice: with firstRow 5, the slice starting at cell 14 is row 5 +
        // 14/7 = 7.
        const int64_t row = c.firstRow + static_cast<int64_t>(at / kImportColumns);
        ImportedRow read = readImportRow(&cells[at], *c.holding, *c.farm, books);
        if (read.verdict == RowVerdict::Add) sheet.passports.push_back(std::move(read.passport));
        else if (read.verdict == RowVerdict::Empty) ++sheet.skipped;
        else sheet.rejected.push_back({row, std::move(read.reason)});
    }
    return sheet;
}

std::string summaryOf(const ReadSheet& s) {
    std::string text = "Добавлено: " + std::to_string(s.passports.size()) +
                       ". Пропущено пустых строк: " + std::to_string(s.skipped) +
                       ". Отклонено: " + std::to_string(s.rejected.size()) + ".";
    if (s.rejected.empty()) return text;
    const std::size_t shown = std::min(s.rejected.size(), kRejectedShown);
    text += "|Отклонены строки:";
    // With 25 rejections, 20 numbers are listed, then " ...", then the reasons of those same 20
    // rows.
    for (std::size_t i = 0; i < shown; ++i) text += (i ? ", " : " ") + std::to_string(s.rejected[i].row);
    if (s.rejected.size() > kRejectedShown) text += " ...";
    for (std::size_t i = 0; i < shown; ++i)
        text += "|Строка " + std::to_string(s.rejected[i].row) + ": " + s.rejected[i].reason + ".";
    return text;
}

}  // namespace

bool addPassports(std::vector<PASPORTRecord>& passports) {
    // When ok() is false nothing is attempted and false is returned.
    BulkWrite work(kCaption, {Access::PASPORT, Access::FERMA});
    if (!work.ok()) return false;
    // Under the write lock: another station may have renumbered or deleted the farm since it was chosen.
    for (const PASPORTRecord& p : passports)
        if (!farmOfHolding(work.table(Access::FERMA), p.IDHOZ, p.IDFERMA)) {
            // fail is followed by commit, whose result becomes this function's, so this failure
            // reaches the caller the same way as any other.
            work.fail("Запись изменена на другой станции.");
            return work.commit();
        }
    store::Table& table = work.table(Access::PASPORT);
    // The largest ID already in the file; the new passports are numbered on from it.
    const Decimal highest = table.highest(table.def().fieldIndex("ID"));
    // Numbers past a LONG's range would wrap into negative ones.
    if (!longHolds(highest + Decimal(static_cast<long long>(passports.size())))) {
        work.fail("Номера паспортов исчерпаны: новые животные не помещаются в файл.");
        return work.commit();
    }
    // The narrowing keeps the value, since highest is no more than the sum just checked.
    Long id = static_cast<Long>(highest.toInt64());
    for (PASPORTRecord& p : passports) {
        // Pre-increment: with highest 40 and three passports, the IDs are 41, 42 and 43.
        p.ID = ++id;
        // A failed insert stops the loop, and commit then decides the result.
        if (!work.insert(Access::PASPORT, &p)) break;
    }
    return work.commit();
}

ImportEnd runImport(const ImportChoice& choice) {
    ExcelTemplate excel;
    // A blank path closes the window with nothing said.
    if (clip(choice.workbookPath).empty()) return ImportEnd::CloseWindow;
    const FilesInUse files{Access::PASPORT, Access::FERMA, Access::ANIMVID, Access::POLVOZ};
    if (!files.ready()) return ImportEnd::Stopped;
    if (const auto refusal = refusalOf(choice)) {
        ui::messageBox(kCaption, *refusal);
        return ImportEnd::Stopped;
    }
    excel.open(choice.workbookPath);
    std::vector<std::string> cells;
    // With lastRow below firstRow nothing is read, but the workbook is still flushed so failed()
    // reflects the open.
    if (choice.lastRow >= choice.firstRow)
        cells = excel.readBlock(ExcelTemplate::cell("B", choice.firstRow), ExcelTemplate::cell("H", choice.lastRow));
    else excel.control().flush();
    if (excel.failed()) return ImportEnd::Stopped;

    ReadSheet sheet = readRows(cells, choice);
    // Nothing more is shown on failure; addPassports has already told the user why.
    if (!addPassports(sheet.passports)) return ImportEnd::Stopped;
    ui::messageBox(kCaption, "Ввод данных закончен!");
    ui::messageBox(kCaption, summaryOf(sheet));
    excel.show();
    return excel.failed() ? ImportEnd::Stopped : ImportEnd::Done;
}

}  // namespace vx::exchange
