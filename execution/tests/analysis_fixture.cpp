/*
 * Helpers for the analysis tests: they add species, schemes, journal records and count records,
 * with measure ids written as decimal text. The setup points the database folder at the test
 * directory, and withFiles opens the given files on the test thread around a body.
 */
#include "execution/tests/analysis_fixture.h"

#include <vector>

#include "dictionary/database_folder.h"
#include "dictionary/names.h"

namespace vx::execution::testing {

using namespace dct;

// The parse result is dereferenced unchecked, so every id passed in must be a valid decimal.
Decimal id(const char* text) { return *Decimal::parse(text); }

void AnalysisTest::SetUp() {
    RecordsTest::SetUp();
    dct::chooseDatabaseFolder(dir.string() + "/");
}

void AnalysisTest::addScheme(MeasureKind kind, const char* measureId, int species, const std::string& name) {
    // The kind is passed on as a flag that is true for diagnostic.
    RecordsTest::addScheme(kind == MeasureKind::Diagnostic, id(measureId), species, name);
}

void AnalysisTest::addMeasure(MeasureKind kind, int holding, int farm, const char* measureId, int headsDone,
                              int treatmentsDone, int animal) {
    // A generic lambda, so the same fill serves VPO and VDI records.
    const auto fill = [&](auto& record) {
        record.IDTASK = id(measureId);
        record.GLVUP = headsDone;
        record.GOVUP = treatmentsDone;
    };
    if (kind == MeasureKind::Preventive) addPreventive(holding, farm, animal, [&] { fill(*VPO); });
    else addDiagnostic(holding, farm, animal, [&] { fill(*VDI); });
}

void AnalysisTest::addCount(MeasureKind kind, const Count& c) {
    const auto fill = [&](CountRecord& r) {
        r.IDHOZ = c.holding;
        r.IDFERMA = c.farm;
        r.VIDANIM = c.species;
        r.IDTASK = id(c.measureId);
        // The plan and done flags are stored as 1 or 0, the values countsOf tests against.
        r.CHPLAN = c.plan ? 1 : 0;
        r.CHVUP = c.done ? 1 : 0;
        r.DATATASK = c.plannedDate;
        r.DATAVUP = c.doneDate;
        r.GLPVUP = c.plannedHeads;
        r.GLVUP = c.doneHeads;
    };
    // Appended on the test's worker thread, into PVSEGO or DVSEGO by kind.
    onThread([&] {
        if (kind == MeasureKind::Preventive) vx::testing::append(Access::PVSEGO, PVSEGO, [&] { fill(*PVSEGO); });
        else vx::testing::append(Access::DVSEGO, DVSEGO, [&] { fill(*DVSEGO); });
    });
}

// Scheme 11.0 belongs to species 3, which is not in the book, so it gets no row. Measures 7.0 and
// 7.3 have no scheme. Measure 5.0 appears on farms 1 and 2 and on holding 2, so farm and holding
// scopes give different sums: farm 1 of holding 1 has heads 1+0 = 1 for 5.0.
void AnalysisTest::addJournalExample(MeasureKind kind) {
    addSpecies(1, "КРС");
    addSpecies(2, "МРС");
    addScheme(kind, "9.0", 2, "Бруцеллёз");
    addScheme(kind, "7.2", 1, "Лептоспироз, ревакцинация");
    addScheme(kind, "5.0", 1, "Сибирская язва");
    addScheme(kind, "11.0", 3, "Оспа");
    addScheme(kind, "7.1", 1, "Лептоспироз");
    addMeasure(kind, 1, 1, "5.0", 1, 1);
    addMeasure(kind, 1, 1, "5.0", 0, 0);
    addMeasure(kind, 1, 2, "5.0", 1, 1);
    addMeasure(kind, 1, 1, "7.0", 1, 1);
    addMeasure(kind, 1, 1, "7.1", 1, 1);
    addMeasure(kind, 1, 1, "7.2", 1, 2);
    addMeasure(kind, 1, 2, "7.2", 1, 1);
    addMeasure(kind, 1, 1, "7.3", 1, 1);
    addMeasure(kind, 2, 1, "5.0", 1, 1);
}

void AnalysisTest::withFiles(std::initializer_list<AccessRef> files, const std::function<void()>& body) {
    const std::vector<AccessRef> opened(files);
    onThread([&] {
        for (AccessRef f : opened) {
            f->open();
            // Each file must open at level Benign. A failed assertion leaves the lambda before the
            // body runs, and the files already opened are then not closed.
            ASSERT_EQ(f->useFile(), rt::Level::Benign);
        }
        body();
        for (AccessRef f : opened) f->close();
    });
}

}  // namespace vx::execution::testing
