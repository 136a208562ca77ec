/*
 * Runs one window procedure from set-up to tear-down and routes each of its events. Init opens the
 * files and the window and adds the resizer as a component; Run then sets the alerts, lets Ask
 * pull events into processEvent, and calls Kill. processEvent stacks each event on events_, so
 * event() and field() answer for the innermost one while TakeEvent hands it on. The flags named_,
 * filesOpened_ and opened_ record how far Init got, so Kill undoes only that much, and killed_
 * makes it run once. A static registry lets of() find the manager of a window.
 */
#include "platform/classes/window_manager.h"

#include "platform/classes/ini_manager.h"
#include "platform/core/text.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/thread_state.h"
#include "platform/ui/choice_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text_controls.h"

namespace vx::classes {

namespace {

// The managers alive, each with its window; every window runs on the one GUI thread.
std::vector<WindowManager*>& alive() {
    // A function-local static is built on first use, so constructors of managers in other
    // translation units can rely on it.
    static std::vector<WindowManager*> managers;
    return managers;
}

}  // namespace

WindowManager::WindowManager(ui::Window& window) : window_(window) { alive().push_back(this); }

WindowManager::~WindowManager() {
    // Leaving the registry first means of() cannot hand out a manager that is being destroyed.
    std::erase(alive(), this);
    if (killed_) return;
    // The components may be gone already: only what Init itself took is given back.
    components_.clear();
    // The derived part is already gone inside a destructor, so only the base Kill can run; the
    // qualified call makes that explicit.
    WindowManager::Kill();
}

WindowManager* WindowManager::of(const ui::Window& window) {
    // The match is by the window's address, not by its procedure name.
    for (WindowManager* m : alive())
        if (&m->window() == &window) return m;
    return nullptr;
}

ui::Control& WindowManager::control(std::string_view useName) const {
    ui::Control* c = window_.control(useName);
    if (!c) throw std::logic_error("window " + procedure() + " has no control " + std::string(useName));
    return *c;
}

void WindowManager::setFirstField(std::string_view useName) { firstField_ = useName; }

ui::ControlId WindowManager::firstControl() const {
    if (!firstField_.empty()) return id(firstField_);
    const std::vector<ui::ControlId> order = window_.tabOrder();
    // 0 means there is no control to focus.
    return order.empty() ? 0 : order.front();
}

void WindowManager::addFile(data::RelationManager& file) { files_.push_back(&file); }

void WindowManager::addItem(WindowComponent& component) { components_.push_back(&component); }

// id() throws for a name the layout lacks; adding the same button again replaces its response.
void WindowManager::addCloseButton(std::string_view useName, Byte response) { closeButtons_[id(useName)] = response; }

void WindowManager::setUpdateProcedure(int number, std::function<void()> procedure) {
    procedures_[number] = std::move(procedure);
}

Level WindowManager::Init() {
    rt::GLOBALERRORS.setProcedureName(procedure());
    // This tells Kill to pop the procedure name it pushed.
    named_ = true;
    // The request is kept here, and the globals are cleared so a procedure started from this
    // window does not inherit them.
    request_ = *rt::GLOBALREQUEST;
    *rt::GLOBALREQUEST = rt::request::None;
    *rt::GLOBALRESPONSE = rt::response::None;
    for (data::RelationManager* file : files_) {
        file->setOpenRelated();
        file->open();
        // The counter rises only after open returns, so if open throws, Kill closes only the files
        // that were opened.
        ++filesOpened_;
    }
    // An early return leaves opened_ false, so Kill neither saves placement nor closes a window
    // that was never opened.
    if (Level level = beforeOpen(); level != Level::Benign) return level;
    window_.open();
    opened_ = true;
    if (!firstField_.empty()) window_.setFocusQuietly(id(firstField_));
    Resizer.Init(window_, window_.resize());
    // The resizer is added after any items added in set-up, so it sees each event after them.
    addItem(Resizer);
    if (rt::IniFile* ini = iniManager()) window_.restorePlacement(*ini);
    afterOpen();
    return Level::Benign;
}

void WindowManager::Ask() {
    // Besides a Fatal level, the loop also stops when closeWindow was called or the window closed
    // some other way.
    while (opened_ && !closing_ && window_.isOpen()) {
        const ui::Event e = window_.nextEvent();
        if (processEvent(e) == Level::Fatal) break;
    }
}

Level WindowManager::Kill() {
    if (killed_) return Level::Benign;
    killed_ = true;
    for (WindowComponent* c : components_) c->kill();
    while (filesOpened_ > 0) files_[--filesOpened_]->close();
    if (opened_) {
        if (rt::IniFile* ini = iniManager()) window_.savePlacement(*ini);
        window_.close();
    }
    if (named_) rt::GLOBALERRORS.popProcedureName();
    return Level::Benign;
}

Byte WindowManager::Run() {
    // Alerts are set once Init, with whatever an override of it adds, is done.
    if (Init() == Level::Benign) {
        // After a failed Init the alerts are not set and the loop does not run, but Kill still
        // tears down whatever Init did.
        SetAlerts();
        Ask();
    }
    Kill();
    return response_ == rt::response::None ? rt::response::Cancelled : response_;
}

Byte WindowManager::Run(int number, Byte request) {
    // A window opened for viewing runs no update procedure.
    if (request_ == rt::request::View) return rt::response::Cancelled;
    auto found = procedures_.find(number);
    // The response is returned unchanged, and GLOBALREQUEST is not touched.
    if (found == procedures_.end() || !found->second) return *rt::GLOBALRESPONSE;
    *rt::GLOBALREQUEST = request;
    found->second();
    return *rt::GLOBALRESPONSE;
}

const ui::Event& WindowManager::event() const {
    static const ui::Event none{ui::EventKind::User};
    // With no dispatch under way, callers get a User event instead of an empty reference.
    return events_.empty() ? none : events_.back();
}

std::string_view WindowManager::useNameOf(ui::ControlId id) const {
    const ui::Control* c = window_.control(id);
    return c ? std::string_view(c->useName()) : std::string_view();
}

bool WindowManager::isField(std::string_view useName) const {
    const ui::Control* c = window_.control(field());
    // A field id of 0 never matches; the name comparison ignores case.
    return c && field() != 0 && compareTextNoCase(c->useName(), useName) == 0;
}

bool WindowManager::foreign(const ui::Event& e) const {
    return e.kind == ui::EventKind::Accepted && e.from != 0 && e.from != window_.id();
}

Level WindowManager::processEvent(const ui::Event& e) {
    // Pushing onto a deque keeps earlier events at their addresses, so an outer handler's
    // reference stays valid while nested events are dispatched.
    events_.push_back(e);
    Level level = TakeEvent();
    if (level == Level::Benign && !closing_) resetIfRequired();
    events_.pop_back();
    // A closeWindow call during the dispatch turns any level into Fatal, which ends Ask.
    return closing_ ? Level::Fatal : level;
}

void WindowManager::resetIfRequired() {
    for (WindowComponent* c : components_)
        if (c->resetRequired()) {
            // The whole window resets once, even when several components ask for it.
            Reset();
            return;
        }
}

Level WindowManager::TakeEvent() {
    const ui::Event& e = event();
    if (foreign(e)) {
        Toolbar.takeForwarded(e);
        return Level::Benign;
    }
    if (e.kind == ui::EventKind::Refused) {
        // The user is shown the entry's refusal text, and the entry gets the focus back.
        if (const auto* entry = window_.as<ui::EntryControl>(e.control)) tellAllowed(e.control, entry->refusal());
        return Level::Benign;
    }
    for (WindowComponent* c : components_)
        if (c->takeFirst(e)) return Level::Notify;
    Level level = Level::Benign;
    if (e.isFieldIndependent()) level = TakeWindowEvent();
    if (level != Level::Benign) return level;
    switch (e.kind) {
    case ui::EventKind::Accepted: level = TakeAccepted(); break;
    case ui::EventKind::Selected: level = TakeSelected(); break;
    case ui::EventKind::NewSelection: level = TakeNewSelection(); break;
    case ui::EventKind::AlertKey:
        if (!historyKey_.isNone() && e.key == historyKey_) restoreField(window_.focused());
        break;
    default: break;
    }
    if (level != Level::Benign) return level;
    if (!e.isFieldIndependent()) level = TakeFieldEvent();
    if (level != Level::Benign) return level;
    for (WindowComponent* c : components_) {
        level = c->takeEvent(e);
        if (level != Level::Benign) return level;
    }
    return Level::Benign;
}

Level WindowManager::TakeWindowEvent() {
    switch (event().kind) {
    case ui::EventKind::OpenWindow: Reset(true); return Level::Benign;
    case ui::EventKind::CloseWindow: return takeCloseRequest();
    case ui::EventKind::CloseDown: return Level::Fatal;
    case ui::EventKind::EndAsked: return takeEndRequest();
    case ui::EventKind::Completed: return TakeCompleted();
    default: return Level::Benign;
    }
}

Level WindowManager::takeEndRequest() { return window_.overAnother() ? closeAtEnd() : Level::Benign; }

Level WindowManager::closeAtEnd() {
    const Level level = takeCloseRequest();
    // A level other than Fatal means the user kept the window, and the frame is told to leave it
    // open.
    if (level != Level::Fatal) window_.keepAtEnd();
    return level;
}

Level WindowManager::TakeAccepted() {
    auto button = closeButtons_.find(field());
    if (button == closeButtons_.end()) return Level::Benign;
    response_ = button->second;
    // The close is posted instead of done here, so it goes through takeCloseRequest in its own
    // dispatch.
    window_.post(ui::Event{ui::EventKind::CloseWindow});
    return Level::Benign;
}

Level WindowManager::TakeSelected() { return Level::Benign; }

Level WindowManager::TakeNewSelection() { return Level::Benign; }

Level WindowManager::TakeFieldEvent() { return Level::Benign; }

Level WindowManager::TakeCompleted() { return Level::Benign; }

void WindowManager::SetAlerts() {
    if (!historyKey_.isNone()) window_.alert(historyKey_);
    for (WindowComponent* c : components_) c->SetAlerts();
}

void WindowManager::Reset(bool force) {
    // A component that cannot go on has told the user why; the others need not say it again.
    for (WindowComponent* c : components_)
        if (!closing_) c->reset(force);
}

void WindowManager::postCompleted() { window_.post(ui::Event{ui::EventKind::Completed}); }

void WindowManager::tellAllowed(ui::ControlId entry, const std::string& allowed) {
    ui::messageBox(window_.caption(), allowed);
    window_.select(entry);
}

bool WindowManager::valuesAllowed(const std::map<ui::ControlId, Value>& kept) {
    for (ui::ControlId id : window_.allControls()) {
        const auto* e = window_.as<ui::EntryControl>(id);
        if (!e || !e->range() || !e->binding().bound() || !e->shown()) continue;
        const Value v = e->binding().read();
        if (e->range()->allows(v)) continue;
        // For example, if the range allows 1 to 10 and the entry holds 12, the entry passes when
        // kept maps it to 12 (the value it showed when the form opened). If kept holds 5 instead,
        // the user is told what is allowed and the check stops there.
        if (auto k = kept.find(id); k != kept.end() && ui::sameValue(k->second, v)) continue;
        tellAllowed(id, e->range()->allowed);
        return false;
    }
    return true;
}

}  // namespace vx::classes
