/*
 * Provides the register fixture: a window table whose four tool windows record how they were
 * started, two registered register procedures, and readers that turn passports and farms into text
 * lines. SetUp must run before any test step. It points the dictionary at the fixture's directory,
 * fills the shared windows table that both procedures reach through this, and only then may tests
 * start them. passports and farms read the records inside onThread and join each record's fields
 * with spaces.
 */
#include "registry/register/tests/register_fixture.h"

#include <utility>
#include <vector>

#include "dictionary/database_folder.h"
#include "dictionary/names.h"
#include "execution/forms/measure_forms.h"
#include "planning/cards/cards_windows.h"
#include "planning/schemes/schemes_windows.h"
#include "platform/runtime/thread_state.h"
#include "platform/runtime/threads.h"
#include "platform/ui/list_control.h"
#include "registry/register/register_window.h"
#include "reports/report_windows.h"

namespace vx::registry::testing {

using namespace dct;
using vx::testing::all;
using windows::Start;

namespace {

// The measure forms of the measure lists and the reports of the print buttons.
std::vector<windows::Window> formsAndReports() {
    // A new vector is returned on each call, so callers may move its rows out without affecting
    // later calls.
    return {{"Updatevpo", execution::Updatevpo, Start::Modal, 25000, {}, {}},
            {"Updatevdi", execution::Updatevdi, Start::Modal, 25000, {}, {}},
            {"PrintQBE", reports::PrintQBE, Start::Modal, 25000, {}, {}},
            {"vpoPasport", reports::vpoPasport, Start::Modal, 25000, {}, {}},
            {"vdiPasport", reports::vdiPasport, Start::Modal, 25000, {}, {}}};
}

}  // namespace

// Holds no recording hooks; SetUp adds those on top of this table.
windows::WindowTable RegisterTest::toolWindows() {
    windows::WindowTable table({{"BrwtaskVPO", planning::schemes::BrwtaskVPO, Start::Tool, 50000, {}, {}},
                                {"BrwtaskVDI", planning::schemes::BrwtaskVDI, Start::Tool, 50000, {}, {}},
                                {"BrowseTKvpo", planning::cards::BrowseTKvpo, Start::Tool, 25000, {}, {}},
                                {"BrowseTKvdi", planning::cards::BrowseTKvdi, Start::Tool, 25000, {}, {}}});
    for (windows::Window& row : formsAndReports()) table.add(std::move(row));
    return table;
}

void RegisterTest::SetUp() {
    // Runs before anything below so the base fixture's state is ready.
    RecordsTest::SetUp();
    dct::chooseDatabaseFolder(dir.string() + "/");
    // note(tool) makes a hook that records the tool's name and the stack requested for the thread
    // it runs on, as "name N", so tests can check how each tool was started.
    const auto note = [this](std::string tool) {
        return [this, tool] {
            toolStarts.push_back(tool + " " + std::to_string(rt::requestedStack(rt::currentThread())));
        };
    };
    // Only the four tool windows get recording hooks.
    windows = toolWindows().with({{"BrwtaskVPO", note("BrwtaskVPO")},
                                      {"BrwtaskVDI", note("BrwtaskVDI")},
                                      {"BrowseTKvpo", note("BrowseTKvpo")},
                                      {"BrowseTKvdi", note("BrowseTKvdi")}});
    for (windows::Window& row : formsAndReports()) windows.add(std::move(row));
    // Both procedures capture this, so they use windows as it is when they run, not as it was when
    // they were registered.
    h->addProcedure("Browsehoz", [this] { Browsehoz(windows); });
    h->addProcedure("BrowsehozView", [this] {
        *rt::GLOBALREQUEST = rt::request::View;
        Browsehoz(windows);
    });
}

// The cast is on a reference, so a named control that is not a ListControl throws std::bad_cast.
const ui::ListModel& RegisterTest::list(std::string_view name) {
    return dynamic_cast<ui::ListControl&>(*h->find(name)).model();
}

Lines RegisterTest::passports() {
    Lines out;
    onThread([&] {
        out = all(Access::PASPORT, PASPORT, [] {
            // Each passport becomes "holding farm id animal".
            return PAS->IDHOZ.value().plain() + " " + PAS->IDFERMA.value().plain() + " " + std::to_string(PAS->ID) +
                   " " + PAS->IDANIM.str();
        });
    });
    return out;
}

Lines RegisterTest::farms() {
    Lines out;
    onThread([&] {
        out = all(Access::FERMA, FERMA, [] {
            // Each farm becomes "holding farm name".
            return FER->IDHOZ.value().plain() + " " + FER->IDFERM.value().plain() + " " + FER->NAME.str();
        });
    });
    return out;
}

}  // namespace vx::registry::testing
