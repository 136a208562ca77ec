/*
 * Lays out the scheme list window and builds the column table its browse and layout share. For
 * each scheme book, columnsOf lists the id column with icons, the name, the joined species name
 * and, when the book asks for it, the species id. Two plan sets of four columns follow: the main
 * herd first, then the young stock. schemeListColumns builds each kind's table once, and both the
 * list window's Init and layoutSchemeList read it. layoutSchemeList places the list, the edit
 * buttons and a tab holding the plan and select buttons, then shows the columns, freezing two and
 * heading each plan set.
 */
#include "context/globals.h"
#include "dictionary/names.h"
#include "planning/schemes/schemes_layouts.h"
#include "platform/ui/layout.h"

namespace vx::planning::schemes {

using measures::MeasureKind;
using measures::SchemeBook;
using measures::SchemeFieldNames;
using measures::byKind;
using measures::measureKind;
using measures::perKind;

using namespace dct;
using ui::ListColumn;

namespace {

// Columns are named by their fields. Numbers and dates take the width of their
// titles (the renderer fits them); texts their own.
ColumnTable columnsOf(const SchemeBook& k) {
    const SchemeFieldNames& n = k.fields;
    // withIcons on the id column is what lets SchemeBrowse's check-box icon appear there.
    ColumnTable c{{n.id, k.access, ListColumn("ID мероприятия", "@n_8.1b").right().withIcons()},
                  {n.name, k.access, ListColumn("Наименование мероприятия", "@s36", 36)},
                  {"ANI:NAME", Access::ANIMVID, "NAME", ListColumn("Вид животного", "@s20", 20)}};
    // Only books with speciesIdColumn set get this column, so the plan sets start one column later
    // in them.
    if (k.speciesIdColumn) c.push_back({n.species, k.access, ListColumn("ID вида животного", "@n5b").right()});
    // Each call appends the four columns in the order heads, treatments, fixed date, days, so a
    // set always spans four consecutive columns; addHeading relies on that count.
    const auto planSet = [&](const char* heads, const char* treatments, const char* fixedDate, const char* dateTitle,
                             const char* days) {
        c.push_back({heads, k.access, ListColumn("Голов, план", kPlanCountPicture).right()});
        c.push_back({treatments, k.access, ListColumn("Головообработок, план", kPlanCountPicture).right()});
        c.push_back({fixedDate, k.access, ListColumn(dateTitle, kPlanDatePicture)});
        c.push_back({days, k.access, ListColumn("Провести через N дней со дня рождения", kPlanDaysPicture).right()});
    };
    planSet(n.heads, n.treatments, n.fixedDate, "Предопределённая дата", n.days);
    // The young-stock set differs from the main set only in its fields and its date title.
    planSet(n.youngHeads, n.youngTreatments, n.youngFixedDate, "Дата мероприятия", n.youngDays);
    return c;
}

}  // namespace

const ColumnTable& schemeListColumns(MeasureKind kind) {
    // The function-local static builds the tables once on first use; the returned references stay
    // valid for the rest of the run.
    static const auto tables = perKind([](MeasureKind k) { return columnsOf(measureKind(k).schemes); });
    return byKind(tables, kind);
}

void layoutSchemeList(ui::Window& w, MeasureKind kind) {
    const SchemeBook& k = measureKind(kind).schemes;
    w.setCaption(k.listCaption);
    w.setIcon("medic.ico");
    w.setResize(k.listResize);
    ui::LayoutBuilder b(w);
    // Kept as a lambda so the same species display goes first or last in the row, depending on
    // speciesNameFirst.
    const auto speciesName = [&] { b.display("?ANI:NAME", ANI->NAME, "@s20").setTooltip("Наименование животного"); };
    b.column([&] {
         b.list("?BROWSE:1", 10)
             .stretch()
             .setTooltip(std::string(k.listTipTitle) +
                         "\n\nAlt+P - печать справочника\nAlt+X - список животных [незапланировано]");
         b.row([&] {
             b.button("?INSERT:3", k.insertCaption);
             b.button("?CHANGE:3", "Изменить");
             ui::Control& remove = b.button("?DELETE:3", "Удалить");
             // A tip whose first character is the terminator sets neither tooltip nor status text.
             if (*k.deleteTip) remove.setTooltip(k.deleteTip).setStatusText(k.deleteTip);
         });
         b.sheet("?CURRENTTAB", [&] {
             b.tab("?TAB:2", k.tabTitle, [&] {
                 b.row([&] {
                     if (k.speciesNameFirst) speciesName();
                     // This shows glo::IDTASK, which a highlighted row's publishScheme changes
                     // before the window redraws.
                     b.display("?IDTASK", glo::IDTASK, "@n_8.1b");
                     // At its text's own size the caption would touch the button's edges.
                     ui::Control& plan = b.button("?BUTTON4", "Запланировать отмеченным").setWidth(31);
                     plan.setTextColour(k.planColour);
                     if (*k.planTip) plan.setTooltip(k.planTip);
                     b.button("?SELECT", "Выбрать");
                     // Exactly one of the two speciesName calls runs, so the display appears once.
                     if (!k.speciesNameFirst) speciesName();
                 });
             });
         });
     }).stretch();
    // The list control is looked up by name after the builder has created it.
    ui::ListModel& look = w.as<ui::ListControl>("?BROWSE:1")->change();
    const ColumnTable& columns = schemeListColumns(kind);
    showColumns(look, columns);
    // The two frozen columns are the id and the name, the first two entries of every table.
    look.setFrozenColumns(2);
    // The two parameter sets carry the same titles: a heading over each tells them apart.
    addHeading(look, columns, "Основное стадо", k.fields.heads, 4);
    addHeading(look, columns, "Молодняк", k.fields.youngHeads, 4);
}

}  // namespace vx::planning::schemes
