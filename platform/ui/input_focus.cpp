/*
 * Drives a window's controls as a user would, without a screen: focusing, pressing, typing,
 * confirming, choosing an entry or tab, and the clipboard edit commands. Each action returns an
 * Outcome that is either done or refused with a reason naming the control. Most follow one path:
 * look the control up, check with reachable that the window is open and unblocked and the control
 * shown and usable, touch it to note a click and activate the window, then moveFocus. moveFocus
 * confirms text still being typed in the control being left before it reports Selected.
 */
#include "platform/core/text.h"
#include "platform/ui/choice_controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/drop_control.h"
#include "platform/ui/input_detail.h"

namespace vx::ui::input {

namespace detail {

std::string nameOf(const Control& c) {
    // A control without a use name is called by its kind's name and its id, joined by " #".
    return c.useName().empty() ? std::string(kindName(c.kind())) + " #" + std::to_string(c.id()) : c.useName();
}

Outcome reachable(const Window& w, const Control* c) {
    if (!w.isOpen()) return Outcome::refused("window " + w.procedure() + " is not open");
    if (w.blocked()) return Outcome::refused("window " + w.procedure() + " waits for a form or dialog on its thread");
    // A null control passes, so focus reports a closed or blocked window ahead of a missing
    // control.
    if (!c) return Outcome::done();
    if (!c->shown()) return Outcome::refused(nameOf(*c) + " is hidden");
    if (!c->usable()) return Outcome::refused(nameOf(*c) + " is disabled");
    return Outcome::done();
}

bool inBar(const Window& w, const Control& c) {
    // Climbs through parents until a lookup gives null, so a control nested anywhere inside a
    // toolbar or menu bar counts.
    for (const Control* p = &c; p; p = w.control(p->parent()))
        if (p->kind() == ControlKind::Toolbar || p->kind() == ControlKind::MenuBar) return true;
    return false;
}

void touch(Window& w, const Control& c, bool noteClick) {
    // The last input becomes a left click, so the focus events that follow count as that click's;
    // a control in a bar leaves the active window as it is.
    if (noteClick) desktop().noteInput(Key(VKey::MouseLeft));
    if (!inBar(w, c)) desktop().activate(w);
}

void report(Window& w, EventKind kind, ControlId c) { w.post(Event{kind, c}); }

void reportRow(Window& w, EventKind kind, ControlId c, int row) {
    Event e{kind, c};
    e.row = row;
    w.post(e);
}

Outcome moveFocus(Window& w, Control& c) {
    // Already focused: no events are posted, and text being typed is left unconfirmed.
    if (w.focused() == c.id()) return Outcome::done();
    if (!c.takesFocus()) return Outcome::refused(nameOf(c) + " takes no focus");
    if (Control* left = w.control(w.focused())) {
        auto* entry = dynamic_cast<EntryControl*>(left);
        // Leaving an entry in the middle of typing confirms it first. Text that does not fit keeps
        // the focus where it was and refuses the move; text that fits is reported Accepted before
        // the new control's Selected.
        if (entry && entry->typing()) {
            if (!entry->confirm())
                return Outcome::refused("the text typed into " + nameOf(*left) + " does not fit its picture");
            report(w, EventKind::Accepted, left->id());
        }
    }
    w.setFocusQuietly(c.id());
    report(w, EventKind::Selected, c.id());
    return Outcome::done();
}

}  // namespace detail

using namespace detail;

Outcome focus(Window& w, ControlId c) {
    Control* target = w.control(c);
    if (Outcome o = reachable(w, target); !o) return o;
    if (!target) return Outcome::refused("no such control");
    touch(w, *target);
    return moveFocus(w, *target);
}

Outcome press(Window& w, ControlId c) {
    Control* target = w.control(c);
    if (!target) return Outcome::refused("no such control");
    if (Outcome o = reachable(w, target); !o) return o;
    touch(w, *target);
    // A button or check box in a bar acts without taking the focus, so an entry being typed keeps
    // its text unconfirmed.
    const bool bar = inBar(w, *target);
    switch (target->kind()) {
    case ControlKind::MenuItem: report(w, EventKind::Accepted, c); return Outcome::done();
    case ControlKind::Button:
        if (!bar)
            if (Outcome o = moveFocus(w, *target); !o) return o;
        report(w, EventKind::Accepted, c);
        return Outcome::done();
    case ControlKind::Check: {
        if (!bar)
            if (Outcome o = moveFocus(w, *target); !o) return o;
        // The check box has already taken the focus when read-only refuses the toggle.
        if (target->readOnly()) return Outcome::refused(nameOf(*target) + " is read-only");
        static_cast<CheckControl*>(target)->toggle();
        report(w, EventKind::Accepted, c);
        return Outcome::done();
    }
    case ControlKind::Radio: {
        // A radio belongs to the option box that is its parent; the choice and its Accepted carry
        // the box's id, not the radio's.
        auto* option = dynamic_cast<OptionControl*>(w.control(target->parent()));
        if (!option) return Outcome::refused(nameOf(*target) + " is not in an option box");
        if (Outcome o = moveFocus(w, *target); !o) return o;
        if (option->readOnly()) return Outcome::refused(nameOf(*option) + " is read-only");
        option->choose(c);
        report(w, EventKind::Accepted, option->id());
        return Outcome::done();
    }
    default: return Outcome::refused(nameOf(*target) + " cannot be pressed");
    }
}

Outcome type(Window& w, ControlId c, std::string text) {
    Control* target = w.control(c);
    if (!target) return Outcome::refused("no such control");
    if (Outcome o = reachable(w, target); !o) return o;
    auto* entry = dynamic_cast<EntryControl*>(target);
    // A drop list is an entry control but takes only chosen entries, not typing.
    if (!entry || target->kind() == ControlKind::DropList)
        return Outcome::refused(nameOf(*target) + " takes no typing");
    // Read-only is checked before touch, so refused typing neither activates the window nor notes
    // a click.
    if (entry->displayOnly() || entry->readOnly()) return Outcome::refused(nameOf(*target) + " is read-only");
    touch(w, *target);
    if (Outcome o = moveFocus(w, *target); !o) return o;
    if (!entry->type(std::move(text))) return Outcome::refused(nameOf(*target) + " takes no such text");
    return Outcome::done();
}

Outcome confirm(Window& w, ControlId c) {
    Control* target = w.control(c);
    if (!target) return Outcome::refused("no such control");
    if (Outcome o = reachable(w, target); !o) return o;
    auto* entry = dynamic_cast<EntryControl*>(target);
    // Confirming neither activates the window nor moves the focus.
    if (!entry) return Outcome::refused(nameOf(*target) + " takes no typing");
    // Text that does not fit stays for the user to correct; nothing is reported.
    if (entry->confirm()) report(w, EventKind::Accepted, c);
    return Outcome::done();
}

Outcome choose(Window& w, ControlId c, std::string_view entry) {
    Control* target = w.control(c);
    if (!target) return Outcome::refused("no such control");
    if (Outcome o = reachable(w, target); !o) return o;
    // Sheets choose by tab caption and option boxes by radio text; both compare with equalText
    // after removing "&" and applying leftJustify to both sides.
    if (target->kind() == ControlKind::Sheet) return chooseTab(w, c, entry);
    if (target->kind() == ControlKind::Option) {
        for (ControlId r : target->children()) {
            const Control* radio = w.control(r);
            if (radio && equalText(leftJustify(replaceAll(radio->text(), "&", "")), leftJustify(entry)))
                return press(w, r);
        }
        return Outcome::refused(nameOf(*target) + " has no radio \"" + std::string(entry) + "\"");
    }
    auto* drop = dynamic_cast<DropControl*>(target);
    if (!drop) return Outcome::refused(nameOf(*target) + " has no entries to choose");
    if (target->readOnly()) return Outcome::refused(nameOf(*target) + " is read-only");
    // A missing entry is refused before any click is noted or the focus changes.
    const int row = drop->find(entry);
    if (row < 0) return Outcome::refused(nameOf(*target) + " has no entry \"" + std::string(entry) + "\"");
    touch(w, *target);
    if (Outcome o = moveFocus(w, *target); !o) return o;
    drop->choose(row);
    // NewSelection, carrying the row, is posted before Accepted.
    reportRow(w, EventKind::NewSelection, c, row);
    report(w, EventKind::Accepted, c);
    return Outcome::done();
}

Outcome chooseTab(Window& w, ControlId sheet, int tab) {
    auto* s = dynamic_cast<SheetControl*>(w.control(sheet));
    if (!s) return Outcome::refused("not a sheet");
    if (Outcome o = reachable(w, s); !o) return o;
    // Tabs are the sheet's children in order. An index outside 0 to tabCount-1 is refused and
    // named one-based, so asking for index 3 of three tabs reports "no tab 4".
    const Control* page = tab >= 0 && tab < s->tabCount() ? w.control(s->children()[tab]) : nullptr;
    if (!page) return Outcome::refused(nameOf(*s) + " has no tab " + std::to_string(tab + 1));
    if (page->hidden() || page->disabled()) return Outcome::refused(nameOf(*page) + " cannot be chosen");
    touch(w, *s);
    // Choosing the tab already shown still activates the window but posts nothing.
    if (s->chosenTab() == tab) return Outcome::done();
    s->choose(tab);
    w.setFocusQuietly(w.focused());
    report(w, EventKind::NewSelection, sheet);
    return Outcome::done();
}

Outcome chooseTab(Window& w, ControlId sheet, std::string_view caption) {
    auto* s = dynamic_cast<SheetControl*>(w.control(sheet));
    if (!s) return Outcome::refused("not a sheet");
    // This overload only finds the index; the index overload does the reachable and page checks.
    for (int i = 0; i < s->tabCount(); ++i) {
        const Control* t = w.control(s->children()[i]);
        if (t && equalText(leftJustify(replaceAll(t->text(), "&", "")), leftJustify(caption)))
            return chooseTab(w, sheet, i);
    }
    return Outcome::refused(nameOf(*s) + " has no tab \"" + std::string(caption) + "\"");
}

Outcome edit(EditCommand command) {
    Window* w = desktop().activeWindow();
    if (!w) return Outcome::refused("no active window");
    auto* entry = dynamic_cast<EntryControl*>(w->control(w->focused()));
    if (!entry) return Outcome::refused("the focused control holds no text");
    // Copy and Cut both take the visible text, not the control's variable.
    const std::string text = entry->visibleText();
    switch (command) {
    case EditCommand::Copy: desktop().setClipboard(text); return Outcome::done();
    case EditCommand::Cut:
    case EditCommand::Paste:
        if (entry->readOnly() || entry->displayOnly()) return Outcome::refused(nameOf(*entry) + " is read-only");
        if (command == EditCommand::Cut) {
            desktop().setClipboard(text);
            entry->type("");
        } else {
            // No caret in the model: the clipboard goes at the end of the text.
            if (!entry->type(text + desktop().clipboard()))
                return Outcome::refused(nameOf(*entry) + " takes no such text");
        }
        return Outcome::done();
    }
    // A command other than these three does nothing and counts as done.
    return Outcome::done();
}

}  // namespace vx::ui::input
