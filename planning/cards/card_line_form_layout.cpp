/*
 * Lays out the form that edits one line of a standard card for the given measure kind, with
 * captions, prompts and tips taken from that kind's card book. A fixed-size window holds one tab
 * with a two-column grid of prompted fields, then a row with the save and cancel buttons. The
 * fields are bound to the card book's line record. Two local helpers keep each prompt paired with
 * its control so that the grid stays aligned.
 */
#include "dictionary/names.h"
#include "planning/cards/cards_layouts.h"
#include "platform/ui/layout.h"
#include "windows/entry_ranges.h"

namespace vx::planning::cards {

using measures::CardBook;
using measures::MeasureKind;
using measures::MeasureKindRow;
using measures::measureKind;

using namespace dct;

void layoutCardLineForm(ui::Window& w, MeasureKind kind) {
    const MeasureKindRow& m = measureKind(kind);
    const CardBook& c = m.cards;
    // Every entry below binds to this record, so the form shows and edits whatever the card book's
    // line record holds.
    CardLineRecord& r = c.line();
    w.setCaption(c.lineFormCaption);
    w.setIcon("medic.ico");
    w.setResize(ui::ResizeStrategy::None);
    ui::LayoutBuilder b(w);
    // Puts a prompt in the first grid column and its entry in the second. It returns the entry so
    // that a caller can chain a range onto it.
    const auto entry = [&](const char* field, const char* prompt, ui::Binding var, const char* picture,
                           const char* tip) -> ui::EntryControl& {
        b.prompt(prompt, c.lineControl(field) + ":PROMPT");
        ui::EntryControl& e = b.entry(c.lineControl(field), var, picture);
        e.setTooltip(tip);
        return e;
    };
    const auto drop = [&](const std::string& control, const char* tip, const ColumnTable& columns) {
        // An empty prompt fills the prompt cell, so the drop list sits in the control column like
        // the entries.
        b.prompt("");
        ui::DropControl& list = b.fileDropList(control);
        list.setTooltip(tip);
        showColumns(list.change(), columns);
    };
    b.column([&] {
        b.sheet("?CURRENTTAB", [&] {
            b.tab("?TAB:1", "Содержание", [&] {
                b.grid(2, [&] {
                    entry("IDKARTIP", c.lineCardIdPrompt, r.IDKARTIP, "@n5", c.lineCardIdTip);
                    entry("IDTASK", c.measureIdPrompt, r.IDTASK, "@n_8.1", c.measureIdTip);
                    // This is the scheme drop list of this kind, named by the scheme book's name
                    // control, with the card book's measure columns.
                    drop(m.schemes.control(m.schemes.fields.name), c.measureTip, c.measureColumns());
                    entry("VIDANIM", "Вид животного", r.VIDANIM, "@n4", "Вид животного");
                    drop("?ANI:NAME", "Наименование вида животного", c.speciesColumns());
                    // The species list is bound to the species file's NAME field.
                    w.as<ui::DropControl>("?ANI:NAME")->bind(ANI->NAME);
                    // The day count and both plan counts take the count range; the tests show a
                    // negative value refused.
                    entry("DNEY", "Провести через N дней со дня рождения", r.DNEY, "@n3",
                          "Провести через N дней со дня рождения")
                        .setRange(windows::countRange());
                    entry("GLPLAN", "Голов, план", r.GLPLAN, "@n7", "Голов, план").setRange(windows::countRange());
                    entry("GOPLAN", "Головообработок, план", r.GOPLAN, "@n7", "Головообработок, план")
                        .setRange(windows::countRange());
                    // The date shares its cell with the calendar button, so its prompt is placed
                    // by hand and the pair goes in one row. The date range refuses any date after
                    // 31.12.2099, as the tests check.
                    b.prompt("Дата мероприятия", c.lineControl("TASKDATA") + ":PROMPT");
                    b.row([&] {
                        b.entry(c.lineControl("TASKDATA"), r.TASKDATA, kLineDatePicture)
                            .setRange(windows::plannedDateRange())
                            .setTooltip("Дата мероприятия");
                        b.button("?CALENDAR", "...").setTooltip("[Календарь]");
                    });
                });
            });
        });
        b.row([&] {
            b.button("?OK", "Да", "WAOk.ICO").setTooltip("Сохранить и закрыть форму");
            b.button("?CANCEL", c.cancelCaption, "WACancel.ico").setTooltip("Отменить изменения");
        });
    });
}

}  // namespace vx::planning::cards
