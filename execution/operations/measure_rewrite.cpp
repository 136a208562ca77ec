/*
 * Updates, deletes or counts the stored records of a measure kind, and updates passports, by
 * scanning a table. Each public function reaches `loop` through `measuresLoop` or `selectedLoop`,
 * which take the record type from the kind's measure book by visiting its `file` variant. `loop`
 * scans with an optional predicate. For a count it only reads. Otherwise it opens a `BulkWrite`
 * over the one file, updates or removes each record taken, and then commits. A failed commit
 * reports nothing as written.
 */
#include "execution/operations/measure_rewrite.h"

#include <variant>

#include "dictionary/bulk_write.h"
#include "dictionary/names.h"
#include "execution/analysis_selection.h"

namespace vx::execution {

namespace {

using namespace dct;

// `None` only counts what the scan takes and writes nothing.
enum class Write { Update, Delete, None };

// Without `wanted`, every record the scan reads is taken as it is: the scan's
// conditions chose them, and their fields are not copied.
template <class R>
WriteTally loop(AccessRef file, Write how, const std::function<bool(R&)>& wanted,
                const store::ScanSpec& spec = store::ScanSpec{}) {
    R copy;  // one buffer for the whole scan: its texts keep their room
    // Each taken record is copied into `copy` before `wanted` sees it, so what the predicate
    // changes there is what an update writes.
    auto takes = [&](const void* stored) {
        if (!wanted) return true;
        copy = *static_cast<const R*>(stored);
        return wanted(copy);
    };
    WriteTally tally;
    if (how == Write::None) {
        // A read takes no write lock: it neither waits for another station nor reports one.
        file->table().scan(spec, [&](store::Position, const void* stored) {
            // In a read, `written` counts the records taken, which is what `countSelectedMeasures`
            // returns.
            tally.written += takes(stored) ? 1 : 0;
            return true;
        });
        return tally;
    }
    BulkWrite work(how == Write::Delete ? kDeleteCaption : kOperationCaption, {file});
    store::Table& table = work.table(file);
    // If the bulk write could not start, the scan is skipped, but `commit` still runs and decides
    // `stored`.
    if (work.ok())
        table.scan(spec, [&](store::Position pos, const void* stored) {
            if (!takes(stored)) return true;
            // A failed remove still counts if `work.refused` returns true. Otherwise `ok` is
            // false, and returning false ends the scan at that record.
            const bool ok = how == Write::Update ? work.update(file, pos, &copy) : table.remove(pos) || work.refused(file);
            tally.written += ok ? 1 : 0;
            return ok;
        });
    tally.stored = work.commit();
    // When the commit fails, no record counts as written, even those the scan already handled.
    if (!tally.stored) tally.written = 0;
    return tally;
}

template <class R>
WriteTally loopMeasures(AccessRef file, Write how, const std::function<bool(const MeasureFields&)>& wanted,
                        const store::ScanSpec& spec) {
    // Adapts a predicate over `MeasureFields` to the typed record, so callers need not know which
    // file type the kind uses.
    return loop<R>(file, how, [&](R& r) { return wanted(measureFields(r)); }, spec);
}

WriteTally measuresLoop(MeasureKind kind, Write how, const std::function<bool(const MeasureFields&)>& wanted,
                        const store::ScanSpec& spec = store::ScanSpec{}) {
    const measures::MeasureBook& book = measures::measureKind(kind).measures;
    // The variant's alternative decides `R`, so one call serves either kind's record type.
    return std::visit([&]<class R>(const FileRef<R>&) { return loopMeasures<R>(book.access, how, wanted, spec); },
                      book.file);
}

WriteTally selectedLoop(MeasureKind kind, Write how, const store::ScanSpec& spec) {
    const measures::MeasureBook& book = measures::measureKind(kind).measures;
    return std::visit([&]<class R>(const FileRef<R>&) { return loop<R>(book.access, how, {}, spec); }, book.file);
}

}  // namespace

WriteTally rewriteMeasures(MeasureKind kind, const std::function<bool(const MeasureFields&)>& change) {
    return measuresLoop(kind, Write::Update, change);
}

WriteTally rewriteFarmMeasures(MeasureKind kind, const Decimal& holding, const Decimal& farm,
                               const std::function<bool(const MeasureFields&)>& change) {
    const measures::MeasureBook& measures = measures::measureKind(kind).measures;
    // A farm-scoped selection narrows the scan to the kind's records of that holding and farm,
    // through the `byPlace` order.
    const AnalysisSelection place{AnalysisScope::Farm, holding, farm, {}};
    return measuresLoop(kind, Write::Update, change, place.scanOf(measures.access->table(), measures.byPlace));
}

WriteTally deleteMeasures(MeasureKind kind, const std::function<bool(const MeasureFields&)>& doomed) {
    return measuresLoop(kind, Write::Delete, doomed);
}

WriteTally deleteSelectedMeasures(MeasureKind kind, const store::ScanSpec& spec) {
    // With no predicate, the scan spec alone decides which records go.
    return selectedLoop(kind, Write::Delete, spec);
}

int countSelectedMeasures(MeasureKind kind, const store::ScanSpec& spec) {
    return selectedLoop(kind, Write::None, spec).written;
}

WriteTally rewritePassports(const std::function<bool(PASPORTRecord&)>& change) {
    // With no spec, the scan covers the whole passport table, and `change` picks and edits the
    // records.
    return loop<PASPORTRecord>(Access::PASPORT, Write::Update, change);
}

}  // namespace vx::execution
