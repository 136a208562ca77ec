/*
 * Checks the card list window of each measure kind, run once per kind in kMeasureKinds: what its
 * browse and line list show, that the edit keys do nothing there, that deleting a card removes its
 * lines and that renumbering a card moves them. SetUp stocks two species, one card for each and
 * three lines, two of them on card 1, so each test starts from the same records.
 */
#include <gtest/gtest.h>

#include "context/globals.h"
#include "planning/cards/tests/cards_fixture.h"
#include "platform/core/dates.h"

namespace vx::planning::cards::testing {

using measures::CardBook;
using measures::MeasureKind;
using measures::kMeasureKinds;
using measures::measureKind;
namespace {

class CardListTest : public CardsTest, public ::testing::WithParamInterface<MeasureKind> {
protected:
    // Card 1 gets one line planned by days and one on a fixed date with zero days, so the line
    // list shows both shapes: an empty date cell or an empty days cell.
    void SetUp() override {
        CardsTest::SetUp();
        addSpecies(1, "КРС");
        addSpecies(2, "Свиньи");
        addCard(kind(), 1, 1, "Карта КРС");
        addCard(kind(), 2, 2, "Карта свиней");
        addLine(kind(), {.card = 1, .tenths = 200, .species = 1, .days = 10, .name = "Туберкулинизация"});
        addLine(
            kind(),
            {.card = 1, .tenths = 211, .species = 1, .days = 0, .fixed = makeDate(6, 1, 2025), .name = "Исследование"});
        addLine(kind(), {.card = 2, .tenths = 220, .species = 2, .days = 30, .name = "Вакцинация"});
    }
    MeasureKind kind() const { return GetParam(); }
    const CardBook& book() const { return measureKind(kind()).cards; }
};

TEST_P(CardListTest, ShowsTheCardsWithTheirSpeciesAndTheLinesOfTheHighlightedOne) {
    PLAY(h->start(listOf(kind())));
    // Tenths 200 show as 20.0; card 1 is highlighted first, so only its two lines appear and
    // IDKARTIP holds 1.
    EXPECT_EQ(rows("?BROWSE:1"), (Lines{"1|КРС|Карта КРС|0001", "2|Свиньи|Карта свиней|0002"}));
    EXPECT_EQ(rows("?LIST"), (Lines{"1|20.0|Туберкулинизация||10", "1|21.1|Исследование|01.06.2025|"}));
    EXPECT_EQ(glo::IDKARTIP.value(), Decimal(1));
    // Highlighting card 2 moves IDKARTIP and IDVIDANIM to that card and its species.
    PLAY(h->select("?BROWSE:1", 2));
    EXPECT_EQ(rows("?LIST"), (Lines{"2|22.0|Вакцинация||30"}));
    EXPECT_EQ(glo::IDKARTIP.value(), Decimal(2));
    EXPECT_EQ(glo::IDVIDANIM.value(), Decimal(2));
}

TEST_P(CardListTest, TheCardListIgnoresTheEditKeysAndTheRightClick) {
    PLAY(h->start(listOf(kind())));
    for (const char* keys : {"Insert", "Delete", "Ctrl+Enter", "MouseRight"}) {
        PLAY(h->key("?BROWSE:1", keys));
        PLAY(h->expectWindow(listOf(kind())));
        EXPECT_TRUE(h->messages().empty()) << keys;
    }
    EXPECT_EQ(cards(kind()).size(), 2u);
}

TEST_P(CardListTest, DeletingACardAsksAndTakesItsLinesWithIt) {
    // A third line on card 1 shows that every line of the card goes, not only the ones SetUp
    // added.
    addLine(kind(), {.card = 1, .tenths = 230, .species = 1, .days = 3, .name = "Третья"});
    PLAY(h->start(listOf(kind())));
    // The answer is queued before the press so that the confirmation the delete asks for is
    // answered Yes.
    PLAY(h->answer("Yes"));
    PLAY(h->press("?DELETE:3"));
    EXPECT_EQ(messages(), (Lines{"Confirm Delete: Удалить запись?"}));
    EXPECT_EQ(cards(kind()), (Lines{"2 2 Карта свиней"}));
    // The double space is the empty fixed date of a line that has none.
    EXPECT_EQ(lines(kind()), (Lines{"2 22.0 Вакцинация 2 30 0/0  0 0"}));
    EXPECT_EQ(rows("?LIST"), (Lines{"2|22.0|Вакцинация||30"}));
}

TEST_P(CardListTest, RenumberingACardCarriesItsLines) {
    PLAY(h->start(listOf(kind())));
    PLAY(h->press("?CHANGE:3"));
    PLAY(h->expectWindow(book().cardForm));
    // Giving card 1 the number 7 in the card form must rewrite IDKARTIP on both its lines, while
    // the card keeps its place in record order.
    PLAY(h->type(book().cardControl("IDKARTIP"), "7"));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed(book().cardForm));
    EXPECT_EQ(cards(kind()), (Lines{"7 1 Карта КРС", "2 2 Карта свиней"}));
    EXPECT_EQ(lines(kind()), (Lines{"7 20.0 Туберкулинизация 1 10 0/0  0 0",
                                    "7 21.1 Исследование 1 0 0/0 01.06.2025 0 0", "2 22.0 Вакцинация 2 30 0/0  0 0"}));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, CardListTest, ::testing::ValuesIn(kMeasureKinds));

}  // namespace
}  // namespace vx::planning::cards::testing
