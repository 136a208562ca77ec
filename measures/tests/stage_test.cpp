/*
 * Checks stageOf on ids built from tenths, and isTwoStage on each of the four stages.
 */
#include <gtest/gtest.h>

#include "measures/stage.h"

namespace vx::measures {
namespace {

TEST(StageDigit, TheTenthsDigitOfTheIdGivesTheStage) {
    const struct {
        int tenths;
        Stage stage;
    } cases[] = {{150, Stage::Single}, {151, Stage::First}, {152, Stage::Second},  {153, Stage::None},
                 {159, Stage::None},   {0, Stage::Single},  {12342, Stage::Second}};
    // fromMantissa(n, 1) is n tenths, so 12342 is 1234.2, the Second stage, and 0 is 0.0, Single.
    for (const auto& c : cases) EXPECT_EQ(stageOf(Decimal::fromMantissa(c.tenths, 1)), c.stage) << c.tenths;
    EXPECT_TRUE(isTwoStage(Stage::First));
    EXPECT_TRUE(isTwoStage(Stage::Second));
    EXPECT_FALSE(isTwoStage(Stage::Single));
    EXPECT_FALSE(isTwoStage(Stage::None));
}

}  // namespace
}  // namespace vx::measures
