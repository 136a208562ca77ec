/*
 * WinExport opens an export window whose own picks, not the globals, feed the animal export. The
 * window opens its files and binds the species held in IDVIDANIM for the measure-list filters. It
 * then fills one list per exported measure kind plus the template list. Each field event records
 * the highlighted measure and template in the window's copies, and also in the globals when the
 * user moved there. ?BUTTON9 builds an ExportChoice from those copies and the holding and farm
 * picked through Places, runs the export, then closes the window or restores the start folder.
 */
#include <array>

#include "context/current.h"
#include "context/globals.h"
#include "context/start_folder.h"
#include "dictionary/names.h"
#include "exchange/animal_export.h"
#include "exchange/exchange_layouts.h"
#include "exchange/exchange_windows.h"
#include "exchange/place_pickers.h"
#include "exchange/variant_texts.h"
#include "platform/classes/browse_class.h"
#include "platform/expr/bindings.h"
#include "platform/runtime/thread_state.h"
#include "windows/list_window.h"
#include "windows/run_window.h"

namespace vx::exchange {

namespace {

using namespace dct;
using classes::Level;
using measures::MeasureKind;
using measures::measureKind;

constexpr int kLineHeight = 12;

// A measure's id and name as last highlighted in its list.
struct PickedMeasure {
    Decimal id;
    std::string name;
};

class WinExportWindow : public windows::StartFolderWindow {
public:
    // Row, variant and heading start from the globals; highlighting a template later overwrites
    // row and variant.
    WinExportWindow(ui::Window& w, ExportWindowFields& f) : windows::StartFolderWindow(w), f_(f), Places(f.places) {
        for (RelateRef file : {Relate::ANIMVID, Relate::EXPORT, Relate::PASPORT, Relate::POLVOZ, Relate::HOZ,
                               Relate::FERMA, Relate::TASK, Relate::BOLEZN})
            addFile(*file);
        setFirstField("?HOZ:NAME");
        // The lambda reads IDVIDANIM each time a filter asks, so the filter follows the global's
        // current value.
        names_.bind("idvidanim", [] { return Value(glo::IDVIDANIM.value()); });
        f_.firstRow = glo::ROW1;
        f_.variant = glo::VRASCH;
        f_.freeHeading = glo::SHAPKA;
    }

    Level Init() override {
        // A non-benign level from the base stops Init before any list is set up.
        if (Level level = windows::StartFolderWindow::Init(); level != Level::Benign) return level;
        Places.Init(*this);

        // The measures of the species other windows left in IDVIDANIM.
        for (MeasureKind kind : kExportMeasureLists) {
            const measures::SchemeBook& book = measureKind(kind).schemes;
            initList(measureList(kind), exportMeasureList(kind), book.relate, book.idKey, exportMeasureColumns(kind),
                     std::string("idvidanim=") + book.prefix + ":" + book.fields.species);
        }
        initList(TEMPLATES, "?EXP:NAME", Relate::EXPORT, -1, exportTemplateColumns(), "");
        return Level::Benign;
    }

    Level TakeFieldEvent() override {
        // The tooltip follows the variant of the EXPORT record in the buffer whenever ?VRASCH
        // raises the event.
        if (isField("?VRASCH"))
            if (const auto tip = exportVariantTooltip(EXP->VRASCH.value())) control("?VRASCH").setTooltip(*tip);
        const Level level = windows::StartFolderWindow::TakeFieldEvent();
        const ui::EventKind kind = event().kind;
        // A list's fill highlights its first row too, and says so without a row: the window
        // takes what its lists highlight, the globals only what the user moves to in them
        // (keys and the scroll bar past the rows shown move the highlight as a click does).
        const bool moved = (kind == ui::EventKind::NewSelection && event().row >= 0) || ui::isScroll(kind) ||
                           kind == ui::EventKind::Selected || kind == ui::EventKind::Accepted;
        if (moved || kind == ui::EventKind::NewSelection) takeHighlighted(moved);
        // Places takes its holding and farm after every event.
        Places.take(*this);
        // The export runs after the base has handled the event and the highlights were taken, so
        // it sees this event's picks.
        if (isField("?BUTTON9") && kind == ui::EventKind::Selected) exportNow();
        if (isField("?OK") && kind == ui::EventKind::Accepted) closeWindow();
        return level;
    }

private:
    void initList(classes::BrowseClass& list, const std::string& control, RelateRef file, int key,
                  const ColumnTable& columns, const std::string& filter) {
        list.Init(as<ui::ListControl>(control), *file, *this);
        // A key of -1, as the template list passes, gives an unnamed sort order.
        if (key >= 0) list.addSortOrder(key);
        else list.addSortOrder(std::string_view());
        // Filters resolve names through names_, where idvidanim is bound.
        list.setFilterNames(&names_);
        if (!filter.empty()) list.setFilter(filter);
        addColumns(list, columns);
        list.list().change().setLineHeight(kLineHeight);
    }

    classes::BrowseClass& measureList(MeasureKind kind) { return measures::byKind(measureLists_, kind); }
    PickedMeasure& pickedMeasure(MeasureKind kind) { return measures::byKind(pickedMeasures_, kind); }

    // The export uses the window's copies; the globals follow the user's picks, as the other windows expect them.
    void takeHighlighted(bool picked) {
        for (MeasureKind kind : kExportMeasureLists) {
            // Only the list that raised the event is read, and only when it has a highlighted row.
            if (!isField(exportMeasureList(kind)) || measureList(kind).highlighted() < 0) continue;
            const measures::MeasureKindRow& k = measureKind(kind);
            const measures::SchemeFields scheme = k.schemes.buffered();
            pickedMeasure(kind) = {scheme.id.value(), scheme.name.str()};
            if (!picked) continue;
            glo::ChosenMeasure chosen;
            // The pointers to members choose which fields of ChosenMeasure this kind fills, so one
            // loop serves every kind.
            chosen.*k.chosenMeasure = pickedMeasure(kind).id;
            chosen.*exportList(kind).pickedName = pickedMeasure(kind).name;
            glo::leaveChosenMeasure(chosen);
        }
        if (isField("?EXP:NAME") && TEMPLATES.highlighted() >= 0) {
            // Highlighting a template resets row and variant to its record, which is why each
            // export starts at the template's row.
            templatePath_ = EXP->FNAME.str();
            f_.firstRow = EXP->STROKA1.value();
            f_.variant = EXP->VRASCH.value();
            // The globals get the sheet only when the user moved to the template.
            if (picked) glo::leaveSheet({.workbook = templatePath_, .row = f_.firstRow.value(), .variant = f_.variant.value()});
            window().display();
        }
    }

    void exportNow() {
        window().update();
        glo::leaveSheet({.heading = f_.freeHeading});
        ExportChoice c;
        c.templatePath = templatePath_;
        c.variant = f_.variant.value();
        // The Decimal row is turned into an int64 for the choice.
        c.firstRow = f_.firstRow.value().toInt64();
        c.freeHeading = f_.freeHeading == 1;
        // Only what the user picked here: the globals may hold another window's holding and farm.
        if (const auto& holding = Places.holding()) {
            c.holding = holding->id;
            c.holdingName = holding->name;
        }
        if (const auto& farm = Places.farm()) {
            c.farm = farm->id;
            c.farmName = farm->name;
        }
        c.preventiveId = pickedMeasure(MeasureKind::Preventive).id;
        c.preventiveName = pickedMeasure(MeasureKind::Preventive).name;
        c.diagnosticId = pickedMeasure(MeasureKind::Diagnostic).id;
        c.diagnosticName = pickedMeasure(MeasureKind::Diagnostic).name;
        // CloseWindow, as for a template without a path, closes the window; any other end keeps it
        // open and puts the start folder back.
        if (runExport(c) == ExportEnd::CloseWindow) closeWindow();
        else glo::restoreStartFolder();
    }

    ExportWindowFields& f_;
    expr::Bindings names_;
    PlacePickers Places;
    std::array<classes::BrowseClass, measures::kMeasureKindCount> measureLists_;
    classes::BrowseClass TEMPLATES;
    std::array<PickedMeasure, measures::kMeasureKindCount> pickedMeasures_;  // by kind: what the window highlights
    std::string templatePath_;
};

}  // namespace

// fields outlives the window's whole run, because both the layout and the window keep references
// to it.
void WinExport() {
    ExportWindowFields fields;
    windows::runWindow<WinExportWindow>(
        "WinExport", [&](ui::Window& w) { layoutWinExport(w, fields); }, fields);
}

}  // namespace vx::exchange
