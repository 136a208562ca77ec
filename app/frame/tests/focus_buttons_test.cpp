// The buttons that act when they get the focus, in the program's own windows
// under a real window manager: each is pressed once, then its window is
// activated in every way a user brings it back (a click on its title bar,
// maximized and restored, another window closed, the frame left and
// reactivated); it acts once, so its file holds one run's records and one
// message was shown.

#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "app/frame/tests/program_desktop.h"
#include "platform/qt/tests/managed_desktop.h"
#include "platform/qt/tests/message_answerer.h"
#include "platform/ui/desktop.h"
#include "platform/ui/user_input.h"
#include "platform/ui/window.h"

namespace vx::frame {
namespace {

using qt::testing::ManagedDesktop;
using qt::testing::MessageAnswerer;

struct Case {
    const char* procedure;
    const char* button;
    const char* file;  // the file it writes, "" when it writes none
    int added;         // records one run adds
    // Typed before the press, "control=text".
    const char* typed = "";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.procedure << " " << c.button; }

class FocusButtonsTest : public testing::ProgramDesktopTest, public ::testing::WithParamInterface<Case> {
protected:
    // The user brings the window back in every way, the focus returning to it by itself.
    void activateInEveryWay(const std::string& procedure) {
        QWidget* t = top(procedure);
        SCOPED_TRACE(procedure);
        ManagedDesktop::click(ManagedDesktop::titleBar(*t));
        wait(300);
        t->showMaximized();
        wait(300);
        t->showNormal();
        wait(300);
        ManagedDesktop::click(ManagedDesktop::titleBar(*t));
        wait(300);
        // Another window opens over it and is closed.
        open("Browseanimvid");
        top("Browseanimvid")->close();
        ASSERT_TRUE(pumpUntil([&] { return window("Browseanimvid") == nullptr; }));
        wait(300);
        // Another program is used, then the frame again.
        QWidget elsewhere;
        elsewhere.setWindowTitle("Другая программа");
        elsewhere.setGeometry(1480, 700, 100, 100);
        elsewhere.show();
        wait(300);
        ManagedDesktop::click(ManagedDesktop::titleBar(elsewhere));
        wait(300);
        ManagedDesktop::click(ManagedDesktop::titleBar(*frame()));
        wait(300);
        ManagedDesktop::click(ManagedDesktop::titleBar(*t));
        wait(300);
    }

    std::string folder_;
    static inline std::optional<std::string> unavailable_;
};

TEST_P(FocusButtonsTest, ActsOnceWhateverBringsItsWindowBack) {
    const Case& c = GetParam();
    MessageAnswerer messages;
    const int before = *c.file ? records(c.file) : 0;
    open(c.procedure);
    if (*c.typed) {
        const std::string typed = c.typed;
        const std::string control = typed.substr(0, typed.find('='));
        ui::Window& w = *window(c.procedure);
        ASSERT_TRUE(ui::input::type(w, w.idOf(control), typed.substr(typed.find('=') + 1)));
        ASSERT_TRUE(ui::input::confirm(w, w.idOf(control)));
        frontEnd_.loop().requestStep();
        wait(200);
    }
    QTest::mouseClick(widget(c.procedure, c.button), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return !messages.shown.empty(); })) << "the press acts";
    wait(500);
    activateInEveryWay(c.procedure);
    EXPECT_EQ(messages.shown.size(), 1u) << ::testing::PrintToString(messages.shown);
    if (*c.file) {
        EXPECT_EQ(records(c.file), before + c.added) << c.file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ProgramWindows, FocusButtonsTest,
    ::testing::Values(Case{"BrwtaskVDI", "?BUTTON4", "VDI", 3}, Case{"BrwtaskVPO", "?BUTTON4", "VPO", 3},
                      Case{"BrowseTKvdi", "?BUTTON7", "VDI", 6}, Case{"BrowseTKvpo", "?BUTTON7", "VPO", 6},
                      Case{"Vp_VPO", "?BUTTON4", "VPO", 0}, Case{"Vp_VDI", "?BUTTON5", "VDI", 0},
                      Case{"WinImport", "?BUTTON4", "", 0, "?NAMEFILE=/tmp/животные.xls"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.procedure); });

}  // namespace
}  // namespace vx::frame
