/*
 * Runs the scheme list of either measure kind: a browse over the kind's scheme book, joined to the
 * species book, from which the user edits, chooses or plans a scheme. SchemeBrowse marks each
 * queued row. SchemeListWindow sets the browse up in Init and then reacts to events. Highlighting
 * a row publishes its scheme to the globals and redraws the window. "?SELECT" hands the scheme
 * over through the globals and the optional out-pointer, "?BUTTON4" plans it for the marked
 * animals, and Alt+P and Alt+X fill Excel templates. runSchemeList picks the kind's row and runs
 * the window with that kind's layout.
 */
#include "context/current.h"
#include "dictionary/files_in_use.h"
#include "dictionary/names.h"
#include "measures/measure_kinds.h"
#include "planning/schemes/plan_for_marked.h"
#include "planning/schemes/scheme_list_window.h"
#include "planning/schemes/scheme_record.h"
#include "planning/schemes/scheme_sheets.h"
#include "planning/schemes/schemes_layouts.h"
#include "planning/schemes/schemes_windows.h"
#include "measures/stage.h"
#include "platform/classes/browse_class.h"
#include "platform/classes/locators.h"
#include "windows/list_window.h"
#include "windows/run_window.h"

namespace vx::planning::schemes {

using measures::MeasureKind;
using measures::MeasureKindRow;
using measures::Scheme;
using measures::SchemeBook;
using measures::SchemeFields;
using measures::measureKind;

namespace {

using namespace dct;
using classes::Level;

// The mark shows a check box by the id; two-stage measures have their name in green.
class SchemeBrowse : public TableBrowse {
public:
    // The book is held by reference and must outlive the browse; the window passes the schemes
    // book of its kind row.
    explicit SchemeBrowse(const SchemeBook& k) : k_(k) {}
    void SetQueueRecord() override {
        // The base call fills the queue record first; only then are the icon and style of two of
        // its cells overridden.
        classes::BrowseClass::SetQueueRecord();
        const SchemeFields f = k_.buffered();
        // Icon 1 is the check box Init registers; any mark other than exactly 1 shows no icon.
        cell(k_.fields.id).icon = f.mark == 1 ? 1 : 0;
        // Style 1 is the green style Init registers; the stage is derived from the buffered id, so
        // a row's colour follows its id alone.
        cell(k_.fields.name).style = measures::isTwoStage(measures::stageOf(f.id.value())) ? 1 : 0;
    }

private:
    const SchemeBook& k_;
};

class SchemeListWindow : public windows::StartFolderWindow {
public:
    // chosen may be null, and then choose leaves the scheme in the globals only.
    SchemeListWindow(ui::Window& w, const MeasureKindRow& m, std::optional<Scheme>* chosen)
        : windows::StartFolderWindow(w), m_(m), k_(m.schemes), chosen_(chosen), BRW1(m.schemes) {
        addFile(*k_.relate);
        addFile(*Relate::ANIMVID);
        setFirstField("?BROWSE:1");
        // The lambda captures the kind by value, so running the form does not depend on this
        // window or its row reference.
        setUpdateProcedure(1, [kind = m.kind] { runSchemeForm(kind); });
    }

    Level Init() override {
        // Any level other than Benign from the base Init is returned at once, and the browse is
        // left unset.
        if (Level level = windows::StartFolderWindow::Init(); level != Level::Benign) return level;
        BRW1.Init(as<ui::ListControl>("?BROWSE:1"), *k_.relate, *this);
        // The join on the scheme's species field lets the "ANI:NAME" column of the column table
        // show the species book's NAME.
        BRW1.view().join(*Access::ANIMVID, ANI_K1.index, {k_.fields.species});
        BRW1.addSortOrder(k_.idKey, &BRW1_locator);
        BRW1.addColumns(schemeListColumns(m_.kind));
        // Update procedure 1 is the scheme form registered in the constructor.
        BRW1.setUpdateProcedure(1);
        BRW1.setUpdateControls("?INSERT:3", "?CHANGE:3", "?DELETE:3");
        BRW1_columns.Init(BRW1, *this);
        ui::ListModel& look = BRW1.list().change();
        // Index 1 of the icon and of the style is what SchemeBrowse::SetQueueRecord puts on its
        // cells.
        look.setIcon(1, "~BOXCHECK.ICO");
        look.setStyle(1, windows::greenTextStyle());
        return Level::Benign;
    }

    void SetAlerts() override {
        windows::StartFolderWindow::SetAlerts();
        // Registering both keys is what lets takeExcelKey receive them as AlertKey events.
        window().alert(kSchemeList).alert(kUnplannedList);
    }

    Level TakeWindowEvent() override {
        takeExcelKey();
        return windows::StartFolderWindow::TakeWindowEvent();
    }

    Level TakeFieldEvent() override {
        const bool focused = event().kind == ui::EventKind::Selected;
        // Every event on the list with a row highlighted republishes that row's scheme, so the
        // globals and the displayed IDTASK follow the highlight.
        if (isField("?BROWSE:1") && highlighted()) {
            publishScheme(bufferedScheme(m_.kind));
            window().display();
        }
        // With chooseOnFocus false, any event on "?SELECT" chooses; with it true, only a Selected
        // event does. Without a highlighted row nothing is chosen.
        if (isField("?SELECT") && (focused || !k_.chooseOnFocus) && highlighted()) choose();
        if (isField("?BUTTON4") && focused && highlighted()) planForTheMarked();
        takeExcelKey();
        return windows::StartFolderWindow::TakeFieldEvent();
    }

private:
    static constexpr ui::Key kSchemeList{ui::VKey('P'), ui::mod::Alt};
    static constexpr ui::Key kUnplannedList{ui::VKey('X'), ui::mod::Alt};

    // Called from both the window and the field handler, so the keys work wherever focus is; other
    // event kinds return at once.
    void takeExcelKey() {
        if (event().kind != ui::EventKind::AlertKey) return;
        if (event().key == kSchemeList) printSchemeReference(m_.kind);
        if (event().key == kUnplannedList) printUnplannedAnimals(m_.kind);
    }

    // A negative index means no row is highlighted.
    bool highlighted() const { return BRW1.highlighted() >= 0; }

    void choose() {
        const Scheme s = bufferedScheme(m_.kind);
        glo::ChosenMeasure chosen{.schemeName = s.name};
        // chosenMeasure is a member pointer, so the id lands in whichever field of ChosenMeasure
        // this kind uses.
        chosen.*m_.chosenMeasure = s.id;
        glo::leaveChosenMeasure(chosen);
        glo::leaveAnimal({.species = s.species});
        publishPlanValues(s);
        if (chosen_) *chosen_ = s;
    }

    // The scheme is the one highlighted here now, whatever another window left in the globals.
    // Files that cannot be used (no database chosen) close the window once the user is told why.
    void planForTheMarked() {
        // The passport file and the kind's measures file are held in use until the plan has been
        // reported.
        const FilesInUse files{Access::PASPORT, m_.measures.access};
        if (!files.ready()) {
            closeWindow();
            return;
        }
        reportPlan(m_.kind, planForMarked(m_.kind, bufferedScheme(m_.kind)));
    }

    const MeasureKindRow& m_;
    const SchemeBook& k_;
    std::optional<Scheme>* chosen_;
    SchemeBrowse BRW1;
    classes::StepLocator BRW1_locator;
    windows::ListColumns BRW1_columns;
};

}  // namespace

void runSchemeList(MeasureKind kind, std::optional<Scheme>* chosen) {
    const MeasureKindRow& m = measureKind(kind);
    // The constructor receives m and chosen; the layout is chosen by kind.
    windows::runWindow<SchemeListWindow>(
        m.schemes.listProcedure, [kind](ui::Window& w) { layoutSchemeList(w, kind); }, m, chosen);
}

// Both entry points pass no out-pointer, so "Выбрать" leaves its scheme in the globals alone.
void BrwtaskVPO() { runSchemeList(MeasureKind::Preventive, nullptr); }
void BrwtaskVDI() { runSchemeList(MeasureKind::Diagnostic, nullptr); }

}  // namespace vx::planning::schemes
