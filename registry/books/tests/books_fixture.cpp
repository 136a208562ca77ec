/*
 * Extends the records fixture for the books windows. SetUp makes two database folders, a and b,
 * under the test directory, registers the two browse procedures with h and starts on folder a;
 * chooseDatabase can then switch to either folder. The helpers that add rows and those that read
 * whole files back do their file work through onThread. Each read helper returns one line per
 * record, with its fields joined by spaces.
 */
#include "registry/books/tests/books_fixture.h"

#include "dictionary/database_folder.h"
#include "dictionary/names.h"
#include "registry/books/books_windows.h"

namespace vx::registry::books::testing {

using namespace dct;
using vx::testing::all;
using vx::testing::append;

namespace {

// Used by the read helpers to write a decimal field's value in its plain form.
std::string plain(const Dec& d) { return d.value().plain(); }

}  // namespace

void BooksTest::SetUp() {
    RecordsTest::SetUp();
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_directories(dir / "b");
    h->addProcedure("Browseanimvid", Browseanimvid);
    h->addProcedure("BrowsePol", BrowsePol);
    // Both folders already exist at this point, so a later chooseDatabase("b") finds its folder.
    chooseDatabase("a");
}

void BooksTest::chooseDatabase(const std::string& name) { dct::chooseDatabaseFolder((dir / name).string()); }

void BooksTest::addPassport(int id, int species, int group) {
    // Only species and group are set on the passport; the base helper's other arguments are left
    // at zero and the empty string.
    RecordsTest::addPassport(0, 0, id, "", [&] {
        PAS->VIDANIM = species;
        PAS->IDPOL = group;
    });
}

void BooksTest::addCountRecord(int group) {
    onThread([&] {
        // A count record always carries task 1; only its group varies.
        append(Access::PVSEGO, PVSEGO, [&] {
            PVS->IDTASK = 1;
            PVS->IDPOL = group;
        });
    });
}

Lines BooksTest::species() {
    Lines out;
    onThread([&] { out = all(Access::ANIMVID, ANIMVID, [] { return plain(ANI->IDANIM) + " " + ANI->NAME.str(); }); });
    return out;
}

Lines BooksTest::groups() {
    Lines out;
    onThread([&] {
        out = all(Access::POLVOZ, POLVOZ,
                  [] { return plain(POL->IDPOL) + " " + plain(POL->IDVIDANIM) + " " + POL->NAME.str(); });
    });
    return out;
}

Lines BooksTest::preventiveSchemes() {
    Lines out;
    onThread([&] { out = all(Access::BOLEZN, BOLEZN, [] { return plain(BOL->ID) + " " + plain(BOL->IDANIM); }); });
    return out;
}

Lines BooksTest::passports() {
    Lines out;
    onThread([&] {
        out = all(Access::PASPORT, PASPORT,
                  [] { return std::to_string(PAS->ID) + " " + plain(PAS->VIDANIM) + " " + plain(PAS->IDPOL); });
    });
    return out;
}

}  // namespace vx::registry::books::testing
