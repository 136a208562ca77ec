/*
 * Implements the SchemesTest helpers that seed and read back the scheme books and measure files on
 * the runtime thread. Scheme records go through schemeFields(kind), so one body fills BOLEZN for
 * preventive schemes and TASK for diagnostic ones. schemes() reads them back through
 * bufferedScheme in record order. SetUp runs the record fixture's setup first, since it uses dir
 * and h; then it points the database at the test folder, fixes today and registers both lists so
 * tests can start them by name.
 */
#include "planning/schemes/tests/schemes_fixture.h"

#include "dictionary/database_folder.h"
#include "dictionary/names.h"
#include "planning/schemes/scheme_record.h"
#include "planning/schemes/schemes_windows.h"
#include "platform/core/dates.h"
#include "platform/core/picture.h"

namespace vx::planning::schemes::testing {

using measures::MeasureKind;
using measures::Scheme;
using measures::SchemeFields;

using namespace dct;
using vx::testing::all;
using vx::testing::append;

namespace {

std::string plain(const Decimal& d) { return d.plain(); }

template <class Record>
std::string shown(const Record& r) {
    // IDTASK is printed with one decimal, so 15 shows as "15.0"; GLPLAN and GOPLAN are joined by a
    // slash.
    return std::to_string(r.ID) + " " + r.IDTASK.value().fixed(1) + " " + plain(r.VIDANIM) + " " +
           formatDate(r.DATATASK) + " " + plain(r.GLPLAN) + "/" + plain(r.GOPLAN);
}

}  // namespace

// A fixed date of 0 means none, which schemes() shows as an empty string, hence the double space
// in expected lines.
measures::PlanSet set(int days, int heads, int treatments, int32_t fixed) {
    return {Decimal(days), Decimal(heads), Decimal(treatments), fixed};
}

void SchemesTest::SetUp() {
    RecordsTest::SetUp();
    dct::chooseDatabaseFolder(dir.string() + "/");
    // makeDate takes month, day, year, so this is 10.06.2025.
    fixToday(makeDate(6, 10, 2025));
    h->addProcedure("BrwtaskVPO", BrwtaskVPO);
    h->addProcedure("BrwtaskVDI", BrwtaskVDI);
}

const char* SchemesTest::listOf(MeasureKind kind) {
    return kind == MeasureKind::Preventive ? "BrwtaskVPO" : "BrwtaskVDI";
}

void SchemesTest::addScheme(MeasureKind kind, int tenths, int species, const std::string& name,
                            measures::PlanSet mainHerd, measures::PlanSet youngStock, Byte mark) {
    onThread([&] {
        const bool preventive = kind == MeasureKind::Preventive;
        append(preventive ? Access::BOLEZN : Access::TASK, preventive ? FileRefBase(BOLEZN) : FileRefBase(TASK), [&] {
            const SchemeFields f = schemeFields(kind);
            // For example, 152 tenths becomes 15.2.
            f.id = Decimal::fromMantissa(tenths, 1);
            f.mark = mark;
            f.name = name;
            f.species = species;
            f.days = mainHerd.days;
            f.heads = mainHerd.heads;
            f.treatments = mainHerd.treatments;
            f.fixedDate = mainHerd.fixedDate;
            f.youngDays = youngStock.days;
            f.youngHeads = youngStock.heads;
            f.youngTreatments = youngStock.treatments;
            f.youngFixedDate = youngStock.fixedDate;
        });
    });
}

void SchemesTest::addPassport(int id, int species, Byte osnmol, int32_t birth, Byte mark, const std::string& address,
                              const std::string& inventory, const std::string& disposal, const std::string& owner) {
    // The farm cycles with the id, so 1 goes to farm 2 and 3 to farm 1; IDPOL of 10 + species
    // matches the group ids the tests add.
    RecordsTest::addPassport(1, id % 3 + 1, id, inventory.empty() ? "ИН" + std::to_string(id) : inventory, [&] {
        PAS->ADRES = address;
        PAS->VIDANIM = species;
        PAS->IDPOL = 10 + species;
        PAS->OSNMOL = osnmol;
        PAS->DATAROG = birth;
        PAS->CHEK = mark;
        PAS->PRICH = disposal;
        PAS->FIO = owner;
    });
}

void SchemesTest::addMeasure(MeasureKind kind, int passport, int tenths) {
    const Decimal measure = Decimal::fromMantissa(tenths, 1);
    // Holding and farm are 0 and only the measure id is set; tenths of 0 give the zero id used by
    // records without a measure id.
    if (kind == MeasureKind::Preventive) addPreventive(0, 0, passport, [&] { VPO->IDTASK = measure; });
    else addDiagnostic(0, 0, passport, [&] { VDI->IDTASK = measure; });
}

Lines SchemesTest::measures(MeasureKind kind) {
    Lines out;
    onThread([&] {
        out = kind == MeasureKind::Preventive
                  ? all(Access::VPO, VPO, [] { return shown(*VPO); })
                  : all(Access::VDI, VDI, [] { return shown(*VDI) + " r" + std::to_string(VDI->REAKCIA); });
    });
    return out;
}

Lines SchemesTest::schemes(MeasureKind kind) {
    Lines out;
    onThread([&] {
        const bool preventive = kind == MeasureKind::Preventive;
        out =
            all(preventive ? Access::BOLEZN : Access::TASK, preventive ? FileRefBase(BOLEZN) : FileRefBase(TASK), [&] {
                // The line joins the id with one decimal, the name and the species, then each
                // herd's days, heads, treatments and date.
                const Scheme s = bufferedScheme(kind);
                const auto shownSet = [](const measures::PlanSet& p) {
                    return plain(p.days) + " " + plain(p.heads) + " " + plain(p.treatments) + " " +
                           formatDate(p.fixedDate);
                };
                return s.id.fixed(1) + " " + s.name + " " + plain(s.species) + " | " + shownSet(s.mainHerd) + " | " +
                       shownSet(s.youngStock);
            });
    });
    return out;
}

}  // namespace vx::planning::schemes::testing
