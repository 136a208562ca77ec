/*
 * Runs the group-execution tool window for the preventive or the diagnostic kind. Vp_VPO and
 * Vp_VDI pick the kind, and runGroupTool looks up its GroupToolKind and opens the window with the
 * matching layout. The window shows one-row lists of the current holding, farm and chosen measure.
 * It also has date and file buttons for the statement and the act, plus the expertise buttons when
 * the kind has expertise, and a run button. Running updates the globals from the form, checks the
 * dates and claims the measure file. It then hands the current group scope and execution values to
 * executeMarked. Closing the window calls glo::clearExecutionNumbers.
 */
#include <array>
#include <functional>
#include <string>

#include "context/current.h"
#include "context/execution_numbers.h"
#include "context/globals.h"
#include "dictionary/files_in_use.h"
#include "execution/group/group_tool_layout.h"
#include "execution/group/group_tools.h"
#include "platform/classes/calendar.h"
#include "platform/classes/select_file.h"
#include "platform/runtime/thread_state.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialogs.h"
#include "windows/list_window.h"
#include "windows/run_window.h"

namespace vx::execution {

namespace {

using namespace dct;
using classes::Level;
using ui::EventKind;

// Line height given to each of the three one-row lists in Init.
constexpr int kLineHeight = 12;

// k_ and m_ are references held for the window's whole life, so the GroupToolKind passed in must
// outlive the window. groupToolKind returns elements of a function-local static array, which lasts
// for the rest of the program.
class GroupToolWindow : public windows::StartFolderWindow {
public:
    GroupToolWindow(ui::Window& w, const GroupToolKind& k)
        : windows::StartFolderWindow(w, windows::FolderReturn::BeforeClosing), k_(k), m_(measures::measureKind(k.kind)) {
        // Opens the holdings, the farms and the kind's scheme and measure files with the window;
        // each RelateRef is dereferenced to the relation addFile takes.
        for (RelateRef file : {Relate::HOZ, Relate::FERMA, m_.schemes.relate, m_.measures.relate}) addFile(*file);
        // ?OK closes with the Cancelled response, so closing never writes anything; records are
        // written only through the run button.
        addCloseButton("?OK", rt::response::Cancelled);
    }

    Level Init() override {
        // Any level from the base Init other than Benign is passed straight back, and then none of
        // the lists or buttons are built.
        if (Level level = windows::StartFolderWindow::Init(); level != Level::Benign) return level;
        // The list is ranged to the value its lambda returns. The lambda reads glo::IDHOZ each
        // time it is called rather than copying the value now, so the row follows the holding the
        // journal left in the context.
        oneRow(Holding, "?LIST", *Relate::HOZ, HOZ_K1.index, [] { return Value(glo::IDHOZ.value()); });
        Holding.addField(*Access::HOZ, "NAME");
        Holding.addField(*Access::HOZ, "IDHOZ");
        oneRow(Farms, "?LIST:2", *Relate::FERMA, FER_K1.index, [] { return Value(glo::IDFERM.value()); });
        Farms.addField(*Access::FERMA, "NAME");
        Farms.addField(*Access::FERMA, "IDFERM");
        Farms.addField(*Access::FERMA, "IDHOZ");
        // The measure lambda captures this reference, not a copy of the value, so the range sees
        // later changes to the chosen measure.
        const Dec& measure = glo::chosenMeasure(m_.chosenMeasure);
        oneRow(Measure, "?LIST:3", *m_.schemes.relate, m_.schemes.idKey, [&measure] { return Value(measure.value()); });
        Measure.addField(*m_.schemes.access, m_.schemes.fields.name);
        Measure.addField(*m_.schemes.access, m_.schemes.fields.id);
        // The bound 3 matches the sizes of columns_ and lists(); all three must change together.
        for (int i = 0; i < 3; ++i) {
            columns_[i].Init(*lists()[i], *this);
            lists()[i]->list().change().setLineHeight(kLineHeight);
        }
        // The buttons are set up after the lists, and only once the base Init has succeeded.
        initButtons();
        return Level::Benign;
    }

    // The button acts when it gets the focus (Tab) and when it is pressed, once per
    // user action: a click gives the focus first and acts by its accepted event;
    // focus given back after the message is no action of the user's.
    Level TakeEvent() override {
        if (isField(k_.runButton)) {
            // A mouse click also produces Selected before its Accepted. byClick keeps that
            // Selected from running as well, so one click runs once.
            const bool byClick = ui::desktop().lastInput().isMouse();
            if (event().kind == EventKind::Accepted || (event().kind == EventKind::Selected && !byClick)) run();
        }
        // The event always goes on to the base class, whether run was called and whether it wrote
        // anything.
        return windows::StartFolderWindow::TakeEvent();
    }

    Level TakeWindowEvent() override {
        // The paths stay for the next tool; the numbers and dates go for every window.
        if (event().kind == EventKind::CloseWindow) glo::clearExecutionNumbers();
        return windows::StartFolderWindow::TakeWindowEvent();
    }

private:
    // The order Holding, Farms, Measure must match the index of columns_ and the controls ?LIST,
    // ?LIST:2 and ?LIST:3 given in Init.
    std::array<classes::BrowseClass*, 3> lists() { return {&Holding, &Farms, &Measure}; }

    // Binds list to its control and file, sorts by key and ranges that key to whatever global
    // returns, so only records whose key equals the global show.
    void oneRow(classes::BrowseClass& list, const char* control, data::RelationManager& file, int key,
                std::function<Value()> global) {
        list.Init(as<ui::ListControl>(control), file, *this);
        list.addSortOrder(key);
        list.addRange({std::move(global)});
    }

    // Each SelectFileClass is initialized before the FileButton that is given it. The expertise
    // date and file are set up only when the kind's measure-kind row has expertise. Otherwise
    // their members stay uninitialized and their controls are left as the layout made them.
    void initButtons() {
        StatementDate.Init(*this, "?CALENDAR", "?DVEDOPIS", glo::DVEDOPIS, k_.statementDatePrompt);
        ActDate.Init(*this, "?CALENDAR:2", "?DAKT", glo::DAKT, "Дата акта");
        StatementLookup.Init(k_.statementDialog, "All Files", "*.*", false, true);
        ActLookup.Init("Выбрать файл акта", "All Files", "*.*", false, true);
        StatementFile.Init(*this, "?LOOKUPFILE", glo::PUTVPDOC, StatementLookup);
        ActFile.Init(*this, "?LOOKUPFILE:2", glo::PUTAKTDOC, ActLookup);
        if (!k_.expertise()) return;
        ExpertiseDate.Init(*this, "?CALENDAR:5", "?DEKSP", glo::DEKSP, "Дата экспертизы");
        ExpertiseLookup.Init("Выбрать файл экспертизы", "All Files", "*.*", false, true);
        ExpertiseFile.Init(*this, "?LOOKUPFILE:3", glo::PUTEXPDOC, ExpertiseLookup);
    }

    // Nothing is written while a date is one its entry does not allow.
    void run() {
        // update copies the entry controls into their globals first. If the update fails, or a
        // date is one its entry does not allow, run returns before any file is claimed.
        if (!window().update() || !valuesAllowed()) return;
        // files claims the measure file for the rest of run; if it cannot be made ready, nothing
        // is written.
        const FilesInUse files{m_.measures.access};
        if (!files.ready()) return;
        // The scope and the values are read from the context after the update, so they carry the
        // dates and paths just entered.
        const WriteTally t = executeMarked(k_.kind, k_.done, GroupScope::current(k_.kind),
                                           ExecutionValues::current());
        // The message shows only when the tally reports something stored; a run that wrote nothing
        // stays silent.
        if (t.stored) ui::messageBox(k_.messageCaption, "Отметка о выполнении мероприятий введена!");
    }

    const GroupToolKind& k_;
    const measures::MeasureKindRow& m_;
    classes::BrowseClass Holding, Farms, Measure;
    std::array<windows::ListColumns, 3> columns_;
    classes::DateButton StatementDate, ActDate, ExpertiseDate;
    classes::SelectFileClass StatementLookup, ActLookup, ExpertiseLookup;
    classes::FileButton StatementFile, ActFile, ExpertiseFile;
};

// The layout lambda captures k by reference, and the window constructor gets the same k. Both
// refer to the static entry returned by groupToolKind.
void runGroupTool(MeasureKind kind) {
    const GroupToolKind& k = groupToolKind(kind);
    windows::runWindow<GroupToolWindow>(k.procedure, [&](ui::Window& w) { layoutGroupTool(w, k); }, k);
}

}  // namespace

// Each entry point names the kind whose GroupToolKind supplies the procedure, the controls and the
// texts.
void Vp_VPO() { runGroupTool(MeasureKind::Preventive); }
void Vp_VDI() { runGroupTool(MeasureKind::Diagnostic); }

}  // namespace vx::execution
