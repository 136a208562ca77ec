/*
 * Tests that the table orders each frame menu and toolbar group by rank, rejects two rows at one
 * rank, and maps a control's use-name case-insensitively to its row and that control's stack. It
 * also tests that a table rebuilt without procedures keeps its places.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "windows/window_table.h"

namespace vx::windows {
namespace {

// Reduces rows to their names so that a whole placement compares as one vector.
std::vector<std::string> names(const std::vector<const Window*>& rows) {
    std::vector<std::string> out;
    for (const Window* w : rows) out.emplace_back(w->name);
    return out;
}

// The rows are out of rank order on purpose: BrowseB is second in the Books menu but first in the
// Books tools, and BrowseA is the reverse. UpdateB has neither item nor button, and BrowseC has no
// procedure.
const WindowTable kTable({
    {"BrowseB", [] {}, Start::Thread, 25000, {FrameMenu::Books, 2, "Б", "b.ico", "", 50000},
     {"?BUTTON2", FrameTools::Books, 1, "b.ico", "Б", 25000}},
    {"UpdateB", [] {}, Start::Modal, 25000, {}, {}},
    {"BrowseA", [] {}, Start::Thread, 25000, {FrameMenu::Books, 1, "А", "a.ico", "", 25000},
     {"?BUTTON1", FrameTools::Books, 2, "a.ico", "А", 30000}},
    {"BrowseC", nullptr, Start::Thread, 25000, {FrameMenu::Schemes, 1, "В", "", "", 25000}, {}},
});

// Each place holds its rows by rank, whatever their order in the table.
TEST(WindowTable, PlacesTheFramesControlsByTheirRank) {
    EXPECT_EQ(names(kTable.inMenu(FrameMenu::Books)), (std::vector<std::string>{"BrowseA", "BrowseB"}));
    EXPECT_EQ(names(kTable.inTools(FrameTools::Books)), (std::vector<std::string>{"BrowseB", "BrowseA"}));
    EXPECT_EQ(names(kTable.inMenu(FrameMenu::Schemes)), (std::vector<std::string>{"BrowseC"}));
    EXPECT_TRUE(kTable.inMenu(FrameMenu::None).empty());
    EXPECT_TRUE(kTable.inTools(FrameTools::Service).empty());

    // Works on a copy so that kTable stays valid for the other checks.
    WindowTable twice = kTable;
    // BrowseD takes Books rank 2, which BrowseB already holds, so asking for that menu must throw.
    twice.add({"BrowseD", [] {}, Start::Thread, 25000, {FrameMenu::Books, 2, "Г", "", "", 25000}, {}});
    EXPECT_THROW(twice.inMenu(FrameMenu::Books), std::logic_error);
}

// The menu item's use-name is the row's name; either control starts the row with its own stack.
TEST(WindowTable, AnItemIsNamedByItsWindowAndStartsItWithItsStack) {
    const struct {
        const char* control;
        const char* window;  // "" for none
        std::size_t stack;
    } cases[] = {{"?ITEM:BrowseB", "BrowseB", 50000}, {"?item:browseb", "BrowseB", 50000},
                 {"?BUTTON2", "BrowseB", 25000},      {"?BUTTON1", "BrowseA", 30000},
                 {"?ITEM:UpdateB", "", 0},            {"?ITEM:BrowseC", "BrowseC", 25000}};
    for (const auto& c : cases) {
        std::size_t stack = 0;
        // `stack` is written only on a match. BrowseC is still found although it has no procedure,
        // because startedBy, unlike find, does not check for one.
        const Window* started = kTable.startedBy(c.control, stack);
        EXPECT_EQ(started ? std::string(started->name) : "", c.window) << c.control;
        if (started) EXPECT_EQ(stack, c.stack) << c.control;
    }
    EXPECT_EQ(kTable.rows()[0].menuItemName(), "?ITEM:BrowseB");
    EXPECT_EQ(kTable.rows()[1].menuItemName(), "");
    // with({}) clears every procedure, but placement never looks at procedures, so both Books rows
    // remain.
    EXPECT_EQ(kTable.with({}).inMenu(FrameMenu::Books).size(), 2u) << "a table without procedures keeps its places";
}

}  // namespace
}  // namespace vx::windows
