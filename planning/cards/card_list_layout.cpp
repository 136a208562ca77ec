/*
 * Describes the list columns of cards and of card lines for each measure kind, and lays out the
 * card list window. The window holds the card browse with its edit buttons, then a tab with the
 * line browse and its buttons, and the plan button above or below that tab as the card book says.
 * The column tables are built once per kind, on first use. The layout and the list window that
 * fills the browses share them.
 */
#include "dictionary/names.h"
#include "planning/cards/cards_layouts.h"
#include "platform/ui/layout.h"
#include "windows/edit_buttons.h"

namespace vx::planning::cards {

using measures::CardBook;
using measures::MeasureKind;
using measures::byKind;
using measures::measureKind;
using measures::perKind;

using namespace dct;
using ui::ListColumn;

namespace {

ColumnTable cardColumnsOf(const CardBook& c) {
    // The species name comes from the species file, not the card file, so the list window joins
    // the two for this column to fill.
    return {{"IDKARTIP", c.cardAccess, ListColumn(c.cardIdTitle, kCardIdPicture).right()},
            {"ANI:NAME", Access::ANIMVID, "NAME", ListColumn("Вид животного", "@s20", 20)},
            {"NAME", c.cardAccess, ListColumn(c.cardNameTitle, "@s45", 45)},
            {"VIDANIM", c.cardAccess, ListColumn(c.speciesIdTitle, "@P####P").right()}};
}

ColumnTable lineColumnsOf(const CardBook& c) {
    return {{"IDKARTIP", c.lineAccess, ListColumn(c.lineCardIdTitle, kCardIdPicture).right()},
            {"IDTASK", c.lineAccess, ListColumn("ID  мероприятия", "@n_8.1b").right()},
            {"NAME", c.lineAccess, ListColumn("Наименование мероприятия", "@s30", 30)},
            {"TASKDATA", c.lineAccess, ListColumn("Дата мероприятия", kLineDatePicture)},
            {"DNEY", c.lineAccess, ListColumn("Провести через N дней со дня рождения", "@n3b").right()}};
}

// The suffix picks the control names: ":3" gives the card buttons such as "?INSERT:3", and an
// empty suffix gives the line buttons.
void editButtons(ui::LayoutBuilder& b, const std::string& suffix) {
    b.row([&] { windows::editButtons(b, suffix); });
}

}  // namespace

const ColumnTable& cardListColumns(MeasureKind kind) {
    // As a function-local static, each kind's table is built once on the first call. The
    // references handed out stay valid for the rest of the program.
    static const auto tables = perKind([](MeasureKind k) { return cardColumnsOf(measureKind(k).cards); });
    return byKind(tables, kind);
}

const ColumnTable& cardLineColumns(MeasureKind kind) {
    static const auto tables = perKind([](MeasureKind k) { return lineColumnsOf(measureKind(k).cards); });
    return byKind(tables, kind);
}

void layoutCardList(ui::Window& w, MeasureKind kind) {
    const CardBook& c = measureKind(kind).cards;
    w.setCaption(c.listCaption);
    w.setIcon("medic.ico");
    w.setResize(ui::ResizeStrategy::Resize);
    ui::LayoutBuilder b(w);
    const auto planButton = [&] {
        b.button("?BUTTON7", "Запланировать Типовую карту отмеченным").setTextColour(0xFF8080);
    };
    b.column([&] {
         b.list("?BROWSE:1", 8).stretch();
         editButtons(b, ":3");
         // The card book's planBeforeLines puts the plan button above the line tab or below it;
         // exactly one of the two calls runs.
         if (c.planBeforeLines) planButton();
         b.sheet("?CURRENTTAB", [&] {
              b.tab("?TAB:2", "ID типовой карты", [&] {
                  b.list("?LIST", 8).stretch();
                  editButtons(b, "");
              });
          }).stretch();
         if (!c.planBeforeLines) planButton();
     }).stretch();
    // The columns are shown once both lists exist, from the same tables the list window uses.
    showColumns(w.as<ui::ListControl>("?BROWSE:1")->change(), cardListColumns(kind));
    showColumns(w.as<ui::ListControl>("?LIST")->change(), cardLineColumns(kind));
}

}  // namespace vx::planning::cards
