// The program's list windows share their lists' looks and their return to the
// start folder; the test walks the program's own window table and checks each.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_windows.h"
#include "context/globals.h"
#include "platform/classes/window_manager.h"
#include "dictionary/database_folder.h"
#include "platform/runtime/folders.h"
#include "platform/ui/list_control.h"
#include "tests/window_test.h"
#include "windows/list_window.h"

namespace vx::app {
namespace {

class ListWindowTest : public vx::testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dct::chooseDatabaseFolder(dir.string() + "/");
        for (const windows::Window& w : programWindows().rows())
            if (w.procedure) h->addProcedure(std::string(w.name), w.procedure, w.stack);
        glo::PUTK = dir.string();
    }
};

// The lists of each list window that have the designed lines.
const std::map<std::string_view, std::vector<const char*>> kDesignedLists = {
    {"BrowseBD", {"?BROWSE:1", "?LIST"}},
    {"Browsehoz", {"?BROWSE:1", "?LIST", "?LIST:2", "?LIST:3", "?LIST:4"}},
    {"Browseanimvid", {"?BROWSE:1"}},
    {"BrowsePol", {"?BROWSE:1"}},
    {"BrwtaskVPO", {"?BROWSE:1"}},
    {"BrwtaskVDI", {"?BROWSE:1"}},
    {"BrowseTKvdi", {"?BROWSE:1", "?LIST"}},
    {"BrowseTKvpo", {"?BROWSE:1", "?LIST"}},
    {"BrowseVPO", {"?BROWSE:1", "?LIST", "?LIST:2", "?LIST:3"}},
    {"BrowseVDI", {"?BROWSE:1", "?LIST", "?LIST:2", "?LIST:4"}},
    {"BrowseExp", {"?BROWSE:1"}},
    {"WinExport", {}},
    {"WinImport", {}},
    {"Vp_VPO", {}},
    {"Vp_VDI", {}},
};

// A list window is one whose manager goes back to the start folder: every window a row
// starts on a thread of its own is opened, and each list window among them is checked.
TEST_F(ListWindowTest, EveryListWindowHasTheDesignedLinesAndGoesBackToTheStartFolderWhenItCloses) {
    std::size_t checked = 0;
    for (const windows::Window& w : programWindows().rows()) {
        if (!w.procedure || w.start == windows::Start::Modal) continue;
        const std::string procedure(w.name);
        PLAY(h->start(procedure));
        const std::vector<ui::Window*> opened = h->windowsOf(procedure);
        if (opened.empty()) continue;  // a report without records to print
        if (!dynamic_cast<const windows::StartFolderWindow*>(classes::WindowManager::of(*opened.front()))) {
            PLAY(h->window(procedure));
            PLAY(h->close());
            PLAY(h->expectClosed(procedure));
            continue;
        }
        const auto designed = kDesignedLists.find(w.name);
        ASSERT_NE(designed, kDesignedLists.end()) << procedure << ": a list window without its designed lists here";
        ++checked;
        for (const char* name : designed->second)
            EXPECT_EQ(dynamic_cast<const ui::ListControl&>(*h->find(name)).model().lineHeight(), windows::kListLineHeight)
                << procedure << " " << name;
        // As a file dialog leaves it.
        rt::setCurrentFolder(std::filesystem::temp_directory_path().string());
        PLAY(h->close());
        PLAY(h->expectClosed(procedure));
        EXPECT_EQ(std::filesystem::current_path(), dir) << procedure;
    }
    EXPECT_EQ(checked, kDesignedLists.size()) << "a window here is not a list window of the table";
}

}  // namespace
}  // namespace vx::app
