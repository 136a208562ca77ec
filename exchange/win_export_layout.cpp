/*
 * Builds the Excel export window: place pickers, one five-line list for each kind in
 * kExportMeasureLists with its prompt and tooltip, a stretching list of export templates, a
 * heading check box, and a row with the export button, start row, close button and
 * calculation-variant spin. The texts and column tables for each kind are built once into
 * function-local statics and picked by kind through measures::byKind. layoutWinExport places all
 * controls first and only then gives each list its columns, because w.as looks a list up by its
 * control name in the window.
 */
#include <array>

#include "context/current.h"
#include "dictionary/names.h"
#include "exchange/exchange_layouts.h"
#include "platform/ui/layout.h"

namespace vx::exchange {

using namespace dct;
using measures::MeasureKind;
using measures::measureKind;
using ui::ListColumn;

namespace {

// Three columns per kind, all read through the kind's scheme access: the scheme's name, id and
// species fields. The first two titles come from exportList(kind), so the column titles follow the
// list texts.
ColumnTable measureColumnsOf(MeasureKind kind) {
    const measures::MeasureKindRow& k = measureKind(kind);
    const measures::SchemeFieldNames& n = k.schemes.fields;
    return {{n.name, k.schemes.access, ListColumn(exportList(kind).nameTitle, "@s36", 30)},
            {n.id, k.schemes.access, ListColumn(exportList(kind).idTitle, "@n_9.1", 14).right()},
            {n.species, k.schemes.access, ListColumn("Вид животного", "@n5", 6).right()}};
}

}  // namespace

const ExportMeasureList& exportList(MeasureKind kind) {
    // Built on the first call. measures::byKind picks an entry by kind, so the entries keep the
    // order preventive then diagnostic, the same order as the form kinds array.
    static const std::array lists{
        ExportMeasureList{.prompt = "Перечень профилактических мероприятий",
                          .tip = "Наименование заболевания",
                          .nameTitle = "Профилактическое мероприятие",
                          .idTitle = "iD мероприятия",
                          .pickedName = &glo::ChosenMeasure::preventiveName},
        ExportMeasureList{.prompt = "Перечень диагностических мероприятий",
                          .tip = "Наименование мероприятия",
                          .nameTitle = "Диагностическое мероприятие",
                          .idTitle = "ID мероприятия",
                          .pickedName = &glo::ChosenMeasure::schemeName},
    };
    return measures::byKind(lists, kind);
}

const ColumnTable& exportMeasureColumns(MeasureKind kind) {
    // perKind runs measureColumnsOf once for each kind. The reference returned points into this
    // static, so it stays valid after the call.
    static const auto tables = measures::perKind(measureColumnsOf);
    return measures::byKind(tables, kind);
}

const ColumnTable& exportTemplateColumns() {
    // Five template columns bound to NAME, FNAME, VRASCH, STROKA1 and STROKA2, all with EXPORT
    // access. The table is static so the returned reference outlives the call.
    static const ColumnTable columns{{"NAME", Access::EXPORT,
                                      ListColumn("Наименование шаблона для экспорта", "@s60", 30)},
                                     {"FNAME", Access::EXPORT,
                                      ListColumn("Расположение  файла шаблона для экспорта", "@s128", 40)},
                                     {"VRASCH", Access::EXPORT,
                                      ListColumn("Вариант расчета для экспорта", "@n3", 4).right()},
                                     {"STROKA1", Access::EXPORT, ListColumn("Со строки", "@n7", 6).right()},
                                     {"STROKA2", Access::EXPORT, ListColumn("по строку", "@n7", 6).right()}};
    return columns;
}

// The list of a kind is the schemes' NAME control. The same name places the list in
// layoutWinExport and later finds it again to give it columns.
std::string exportMeasureList(MeasureKind kind) { return measureKind(kind).schemes.control("NAME"); }

void layoutWinExport(ui::Window& w, ExportWindowFields& f) {
    w.setCaption("Экспорт в Excel");
    w.setIcon("EXCEL.ICO");
    w.setResize(ui::ResizeStrategy::Surface);
    ui::LayoutBuilder b(w);
    b.column([&] {
         // The pickers go first; pickerColumns below expects their controls to exist already.
         placePickers(b, f.places);
         for (MeasureKind kind : kExportMeasureLists) {
             b.prompt(exportList(kind).prompt);
             b.list(exportMeasureList(kind), 5).setTooltip(exportList(kind).tip);
         }
         b.prompt("Шаблоны документов для экспорта в Excel");
         // Only the template list stretches, so extra window height goes to it.
         b.list("?EXP:NAME", 5).setTooltip("Наименование экспорта").stretch();
         b.check("?SHAPKA", "Печатать шапку [только произвольный отчет]", f.freeHeading);
         b.row([&] {
             b.button("?BUTTON9", "", "EXCEL.ICO").setTooltip("[Экспортировать в выбранный шаблон]");
             b.prompt("Печатать со строки", "?ROW1:PROMPT");
             b.display("?ROW1", f.firstRow, "@n5");
             b.button("?OK", "&Закрыть", "WAOk.ICO").setTooltip("Экспорт списка животных");
             b.prompt("Вариант расчета экспорта", "?VRASCH:PROMPT");
             // The spin keeps the calculation variant between 0 and 99, both ends included.
             b.spin("?VRASCH", f.variant, "@n3", Decimal(0), Decimal(99));
         });
     }).stretch();
    // Column set-up runs after b.column has placed every control, since each call looks its list
    // up by name.
    pickerColumns(w);
    for (MeasureKind kind : kExportMeasureLists)
        showColumns(w.as<ui::ListControl>(exportMeasureList(kind))->change(), exportMeasureColumns(kind));
    showColumns(w.as<ui::ListControl>("?EXP:NAME")->change(), exportTemplateColumns());
}

}  // namespace vx::exchange
