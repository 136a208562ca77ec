/*
 * Enforces the relations of one record file, the one at index file_. build resolves each relation
 * that names this file as parent into children_. It resolves each relation that names this file as
 * child and carries a change or delete rule into parents_. It also collects every file reachable
 * through relations or join parents into related_. noteParents records the current record's link
 * values for each parent row that exists, and insert rechecks those parents inside the same
 * transaction as the insert. update and remove run ReferentialWork and start over after a write
 * error for as long as the raised message answers Benign. open and close work as a stack, so each
 * close undoes the latest open.
 */
#include "platform/data/relation_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/text.h"
#include "platform/data/managers.h"
#include "platform/data/messages.h"
#include "platform/data/referential_work.h"

namespace vx::data {

using rt::MessageId;
using Outcome = ReferentialWork::Outcome;

namespace {

// Index of the manager labelled `label`; a label no manager has is a definition error and throws
// std::logic_error instead of passing -1 on.
int fileIndex(const Managers& all, const std::string& label) {
    const int i = all.indexOf(label);
    if (i < 0) throw std::logic_error("relation names an unknown file " + label);
    return i;
}

// Field index by name in `def`; an unknown name throws std::logic_error naming the file prefix and
// the field.
int fieldIndex(const store::FileDef& def, const std::string& name) {
    const int i = def.fieldIndex(name);
    if (i < 0) throw std::logic_error("relation names an unknown field " + def.prefix + ":" + name);
    return i;
}

// The links in the order of the child key's leading components, which they must be.
Relation resolve(const Managers& all, const RelationDef& def) {
    // childKey starts at -1 and links starts empty; both are filled below once the child's key is
    // found by name.
    Relation r{&def,
               static_cast<std::size_t>(fileIndex(all, def.parent)),
               static_cast<std::size_t>(fileIndex(all, def.child)),
               -1,
               {}};
    const store::FileDef& parent = all.access(r.parent).def();
    const store::FileDef& child = all.access(r.child).def();
    r.childKey = child.keyIndex(def.childKey);
    if (r.childKey < 0) throw std::logic_error("relation names an unknown key " + child.prefix + ":" + def.childKey);
    // The child key's components as field indexes of the child file, in key order.
    const std::vector<int>& components = child.keys[r.childKey].fields;
    // Each link has to match a distinct leading component, so more links than components can never
    // lead the key.
    if (def.links.size() > components.size())
        throw std::logic_error("more links than key components in " + child.label);
    // For component i the link whose child field is that component is searched for. With key
    // (OWNER, NO) and one link on OWNER, the link pairs with component 0; a single link on NO
    // finds nothing at i = 0 and throws.
    for (std::size_t i = 0; i < def.links.size(); ++i) {
        auto link = std::find_if(def.links.begin(), def.links.end(),
                                 [&](const Link& l) { return fieldIndex(child, l.childField) == components[i]; });
        if (link == def.links.end())
            throw std::logic_error("links of " + def.parent + " to " + def.child + " do not lead its key");
        // Pairs are (parent field index, child field index); linksDiffer and parentExists read
        // first, and linkValues reads second.
        r.links.emplace_back(fieldIndex(parent, link->parentField), components[i]);
    }
    return r;
}

// Files registered on the thread for one operation.
class Registered {
public:
    // Opens each listed file on construction and closes the same files on destruction, so an early
    // return still closes them; copying is deleted so the closes run once.
    Registered(Managers& all, std::vector<std::size_t> files) : all_(all), files_(std::move(files)) {
        for (std::size_t f : files_) all_.access(f).open();
    }
    ~Registered() {
        for (std::size_t f : files_) all_.access(f).close();
    }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

private:
    Managers& all_;
    std::vector<std::size_t> files_;
};

// Numbers compare by value and texts through equalText; a number against a text, or values of any
// other kind, never count as equal.
bool sameValue(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) return a.number() == b.number();
    return a.isText() && b.isText() && equalText(a.text(), b.text());
}

}  // namespace

// True at the first linked parent field that reads differently in `before` and `after`; a relation
// without links never differs.
bool linksDiffer(const Relation& r, const store::FileDef& parent, const void* before, const void* after) {
    for (const auto& link : r.links) {
        const store::FieldDef& f = parent.fields[link.first];
        if (!sameValue(store::getField(f, before), store::getField(f, after))) return true;
    }
    return false;
}

RelationManager::RelationManager(std::size_t file, Managers& all) : file_(file), all_(all) {}

FileManager& RelationManager::access() const { return all_.access(file_); }

// Runs once: built_ stops later calls, so childRelations, relatedFiles and noteParents can each
// call it. A relation whose parent and child are both this file, with a rule, lands in both lists.
void RelationManager::build() const {
    if (built_) return;
    const std::string& label = access().def().label;
    for (const RelationDef& def : all_.relationDefs()) {
        if (def.parent == label) children_.push_back(resolve(all_, def));
        // Only relations with a change or delete rule are kept as parents to check.
        if (def.child == label && (def.onChange != Rule::None || def.onDelete != Rule::None))
            parents_.push_back(resolve(all_, def));
    }

    // Files related at any distance: through relations either way and through join parents either way.
    std::vector<std::vector<std::size_t>> neighbours(all_.size());
    // Edges go both ways, so the walk ignores direction; a repeated edge is harmless because seen
    // filters it.
    auto connect = [&](const std::string& a, const std::string& b) {
        const std::size_t i = fileIndex(all_, a), j = fileIndex(all_, b);
        neighbours[i].push_back(j);
        neighbours[j].push_back(i);
    };
    for (const RelationDef& def : all_.relationDefs()) connect(def.parent, def.child);
    for (const JoinParents& join : all_.joinDefs())
        for (const std::string& parent : join.parents) connect(join.child, parent);
    // Breadth-first walk from this file. related_ gets each reachable file once, nearest first,
    // and never this file, because it is marked seen before the walk starts.
    std::vector<bool> seen(all_.size(), false);
    std::vector<std::size_t> queue{file_};
    seen[file_] = true;
    // `next` indexes the growing queue, so files appended during the loop are visited too.
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (std::size_t n : neighbours[queue[next]])
            if (!seen[n]) {
                seen[n] = true;
                queue.push_back(n);
                related_.push_back(n);
            }
    built_ = true;
}

const std::vector<Relation>& RelationManager::childRelations() const {
    build();
    return children_;
}

const std::vector<std::size_t>& RelationManager::relatedFiles() const {
    build();
    return related_;
}

// With openRelated_ set, the related files open as well. The exact list is pushed so that close
// closes the same files even if the flag changes in between.
void RelationManager::open() {
    std::vector<std::size_t> files{file_};
    if (openRelated_) files.insert(files.end(), relatedFiles().begin(), relatedFiles().end());
    for (std::size_t f : files) all_.access(f).open();
    registered_.push_back(std::move(files));
}

void RelationManager::close() {
    // A close with no matching open does nothing.
    if (registered_.empty()) return;
    for (std::size_t f : registered_.back()) all_.access(f).close();
    registered_.pop_back();
}

// Reads the child-side field of each link from `childRecord`, in link order, which is the order of
// the parent fields parentExists scans.
std::vector<Value> RelationManager::linkValues(const Relation& r, const void* childRecord) const {
    const store::FileDef& def = access().def();
    std::vector<Value> values;
    for (const auto& link : r.links) values.push_back(store::getField(def.fields[link.second], childRecord));
    return values;
}

// Scans the parent table on the links' parent fields, with the noted values as equal terms, and
// stops at the first row; any hit means the parent exists.
bool RelationManager::parentExists(store::Table& parents, const NotedParent& noted) const {
    store::ScanSpec spec;
    for (const auto& link : noted.relation.links) spec.terms.push_back({link.first});
    spec.equal = noted.values;
    spec.limit = 1;
    return !parents.scan(spec, [](store::Position, const void*) { return true; }).empty();
}

// Cleared first, so only parents found by the latest call stay noted. Each parent file is
// registered just for its own check. A parent whose manager is unnamed, whose file cannot be used,
// or that has no row matching the current link values is not noted.
void RelationManager::noteParents() {
    build();
    noted_.clear();
    for (const Relation& r : parents_) {
        FileManager& parent = all_.access(r.parent);
        if (parent.unnamed()) continue;
        const Registered registered(all_, {r.parent});
        NotedParent noted{r, linkValues(r, access().record())};
        if (parent.useFile() == Level::Benign && parentExists(parent.table(), noted)) noted_.push_back(std::move(noted));
    }
}

// Only noted parents whose link values the record still holds are rechecked; a link the user
// changed after noteParents is not.
Level RelationManager::insert() {
    FileManager& fm = access();
    if (Level level = fm.useFile(); level != Level::Benign) return level;
    std::vector<const NotedParent*> named;
    for (const NotedParent& noted : noted_) {
        const std::vector<Value> now = linkValues(noted.relation, fm.record());
        if (std::equal(now.begin(), now.end(), noted.values.begin(), noted.values.end(), sameValue))
            named.push_back(&noted);
    }
    // This file first, then each parent file once.
    std::vector<std::size_t> files{file_};
    for (const NotedParent* noted : named)
        if (std::find(files.begin(), files.end(), noted->relation.parent) == files.end())
            files.push_back(noted->relation.parent);
    // Keeps every file of the transaction open until any return below.
    const Registered registered(all_, files);
    std::vector<std::shared_ptr<store::Database>> databases;
    for (std::size_t f : files) {
        if (Level level = all_.access(f).useFile(); level != Level::Benign) return level;
        databases.push_back(all_.access(f).database());
    }
    // The reservation list joins the transaction, so the saved record leaves the list in the same
    // write.
    if (std::shared_ptr<store::Database> list = fm.reservationList()) databases.push_back(list);
    store::Transaction work(databases);
    if (!work.begun()) {
        raise(MessageId::AddError, fm.info().messageName, work.errorText());
        return Level::Notify;
    }
    // A noted parent that is gone by now rolls the work back and reports ChangedElsewhere instead
    // of inserting.
    for (const NotedParent* noted : named) {
        if (parentExists(work.table(*all_.access(noted->relation.parent).database()), *noted)) continue;
        work.rollback();
        raise(MessageId::ChangedElsewhere, fm.info().messageName);
        return Level::Notify;
    }
    // The insert itself runs in insertThrough within this same transaction.
    return fm.insertThrough(work);
}

Level RelationManager::update() {
    FileManager& fm = access();
    if (Level level = fm.useFile(); level != Level::Benign) return level;
    const store::Position pos = fm.current();
    // Only child relations with a change rule count, and only when one of their linked fields
    // differs from the loaded copy.
    const bool linksChanged = std::any_of(childRelations().begin(), childRelations().end(), [&](const Relation& r) {
        return r.def->onChange != Rule::None && linksDiffer(r, fm.def(), fm.loaded(), fm.record());
    });
    // With no current position (pos 0) or no such link changed, the file manager's plain update is
    // enough.
    if (pos == 0 || !linksChanged) return fm.update();

    // Each pass starts fresh work. The loop ends on success, refusal or a duplicate key, or with
    // Cancel when the PutError message is not answered Benign.
    for (;;) {
        ReferentialWork work(all_, file_, ReferentialWork::Kind::Change);
        if (Level level = work.begin(); level != Level::Benign) return level;
        store::Table& t = work.table(file_);
        // The stored row must still equal the loaded copy; otherwise another station changed it
        // after it was read.
        if (!t.unchanged(pos, fm.loaded())) {
            work.rollback();
            raise(MessageId::ChangedElsewhere, fm.info().messageName);
            return Level::Notify;
        }
        const Outcome out = work.change(file_, fm.loaded(), fm.record());
        // The linked fields in the buffer go back to their loaded values, so the form shows what
        // is stored; out.via is the relation that refused.
        if (out.result == Outcome::Refused) {
            for (const auto& link : out.via->links) {
                const store::FieldDef& f = fm.def().fields[link.first];
                store::setField(f, fm.record(), store::getField(f, fm.loaded()));
            }
            work.rollback();
            raise(MessageId::RestrictUpdate, out.file);
            return Level::Notify;
        }
        std::string why;
        // Failure of the referential work, of the row update or of the commit each leaves its text
        // in `why` for one rollback and PutError below.
        if (out.result == Outcome::Failed) {
            why = out.errorText;
        } else if (!t.update(pos, fm.record())) {
            // A duplicate key is reported with the key's name and is not retried.
            if (t.lastError() == store::Error::Duplicate) {
                work.rollback();
                raise(MessageId::DuplicateKey, fm.info().messageName, {}, fm.duplicateKey(fm.record(), pos));
                return Level::Notify;
            }
            why = t.lastErrorText();
        } else if (!work.commit()) {
            why = work.errorText();
        } else {
            // The position is remembered only after the commit succeeded.
            fm.remember(pos);
            return Level::Benign;
        }
        work.rollback();
        if (raise(MessageId::PutError, fm.info().messageName, why) != Level::Benign) return Level::Cancel;
    }
}

// Confirmation comes before useFile, so a declined delete touches no file.
Level RelationManager::remove(bool confirm) {
    FileManager& fm = access();
    if (confirm && raise(MessageId::ConfirmDelete, fm.info().messageName) != Level::Benign) return Level::Cancel;
    if (Level level = fm.useFile(); level != Level::Benign) return level;
    const store::Position pos = fm.current();
    // Position 0 means no record was read, so there is nothing to delete.
    if (pos == 0) {
        raise(MessageId::RetrievalError, fm.info().messageName, "no record was read");
        return Level::Notify;
    }
    for (;;) {
        ReferentialWork work(all_, file_, ReferentialWork::Kind::Delete);
        if (Level level = work.begin(); level != Level::Benign) return level;
        // The referential work for the loaded record runs before the row itself is removed, in the
        // same transaction; a refusal names the refusing file.
        const Outcome out = work.erase(file_, fm.loaded());
        if (out.result == Outcome::Refused) {
            work.rollback();
            raise(MessageId::RestrictDelete, out.file);
            return Level::Notify;
        }
        store::Table& t = work.table(file_);
        std::string why;
        if (out.result == Outcome::Failed) {
            why = out.errorText;
        } else if (!t.remove(pos)) {
            why = t.lastErrorText();
        } else if (!work.commit()) {
            why = work.errorText();
        } else {
            // The current record is forgotten only after the commit.
            fm.forget();
            return Level::Benign;
        }
        work.rollback();
        // Any other failure is reported and, when the answer is Benign, tried again with new work.
        if (raise(MessageId::DeleteError, fm.info().messageName, why) != Level::Benign) return Level::Cancel;
    }
}

}  // namespace vx::data
