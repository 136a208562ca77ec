/*
 * Sets up the calculator tests' holdings, farms, species and schemes on a fixed today, and reads
 * or edits count records on the test's worker thread. The kind picks the count file: the readers
 * go through PVSEGO or DVSEGO, and changeCount goes through the kind's count book, all working on
 * the PVS or DSE record buffer. Both readers share countsShown, which hands each record of that
 * file in turn to a formatter and collects one line per record.
 */
#include "calculator/tests/calculator_fixture.h"

#include "calculator/calculator_windows.h"
#include "dictionary/names.h"
#include "measures/measure_kinds.h"
#include "platform/core/dates.h"
#include "platform/core/picture.h"
#include "windows/window_table.h"

namespace vx::calculator::testing {

using namespace dct;

void CalculatorTest::SetUp() {
    AnalysisTest::SetUp();
    fixToday(makeDate(6, 10, 2025));
    // Registers the calculator window under the name BRWvdi so that tests can start it.
    h->addProcedure("BRWvdi", [] { BRWvdi(windows::WindowTable{}); }, 25000);
    addHolding(1, "Заря");
    addHolding(2, "Рассвет");
    addFarm(1, 1, "Центральная");
    addFarm(1, 2, "Лесная");
    addSpecies(1, "КРС");
    addSpecies(2, "Свиньи");
    addGroup(2, 1, "Коровы");
    addScheme(MeasureKind::Diagnostic, "12.0", 1, "Туберкулинизация");
    addScheme(MeasureKind::Diagnostic, "12.1", 1, "Туберкулинизация, 1 этап");
    addScheme(MeasureKind::Diagnostic, "12.2", 1, "Туберкулинизация, 2 этап");
    addScheme(MeasureKind::Preventive, "5.0", 1, "Сибирская язва");
}

namespace {

template <class Show>
Lines countsShown(MeasureKind kind, Show show) {
    if (kind == MeasureKind::Preventive) return vx::testing::all(Access::PVSEGO, PVSEGO, [&] { return show(*PVS); });
    return vx::testing::all(Access::DVSEGO, DVSEGO, [&] { return show(*DSE); });
}

}  // namespace

void CalculatorTest::changeCount(MeasureKind kind, int n, const std::function<void(CountRecord&)>& change) {
    const measures::CountBook& counts = measures::measureKind(kind).counts;
    const FileRefBase buffer{counts.access.id};
    onThread([&] {
        counts.access->open();
        // A useFile result other than Benign stops the change before any record is read.
        ASSERT_EQ(counts.access->useFile(), rt::Level::Benign);
        // Set positions at the file's start and each Next loads the following record, so n = 1
        // stops on the first record; Put then writes back the buffer that change edited.
        Set(buffer);
        for (int i = 0; i < n; ++i) ASSERT_TRUE(Next(buffer));
        // The cast gives both branches of the conditional the one type CountRecord&.
        change(kind == MeasureKind::Preventive ? static_cast<CountRecord&>(*PVS) : *DSE);
        ASSERT_TRUE(Put(buffer));
        counts.access->close();
    });
}

Lines CalculatorTest::counts(MeasureKind kind) {
    Lines out;
    onThread([&] {
        out = countsShown(kind, [](const CountRecord& r) {
            // IDTASK is shown with one decimal so that the stage digit (12.0, 12.1) stays visible;
            // the other ids print plain.
            return r.IDHOZ.value().plain() + " " + r.IDFERMA.value().plain() + " " + r.VIDANIM.value().plain() + " " +
                   r.IDPOL.value().plain() + " " + r.IDTASK.value().fixed(1) + " " + std::to_string(r.CHPLAN) + "/" +
                   std::to_string(r.CHVUP) + " " + formatDate(r.DATATASK) + " " + r.GLPVUP.value().plain() + " " +
                   formatDate(r.DATAVUP) + " " + r.GLVUP.value().plain() + " " + r.GLVUPOTR.value().plain() + " " +
                   r.GLVUPPOL.value().plain();
        });
    });
    return out;
}

Lines CalculatorTest::documents(MeasureKind kind) {
    Lines out;
    onThread([&] {
        out = countsShown(kind, [](const CountRecord& r) {
            return r.NVED.str() + " " + formatDate(r.DVED) + " " + r.PUTVPDOC.str() + " | " + r.AKTNOMER.str() + " " +
                   formatDate(r.AKTDATA) + " " + r.PUTAKTDOC.str() + " | " + r.NEKSP.str() + " " +
                   formatDate(r.DEKSP) + " " + r.PUTEXPDOC.str() + " | " + std::to_string(r.CHEK) + " " +
                   r.PRIM.str();
        });
    });
    return out;
}

}  // namespace vx::calculator::testing
