/*
 * Tests the age synchronisation and the herd structure over passports made by the fixture. Every
 * tool runs inside `run`, which opens the marking files on a worker thread, and today is fixed so
 * that ages and the dated summary lines come out the same on each run. The first test rebuilds the
 * fixture for each case. The second checks the counted structure, its tooltip and both summaries,
 * and then how those summaries are appended to the farm and holding notes. The last checks that
 * the whole-file tools leave the calling thread's reading position and record buffers as they
 * were.
 */
#include <gtest/gtest.h>

#include "context/globals.h"
#include "dictionary/names.h"
#include "platform/core/dates.h"
#include "platform/core/picture.h"
#include "registry/marking/age_synchronisation.h"
#include "registry/marking/herd_structure.h"
#include "registry/marking/passport_marking.h"
#include "registry/marking/tests/marking_fixture.h"

namespace vx::registry::marking::testing {
namespace {

using namespace dct;

// makeDate takes month, day, year, so this is 10 December 2026; the summaries print it as
// "10.12.2026".
const int32_t kToday = makeDate(12, 10, 2026);

class HerdToolsTest : public MarkingTest {
protected:
    void SetUp() override {
        // The base setup comes first because it prepares the database folder; only after that is
        // today fixed for every test.
        MarkingTest::SetUp();
        fixToday(kToday);
    }
};

// Every passport of every holding (all stored as 9 years old first) gets its age as of today:
// a birth after today gives no age; an age its fields cannot hold is not written, that
// passport keeps its 9 years; the message counts both.
TEST_F(HerdToolsTest, AgeSynchronisationStoresTheAgeOfEveryPassportAndSaysSo) {
    // Today becomes 31 December 9999. A birth in June 2014 then gives an age of thousands of
    // years, which this case expects not to fit, so that passport keeps its 9 years.
    const int32_t lastDay = makeDate(12, 31, 9999);
    const std::string done = "Синхронизация возраста животных: Синхронизация возраста животных проведена!";
    // Births are day numbers, and 0 stands for no birth date. The expected ages are compared in
    // passport order, one "years months days" entry per passport.
    const struct {
        int32_t today;
        std::vector<int> births;
        Lines ages;
        std::string said;
    } cases[] = {
        {kToday,
         {kToday - 365, kToday - 364, kToday - 31, kToday, kToday + 10, 0},
         {"1 0 0", "0 11 29", "0 1 0", "0 0 0", "0 0 0", "0 0 0"},
         done + "\nДата рождения позже сегодняшней у животных: 1, их возраст 0."},
        {lastDay,
         {makeDate(6, 10, 2014), lastDay - 1000, lastDay, 0},
         {"9 0 0", "2 8 26", "0 0 0", "0 0 0"},
         done + "\nВозраст не помещается в паспорт у животных: 1, их возраст не изменён."},
    };
    // TearDown and SetUp give each case an empty database; SetUp fixes kToday again, so the case's
    // own date has to be set after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(formatDate(c.today));
        TearDown();
        SetUp();
        fixToday(c.today);
        std::vector<Animal> animals;
        // The passport without a birth date goes to holding 7, which shows that passports outside
        // the current holding are synchronised too. In the first case it still ends at "0 0 0" and
        // is not counted among the future births.
        for (int birth : c.births) animals.push_back({.holding = birth == 0 ? 7 : 1, .birth = birth});
        addHerd(animals);
        // Every passport is stored as 9 years old first, so an age the tool did not write shows up
        // as "9 0 0".
        run([] {
            Set(PASPORT);
            while (Next(PASPORT)) {
                PAS->VOZRASTG = 9;
                Put(PASPORT);
            }
        });
        // The callback passed to synchroniseAges must be called exactly once per run, whatever the
        // ages turn out to be.
        int reloads = 0;
        run([&] { synchroniseAges([&] { ++reloads; }); });
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(ages(), c.ages);
        EXPECT_EQ(shown(), Lines{c.said});
    }
}

// Groups are added in the order 12, 11, 31, 2500, -3, 40, and the summaries list them in that same
// order, not by number. Group 40 has no animals and group 0 has no group row, so neither of them
// appears.
TEST_F(HerdToolsTest, TheStructureCountsPerGroupInOwnAccumulatorsAndSummariesGoToTheNotes) {
    addGroup(12, 0, "Тёлки");
    addGroup(11, 0, "Коровы");
    addGroup(31, 0, "Овцы");
    addGroup(2500, 0, "Прочие");
    addGroup(-3, 0, "Особые");
    addGroup(40, 0, "Телята");
    std::vector<Animal> animals;
    // Holding 1, farm 1: two animals in group 11, one each in 12, 0, 2500 and -3. Together with
    // the disposed group-12 animal this gives the farm "[    2] Тёлки [    2] Коровы [    1]
    // Прочие [    1] Особые".
    for (int group : {11, 12, 11, 0, 2500, -3}) animals.push_back({1, 1, "", 1, group});
    // This animal is in farm 2 of holding 1, so its Овцы is counted only in the holding summary.
    animals.push_back({1, 2, "", 1, 31});
    animals.push_back({1, 1, "", 1, 12, 0, "Падёж"});  // disposed of, still counted
    // Three animals of holding 2 are counted in neither summary, because the current holding is 1.
    for (int n = 0; n < 3; ++n) animals.push_back({2, 1, "", 1, 11});
    addHerd(animals);
    addHolding(1, "Заря", "Хозяйство");
    addHolding(2, "Восход");
    addFarm(1, 1, "Центральная", "Центр");
    addFarm(1, 2, "Луговая");
    // A second farm under the same numbers, its note nearly full.
    addFarm(1, 1, "Центральная", std::string(2990, 'x'));
    glo::IDHOZ = 1;
    glo::IDFERM = 1;
    glo::HOZNAME = "Заря";
    glo::FERNAME = "Центральная";
    // Presetting the shared accumulators to 7 makes the check below show that the structure counts
    // in its own accumulators.
    glo::DM[10] = {7, 7, 7, 7, 7};

    HerdStructure s;
    run([&] { s = countHerdStructure(); });
    EXPECT_EQ(s.tooltip,
              "Структура поголовья:\n\n[Заря][Центральная]\n\n"
              "[    2] Тёлки\n-----------------------------------\n"
              "[    2] Коровы\n-----------------------------------\n"
              "[    1] Прочие\n-----------------------------------\n"
              "[    1] Особые\n-----------------------------------\n");
    EXPECT_EQ(s.farmSummary.str(), "10.12.2026  [    2] Тёлки [    2] Коровы [    1] Прочие [    1] Особые");
    EXPECT_EQ(s.holdingSummary.str(),
              "10.12.2026  [    2] Тёлки [    2] Коровы [    1] Овцы [    1] Прочие [    1] Особые");
    EXPECT_EQ(glo::DM[10][0], 7);  // the shared accumulators are left alone

    // The flag starts at 0. The first append writes the holding note and sets the flag to 1, so
    // the second append adds only to the farm notes.
    Byte holdingNoteDone = 0;
    run([&] { appendHerdSummaries(s, holdingNoteDone); });
    run([&] { appendHerdSummaries(s, holdingNoteDone); });
    EXPECT_EQ(holdingNoteDone, 1);
    const std::string farmLine = s.farmSummary.str();
    const Lines farms = notes(true);
    // The farm note keeps its earlier "Центр" and gets one line for each of the two appends.
    EXPECT_EQ(farms[0], "Центр\n" + farmLine + "\n" + farmLine);
    EXPECT_EQ(farms[1], "");
    // The nearly full farm note gets one line appended and is cut to 3000 characters.
    EXPECT_EQ(farms[2], (std::string(2990, 'x') + "\n" + farmLine).substr(0, 3000));
    // Holding 1's note gets its summary once; holding 2's note stays empty.
    EXPECT_EQ(notes(false), (Lines{"Хозяйство\n" + s.holdingSummary.str(), ""}));
}

// No holding or farm rows exist and no names are set, so the heading shows "[][]". The only
// passport is in farm 2, so the farm summary holds just the date, while the holding summary still
// counts that cow.
TEST_F(HerdToolsTest, AFarmWithoutPassportsHasOnlyTheHeadingAndTheDate) {
    addGroup(11, 0, "Коровы");
    addHerd({{1, 2, "", 1, 11}});
    glo::IDHOZ = 1;
    glo::IDFERM = 1;
    HerdStructure s;
    run([&] { s = countHerdStructure(); });
    EXPECT_EQ(s.tooltip, "Структура поголовья:\n\n[][]\n\n");
    EXPECT_EQ(s.farmSummary.str(), "10.12.2026");
    EXPECT_EQ(s.holdingSummary.str(), "10.12.2026  [    1] Коровы");
}

// The thread's reading position is left on N2 after two reads, and a lookup buffer field is set to
// 99. After three markings, storeAges and the count, the buffers must still show N2 exactly as it
// was read: marked 0, age zero. Reading N3 next must show what the tools wrote to it.
TEST_F(HerdToolsTest, WholeFileToolsLeaveTheThreadsBuffersAndReadingPositionAlone) {
    addGroup(11, 0, "Коровы");
    addHerd({{1, 1, "N1", 1, 11},
             {1, 1, "N2", 1, 11, 0, "", 0, 0, "", 0, 100},
             {1, 1, "N3", 1, 11, 0, "", 0, 0, "", 0, 100}});
    glo::IDHOZ = 1;
    glo::IDFERM = 1;
    run([] {
        Set(PASPORT);
        ASSERT_TRUE(Next(PASPORT));
        ASSERT_TRUE(Next(PASPORT));
        POL->IDPOL = 99;
        runMarking(4, MarkingPath::List);
        runMarking(7, MarkingPath::List);
        runMarking(4, MarkingPath::List);
        storeAges();
        countHerdStructure();
        EXPECT_EQ(PAS->IDANIM.str(), "N2");
        EXPECT_EQ(PAS->CHEK, 0);
        EXPECT_TRUE(PAS->VOZRASTG.isZero());
        EXPECT_EQ(POL->IDPOL.toInt(), 99);
        ASSERT_TRUE(Next(PASPORT));
        EXPECT_EQ(PAS->IDANIM.str(), "N3");
        EXPECT_EQ(PAS->CHEK, 1);  // the next read sees what the tools wrote
        EXPECT_FALSE(PAS->VOZRASTG.isZero());
    });
}

}  // namespace
}  // namespace vx::registry::marking::testing
