/*
 * Tests of building, applying and removing the register's search filter, and of handing the filter
 * to reports. Each test sets SP_FIELD and GLO:FILTER the way the window would and then calls the
 * filter functions on the fixture's worker thread. `holds` compiles the built GLO:FILTER against
 * the passport fields and evaluates it on a buffer that the test fills in, so matching is checked
 * by the evaluator and not only by the text. Holding 12 and farm 3 are current throughout, which
 * is why every built expression starts with them.
 */
#include <gtest/gtest.h>

#include "context/globals.h"
#include "dictionary/names.h"
#include "platform/core/text.h"
#include "platform/expr/expression.h"
#include "registry/marking/report_handover.h"
#include "registry/marking/search_filter.h"
#include "registry/marking/tests/marking_fixture.h"

namespace vx::registry::marking::testing {
namespace {

using namespace dct;

// Repeats whole strings, so a multi-byte letter such as "я" counts as one character each time;
// times of 0 or less gives an empty string.
std::string repeated(std::string_view s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

class SearchFilterTest : public MarkingTest {
protected:
    void SetUp() override {
        MarkingTest::SetUp();
        // Built mode expressions open with these numbers, as in "(pas:idhoz = 12) and (pas:idferma
        // = 3)  and ".
        glo::IDHOZ = 12;
        glo::IDFERM = 3;
    }
    // Builds from `mode` and the typed `value`; false when refused.
    bool build(const std::string& mode, const std::string& value, const std::string& queryFilter = "") {
        glo::SP_FIELD = mode;
        glo::GLO_FILTER = value;
        bool built = false;
        run([&] { built = buildSearchFilter(queryFilter); });
        return built;
    }
    // Whether the built filter holds for a passport of holding 12, farm 3 with these fields.
    bool holds(const std::string& fio, int farm = 3) {
        bool result = false;
        run([&] {
            PAS->IDHOZ = 12;
            PAS->IDFERMA = farm;
            PAS->FIO = fio;
            expr::Bindings names;
            Access::PASPORT->bindFields(names);
            const expr::Expression f = expr::Expression::compile(glo::GLO_FILTER, names);
            ASSERT_TRUE(f.ok()) << f.error()->describe();
            result = f.test();
        });
        return result;
    }
};

TEST_F(SearchFilterTest, EachModeBuildsItsExpressionOverTheCurrentFarm) {
    // The two spaces before the last "and" are part of the expected text.
    const std::string farm = "(pas:idhoz = 12) and (pas:idferma = 3)  and ";
    const struct {
        const char* mode;
        const char* typed;
        std::string filter;
    } cases[] = {
        {"По фамилии", "  Иванов ", farm + "(instring('ИВАНОВ',UPPER(pas:fio),1,1)<>0)"},
        {"По адресу", "садовая", farm + "(instring('САДОВАЯ',UPPER(pas:adres),1,1)<>0)"},
        {"По № животного", "ин12", farm + "(instring('ИН12',UPPER(pas:idanim),1,1)<>0)"},
        {"По № корпуса", "5", farm + "(PAS:korp = 5)"},
        {"По № группы", "12", farm + "(PAS:gruppa = 12)"},
        {"По наим.группы", "дойное", farm + "(instring('ДОЙНОЕ',UPPER(PAS:ngruppa),1,1)<>0)"},
        {"Произвольный", "pas:korp > 2", "pas:korp > 2"},
        {"Произвольный", "", "(PAS:KORP = 1)"},  // the query form's filter
        {"По фамилии", "", ""},
    };
    // Text modes trim and upper-case the value ("  Иванов " becomes 'ИВАНОВ') and search for it
    // inside the upper-cased field. Number modes compare for equality. "Произвольный" keeps the
    // typed text unchanged, or takes the query form's filter when nothing is typed. An empty value
    // in any other mode gives an empty filter.
    for (const auto& c : cases) {
        EXPECT_TRUE(build(c.mode, c.typed, "(PAS:KORP = 1)")) << c.mode;
        EXPECT_EQ(glo::GLO_FILTER, c.filter) << c.mode << " " << c.typed;
    }
}

TEST_F(SearchFilterTest, ATextValueMatchesWhateverItsCaseAndQuotesDoNotBreakIt) {
    ASSERT_TRUE(build("По фамилии", "иванов"));
    EXPECT_TRUE(holds("Иванов Пётр"));
    EXPECT_TRUE(holds("ИВАНОВА"));
    EXPECT_FALSE(holds("Петров"));
    // The same name in farm 4 fails, because the farm part of the expression is checked as well.
    EXPECT_FALSE(holds("Иванов", 4));
    // The value's quote must remain part of the searched text: it matches "О'Нил Шон" but not "О
    // Нил".
    ASSERT_TRUE(build("По фамилии", "о'нил"));
    EXPECT_TRUE(holds("О'Нил Шон"));
    EXPECT_FALSE(holds("О Нил"));
}

// A typed value the mode cannot take is refused when the filter is built (GLO:FILTER keeps it);
// a built or typed filter the evaluator cannot use, when it is applied, with where and why.
TEST_F(SearchFilterTest, AFilterThatCannotBeUsedIsRefusedAndChangesNothing) {
    // Evaluator refusals start with this line and then give the position and reason on the next
    // line.
    const std::string unusable = "Фильтр поиска: Выражение фильтра содержит ошибку. Фильтр не применён!\n";
    const std::string tooLong = "Фильтр поиска: Значение для поиска длиннее 128 символов. Сократите его!";
    const struct {
        const char* mode;
        std::string typed;
        std::string message;
    } cases[] = {
        {"По № корпуса", "5 OR 1", "Фильтр поиска: Для поиска по номеру введите только цифры!"},
        {"По № группы", "-1", "Фильтр поиска: Для поиска по номеру введите только цифры!"},
        {"По фамилии", repeated("я", 129), tooLong},
        {"По № корпуса", std::string(129, '1'), tooLong},
        {"Произвольный", "(pas:korp = ", unusable + "Позиция 12: выражение не закончено."},
        {"Произвольный", "pas:nosuch = 1", unusable + "Позиция 1: неизвестное имя pas:nosuch."},
        {"Произвольный", "pas:fio = 'Иванов", unusable + "Позиция 11: текст без закрывающей кавычки."},
        {"По № корпуса", std::string(40, '7'), unusable + "Позиция 57: слишком длинное число."},
        {"Произвольный", std::string(40, '(') + "1" + std::string(40, ')'),
         unusable + "Позиция 33: слишком глубокая вложенность."},
    };
    // GLO:REPORTQUERYRESULT is preset each time so the test can show that a refusal at either step
    // leaves it unchanged. A value that builds must then be refused by applying; a value refused
    // by building must leave GLO:FILTER holding what was typed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        glo::GLO_REPORTQUERYRESULT = "прежний";
        if (build(c.mode, c.typed)) {
            std::optional<std::string> applied = "x";
            run([&] { applied = applySearchFilter(); });
            EXPECT_FALSE(applied);
        } else {
            EXPECT_EQ(glo::GLO_FILTER, c.typed);
        }
        EXPECT_EQ(shown().back(), c.message);
        EXPECT_EQ(glo::GLO_REPORTQUERYRESULT, "прежний");
    }
}

// Only the typed value has a width; a filter is held whole, whatever its length.
TEST_F(SearchFilterTest, AFilterLongerThanTheTypedValueIsKeptWhole) {
    // 128 letters is the longest value accepted, yet the built filter around it is far longer and
    // is stored in full.
    const std::string longest = repeated("я", 128);
    ASSERT_TRUE(build("По адресу", longest));
    EXPECT_EQ(glo::GLO_FILTER,
              "(pas:idhoz = 12) and (pas:idferma = 3)  and (instring('" + upper(longest) + "',UPPER(pas:adres),1,1)<>0)");
    const std::string query = "(UPPER(PAS:idhoz) = 12) AND (UPPER(PAS:idferma) = 3) AND (UPPER(PAS:fio) = 'ИВАНОВ') AND "
                              "(UPPER(PAS:korp) = 2) AND (UPPER(PAS:vozrastg) >= 1)";
    // charCount counts characters, which shows that the query filter really is over the 128 limit
    // before it is passed through.
    ASSERT_GT(charCount(query), 128u);
    ASSERT_TRUE(build("Произвольный", "", query));
    EXPECT_EQ(glo::GLO_FILTER, query);
    std::optional<std::string> applied;
    run([&] { applied = applySearchFilter(); });
    EXPECT_EQ(applied, std::optional<std::string>(query));
    EXPECT_EQ(glo::GLO_REPORTQUERYRESULT, query);
    // With nothing typed, the hand-over takes the query form's filter, and it is not cut either.
    glo::GLO_FILTER = "";
    handOverReportFilter(query);
    EXPECT_EQ(glo::GLO_REPORTQUERYRESULT, query);
}

TEST_F(SearchFilterTest, ApplyHandsTheFilterOnAndRemoveRestoresTheUnfilteredList) {
    ASSERT_TRUE(build("По № корпуса", "5"));
    std::optional<std::string> applied;
    run([&] { applied = applySearchFilter(); });
    ASSERT_TRUE(applied);
    EXPECT_EQ(*applied, glo::GLO_FILTER);
    EXPECT_EQ(glo::GLO_REPORTQUERYRESULT, glo::GLO_FILTER);

    // Removing blanks both globals; taking the filter off the list is the caller's job.
    removeSearchFilter();
    EXPECT_TRUE(glo::GLO_FILTER.empty());
    EXPECT_TRUE(glo::GLO_REPORTQUERYRESULT.empty());

    // A built empty filter is still applied, as an empty text, and that clears the list's filter.
    ASSERT_TRUE(build("По фамилии", ""));  // an empty value applied takes the filter away
    run([&] { applied = applySearchFilter(); });
    EXPECT_EQ(applied, std::optional<std::string>(""));

    glo::GLO_FILTER = "иванов";
    searchModeChanged();
    EXPECT_TRUE(glo::GLO_FILTER.empty());
}

// A plain test without the fixture, since the hand-over only reads and writes globals. The typed
// filter is trimmed and wins; otherwise the query form's filter is used; with both empty the
// result is empty.
TEST(ReportHandOver, TheTypedFilterGoesFirstElseTheQueryFormsFilter) {
    glo::GLO_FILTER = "  (PAS:korp = 5) ";
    handOverReportFilter("(PAS:KORP = 1)");
    EXPECT_EQ(glo::GLO_REPORTQUERYRESULT, "(PAS:korp = 5)");
    glo::GLO_FILTER = "";
    handOverReportFilter("(PAS:KORP = 1)");
    EXPECT_EQ(glo::GLO_REPORTQUERYRESULT, "(PAS:KORP = 1)");
    handOverReportFilter("");
    EXPECT_TRUE(glo::GLO_REPORTQUERYRESULT.empty());
}

}  // namespace
}  // namespace vx::registry::marking::testing
