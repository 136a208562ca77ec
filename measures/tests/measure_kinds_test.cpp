/*
 * Checks the kind-indexed table helpers and the measure kind table itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "measures/measure_kinds.h"

namespace vx::measures {
namespace {

struct Row {
    MeasureKind kind;
    std::string caption;
};

TEST(KindsTable, AnswersTheRowOfTheKindAndFailsLoudlyOnAnyOther) {
    const std::array rows{Row{MeasureKind::Preventive, "профилактика"}, Row{MeasureKind::Diagnostic, "диагностика"}};
    EXPECT_EQ(byKind(rows, MeasureKind::Preventive).caption, "профилактика");
    EXPECT_EQ(byKind(rows, MeasureKind::Diagnostic).caption, "диагностика");
    // A kind one past the last has no position in the table, so the lookup throws out_of_range.
    EXPECT_THROW(byKind(rows, static_cast<MeasureKind>(kMeasureKindCount)), std::out_of_range);

    const std::array swapped{rows[1], rows[0]};
    // Swapped rows still fill both positions, but the row at Preventive's position names
    // Diagnostic, which byKind rejects with logic_error.
    EXPECT_THROW(byKind(swapped, MeasureKind::Preventive), std::logic_error);

    // perKind fills each kind's entry with the lambda's result, so Preventive, as 0, gets 0 and
    // Diagnostic, as 1, gets 10.
    const auto made = perKind([](MeasureKind k) { return static_cast<int>(k) * 10; });
    EXPECT_EQ(byKind(made, MeasureKind::Preventive), 0);
    EXPECT_EQ(byKind(made, MeasureKind::Diagnostic), 10);
}

// Each row names its own kind, and its typed measure file is the file its managers open.
TEST(MeasureKindRows, StandInTheKindsOrderWithTheirOwnFiles) {
    for (MeasureKind kind : kMeasureKinds) {
        const MeasureKindRow& row = measureKind(kind);
        EXPECT_EQ(row.kind, kind);
        EXPECT_EQ(row.measures.untypedFile().id, row.measures.access.id) << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace vx::measures
