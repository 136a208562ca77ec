/*
 * Checks the context writers and readers: each leave… call sets only the globals its call names,
 * and chosenMeasure, takeReportQuery and sheetPath read back what the writers left. The globals
 * are shared across tests, so each test, and each case of a loop, calls initialise() first.
 * Without that, the counts of zero or blank globals would see values left by the case before.
 */
#include <gtest/gtest.h>

#include "context/current.h"
#include "context/globals.h"

namespace vx::glo {
namespace {

// A writer sets the globals its call names and leaves the others as the last writer left them.
TEST(CurrentContext, AWriterSetsOnlyWhatItNames) {
    initialise();
    leavePlace({.holding = Decimal(7), .farm = Decimal(3), .holdingName = "Заречное", .farmName = "Луговая"});
    // Only farm is named here, so holding 7 and both names from the call above survive.
    leavePlace({.farm = Decimal(4)});
    EXPECT_EQ(IDHOZ.value(), Decimal(7));
    EXPECT_EQ(IDFERM.value(), Decimal(4));
    EXPECT_EQ(HOZNAME.str(), "Заречное");
    EXPECT_EQ(FERNAME.str(), "Луговая");

    leaveAnimal({.number = "A-2", .species = Decimal(1), .birthDate = 80000});
    leaveAnimal({.unik = Decimal(12)});
    EXPECT_EQ(IDANIM.str(), "A-2");
    EXPECT_EQ(UNIK.value(), Decimal(12));
    EXPECT_EQ(IDVIDANIM.value(), Decimal(1));
    EXPECT_EQ(DATAROG, 80000);
    // Neither call named IDPOL, so it keeps the value initialise() gave it.
    EXPECT_TRUE(IDPOL.isZero());
}

// Each measure kind's field reaches its own global, and its reader reads that one back.
TEST(CurrentContext, AChosenMeasureGoesToTheGlobalOfItsField) {
    const struct {
        ChosenMeasureField field;
        const Dec* global;
        Decimal id;
    } cases[] = {{&ChosenMeasure::preventive, &IDBOL, Decimal::fromMantissa(152, 1)},
                 {&ChosenMeasure::scheme, &IDTASK, Decimal::fromMantissa(152, 1)},
                 {&ChosenMeasure::card, &IDKARTIP, Decimal(3)}};
    for (const auto& c : cases) {
        initialise();
        leaveChosenMeasure(c.field, c.id);
        EXPECT_EQ(c.global->value(), c.id);
        EXPECT_EQ(&chosenMeasure(c.field), c.global);
        // Each isZero adds 0 or 1, so a total of 2 means only this case's global is non-zero.
        EXPECT_EQ(IDBOL.isZero() + IDTASK.isZero() + IDKARTIP.isZero(), 2);
    }
}

// A report takes the query a list left once: the next report finds none.
TEST(CurrentContext, AReportQueryIsTakenOnce) {
    initialise();
    leaveHandOver({.filter = "(pas:idhoz = 3)", .reportQuery = "(pas:korp = 5)   "});
    // This call names only the filter, so the report query from the call above is still waiting.
    leaveHandOver({.filter = ""});
    EXPECT_EQ(GLO_FILTER, "");
    // Taking trims the trailing spaces and empties GLO_REPORTQUERYRESULT, which is why the second
    // take returns an empty string.
    EXPECT_EQ(takeReportQuery(), "(pas:korp = 5)");
    EXPECT_EQ(GLO_REPORTQUERYRESULT, "");
    EXPECT_EQ(takeReportQuery(), "");
}

// The second leaveSheet call adds only the last row to the workbook, row, variant and heading of
// the first call. Each leaveSheetPath case must leave the other path blank.
TEST(CurrentContext, TheSheetKeepsWhatItsLastWriterNamed) {
    initialise();
    leaveSheet({.workbook = "/шаблоны/опись.xls", .row = Decimal(9), .variant = Decimal(3), .heading = Byte(1)});
    leaveSheet({.lastRow = Decimal(40)});
    EXPECT_EQ(NAMEFILE.str(), "/шаблоны/опись.xls");
    EXPECT_EQ(ROW1.value(), Decimal(9));
    EXPECT_EQ(ROW2.value(), Decimal(40));
    EXPECT_EQ(VRASCH.value(), Decimal(3));
    EXPECT_EQ(SHAPKA, 1);

    const struct {
        SheetPathField field;
        const std::string* shown;
    } cases[] = {{&Sheet::workbook, &NAMEFILE.str()}, {&Sheet::document, &NPDF.str()}};
    for (const auto& c : cases) {
        initialise();
        leaveSheetPath(c.field, "/шаблоны/справка.xls");
        EXPECT_EQ(*c.shown, "/шаблоны/справка.xls");
        EXPECT_EQ(sheetPath(c.field), "/шаблоны/справка.xls");
        EXPECT_EQ(NAMEFILE.blank() + NPDF.str().empty(), 1);
    }
}

}  // namespace
}  // namespace vx::glo
