#include "platform/data/reserved_numbers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <vector>

namespace vx::data {

namespace {

using store::Position;

struct ListedRecord {
    Dec RECORD{18, 0};  // position of the blank record in the record file
};

const store::FileDef& listLayout() {
    static const store::FileDef def{
        "RESERVED", "RES", {VX_DEC(ListedRecord, RECORD, 18, 0)}, {}, store::recordOps<ListedRecord>()};
    return def;
}

// The bytes this process holds of one lock file. The file stays open while it holds
// one: closing any descriptor of a file ends every lock the process has on it.
struct LockFile {
    int fd = -1;
    std::set<Position> held;
};

std::map<std::string, LockFile>& lockFiles() {
    static std::map<std::string, LockFile> files;
    return files;
}

struct flock byteAt(Position pos, short type) {
    struct flock l = {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = static_cast<off_t>(pos);
    l.l_len = 1;
    return l;
}

bool lockByte(int fd, short type, Position pos) {
    struct flock l = byteAt(pos, type);
    return ::fcntl(fd, F_SETLK, &l) == 0;
}

bool hold(const std::string& path, Position pos) {
    LockFile& file = lockFiles()[path];
    if (file.fd < 0) file.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (file.fd >= 0 && lockByte(file.fd, F_WRLCK, pos)) {
        file.held.insert(pos);
        return true;
    }
    if (file.held.empty()) {
        if (file.fd >= 0) ::close(file.fd);
        lockFiles().erase(path);
    }
    return false;
}

void letGoOf(const std::string& path, Position pos) {
    auto it = lockFiles().find(path);
    if (it == lockFiles().end() || it->second.held.erase(pos) == 0) return;
    lockByte(it->second.fd, F_UNLCK, pos);
    if (!it->second.held.empty()) return;
    ::close(it->second.fd);
    lockFiles().erase(it);
}

// Whether a running program holds the byte: another form of this one, or another
// program. Where the folder cannot tell, the reservation counts as alive.
bool alive(const std::string& path, Position pos) {
    const auto it = lockFiles().find(path);
    if (it != lockFiles().end() && it->second.held.contains(pos)) return true;
    // This process holds no byte of a file it has no descriptor of, so one opened for
    // the question may be closed after it.
    const int fd = it != lockFiles().end() ? it->second.fd : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno != ENOENT;
    struct flock l = byteAt(pos, F_WRLCK);
    const bool told = ::fcntl(fd, F_GETLK, &l) == 0;
    if (it == lockFiles().end()) ::close(fd);
    return !told || l.l_type != F_UNLCK;
}

Position positionOf(const void* listed) { return static_cast<const ListedRecord*>(listed)->RECORD.toInt(); }

}  // namespace

void ReservedNumbers::open(const std::shared_ptr<store::Database>& records) {
    listPath_ = records->path() + ".reserved";
    lockPath_ = listPath_ + ".lock";
    list_.reset();
    std::error_code ec;
    if (!std::filesystem::exists(listPath_, ec)) return;
    if (list() && !records->readOnly()) sweep(records);
}

void ReservedNumbers::close() { list_.reset(); }

std::shared_ptr<store::Database> ReservedNumbers::list() {
    if (list_ || listPath_.empty()) return list_;
    store::Error error = store::Error::None;
    std::string text;
    list_ = store::Database::open(listPath_, listLayout(), true, &error, &text);
    return list_;
}

store::Table& ReservedNumbers::table(store::Transaction& work) const { return work.table(*list_); }

bool ReservedNumbers::add(store::Transaction& work, Position pos) {
    if (!list_ || !hold(lockPath_, pos)) return true;
    ListedRecord listed;
    listed.RECORD = static_cast<long long>(pos);
    return table(work).insert(&listed).has_value();
}

bool ReservedNumbers::remove(store::Transaction& work, Position pos) {
    if (!list_) return true;
    store::Table& t = table(work);
    store::ScanSpec spec;
    spec.where.push_back(store::Condition::equal(0, Value(static_cast<long long>(pos))));
    const std::vector<Position> entries = t.positions(spec);
    if (t.lastError() != store::Error::None) return false;
    for (Position entry : entries)
        if (!t.remove(entry)) return false;
    return true;
}

void ReservedNumbers::letGo(Position pos) { letGoOf(lockPath_, pos); }

void ReservedNumbers::sweep(const std::shared_ptr<store::Database>& records) {
    std::set<Position> ended;
    list_->table().scan({}, [&](Position, const void* listed) {
        if (!alive(lockPath_, positionOf(listed))) ended.insert(positionOf(listed));
        return true;
    });
    if (ended.empty()) return;
    store::Transaction work({records, list_});
    if (!work.begun()) return;
    // Only what is still listed under the write lock: a reservation saved meanwhile left the list with its save.
    store::Table& t = work.table(*records);
    std::vector<Position> gone;
    table(work).scan({}, [&](Position, const void* listed) {
        if (ended.contains(positionOf(listed))) gone.push_back(positionOf(listed));
        return true;
    });
    for (Position pos : gone) {
        if (!t.remove(pos) && t.lastError() != store::Error::RecordNotAvailable) return;
        if (!remove(work, pos)) return;
    }
    work.commit();
}

}  // namespace vx::data
