/*
 * Runs the calculator window. Picking a holding or farm publishes it as the current place, and two
 * count lists, diagnostic and preventive, show that farm's count records through joins to the
 * group, species and scheme files. Selecting a count row publishes its document paths, scheme and
 * species, and sets the list's tooltip. The tool buttons then build a board from those current
 * values, run an analysis, or open the document whose path is held in a global. The board text
 * lives in a buffer owned by BRWvdi and bound by the layout, so filling or clearing it only needs
 * a redisplay.
 */
#include <array>
#include <string_view>

#include "calculator/board.h"
#include "calculator/calculator_layouts.h"
#include "calculator/calculator_tools.h"
#include "calculator/calculator_windows.h"
#include "calculator/count_columns.h"
#include "calculator/count_kinds.h"
#include "calculator/count_tip.h"
#include "context/analysis_period.h"
#include "context/current.h"
#include "context/execution_numbers.h"
#include "context/globals.h"
#include "dictionary/names.h"
#include "execution/plan_analysis.h"
#include "office/document_opener.h"
#include "platform/classes/auto_size_columns.h"
#include "platform/classes/ini_manager.h"
#include "platform/classes/locators.h"
#include "platform/classes/query_form.h"
#include "platform/classes/window_manager.h"
#include "registry/forms/holding_lists.h"
#include "windows/list_window.h"
#include "windows/run_window.h"
#include "windows/window_table.h"

namespace vx::calculator {

namespace {

using namespace dct;
using classes::Level;

// Style and icon numbers name the slots registered on each count list in initCounts; 0 means no
// style and no icon.
constexpr int kPlanStyle = 1;
constexpr int kPlanIcon = 1;
constexpr int kMarkIcon = 2;
// Columns repainted in the plan style when a row is a plan.
constexpr const char* kPlanColumns[] = {"IDTASK", "SCHEME:NAME", "ANI:NAME", "POL:NAME", "DATATASK"};

ui::ListStyle planStyle() {
    const ui::Colour blue = ui::colourFromHex("#0080C0");
    return {ui::FontSpec{"Times New Roman Cyr", 8, ui::kBoldWeight},
            ui::Colours{blue, ui::kNoColour, blue, ui::kNoColour}};
}

// Plans stand out in style 1; the mark and the plan show their icons.
class CountBrowse : public dct::TableBrowse {
public:
    explicit CountBrowse(const CountKind& k) : k_(k) {}

    const CountKind& kind() const { return k_; }

    // Runs for each row as the list fills. The base call first loads the row into the kind's
    // shared record, so r is the row being shown. A row is a plan only when CHPLAN is exactly 1,
    // and the CHPLAN column gets its icon only for kinds with plannedColumnIcon.
    void SetQueueRecord() override {
        dct::TableBrowse::SetQueueRecord();
        const CountRecord& r = k_.record();
        const bool plan = r.CHPLAN == 1;
        for (const char* name : kPlanColumns) cell(name).style = plan ? kPlanStyle : 0;
        cell("IDTASK").icon = r.CHEK == 1 ? kMarkIcon : 0;
        cell("SCHEME:NAME").icon = plan ? kPlanIcon : 0;
        if (k_.plannedColumnIcon) cell("CHPLAN").icon = plan ? kMarkIcon : 0;
    }

private:
    const CountKind& k_;
};

// Which global a document button opens.
struct DocumentButton {
    const char* control;
    // Held by reference, so the path read when the button is pressed is the one current at that
    // moment.
    Str& path;
};

class CalculatorWindow : public classes::WindowManager {
public:
    // counts_ holds the diagnostic browse at index 0 and the preventive one at index 1;
    // countLocators_, countColumns_ and queries_ use the same indices. Update procedures 1 and 2
    // come from the window table by name, and 3 and 4 are the two count forms, matching each
    // kind's updateNumber.
    CalculatorWindow(ui::Window& w, Str& board, const windows::WindowTable& windows)
        : classes::WindowManager(w),
          board_(board),
          counts_{CountBrowse(countKind(MeasureKind::Diagnostic)), CountBrowse(countKind(MeasureKind::Preventive))} {
        for (RelateRef file : {Relate::DVSEGO, Relate::PVSEGO, Relate::HOZ, Relate::FERMA, Relate::TASK,
                               Relate::BOLEZN, Relate::ANIMVID, Relate::POLVOZ})
            addFile(*file);
        setFirstField("?BROWSE:1");
        setUpdateProcedure(1, windows.procedure("Updatehoz"));
        setUpdateProcedure(2, windows.procedure("Updateferma"));
        setUpdateProcedure(3, UpdateDiag);
        setUpdateProcedure(4, UpdateProfil);
    }

    // Stops early with the base level if the base init fails. Sizer 0 serves the holding list and
    // sizer 1 the farm list.
    Level Init() override {
        if (Level level = classes::WindowManager::Init(); level != Level::Benign) return level;
        registry::initHoldingList(BRW1, *this, BRW1_locator, holdingColumns());
        registry::initFarmList(BRW2, *this, BRW2_locator, farmColumns());
        for (int i = 0; i < 2; ++i) {
            BRW1_size[i].Init(i == 0 ? BRW1.list() : BRW2.list(), *this);
            (i == 0 ? BRW1 : BRW2).list().change().setLineHeight(windows::kListLineHeight);
        }
        for (std::size_t i = 0; i < counts_.size(); ++i) initCounts(i);
        return Level::Benign;
    }

    Level TakeWindowEvent() override {
        if (event().kind == ui::EventKind::OpenWindow) {
            // Each opening resets the analysis period to its default and empties the previous
            // board and its sums.
            glo::defaultAnalysisPeriod();
            sums_ = BoardSums{};
            board_ = "";
            window().display();
        }
        return classes::WindowManager::TakeWindowEvent();
    }

    // The tool buttons act when they receive the focus.
    Level TakeSelected() override {
        // Each control name appears in at most one of these checks, so one focus event triggers at
        // most one tool action.
        if (const CalculatorTool* t = boardButton(useNameOf(field()))) showBoard(*t);
        if (isField("?BUTTON22") || isField("?BUTTON30")) clearBoard();
        // Screen values are written back first so the analysis reads the current selection; a
        // NoTemplate result closes the calculator.
        if (const CalculatorTool* t = analysisButton(useNameOf(field()))) {
            window().update();
            if (execution::runAnalysis(execution::AnalysisSource::Calculator, t->kind, t->scope) ==
                execution::AnalysisEnd::NoTemplate)
                closeWindow();
        }
        for (const DocumentButton& d : documentButtons())
            if (isField(d.control)) office::openDocument(d.path.str());
        return classes::WindowManager::TakeSelected();
    }

    Level TakeFieldEvent() override {
        // Events on either place list republish the place; ?BUTTON10 refits both count lists.
        if (isField("?BROWSE:1") || isField("?LIST")) takePlaceEvent();
        for (CountBrowse& counts : counts_)
            if (isField(counts.kind().list)) takeCountEvent(counts);
        if (isField("?BUTTON10")) fitCountColumns();
        return classes::WindowManager::TakeFieldEvent();
    }

private:
    // Wires list i to its kind. The count file is joined to group, species and scheme files for
    // the name columns, sorted by place with locator i, and ranged to the current FERMA record by
    // IDHOZ and IDFERM. It is edited through the kind's update procedure and its suffixed insert,
    // change and delete buttons. Query items compare upper-cased fields, so stored case does not
    // affect a match.
    void initCounts(std::size_t i) {
        CountBrowse& b = counts_[i];
        const CountKind& k = b.kind();
        const measures::MeasureKindRow& m = measures::measureKind(k.kind);
        b.Init(as<ui::ListControl>(k.list), *k.relate, *this);
        b.view().join(*Access::POLVOZ, POL_K1.index, {"IDPOL"});
        b.view().join(*Access::ANIMVID, ANI_K1.index, {"VIDANIM"});
        b.view().join(*m.schemes.access, m.schemes.idKey, {"IDTASK"});
        b.addSortOrder(m.counts.byPlace, &countLocators_[i]);
        b.addRangeToParent(*Access::FERMA, {"IDHOZ", "IDFERM"});
        b.addColumns(countColumns(k.kind));
        b.setUpdateProcedure(k.updateNumber);
        b.setUpdateControls(std::string("?INSERT") + k.buttonSuffix, std::string("?CHANGE") + k.buttonSuffix,
                            std::string("?DELETE") + k.buttonSuffix);
        countColumns_[i].Init(b, *this);
        ui::ListModel& look = b.list().change();
        look.setStyle(kPlanStyle, planStyle());
        look.setIcon(kPlanIcon, "~adr1.ico");
        look.setIcon(kMarkIcon, "~chek.ICO");
        // Each list's named queries of their own: one list's never overwrite the other's.
        if (rt::IniFile* ini = classes::iniManager()) queries_[i].Init(*ini, procedure() + ":" + (k.list + 1));
        queries_[i].setQuickQueries(true);
        for (const CountQueryItem& q : k.queryItems)
            queries_[i].addItem(std::string("UPPER(") + k.prefix + ":" + q.field + ")", q.label, q.picture);
        queries_[i].attach(b, *this, k.query);
    }

    std::array<DocumentButton, 5> documentButtons() const {
        return {DocumentButton{"?BUTTON17", glo::PUTEXPDOC}, DocumentButton{"?BUTTON18", glo::PUTVPDOC},
                DocumentButton{"?BUTTON19", glo::PUTAKTDOC}, DocumentButton{"?BUTTON26", glo::PUTVPDOC},
                DocumentButton{"?BUTTON27", glo::PUTAKTDOC}};
    }

    // The board and the analyses work on this holding and farm; a holding without farms has none.
    void takePlaceEvent() {
        // The farm list takes precedence when it has a highlighted row. With only a holding
        // highlighted, the farm is set to a default Decimal, so a farm of an earlier holding does
        // not stay current. Tooltips are emptied because they described rows of the earlier place.
        if (BRW2.highlighted() >= 0) {
            glo::leavePlace({.holding = FER->IDHOZ, .farm = FER->IDFERM});
        } else if (BRW1.highlighted() >= 0) {
            glo::leavePlace({.holding = HOZ->IDHOZ, .farm = Decimal()});
        }
        for (CountBrowse& counts : counts_) counts.list().setTooltip("");
        window().display();
    }

    void takeCountEvent(CountBrowse& counts) {
        const CountKind& k = counts.kind();
        // With no highlighted row nothing is published, though the board is still cleared. The
        // expertise path is filled only for kinds with expertise, and the tooltip is replaced only
        // when countTip returns one.
        if (counts.highlighted() >= 0) {
            const CountRecord& r = k.record();
            glo::ExecutionValues documents{.statementDoc = r.PUTVPDOC.str(), .actDoc = r.PUTAKTDOC.str()};
            if (k.expertise()) documents.expertiseDoc = r.PUTEXPDOC.str();
            glo::leaveExecutionValues(documents);
            glo::leaveChosenMeasure({.scheme = r.IDTASK});
            glo::leaveAnimal({.species = r.VIDANIM});
            if (auto tip = countTip(k, r, k.schemeIdOf(), k.schemeName().padded())) counts.list().setTooltip(*tip);
        }
        // Any count event empties the board, so a board never stays shown after the published
        // measure or species changes.
        clearBoard();
    }

    // Sums are zeroed before the run, so a run that cannot read a file leaves zero sums while
    // board_ and ?STRING3 keep their earlier text. BoardSelection::current reads the place,
    // species and measure that the list events published.
    void showBoard(const CalculatorTool& t) {
        window().update();
        sums_ = BoardSums{};
        if (std::optional<Board> b = runBoard(BoardSelection::current(t.kind, t.scope))) {
            sums_ = b->sums;
            board_ = b->text;
            if (b->heading) control("?STRING3").setText(*b->heading);
        }
        window().display();
    }

    void clearBoard() {
        board_ = "";
        window().display();
    }

    void fitCountColumns() {
        for (CountBrowse& counts : counts_) counts.list().change().fitColumnsToContent();
        // After the fit, focus returns to the diagnostic list.
        window().select(counts_[0].list().id());
        window().display();
    }

    Str& board_;
    BoardSums sums_;  // of the last board run, 0 when the window opened
    // BRW1 lists holdings (?BROWSE:1) and BRW2 lists farms (?LIST), as takePlaceEvent reads them.
    dct::TableBrowse BRW1, BRW2;
    classes::StepLocator BRW1_locator, BRW2_locator;
    classes::AutoSizeColumnClass BRW1_size[2];
    std::array<CountBrowse, 2> counts_;
    std::array<classes::StepLocator, 2> countLocators_;
    std::array<windows::ListColumns, 2> countColumns_;
    std::array<classes::QueryFormClass, 2> queries_;
};

}  // namespace

// The board buffer is a local here and lives for the whole run; the layout binds it to a control
// and the window writes into it.
void BRWvdi(const windows::WindowTable& windows) {
    Str board{2000};
    windows::runWindow<CalculatorWindow>(
        "BRWvdi", [&](ui::Window& w) { layoutCalculator(w, board); }, board, windows);
}

}  // namespace vx::calculator
