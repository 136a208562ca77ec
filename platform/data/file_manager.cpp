/*
 * Implements FileManager: a count of users on the thread, the real opening on first use, and
 * record operations that each run in a transaction of their own. primeRecord reserves an
 * auto-numbered record by inserting it and noting its position on the reservation list. insert
 * then writes over that record and takes it off the list, while cancelAutoIncrement deletes it.
 * current_ and snapshot_ hold the last record read or written; update compares the stored record
 * with the snapshot to detect another station's change. Failures go through raise, whose answer
 * decides whether a loop tries again.
 */
#include "platform/data/file_manager.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/text.h"
#include "platform/data/messages.h"

namespace vx::data {

using rt::MessageId;

namespace {

// Disk names are made absolute when a file opens, so a later change of the
// current folder does not make one open file look like another.
std::string absolutePath(const std::string& name) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(name, ec);
    // On any filesystem error the name is kept as given; lexically_normal folds "a/./b" and
    // "a/x/../b" to one form without touching the disk.
    return ec ? name : p.lexically_normal().string();
}

}  // namespace

// snapshot_ comes from the file's own ops and is freed in the destructor with the matching
// destroy.
FileManager::FileManager(const FileInfo& info, store::FileHandle& handle, void* record)
    : info_(info), handle_(handle), record_(record), snapshot_(info.def->ops.create()) {}

FileManager::~FileManager() { info_.def->ops.destroy(snapshot_); }

void FileManager::open() { ++users_; }

void FileManager::close() {
    // Surplus closes are ignored, so users_ never goes below zero.
    if (users_ == 0) return;
    if (--users_ == 0 && handle_.isOpen()) {
        // A reservation no form gives back any more is left to the next opening.
        if (reserved_ != 0) reservations_.letGo(reserved_);
        reservations_.close();
        handle_.close();
        // Both positions belong to the file just closed, so a later opening starts with no current
        // record.
        current_ = 0;
        reserved_ = 0;
    }
}

Level FileManager::useFile() {
    if (handle_.isOpen()) return Level::Benign;
    // A use with no open() registered is reported, and raise's answer is returned.
    if (users_ == 0) return raise(MessageId::UseBeforeOpen, info_.messageName);
    return openNow();
}

Level FileManager::openNow() {
    // The disk name is read now, not at open(), so a per-database file follows the database chosen
    // at this moment.
    const std::string name = clip(info_.diskName ? info_.diskName() : std::string());
    if (info_.perDatabase && name.empty()) {
        showNoDatabase();
        return Level::Fatal;
    }
    const std::string path = absolutePath(name);
    std::error_code ec;
    // Checked before opening, since an open that creates the file would hide whether it was there;
    // this picks the open or create message.
    const bool existed = std::filesystem::exists(path, ec);
    // The file is told by its name; a cause in its folder (missing, read-only) by the driver's text.
    if (!handle_.open(path, true)) {
        const MessageId id = existed ? MessageId::OpenError : MessageId::CreateError;
        // A per-database file shows the message without its fatal ending, yet Fatal is still
        // returned.
        if (info_.perDatabase) showWithoutEnding(id, info_.messageName, handle_.errorText());
        else raise(id, info_.messageName, handle_.errorText());
        return Level::Fatal;
    }
    // A read-only database still counts as opened: the message is raised, its answer ignored, and
    // Benign returned.
    if (handle_.database()->readOnly()) raise(MessageId::AccessDenied, info_.messageName);
    if (autoNumberKey() >= 0) reservations_.open(database());
    return Level::Benign;
}

store::Table& FileManager::table() const { return handle_.database()->table(); }

std::shared_ptr<store::Database> FileManager::database() const { return handle_.sharedDatabase(); }

bool FileManager::unnamed() const {
    return !handle_.isOpen() && info_.perDatabase && clip(info_.diskName ? info_.diskName() : std::string()).empty();
}

// The first auto-number key that has fields; its last field carries the number.
int FileManager::autoNumberKey() const {
    const auto& keys = def().keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].autoNumber && !keys[i].fields.empty()) return static_cast<int>(i);
    return -1;
}

Level FileManager::primeRecord() {
    store::clearRecord(def(), record_);
    if (info_.defaults) info_.defaults(record_);
    reserved_ = 0;
    const int key = autoNumberKey();
    if (key < 0) return Level::Benign;
    if (Level level = useFile(); level != Level::Benign) return level;
    const store::FieldDef& field = def().fields[def().keys[key].fields.back()];
    // Tries again for as long as the user answers Benign to AutoIncrementError.
    for (;;) {
        bool exhausted = false;
        Position pos = 0;
        const std::optional<Refusal> refusal = writeNow(
            [&](store::Transaction& work) -> std::optional<Refusal> {
                store::Table& t = work.table(*database());
                // The highest number is read in the same transaction as the insert, so highest 41
                // gives 42 and no other station can take 42 in between.
                const Decimal next = t.highest(def().keys[key].fields.back()) + Decimal(1);
                // A number past the field's range would wrap and then fail on every insert.
                exhausted = !store::fieldHolds(field, next);
                if (exhausted) return refusalOf(t);
                store::setField(field, record_, Value(next));
                const std::optional<Position> added = t.insert(record_);
                if (!added) return refusalOf(t);
                pos = *added;
                // The position joins the reservation list in the same transaction, so the record
                // and its reservation commit or roll back together.
                if (!reservations_.add(work, pos)) return refusalOf(reservations_.table(work));
                return std::nullopt;
            },
            true);
        if (!refusal) {
            reserved_ = pos;
            remember(pos);
            return Level::Benign;
        }
        // A nonzero pos means the record was inserted before the refusal, so the reservation noted
        // for it is let go.
        if (pos != 0) reservations_.letGo(pos);
        // An exhausted range is final and is not retried.
        if (exhausted)
            return raise(MessageId::AutoNumberExhausted, info_.messageName, {}, def().keys[key].description);
        const Level answer =
            raise(MessageId::AutoIncrementError, info_.messageName, refusal->text, def().keys[key].description);
        if (answer != Level::Benign) return answer;
    }
}

void FileManager::cancelAutoIncrement() {
    if (reserved_ == 0) return;
    // reserved_ is cleared before the write, so even on failure the buffer no longer counts as a
    // reservation.
    const Position pos = std::exchange(reserved_, 0);
    if (current_ == pos) current_ = 0;
    const std::optional<Refusal> refusal = writeNow(
        [&](store::Transaction& work) -> std::optional<Refusal> {
            store::Table& t = work.table(*database());
            // A record already gone still counts as removed, so the list entry is taken off
            // anyway.
            if (!t.remove(pos) && t.lastError() != store::Error::RecordNotAvailable) return refusalOf(t);
            if (!reservations_.remove(work, pos)) return refusalOf(reservations_.table(work));
            return std::nullopt;
        },
        true);
    // Let go whether or not the write went through.
    reservations_.letGo(pos);
    if (refusal) tellNotGivenBack(*refusal);
}

void FileManager::tellNotGivenBack(const Refusal& refusal) {
    // The database file's folder is named in messages about a locked or unwritable folder.
    const std::string folder = std::filesystem::path(database()->path()).parent_path().string();
    showBulkFailure("Номер не освобождён",
                    writeFailureText(refusal.error, folder, info_.messageName, refusal.text) +
                        "\nПустая запись, зарезервированная формой, будет удалена при следующем открытии файла " +
                        info_.messageName + ".");
}

std::shared_ptr<store::Database> FileManager::reservationList() const {
    // nullptr unless the buffer is a reservation, so an insert without one does not lock the list.
    return reserved_ != 0 ? reservations_.listIfOpen() : nullptr;
}

void FileManager::clearBuffer() {
    store::clearRecord(def(), record_);
    forget();
}

void FileManager::remember(Position pos) {
    current_ = pos;
    // The copy is what update later compares with the stored record.
    def().ops.copy(snapshot_, record_);
}

Level FileManager::fetch(int keyIndex) {
    if (Level level = useFile(); level != Level::Benign) return level;
    if (handle_.get(keyIndex)) {
        remember(handle_.position());
        return Level::Benign;
    }
    // Only a lock is reported; any other miss is silent, and both clear the buffer and answer
    // Notify.
    if (handle_.error() == store::Error::Locked) raise(MessageId::RecordHeld, info_.messageName);
    store::clearRecord(def(), record_);
    return Level::Notify;
}

Level FileManager::reget(Position pos) {
    if (Level level = useFile(); level != Level::Benign) return level;
    // Unlike fetch, a failed read does not clear the buffer here.
    if (!table().read(pos, record_)) {
        if (table().lastError() == store::Error::Locked) raise(MessageId::RecordHeld, info_.messageName);
        return Level::Notify;
    }
    remember(pos);
    return Level::Benign;
}

std::string FileManager::duplicateKey(const void* record, Position self) const {
    for (std::size_t k = 0; k < def().keys.size(); ++k) {
        const store::KeyDef& key = def().keys[k];
        // A key that is not unique cannot clash, nor can a blank key whose blanks are not kept.
        if (!key.unique || (!key.blanksKept && store::keyIsBlank(def(), key, record))) continue;
        store::ScanSpec spec;
        spec.keyIndex = static_cast<int>(k);
        for (int f : key.fields) spec.equal.push_back(store::getField(def().fields[f], record));
        // Two matches are enough: the record itself plus one other.
        spec.limit = 2;
        bool clash = false;
        table().scan(spec, [&](Position pos, const void*) {
            // Any position other than self is a clash; with self 0 (a new record) every match is
            // one.
            clash = clash || pos != self;
            return !clash;
        });
        if (clash) return key.description;
    }
    return {};
}

std::optional<Position> FileManager::write(store::Table& t) {
    // Without a reservation the record is inserted; with one, the reserved record is written over
    // in place and keeps its position.
    if (reserved_ == 0) return t.insert(record_);
    if (t.update(reserved_, record_)) return reserved_;
    return std::nullopt;
}

Level FileManager::refusedInsert(store::Error error, const std::string& text) {
    if (error == store::Error::Duplicate)
        raise(MessageId::DuplicateKey, info_.messageName, {}, duplicateKey(record_, reserved_));
    else raise(MessageId::AddError, info_.messageName, text);
    return Level::Notify;
}

std::optional<FileManager::Refusal> FileManager::writeNow(
    const std::function<std::optional<Refusal>(store::Transaction&)>& write, bool listed) {
    std::vector<std::shared_ptr<store::Database>> files{database()};
    if (listed)
        if (std::shared_ptr<store::Database> list = reservations_.list()) files.push_back(list);
    store::Transaction work(files);
    // A transaction that cannot begin is a refusal with nothing written.
    if (!work.begun()) return Refusal{work.error(), work.errorText()};
    if (std::optional<Refusal> refusal = write(work)) {
        work.rollback();  // no file stays locked while a message is up
        return refusal;
    }
    if (!work.commit()) return Refusal{work.error(), work.errorText()};
    return std::nullopt;
}

Level FileManager::insert() {
    if (Level level = useFile(); level != Level::Benign) return level;
    std::vector<std::shared_ptr<store::Database>> files{database()};
    // The list joins only while a reservation is held, since insertThrough takes the reserved
    // position off it.
    if (std::shared_ptr<store::Database> list = reservationList()) files.push_back(list);
    store::Transaction work(files);
    if (!work.begun()) return refusedInsert(work.error(), work.errorText());
    return insertThrough(work);
}

Level FileManager::insertThrough(store::Transaction& work) {
    store::Table& t = work.table(*database());
    const std::optional<Position> pos = write(t);
    std::optional<Refusal> refusal;
    // Either writing the record or taking its number off the list can fail, and either failure
    // rolls back both.
    if (!pos)
        refusal = refusalOf(t);
    else if (reservationList() && !reservations_.remove(work, reserved_))
        refusal = refusalOf(reservations_.table(work));
    if (refusal) {
        work.rollback();  // no file stays locked while a message is up
        return refusedInsert(refusal->error, refusal->text);
    }
    // On a failed commit reserved_ stays, so a retry writes over the same reserved record.
    if (!work.commit()) return refusedInsert(work.error(), work.errorText());
    // After the commit the reservation is over and the record is the current one.
    if (reserved_ != 0) reservations_.letGo(reserved_);
    reserved_ = 0;
    remember(*pos);
    return Level::Benign;
}

Level FileManager::update() {
    if (Level level = useFile(); level != Level::Benign) return level;
    // An update needs a record read or written first, since current_ names the record to write
    // over.
    if (current_ == 0) {
        raise(MessageId::RetrievalError, info_.messageName, "no record was read");
        return Level::Notify;
    }
    for (;;) {
        // Compared under the write lock, so no change of another station is written over.
        bool changedElsewhere = false;
        const std::optional<Refusal> refusal = writeNow([&](store::Transaction& work) -> std::optional<Refusal> {
            store::Table& t = work.table(*database());
            // changedElsewhere, not the table's error, decides the message that follows.
            changedElsewhere = !t.unchanged(current_, snapshot_);
            if (changedElsewhere || !t.update(current_, record_)) return refusalOf(t);
            return std::nullopt;
        });
        if (!refusal) {
            remember(current_);
            return Level::Benign;
        }
        if (changedElsewhere) {
            raise(MessageId::ChangedElsewhere, info_.messageName);
            return Level::Notify;
        }
        if (refusal->error == store::Error::Duplicate) {
            raise(MessageId::DuplicateKey, info_.messageName, {}, duplicateKey(record_, current_));
            return Level::Notify;
        }
        // A Benign answer retries; any other answer becomes Cancel.
        if (raise(MessageId::PutError, info_.messageName, refusal->text) != Level::Benign) return Level::Cancel;
    }
}

Level FileManager::remove() {
    if (Level level = useFile(); level != Level::Benign) return level;
    // With no current record there is nothing to delete: Notify, with no message.
    if (current_ == 0) return Level::Notify;
    for (;;) {
        const std::optional<Refusal> refusal = writeNow([&](store::Transaction& work) -> std::optional<Refusal> {
            store::Table& t = work.table(*database());
            if (!t.remove(current_)) return refusalOf(t);
            return std::nullopt;
        });
        if (!refusal) {
            current_ = 0;
            return Level::Benign;
        }
        if (raise(MessageId::DeleteError, info_.messageName, refusal->text) != Level::Benign) return Level::Cancel;
    }
}

void FileManager::bindFields(expr::Bindings& names) const {
    for (const store::FieldDef& field : def().fields) {
        const store::FieldDef* f = &field;
        void* record = record_;
        // Each name reads the buffer when it is evaluated, not when bound; prefix "CUS" and field
        // "NAME" give "CUS:NAME".
        names.bind(def().prefix + ":" + field.name, [f, record] { return store::getField(*f, record); });
    }
}

}  // namespace vx::data
