/*
 * Runs an update form over one record of its primary file. beforeOpen answers the request: it
 * refuses what the form does not offer, primes an insert, deletes without opening the window, or
 * reads the record again, then copies the record into loaded_, the baseline that changed() and
 * takeStoredRecord compare against. afterOpen notes what each ranged entry shows and sets the
 * buttons, the status text and the view locks. OK leads to TakeCompleted, which accepts every
 * bound control in tab order, checks ranges and positive fields, keeps the history copy and
 * inserts or updates. A refused update takes the stored record with this user's changes laid over
 * it.
 */
#include "platform/classes/form_manager.h"

#include <algorithm>
#include <memory>

#include "platform/classes/form_history.h"
#include "platform/classes/insert_priming.h"
#include "platform/core/text.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/thread_state.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text_controls.h"

namespace vx::classes {

namespace rq = rt::request;
namespace rs = rt::response;

// loaded_ is a record buffer of the primary file, created here and destroyed by the destructor.
FormManager::FormManager(ui::Window& window, data::RelationManager& primary)
    : WindowManager(window), primary_(primary), loaded_(primary.access().def().ops.create()) {
    setHistoryKey(ui::Key(ui::VKey('H'), ui::mod::Ctrl));
    // The history button restores whichever control has the focus at the moment it fires.
    Toolbar.setHistoryTarget([this] { restoreField(this->window().focused()); });
    addFile(primary);
}

FormManager::~FormManager() { primary().def().ops.destroy(loaded_); }

void FormManager::offerRequests(bool insert, bool change, bool remove) {
    offersInsert_ = insert;
    offersChange_ = change;
    offersDelete_ = remove;
}

// Throws for an unknown field. The use-name is folded so that restoreField finds it through the
// control's use-name in the same way.
void FormManager::addHistoryField(std::string_view control, std::string_view field) {
    const int index = primary().def().fieldIndex(field);
    if (index < 0) throw std::logic_error("no field " + std::string(field) + " in " + primary().def().label);
    this->control(control);
    historyFields_[keyFold(control)] = index;
}

void FormManager::setStatusTexts(std::string view, std::string insert, std::string change) {
    viewText_ = std::move(view);
    insertText_ = std::move(insert);
    changeText_ = std::move(change);
}

void FormManager::setViewLocks(std::vector<std::string> readOnly, std::vector<std::string> disabled) {
    viewReadOnly_ = std::move(readOnly);
    viewDisabled_ = std::move(disabled);
}

// Each refusal answers Cancelled and returns Notify, so the window does not open.
Level FormManager::refuse(rt::MessageId message) {
    rt::GLOBALERRORS.raise(message, rt::MessageFields{primary().info().messageName});
    setResponse(rs::Cancelled);
    return Level::Notify;
}

// The record the caller loaded, read again as it is stored now.
Level FormManager::retrieve() {
    data::FileManager& fm = primary();
    if (Level level = fm.useFile(); level != Level::Benign) return level;
    // A current position of 0 means the caller loaded no record, and the error text says so;
    // otherwise a failed reget reports the table's last error text.
    if (fm.current() != 0 && fm.reget(fm.current()) == Level::Benign) return Level::Benign;
    rt::MessageFields fields;
    fields.file = fm.info().messageName;
    fields.errorText = fm.current() == 0 ? "no record was chosen" : fm.table().lastErrorText();
    rt::GLOBALERRORS.raise(rt::MessageId::RetrievalError, fields);
    setResponse(rs::Cancelled);
    return Level::Notify;
}

Level FormManager::beforeOpen() {
    data::FileManager& fm = primary();
    switch (request()) {
    case rq::Insert:
        if (!offersInsert_) return refuse(rt::MessageId::InsertNotAllowed);
        // A failed priming cancels the request and passes its level back unchanged.
        if (Level level = fm.primeRecord(); level != Level::Benign) {
            setResponse(rs::Cancelled);
            return level;
        }
        applyInsertPriming(fm.def(), fm.record());
        primary_.noteParents();
        break;
    case rq::Delete: {
        if (!offersDelete_) return refuse(rt::MessageId::DeleteNotAllowed);
        if (Level level = retrieve(); level != Level::Benign) return level;
        // Delete ends here with Notify, so the window never opens; the answer follows the relation
        // manager's remove.
        setResponse(primary_.remove(true) == Level::Benign ? rs::Completed : rs::Cancelled);
        return Level::Notify;
    }
    case rq::View:
        if (Level level = retrieve(); level != Level::Benign) return level;
        break;
    // Any other request, including none, is handled as a change.
    default:
        if (!offersChange_) return refuse(rt::MessageId::UpdateNotAllowed);
        if (Level level = retrieve(); level != Level::Benign) return level;
        break;
    }
    // For an insert, loaded_ holds the primed record, so cancelling an untouched insert asks
    // nothing.
    fm.def().ops.copy(loaded_, fm.record());
    return Level::Benign;
}

// Only entries with both a range and a bound variable are noted; valuesAllowed lets these exact
// values pass their range, so a stored record saves again unchanged.
void FormManager::noteShownValues() {
    opened_.clear();
    for (ui::ControlId id : window().allControls())
        if (const auto* e = window().as<ui::EntryControl>(id); e && e->range() && e->binding().bound())
            opened_[id] = e->binding().read();
}

void FormManager::afterOpen() {
    noteShownValues();
    window().setDefaultButton(window().idOf(ok_)).setCancelButton(window().idOf(cancel_));
    // Requests other than View and Insert use the change text; an empty text leaves zone 2 as it
    // was.
    const std::string& text = request() == rq::View ? viewText_ : request() == rq::Insert ? insertText_ : changeText_;
    if (!text.empty()) window().setStatusText(2, text);
    if (request() != rq::View) return;
    for (const std::string& name : viewReadOnly_) control(name).setReadOnly(true);
    for (const std::string& name : viewDisabled_) control(name).disable();
}

Level FormManager::Kill() {
    // An insert that does not end Completed gives its auto-number back, so the next insert gets
    // the same number, as the insert test checks.
    if (request() == rq::Insert && response() != rs::Completed) primary().cancelAutoIncrement();
    return WindowManager::Kill();
}

Level FormManager::TakeAccepted() {
    if (Level level = WindowManager::TakeAccepted(); level != Level::Benign) return level;
    // OK on a view only closes, answering Cancelled; on other requests it posts Completed, which
    // TakeCompleted handles.
    if (isField(ok_)) {
        if (request() == rq::View) {
            setResponse(rs::Cancelled);
            window().post(ui::Event{ui::EventKind::CloseWindow});
        } else {
            postCompleted();
        }
    } else if (isField(cancel_)) {
        setResponse(rs::Cancelled);
        window().post(ui::Event{ui::EventKind::CloseWindow});
    }
    return Level::Benign;
}

bool FormManager::acceptAll() {
    std::vector<ui::ControlId> order;
    for (ui::ControlId id : window().tabOrder()) {
        const ui::Control* c = window().control(id);
        // A radio button stands for its parent, so an option group is accepted once, at the place
        // of its first button in tab order.
        if (c->kind() == ui::ControlKind::Radio) id = c->parent();
        const ui::Control* holder = window().control(id);
        // Unbound controls and buttons are skipped, and a control already listed keeps its first
        // place.
        if (!holder || !holder->binding().bound() || holder->kind() == ui::ControlKind::Button) continue;
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    // What is still being typed is taken first; a text that does not fit stops the pass there.
    for (ui::ControlId id : order)
        if (!window().update(id)) {
            // A control whose text does not fit gets the selection back, and OK stops there.
            window().select(id);
            return false;
        }
    // Displays before the handlers run, so every control shows its variable when its Accepted
    // event arrives.
    window().display();
    for (ui::ControlId id : order) {
        const ui::Control* c = window().control(id);
        if (!c || !c->shown() || !c->usable()) continue;
        // The focus is noted before each handler so that a handler which moves it can be detected.
        const ui::ControlId focus = window().focused();
        // A handler answering Fatal closes the window and fails the pass.
        if (processEvent(ui::Event{ui::EventKind::Accepted, id}) == Level::Fatal) {
            closeWindow();
            return false;
        }
        window().display();
        // A handler that sends the user back to a control ends the pass.
        if (window().focused() != focus) return false;
    }
    return true;
}

void FormManager::requirePositive(std::string_view control, std::string text) {
    positives_.emplace_back(std::string(control), std::move(text));
}

bool FormManager::positivesGiven() {
    for (const auto& [name, text] : positives_) {
        const ui::Control& c = control(name);
        // A blank or zero value reads as 0 and is refused, as is a negative one; only the first
        // refused control is reported.
        if (c.binding().read().toNumber() > Decimal(0)) continue;
        ui::messageBox(window().caption(), text);
        window().select(window().idOf(name));
        return false;
    }
    return true;
}

Level FormManager::TakeCompleted() {
    if (request() == rq::View) return Level::Benign;
    // Raised only around the pass, so handlers can tell OK's replay from the user's own accept;
    // the test's handler relies on this.
    acceptingAll_ = true;
    const bool passed = acceptAll();
    acceptingAll_ = false;
    // A failed check returns Benign, which leaves the form open for the user to correct.
    if (!passed || !valuesAllowed(opened_) || !positivesGiven()) return Level::Benign;
    data::FileManager& fm = primary();
    // The history copy is taken before saving, so a save that is then refused still updates it.
    saveHistory(procedure(), fm.def(), fm.record());
    const Level saved = request() == rq::Insert ? primary_.insert() : primary_.update();
    if (saved == Level::Fatal) return Level::Fatal;
    if (saved != Level::Benign) {
        // A refused change takes the stored record; a refused insert leaves the form as the user
        // left it.
        if (request() != rq::Insert) takeStoredRecord();
        return Level::Notify;
    }
    setResponse(rs::Completed);
    // Success answers Completed and returns Fatal, the level the close paths here also return to
    // end the window.
    return Level::Fatal;
}

namespace {

// Numbers compare by value and texts by exact text; a number never equals a text.
bool sameField(const store::FieldDef& field, const void* a, const void* b) {
    const Value x = store::getField(field, a), y = store::getField(field, b);
    return x.isNumber() ? y.isNumber() && x.number() == y.number() : x.text() == y.text();
}

// A caption as the user reads it: without its accelerator mark and a closing colon.
std::string shownCaption(std::string caption) {
    // Every '&' goes, then each trailing colon is removed, with clip applied again after each one.
    std::erase(caption, '&');
    caption = clip(caption);
    while (caption.ends_with(':')) caption = clip(caption.substr(0, caption.size() - 1));
    return caption;
}

std::string quotedList(const std::vector<std::string>& names) {
    std::string out;
    // Each name is put in guillemets and the names are separated by commas: {"A", "B"} gives «A»,
    // «B».
    for (const std::string& name : names) out += (out.empty() ? "«" : ", «") + name + "»";
    return out;
}

}  // namespace

void FormManager::takeStoredRecord() {
    data::FileManager& fm = primary();
    const store::FileDef& def = fm.def();
    // Without a current record there is nothing to read again.
    if (fm.current() == 0) return;
    const auto destroy = [&def](void* record) { def.ops.destroy(record); };
    // mine keeps what the user typed, and the unique_ptr destroys it on every return.
    const std::unique_ptr<void, decltype(destroy)> mine(def.ops.create(), destroy);
    def.ops.copy(mine.get(), fm.record());
    // If the record cannot be read again, the user's values come back; when it is gone
    // (RecordNotAvailable) the message names the cancel button.
    if (fm.reget(fm.current()) != Level::Benign) {
        def.ops.copy(fm.record(), mine.get());
        if (fm.table().lastError() == store::Error::RecordNotAvailable)
            ui::messageBox(window().caption(), "Запись удалена на другой станции, сохранить её нельзя.|Нажмите «" +
                                                   shownCaption(control(cancel_).text()) + "».");
        return;
    }
    // The stored record still equals loaded_, so no other station changed it and the refusal had
    // another cause; only the user's values are put back.
    if (store::sameRecord(def, fm.record(), loaded_)) {  // refused for another reason
        def.ops.copy(fm.record(), mine.get());
        return;
    }
    std::vector<int> changedHere;
    std::vector<std::string> changedBoth;
    // changedHere lists the fields the user changed from loaded_; changedBoth lists those the
    // other station also changed, to something other than the user's value. For example, with NAME
    // loaded as Бета, typed as Гамма and stored as Дельта, NAME is in both lists, while a KOD
    // changed only by the other station stays at the stored value.
    for (int f = 0; f < static_cast<int>(def.fields.size()); ++f) {
        const store::FieldDef& field = def.fields[f];
        if (sameField(field, mine.get(), loaded_)) continue;
        changedHere.push_back(f);
        if (!sameField(field, fm.record(), loaded_) && !sameField(field, fm.record(), mine.get()))
            changedBoth.push_back(fieldCaption(f));
    }
    // The stored record becomes the new baseline and its ranged values are noted before the user's
    // changes go over it, so changed() still sees those changes and the stored values pass their
    // ranges.
    def.ops.copy(loaded_, fm.record());
    noteShownValues();
    for (int f : changedHere) store::setField(def.fields[f], fm.record(), store::getField(def.fields[f], mine.get()));
    Reset(true);
    window().display();
    std::string text = "Форма показывает запись, как её сохранила другая станция, с вашими изменениями.";
    // One field gets the singular sentence, several the plural one, and none adds no sentence; '|'
    // separates lines in the message box.
    if (changedBoth.size() == 1)
        text += "|Поле " + quotedList(changedBoth) + " другая станция тоже изменила: в форме ваше значение.";
    if (changedBoth.size() > 1)
        text += "|Поля " + quotedList(changedBoth) + " другая станция тоже изменила: в форме ваши значения.";
    ui::messageBox(window().caption(), text + "|Нажмите «" + shownCaption(control(ok_).text()) + "», чтобы сохранить.");
}

// Finds a control bound to the field's variable in the record. Its prompt, named use-name plus
// ':PROMPT', comes first; a check box or option uses its own text. A caption that is empty after
// shownCaption passes on to the next control, and without any the name is the file prefix and
// field, such as GRP:NAME in the tests.
std::string FormManager::fieldCaption(int field) const {
    const store::FieldDef& f = primary().def().fields[field];
    const void* variable = f.addr(primary().record());
    for (ui::ControlId id : window().allControls()) {
        const ui::Control* c = window().control(id);
        if (!c->binding().refersTo(variable)) continue;
        std::string caption;
        if (const ui::Control* prompt = window().control(c->useName() + ":PROMPT")) caption = prompt->text();
        else if (c->kind() == ui::ControlKind::Check || c->kind() == ui::ControlKind::Option) caption = c->text();
        if (caption = shownCaption(caption); !caption.empty()) return caption;
    }
    return primary().def().prefix + ":" + f.name;
}

bool FormManager::changed() const { return !store::sameRecord(primary().def(), loaded_, primary().record()); }

Level FormManager::takeCloseRequest() {
    if (request() == rq::View) {
        setResponse(rs::Cancelled);
        return Level::Fatal;
    }
    // Updates first, so text the user has typed but not confirmed counts as a change.
    window().update();
    if (!changed()) {
        setResponse(rs::Cancelled);
        return Level::Fatal;
    }
    // Asked by the frame's close, the form comes to the front before it asks.
    ui::desktop().activate(window());
    // Any answer other than Benign keeps the form open with the first control selected.
    if (rt::GLOBALERRORS.raise(rt::MessageId::ConfirmCancel) != Level::Benign) {
        window().select(firstControl());
        return Level::Notify;
    }
    setResponse(rs::Cancelled);
    return Level::Fatal;
}

// Nothing happens for an unknown control, a control without a history field, or when this
// procedure has no saved record yet.
void FormManager::restoreField(ui::ControlId id) {
    const ui::Control* c = window().control(id);
    if (!c) return;
    auto field = historyFields_.find(keyFold(c->useName()));
    const void* saved = savedHistory(procedure());
    if (field == historyFields_.end() || !saved) return;
    c->binding().write(store::getField(primary().def().fields[field->second], saved));
    window().display(id);
}

}  // namespace vx::classes
