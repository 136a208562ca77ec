/*
 * Maps the journal's operations both to their entries in the operations drop list and to keys, and
 * runs them. The operations are marking records, opening a document path, running a plan analysis,
 * deleting marked records and taking execution off. operationKind builds one row table per measure
 * kind. A row's index is the same whether a key reaches it (rowOfKey) or the list choice does
 * (takeChoice), and run dispatches on the row's Op. setAlerts registers each row's keys with the
 * window or the journal list, per the row's reach. Work on the measure file stops when FilesInUse
 * reports it not ready.
 */
#include "execution/journals/journal_operations.h"

#include <array>
#include <vector>

#include "context/globals.h"
#include "context/start_folder.h"
#include "dictionary/files_in_use.h"
#include "execution/journals/journal_controls.h"
#include "execution/operations/record_marking.h"
#include "execution/plan_analysis.h"
#include "office/document_opener.h"
#include "measures/measure_kinds.h"
#include "platform/ui/dialogs.h"

namespace vx::execution {

namespace {

using ui::Key;
using ui::VKey;
namespace mod = ui::mod;

enum class Op {
    Nothing,
    Mark,  // by `marking`
    OpenDocument,
    AnalyseHolding,
    AnalyseFarm,
    DeleteMarked,
    TakeExecutionOff,
};

// Where a row's keys are heard. JournalList rows react only to keys pressed on the journal list.
// Window rows react to keys from any field. ListOnly rows have no keys and run only when chosen
// from the drop list.
enum class Reach { JournalList, Window, ListOnly };

// entry is both the drop-list text and what takeChoice compares the choice with, so two rows with
// the same entry would both run on one choice.
struct OperationRow {
    const char* entry;
    Op op;
    Marking marking = Marking::Row;
    Str* document = nullptr;
    Reach reach = Reach::JournalList;
    std::vector<Key> keys = {};
};

// actRule is handed to markRecords for every Mark row of the kind: Dated for preventive, Numbered
// for diagnostic.
struct OperationKind {
    ActRule actRule;
    std::vector<OperationRow> rows;  // in the order of ?VUDELIT
};

Key alt(char c) { return Key::of(c, mod::Alt); }

OperationRow mark(const char* entry, Marking m, std::vector<Key> keys) {
    return {entry, Op::Mark, m, nullptr, Reach::JournalList, std::move(keys)};
}
// Document rows reach from the whole window, and open the path held in the given global at the
// time they run.
OperationRow document(const char* entry, Str& path, VKey key) {
    return {entry, Op::OpenDocument, Marking::Row, &path, Reach::Window, {Key(key)}};
}
OperationRow onKey(const char* entry, Op op, char letter) {
    return {entry, op, Marking::Row, nullptr, Reach::JournalList, {alt(letter)}};
}

// The first row, whose entry equals the initial VUDELIT text in journal_window.cpp. Choosing it
// does nothing.
const OperationRow kNothing{"Не выделять мероприятия", Op::Nothing, Marking::Row, nullptr, Reach::ListOnly};
const OperationRow kTakeOff{"Снять выполнение с выделенных мероприятий", Op::TakeExecutionOff, Marking::Row, nullptr,
                            Reach::ListOnly};

// The row order fixes both the drop-list order and the indices that run receives. The two
// expertise rows go in only when expertise is set. With expertise there are 16 rows instead of 14,
// and every row from F9 on sits two places later.
std::vector<OperationRow> rowsOf(const char* statementEntry, const char* statementDocEntry, bool expertise) {
    std::vector<OperationRow> rows{
        kNothing,
        mark("Ctrl или Пкм- установить/снять выделение строки", Marking::Row, {Key(VKey::Ctrl), Key(VKey::MouseRight)}),
        mark("Alt + Лкм - установить/снять выделение по Id мероприятия [все]", Marking::Measure,
             {Key(VKey::MouseLeft, mod::Alt)}),
        mark("Shift + Лкм - установить/снять выделение по Id мероприятия [невыполнено]", Marking::NotDone,
             {Key(VKey::MouseLeft, mod::Shift)}),
        mark("Shift + Пкм - установить/снять выделение по Id мероприятия [выполнено]", Marking::Done,
             {Key(VKey::MouseRight, mod::Shift)}),
        mark(statementEntry, Marking::Statement, {alt('V')}),
        mark("Alt + B - установить/снять выделение по № акта", Marking::Act, {alt('B')}),
    };
    if (expertise) rows.push_back(mark("Alt + N - установить/снять выделение по № экспертизы", Marking::Expertise, {alt('N')}));
    rows.push_back(mark("Alt + Z - снять все выделения", Marking::ClearFarm, {alt('Z')}));
    if (expertise) rows.push_back(document("F8 - открыть файл Экспертизы...", glo::PUTEXPDOC, VKey::F8));
    rows.push_back(document(statementDocEntry, glo::PUTVPDOC, VKey::F9));
    rows.push_back(document("F10 - открыть файл Акта...", glo::PUTAKTDOC, VKey::F10));
    rows.push_back(onKey("Alt + X - анализ выполнения по поселению (хозяйству)", Op::AnalyseHolding, 'X'));
    rows.push_back(onKey("Alt + Y - анализ выполнения по населенному пункту (ферме)", Op::AnalyseFarm, 'Y'));
    rows.push_back(onKey("Alt + D - удалить выделенные мероприятия", Op::DeleteMarked, 'D'));
    rows.push_back(kTakeOff);
    return rows;
}

// Built once. Each kind's expertise flag comes from the measure-kind table, so the expertise rows
// follow that table rather than the journal entries.
const OperationKind& operationKind(MeasureKind kind) {
    static const std::array kinds{
        OperationKind{ActRule::Dated,
                      rowsOf("Alt + V - установить/снять выделение по № описи", "F9 - открыть файл Описи...",
                             measures::measureKind(MeasureKind::Preventive).expertise)},
        OperationKind{ActRule::Numbered,
                      rowsOf("Alt + V - установить/снять выделение по № ведомости", "F9 - открыть файл Ведомости...",
                             measures::measureKind(MeasureKind::Diagnostic).expertise)},
    };
    return measures::byKind(kinds, kind);
}


// The rows a key reaches from where it was pressed.
int rowOfKey(MeasureKind kind, const Key& key, bool onJournal) {
    const std::vector<OperationRow>& rows = operationKind(kind).rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A key pressed outside the journal list reaches only Window rows. The first matching row
        // in table order wins, and -1 means that no row takes the key.
        const bool reached = rows[i].reach == Reach::Window || (onJournal && rows[i].reach == Reach::JournalList);
        for (const Key& k : rows[i].keys)
            if (reached && k == key) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::string operationEntries(MeasureKind kind) {
    std::string out;
    // Joins the entries with '|' in row order, e.g. "A|B|C", with no separator before the first
    // because out starts empty.
    for (const OperationRow& row : operationKind(kind).rows) out += (out.empty() ? "" : "|") + std::string(row.entry);
    return out;
}

// Window rows are alerted on the whole window and every other keyed row on the journal list.
// ListOnly rows have no keys, so they add nothing.
void JournalOperations::setAlerts(ui::Control& journal, ui::Control& passports) {
    for (const OperationRow& row : operationKind(kind_).rows)
        for (const Key& k : row.keys) {
            if (row.reach == Reach::Window) window_.window().alert(k);
            else journal.alert(k);
        }
    // The two passport marking keys are alerted directly on the passport list; takePassportKey
    // reacts to these two only.
    passports.alert(Key(VKey::Ctrl));
    passports.alert(Key(VKey::MouseRight));
}

void JournalOperations::takeJournalKey(const Key& key) {
    // onJournal is true, so both the journal-list rows and the window rows can be reached from
    // here.
    if (const int row = rowOfKey(kind_, key, true); row >= 0) run(row, From::Key);
    // An analysis's file dialog may have moved the folder; so may any key's work.
    glo::restoreStartFolder();
}

void JournalOperations::takePassportKey(const Key& key) {
    // Any other key pressed on the passports is dropped here.
    if (key != Key(VKey::Ctrl) && key != Key(VKey::MouseRight)) return;
    {
        const dct::FilesInUse files{dct::Access::PASPORT};
        if (!files.ready()) return;
        // Marks by the holding, farm and animal number left in the globals, which the window sets
        // from the highlighted passport.
        markAnimal(glo::IDHOZ.value(), glo::IDFERM.value(), glo::IDANIM.str());
    }
    window_.Reset(true);
}

void JournalOperations::takeOtherKey(const Key& key) {
    if (const int row = rowOfKey(kind_, key, false); row >= 0) run(row, From::Key);
}

// Every row whose entry equals the choice runs. The icon then goes back to OK_help.ICO, replacing
// the one the window set when the list was selected.
void JournalOperations::takeChoice(std::string_view entry) {
    const std::vector<OperationRow>& rows = operationKind(kind_).rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (entry == rows[i].entry) run(static_cast<int>(i), From::List);
    window_.control(control::kOperations).setIcon("OK_help.ICO");
}

// index must be a valid row of the kind's table, as rowOfKey and takeChoice only give such
// indices.
void JournalOperations::run(int index, From from) {
    const OperationKind& k = operationKind(kind_);
    const OperationRow& row = k.rows[index];
    // Nothing returns before the measure file is claimed, so choosing it works even when that file
    // is not ready.
    if (row.op == Op::Nothing) return;
    const dct::FilesInUse files{measures::measureKind(kind_).measures.access};
    if (!files.ready()) return;
    switch (row.op) {
    case Op::Nothing: return;
    case Op::Mark: {
        // The marking context is taken now, from what the journal last left in the globals.
        markRecords(kind_, row.marking, k.actRule, MarkingContext::current(kind_));
        showMarks();
        return;
    }
    case Op::OpenDocument: office::openDocument(row.document->str()); return;
    case Op::AnalyseHolding:
    case Op::AnalyseFarm: {
        const AnalysisScope scope = row.op == Op::AnalyseHolding ? AnalysisScope::Holding : AnalysisScope::Farm;
        // When the analysis finds no template, CloseWindow is posted to the journal window.
        if (runAnalysis(AnalysisSource::Journal, kind_, scope) == AnalysisEnd::NoTemplate)
            window_.window().post(ui::Event{ui::EventKind::CloseWindow});
        return;
    }
    case Op::DeleteMarked: {
        // The marked records of every holding and farm go, most of them out of sight: ask first.
        const int marked = countMarked(kind_);
        // With no marked records no question is asked and nothing is deleted; any answer but Yes
        // also stops here.
        if (marked > 0 && ui::messageBox(kDeleteCaption,
                                         "Удалить выделенные мероприятия во всех хозяйствах и фермах: " +
                                             std::to_string(marked) + "?",
                                         rt::Buttons::YesNo) != rt::Answer::Yes)
            return;
        // A default WriteTally stores nothing, so no message follows when nothing was marked.
        const WriteTally t = marked > 0 ? deleteMarked(kind_) : WriteTally{};
        // The completion message shows only when the deletion was chosen from the list; by Alt+D
        // it stays silent.
        if (t.stored && from == From::List) ui::messageBox(kDeleteCaption, "Удаление мероприятие завершено! Обновите экран.");
        return;
    }
    case Op::TakeExecutionOff: {
        // Works on the holding and farm currently held in the globals; the journal is then
        // refocused and reset whether or not anything was stored.
        const WriteTally t = takeExecutionOff(kind_, glo::IDHOZ.value(), glo::IDFERM.value());
        if (t.stored) ui::messageBox(kOperationCaption, "Выполнение с мероприятий снято!");
        showMarks();
        return;
    }
    }
}

// Puts the focus on the journal list and resets the window so that new marks show.
void JournalOperations::showMarks() {
    window_.window().select(journal_.list().id());
    window_.Reset(true);
}

}  // namespace vx::execution
