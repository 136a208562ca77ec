/*
 * Checks the two Excel sheets built for a measure kind: the reference list of schemes and the list
 * of animals lacking a measure. Each sheet is reduced by shown() to "address value" lines. On the
 * runtime thread the fixture opens the files each builder reads and closes them after the build.
 * Every test runs once per kind, and the other kind's records are seeded to show they are ignored.
 * Besides the cells, the tests check the globals ROW1 and UNIK that the builders leave set.
 */
#include <gtest/gtest.h>

#include <variant>

#include "context/globals.h"
#include "dictionary/names.h"
#include "planning/schemes/scheme_sheets.h"
#include "planning/schemes/tests/schemes_fixture.h"
#include "platform/core/dates.h"

namespace vx::planning::schemes::testing {

using measures::MeasureKind;
namespace {

using namespace dct;

// "A5 15" for a number, "B5 "text"" for a text, blanks kept.
Lines shown(const SheetCells& cells) {
    // Cells keep their order. A Decimal prints plain, so 15.0 becomes "A5 15" and 15.2 becomes "A6
    // 15.2"; texts are quoted with their padding kept.
    Lines out;
    for (const SheetCell& c : cells) {
        std::string value;
        if (const auto* text = std::get_if<std::string>(&c.value)) value = "\"" + *text + "\"";
        else if (const auto* d = std::get_if<Decimal>(&c.value)) value = d->plain();
        else value = std::to_string(std::get<std::int64_t>(c.value));
        out.push_back(c.address + " " + value);
    }
    return out;
}

class SchemeSheetsTest : public SchemesTest, public ::testing::WithParamInterface<MeasureKind> {
protected:
    MeasureKind kind() const { return GetParam(); }
    MeasureKind other() const {
        return kind() == MeasureKind::Preventive ? MeasureKind::Diagnostic : MeasureKind::Preventive;
    }
    Lines referenceSheet() {
        Lines out;
        onThread([&] {
            // Both scheme books are opened whatever the kind, and the builder reads the one for
            // kind().
            for (AccessRef f : {Access::BOLEZN, Access::TASK}) f->open(), f->useFile();
            out = shown(schemeReferenceSheet(kind()));
            for (AccessRef f : {Access::BOLEZN, Access::TASK}) f->close();
        });
        return out;
    }
    Lines unplannedSheet(int tenths, int species, const std::string& name) {
        Lines out;
        onThread([&] {
            const AccessRef files[] = {Access::PASPORT, Access::VPO, Access::VDI, Access::ANIMVID, Access::POLVOZ};
            for (AccessRef f : files) f->open(), f->useFile();
            out = shown(unplannedAnimalsSheet(kind(), Decimal::fromMantissa(tenths, 1), species, name));
            for (AccessRef f : files) f->close();
        });
        return out;
    }
};

TEST_P(SchemeSheetsTest, TheReferenceListHasEverySchemeOfItsKindInIdOrderFromRowFive) {
    addScheme(kind(), 152, 2, "Ревакцинация", set(0, 1, 0), set(0, 1, 0));
    addScheme(kind(), 150, 1, "Вакцинация", set(30, 1, 1), set(45, 1, 2));
    addScheme(other(), 71, 1, "Чужая", set(0, 0, 0), set(0, 0, 0));
    const std::string words =
        kind() == MeasureKind::Preventive ? "профилактических мероприятий" : "диагностических мероприятий";
    // Rows start at 5 in id order, with 15.0 before 15.2 though it was added last, and the other
    // kind's 7.1 is absent; names are padded to a fixed width.
    EXPECT_EQ(referenceSheet(), (Lines{"A1 \"Справочник\"", "A2 \"" + words + "\"", "A5 15",
                                       "B5 \"Вакцинация                          \"", "C5 1", "A6 15.2",
                                       "B6 \"Ревакцинация                        \"", "C6 2"}));
    // ROW1 holds the last row written, 6 for two schemes.
    EXPECT_EQ(glo::ROW1.value(), Decimal(6));
}

TEST_P(SchemeSheetsTest, AnEmptyBookGivesTheHeadingAlone) {
    EXPECT_EQ(referenceSheet().size(), 2u);
    // With no scheme ROW1 is 4, one before the first data row.
    EXPECT_EQ(glo::ROW1.value(), Decimal(4));
}

TEST_P(SchemeSheetsTest, TheUnplannedListHasPresentAnimalsOfTheSpeciesWithoutTheMeasureByAddressAndInventory) {
    addSpecies(1, "КРС");
    addSpecies(1, "Второй КРС");  // the first record of the id names it
    // Group 11 matches the IDPOL of 10 + species that addPassport gives species 1.
    addGroup(11, 1, "Коровы");
    addPassport(1, 1, kMain, makeDate(3, 15, 2020), 0, "Садовая", "20", "", "Иванов");
    addPassport(2, 1, kMain, 0, 0, "Лесная", "30");
    addPassport(3, 1, kMain, 0, 0, "Садовая", "10");
    addPassport(4, 1, kMain, 0, 0, "Абрикосовая", "1", "Убой");  // disposed of
    addPassport(5, 2, kMain, 0, 0, "Абрикосовая", "2");          // another species
    addPassport(6, 1, kYoung, 0, 0, "Абрикосовая", "3");         // has the measure
    addPassport(7, 1, kYoung, 0, 0, "Абрикосовая", "4");         // has another stage only
    addMeasure(kind(), 6, 150);
    addMeasure(kind(), 7, 151);
    addMeasure(other(), 2, 150);  // the other kind's file does not count
    // Reset, so the value checked at the end can only come from the build.
    glo::UNIK = 0;
    // Passports 4 (disposed of), 5 (species 2) and 6 (has 15.0) drop out, and 7 stays since it
    // only has 15.1 recorded. The rest follow address then inventory: Абрикосовая 4, Лесная 30,
    // Садовая 10, Садовая 20. They start at row 6, with a counter in A and the passport id in B.
    // The trailing spaces of the name are gone from A3.
    EXPECT_EQ(unplannedSheet(150, 1, "Вакцинация   "), (Lines{"A3 \"Вакцинация\"",
                                                              "A6 1",
                                                              "B6 7",
                                                              "C6 \"4              \"",
                                                              "D6 \"КРС\"",
                                                              "E6 \"Коровы\"",
                                                              "F6 \"\"",
                                                              "G6 \"\"",
                                                              "H6 \"Абрикосовая\"",
                                                              "A7 2",
                                                              "B7 2",
                                                              "C7 \"30             \"",
                                                              "D7 \"КРС\"",
                                                              "E7 \"Коровы\"",
                                                              "F7 \"\"",
                                                              "G7 \"\"",
                                                              "H7 \"Лесная\"",
                                                              "A8 3",
                                                              "B8 3",
                                                              "C8 \"10             \"",
                                                              "D8 \"КРС\"",
                                                              "E8 \"Коровы\"",
                                                              "F8 \"\"",
                                                              "G8 \"\"",
                                                              "H8 \"Садовая\"",
                                                              "A9 4",
                                                              "B9 1",
                                                              "C9 \"20             \"",
                                                              "D9 \"КРС\"",
                                                              "E9 \"Коровы\"",
                                                              "F9 \"15.03.2020\"",
                                                              "G9 \"Иванов\"",
                                                              "H9 \"Садовая\""}));
    // Passport 1 (Садовая 20) is the last in that order.
    EXPECT_EQ(glo::UNIK.value(), Decimal(1));  // the last passport read
}

TEST_P(SchemeSheetsTest, NamesMissingFromTheBooksAreLeftToTheTemplate) {
    addPassport(1, 3, kMain, 0, 0, "Садовая", "1");
    // Species 3 has no species or group record, so D and E are left out of the row while the other
    // cells stay.
    EXPECT_EQ(unplannedSheet(150, 3, "Схема"), (Lines{"A3 \"Схема\"", "A6 1", "B6 1", "C6 \"1              \"",
                                                      "F6 \"\"", "G6 \"\"", "H6 \"Садовая\""}));
    // There is no passport of species 4, so only the title is written.
    EXPECT_EQ(unplannedSheet(150, 4, "Схема"), (Lines{"A3 \"Схема\""}));
}

TEST_P(SchemeSheetsTest, AMeasureWithoutAnIdFindsTheRecordsWithoutOne) {
    addPassport(1, 1, kMain, 0, 0, "Садовая", "1");
    addPassport(2, 1, kMain, 0, 0, "Садовая", "2");
    // A zero id marks passport 1 as having the measure, so only passport 2 is listed.
    addMeasure(kind(), 1, 0);
    const Lines cells = unplannedSheet(0, 1, "");
    // The title plus six row cells; D and E are missing because no species is in the book.
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[2], "B6 2");
}

INSTANTIATE_TEST_SUITE_P(BothKinds, SchemeSheetsTest,
                         ::testing::Values(MeasureKind::Preventive, MeasureKind::Diagnostic));

}  // namespace
}  // namespace vx::planning::schemes::testing
