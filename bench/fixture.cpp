/*
 * Provides the temporary database folder the bench cases share, and the helpers that fill it. The
 * Fixture owns the folder: it makes it, points the database and the current folder at it, lets a
 * group switch to a subfolder of its own and back, and removes everything on destruction.
 * chooseOwnDatabase and the destructor commit pending writes first, so nothing buffered lands in
 * the wrong folder or a deleted one. The fill helpers write through the thread's record buffers
 * and commit after each batch.
 */
#include "bench/fixture.h"

#include <unistd.h>

#include <string>

#include "dictionary/database_folder.h"
#include "dictionary/names.h"
#include "platform/runtime/folders.h"
#include "platform/store/record_file.h"

namespace vx::bench {

using namespace dct;

Fixture::Fixture() {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/vetrix-bench-XXXXXX";
    folder = mkdtemp(pattern);
    chooseFixtureDatabase();
    rt::setCurrentFolder(folder.string());
}

std::filesystem::path Fixture::chooseOwnDatabase(const std::string& name) const {
    store::commitPendingWrites();
    const std::filesystem::path own = folder / name;
    std::filesystem::create_directories(own);
    dct::chooseDatabaseFolder(own.string() + "/");
    return own;
}

void Fixture::chooseFixtureDatabase() const { dct::chooseDatabaseFolder(folder.string() + "/"); }

Fixture::~Fixture() {
    store::commitPendingWrites();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void fillPassport(int i) {
    // Passports fill farms in runs of passports()/100. With 100,000 passports, passports 1 to 1000
    // go to holding 1 farm 1, and passport 12,345 gets index 12, which is holding 2 farm 3.
    const int farmIndex = (i - 1) / (passports() / (kHoldings * kFarmsPerHolding));
    PAS->ID = i;
    PAS->IDHOZ = farmIndex / kFarmsPerHolding + 1;
    PAS->IDFERMA = farmIndex % kFarmsPerHolding + 1;
    PAS->FIO = "Владелец " + std::to_string(i % 997);
    PAS->ADRES = "ул. Садовая, " + std::to_string(i % 211);
    PAS->IDANIM = "ИН" + std::to_string(100000 + i);
    PAS->KLICH = "Зорька";
    PAS->VIDANIM = i % 3 + 1;
    // The group is species*10 plus 0 to 3, matching the twelve POLVOZ ids that addBooks writes.
    PAS->IDPOL = (i % 3 + 1) * 10 + i % 4;
    PAS->DATAROG = 80000 + i % 3000;
    PAS->OSNMOL = i % 5 == 0 ? 1 : 2;
    PAS->CHEK = 0;
}

void openFiles() {
    for (const AccessRef& file :
         {Access::HOZ, Access::FERMA, Access::ANIMVID, Access::POLVOZ, Access::PASPORT, Access::VPO, Access::VDI}) {
        file->open();
        file->useFile();
    }
}

void addBooks() {
    // The books are shared by every database, so a later call leaves them as they are.
    if (Records(ANIMVID) > 0) return;
    for (int species = 1; species <= 3; ++species) {
        ANI->IDANIM = species;
        ANI->NAME = "Вид " + std::to_string(species);
        Add(ANIMVID);
        for (int group = 0; group < 4; ++group) {
            POL->IDPOL = species * 10 + group;
            POL->IDVIDANIM = species;
            POL->NAME = "Группа " + std::to_string(group);
            Add(POLVOZ);
        }
    }
    store::commitPendingWrites();
}

void addBooksAndHoldings() {
    addBooks();
    for (int h = 1; h <= kHoldings; ++h) {
        HOZ->IDHOZ = h;
        HOZ->NAME = "Хозяйство " + std::to_string(h);
        HOZ->SEKTOR = 1;
        Add(HOZ);
        for (int f = 1; f <= kFarmsPerHolding; ++f) {
            FER->IDFERM = f;
            FER->IDHOZ = h;
            FER->NAME = "Ферма " + std::to_string(f);
            Add(FERMA);
        }
    }
    store::commitPendingWrites();
}

void addPassports() {
    for (int i = 1; i <= passports(); ++i) {
        fillPassport(i);
        Add(PASPORT);
    }
    store::commitPendingWrites();
}

void addMeasures() {
    for (int i = 1; i <= passports(); ++i) {
        // The passport buffer is filled again rather than read back, to copy its holding, farm and
        // animal fields into each VPO record; measure ids run from 10.1 to 10.3.
        fillPassport(i);
        for (int m = 1; m <= kMeasuresPerPassport; ++m) {
            VPO->ID = i;
            VPO->IDHOZ = PAS->IDHOZ;
            VPO->IDFERMA = PAS->IDFERMA;
            VPO->IDANIM = PAS->IDANIM;
            VPO->VIDANIM = PAS->VIDANIM;
            VPO->IDPOL = PAS->IDPOL;
            VPO->IDTASK = Decimal::fromMantissa(100 + m, 1);
            VPO->GLPLAN = 1;
            VPO->GOPLAN = 1;
            VPO->DATATASK = PAS->DATAROG + 30 * m;
            Add(VPO);
        }
    }
    store::commitPendingWrites();
}

void useFixtureRecords() {
    openFiles();
    if (Records(PASPORT) > 0) return;
    addBooksAndHoldings();
    addPassports();
    addMeasures();
}

void markEveryPassportOfSpeciesOne() {
    Set(PASPORT);
    while (Next(PASPORT)) {
        PAS->VIDANIM = 1;
        PAS->CHEK = 1;
        Put(PASPORT);
    }
    store::commitPendingWrites();
}

}  // namespace vx::bench
