/*
 * Runs the register window: holdings, the farms of the chosen holding, the animals of the chosen
 * farm, and a preventive and a diagnostic measure panel for the chosen animal. Each list is ranged
 * to its parent, and moving through the lists copies the current holding, farm and animal into
 * globals that tools and reports read. Window events go through the Take* overrides to small
 * tables of handlers, and marking and the search, age and herd tools are passed on to
 * RegisterMarking and RegisterTools. Browsehoz owns the marking choice string, lays out the window
 * with it and runs the window until it closes.
 */
#include <array>
#include <span>
#include <string_view>

#include "context/current.h"
#include "context/execution_numbers.h"
#include "context/globals.h"
#include "dictionary/names.h"
#include "platform/classes/ini_manager.h"
#include "platform/classes/locators.h"
#include "platform/classes/query_form.h"
#include "platform/runtime/thread_state.h"
#include "platform/runtime/threads.h"
#include "platform/ui/desktop.h"
#include "platform/ui/drop_control.h"
#include "registry/forms/forms_windows.h"
#include "registry/forms/holding_lists.h"
#include "registry/register/browse_hoz_layout.h"
#include "registry/register/kept_rows.h"
#include "registry/register/passport_tooltip.h"
#include "registry/register/place_context.h"
#include "registry/register/register_browses.h"
#include "registry/register/register_columns.h"
#include "registry/register/register_controls.h"
#include "registry/register/register_marking.h"
#include "registry/register/register_panels.h"
#include "registry/register/register_tools.h"
#include "registry/register/register_window.h"
#include "windows/list_window.h"
#include "windows/run_window.h"

namespace vx::registry {

namespace {

using namespace dct;
using classes::Level;
using ui::EventKind;

// The scheme and card windows started from the buttons.
constexpr std::size_t kToolStack = 25000;
// Init gives all five lists this font size; applyFontSize replaces it later with the size in SPIW.
constexpr int kDesignedFontSize = 9;

// One entry of the animal query form: the expression it filters on, the label the user sees and
// its picture.
struct QueryItemText {
    const char* expression;
    const char* label;
    const char* picture;
};

// Added to the query form in this order. A range is a pair of entries with the same expression and
// labels ending in "с" and "по". Every expression is wrapped in UPPER.
constexpr QueryItemText kAnimalQuery[] = {
    {"UPPER(PAS:idhoz)", "ID хозяйства (поселения)", "@n_2b"},
    {"UPPER(PAS:idferma)", "ID фермы (населенного пункта)", "@n_2b"},
    {"UPPER(PAS:fio)", "ФИО владельца", "@s40"},
    {"UPPER(PAS:adres)", "Адрес владельца", "@s40"},
    {"UPPER(PAS:idanim)", "Инвентарный №", "@s15"},
    {"UPPER(PAS:vidanim)", "ID вида животного", "@n_2b"},
    {"UPPER(PAS:vidanim)", "ID вида животного с", "@n_2b"},
    {"UPPER(PAS:vidanim)", "ID вида животного по", "@n_2b"},
    {"UPPER(PAS:idpol)", "ID половозрастной группы", "@n2b"},
    {"UPPER(PAS:idpol)", "ID половозрастной группы с", "@n2b"},
    {"UPPER(PAS:idpol)", "ID половозрастной группы по", "@n2b"},
    {"UPPER(PAS:korp)", "Корпус", "@n_2b"},
    {"UPPER(PAS:gruppa)", "Группа", "@n_3b"},
    {"UPPER(PAS:vozrastg)", "Возраст (лет) с", "@n2"},
    {"UPPER(PAS:vozrastg)", "Возраст (лет) по", "@n2"},
    {"UPPER(PAS:vozrastm)", "Возраст (мес) с", "@n2b"},
    {"UPPER(PAS:vozrastm)", "Возраст (мес) по", "@n2b"},
    {"UPPER(PAS:vozrastd)", "Возраст (дней) с", "@n2b"},
    {"UPPER(PAS:vozrastd)", "Возраст (дней) по", "@n2b"},
    {"UPPER(PAS:prich)", "Причина выбытия", "@s11"},
    {"UPPER(PAS:osnmol)", "Молодняк/Основное [1/2]", "@n3b"},
    {"UPPER(PAS:aktnomer)", "№ акта выбытия", "@s14"},
    {"UPPER(PAS:aktdata)", "Дата акта", "@d6."},
    {"UPPER(PAS:chek)", "Не выделено/Выделено [0/1]", "@n3"},
};

// The register window. It keeps references to the window table and to the marking choice string,
// so both must outlive it.
class BrowsehozWindow : public windows::StartFolderWindow {
public:
    BrowsehozWindow(ui::Window& w, Str& marking, const windows::WindowTable& windows)
        : windows::StartFolderWindow(w, windows::FolderReturn::BeforeClosing), windows_(windows), VUDELIT(marking) {
        // Every file the lists, joins and panels read is registered with the window.
        for (RelateRef file : {Relate::FERMA, Relate::HOZ, Relate::PASPORT, Relate::POLVOZ, Relate::ANIMVID,
                               Relate::VPO, Relate::BOLEZN, Relate::VDI, Relate::TASK})
            addFile(*file);
        setFirstField("?BROWSE:1");
        // Update procedures 1, 2 and 3 edit holdings, farms and passports, and 6 prints through
        // PrintQBE; each measure kind adds its own form and card-report numbers from its panel.
        setUpdateProcedure(1, Updatehoz);
        setUpdateProcedure(2, Updateferma);
        setUpdateProcedure(3, Updatepasport);
        setUpdateProcedure(6, windows.procedure("PrintQBE"));
        for (measures::MeasureKind kind : measures::kMeasureKinds) {
            const measures::MeasureKindRow& k = measures::measureKind(kind);
            setUpdateProcedure(registerPanel(kind).updateNumber, windows.procedure(k.measures.formProcedure));
            setUpdateProcedure(registerPanel(kind).printNumber, windows.procedure(k.cardReport));
        }
    }

    Level Init() override {
        // If the base Init does not return Benign, that level is returned and none of the lists is
        // set up.
        if (Level level = windows::StartFolderWindow::Init(); level != Level::Benign) return level;
        // The query form is set up before the animal list because initAnimals attaches it to BRW3.
        initQuery();
        initHoldings();
        initFarms();
        initAnimals();
        initMeasures(BRW4);
        initMeasures(BRW5);
        // Columns are initialised after all five lists exist, by index in lists() order.
        for (int i = 0; i < 5; ++i) columns_[i].Init(*lists()[i], *this);
        for (classes::BrowseClass* list : std::array<classes::BrowseClass*, 3>{&BRW1, &BRW2, &BRW3})
            defineListboxStyle(list->list().change());
        // The first three lists always get the listbox style; a measure panel gets it only when
        // its panel is marked styled.
        for (MeasureBrowse* panel : {&BRW4, &BRW5})
            if (registerPanel(panel->kind().kind).styled) defineListboxStyle(panel->list().change());
        for (classes::BrowseClass* list : lists())
            list->list().change().setFont(listFont(kDesignedFontSize, false, false));
        return Level::Benign;
    }

    Byte Run(int number, Byte request) override {
        // The KeptRows object lives for the whole nested run of procedure `number` and is
        // destroyed once that run returns.
        const KeptRows kept(number);
        return windows::StartFolderWindow::Run(number, request);
    }
    using windows::StartFolderWindow::Run;

    void SetAlerts() override {
        windows::StartFolderWindow::SetAlerts();
        // The marking keys are set after the base alerts, so they are added to those alerts.
        Marking.setAlerts();
    }

    Level TakeWindowEvent() override {
        // On opening, the place and animal are cleared before the base class handles the event.
        if (event().kind == EventKind::OpenWindow) opened();
        return windows::StartFolderWindow::TakeWindowEvent();
    }

    Level TakeSelected() override {
        // kHerdStructure is listed here and in kAccepted, so selecting it counts the herd and
        // accepting it appends the summaries.
        static constexpr Handler kSelected[] = {
            {control::kDiagnosticCards, [](BrowsehozWindow&) { glo::clearExecutionNumbers(); }},
            {control::kMarking, [](BrowsehozWindow& w) { w.control(control::kMarking).setIcon("krug_ch.gif"); }},
            {control::kSynchroniseAges, [](BrowsehozWindow& w) { w.Tools.synchroniseAges(); }},
            {control::kHerdStructure, [](BrowsehozWindow& w) { w.Tools.countHerd(); }},
            {control::kBuildFilter, [](BrowsehozWindow& w) { w.Tools.buildFilter(); }},
            {control::kApplyFilter, [](BrowsehozWindow& w) { w.Tools.applyFilter(); }},
            {control::kRemoveFilter, [](BrowsehozWindow& w) { w.Tools.removeFilter(); }},
        };
        take(kSelected);
        return windows::StartFolderWindow::TakeSelected();
    }

    Level TakeAccepted() override {
        // A measure panel's tools and print button are checked first; when one is handled the
        // handler table is skipped, but the base still sees the event.
        if (takeMeasurePanel(BRW4) || takeMeasurePanel(BRW5)) return windows::StartFolderWindow::TakeAccepted();
        static constexpr Handler kAccepted[] = {
            {control::kPrintAnimals, [](BrowsehozWindow& w) { w.printAnimals(); }},
            {control::kPrintHoldings, [](BrowsehozWindow& w) { w.printHoldings(); }},
            {control::kHerdStructure, [](BrowsehozWindow& w) { w.Tools.appendSummaries(); }},
        };
        take(kAccepted);
        return windows::StartFolderWindow::TakeAccepted();
    }

    Level TakeNewSelection() override {
        // The two checks are independent; a new search mode empties the typed value.
        if (isField(control::kSearchField)) Tools.searchModeChanged();
        if (isField(control::kMarking)) Marking.takeChoice(VUDELIT.str());
        return windows::StartFolderWindow::TakeNewSelection();
    }

    Level TakeFieldEvent() override {
        // Each condition is tested on its own, so one event may trigger more than one action when
        // the fields overlap.
        if (isField(control::kHoldings) || isField(control::kFarms)) copyHoldingAndFarm();
        if (isField(control::kAnimals)) takeAnimalEvent();
        if (isField(control::kFontBold) || isField(control::kFontNormal)) applyFontStyle();
        if (isField(control::kFontSize)) applyFontSize();
        if (isField(control::kRefresh)) refresh();
        return windows::StartFolderWindow::TakeFieldEvent();
    }

private:
    // What one control's event runs.
    struct Handler {
        std::string_view control;
        void (*run)(BrowsehozWindow&);
    };

    // The handler of the control the event is for, if it has one.
    void take(std::span<const Handler> handlers) {
        // Only the first matching entry runs, so a control listed twice in a table runs only its
        // first handler.
        for (const Handler& h : handlers)
            if (isField(h.control)) return h.run(*this);
    }

    // The order here matches columns_, so index i in Init pairs each list with its columns.
    std::array<classes::BrowseClass*, 5> lists() { return {&BRW1, &BRW2, &BRW3, &BRW4, &BRW5}; }

    void initQuery() {
        // Without an ini manager the query form is not set up from the ini file, but its items are
        // still added.
        if (rt::IniFile* ini = classes::iniManager()) Query.Init(*ini, procedure());
        Query.setQuickQueries(true);
        for (const QueryItemText& item : kAnimalQuery) Query.addItem(item.expression, item.label, item.picture);
    }

    void initHoldings() { initHoldingList(BRW1, *this, BRW1_locator, holdingColumns()); }

    // The farms show their holding's name too.
    void initFarms() {
        // Farms go to ?LIST via the shared farm list setup with their own step locator.
        initFarmList(BRW2, *this, BRW2_locator, farmColumns());
    }

    void initAnimals() {
        // The animal list shows passports, joined to POLVOZ by IDPOL and to ANIMVID by VIDANIM for
        // the group and species names, and sorted by key PAS_K7 with an incremental locator.
        BRW3.Init(as<ui::ListControl>("?LIST:2"), *Relate::PASPORT, *this);
        BRW3.view().join(*Access::POLVOZ, POL_K1.index, {"IDPOL"});
        BRW3.view().join(*Access::ANIMVID, ANI_K1.index, {"VIDANIM"});
        BRW3.addSortOrder(PAS_K7.index, &BRW3_locator);
        // Only the passports of the farm highlighted in the farm list are shown, matched by IDHOZ
        // and IDFERM.
        BRW3.addRangeToParent(*Access::FERMA, {"IDHOZ", "IDFERM"});
        BRW3.addColumns(animalColumns());
        BRW3.setUpdateProcedure(3);
        BRW3.setUpdateControls("?INSERT:2", "?CHANGE:2", "?DELETE:2");
        ui::ListModel& look = BRW3.list().change();
        // Icon 1 goes to the marking column and icon 2 to the other one.
        look.setIcon(1, "~CHEK.ICO");
        look.setIcon(2, "~soska.ico");
        BRW3.list().setTooltip(initialAnimalTooltip());
        Query.attach(BRW3, *this, "?QUERY");
    }

    // The browse of a measure panel: the kind's records of the current animal, by the kind's table.
    void initMeasures(MeasureBrowse& browse) {
        const measures::MeasureKindRow& m = browse.kind();
        const RegisterPanel& panel = registerPanel(m.kind);
        // The panel's update number gives the suffix of its edit controls; for example, 4 gives
        // "?INSERT:4", "?CHANGE:4" and "?DELETE:4".
        const std::string edit = ":" + std::to_string(panel.updateNumber);
        browse.Init(as<ui::ListControl>(panel.list), *m.measures.relate, *this);
        // Each measure is joined to its scheme by IDTASK.
        browse.view().join(*m.schemes.access, m.schemes.idKey, {"IDTASK"});
        browse.addSortOrder(m.measures.byPlace, &browse.locator);
        browse.appendOrder(m.measures.appendedOrder);
        // A panel shows only the measures of the highlighted passport, matched by holding, farm
        // and passport id.
        browse.addRangeToParent(*Access::PASPORT, {"IDHOZ", "IDFERMA", "ID"});
        browse.addColumns(panel.columns);
        browse.setUpdateProcedure(panel.updateNumber);
        browse.setUpdateControls("?INSERT" + edit, "?CHANGE" + edit, "?DELETE" + edit);
        browse.list().change().setIcon(1, "~73.ico");
    }

    // A panel's print button and its two tools; false for any other control.
    bool takeMeasurePanel(const MeasureBrowse& browse) {
        const RegisterPanel& panel = registerPanel(browse.kind().kind);
        // A panel's tool buttons are checked before its print button; either one returns true so
        // that TakeAccepted skips its handler table.
        for (const RegisterPanel::Tool& tool : panel.tools)
            if (isField(tool.control)) {
                startTool(tool.procedure);
                return true;
            }
        if (!isField(panel.printButton)) return false;
        // Runs the card report procedure registered for this panel's kind in the constructor.
        Run(panel.printNumber, rt::request::None);
        return true;
    }

    void opened() {
        // Zero place and animal number "0" make tools that open before any row is chosen see no
        // holding, farm or animal.
        glo::leavePlace({.holding = Decimal(), .farm = Decimal()});
        glo::leaveAnimal({.number = "0"});
        auto& marking = as<ui::DropControl>("?VUDELIT");
        marking.change().setLineHeight(12);
        marking.setIcon("OK_help.ICO");
        glo::clearExecutionNumbers();
    }

    void copyHoldingAndFarm() {
        // Each flag says whether its list has a highlighted row, so a list with no rows passes
        // false for that part.
        registry::copyHoldingAndFarm(BRW1.highlighted() >= 0, BRW2.highlighted() >= 0);
        window().display();
    }

    void copyAnimal() {
        // With no highlighted animal, the place is still copied and every animal field is blanked.
        if (BRW3.highlighted() < 0) {
            copyHoldingAndFarm();
            glo::leaveAnimal({.number = "0",
                              .species = Decimal(),
                              .group = Decimal(),
                              .birthDate = 0,
                              .building = Decimal(),
                              .herdGroup = Decimal(),
                              .herdGroupName = ""});
            // The panel shows the species and group of no animal either.
            for (const AccessRef lookup : {Access::ANIMVID, Access::POLVOZ}) lookup->clearBuffer();
            return;
        }
        // The PAS buffer holds the highlighted animal's row, and its fields are copied into the
        // globals.
        glo::leavePlace({.holding = PAS->IDHOZ, .farm = PAS->IDFERMA});
        glo::leaveAnimal({.number = PAS->IDANIM,
                          .species = PAS->VIDANIM,
                          .group = PAS->IDPOL,
                          .birthDate = PAS->DATAROG,
                          .building = PAS->KORP,
                          .herdGroup = PAS->GRUPPA,
                          .herdGroupName = PAS->NGRUPPA});
        window().display();
    }

    void takeAnimalEvent() {
        // copyAnimal runs first so that the tooltip below is built from the animal just chosen.
        copyAnimal();
        ui::desktop().changeLook([](ui::Look& l) {
            // Tooltips are shown only when SORT is 1.
            l.tooltipsShown = glo::SORT == 1;
            l.tooltipText = ui::colourFromHex("#02498E");
            l.defaultFontWeight = ui::kBoldWeight;
        });
        // CHEKTIP 1 shows the passport card as the tooltip; any other value shows the list
        // tooltip.
        BRW3.list().setTooltip(glo::CHEKTIP == 1 ? passportCard() : animalListTooltip());
        // Whole-row highlighting is set only on a new selection, following POLOSA.
        if (event().kind == EventKind::NewSelection) BRW3.list().setWholeRowHighlight(glo::POLOSA == 1);
        if (event().kind == EventKind::AlertKey) Marking.takeKey(event().key);
    }

    void applyFontStyle() {
        for (classes::BrowseClass* list : lists()) {
            ui::ListModel& look = list->list().change();
            // Each list keeps its own size; only bold and normal change, taken from FONTG and
            // FONTN.
            look.setFont(listFont(look.font().size, glo::FONTG == 1, glo::FONTN == 1));
        }
        window().display();
    }

    void applyFontSize() {
        // Every list gets the size from SPIW, and its line height is 4 more: size 9 gives 13.
        const int size = static_cast<int>(glo::SPIW.toInt());
        for (classes::BrowseClass* list : lists()) {
            ui::ListModel& look = list->list().change();
            ui::FontSpec font = look.font();
            font.size = size;
            look.setFont(font);
            look.setLineHeight(size + 4);
        }
        // Only the animal list's columns are refitted to the new size.
        BRW3.list().change().fitColumnsToContent();
        window().display();
    }

    void refresh() {
        BRW3.list().change().fitColumnsToContent();
        window().select(BRW3.list().id());
        // Reset(true) follows the refit and the focus move to the animal list.
        Reset(true);
    }

    // The window's fields go back to their variables first; the lists are shown again, not reloaded.
    void startTool(std::string_view name) {
        // update writes the typed fields back to their globals, so the started tool sees them;
        // display afterwards shows the globals again.
        window().update();
        windows_.start(name, kToolStack);
        window().display();
    }

    void printAnimals() {
        window().update();
        // window().update() runs before the hand-over so a value just typed into GLO:FILTER is
        // handed to the report.
        Tools.handOverToReport();
        // Procedure 6 is PrintQBE, registered in the constructor.
        Run(6, rt::request::None);
    }

    void printHoldings() {
        window().update();
        Tools.handOverToReport();
        // Holdings are printed by a separately started PrintQBE1 window, after the same hand-over
        // as the animal print.
        startTool("PrintQBE1");
    }

    const windows::WindowTable& windows_;
    // The caller's marking choice string shown in ?VUDELIT; TakeNewSelection passes its text to
    // Marking.
    Str& VUDELIT;
    RegisterMarking Marking{*this, BRW3};
    RegisterTools Tools{*this, BRW3, Query};
    classes::QueryFormClass Query;
    HoldingsBrowse BRW1;
    FarmsBrowse BRW2;
    AnimalsBrowse BRW3;
    MeasureBrowse BRW4{measures::MeasureKind::Preventive};
    MeasureBrowse BRW5{measures::MeasureKind::Diagnostic};
    classes::StepLocator BRW1_locator, BRW2_locator;
    classes::IncrementalLocator BRW3_locator;
    // One column set per list, in the order of lists().
    std::array<windows::ListColumns, 5> columns_;
};

}  // namespace

void Browsehoz(const windows::WindowTable& windows) {
    // An 80-character string that starts at "Не выделять животных". It lives on this stack frame
    // until runWindow returns, and both the layout and the window refer to it.
    Str VUDELIT{80};
    VUDELIT = "Не выделять животных";
    windows::runWindow<BrowsehozWindow>(
        "Browsehoz", [&](ui::Window& w) { layoutBrowsehoz(w, VUDELIT); }, VUDELIT, windows);
}

}  // namespace vx::registry
