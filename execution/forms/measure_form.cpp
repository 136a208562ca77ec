/*
 * Runs the record form for a preventive or diagnostic measure. runMeasureForm picks the form kind
 * and runs MeasureFormWindow, a FormManager over the kind's measure file, with layoutMeasureForm
 * placing the controls. The constructor opens the related files, registers history fields and view
 * locks, and binds idvidanim for the drop filters. Init then wires the species drop, the scheme
 * drop and the date and file buttons. On opening, the record takes the current animal; each Reset
 * outside accept-all fetches the scheme, farm and holding; accepting a scheme plans the record
 * from it, and accepting the act date marks it done.
 */
#include <string>
#include <vector>

#include "context/current.h"
#include "context/globals.h"
#include "dictionary/names.h"
#include "execution/forms/measure_form_kinds.h"
#include "execution/forms/measure_forms.h"
#include "execution/forms/measure_forms_layouts.h"
#include "execution/forms/measure_record.h"
#include "execution/forms/measure_rules.h"
#include "measures/measure_kinds.h"
#include "measures/stage.h"
#include "platform/classes/calendar.h"
#include "platform/classes/file_drop.h"
#include "platform/classes/form_manager.h"
#include "platform/classes/select_file.h"
#include "platform/core/dates.h"
#include "platform/core/text.h"
#include "platform/expr/bindings.h"
#include "platform/runtime/thread_state.h"
#include "platform/ui/style.h"
#include "windows/run_window.h"

namespace vx::execution {

namespace {

using namespace dct;
using classes::Level;

// kTwoStageStyle is the list style number that initMeasures registers and MeasureDrop picks per
// row; style 0 is the plain look.
constexpr int kDropLineHeight = 12;
constexpr int kTwoStageStyle = 1;

// Second and first stages in green.
class MeasureDrop : public classes::FileDropClass {
public:
    explicit MeasureDrop(MeasureKind kind) : kind_(kind) {}
    void SetQueueRecord() override {
        // The base fills the row first. The stage is then read from the id in the kind's scheme
        // buffer, and only the first cell is restyled.
        classes::FileDropClass::SetQueueRecord();
        const bool twoStage = measures::isTwoStage(measures::stageOf(measures::schemeFields(kind_).id.value()));
        cellLook(0).style = twoStage ? kTwoStageStyle : 0;
    }

private:
    MeasureKind kind_;
};

ui::ListStyle twoStageStyle() {
    // The green of the two-stage rows, in an 8-point Arial Cyr normal-weight font.
    const ui::Colour green = ui::colourFromHex("#03BA48");
    return {ui::FontSpec{"Arial Cyr", 8, ui::kNormalWeight}, ui::Colours{green, ui::kNoColour, green, ui::kNoColour}};
}

class MeasureFormWindow : public classes::FormManager {
public:
    MeasureFormWindow(ui::Window& w, const MeasureFormKind& k)
        : classes::FormManager(w, *measures::measureKind(k.kind).measures.relate), k_(k),
          schemes_(measures::measureKind(k.kind).schemes), r_(measureFields(k.kind)), Measures(k.kind) {
        // Besides the measure file itself: species, holding, farm, passport and the kind's scheme
        // file.
        for (RelateRef file : {Relate::ANIMVID, Relate::HOZ, Relate::FERMA, Relate::PASPORT, schemes_.relate})
            addFile(*file);
        setFirstField(k.control("IDHOZ"));
        const MeasureFieldNames& n = k.fields;
        std::vector<std::string> fields{"IDHOZ",         "ID",
                                        "IDFERMA",       "CHEK",
                                        "IDANIM",        "GLPLAN",
                                        "GLVUP",         "GOPLAN",
                                        "GOVUP",         "DATATASK",
                                        "AKTNOMER",      "AKTDATA",
                                        n.actDoc,        n.statementNumber,
                                        n.statementDate, n.statementDoc};
        // Only expertise kinds have the reaction and expertise fields.
        if (k.expertise()) fields.insert(fields.end(), {"REAKCIA", "NEKSP", "DEKSP", "PUTEXPDOC"});
        std::vector<std::string> entries;
        for (const std::string& f : fields) {
            addHistoryField(k.control(f.c_str()), f);
            // CHEK and REAKCIA are check boxes. They keep history but are left out of the entries;
            // both are in the locked list instead.
            if (f != "CHEK" && f != "REAKCIA") entries.push_back(k.control(f.c_str()));
        }
        // The note comes last, after any expertise fields.
        addHistoryField(k.control("PRIM"), "PRIM");
        entries.push_back(k.control("PRIM"));
        setStatusTexts("View Record", "Добавить запись", "Изменить запись");
        // Drops, calendar and file buttons and the mark check. Each of these sets values into the
        // record, so they are disabled while viewing.
        std::vector<std::string> locked{"?ANI:NAME",   k.schemeControl("NAME"), "?CALENDAR",     "?CALENDAR:2",
                                        "?CALENDAR:3", "?LOOKUPFILE",           "?LOOKUPFILE:2", k.control("CHEK")};
        if (k.expertise()) locked.insert(locked.end(), {"?CALENDAR:4", "?LOOKUPFILE:3", "?VDI:REAKCIA"});
        setViewLocks(entries, locked);
        // The lambda reads IDVIDANIM on every call, so the filters use the species current at
        // filtering time.
        names_.bind("idvidanim", [] { return Value(glo::IDVIDANIM.value()); });
    }

    Level Init() override {
        // Init stops at any non-Benign level from the base, before any drop or button is wired.
        if (Level level = classes::FormManager::Init(); level != Level::Benign) return level;
        initSpecies();
        initMeasures();
        initButtons();
        return Level::Benign;
    }

    // The names of the scheme, farm and holding follow the record.
    void Reset(bool force) override {
        // The names are fetched before the base reset redraws, so the display shows the names for
        // the record in the buffer.
        if (!acceptingAll()) lookUpNames();
        classes::FormManager::Reset(force);
    }

    Level TakeWindowEvent() override {
        // The animal is taken when the window opens, before the base handles the event.
        if (event().kind == ui::EventKind::OpenWindow) takeTheAnimal();
        return classes::FormManager::TakeWindowEvent();
    }

    Level TakeAccepted() override {
        // Both handlers run before the base's own acceptance handling.
        if (isField(k_.schemeControl("NAME"))) measureChosen();
        if (isField(k_.control("AKTDATA"))) markDone(r_);
        return classes::FormManager::TakeAccepted();
    }

private:
    void initSpecies() {
        // A record of another species than the current one takes the current species.
        Species.Init(as<ui::DropControl>("?ANI:NAME"), *Access::ANIMVID, *this);
        Species.takeFirstForUnoffered();
        // Only species whose idanim equals the bound idvidanim are offered.
        Species.setFilter("ANI:idanim=idvidanim", &names_);
        Species.addField(*Access::ANIMVID, "NAME");
        Species.addField(*Access::ANIMVID, "IDANIM");
        // Picking a species writes its IDANIM into the record's species field.
        Species.addUpdateField(*Access::ANIMVID, "IDANIM", r_.species);
        Species.drop().change().setLineHeight(kDropLineHeight);
    }

    void initMeasures() {
        data::FileManager& schemes = *schemes_.access;
        const measures::SchemeFieldNames& s = schemes_.fields;
        // A record whose measure is no scheme of the current species (the animal's species
        // changed after planning) takes the species' first scheme, and plans from it.
        Measures.Init(as<ui::DropControl>(k_.schemeControl(s.name)), schemes, *this);
        Measures.takeFirstForUnoffered();
        // Schemes are listed in the order of the scheme id key.
        Measures.view().orderByKey(schemes_.idKey);
        Measures.setFilter(k_.schemeFilter, &names_);
        Measures.addField(schemes, s.name);
        Measures.addField(schemes, s.id);
        Measures.addField(schemes, s.days);
        // Picking a scheme copies its id, preparation and norm into the record and its day count
        // into glo::DNEY.
        Measures.addUpdateField(schemes, s.id, r_.measure);
        Measures.addUpdateField(schemes, "IDPREPARAT", r_.preparation);
        Measures.addUpdateField(schemes, "NORMA", r_.norm);
        Measures.addUpdateField(schemes, s.days, glo::DNEY);
        ui::ListModel& look = Measures.drop().change();
        look.setLineHeight(kDropLineHeight);
        // Registers style 1 for MeasureDrop's two-stage rows.
        look.setStyle(kTwoStageStyle, twoStageStyle());
    }

    void initButtons() {
        const MeasureFieldNames& n = k_.fields;
        PlannedDate.Init(*this, "?CALENDAR", k_.control("DATATASK"), r_.planned, "Запланированная дата");
        StatementDate.Init(*this, "?CALENDAR:3", k_.control(n.statementDate), r_.statementDate, k_.statementCalendar);
        ActDate.Init(*this, "?CALENDAR:2", k_.control("AKTDATA"), r_.actDate, k_.actCalendar);
        // A cancelled dialog keeps the stored path: the user clears a path by clearing its entry.
        StatementLookup.Init(k_.statementDialog, "All Files", "*.*", false, false);
        ActLookup.Init("Выбрать файл акта", "All Files", "*.*", false, false);
        StatementFile.Init(*this, "?LOOKUPFILE", r_.statementDoc, StatementLookup);
        ActFile.Init(*this, "?LOOKUPFILE:2", r_.actDoc, ActLookup);
        // Non-expertise kinds stop here, so the expertise fields, which are dereferenced below,
        // are touched only by kinds that have them.
        if (!k_.expertise()) return;
        ExpertiseDate.Init(*this, "?CALENDAR:4", "?VDI:DEKSP", *r_.expertiseDate, "Дата экспертизы");
        ExpertiseLookup.Init("Выбрать файл экспертизы", "All Files", "*.*", false, false);
        ExpertiseFile.Init(*this, "?LOOKUPFILE:3", *r_.expertiseDoc, ExpertiseLookup);
    }

    // An empty inventory number is the current animal's. A new record that its list
    // could not tie to an animal (the journals range by farm) belongs to the caller's
    // current passport when that passport is on the record's farm.
    void takeTheAnimal() {
        if (r_.number.blank()) r_.number = glo::IDANIM;
        // Only on Insert, with no animal yet, and only when the passport's holding and farm both
        // equal the record's.
        if (request() == rt::request::Insert && r_.animal == 0 && Decimal(PAS->IDHOZ) == r_.holding.value() &&
            Decimal(PAS->IDFERMA) == r_.farm.value())
            r_.animal = PAS->ID;
        // Redraws so the values taken here show at once.
        window().display();
    }

    void lookUpNames() {
        const measures::SchemeFields scheme = measures::schemeFields(k_.kind);
        // Sets the id in the scheme buffer and fetches the scheme by the kind's id key.
        scheme.id = r_.measure.value();
        Fetch(KeyRef{schemes_.file.id, schemes_.idKey});
        FER->IDHOZ = r_.holding.value();
        FER->IDFERM = r_.farm.value();
        // The farm is found by holding and farm through FER_K3, and the holding by its id through
        // HOZ_K1.
        Fetch(FER_K3);
        HOZ->IDHOZ = r_.holding.value();
        Fetch(HOZ_K1);
    }

    // The scheme in the buffer is the chosen entry; a viewed record kept with a
    // measure the list does not offer has no scheme to plan from.
    void measureChosen() {
        // The choice, place and animal go to the globals before the buffered scheme is read.
        glo::leaveChosenMeasure({.scheme = r_.measure});
        glo::leavePlace({.holding = r_.holding, .farm = r_.farm});
        glo::leaveAnimal({.number = r_.number, .group = r_.group});
        const measures::Scheme scheme = measures::bufferedScheme(k_.kind);
        // Example: the record holds measure 7 but the buffer holds scheme 5; the ids differ, so
        // the record is not planned.
        if (scheme.id != r_.measure.value()) return;
        // Plans from the scheme with the passport's OSNMOL, the DATAROG global and today's date.
        planFromScheme(r_, scheme, PAS->OSNMOL, glo::DATAROG, clock::today());
    }

    const MeasureFormKind& k_;
    const measures::SchemeBook& schemes_;
    MeasureFields r_;
    expr::Bindings names_;
    classes::FileDropClass Species;
    MeasureDrop Measures;
    classes::DateButton PlannedDate, StatementDate, ActDate, ExpertiseDate;
    classes::SelectFileClass StatementLookup, ActLookup, ExpertiseLookup;
    classes::FileButton StatementFile, ActFile, ExpertiseFile;
};

void runMeasureForm(MeasureKind kind) {
    const MeasureFormKind& k = measureFormKind(kind);
    // The kind's form procedure names the window; the layout callback builds it for that kind.
    windows::runWindow<MeasureFormWindow>(
        measures::measureKind(kind).measures.formProcedure, [&](ui::Window& w) { layoutMeasureForm(w, k); }, k);
}

}  // namespace

// One entry point per kind.
void Updatevpo() { runMeasureForm(MeasureKind::Preventive); }
void Updatevdi() { runMeasureForm(MeasureKind::Diagnostic); }

}  // namespace vx::execution
