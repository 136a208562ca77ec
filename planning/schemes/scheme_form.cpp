/*
 * Implements the scheme form for both measure kinds on top of FormManager: the constructor
 * registers the species relation, the history fields and the view locks, and Init binds the
 * species combo and two calendar buttons to the SchemeBook's buffered fields. Reset fetches the
 * scheme's species so the combo shows it, and TakeFieldEvent fills stage defaults when the id
 * entry changes. The two exported procedures open the form for Preventive or Diagnostic.
 */
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/book_columns.h"
#include "dictionary/names.h"
#include "measures/measure_kinds.h"
#include "planning/schemes/scheme_list_window.h"
#include "planning/schemes/scheme_record.h"
#include "planning/schemes/schemes_layouts.h"
#include "planning/schemes/schemes_windows.h"
#include "measures/stage.h"
#include "platform/classes/calendar.h"
#include "platform/classes/file_drop.h"
#include "platform/classes/form_manager.h"
#include "windows/run_window.h"

namespace vx::planning::schemes {

using measures::MeasureKind;
using measures::SchemeBook;
using measures::SchemeFieldNames;
using measures::SchemeFields;
using measures::applyStageDefaults;
using measures::measureKind;

namespace {

using namespace dct;
using classes::Level;

// Both the main-herd and the young-stock counts get the defaults that measures::applyStageDefaults
// picks for the scheme id.
void applyStageDefaults(const SchemeFields& f) {
    measures::applyStageDefaults(f.id.value(), f.heads, f.treatments);
    measures::applyStageDefaults(f.id.value(), f.youngHeads, f.youngTreatments);
}

class SchemeFormWindow : public classes::FormManager {
public:
    SchemeFormWindow(ui::Window& w, const SchemeBook& k) : classes::FormManager(w, *k.relate), k_(k) {
        const SchemeFieldNames& n = k.fields;
        addFile(*Relate::ANIMVID);
        // The first field is either the species combo or the id entry, as the kind's book sets
        // speciesComboFirst.
        setFirstField(k.speciesComboFirst ? "?ANI:NAME" : k.control(n.id));
        const char* history[] = {n.id,         n.name,      n.days,       n.heads,           n.treatments,
                                 n.fixedDate,  n.youngDays, n.youngHeads, n.youngTreatments, n.youngFixedDate,
                                 n.description};
        for (const char* field : history) addHistoryField(k.control(field), field);
        setStatusTexts("View Record", "Добавить запись", "Изменить запись");
        std::vector<std::string> entries;  // every entry but the description box (last)
        // i + 1 < size stops before the last name, the description, so its memo box stays out of
        // the view locks.
        for (std::size_t i = 0; i + 1 < std::size(history); ++i) entries.push_back(k.control(history[i]));
        setViewLocks(entries, {"?CALENDAR", "?CALENDAR:2", "?ANI:NAME"});
    }

    Level Init() override {
        // A level other than Benign from the base Init is passed on before any control is bound.
        if (Level level = classes::FormManager::Init(); level != Level::Benign) return level;
        const SchemeFields f = k_.buffered();
        Species.Init(as<ui::DropControl>("?ANI:NAME"), *Access::ANIMVID, *this);
        addColumns(Species, speciesDropColumns());
        // Names ANIMVID's IDANIM as the field that updates the scheme's species.
        Species.addUpdateField(*Access::ANIMVID, "IDANIM", f.species);
        MainDate.Init(*this, "?CALENDAR", k_.control(k_.fields.fixedDate), f.fixedDate, "Дата мероприятия");
        YoungDate.Init(*this, "?CALENDAR:2", k_.control(k_.fields.youngFixedDate), f.youngFixedDate,
                       "Дата мероприятия");
        return Level::Benign;
    }

    // The combo shows the scheme's own species.
    void Reset(bool force) override {
        // During the accept-all pass the combo is left as it is; otherwise ANI is positioned on
        // the buffered species through key ANI_K1.
        if (!acceptingAll()) {
            ANI->IDANIM = k_.buffered().species;
            Fetch(ANI_K1);
        }
        classes::FormManager::Reset(force);
    }

    // The defaults are shown at once, so what the form stores is what it shows:
    // the pass over every field at OK leaves the counts as the user last saw them.
    Level TakeFieldEvent() override {
        // Only an event on the id entry, outside the accept-all pass, refills the counts and
        // redisplays.
        if (isField(k_.control(k_.fields.id)) && !acceptingAll()) {
            applyStageDefaults(k_.buffered());
            window().display();
        }
        return classes::FormManager::TakeFieldEvent();
    }

private:
    const SchemeBook& k_;
    classes::FileDropComboClass Species;
    classes::DateButton MainDate, YoungDate;
};

}  // namespace

void runSchemeForm(MeasureKind kind) {
    const SchemeBook& k = measureKind(kind).schemes;
    // The layout callback builds the window from the same SchemeBook that the manager gets.
    windows::runWindow<SchemeFormWindow>(k.formProcedure, [&k](ui::Window& w) { layoutSchemeForm(w, k); }, k);
}

void UpdatetaskVPO() { runSchemeForm(MeasureKind::Preventive); }
void UpdatetaskVDI() { runSchemeForm(MeasureKind::Diagnostic); }

}  // namespace vx::planning::schemes
