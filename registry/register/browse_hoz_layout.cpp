/*
 * Builds the herd register window: it sets the caption, icon, font and resizing, then nests
 * columns and rows through one LayoutBuilder. The holdings and farms lists sit on the left, and
 * the passport panel, tools, search sheet, animal list and measure panels sit on the right, with
 * the font controls along the bottom. Each helper adds its controls to whichever column or row the
 * builder is inside when it is called, so the order of calls in layoutBrowsehoz sets the on-screen
 * order. Column definitions are attached last, because columns() finds each list in the finished
 * window by its control name.
 */
#include "registry/register/browse_hoz_layout.h"

#include "context/globals.h"
#include "dictionary/names.h"
#include "measures/measure_kinds.h"
#include "platform/ui/layout.h"
#include "registry/marking/marking_entries.h"
#include "registry/register/register_columns.h"
#include "registry/register/register_controls.h"
#include "registry/register/register_panels.h"
#include "windows/edit_buttons.h"

namespace vx::registry {

using namespace dct;
using ui::ListColumn;

namespace {

// Stacks the holdings list and the farms list, each eight rows tall and stretching, and gives each
// its own add/edit/delete row. The ":3" suffix and the empty suffix are what tell the two button
// sets apart; the tests press "?INSERT:3" to open the holding form.
void holdingsAndFarms(ui::LayoutBuilder& b) {
    b.column([&] {
        b.list(control::kHoldings, 8).stretch();
        b.row([&] { windows::editButtons(b, ":3", {"Добавить", "Редактировать", "Удалить"}); });
        b.list(control::kFarms, 8).stretch();
        b.row([&] { windows::editButtons(b, "", {"Добавить", "Редактировать", "Удалить"}); });
    });
}

// Read-only displays of the current passport's owner and address, the animal's inventory number,
// the animal name and the age-sex group name. Each display is handed the buffer field it shows.
void passportPanel(ui::LayoutBuilder& b) {
    b.prompt("[Паспорт]", "?STRING1:2");
    b.display("?PAS:FIO", PAS->FIO, "@s40").setTooltip("Владелец");
    b.display("?PAS:ADRES", PAS->ADRES, "@s40").setTooltip("Адрес (частный сектор)");
    b.display("?IDANIM", glo::IDANIM, "@s15").setTooltip("Инвентарный номер животного");
    b.display("?ANI:NAME", ANI->NAME, "@s20").setTooltip("Наименование животного");
    b.display("?POL:NAME", POL->NAME, "@s20").setTooltip("Наименование поло-возрастной группы");
}

// Every button here has empty text, so the tooltip is its only label; glo::TASKBOL is shown under
// the row.
void tools(ui::LayoutBuilder& b) {
    b.row([&] {
        b.button(control::kPrintAnimals, "", "p_print.ico").setTooltip("Список животных по условию");
        b.button(control::kPrintHoldings, "", "printN.ico").setTooltip("Список ЛПХ [+животные]");
        b.button(control::kSynchroniseAges, "", "spis_cloc_new.ico").setTooltip("Синхронизировать возраст");
        b.button(control::kRefresh, "", "tabstop.ico").setTooltip("[Обновить экран] или [По ширине содержимого]");
        b.button("?QUERY", "", "zoomD.ico").setTooltip("Запрос по условию");
    });
    b.display("?TASKBOL", glo::TASKBOL, "@s30");
}

// A single-tab sheet holding the search-field choice, bound to glo::SP_FIELD, the filter buttons
// and the two-line search text bound to glo::GLO_FILTER. The tests show that picking a new search
// field empties GLO_FILTER.
void search(ui::LayoutBuilder& b) {
    b.sheet("?CURRENTTAB", [&] {
        b.tab("?TAB:2", "По iD", [&] {
            b.row([&] {
                b.button(control::kHerdStructure, "", "struct_bd.ico").setTooltip("[Структура поголовья]");
                b.dropList(control::kSearchField, glo::SP_FIELD,
                           "|Произвольный|По фамилии|По адресу|По № животного|По № корпуса|По № группы|По наим.группы")
                    .setTooltip("Поле для поиска")
                    .stretch();
            });
            b.row([&] {
                b.button(control::kApplyFilter, "", "plus_flt.ICO").setTooltip("Применить фильтр");
                b.button(control::kRemoveFilter, "", "del_flt.ICO").setTooltip("Удалить фильтр");
                b.button(control::kBuildFilter, "", "hand_flt.ICO").setTooltip("Сформировать фильтр");
                b.prompt("[Табло поиска]", "?STRING1:4");
            });
            b.text("?GLO:FILTER", glo::GLO_FILTER, 2).stretch();
        });
    });
}

// The marking combo binds to the caller's string rather than a global. Because of this, two open
// registers keep separate marking choices, which the TwoRegistersKeepTheirOwnMarkingChoice test
// checks.
void animals(ui::LayoutBuilder& b, Str& marking) {
    b.column([&] {
         b.list(control::kAnimals, 16).stretch();
         b.row([&] {
             windows::editButtons(b, ":2", {"Добавить паспорт животного", "Редактировать паспорт", "Удалить паспорт"});
             ui::DropControl& modes = b.dropCombo(control::kMarking, marking, "@s80", marking::markingEntryList());
             modes.setTooltip("[Способы выделения для экспорта]\n[Установить/снять выделение]\n").stretch();
             // The combo's drop-down gets one 80-wide column with its own heading, through the
             // list model that change() returns.
             modes.change().setColumns({ListColumn("Способы выделения для экспорта", "@s80", 80)});
         });
     }).stretch();
}

// The preventive and the diagnostic panel: one definition, read for each kind.
void measurePanel(ui::LayoutBuilder& b, const RegisterPanel& p) {
    b.column([&] {
         b.prompt(p.prompt, p.promptControl);
         ui::Control& list = b.list(p.list, 6);
         // An empty listTip means no tooltip. The test reads the first character, so listTip must
         // not be null, only empty.
         if (*p.listTip) list.setTooltip(p.listTip);
         list.stretch();
         b.row([&] {
             b.button(p.printButton, "", "p_print.ico").setTooltip(p.printTip);
             // The suffix comes from updateNumber: 4 gives ":4" on the preventive panel and 5
             // gives ":5" on the diagnostic one, matching the tests' "?INSERT:4" and "?INSERT:5".
             windows::editButtons(b, ":" + std::to_string(p.updateNumber), {p.insertTip, p.changeTip, p.deleteTip});
             // Tool buttons follow the edit buttons in the order of the panel's tools array.
             for (const RegisterPanel::Tool& tool : p.tools)
                 b.button(tool.control, "", tool.icon).setTooltip(tool.tip);
         });
     }).stretch();
}

// One panel per entry of kMeasureKinds, in that order, side by side in the row the caller opened.
void measures(ui::LayoutBuilder& b) {
    for (measures::MeasureKind kind : measures::kMeasureKinds)
        measurePanel(b, registerPanel(kind));
}

// The font size spin is limited to 4 through 14; the two checks bind to glo::FONTG and glo::FONTN.
void fontControls(ui::LayoutBuilder& b) {
    b.row([&] {
        b.check(control::kFontBold, "Ж", glo::FONTG);
        b.spin(control::kFontSize, glo::SPIW, "@n2", Decimal(4), Decimal(14));
        b.check(control::kFontNormal, "Н", glo::FONTN);
    });
}

// Each list is looked up in the built window by its control name, so this must run after the whole
// layout exists. The measure lists take their columns from the same registerPanel entries that
// named their controls.
void columns(ui::Window& w) {
    showColumns(w.as<ui::ListControl>(control::kHoldings)->change(), holdingColumns());
    showColumns(w.as<ui::ListControl>(control::kFarms)->change(), farmColumns());
    ui::ListModel& animals = w.as<ui::ListControl>(control::kAnimals)->change();
    showColumns(animals, animalColumns());
    // The three headings are each tied to a column name of animalColumns(), after that column set
    // is shown.
    addHeading(animals, animalColumns(), "Владелец", "FIO", 2);
    addHeading(animals, animalColumns(), "Возраст животного", "VOZRASTG", 3);
    addHeading(animals, animalColumns(), "Выбытие животного", "PRICH", 3);
    for (measures::MeasureKind kind : measures::kMeasureKinds) {
        const RegisterPanel& panel = registerPanel(kind);
        showColumns(w.as<ui::ListControl>(panel.list)->change(), panel.columns);
    }
}

}  // namespace

void layoutBrowsehoz(ui::Window& w, Str& marking) {
    w.setCaption("Учёт поголовья, планирование мероприятий, выполнение");
    w.setIcon("baran.ico");
    w.setFont(ui::FontSpec{"Arial CYR"});
    w.setResize(ui::ResizeStrategy::Resize);
    // A single builder is shared by every helper below, and each helper adds to its current
    // container.
    ui::LayoutBuilder b(w);
    b.column([&] {
         b.row([&] {
              holdingsAndFarms(b);
              b.column([&] {
                   b.row([&] {
                        b.column([&] {
                            passportPanel(b);
                            tools(b);
                            search(b);
                        });
                        animals(b, marking);
                    }).stretch();
                   // Extra height goes to the animal list; the measure lists keep their pages.
                   b.row([&] { measures(b); });
               }).stretch();
          }).stretch();
         fontControls(b);
     }).stretch();
    // Runs only once every list control has been created above.
    columns(w);
}

}  // namespace vx::registry
