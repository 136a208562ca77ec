/*
 * Exports marked animals into an Excel template, choosing a path by the window's variant: 99
 * refuses, 0 opens the template for filling by hand, and a fill variant writes a heading plus one
 * row per marked animal. fill checks the chosen holding and farm while four files are held in use
 * and reads the marked animals. It then releases the files, opens the workbook, writes the sheet
 * through writeExportSheet and shows it. glo::leaveSheet is set to zero rows first and to the
 * animal count only after the write succeeds.
 */
#include "exchange/animal_export.h"

#include "context/current.h"
#include "dictionary/files_in_use.h"
#include "exchange/marked_animals.h"
#include "exchange/place_choice.h"
#include "office/excel_template.h"
#include "platform/core/dates.h"
#include "platform/core/text.h"
#include "platform/ui/dialogs.h"

namespace vx::exchange {

using namespace dct;
using office::ExcelTemplate;

namespace {

constexpr const char* kResultCaption = "Результат обработки!";
constexpr const char* kDoneCaption = "Экспорт в Excel";

// Strings go to setLiteral and every other kind of value to setValue.
void writeCell(ExcelTemplate& excel, const ExportCell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell.value)) excel.setLiteral(cell.address, *text);
    else excel.setValue(cell.address, cell.value);
}

// The hand-filling notice comes before the path check, so it shows even when no template was
// chosen.
ExportEnd openForHand(const ExportChoice& choice) {
    ui::messageBox(kResultCaption, "Только для заполнения шаблона вручную.");
    ExcelTemplate excel;
    // clip drops trailing blanks, so a path of blanks counts as none and closes the window.
    if (clip(choice.templatePath).empty()) {
        ui::messageBox(kResultCaption, "Невыбран документ[файл].");
        return ExportEnd::CloseWindow;
    }
    excel.open(choice.templatePath);
    excel.show();
    return excel.failed() ? ExportEnd::Stopped : ExportEnd::Done;
}

constexpr PlaceWords kPlaceWords{"Выберите хозяйство и ферму, животные которых экспортируются.",
                                 "Выберите хозяйство, животные которого экспортируются.",
                                 "Выберите ферму, животные которой экспортируются."};

ExportEnd fill(const ExportChoice& choice) {
    ExcelTemplate excel;
    // Reset to zero rows at the start, so every early return leaves 0 rather than a count from an
    // earlier run.
    glo::leaveSheet({.lastRow = Decimal(0)});
    if (clip(choice.templatePath).empty()) return ExportEnd::CloseWindow;
    std::vector<ExportAnimal> animals;
    {
        // Scoped to the block: the files are held while the place is checked and the animals read,
        // and released before any Excel work.
        const FilesInUse files{Access::PASPORT, Access::ANIMVID, Access::POLVOZ, Access::FERMA};
        if (!files.ready()) return ExportEnd::Stopped;
        std::optional<std::string> refusal = missingPlace(choice.holding, choice.farm, kPlaceWords);
        // Reached only when missingPlace refused nothing, and the holding and farm are
        // dereferenced here.
        if (!refusal && !farmOfHolding(FERMA.handle().database()->table(), *choice.holding, *choice.farm))
            refusal = kFarmOfAnotherHolding;
        if (refusal) {
            ui::messageBox(kDoneCaption, *refusal);
            return ExportEnd::Stopped;
        }
        animals = markedAnimals(*choice.holding, *choice.farm);
    }
    excel.open(choice.templatePath);
    writeExportSheet(excel, exportSheet(choice, animals, clock::today()), choice.firstRow);
    // Flushed before failed() is read, so the check covers the writes just made.
    excel.control().flush();
    if (excel.failed()) return ExportEnd::Stopped;
    glo::leaveSheet({.lastRow = Decimal(static_cast<long long>(animals.size()))});
    ui::messageBox(kDoneCaption, "Экспорт в Excel завершен!");
    // An empty selection still gets the heading and the done message, followed by a note that
    // nothing was marked.
    if (animals.empty()) ui::messageBox(kDoneCaption, "Не было выделено животных!");
    excel.show();
    return excel.failed() ? ExportEnd::Stopped : ExportEnd::Done;
}

}  // namespace

void writeExportSheet(ExcelTemplate& excel, const ExportSheet& sheet, int64_t firstRow) {
    for (const ExportCell& cell : sheet.heading) writeCell(excel, cell);
    // With no rows only the heading is written; this also keeps rows.front() below from being read
    // on an empty list.
    if (sheet.rows.empty()) return;
    // As though each animal's row had been written and a row inserted below it: the
    // rows for all of them inserted at once, each formatted as the template's data row,
    // and their cells written as one block.
    excel.addRowsBelow(firstRow + 1, static_cast<int64_t>(sheet.rows.size()));
    // Values are flattened row by row, so every row must be as wide as the first for the block to
    // be a rectangle. For example, 3 animals of 4 cells each give 12 values.
    std::vector<office::CellInput> values;
    values.reserve(sheet.rows.size() * sheet.rows.front().size());
    for (const std::vector<ExportCell>& cells : sheet.rows)
        for (const ExportCell& cell : cells) values.push_back(cell.value);
    excel.setBlock(sheet.rows.front().front().address, sheet.rows.back().back().address, values);
}

ExportEnd runExport(const ExportChoice& choice) {
    // 99 is tested first and closes the window with its message.
    if (choice.variant == Decimal(99)) {
        ui::messageBox(kResultCaption, "Нет условий для заполнения шаблона.");
        return ExportEnd::CloseWindow;
    }
    if (choice.variant.isZero()) return openForHand(choice);
    if (isFillVariant(choice.variant)) return fill(choice);
    // A variant that is neither 0, 99 nor a fill variant does nothing.
    return ExportEnd::Nothing;
}

}  // namespace vx::exchange
