// The frame played headless: its clock in the status bar, the windows its menu
// and toolbar start, the history button, the tooltip switch, and its close.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/frame/main_frame.h"
#include "app/program.h"
#include "app/program_windows.h"
#include "app/script/session.h"
#include "context/globals.h"
#include "platform/classes/window_manager.h"
#include "platform/core/dates.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/thread_state.h"
#include "platform/ui/desktop.h"
#include "platform/ui/layout.h"

namespace vx::frame {
namespace {

// Evaluates one script step once into a ui::Outcome and fails the test with its refusal text when
// the step is refused. The do/while(0) lets the macro stand as a single statement. Because
// ASSERT_TRUE returns from the enclosing function, PLAY only works in functions that return void,
// such as test bodies.
#define PLAY(x)                        \
    do {                               \
        const ui::Outcome o_ = (x);    \
        ASSERT_TRUE(o_) << o_.refusal; \
    } while (0)

// Shared by the probe windows, which run on program threads, and the test body that reads them
// afterwards; SetUp resets it before each test.
struct Probes {
    int history = 0;
    // Procedure names of probe windows that closed while the desktop still had a frame, in closing
    // order.
    std::vector<std::string> closedWhileFrameOpen;
};
Probes probes;

// A window that counts the history button forwarded to it and notes whether
// the frame is still open when it closes.
class ProbeWindow : public classes::WindowManager {
public:
    // Sends this window's toolbar history action to a counter, so a test can tell whether the
    // frame forwarded the history button here.
    explicit ProbeWindow(ui::Window& w) : classes::WindowManager(w) {
        Toolbar.setHistoryTarget([] { ++probes.history; });
    }
    // Samples the frame before delegating, so the note reflects the desktop as it was when closing
    // began.
    classes::Level Kill() override {
        if (ui::desktop().frame()) probes.closedWhileFrameOpen.push_back(procedure());
        return classes::WindowManager::Kill();
    }
};

// Returns a procedure for the window table that copies name into the lambda, opens an MDI child
// with one entry bound to glo::HOZNAME, runs it as a ProbeWindow and stores the run's result in
// the global response.
std::function<void()> probe(std::string name) {
    return [name] {
        ui::Window w(ui::WindowKind::MdiChild, name);
        ui::LayoutBuilder b(w);
        b.entry("?NAME", glo::HOZNAME, "@s40");
        ProbeWindow ThisWindow(w);
        *rt::GLOBALRESPONSE = ThisWindow.Run();
    };
}

// Each test runs the frame's Main in a scripted session; the whole suite shares one temporary
// config and working folder.
class FrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Adding the process id keeps concurrent runs apart, and remove_all clears whatever a
        // previous run with the same id left behind.
        folder_ = std::filesystem::path(::testing::TempDir()) / ("frame-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // Both the config variable and the working folder point at the temp folder before
        // processAttach, so files the program writes relative to either end up where
        // TearDownTestSuite deletes them.
        setenv("VETRIX_CONFIG_DIR", folder_.c_str(), 1);
        std::filesystem::current_path(folder_);
        app::processAttach();
    }
    static void TearDownTestSuite() {
        app::processDetach();
        // Moves out of the folder before deleting it, so the process does not keep a removed
        // directory as its working folder.
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(folder_);
    }

    void SetUp() override {
        probes = {};
        // 9*60*60*100 = 3,240,000, which the first test reads back as "09:00:00", so the fixed
        // time is counted in hundredths of a second.
        clock::fix(makeDate(12, 8, 2026), 9 * 60 * 60 * 100);
        // The session runs the program's own table with three procedures replaced by probes. Menu
        // items, buttons and stack sizes therefore still come from the real rows.
        windows_ = app::programWindows().with({{"BrowseBD", probe("BrowseBD")},
                                                {"Browsehoz", probe("Browsehoz")},
                                                {"BrowseTKvdi", probe("BrowseTKvdi")}});
        // windows_ must already be filled here, because the session's start lambda captures this
        // and hands windows_ to Main.
        session_ = std::make_unique<script::Session>(windows_, [this] { Main(windows_); });
        h = &session_->harness();
    }
    void TearDown() override {
        session_.reset();
        clock::useRealTime();
    }

    ui::Window* frame() { return ui::desktop().frame(); }
    // n is 1-based. at() throws when fewer than n windows of the procedure are open, which turns a
    // missing window into a test failure instead of an out-of-range read.
    std::size_t stackOf(std::string_view procedure, int n = 1) {
        return rt::requestedStack(h->windowsOf(procedure).at(n - 1)->thread());
    }

    static inline std::filesystem::path folder_;
    windows::WindowTable windows_;
    std::unique_ptr<script::Session> session_;
    headless::Harness* h = nullptr;
};

TEST_F(FrameTest, OpensWithTheDatabaseChoiceAndTheStartFolderAndShowsTheClock) {
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->caption(), "Стадомер PRO");
    // Iterates the unmodified program table. Rows with an empty menu part or button part give an
    // empty name and are skipped.
    for (const windows::Window& w : app::programWindows().rows())
        for (const std::string& c : {w.menuItemName(), std::string(w.button.useName)}) {
            if (c.empty()) continue;
            EXPECT_NE(frame()->control(c), nullptr) << c;
        }
    ASSERT_EQ(h->windowsOf("BrowseBD").size(), 1u);
    // The database choice the frame opens at start asks for rt::kMinimumStackRequest, not one of
    // the 25000 values in BrowseBD's row.
    EXPECT_EQ(stackOf("BrowseBD"), rt::kMinimumStackRequest);
    EXPECT_EQ(glo::PUTK.str(), rt::shortFolderForm(rt::currentFolder()));

    PLAY(h->window("Main"));
    // Status field 2 shows the date and field 3 the time. wait counts seconds: 09:00:00 + 1 =
    // 09:00:01, then + 60 = 09:01:01.
    PLAY(h->expectStatus(2, "Tuesday, 08.12.2026"));
    PLAY(h->expectStatus(3, "09:00:00"));
    PLAY(h->wait(1));
    PLAY(h->expectStatus(3, "09:00:01"));
    PLAY(h->wait(60));
    PLAY(h->expectStatus(3, "09:01:01"));

    const ui::Look& look = ui::desktop().look();
    EXPECT_EQ(look.tooltipFont, (ui::FontSpec{"Times New Roman Cyr", 9}));
    EXPECT_EQ(look.tooltipText, ui::colourFromHex("#400080"));
    EXPECT_EQ(look.tooltipShowMs, 6000);
    EXPECT_EQ(look.tooltipCharset, 204);
}

// Two menu picks and one button press give three copies of Browsehoz. The menu copies ask for the
// menu stack of 50000 and the button copy for the button stack of 25000, both taken from
// Browsehoz's row.
TEST_F(FrameTest, MenuAndToolbarStartIndependentCopiesWithTheirStacks) {
    PLAY(h->menu({"Планирование и учёт мероприятий", "БД животных, планирование"}));
    PLAY(h->menu({"Планирование и учёт мероприятий", "БД животных, планирование"}));
    PLAY(h->press("?BUTTON1:5"));
    ASSERT_EQ(h->windowsOf("Browsehoz").size(), 3u);
    EXPECT_EQ(stackOf("Browsehoz", 1), 50000u);
    EXPECT_EQ(stackOf("Browsehoz", 3), 25000u);
    EXPECT_NE(h->windowsOf("Browsehoz")[0]->thread(), h->windowsOf("Browsehoz")[1]->thread());

    PLAY(h->menu({"  Файл  ", "Подключить БД..."}));
    // Two: the one the frame opened at start plus the menu pick.
    EXPECT_EQ(h->windowsOf("BrowseBD").size(), 2u);

    // The item sits three submenus deep. Its row gives the menu 50000 and ?BUTTON13 25000, which
    // the stack checks below expect.
    PLAY(h->menu(
        {"Планирование и учёт мероприятий", "Справочники", "Типовые карты", "Карты диагностических мероприятий"}));
    PLAY(h->press("?BUTTON13"));
    ASSERT_EQ(h->windowsOf("BrowseTKvdi").size(), 2u);
    EXPECT_EQ(stackOf("BrowseTKvdi", 1), 50000u);
    EXPECT_EQ(stackOf("BrowseTKvdi", 2), 25000u);
}

TEST_F(FrameTest, ManualOpensFromTheStartFolderAndWithoutAViewerItsPathIsGiven) {
    // What the browser would show is written down here instead.
    const std::filesystem::path shown = folder_ / "shown";
    std::filesystem::create_directories(shown);
    setenv("VETRIX_OFFICE_SHOW_DIR", shown.c_str(), 1);
    const std::string start = glo::PUTK.str();
    // With no trailing slash, start + "/Instr.pdf" has exactly one separator, which the check on
    // the navigated path depends on.
    ASSERT_FALSE(start.ends_with('/'));
    const std::string manual = start + "/Instr.pdf";
    // An unrelated NPDF value shows that the manual item neither uses nor changes it.
    glo::NPDF = "/шаблоны/Справка.xls";

    PLAY(h->menu({"Помощь", "Инструкция"}));
    PLAY(h->expectMessage("Инструкция", "Не найден файл инструкции " + manual + ".|Положите Instr.pdf в папку программы " +
                                            start + "/"));

    // The file only has to exist; a PDF header line is enough.
    std::ofstream(manual) << "%PDF-1.4";
    PLAY(h->menu({"Помощь", "Инструкция"}));
    PLAY(h->expectNoMessage());
    std::vector<std::string> navigated;
    for (const auto& e : std::filesystem::directory_iterator(shown)) {
        std::ifstream in(e.path());
        navigated.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(navigated, std::vector<std::string>{manual}) << "one page shown, with no second separator";
    EXPECT_EQ(glo::PUTK.str(), start) << "the manual's path is the frame's own";
    EXPECT_EQ(glo::NPDF.str(), "/шаблоны/Справка.xls");
    unsetenv("VETRIX_OFFICE_SHOW_DIR");

    // A desktop without the opener: no program shows the manual.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder_ / "no-programs").c_str(), 1);
    PLAY(h->menu({"Помощь", "Инструкция"}));
    setenv("PATH", path.c_str(), 1);
    PLAY(h->expectMessage("Инструкция", "Не удаётся показать инструкцию: нет программы для просмотра файлов PDF.|"
                                        "Файл инструкции: " + manual));
}

TEST_F(FrameTest, TheHelpItemsSayThereIsNoHelpFileAndPointToTheManual) {
    for (const char* item : {"Содержание", "Поиск.", "Как использовать"}) {
        PLAY(h->menu({"Помощь", item}));
        PLAY(h->expectMessage("Помощь", "Файл справки не поставляется с программой.|Описание работы с программой: "
                                        "меню \"Помощь\", пункт \"Инструкция\"."));
    }
}

// With Browsehoz active on its own thread, the press reaches ProbeWindow's counter once. After the
// frame is activated the button is not forwarded, so the count stays at 1.
TEST_F(FrameTest, HistoryButtonGoesToTheActiveWindowOnlyWhenItIsAnotherThreads) {
    PLAY(h->press("?BUTTON1:5"));
    PLAY(h->press("?TOOLBAR:HISTORY"));
    EXPECT_EQ(probes.history, 1);

    PLAY(ui::input::activate(*frame()));
    PLAY(h->settle());
    PLAY(h->press("?TOOLBAR:HISTORY"));
    EXPECT_EQ(probes.history, 1);
}

// SORT turns both its global and every window's tooltips on and off. POLOSA only changes its own
// global. SetUp does not reset globals, so POLOSA is put back to 0 for later tests.
TEST_F(FrameTest, SortCheckSwitchesTheTooltipsOfEveryWindow) {
    ASSERT_TRUE(ui::desktop().look().tooltipsShown);
    PLAY(h->press("?SORT"));
    EXPECT_EQ(glo::SORT, 0);
    EXPECT_FALSE(ui::desktop().look().tooltipsShown);
    PLAY(h->press("?SORT"));
    EXPECT_TRUE(ui::desktop().look().tooltipsShown);
    PLAY(h->press("?POLOSA"));
    EXPECT_EQ(glo::POLOSA, 1);
    EXPECT_TRUE(ui::desktop().look().tooltipsShown);
    glo::POLOSA = 0;
}

// Exit closes BrowseBD and then Browsehoz while the frame still exists. After that no windows or
// threads are left, and each window's Maximize ini entry is "No".
TEST_F(FrameTest, ExitClosesEveryWindowBeforeTheFrameAndEndsTheProgram) {
    PLAY(h->press("?BUTTON1:5"));
    PLAY(h->menu({"  Файл  ", "Выход"}));
    EXPECT_TRUE(ui::desktop().windows().empty());
    EXPECT_EQ(probes.closedWhileFrameOpen, (std::vector<std::string>{"BrowseBD", "Browsehoz"}));
    EXPECT_EQ(rt::threadCount(), 0u);
    PLAY(h->expectIni("Browsehoz", "Maximize", "No"));
    PLAY(h->expectIni("Main", "Maximize", "No"));
}

}  // namespace
}  // namespace vx::frame
