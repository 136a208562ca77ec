/*
 * Base fixture for the marking tests. SetUp points the database folder at the test's temporary
 * directory. `run` executes a body on a worker thread with the six marking files open. addHerd and
 * addMeasures turn short descriptions into passports and measure records.
 */
#include "registry/marking/tests/marking_fixture.h"

#include "dictionary/database_folder.h"
#include "dictionary/names.h"

namespace vx::registry::marking::testing {

using namespace dct;

void MarkingTest::SetUp() {
    RecordsTest::SetUp();
    dct::chooseDatabaseFolder(dir.string() + "/");
}

// Each file is opened and must report Benign when it is used. A failed ASSERT returns only from
// the thread lambda, so body is skipped and nothing is closed.
void MarkingTest::run(const std::function<void()>& body) {
    onThread([&] {
        const AccessRef files[] = {Access::HOZ,     Access::FERMA, Access::POLVOZ,
                                   Access::PASPORT, Access::VPO,   Access::VDI};
        for (AccessRef f : files) {
            f->open();
            ASSERT_EQ(f->useFile(), rt::Level::Benign);
        }
        body();
        for (AccessRef f : files) f->close();
    });
}

void MarkingTest::addHerd(const std::vector<Animal>& herd) {
    int id = 0;
    // Passport ids are numbered from 1 in the order of the vector, so the passports of a herd can
    // be told apart by position.
    for (const Animal& a : herd) addPassport(a.holding, a.farm, ++id, a.number, [&] { fillPassport(a); });
}

void MarkingTest::addMeasures(const std::vector<Measure>& measures, bool diagnostic) {
    for (const Measure& m : measures) {
        // Diagnostic measures go to VDI with DEKSP as their date field; preventive ones go to VPO
        // with AKTDATA.
        if (diagnostic) addDiagnostic(0, 0, m.passport, [&] { fillMeasure(*VDI, VDI->DEKSP, m); });
        else addPreventive(0, 0, m.passport, [&] { fillMeasure(*VPO, VPO->AKTDATA, m); });
    }
}

}  // namespace vx::registry::marking::testing
