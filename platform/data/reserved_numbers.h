#pragma once
// The numbers that forms reserved in a record file and have not saved or given back.
//
// A form's new record takes its auto-number at once, as a blank record
// (FileManager::primeRecord). The transaction that adds it also lists its position in
// "<file>.reserved", a small file beside the record file, and the transaction that
// saves over it or deletes it takes it off the list. While the program that reserved
// it runs, it holds a lock on the byte at that position of "<file>.reserved.lock".
// A listed position whose byte nobody holds was left by a program that ended without
// giving it back (killed, crashed, its station gone) or whose release was refused:
// the next opening of the record file, on any station, deletes that blank record.
// The locks are POSIX record locks, those SQLite itself relies on for the record
// files, so they hold wherever the record files can be shared; a station's locks go
// when its process ends, however it ends. A position is never given out twice, so a
// byte stands for one reservation only.

#include <memory>
#include <string>

#include "platform/store/record_file.h"

namespace vx::data {

class ReservedNumbers {
public:
    // The record file has just been opened: its list is opened if it has one, and the
    // blank records of ended programs are deleted (when another station holds the file
    // longer than a write waits, a later opening does it).
    void open(const std::shared_ptr<store::Database>& records);
    // The record file closed.
    void close();

    // The list, made when it is missing; nullptr when it cannot be (a reservation is then not listed).
    std::shared_ptr<store::Database> list();
    // The list when it is open: a transaction that adds, saves or gives back a reservation holds it too.
    std::shared_ptr<store::Database> listIfOpen() const { return list_; }

    // Within `work` (the record file and its list): lists `pos` and holds its lock. Not
    // listed when the folder keeps no locks, for then no one could tell it is alive.
    // False when the list refused the write (see table(work)).
    bool add(store::Transaction& work, store::Position pos);
    // Within `work`: takes `pos` off the list (true when it was not listed). The lock is
    // kept until letGo, after the work ended.
    bool remove(store::Transaction& work, store::Position pos);
    void letGo(store::Position pos);
    // The list's records within `work`, for the error of a refused write.
    store::Table& table(store::Transaction& work) const;

private:
    // Deletes the blank records the list names whose byte no running program holds.
    void sweep(const std::shared_ptr<store::Database>& records);

    std::shared_ptr<store::Database> list_;
    std::string listPath_, lockPath_;
};

}  // namespace vx::data
