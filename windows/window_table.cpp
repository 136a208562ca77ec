/*
 * Answers the table's lookups. Lookups by name (find, procedure, start) see only rows that have a
 * procedure, and all names compare without case. startedBy matches a control's use-name against
 * each row's menu item and button. inMenu and inTools both go through ranked, which filters,
 * orders and rejects a duplicate rank. `with` copies the rows and reattaches only the named
 * procedures.
 */
#include "windows/window_table.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/core/text.h"
#include "platform/runtime/threads.h"

namespace vx::windows {

namespace {

// Case-insensitive equality: "?item:browseb" matches "?ITEM:BrowseB".
bool same(std::string_view a, std::string_view b) { return compareTextNoCase(a, b) == 0; }

// The rows `rankOf` answers a rank for, by that rank.
template <class Rank>
std::vector<const Window*> ranked(const std::vector<Window>& rows, Rank rankOf) {
    std::vector<const Window*> out;
    // A nullopt rank leaves the row out of that place entirely.
    for (const Window& w : rows)
        if (rankOf(w)) out.push_back(&w);
    // Sorting puts equal ranks next to each other, so the neighbour check that follows finds any
    // duplicate. For example, ranks 2,1,2 sort to 1,2,2, and the second pair throws.
    std::stable_sort(out.begin(), out.end(), [&](const Window* a, const Window* b) { return *rankOf(*a) < *rankOf(*b); });
    for (std::size_t i = 1; i < out.size(); ++i)
        if (*rankOf(*out[i - 1]) == *rankOf(*out[i]))
            throw std::logic_error("the frame places " + std::string(out[i - 1]->name) + " and " +
                                   std::string(out[i]->name) + " at one rank");
    return out;
}

}  // namespace

std::string Window::menuItemName() const {
    // A row without a menu item gets no use-name, so no control can match it through the menu.
    return menuItem.menu == FrameMenu::None ? std::string() : "?ITEM:" + std::string(name);
}

const Window* WindowTable::find(std::string_view name) const {
    // Unbuilt rows are skipped. With repeated names, the first built row wins.
    for (const Window& w : rows_)
        if (w.procedure && same(w.name, name)) return &w;
    return nullptr;
}

std::function<void()> WindowTable::procedure(std::string_view name) const {
    const Window* w = find(name);
    return w ? w->procedure : nullptr;
}

const Window* WindowTable::startedBy(std::string_view control, std::size_t& stack) const {
    if (control.empty()) return nullptr;
    for (const Window& w : rows_) {
        // Within each row the menu item is tried before the button. Across rows, the earliest
        // match wins.
        if (w.menuItem.menu != FrameMenu::None && same(w.menuItemName(), control)) {
            stack = w.menuItem.stack;
            return &w;
        }
        if (!w.button.useName.empty() && same(w.button.useName, control)) {
            stack = w.button.stack;
            return &w;
        }
    }
    return nullptr;
}

bool WindowTable::start(std::string_view name, std::size_t stack) const {
    const Window* w = find(name);
    if (!w) return false;
    // Uses the caller's stack, not the row's own `stack` field.
    rt::startThread(w->procedure, stack);
    return true;
}

std::vector<const Window*> WindowTable::inMenu(FrameMenu menu) const {
    return ranked(rows_, [menu](const Window& w) {
        // FrameMenu::None collects nothing, even though rows without an item carry that value.
        return menu != FrameMenu::None && w.menuItem.menu == menu ? std::optional<int>(w.menuItem.rank) : std::nullopt;
    });
}

std::vector<const Window*> WindowTable::inTools(FrameTools group) const {
    return ranked(rows_, [group](const Window& w) {
        // A button needs a use-name; a group alone does not place a row.
        return group != FrameTools::None && !w.button.useName.empty() && w.button.group == group
                   ? std::optional<int>(w.button.rank)
                   : std::nullopt;
    });
}

WindowTable WindowTable::with(
    std::initializer_list<std::pair<std::string_view, std::function<void()>>> procedures) const {
    WindowTable out;
    // Each row is copied and its procedure cleared, so rows not named become unbuilt. If a name is
    // given twice, the later procedure wins.
    for (Window w : rows_) {
        w.procedure = nullptr;
        for (const auto& [name, procedure] : procedures)
            if (same(w.name, name)) w.procedure = procedure;
        out.add(std::move(w));
    }
    return out;
}

}  // namespace vx::windows
