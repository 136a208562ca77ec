/*
 * Plays the scheme edit form of both measure kinds through the harness h and checks what ends up
 * stored. Each test seeds records with the fixture's addScheme and opens the list by name. It then
 * drives the form with PLAY steps and compares schemes(kind) with one line of "ID NAME IDANIM |
 * main herd | young stock". Two parameterized suites run one body over the stages of a stored
 * scheme and over every range-checked field of each kind, so a new case is one more table row.
 */
#include <gtest/gtest.h>

#include "dictionary/names.h"
#include "planning/schemes/schemes_windows.h"
#include "planning/schemes/tests/schemes_fixture.h"
#include "platform/core/dates.h"
#include "platform/runtime/thread_state.h"
#include "tests/refused_entry.h"

namespace vx::planning::schemes::testing {

using measures::MeasureKind;
using measures::SchemeBook;
using measures::SchemeFieldNames;
using measures::kMeasureKinds;
using measures::measureKind;
namespace {

using vx::testing::typedAndRefused;

class SchemeFormTest : public SchemesTest {
protected:
    // Both species exist so that the species choice and the species names the form shows can
    // resolve.
    void SetUp() override {
        SchemesTest::SetUp();
        addSpecies(1, "КРС");
        addSpecies(2, "Свиньи");
    }
};

TEST_F(SchemeFormTest, ANewSchemeShowsTheStageDefaultsAtOnceAndStoresThem) {
    PLAY(h->start("BrwtaskVPO"));
    PLAY(h->press("?INSERT:3"));
    PLAY(h->expectWindow("UpdatetaskVPO"));
    PLAY(h->expectStatus(2, "Добавить запись"));
    PLAY(h->choose("?ANI:NAME", "Свиньи"));
    // Typing the id fills the stage defaults at once, before any count field is visited: stage 2
    // of 15.2 sets the heads of both herds to 1 and leaves the main-herd treatments empty.
    PLAY(h->type("?BOL:ID", "15.2"));
    PLAY(h->expectValue("?BOL:GLPLAN", "1"));
    PLAY(h->expectValue("?BOL:GLPLANM", "1"));
    PLAY(h->expectValue("?BOL:GOPLAN", ""));
    PLAY(h->type("?BOL:NAME", "Ревакцинация"));
    PLAY(h->type("?BOL:DNEY", "30"));
    PLAY(h->type("?BOL:GOPLANM", "4"));
    // The date is given before the second calendar button is pressed, and that press puts it into
    // the young-stock date.
    PLAY(h->date("01.09.2025"));
    PLAY(h->press("?CALENDAR:2"));
    PLAY(h->expectValue("?BOL:PREDATM", "01.09.2025"));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("UpdatetaskVPO"));
    // Species 2 comes from the choice. The main herd has 30 days, the default 1 head, and an empty
    // treatment count stored as 0 with no date, hence the double space. The young stock has 0
    // days, the default 1 head, the typed 4 and the calendar date.
    EXPECT_EQ(schemes(MeasureKind::Preventive), (Lines{"15.2 Ревакцинация 2 | 30 1 0  | 0 1 4 01.09.2025"}));
}

// A stored scheme (counts 5) opened for a change and saved: the defaults of its
// stage stick only when the id entry had an event and showed them.
struct StoredCase {
    MeasureKind kind;
    // The id times ten; its last digit is the stage that picks the defaults.
    int tenths;
    // Whether the id is typed again, which is the event that applies the defaults.
    bool throughTheId;
    const char* saved;
};

class StoredSchemeTest : public SchemeFormTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSchemeTest, SavedAsShown) {
    const StoredCase& c = GetParam();
    addScheme(c.kind, c.tenths, 1, "Схема", set(9, 5, 5), set(8, 5, 5));
    const bool preventive = c.kind == MeasureKind::Preventive;
    PLAY(h->start(listOf(c.kind)));
    PLAY(h->press("?CHANGE:3"));
    PLAY(h->expectStatus(2, "Изменить запись"));
    // 152 gives "15" + "." + "2", the id exactly as stored, so only the entry event differs
    // between the cases.
    if (c.throughTheId)  // the id typed again as it stands
        PLAY(h->type(preventive ? "?BOL:ID" : "?TAS:IDTASK",
                     std::to_string(c.tenths / 10) + "." + std::to_string(c.tenths % 10)));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed(preventive ? "UpdatetaskVPO" : "UpdatetaskVDI"));
    EXPECT_EQ(schemes(c.kind), (Lines{c.saved}));
}

// The stored counts are 5 throughout, and without the id event they survive. Retyping the id
// applies the stage defaults: stages 0 and 1 set heads and treatments to 1, stage 2 sets heads
// only (9 1 5), and stage 3 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    ByStage, StoredSchemeTest,
    ::testing::Values(StoredCase{MeasureKind::Preventive, 150, false, "15.0 Схема 1 | 9 5 5  | 8 5 5 "},
                      StoredCase{MeasureKind::Diagnostic, 152, false, "15.2 Схема 1 | 9 5 5  | 8 5 5 "},
                      StoredCase{MeasureKind::Preventive, 150, true, "15.0 Схема 1 | 9 1 1  | 8 1 1 "},
                      StoredCase{MeasureKind::Diagnostic, 151, true, "15.1 Схема 1 | 9 1 1  | 8 1 1 "},
                      StoredCase{MeasureKind::Preventive, 152, true, "15.2 Схема 1 | 9 1 5  | 8 1 5 "},
                      StoredCase{MeasureKind::Diagnostic, 153, true, "15.3 Схема 1 | 9 5 5  | 8 5 5 "}));

// 15.1 opens with its stored young-stock treatments of 5. Focusing the id field alone replaces
// them with the stage default 1, though no count field has been reached.
TEST_F(SchemeFormTest, EnteringTheIdShowsTheDefaultsBeforeAnyCountIsReached) {
    addScheme(MeasureKind::Preventive, 151, 1, "Схема", set(9, 5, 5), set(8, 5, 5));
    PLAY(h->start("BrwtaskVPO"));
    PLAY(h->press("?CHANGE:3"));
    PLAY(h->expectValue("?BOL:GOPLANM", "5"));
    PLAY(h->focus("?BOL:ID"));
    PLAY(h->expectValue("?BOL:GOPLANM", "1"));
    PLAY(h->answer("Yes"));
    PLAY(h->press("?CANCEL"));
    PLAY(h->expectClosed("UpdatetaskVPO"));
}

// Calls UpdatetaskVDI directly on the runtime thread in View mode, with the TASK record for id 15
// fetched through TAS_K1 so the form has a record to show.
TEST_F(SchemeFormTest, AViewedSchemeOnlyShowsAndStoresNothing) {
    addScheme(MeasureKind::Diagnostic, 150, 1, "Схема", set(9, 5, 5), set(8, 5, 5));
    onThread([] {
        dct::Access::TASK->open();
        // The test stops here unless the file opens at Benign level.
        ASSERT_EQ(dct::Access::TASK->useFile(), rt::Level::Benign);
        dct::TAS->IDTASK = 15;
        dct::Fetch(dct::TAS_K1);
        *rt::GLOBALREQUEST = rt::request::View;
        UpdatetaskVDI();
        dct::Access::TASK->close();
    });
    PLAY(h->expectWindow("UpdatetaskVDI"));
    PLAY(h->expectStatus(2, "View Record"));
    // In View mode every data field is read-only and the species picker and both calendars are
    // unusable, yet PRIM stays editable.
    for (const char* c : {"?TAS:IDTASK", "?TAS:NAME", "?TAS:GLPLAN", "?TAS:PREDATAM"})
        EXPECT_TRUE(h->find(c)->readOnly()) << c;
    for (const char* c : {"?ANI:NAME", "?CALENDAR", "?CALENDAR:2"}) EXPECT_FALSE(h->find(c)->usable()) << c;
    EXPECT_FALSE(h->find("?TAS:PRIM")->readOnly());
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("UpdatetaskVDI"));
    // OK in View mode writes nothing: the stored line still holds the original counts of 5.
    EXPECT_EQ(schemes(MeasureKind::Diagnostic), (Lines{"15.0 Схема 1 | 9 5 5  | 8 5 5 "}));
}

// The id, every count and day number of a stored scheme refuse a negative value,
// every date one after 31.12.2099, and the stored scheme stays as it was.
struct RangeCase {
    MeasureKind kind;
    // A member pointer into SchemeFieldNames; s.fields.*field gives that kind's field name, and
    // s.control turns it into the window control.
    const char* SchemeFieldNames::*field;
    const char* typed;
    const char* allowed;
};

class SchemeRangeTest : public SchemeFormTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SchemeRangeTest, RefusesTheValueAndStoresNothing) {
    const RangeCase& c = GetParam();
    const SchemeBook& s = measureKind(c.kind).schemes;
    addScheme(c.kind, 150, 1, "Схема", set(9, 5, 5), set(8, 5, 5));
    // Taken before the form opens, so that after the refusal the record can be compared with
    // exactly what it was.
    const Lines stored = schemes(c.kind);
    PLAY(h->start(listOf(c.kind)));
    PLAY(h->press("?CHANGE:3"));
    EXPECT_TRUE(typedAndRefused(*h, s.control(s.fields.*c.field), c.typed, c.allowed));
    EXPECT_EQ(schemes(c.kind), stored);
}

// Nine cases for each kind in kMeasureKinds: the id with -15.0, the six counts and day numbers
// with -1, and both fixed dates with 01.01.2100, one day past the bound.
std::vector<RangeCase> rangeCases() {
    std::vector<RangeCase> cases;
    for (MeasureKind kind : kMeasureKinds) {
        cases.push_back({kind, &SchemeFieldNames::id, "-15.0", "Допустимо число не меньше 0."});
        for (auto field : {&SchemeFieldNames::days, &SchemeFieldNames::heads, &SchemeFieldNames::treatments,
                           &SchemeFieldNames::youngDays, &SchemeFieldNames::youngHeads,
                           &SchemeFieldNames::youngTreatments})
            cases.push_back({kind, field, "-1", "Допустимо число не меньше 0."});
        for (auto field : {&SchemeFieldNames::fixedDate, &SchemeFieldNames::youngFixedDate})
            cases.push_back({kind, field, "01.01.2100", "Допустима дата не позже 31.12.2099."});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryField, SchemeRangeTest, ::testing::ValuesIn(rangeCases()));

// The upper bound is inclusive: 31.12.2099 is stored in both dates of each kind, while the counts
// of 5 stay as they were.
TEST_F(SchemeFormTest, TheLastDayOf2099IsAFixedDateLikeAnyOther) {
    for (MeasureKind kind : kMeasureKinds) {
        const SchemeBook& s = measureKind(kind).schemes;
        addScheme(kind, 150, 1, "Схема", set(9, 5, 5), set(8, 5, 5));
        PLAY(h->start(listOf(kind)));
        PLAY(h->press("?CHANGE:3"));
        PLAY(h->type(s.control(s.fields.fixedDate), "31.12.2099"));
        PLAY(h->type(s.control(s.fields.youngFixedDate), "31.12.2099"));
        PLAY(h->press("?OK"));
        PLAY(h->expectClosed(s.formProcedure));
        EXPECT_EQ(schemes(kind), (Lines{"15.0 Схема 1 | 9 5 5 31.12.2099 | 8 5 5 31.12.2099"}));
        // The window is closed so that the next kind starts its own list.
        PLAY(h->close());
    }
}

}  // namespace
}  // namespace vx::planning::schemes::testing
