#include <sqlite3.h>

#include <gtest/gtest.h>

#include "context/globals.h"
#include "dictionary/names.h"
#include "planning/cards/card_plan.h"
#include "planning/cards/tests/cards_fixture.h"
#include "platform/core/dates.h"

namespace vx::planning::cards::testing {

using measures::CardBook;
using measures::MeasureKind;
using measures::kMeasureKinds;
using measures::measureKind;
namespace {

using namespace dct;

// The success message as the plan shows it: the kind's plan caption, a colon and its done text.
std::string doneMessage(MeasureKind kind) {
    const CardBook& c = measureKind(kind).cards;
    return std::string(c.planCaption) + ": " + c.planDone;
}

// Card 1 of species 1: L1 by days with a preparation and a norm, L2 on a fixed
// date, L3 for species 2. A (species 1) and B (species 2) marked, C (species 1) not.
class CardPlanTest : public CardsTest, public ::testing::WithParamInterface<MeasureKind> {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        addSpecies(1, "КРС");
        addSpecies(2, "Свиньи");
        addCard(kind(), 1, 1, "Карта КРС");
        addLine(kind(), {.card = 1,
                         .tenths = 200,
                         .species = 1,
                         .days = 10,
                         .heads = 1,
                         .treatments = 1,
                         .preparation = 7,
                         .normTenths = 25});
        addLine(kind(), {.card = 1, .tenths = 211, .species = 1, .days = 0, .fixed = makeDate(6, 1, 2025)});
        addLine(kind(), {.card = 1, .tenths = 220, .species = 2, .days = 30});
        addPassport(1, 1, kMain, makeDate(3, 15, 2020), 1);
        addPassport(2, 2, kYoung, makeDate(12, 20, 2023), 1);
        addPassport(3, 1, kMain, makeDate(3, 15, 2020), 0);
    }
    MeasureKind kind() const { return GetParam(); }
};

// Each row ends in a bare "|", so every field a fresh plan must leave blank is blank; norm tenths
// 25 show as 2.5, and the holding, farm, animal and IDPOL come from the passport.
const Lines kPlannedOnce{"1 20.0 1 25.03.2025 1/1 7 2.5 1/2 ИН1 11 |", "1 21.1 1 01.06.2025 0/0 0 0 1/2 ИН1 11 |",
                         "2 22.0 2 19.01.2026 0/0 0 0 1/3 ИН2 12 |"};

TEST_P(CardPlanTest, PlansEveryLineOfTheAnimalsSpeciesForEveryMarkedAnimalAndAgainWhenPressedAgain) {
    // The act and expert globals are set beforehand so the test can see that planning clears them.
    glo::NAKT = "А-17";
    glo::DAKT = makeDate(5, 1, 2025);
    glo::NEKSP = "Э-3";
    // The animal another window highlighted.
    glo::IDHOZ = 5;
    glo::IDFERM = 6;
    glo::IDANIM = "Z";
    glo::UNIK = 9;
    glo::IDPOL = 4;
    PLAY(h->start(listOf(kind())));
    PLAY(h->press("?BUTTON7"));
    EXPECT_EQ(planned(kind()), kPlannedOnce);
    EXPECT_TRUE(planned(otherThan(kind())).empty());
    EXPECT_EQ(messages(), (Lines{doneMessage(kind())}));
    EXPECT_EQ(glo::NAKT.str(), "");
    EXPECT_EQ(glo::DAKT, 0);
    EXPECT_EQ(glo::NEKSP.str(), "");
    // The context stays on that animal and the species on the highlighted card's.
    EXPECT_EQ(glo::IDHOZ.value(), Decimal(5));
    EXPECT_EQ(glo::IDFERM.value(), Decimal(6));
    EXPECT_EQ(glo::IDANIM.str(), "Z");
    EXPECT_EQ(glo::UNIK.value(), Decimal(9));
    EXPECT_EQ(glo::IDPOL.value(), Decimal(4));
    EXPECT_EQ(glo::IDVIDANIM.value(), Decimal(1));

    PLAY(h->select("?BROWSE:1", 1));
    PLAY(h->press("?BUTTON7"));
    // A second press appends the same three records again, because nothing already planned is
    // checked.
    Lines twice = kPlannedOnce;
    twice.insert(twice.end(), kPlannedOnce.begin(), kPlannedOnce.end());
    EXPECT_EQ(planned(kind()), twice);
}

TEST_P(CardPlanTest, TabbingOntoTheButtonPlansAsWell) {
    PLAY(h->start(listOf(kind())));
    // Which control sits just before the plan button in tab order depends on the kind's
    // planBeforeLines; tabbing off it onto the button plans.
    PLAY(h->focus(measureKind(kind()).cards.planBeforeLines ? "?DELETE:3" : "?DELETE"));
    PLAY(h->key("", "Tab"));
    EXPECT_EQ(planned(kind()), kPlannedOnce);
}

// An animal a line cannot date gets nothing from that line and is counted once: planned by
// days without a birth date, or dated past what the measure forms take. A line with a
// negative date adds nothing.
TEST_P(CardPlanTest, SkipsAndCountsAnimalsItCannotPlanAndLinesWithANegativeDate) {
    const std::string caption = std::string(measureKind(kind()).cards.planCaption) + ": ";
    const std::string fourthFixed = "4 21.1 1 01.06.2025 0/0 0 0 1/2 ИН4 11 |";
    Lines withFourth = kPlannedOnce;
    withFourth.push_back(fourthFixed);
    const struct {
        const char* what;
        int32_t today;
        int32_t fourthBorn;  // a fourth marked animal of species 1, main herd
        Lines planned;
        Lines said;
    } cases[] = {
        {"no birth date", makeDate(6, 10, 2025), 0, withFourth,
         {doneMessage(kind()),
          caption + "Не запланировано животных без даты рождения: 1.\nУкажите дату рождения в паспорте животного."}},
        // 25.12 + 10 days and B's 20.12 + 30 days run into 2100; fixed dates stay.
        {"past 2099",
         makeDate(6, 10, 2099),
         makeDate(12, 25, 2020),
         {"1 20.0 1 25.03.2099 1/1 7 2.5 1/2 ИН1 11 |", kPlannedOnce[1], fourthFixed},
         {doneMessage(kind()),
          caption +
              "Не запланировано животных с датой мероприятия вне допустимой: 2.\nДопустима дата не позже 31.12.2099."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh fixture, so records of the previous case are not counted
        // again.
        TearDown();
        SetUp();
        fixToday(c.today);
        addPassport(4, 1, kMain, c.fourthBorn, 1);
        // A line of card 1 with fixed date -3 and 5 days; the expected records show it adds
        // nothing for any animal.
        addLine(kind(), {.card = 1, .tenths = 230, .species = 1, .days = 5, .fixed = -3});
        PLAY(h->start(listOf(kind())));
        PLAY(h->press("?BUTTON7"));
        EXPECT_EQ(planned(kind()), c.planned);
        EXPECT_EQ(messages(), c.said);
    }
}

TEST_P(CardPlanTest, PlansTheCardHighlightedHereWhateverCardTheOtherWindowLeft) {
    addCard(kind(), 2, 1, "Вторая");
    addLine(kind(), {.card = 2, .tenths = 300, .species = 1, .days = 0, .fixed = makeDate(7, 1, 2025)});
    const MeasureKind other = otherThan(kind());
    addCard(other, 1, 1, "Первая");
    addCard(other, 2, 1, "Вторая");
    PLAY(h->start(listOf(kind())));
    PLAY(h->start(listOf(other)));
    PLAY(h->select("?BROWSE:1", 2));
    EXPECT_EQ(glo::IDKARTIP.value(), Decimal(2));
    PLAY(h->window(listOf(kind())));
    PLAY(h->press("?BUTTON7"));
    EXPECT_EQ(planned(kind()), kPlannedOnce);
}

TEST_P(CardPlanTest, WithoutCardsNothingIsPlannedAndTheMessageSaysSoAsEver) {
    // SetUp adds cards only for kind(), so the other kind's card book is empty, yet the done
    // message still appears.
    const MeasureKind other = otherThan(kind());
    PLAY(h->start(listOf(other)));
    PLAY(h->press("?BUTTON7"));
    EXPECT_TRUE(planned(other).empty());
    EXPECT_EQ(messages(), (Lines{doneMessage(other)}));
}

TEST_P(CardPlanTest, APlanThatCannotBeWrittenAddsNothingAndNamesTheCauseInsteadOfSuccess) {
    sqlite3* other = nullptr;  // another station in the middle of its write
    ASSERT_EQ(sqlite3_open(glo::PUT5.str().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the database's write lock on this second connection, so the plan
    // cannot write until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlanOutcome outcome;
    // planCard and reportCardPlan are called directly on the application thread, for card 1, while
    // the lock is held.
    onThread([&] {
        outcome = planCard(kind(), Decimal(1));
        reportCardPlan(kind(), outcome);
    });
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(outcome.stored);
    EXPECT_TRUE(planned(kind()).empty());
    // Only the busy-database message is shown; the done message is not.
    EXPECT_EQ(messages(), (Lines{std::string(measureKind(kind()).cards.planCaption) +
                                 ": База данных занята другой станцией. Повторите позже."}));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, CardPlanTest, ::testing::ValuesIn(kMeasureKinds));

}  // namespace
}  // namespace vx::planning::cards::testing
