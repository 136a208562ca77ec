/*
 * Sets up the shared records for the exchange tests and gives them helpers that do their database
 * work on the test's thread through onThread. SetUp adds two holdings, three farms, one species
 * with one group, and six passports: five on farm 2 and one on farm 3. The export and import tests
 * read these passports back. The helpers add export templates, delete passports by id and read
 * every passport back as a '|'-joined line, which the tests compare whole. sampleChoice builds an
 * ExportChoice whose holding and farm match the records SetUp adds.
 */
#include "exchange/tests/exchange_fixture.h"

#include "dictionary/database_folder.h"
#include "dictionary/files_in_use.h"
#include "dictionary/names.h"
#include "platform/core/dates.h"
#include "platform/core/picture.h"

namespace vx::exchange::testing {

using namespace dct;

// Holding 1 and farm 2, with the names SetUp gives them, so an export of this choice reads the
// five passports of farm 2; the measure ids and names are fixed values.
ExportChoice sampleChoice(int variant, bool freeHeading, int64_t firstRow, const std::string& templatePath) {
    ExportChoice c;
    c.templatePath = templatePath;
    c.variant = variant;
    c.firstRow = firstRow;
    c.freeHeading = freeHeading;
    c.holding = 1;
    c.farm = 2;
    c.holdingName = "Заря";
    c.farmName = "Ферма №2";
    c.preventiveId = *Decimal::parse("5.1");
    c.preventiveName = "Сибирская язва";
    c.diagnosticId = 7;
    c.diagnosticName = "Туберкулёз";
    return c;
}

void ExchangeTest::SetUp() {
    RecordsTest::SetUp();
    // The database folder is pointed at this test's directory, with its trailing separator, before
    // any record below is added.
    dct::chooseDatabaseFolder(dir.string() + "/");
    addHolding(1, "Заря");
    addHolding(2, "Восход");
    addFarm(1, 2, "Ферма №2");
    addFarm(1, 3, "Ферма №3");
    addFarm(2, 5, "Ферма №5");
    addSpecies(3, "КРС");
    addGroup(12, 3, "Коровы");
    // Every passport gets group 12 and the same fixed name and age fields; only the arguments
    // vary, and the inner lambda captures them by value.
    const auto animal = [&](int farm, int id, const char* number, const char* owner, const char* address, int species,
                            int32_t born, Byte herd, Byte mark, const char* reason = "") {
        addPassport(1, farm, id, number, [=] {
            PAS->FIO = owner;
            PAS->ADRES = address;
            PAS->VIDANIM = species;
            PAS->IDPOL = 12;
            PAS->DATAROG = born;
            PAS->OSNMOL = herd;
            PAS->CHEK = mark;
            PAS->PRICH = reason;
            PAS->KLICH = "Зорька";
            PAS->VOZRASTG = 2;
            PAS->VOZRASTM = 7;
            PAS->VOZRASTD = 1;
        });
    };
    // The owner text begins with '=', and the import tests expect it back unchanged in the
    // passport.
    animal(2, 1, "000123", "=Иванов", "ул. Мира 1", 3, makeDate(3, 5, 2019), 2, 1);
    // Empty number, species 99 with no species record, and no birth date: the import tests expect
    // this animal's row to be rejected for its species.
    animal(2, 2, "", "Петров", "", 99, 0, 1, 1);
    // Same owner and address as passport 4, but with mark 0 where every other passport has 1.
    animal(2, 3, "B1", "Козлов", "ул. Мира 3", 3, 0, 2, 0);
    // The one passport with a reason text.
    animal(2, 4, "B2", "Козлов", "ул. Мира 3", 3, 0, 2, 1, "продан");
    animal(2, 5, "A7", "Сидоров", "Ул. Лесная 2", 3, makeDate(12, 1, 2020), 2, 1);
    // The only passport on farm 3, so anything that selects farm 2 leaves it out.
    animal(3, 6, "C1", "Орлов", "ул. Полевая", 3, 0, 2, 1);
}

// If the four files are not ready, the fatal assertion returns from the thread's lambda, so body
// never runs.
void ExchangeTest::withFiles(const std::function<void()>& body) {
    onThread([&] {
        const FilesInUse files{Access::PASPORT, Access::ANIMVID, Access::POLVOZ, Access::FERMA};
        ASSERT_TRUE(files.ready());
        body();
    });
}

// Appends one EXPORT record whose file, variant and row range the export window takes when this
// template is highlighted.
void ExchangeTest::addTemplate(int number, const std::string& name, const std::string& file, int variant,
                               int firstRow, int lastRow) {
    onThread([&] {
        vx::testing::append(Access::EXPORT, EXPORT, [&] {
            EXP->NPP = number;
            EXP->NAME = name;
            EXP->FNAME = file;
            EXP->VRASCH = variant;
            EXP->STROKA1 = firstRow;
            EXP->STROKA2 = lastRow;
        });
    });
}

// Scans every passport and deletes each one with the given id, so an unknown id deletes nothing;
// the file is opened before the scan and closed after it.
void ExchangeTest::deletePassport(int id) {
    onThread([&] {
        Access::PASPORT->open();
        ASSERT_EQ(Access::PASPORT->useFile(), rt::Level::Benign);
        Set(PASPORT);
        while (Next(PASPORT))
            if (PAS->ID == id) {
                ASSERT_TRUE(Delete(PASPORT));
            }
        Access::PASPORT->close();
    });
}

// One line per passport, its fields joined by '|' in the order written, e.g.
// '8|2|5|000123|05.03.2019|3|12|=Иванов|ул. Мира 1|2'.
Lines ExchangeTest::passports() {
    Lines out;
    onThread([&] {
        out = vx::testing::all(Access::PASPORT, PASPORT, [] {
            return std::to_string(PAS->ID) + "|" + PAS->IDHOZ.value().plain() + "|" + PAS->IDFERMA.value().plain() +
                   "|" + PAS->IDANIM.str() + "|" + formatDate(PAS->DATAROG) + "|" + PAS->VIDANIM.value().plain() + "|" +
                   PAS->IDPOL.value().plain() + "|" + PAS->FIO.str() + "|" + PAS->ADRES.str() + "|" +
                   std::to_string(PAS->OSNMOL);
        });
    });
    return out;
}

}  // namespace vx::exchange::testing
