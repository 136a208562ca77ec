#pragma once
// A database of the benchmark's size in a fresh temporary folder: 10 holdings of
// 10 farms each, the passports (bench/size.h) spread evenly over the farms, three
// VPO records per passport.

#include <filesystem>
#include <string>

#include "bench/size.h"

namespace vx::bench {

inline constexpr int kHoldings = 10;
inline constexpr int kFarmsPerHolding = 10;
inline constexpr int kMeasuresPerPassport = 3;

struct Fixture {
    std::filesystem::path folder;
    // Sets the disk names and the current folder to a new temporary folder.
    Fixture();
    ~Fixture();
    std::string file(const std::string& name) const { return (folder / name).string(); }
    // A group's own database: the folder `name` in the fixture's (made when missing), chosen
    // once the fixture's writes are stored. Answers the folder.
    std::filesystem::path chooseOwnDatabase(const std::string& name) const;
    // The fixture's folder as the database again.
    void chooseFixtureDatabase() const;
};

// The passport fields for number i (1-based), into the thread's PASPORT buffer.
void fillPassport(int i);
// Registers and opens the files the cases use.
void openFiles();
// The species and sex-age books, files of the start folder that every database
// shares, when they are empty.
void addBooks();
// The books and the holdings and farms.
void addBooksAndHoldings();
// The passports, written.
void addPassports();
// The VPO records of every passport.
void addMeasures();
// The files open with what the store cases put in them (books, holdings, passports, VPO
// records); a group that reads them makes them here, untimed, when no group before it did.
void useFixtureRecords();
// Every passport of species 1 and marked, in one pass with the direct statements.
void markEveryPassportOfSpeciesOne();

}  // namespace vx::bench
