// The calculator's analyses into a template, against the program's own
// LibreOffice: plans in C and executions in D by stage from the count records
// dated in the period, measure ids the accumulator has no entry for skipped.

#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator_tools.h"
#include "context/globals.h"
#include "execution/tests/analysis_workbook.h"
#include "platform/core/dates.h"
#include "platform/core/text.h"

namespace vx::calculator {
namespace {

using execution::AnalysisEnd;
using execution::AnalysisScope;
using execution::AnalysisSource;
using measures::MeasureKind;
using execution::testing::Cells;
using execution::testing::cellsOf;
using execution::testing::expectedFormulas;
using vx::testing::Lines;

// Dates are built month first, so kMarch is 10 March 2025; kMarch, kApril and kMay fall inside the
// 2025 period that SetUp sets, and kBefore (1 December 2024) falls before it.
const int32_t kMarch = makeDate(3, 10, 2025), kApril = makeDate(4, 1, 2025), kMay = makeDate(5, 10, 2025);
const int32_t kBefore = makeDate(12, 1, 2024);

// The same data and expectations run against both count files, and the parameter chooses which
// kind's schemes, records and buttons are used.
class CalculatorAnalysisWorkbook : public execution::testing::AnalysisWorkbookTest,
                                   public ::testing::WithParamInterface<MeasureKind> {
protected:
    // Two species; measure 12 of one stage, 14 of two (.1 and .2), 20 and 2500
    // (a number the sums have no entry for), count records of ids 0 and 2500 too.
    void SetUp() override {
        AnalysisWorkbookTest::SetUp();
        const MeasureKind kind = GetParam();
        addSpecies(1, "КРС");
        addSpecies(2, "Овцы");
        addScheme(kind, "12.0", 1, "Туберкулинизация");
        addScheme(kind, "14.1", 1, "Сибирская язва");
        addScheme(kind, "14.2", 1, "Сибирская язва, повторно");
        addScheme(kind, "20.0", 2, "Бруцеллёз");
        addScheme(kind, "2500.0", 2, "Вне учёта");
        // Besides the plain in-period records, the list holds the cases the analysis must drop or
        // move: a plan dated before the period whose done date lies in it (its 7 counts, while the
        // 30 without such a date does not), a 14.0 record with no scheme of its own, id 0.0, id
        // 2500.0, farm 2 and holding 2.
        for (const execution::testing::Count& c : {
                 execution::testing::Count{1, 1, 1, "12.0", true, false, kMarch, 0, 100, 0},
                 {1, 1, 1, "12.0", false, true, 0, kApril, 0, 80},
                 {1, 1, 1, "12.0", true, false, kBefore, kMay, 7, 0},  // done date in the period
                 {1, 1, 1, "12.0", true, false, kBefore, 0, 30, 0},    // outside
                 {1, 1, 1, "14.1", true, false, kMarch, 0, 50, 0},
                 {1, 1, 1, "14.0", false, true, 0, kApril, 0, 20},
                 {1, 1, 1, "14.1", false, true, 0, kApril, 0, 25},
                 {1, 1, 1, "14.2", true, false, kMarch, 0, 50, 0},
                 {1, 1, 1, "14.2", false, true, 0, kApril, 0, 40},
                 {1, 1, 1, "0.0", false, true, 0, kApril, 0, 5},
                 {1, 1, 2, "2500.0", true, false, kMarch, 0, 9, 0},
                 {1, 2, 2, "20.0", true, false, kMarch, 0, 10, 0},    // another farm
                 {2, 1, 1, "12.0", false, true, 0, kApril, 0, 1000},  // another holding
             })
            addCount(kind, c);
        // The analysis reads holding 1 and farm 1 as its context over all of 2025, so the 1000 of
        // holding 2 never appears.
        glo::IDHOZ = 1;
        glo::IDFERM = 1;
        glo::DATABEGIN = PackedDate::of(1, 1, 2025);
        glo::DATAEND = PackedDate::of(31, 12, 2025);
    }
};

TEST_P(CalculatorAnalysisWorkbook, WritesPlansAndExecutionsByStageAndSkipsIdsWithoutAnEntry) {
    const MeasureKind kind = GetParam();
    const bool preventive = kind == MeasureKind::Preventive;
    // These are the kind's two analysis buttons; c12 is the plan expected for measure 20, whose
    // only record is on farm 2, so it is 10 when the first button counts that farm and 0 when the
    // second does not.
    const struct {
        const char* button;
        const char* c12;
    } cases[] = {
        {preventive ? "?BUTTON28" : "?BUTTON20", "10"},
        {preventive ? "?BUTTON29" : "?BUTTON21", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The tool is looked up by its control and must be of the parameter's kind, so a button
        // wired to the other count file fails here.
        const CalculatorTool* tool = analysisButton(c.button);
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(tool->kind, kind);
        ASSERT_EQ(run(AnalysisSource::Calculator, tool->kind, tool->scope), AnalysisEnd::Done);
        const std::string title = preventive ? "Выбрать файл [Шаблон Анализа профилактических мероприятий.xls]"
                                             : "Выбрать файл [Шаблон Анализа диагностических мероприятий.xls]";
        EXPECT_EQ(runMessages(), (Lines{title + ": ", preventive ? "Экспорт в Excel: Экспорт в Excel завершен!?"
                                                                 : "Экспорт в Excel: Экспорт в Excel завершен!"}));

        // The grid is columns A to H over rows 7 to 15, and every cell is expected blank unless
        // set below, so any stray value fails the comparison.
        const std::vector<std::string> cells = cellsOf("ABCDEFGH", 7, 15);
        Cells expected;
        for (const std::string& cell : cells) expected[cell] = "";
        // Each species heads its block (КРС in row 7, Овцы in row 11), padded to 20 only for the
        // preventive kind, while measure names are padded to 36 for both kinds.
        expected["B7"] = preventive ? padTo("КРС", 20) : "КРС";
        expected["D7"] = "0";
        // C holds plans and D executions per id: 12 gets 100 plus the 7 whose done date is in the
        // period, with 80 done; 14.1's 45 done is its own 25 plus the 20 of the 14.0 record; 2500
        // stays blank because the accumulator has no entry for it; and the 5 of id 0.0 appears
        // nowhere.
        const struct {
            int row;
            const char *id, *name, *c, *d;
        } rows[] = {
            {8, "12", "Туберкулинизация", "107", "80"},
            {9, "14.1", "Сибирская язва", "50", "45"},
            {10, "14.2", "Сибирская язва, повторно", "50", "40"},
            {12, "20", "Бруцеллёз", c.c12, "0"},
            {13, "2500", "Вне учёта", "", ""},
        };
        for (const auto& r : rows) {
            const std::string n = std::to_string(r.row);
            expected["A" + n] = r.id;
            expected["B" + n] = padTo(r.name, 36);
            expected["C" + n] = r.c;
            expected["D" + n] = r.d;
        }
        expected["B11"] = preventive ? padTo("Овцы", 20) : "Овцы";
        expected["D11"] = "0";
        // E is D over C in percent (80/107 = 74.77, 45/50 = 90); on an id's first row F and G
        // total its stages and H is G over F, so 14 gives F 100, G 85 and H 85, while its
        // second-stage row has only E.
        for (const auto& [cell, value] : Cells{{"E8", "74.7663551401869"},
                                               {"F8", "107"},
                                               {"G8", "80"},
                                               {"H8", "74.7663551401869"},
                                               {"E9", "90"},
                                               {"F9", "100"},
                                               {"G9", "85"},
                                               {"H9", "85"},
                                               {"E10", "80"},
                                               {"E12", "0"},
                                               {"F12", c.c12},
                                               {"G12", "0"},
                                               {"H12", "0"},
                                               {"E13", "0"},
                                               {"F13", "0"},
                                               {"G13", "0"},
                                               {"H13", "0"},
                                               {"B15", "Итого"}})
            expected[cell] = value;
        EXPECT_EQ(values(cells), expected);
        // Rows 8, 12 and 13 hold one-stage ids (stage 0), and rows 9 and 10 hold stages 1 and 2 of
        // measure 14.
        EXPECT_EQ(formulas(cells), expectedFormulas(cells, {{8, 0}, {9, 1}, {10, 2}, {12, 0}, {13, 0}}));
    }
}

INSTANTIATE_TEST_SUITE_P(CountFiles, CalculatorAnalysisWorkbook,
                         ::testing::Values(MeasureKind::Preventive, MeasureKind::Diagnostic), [](const auto& info) {
                             return info.param == MeasureKind::Preventive ? "Preventive" : "Diagnostic";
                         });

}  // namespace
}  // namespace vx::calculator
