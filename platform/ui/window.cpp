/*
 * Implements Window: its controls live in a vector indexed by id − 1, with the root column created
 * at id 1 by the constructor, and adopt and removeControl keep that indexing by giving each new
 * control the next id and leaving removed slots null. Focus moves through select and
 * setFocusQuietly, both measured against tabOrder. DISPLAY and UPDATE fan out to each control's
 * showVariable and takeTyped. While the window is open, noteChanged gathers changes in changes_
 * and tells the desktop, and flush hands them to the desktop's renderer; open and close register
 * the window with the desktop.
 */
#include "platform/ui/window.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/text_controls.h"

namespace vx::ui {

namespace {
// Ids start at 1 and are never reused while the program runs.
WindowId nextWindowId() {
    static WindowId last = 0;
    return ++last;
}
}  // namespace

Window::Window(WindowKind kind, std::string procedure)
    : id_(nextWindowId()), kind_(kind), procedure_(std::move(procedure)) {
    // The root's use-name is empty, so looking a control up by use-name never returns it.
    auto root = std::make_unique<Control>(ControlKind::Column, std::string());
    root->window_ = this;
    root->id_ = 1;
    controls_.push_back(std::move(root));
}

// Closing first takes the window off the desktop and drops its queue before its controls go.
Window::~Window() { close(); }

Window& Window::setCaption(std::string c) {
    caption_ = std::move(c);
    // Id 0 marks the window itself rather than a control.
    noteChanged(0);
    return *this;
}

Window& Window::setIcon(std::string name) {
    icon_ = std::move(name);
    noteChanged(0);
    return *this;
}

Window& Window::setFont(FontSpec f) {
    font_ = std::move(f);
    noteChanged(0);
    return *this;
}

Window& Window::setResize(ResizeStrategy r) {
    resize_ = r;
    noteChanged(0);
    return *this;
}

void Window::adopt(std::unique_ptr<Control> c, ControlId parent) {
    c->window_ = this;
    // The new id is one past the last slot, so slot id − 1 holds it; the root is 1 and the first
    // added control gets 2.
    c->id_ = static_cast<ControlId>(controls_.size()) + 1;
    // A top-level menu bar or toolbar is kept out of the root's tree; allControls gathers it
    // separately and tabOrder never visits it.
    if (parent == 0 && c->kind() == ControlKind::MenuBar) {
        menuBar_ = c->id_;
    } else if (parent == 0 && c->kind() == ControlKind::Toolbar) {
        toolbar_ = c->id_;
    } else {
        Control* p = control(parent == 0 ? root() : parent);
        // An unknown or removed parent falls back to the root, the front slot.
        if (!p) p = controls_.front().get();
        c->parent_ = p->id_;
        p->children_.push_back(c->id_);
    }
    Control& added = *c;
    controls_.push_back(std::move(c));
    // Before open nothing is shown here, because open shows every variable at once.
    if (open_) {
        added.showVariable(false);
        changes_.structure = true;
        desktop().changedPending(*this);
    }
}

void Window::removeControl(ControlId id) {
    Control* c = control(id);
    // The root cannot be removed.
    if (!c || id == root()) return;
    if (Control* p = control(c->parent_)) std::erase(p->children_, id);
    if (id == menuBar_) menuBar_ = 0;
    if (id == toolbar_) toolbar_ = 0;
    std::vector<ControlId> gone;
    // The whole subtree goes; its pending change entries are dropped so takeChanges never names an
    // emptied slot.
    collect(id, gone);
    for (ControlId g : gone) {
        std::erase(changes_.controls, g);
        controls_[g - 1].reset();
    }
    if (open_) {
        changes_.structure = true;
        desktop().changedPending(*this);
    }
    // When the focus was in the removed subtree, control(focus_) is null and the first control in
    // tab order takes it.
    setFocusQuietly(focus_);
}

Control* Window::control(ControlId id) const {
    // Id 0, ids past the end and removed ids all give nullptr.
    return id >= 1 && id <= static_cast<ControlId>(controls_.size()) ? controls_[id - 1].get() : nullptr;
}

Control* Window::control(std::string_view useName) const {
    if (useName.empty()) return nullptr;
    // With duplicate use-names the one with the lowest id wins.
    for (const auto& c : controls_)
        if (c && compareTextNoCase(c->useName(), useName) == 0) return c.get();
    return nullptr;
}

ControlId Window::idOf(std::string_view useName) const {
    const Control* c = control(useName);
    return c ? c->id() : 0;
}

void Window::collect(ControlId id, std::vector<ControlId>& out) const {
    const Control* c = control(id);
    if (!c) return;
    out.push_back(id);
    // Depth-first, parent before children, in the order they were added.
    for (ControlId child : c->children()) collect(child, out);
}

std::vector<ControlId> Window::allControls() const {
    std::vector<ControlId> out;
    collect(root(), out);
    // A window without a menu bar or toolbar passes 0, which collect ignores.
    collect(menuBar_, out);
    collect(toolbar_, out);
    return out;
}

std::vector<ControlId> Window::tabOrder() const {
    std::vector<ControlId> all;
    collect(root(), all);
    std::vector<ControlId> out;
    for (ControlId id : all) {
        const Control* c = control(id);
        if (c->takesFocus() && c->shown() && c->usable()) out.push_back(id);
    }
    return out;
}

void Window::select(ControlId id) {
    const Control* target = control(id);
    // No event when the focus does not move or the target cannot take focus.
    if (!target || id == focus_ || !target->takesFocus()) return;
    // Typing in the control being left is discarded, not confirmed.
    if (auto* left = dynamic_cast<EntryControl*>(control(focus_)); left && left->typing()) left->discardTyping();
    focus_ = id;
    noteChanged(0);
    post(Event{EventKind::Selected, id});
}

void Window::setFocusQuietly(ControlId id) {
    const Control* c = control(id);
    ControlId next = id;
    // Focus becomes 0 when no control can take it.
    if (!c || !c->takesFocus() || !c->shown() || !c->usable()) {
        const std::vector<ControlId> order = tabOrder();
        next = order.empty() ? 0 : order.front();
    }
    if (next != focus_) {
        focus_ = next;
        noteChanged(0);
    }
}

void Window::display(ControlId id) {
    if (id == 0) {
        showVariables(false);
    } else if (Control* c = control(id)) {
        c->showVariable(false);
    }
}

bool Window::update(ControlId id) {
    if (id != 0) {
        Control* c = control(id);
        // A control that no longer exists counts as having nothing to take.
        return !c || c->takeTyped();
    }
    bool all = true;
    // Every control gets its turn even after one fails, so each can mark its own refusal.
    for (const auto& c : controls_)
        if (c && !c->takeTyped()) all = false;
    return all;
}

void Window::showVariables(bool keepTyping) {
    for (const auto& c : controls_)
        if (c) c->showVariable(keepTyping);
}

Window& Window::alert(Key k) {
    // Each key is kept at most once.
    if (!alerted(k)) alerts_.push_back(k);
    return *this;
}

Window& Window::removeAlert(Key k) {
    std::erase(alerts_, k);
    return *this;
}

Window& Window::clearAlerts() {
    alerts_.clear();
    return *this;
}

bool Window::alerted(Key k) const { return std::find(alerts_.begin(), alerts_.end(), k) != alerts_.end(); }

Window& Window::setStatusZones(std::vector<int> widths) {
    // Resizing keeps the texts of zones that remain and drops those beyond the new count.
    status_.resize(widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i) status_[i].width = widths[i];
    noteChanged(0);
    return *this;
}

Window& Window::setStatusText(int zone, std::string text) {
    if (zone < 1) return *this;
    // Zone 3 on a one-zone bar adds zones 2 and 3, with width 0 and no text.
    if (static_cast<std::size_t>(zone) > status_.size()) status_.resize(zone);
    status_[zone - 1].text = std::move(text);
    noteChanged(0);
    return *this;
}

std::string Window::statusText(int zone) const {
    return zone >= 1 && static_cast<std::size_t>(zone) <= status_.size() ? status_[zone - 1].text : std::string();
}

void Window::open() {
    if (open_) return;
    thread_ = rt::currentThread();
    open_ = true;
    // Pushed to the front, so OpenWindow comes before events posted before open.
    queue_.push_front(Event{EventKind::OpenWindow});
    if (timer_ > 0) timerDue_ = Desktop::clockNow() + timer_;
    setFocusQuietly(focus_);
    showVariables(false);
    // The marks and changes gathered by the steps above are cleared, so the first flush starts
    // empty.
    for (const auto& c : controls_)
        if (c) c->marked_ = false;
    changes_ = {};
    desktop().opened(*this);
}

void Window::close() {
    if (!open_) return;
    open_ = false;
    // answerEnd(false) means a frame waiting on EndAsked hears that this window agreed by closing.
    queue_.clear();
    desktop().closed(*this);
    answerEnd(false);
}

bool Window::blocked() const {
    // A closed window is never blocked.
    return open_ && (desktop().topWindowOf(thread_) != this || desktop().threadInDialog(thread_));
}

bool Window::overAnother() const {
    // True when a window of the same thread comes earlier than this one in the desktop's list.
    for (const Window* w : desktop().windows()) {
        if (w == this) return false;
        if (w->thread_ == thread_) return true;
    }
    return false;
}

void Window::noteChanged(ControlId id) {
    // Changes made before open are not recorded.
    if (!open_) return;
    if (id == 0) {
        changes_.window = true;
    } else if (Control* c = control(id); c && !c->marked_) {
        c->marked_ = true;
        changes_.controls.push_back(id);
    }
    desktop().changedPending(*this);
}

ChangeSet Window::takeChanges() {
    ChangeSet out = std::move(changes_);
    // Reset explicitly, since a moved-from ChangeSet's state is not relied on.
    changes_ = {};
    for (ControlId id : out.controls)
        if (Control* c = control(id)) c->marked_ = false;
    return out;
}

void Window::flush() {
    if (changes_.empty()) return;
    ChangeSet changes = takeChanges();
    // Changes are taken even when no renderer is there, so they are dropped rather than kept.
    if (open_ && desktop().renderer()) desktop().renderer()->windowChanged(*this, changes);
}

}  // namespace vx::ui
