/*
 * Runs the Excel import window. WinImport creates the fields, lays the window out with
 * layoutWinImport and runs WinImportWindow as a plain window. The window opens the FERMA, PASPORT,
 * VPO and VDI files and seeds the workbook and row range from NAMEFILE, ROW1 and ROW2. Init wires
 * the place pickers and a file button to the workbook field. Selecting the import button stores
 * the sheet choice, builds an ImportChoice from the pickers' own holding and farm, and runs the
 * import; its result decides whether the window closes or the start folder is restored.
 */
#include "context/current.h"
#include "context/globals.h"
#include "context/start_folder.h"
#include "dictionary/names.h"
#include "exchange/animal_import.h"
#include "exchange/exchange_layouts.h"
#include "exchange/exchange_windows.h"
#include "exchange/place_pickers.h"
#include "platform/classes/select_file.h"
#include "platform/runtime/thread_state.h"
#include "windows/list_window.h"
#include "windows/run_window.h"

namespace vx::exchange {

namespace {

using namespace dct;
using classes::Level;

class WinImportWindow : public windows::StartFolderWindow {
public:
    // Members are initialised in declaration order: f_, then Places from f.places.
    WinImportWindow(ui::Window& w, ImportWindowFields& f) : windows::StartFolderWindow(w), f_(f), Places(f.places) {
        addFile(*Relate::FERMA);
        addFile(*Relate::PASPORT);
        addFile(*Relate::VPO);
        addFile(*Relate::VDI);
        setFirstField("?HOZ:NAME");
        // The workbook and row range start from the globals each time a window is built.
        f_.workbook = glo::NAMEFILE;
        f_.firstRow = glo::ROW1;
        f_.lastRow = glo::ROW2;
        // A cancelled dialog leaves no workbook; the desktop offers every spreadsheet format the office opens.
        FileLookup.Init("Выбрать файл импорта", "Файлы Excel", "*.xls", false, true);
    }

    Level Init() override {
        // Any level other than Benign from the base is returned at once, before the pickers or the
        // button attach.
        if (Level level = windows::StartFolderWindow::Init(); level != Level::Benign) return level;
        Places.Init(*this);
        // FileLookup was set up in the constructor, so the button can use it here.
        WorkbookButton.Init(*this, "?LOOKUPFILE", f_.workbook, FileLookup);
        return Level::Benign;
    }

    Level TakeFieldEvent() override {
        const Level level = windows::StartFolderWindow::TakeFieldEvent();
        const ui::EventKind kind = event().kind;
        // Every field event goes to the pickers, whatever control raised it, so their holding and
        // farm follow the screen.
        Places.take(*this);
        if (isField("?BUTTON4") && kind == ui::EventKind::Selected) importNow();
        if ((isField("?OK") || isField("?CANCEL")) && kind == ui::EventKind::Accepted) closeWindow();
        return level;
    }

private:
    void importNow() {
        // Pulls the screen's values into the bound fields before they are read below.
        window().update();
        glo::leaveSheet({.workbook = f_.workbook.str(), .row = f_.firstRow.value(), .lastRow = f_.lastRow.value()});
        // Only what the user picked here: the globals may hold another window's holding and farm.
        const auto idOf = [](const std::optional<Place>& p) {
            // A picker with nothing picked gives nullopt, not an id of 0.
            return p ? std::optional<Decimal>(p->id) : std::nullopt;
        };
        const ImportChoice c{idOf(Places.holding()), idOf(Places.farm()), f_.workbook.str(),
                             f_.firstRow.value().toInt64(), f_.lastRow.value().toInt64()};
        // Any other ImportEnd keeps the window open and restores the start folder.
        if (runImport(c) == ImportEnd::CloseWindow) closeWindow();
        else glo::restoreStartFolder();
    }

    ImportWindowFields& f_;
    PlacePickers Places;
    classes::SelectFileClass FileLookup;
    classes::FileButton WorkbookButton;
};

}  // namespace

void WinImport() {
    // A plain window of its own, not a child of the frame.
    ImportWindowFields fields;
    windows::runWindowOfKind<WinImportWindow>(
        ui::WindowKind::Plain, "WinImport", [&](ui::Window& w) { layoutWinImport(w, fields); }, fields);
}

}  // namespace vx::exchange
