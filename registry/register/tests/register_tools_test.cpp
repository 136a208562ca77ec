/*
 * Drives the register window through the harness to test its tools: age synchronisation,
 * herd-structure summaries, and the search filter that is built, applied, removed and handed to
 * the print report. Each test seeds holdings, farms and passports through the fixture, starts
 * Browsehoz, then plays focus, press, choose and type steps. The checks read back stored records,
 * list rows, tooltips and globals. Several buttons act when focused rather than when pressed, so
 * the order of focus and press steps matters. Today is fixed in SetUp so that ages and dated notes
 * stay stable.
 */
#include <gtest/gtest.h>

#include "context/globals.h"
#include "dictionary/names.h"
#include "platform/core/dates.h"
#include "platform/core/text.h"
#include "registry/register/tests/marking_register_fixture.h"

namespace vx::registry::testing {
namespace {

using namespace dct;

// Fixed today shared by every test here; birth dates below are set relative to it.
const int32_t kToday = makeDate(12, 10, 2026);

class RegisterToolsTest : public MarkingRegisterTest {
protected:
    void SetUp() override {
        MarkingRegisterTest::SetUp();
        fixToday(kToday);
    }
};

TEST_F(RegisterToolsTest, AgeSynchronisationStoresEveryAgeShowsItAndSaysSo) {
    addHolding(1, "Заря");
    addFarm(1, 1, "Центр");
    addFarm(2, 1, "Центр");
    const struct {
        int holding;
        int32_t birth;
    } passports[] = {{1, kToday - 365}, {1, kToday - 31}, {2, 0}, {1, kToday + 10}};
    int id = 0;
    // Each record starts at the stale 9, so any record the synchronisation skipped would still
    // show 9 in ages().
    for (const auto& p : passports)
        addPassport(p.holding, 1, ++id, "N", [&] {
            PAS->DATAROG = p.birth;
            PAS->VOZRASTG = 9;  // stale
        });
    PLAY(h->start("Browsehoz"));
    PLAY(h->select("?LIST:2", 2));
    // Focusing the button is what runs the synchronisation; the message counts the one passport
    // born after today.
    PLAY(h->focus("?BUTTON20"));
    PLAY(h->expectMessage("Синхронизация возраста животных",
                          "Синхронизация возраста животных проведена!|Дата рождения позже сегодняшней у "
                          "животных: 1, их возраст 0."));
    // Every holding; no birth date, or one ahead of today, gives no age.
    EXPECT_EQ(ages(), (Lines{"1 0 0", "0 1 0", "0 0 0", "0 0 0"}));
    PLAY(h->expectRow("?LIST:2", 1, "N|10.12.2025|||1||"));
    EXPECT_EQ(list("?LIST:2").current(), 1);
    PLAY(h->press("?BUTTON20"));  // a press without a new focus does not synchronise again
    PLAY(h->expectNoMessage());
}

TEST_F(RegisterToolsTest, HerdStructureShowsTheFarmAndAppendsDatedSummariesToTheNotes) {
    addGroup(12, 0, "Тёлки");
    addGroup(11, 0, "Коровы");
    addGroup(31, 0, "Овцы");
    addHolding(1, "Заря");
    addHolding(2, "Восход");
    addFarm(1, 1, "Центральная");
    addFarm(1, 2, "Луг");
    addFarm(2, 1, "Центр");
    // Holding 1 farm 1 has two cows and two heifers, one of them disposed of; farm 2 has one
    // sheep; holding 2 has two cows.
    const struct {
        int holding, farm, group;
        const char* disposal;
    } passports[] = {
        {1, 1, 11, ""}, {1, 1, 12, ""}, {1, 1, 11, ""}, {1, 1, 12, "Падёж"},  // disposed of, still counted
        {1, 2, 31, ""}, {2, 1, 11, ""}, {2, 1, 11, ""},
    };
    int id = 0;
    for (const auto& p : passports)
        addPassport(p.holding, p.farm, ++id, "", [&] {
            PAS->IDPOL = p.group;
            PAS->PRICH = p.disposal;
        });
    // The first farm record gets a note, so the check can show that summaries are appended after
    // existing text rather than replacing it.
    onThread([] {
        Access::FERMA->open();
        // ASSERT here only returns from the lambda, so the test goes on even if it fails.
        ASSERT_EQ(Access::FERMA->useFile(), rt::Level::Benign);
        Set(FERMA);
        ASSERT_TRUE(Next(FERMA));
        FER->PRIM = "Центр";
        ASSERT_TRUE(Put(FERMA));
        Access::FERMA->close();
    });
    PLAY(h->start("Browsehoz"));
    PLAY(h->select("?LIST:2", 2));
    // Focusing counts the current farm and shows the result as the tooltip; the sheep on farm 2
    // are not listed.
    PLAY(h->focus("?BUTTON32"));
    EXPECT_EQ(h->tooltip("?BUTTON32"),
              "Структура поголовья:\n\n[Заря][Центральная]\n\n"
              "[    2] Тёлки\n-----------------------------------\n"
              "[    2] Коровы\n-----------------------------------\n");
    PLAY(h->press("?BUTTON32"));
    PLAY(h->focus("?LIST:2"));
    PLAY(h->press("?BUTTON32"));  // a new focus counts again, then the press appends

    // The farm line is appended once per press, hence twice, while the holding line also counts
    // the sheep from farm 2.
    const std::string farm = "10.12.2026  [    2] Тёлки [    2] Коровы";
    const std::string holding = "10.12.2026  [    2] Тёлки [    2] Коровы [    1] Овцы";
    EXPECT_EQ(notes(true), (Lines{"Центр\n" + farm + "\n" + farm, "", ""}));
    EXPECT_EQ(notes(false), (Lines{"\n" + holding, ""}));  // once per opening of the register
    EXPECT_EQ(list("?LIST:2").current(), 1);
    // The tool leaves globals behind: no animal id and group 12.
    EXPECT_EQ(glo::IDANIM.str(), "");
    EXPECT_EQ(glo::IDPOL.value(), Decimal(12));
    PLAY(h->expectNoMessage());
}

// Five owners on holding 1: four on farm 1 whose KORP equals their id, and one on farm 2 that no
// farm-1 list may show. The global query result is emptied so that each test starts with no filter
// handed over.
class SearchFilterRegisterTest : public RegisterToolsTest {
protected:
    void SetUp() override {
        RegisterToolsTest::SetUp();
        addHolding(1, "Заря");
        addFarm(1, 1, "Центр");
        addFarm(1, 2, "Луг");
        int id = 0;
        for (const char* owner : {"Иванов Пётр", "Петров", "О'Нил Шон", "ИВАНОВА"})
            addPassport(1, 1, ++id, "", [&] {
                PAS->FIO = owner;
                PAS->KORP = id;
            });
        addPassport(1, 2, ++id, "", [] { PAS->FIO = "Иванов"; });
        glo::GLO_REPORTQUERYRESULT = "";
    }
    Lines owners() {
        Lines out;
        // Reads column 2 of each row from row 1 until row returns nothing.
        for (int n = 1; auto r = h->row("?LIST:2", n); ++n) out.push_back((*r)[2]);
        return out;
    }
};

TEST_F(SearchFilterRegisterTest, BuildApplyAndRemoveTheFilterOfTheCurrentFarm) {
    // Every built filter starts with the current holding and farm, so only farm 1 is searched.
    const std::string here = "(pas:idhoz = 1) and (pas:idferma = 1)  and ";
    PLAY(h->start("Browsehoz"));
    PLAY(h->choose("?SP_FIELD", "По фамилии"));
    PLAY(h->type("?GLO:FILTER", "иванов"));
    PLAY(h->focus("?BUTTON28"));
    // Surname search upper-cases the value and looks for it anywhere in the upper-cased owner, so
    // Иванов Пётр and ИВАНОВА match but the farm-2 Иванов does not.
    PLAY(h->expectValue("?GLO:FILTER", here + "(instring('ИВАНОВ',UPPER(pas:fio),1,1)<>0)"));
    PLAY(h->focus("?BUTTON26"));
    EXPECT_EQ(owners(), (Lines{"Иванов Пётр", "ИВАНОВА"}));
    EXPECT_EQ(glo::GLO_REPORTQUERYRESULT, here + "(instring('ИВАНОВ',UPPER(pas:fio),1,1)<>0)");

    // The apostrophe must survive building; the list then shows just that owner.
    PLAY(h->type("?GLO:FILTER", "о'нил"));
    PLAY(h->focus("?BUTTON28"));
    PLAY(h->focus("?BUTTON26"));
    EXPECT_EQ(owners(), (Lines{"О'Нил Шон"}));
    PLAY(h->expectNoMessage());

    // The report gets the search filter and consumes it.
    glo::GLO_REPORTQUERYRESULT = "";
    PLAY(h->press("?PRINT"));
    PLAY(h->wait(1));
    PLAY(h->expectReport("PrintQBE"));
    const std::string printed = h->dumpReport();
    EXPECT_NE(printed.find("О'Нил Шон"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Петров"), std::string::npos) << printed;
    EXPECT_TRUE(glo::GLO_REPORTQUERYRESULT.empty());
    PLAY(h->close());

    // Focusing the remove button restores all four farm-1 owners and empties both the field and
    // the global.
    PLAY(h->focus("?BUTTON27"));
    EXPECT_EQ(owners(), (Lines{"Иванов Пётр", "Петров", "О'Нил Шон", "ИВАНОВА"}));
    PLAY(h->expectValue("?GLO:FILTER", ""));
    EXPECT_TRUE(glo::GLO_REPORTQUERYRESULT.empty());

    PLAY(h->choose("?SP_FIELD", "По № корпуса"));
    PLAY(h->type("?GLO:FILTER", "2"));
    PLAY(h->focus("?BUTTON28"));
    // Number search builds an exact comparison on KORP.
    PLAY(h->expectValue("?GLO:FILTER", here + "(PAS:korp = 2)"));
    PLAY(h->choose("?SP_FIELD", "По адресу"));  // a new mode empties the value
    PLAY(h->expectValue("?GLO:FILTER", ""));
    PLAY(h->press("?PRINT:4"));  // neither a search filter nor a query: nothing handed over
    EXPECT_TRUE(glo::GLO_REPORTQUERYRESULT.empty());
    PLAY(h->expectNoMessage());
}

TEST_F(SearchFilterRegisterTest, AFilterThatCannotBeUsedIsRefusedAndTheListKeepsItsFilter) {
    PLAY(h->start("Browsehoz"));
    PLAY(h->choose("?SP_FIELD", "По фамилии"));
    PLAY(h->type("?GLO:FILTER", "петров"));
    PLAY(h->focus("?BUTTON28"));
    PLAY(h->focus("?BUTTON26"));
    ASSERT_EQ(owners(), (Lines{"Петров"}));

    PLAY(h->choose("?SP_FIELD", "По № корпуса"));
    // Number mode accepts only digits, so text with a space and OR is refused and left as typed.
    PLAY(h->type("?GLO:FILTER", "5 OR 1"));
    PLAY(h->focus("?BUTTON28"));
    PLAY(h->expectMessage("Фильтр поиска", "Для поиска по номеру введите только цифры!"));
    PLAY(h->expectValue("?GLO:FILTER", "5 OR 1"));

    PLAY(h->choose("?SP_FIELD", "Произвольный"));
    PLAY(h->type("?GLO:FILTER", "(pas:korp = "));
    PLAY(h->focus("?BUTTON28"));
    PLAY(h->focus("?BUTTON26"));
    // An unfinished free expression fails only when applied; the message gives the position, and
    // the list keeps the Петров filter.
    PLAY(h->expectMessage("Фильтр поиска", "Выражение фильтра содержит ошибку. Фильтр не применён!\n"
                                           "Позиция 12: выражение не закончено."));
    EXPECT_EQ(owners(), (Lines{"Петров"}));

    PLAY(h->type("?GLO:FILTER", "pas:korp > 2 and ANI:NAME = ''"));  // the list's joined names are known
    PLAY(h->focus("?BUTTON28"));
    PLAY(h->focus("?BUTTON26"));
    // KORP above 2 picks owners 3 and 4.
    EXPECT_EQ(owners(), (Lines{"О'Нил Шон", "ИВАНОВА"}));
    PLAY(h->expectNoMessage());
}

// A value the build refuses is told once: applying it next gives no second message about
// the expression, and the list keeps its filter.
TEST_F(SearchFilterRegisterTest, ARefusedValueIsToldOnceAndNotApplied) {
    PLAY(h->start("Browsehoz"));
    const Lines everyone{"Иванов Пётр", "Петров", "О'Нил Шон", "ИВАНОВА"};
    ASSERT_EQ(owners(), everyone);
    const struct {
        const char* mode;
        std::string typed;
        const char* refusal;
    } cases[] = {
        {"По фамилии", std::string(129, 'z'), "Значение для поиска длиннее 128 символов. Сократите его!"},
        {"По № корпуса", "5 OR 1", "Для поиска по номеру введите только цифры!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PLAY(h->choose("?SP_FIELD", c.mode));
        PLAY(h->type("?GLO:FILTER", c.typed));
        PLAY(h->focus("?BUTTON28"));
        PLAY(h->expectMessage("Фильтр поиска", c.refusal));
        PLAY(h->focus("?BUTTON26"));
        PLAY(h->expectNoMessage());
        PLAY(h->expectValue("?GLO:FILTER", c.typed));
        EXPECT_EQ(owners(), everyone);
    }
    PLAY(h->choose("?SP_FIELD", "По № корпуса"));  // a value typed anew is built and applied again
    PLAY(h->type("?GLO:FILTER", "3"));
    PLAY(h->focus("?BUTTON28"));
    PLAY(h->focus("?BUTTON26"));
    EXPECT_EQ(owners(), (Lines{"О'Нил Шон"}));
    PLAY(h->expectNoMessage());
}

// A query of five conditions makes a filter longer than 128 characters: the list, the search
// filter taken from it and the report all hold it whole, so the report prints the list's animals.
TEST_F(RegisterToolsTest, AReportOfALongQueryPrintsTheAnimalsTheListShows) {
    addHolding(1, "Заря");
    addFarm(1, 1, "Центр");
    const struct {
        const char* number;
        const char* owner;
        const char* address;
        int years;
    } herd[] = {
        {"A-1", "Иванов Пётр", "ул. Мира 1", 2}, {"A-2", "Иванова", "ул. Мира 2", 9},  // too old
        {"A-3", "Петров", "ул. Мира 3", 2},     {"A-4", "Иванов", "ул. Лесная", 2},    // other owner, street
        {"A-5", "Иванов Иван", "ул. Мира 5", 3},
    };
    int id = 0;
    for (const auto& a : herd)
        addPassport(1, 1, ++id, a.number, [&] {
            PAS->FIO = a.owner;
            PAS->ADRES = a.address;
            PAS->VOZRASTG = a.years;
        });
    const auto listed = [this] {
        Lines out;
        for (int n = 1; auto r = h->row("?LIST:2", n); ++n) out.push_back((*r)[0]);
        return out;
    };
    // The animals ?PRINT's report prints, its preview closed again.
    const auto printed = [this]() -> Lines {
        // A failed harness step yields a one-line marker, so the comparison fails with a readable
        // value instead of stopping the test.
        if (!h->press("?PRINT") || !h->wait(1) || !h->expectReport("PrintQBE")) return {"no report"};
        const std::string pages = h->dumpReport();
        Lines out;
        for (const char* n : {"A-1", "A-2", "A-3", "A-4", "A-5"})
            if (pages.find(std::string(n) + " ") != std::string::npos) out.push_back(n);
        if (!h->close()) out.push_back("preview not closed");
        return out;
    };
    // A-2 fails on age, A-3 on owner and A-4 on address, which leaves A-1 and A-5.
    const Lines found{"A-1", "A-5"};

    PLAY(h->start("Browsehoz"));
    PLAY(h->press("?QUERY"));
    PLAY(h->type("?VALUE:1", "1"));
    PLAY(h->type("?VALUE:2", "1"));
    PLAY(h->type("?VALUE:3", "иванов"));
    PLAY(h->choose("?OP:3", "начинается с"));
    PLAY(h->type("?VALUE:4", "мира"));
    PLAY(h->choose("?OP:4", "содержит"));
    PLAY(h->type("?VALUE:15", "5"));
    PLAY(h->press("?OK"));
    ASSERT_EQ(listed(), found);
    EXPECT_EQ(printed(), found);

    PLAY(h->choose("?SP_FIELD", "Произвольный"));  // an empty value takes the query's filter
    PLAY(h->focus("?BUTTON28"));
    // The filter taken from the query is longer than the 128-character limit on typed values, yet
    // it is built without a refusal.
    EXPECT_GT(charCount(glo::GLO_FILTER), 128u) << glo::GLO_FILTER;
    PLAY(h->focus("?BUTTON26"));
    EXPECT_EQ(listed(), found);
    EXPECT_EQ(printed(), found);
    PLAY(h->expectNoMessage());
}

}  // namespace
}  // namespace vx::registry::testing
