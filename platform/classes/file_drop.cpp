/*
 * Fills a drop list from a view over a file and keeps the form's update fields in step with the
 * highlighted entry. Init creates the view and a spare record buffer. fill reads the view in
 * chunks, builds each entry's row through SetQueueRecord and captures its update values from the
 * same record, then picks the entry to highlight with matchingEntry and loads it through take.
 * takeFirst takes the entries the user chooses afterwards, and reset simply fills again. The
 * file's record buffer is copied before a fill and copied back when no entry ends up highlighted.
 */
#include "platform/classes/file_drop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/classes/window_manager.h"
#include "platform/core/text.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/thread_state.h"
#include "platform/ui/choice_controls.h"
#include "platform/ui/shown_text.h"

namespace vx::classes {

namespace {

// Rows read from the view at a time.
constexpr int kChunk = 256;

// Looks the field up once and binds the getter to the address of the file's record buffer, so each
// call reads whatever record the buffer holds at that moment (during fill, the row the view has
// just read). An unknown field throws at set-up.
std::function<Value()> fieldGetter(const data::FileManager& file, std::string_view field) {
    const int index = file.def().fieldIndex(field);
    if (index < 0) throw std::logic_error("no field " + std::string(field) + " in " + file.def().label);
    const store::FieldDef* f = &file.def().fields[index];
    const void* record = file.record();
    return [f, record] { return store::getField(*f, record); };
}

// Compares positions only; the four-iterator std::equal also treats lists of different lengths as
// different.
bool samePositions(const std::vector<data::ViewRow>& a, const std::vector<data::ViewRow>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const data::ViewRow& x, const data::ViewRow& y) { return x.pos == y.pos; });
}

}  // namespace

// saved_ stays null until Init, so a drop list that was never initialised destroys nothing.
FileDropClass::~FileDropClass() {
    if (saved_) file_->def().ops.destroy(saved_);
}

void FileDropClass::Init(ui::DropControl& drop, data::FileManager& file, WindowManager& window) {
    drop_ = &drop;
    file_ = &file;
    window_ = &window;
    view_ = std::make_unique<data::View>(file);
    saved_ = file.def().ops.create();
    drop.setOwnerFed(true);
    window.addItem(*this);
}

void FileDropClass::setFilter(std::string_view text, const expr::Bindings* names) {
    // An error from the view is raised as ViewOpenError, carrying the file's message name and the
    // error's description.
    if (auto error = view_->setFilter(text, names)) {
        rt::MessageFields fields;
        fields.file = file_->info().messageName;
        fields.errorText = error->describe();
        rt::GLOBALERRORS.raise(rt::MessageId::ViewOpenError, fields);
    }
}

void FileDropClass::addField(const data::FileManager& file, std::string_view field) {
    fields_.push_back(fieldGetter(file, field));
}

void FileDropClass::addUpdateField(const data::FileManager& file, std::string_view field, ui::Binding target) {
    updates_.push_back(fieldGetter(file, field));
    targets_.push_back(std::move(target));
}

// The display getters read the file's record as the view left it, so this must run while that
// record holds the row being listed; a derived window can add looks after calling it.
void FileDropClass::SetQueueRecord() {
    queueRow_.cells.resize(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i) queueRow_.cells[i].value = fields_[i]();
}

// Grows the row when a column past the copied fields is asked for, so a window can give a look to
// a column SetQueueRecord did not fill.
ui::CellLook& FileDropClass::cellLook(int column) {
    if (column >= static_cast<int>(queueRow_.cells.size())) queueRow_.cells.resize(column + 1);
    return queueRow_.cells[column].look;
}

void FileDropClass::fill() {
    chosenByUser_ = false;
    // The control's value is turned into text through the picture before the rows are replaced, so
    // matching uses what the form held before this fill.
    const std::string wanted = ui::shownText(Picture(), drop_->binding().read());
    // Reading the view overwrites the record buffer, so it is copied aside here and copied back
    // when no entry is highlighted.
    file_->def().ops.copy(saved_, file_->record());
    const std::vector<data::ViewRow> before = std::exchange(rows_, {});
    updateValues_.clear();
    std::vector<ui::ListRow> shown;
    // A view that fails to open closes the window instead of showing an empty list.
    if (view_->open() != Level::Benign) {
        window_->closeWindow();
        return;
    }
    // Called once per row while the record buffer holds that row, so an entry's cells and its
    // update values always come from the same record.
    auto each = [&](const data::ViewRow&) {
        queueRow_ = ui::ListRow{};
        SetQueueRecord();
        shown.push_back(std::move(queueRow_));
        std::vector<Value> values;
        for (const auto& u : updates_) values.push_back(u());
        updateValues_.push_back(std::move(values));
    };
    // Reads kChunk rows at a time, each read continuing after the last row kept; a short chunk
    // ends the loop. For example, 600 rows are read as 256, 256 and 88, and exactly 256 rows end
    // with an empty second read.
    for (std::vector<data::ViewRow> chunk = view_->firstPage(kChunk, each);;
         chunk = view_->read(&rows_.back(), kChunk, false, each)) {
        rows_.insert(rows_.end(), chunk.begin(), chunk.end());
        if (static_cast<int>(chunk.size()) < kChunk) break;
    }
    drop_->change().setRows(std::move(shown));
    // followed can only be true from the second fill on, and only when the row positions changed,
    // so the first fill never counts as following another value.
    const bool followed = std::exchange(filled_, true) && !samePositions(before, rows_);

    int entry = matchingEntry(wanted);
    const Byte request = window_->request();
    // With no match, the first entry is taken for an insert, for any request when the offered rows
    // changed, or, once takeFirstForUnoffered was called, for any request other than a view.
    const bool takesFirst = request == rt::request::Insert || followed ||
                            (firstForUnoffered_ && request != rt::request::View);
    if (entry < 0 && takesFirst && !rows_.empty()) {
        entry = 0;
        drop_->choose(0);
    }
    // Nothing highlighted: taken_ is cleared so any later choice counts, and the record buffer
    // gets back what it held before the fill.
    if (entry < 0) {
        drop_->change().setCurrent(-1);
        taken_ = -1;
        file_->def().ops.copy(file_->record(), saved_);
        return;
    }
    drop_->change().setCurrent(entry);
    take(entry);
}

// The entry whose first column reads `wanted`; among several, the one whose update
// fields already hold the form's values, so a record is never moved to a namesake.
int FileDropClass::matchingEntry(const std::string& wanted) const {
    // Update values are compared with what the form's targets hold now. With no update fields the
    // first namesake matches at once; with no namesake at all the result is -1.
    int first = -1;
    for (int r = 0; r < drop_->model().rowCount(); ++r) {
        if (!equalText(drop_->model().cellText(r, 0), wanted)) continue;
        if (first < 0) first = r;
        bool same = true;
        for (std::size_t i = 0; i < targets_.size() && same; ++i)
            same = ui::sameValue(updateValues_[r][i], targets_[i].read());
        if (same) return r;
    }
    return first;
}

// The view loads the entry's record into the file's buffer, and the update values captured during
// the fill are written into the form's fields.
void FileDropClass::take(int entry) {
    taken_ = entry;
    view_->load(rows_[entry]);
    for (std::size_t i = 0; i < targets_.size(); ++i) targets_[i].write(updateValues_[entry][i]);
}

int FileDropClass::chosenEntry() const { return drop_->model().current(); }

// No entry counts as chosen while the user is still typing or after the typed text was rejected;
// otherwise an entry found by the typed text wins over the list's current row.
int FileDropComboClass::chosenEntry() const {
    // Typed text that names an entry chooses it.
    if (drop().typing() || drop().rejected()) return -1;
    const int typed = drop().find(ui::shownText(Picture(), drop().binding().read()));
    return typed >= 0 ? typed : FileDropClass::chosenEntry();
}

// Always returns false, so the event goes on to the window's other handling. An entry already
// taken, or one past the rows read, is ignored.
bool FileDropClass::takeFirst(const ui::Event& e) {
    if (!drop_ || e.control != drop_->id()) return false;
    if (e.kind != ui::EventKind::NewSelection && e.kind != ui::EventKind::Accepted) return false;
    const int entry = chosenEntry();
    if (entry >= 0 && entry != taken_ && entry < static_cast<int>(rows_.size())) {
        if (drop_->model().current() != entry) drop_->change().setCurrent(entry);
        take(entry);
        // Makes resetRequired true until the next fill clears the flag.
        chosenByUser_ = true;
    }
    return false;
}

// Every reset fills again, whatever force says.
void FileDropClass::reset(bool) { fill(); }

}  // namespace vx::classes
