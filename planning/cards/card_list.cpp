/*
 * Runs the window that lists the standard cards of one measure kind together with the lines of the
 * highlighted card. The upper browse shows the cards, joined to the species file for the species
 * name. The lower browse shows only the lines whose IDKARTIP matches the highlighted card. Update
 * procedure 1 opens the card form and 2 the line form, each for the same kind. Moving in the card
 * list leaves the highlighted card and its species in the current-context globals, and the plan
 * button plans the highlighted card for marked animals.
 */
#include "context/current.h"
#include "dictionary/names.h"
#include "planning/cards/card_list_window.h"
#include "planning/cards/card_plan.h"
#include "planning/cards/cards_layouts.h"
#include "planning/cards/cards_windows.h"
#include "platform/classes/browse_class.h"
#include "platform/classes/locators.h"
#include "windows/list_window.h"
#include "windows/run_window.h"

namespace vx::planning::cards {

using measures::CardBook;
using measures::MeasureKind;
using measures::MeasureKindRow;
using measures::measureKind;

namespace {

using namespace dct;
using classes::Level;

class CardListWindow : public windows::StartFolderWindow {
public:
    CardListWindow(ui::Window& w, MeasureKind kind) : windows::StartFolderWindow(w), m_(measureKind(kind)), c_(m_.cards) {
        addFile(*c_.cardRelate);
        addFile(*c_.lineRelate);
        addFile(*Relate::ANIMVID);
        setFirstField("?BROWSE:1");
        // Both lambdas capture the kind by value, so each form opens for this list's kind. The
        // numbers match the setUpdateProcedure calls of the two browses in Init.
        setUpdateProcedure(1, [kind] { runCardForm(kind); });
        setUpdateProcedure(2, [kind] { runCardLineForm(kind); });
    }

    Level Init() override {
        // Any level other than Benign from the base Init is handed back at once, before either
        // browse is set up.
        if (Level level = windows::StartFolderWindow::Init(); level != Level::Benign) return level;
        // Cards change through their buttons alone.
        BRW1.Init(as<ui::ListControl>("?BROWSE:1"), *c_.cardRelate, *this);
        // Joins each card to its species through VIDANIM; this join fills the species-name column.
        BRW1.view().join(*Access::ANIMVID, ANI_K1.index, {"VIDANIM"});
        BRW1.addSortOrder(c_.cardIdKey, &BRW1_locator);
        addColumns(BRW1, cardListColumns(m_.kind));
        BRW1.setUpdateProcedure(1);
        BRW1.setUpdateControls("?INSERT:3", "?CHANGE:3", "?DELETE:3");
        BRW1.setEditKeys(false);
        BRW1_columns.Init(BRW1, *this);
        // The lines of the highlighted card; a new line belongs to it.
        BRW2.Init(as<ui::ListControl>("?LIST"), *c_.lineRelate, *this);
        BRW2.addSortOrder(c_.lineCardKey);
        BRW2.addRangeToParent(*c_.cardAccess, {"IDKARTIP"});
        addColumns(BRW2, cardLineColumns(m_.kind));
        BRW2.setUpdateProcedure(2);
        BRW2.setUpdateControls("?INSERT", "?CHANGE", "?DELETE");
        BRW2_columns.Init(BRW2, *this);
        return Level::Benign;
    }

    Level TakeFieldEvent() override {
        // This runs only while a card row is highlighted; an empty list leaves the globals as they
        // were. The tests show a new card then defaulting to the highlighted card's species.
        if (isField("?BROWSE:1") && BRW1.highlighted() >= 0) {
            glo::leaveChosenMeasure({.card = c_.card().IDKARTIP});
            glo::leaveAnimal({.species = c_.card().VIDANIM});
        }
        // Plans only on a Selected event of the plan button, and the event still goes on to the
        // base class.
        if (isField("?BUTTON7") && event().kind == ui::EventKind::Selected) planTheCard();
        return windows::StartFolderWindow::TakeFieldEvent();
    }

private:
    // The card highlighted here now, whatever card another card window left in IDKARTIP;
    // with no card there, no line plans anything and the message says so as ever.
    void planTheCard() {
        const Decimal card = BRW1.highlighted() >= 0 ? Decimal(c_.card().IDKARTIP) : Decimal();
        reportCardPlan(m_.kind, planCard(m_.kind, card));
    }

    const MeasureKindRow& m_;
    const CardBook& c_;
    classes::BrowseClass BRW1, BRW2;
    classes::StepLocator BRW1_locator;
    windows::ListColumns BRW1_columns, BRW2_columns;
};

}  // namespace

// Opens the window under the kind's own procedure name and lays it out with layoutCardList for the
// same kind.
void runCardList(MeasureKind kind) {
    windows::runWindow<CardListWindow>(
        measureKind(kind).cardListProcedure, [kind](ui::Window& w) { layoutCardList(w, kind); }, kind);
}

void BrowseTKvdi() { runCardList(MeasureKind::Diagnostic); }
void BrowseTKvpo() { runCardList(MeasureKind::Preventive); }

}  // namespace vx::planning::cards
