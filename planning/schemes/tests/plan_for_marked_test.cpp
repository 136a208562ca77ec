/*
 * Tests planning for marked animals, both through the list window's "?BUTTON4" for each measure
 * kind and by calling planForMarked and reportPlan directly. The parameterised fixture adds two
 * species, scheme 150 of species 1 and four passports. Expectations compare the kind's measure
 * lines ("animal scheme species date heads/treatments") and the messages shown. Each case starts
 * the list, selects row 1 and presses the button, then checks what was added, what was said and
 * which globals were left.
 */
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "context/globals.h"
#include "dictionary/names.h"
#include "planning/schemes/plan_for_marked.h"
#include "planning/schemes/tests/schemes_fixture.h"
#include "platform/core/dates.h"

namespace vx::planning::schemes::testing {

using measures::MeasureKind;
using measures::Scheme;
namespace {

using namespace dct;

const char* planCaption(MeasureKind kind) {
    return kind == MeasureKind::Preventive ? "Планирование профилактического мероприятия"
                                           : "Планирование диагностического мероприятия";
}

std::string planMessage(MeasureKind kind) {
    return std::string(planCaption(kind)) + ": " +
           (kind == MeasureKind::Preventive ? "Профилактическое" : "Диагностическое") +
           " мероприятие добавлено! Снимите пометку запис(и/ей)!";
}

// A: species 1 main herd, B: species 1 young stock, C: species 2 marked, D: species 1 not marked.
class PlanForMarkedTest : public SchemesTest, public ::testing::WithParamInterface<MeasureKind> {
protected:
    void SetUp() override {
        SchemesTest::SetUp();
        addSpecies(1, "КРС");
        addSpecies(2, "Свиньи");
        // The id is given in tenths here: 150 appears as "15.0" in the measure lines. The sets'
        // heads and treatments show as "1/1" and "1/2".
        addScheme(kind(), 150, 1, "Вакцинация", set(30, 1, 1), set(45, 1, 2));
        addPassport(1, 1, kMain, makeDate(3, 15, 2020), 1);
        addPassport(2, 1, kYoung, makeDate(7, 10, 2024), 1);
        addPassport(3, 2, kMain, makeDate(3, 15, 2020), 1);
        addPassport(4, 1, kMain, makeDate(3, 15, 2020), 0);
    }
    MeasureKind kind() const { return GetParam(); }
    // Only diagnostic measure lines carry this trailing field.
    std::string suffix() const { return kind() == MeasureKind::Diagnostic ? " r0" : ""; }
    void plan() {
        // Row 1 is scheme 150, the lowest id in the browse's id order.
        PLAY(h->select("?BROWSE:1", 1));
        PLAY(h->press("?BUTTON4"));
    }
};

TEST_P(PlanForMarkedTest, PlansEveryMarkedAnimalOfTheSchemesSpeciesByItsHerdAndAgainWhenPressedAgain) {
    // The animal another window highlighted.
    glo::IDHOZ = 5;
    glo::IDFERM = 6;
    glo::IDANIM = "Z";
    glo::UNIK = 9;
    glo::IDPOL = 4;
    glo::DATAROG = makeDate(1, 2, 2021);
    PLAY(h->start(listOf(kind())));
    plan();
    // Only animal 1 (main herd) and animal 2 (young stock) are planned. Animal 3 is of species 2,
    // and animal 4 is not marked.
    const Lines once{"1 15.0 1 14.04.2025 1/1" + suffix(), "2 15.0 1 24.08.2025 1/2" + suffix()};
    EXPECT_EQ(measures(kind()), once);
    EXPECT_EQ(messages(), (Lines{planMessage(kind())}));
    // The context stays on that animal, not on the last one planned.
    EXPECT_EQ(glo::IDHOZ.value(), Decimal(5));
    EXPECT_EQ(glo::IDFERM.value(), Decimal(6));
    EXPECT_EQ(glo::IDANIM.str(), "Z");
    EXPECT_EQ(glo::UNIK.value(), Decimal(9));
    EXPECT_EQ(glo::IDPOL.value(), Decimal(4));
    EXPECT_EQ(glo::DATAROG, makeDate(1, 2, 2021));

    // Pressing again adds two more lines, making four, since nothing already planned is skipped.
    plan();
    EXPECT_EQ(measures(kind()).size(), 4u);
    const MeasureKind other = kind() == MeasureKind::Preventive ? MeasureKind::Diagnostic : MeasureKind::Preventive;
    // Planning one kind writes nothing into the other kind's measures.
    EXPECT_TRUE(measures(other).empty());
}

TEST_P(PlanForMarkedTest, TakesTheSchemeHighlightedHereWhateverTheGlobalsHold) {
    // Scheme 162 plans by fixed dates with zero days, so the dates come from the sets, not from
    // birth dates.
    addScheme(kind(), 162, 1, "Вторая стадия", set(0, 3, 0, makeDate(9, 1, 2025)), set(0, 4, 0, makeDate(9, 2, 2025)));
    PLAY(h->start(listOf(kind())));
    PLAY(h->select("?BROWSE:1", 2));
    // The globals are overwritten after the selection. The expected lines for 16.2 and species 1
    // show that the plan reads the browse buffer, not them.
    glo::IDTASK = 99;
    glo::IDVIDANIM = 2;
    glo::GLPLAN = 7;
    glo::PREDATA = 0;
    PLAY(h->press("?BUTTON4"));
    EXPECT_EQ(measures(kind()), (Lines{"1 16.2 1 01.09.2025 3/0" + suffix(), "2 16.2 1 02.09.2025 4/0" + suffix()}));
}

// Animals the plan cannot date are skipped and counted: planned by days without a birth
// date, or dated past what the measure forms take; an animal of neither herd is left, no word.
TEST_P(PlanForMarkedTest, SkipsAndCountsAnimalsItCannotPlan) {
    const std::string caption = std::string(planCaption(kind())) + ": ";
    const std::string noBirth = caption + "Не запланировано животных без даты рождения: ";
    const std::string pastRange = caption + "Не запланировано животных с датой мероприятия вне допустимой: ";
    const struct {
        const char* what;
        int32_t today;
        int32_t mainBorn, youngBorn;  // of two more marked animals of the species
        std::size_t planned;
        Lines said;
    } cases[] = {
        {"no birth date", makeDate(6, 10, 2025), 0, 0, 2,
         {planMessage(kind()), noBirth + "2.\nУкажите дату рождения в паспорте животного."}},
        // 20.12 + 30 days runs into 2100; 10.07 + 45 days stays in 2099.
        {"past 2099", makeDate(6, 10, 2099), makeDate(12, 20, 2020), makeDate(7, 10, 2024), 3,
         {planMessage(kind()), pastRange + "1.\nДопустима дата не позже 31.12.2099."}},
        {"both", makeDate(6, 10, 2099), makeDate(12, 20, 2020), 0, 2,
         {planMessage(kind()), noBirth + "1.\nУкажите дату рождения в паспорте животного.",
          pastRange + "1.\nДопустима дата не позже 31.12.2099."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case resets the fixture, so animals 5 to 7 are added to a fresh base of animals 1
        // to 4.
        TearDown();
        SetUp();
        fixToday(c.today);
        addPassport(5, 1, kMain, c.mainBorn, 1);
        addPassport(6, 1, kYoung, c.youngBorn, 1);
        // Animal 7 has herd 0, so it is neither planned nor counted in any message.
        addPassport(7, 1, 0, makeDate(3, 15, 2020), 1);  // neither herd
        PLAY(h->start(listOf(kind())));
        plan();
        EXPECT_EQ(messages(), c.said);
        // Counts per case are animals 1 and 2 plus what survives: "no birth date" skips 5 and 6,
        // giving 2; "past 2099" skips 5, giving 3; "both" skips both, giving 2.
        EXPECT_EQ(measures(kind()).size(), c.planned);
    }
}

TEST_P(PlanForMarkedTest, WithoutADatabaseTheWindowSaysSoAndCloses) {
    // With no database the files never become ready, so planForTheMarked closes the window without
    // planning.
    forgetDatabase();
    PLAY(h->start(listOf(kind())));
    plan();
    EXPECT_EQ(messages(), (Lines{"База данных не выбрана: Сначала подключите базу данных (меню «Файл» - «Подключить "
                                 "БД...»)."}));
    PLAY(h->expectClosed(listOf(kind())));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PlanForMarkedTest,
                         ::testing::Values(MeasureKind::Preventive, MeasureKind::Diagnostic));

class PlanOutcomeTest : public SchemesTest {};

TEST_F(PlanOutcomeTest, AFixedDatePlansAnimalsWithoutABirthDate) {
    addPassport(1, 1, kMain, 0, 1);
    // The main set has a fixed date, so animal 1, born 0, is still dated 01.09.2025.
    const Scheme s{Decimal(15), Decimal(1), "С датой", set(30, 1, 1, makeDate(9, 1, 2025)), set(0, 0, 0)};
    PlanOutcome outcome;
    onThread([&] {
        // planForMarked expects its files in use on the thread, as the window's FilesInUse
        // arranges; here they are opened by hand.
        for (AccessRef f : {Access::PASPORT, Access::VPO}) f->open(), f->useFile();
        outcome = planForMarked(MeasureKind::Preventive, s);
        for (AccessRef f : {Access::PASPORT, Access::VPO}) f->close();
    });
    EXPECT_EQ(outcome.added, 1);
    EXPECT_EQ(measures(MeasureKind::Preventive), (Lines{"1 15.0 1 01.09.2025 1/1"}));
}

TEST_F(PlanOutcomeTest, APlanThatCannotBeWrittenAddsNothingAndNamesTheCauseInsteadOfSuccess) {
    addPassport(1, 1, kMain, makeDate(3, 15, 2020), 1);
    addPassport(2, 1, kYoung, makeDate(3, 15, 2020), 1);
    const Scheme s{Decimal(15), Decimal(1), "Занято", set(30, 1, 1), set(30, 1, 1)};
    sqlite3* other = nullptr;  // another station in the middle of its write
    ASSERT_EQ(sqlite3_open(glo::PUT5.str().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock on the database at glo::PUT5, so the plan's own write
    // cannot get it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlanOutcome outcome;
    onThread([&] {
        outcome = planForMarked(MeasureKind::Diagnostic, s);
        reportPlan(MeasureKind::Diagnostic, outcome);
    });
    // The lock is released only after the thread has run, so the plan saw it held throughout.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is stored for either animal, and the report names the busy database instead of the
    // success message.
    EXPECT_FALSE(outcome.stored);
    EXPECT_TRUE(measures(MeasureKind::Diagnostic).empty());
    EXPECT_EQ(messages(), (Lines{"Планирование диагностического мероприятия: База данных занята другой станцией. "
                                 "Повторите позже."}));
}

}  // namespace
}  // namespace vx::planning::schemes::testing
