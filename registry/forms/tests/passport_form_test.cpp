/*
 * Tests the passport form Updatepasport against the passports file. A new passport takes holding 1
 * and farm 2 from the priming, and its birth date gives the age at once; dates, numbers, species
 * and groups are stored or refused as the form decides. Other stations act through onOtherStation
 * and countOnOtherStation, which run SQL on the file a path names, through HeldWriteLocks and
 * through forked child processes. With them the tests check saves refused after another station's
 * change, and that the blank passport a new form reserves goes however the form ends. Today is
 * fixed at 10.06.2025.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "context/globals.h"
#include "dictionary/names.h"
#include "platform/core/dates.h"
#include "platform/runtime/thread_state.h"
#include "platform/store/record_file.h"
#include "platform/ui/desktop.h"
#include "registry/forms/forms_windows.h"
#include "registry/forms/tests/forms_fixture.h"
#include "tests/other_station.h"
#include "tests/refused_entry.h"

namespace vx::registry::testing {
namespace {

using namespace dct;

class PassportFormTest : public FormsTest {
protected:
    // Today is fixed before any form runs, so every age and every after-today check is measured
    // from 10.06.2025. Species 1 has groups 11 and 12, and species 2 has group 21.
    void SetUp() override {
        FormsTest::SetUp();
        fixToday(makeDate(6, 10, 2025));
        addHolding(1, "Первое");
        addFarm(1, 2, "Луговая");
        addSpecies(1, "КРС");
        addSpecies(2, "Свиньи");
        addGroup(11, 1, "Коровы");
        addGroup(12, 1, "Тёлки");
        addGroup(21, 2, "Свиноматки");
    }
    // Every new passport is primed with holding 1 and farm 2. The assertion returns from openNew
    // if the form did not open.
    void openNew() {
        open(Updatepasport, rt::request::Insert, [] {
            primeInsert(*Access::PASPORT, {{"IDHOZ", Value(1)}, {"IDFERMA", Value(2)}});
        });
        ASSERT_TRUE(h->expectWindow("Updatepasport"));
    }
    // "ID HOZ FERMA species group birth age-y-m-d osnmol prich"
    Lines passports() {
        Lines out;
        onThread([&] {
            withFiles([&] {
                Set(PAS);
                // An empty date formats as nothing, which gives the double space in lines such as
                // "1 1 2 2 21  0-0-0 2 ''".
                while (Next(PAS))
                    out.push_back(std::to_string(PAS->ID) + " " + PAS->IDHOZ.value().plain() + " " +
                                  PAS->IDFERMA.value().plain() + " " + PAS->VIDANIM.value().plain() + " " +
                                  PAS->IDPOL.value().plain() + " " + formatDate(PAS->DATAROG) + " " +
                                  PAS->VOZRASTG.value().plain() + "-" + PAS->VOZRASTM.value().plain() + "-" +
                                  PAS->VOZRASTD.value().plain() + " " + std::to_string(PAS->OSNMOL) + " '" +
                                  PAS->PRICH.str() + "'");
            });
        });
        return out;
    }
};

// With the birth date 17.09.2022 and today 10.06.2025, the form shows the age as 2 years, 8 months
// and 23 days. The stored line also carries ID 1, species 1, group 11 (the first group of species
// 1) and OSNMOL 2.
TEST_F(PassportFormTest, ANewPassportCarriesItsPlaceAndTheBirthDateGivesTheAgeAtOnce) {
    openNew();
    PLAY(h->expectStatus(2, "Добавить запись"));
    PLAY(h->expectValue("?HOZ:NAME", "Первое"));
    PLAY(h->expectValue("?FER:NAME", "Луговая"));
    PLAY(h->expectValue("?PAS:OSNMOL", " основное стадо"));
    PLAY(h->type("?PAS:DATAROG", "17.09.2022"));
    PLAY(h->expectValue("?PAS:VOZRASTG", "2"));
    PLAY(h->expectValue("?PAS:VOZRASTM", "8"));
    PLAY(h->expectValue("?PAS:VOZRASTD", "23"));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("Updatepasport"));
    EXPECT_EQ(response, rt::response::Completed);
    EXPECT_EQ(passports(), (Lines{"1 1 2 1 11 17.09.2022 2-8-23 2 ''"}));
}

// Each impossible date stays in its entry as typed and raises a message. OK is refused and puts
// focus back on that entry; the form is then cancelled, leaving no passport.
TEST_F(PassportFormTest, AnImpossibleDateIsRefusedInEveryDateEntryAndNothingIsSaved) {
    for (const char* entry : {"?PAS:DATAROG", "?PAS:AKTDATA"}) {
        for (const char* typed : {"31.02.2025", "29.02.2023", "15.13.2020"}) {
            SCOPED_TRACE(std::string(entry) + " typed " + typed);
            openNew();
            PLAY(h->type(entry, typed));
            EXPECT_EQ(h->value(entry), typed);
            EXPECT_EQ(messages().back(), "Паспорт животного: Допустима дата в виде дд.мм.гггг.");
            EXPECT_FALSE(h->press("?OK"));
            EXPECT_EQ(h->current()->focused(), h->current()->idOf(entry));
            PLAY(h->expectWindow("Updatepasport"));
            PLAY(h->type(entry, ""));
            PLAY(h->answer("Yes"));
            PLAY(h->press("?CANCEL"));
            EXPECT_EQ(passports(), Lines{});
        }
    }
    openNew();
    // 29.02.2024 exists, since 2024 is a leap year, and it is stored with the age 1-3-10 as of
    // today.
    PLAY(h->type("?PAS:DATAROG", "29.02.2024"));
    PLAY(h->press("?OK"));
    EXPECT_EQ(passports(), (Lines{"1 1 2 1 11 29.02.2024 1-3-10 2 ''"}));
}

using vx::testing::onOtherStation;
using vx::testing::typedAndRefused;

// Each case changes the holdings and farms files behind the open form. OK must then be refused
// with one message and store nothing. The last steps of each case put holding 1 back and add farm
// 2 again for the next case.
TEST_F(PassportFormTest, APassportWhoseHoldingOrFarmAnotherStationChangedMeanwhileIsNotStored) {
    const struct {
        const char* what;
        const char* holdings;
        const char* farms;
    } cases[] = {
        {"holding renumbered", "UPDATE records SET IDHOZ = 8", "UPDATE records SET IDHOZ = 8"},
        {"farm deleted", "SELECT 1", "DELETE FROM records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openNew();
        // In the farm-deleted case, "SELECT 1" leaves the holdings as they are.
        onOtherStation(glo::PUT1.str(), c.holdings);
        onOtherStation(glo::PUT2.str(), c.farms);
        const std::size_t before = messages().size();
        PLAY(h->press("?OK"));
        ASSERT_EQ(messages().size(), before + 1);
        EXPECT_EQ(messages().back(), "Запись не изменена: Запись изменена на другой станции.");
        PLAY(h->expectWindow("Updatepasport"));
        PLAY(h->answer("Yes"));
        PLAY(h->press("?CANCEL"));
        EXPECT_EQ(passports(), Lines{});
        onOtherStation(glo::PUT1.str(), "UPDATE records SET IDHOZ = 1");
        onOtherStation(glo::PUT2.str(), "DELETE FROM records");
        addFarm(1, 2, "Луговая");
    }
}

// Dates of what has happened: after today (10.06.2025) they are refused, today is taken.
struct PassportDateCase {
    const char* control;
    const char* calendar;
};

// Runs once for each date control, together with its own calendar button.
class PassportDateTest : public PassportFormTest, public ::testing::WithParamInterface<PassportDateCase> {};

TEST_P(PassportDateTest, AfterTodayIsRefusedTypedOrChosenAndNothingIsStored) {
    const PassportDateCase& c = GetParam();
    openNew();
    // The open form has already reserved a blank passport, so the file is compared with that state
    // rather than with an empty list.
    const Lines reserved = passports();
    // The day after today and the largest date are both refused.
    for (const char* typed : {"11.06.2025", "31.12.9999"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(typedAndRefused(*h, c.control, typed, "Допустима дата не позже сегодняшней."));
        EXPECT_EQ(passports(), reserved);
    }
    PLAY(h->type(c.control, ""));
    const std::size_t shown = messages().size();
    // The calendar is given the day after today before its button is pressed.
    PLAY(h->date("11.06.2025"));
    PLAY(h->press(c.calendar));
    ASSERT_EQ(messages().size(), shown + 2);  // the calendar, then the message
    EXPECT_EQ(messages().back(), "Паспорт животного: Допустима дата не позже сегодняшней.");
    PLAY(h->expectValue(c.control, ""));
    // Today itself is taken.
    PLAY(h->type(c.control, "10.06.2025"));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("Updatepasport"));
    ASSERT_EQ(passports().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BirthAndDisposal, PassportDateTest,
                         ::testing::Values(PassportDateCase{"?PAS:DATAROG", "?CALENDAR"},
                                           PassportDateCase{"?PAS:AKTDATA", "?CALENDAR:3"}));

// Building and group numbers refuse a negative value as the counts do; 0 is taken.
TEST_F(PassportFormTest, ANegativeBuildingOrGroupIsRefusedAndNothingIsStored) {
    const struct {
        const char* control;
        const char* typed;
    } cases[] = {{"?PAS:KORP", "-5"}, {"?PAS:GRUPPA", "-999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        openNew();
        // As before, the comparison includes the blank passport this form reserved.
        const Lines reserved = passports();
        EXPECT_TRUE(typedAndRefused(*h, c.control, c.typed, "Допустимо число не меньше 0."));
        EXPECT_EQ(passports(), reserved);
        PLAY(h->type(c.control, "0"));
        PLAY(h->press("?OK"));
        PLAY(h->expectClosed("Updatepasport"));
    }
    // One passport per case, each stored with 0.
    EXPECT_EQ(passports().size(), 2u);
}

// However the form ends, the number it reserved leaves no blank passport behind.
TEST_F(PassportFormTest, TheReservedNumberGoesWithTheForm) {
    // Each case ends the open form in a different way. Cancel and close first answer Yes to the
    // question about the edited form; one save is refused because farm 2 is deleted; the last
    // shuts down the desktop after holding 1 is renumbered in the holdings and passports files.
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"cancelled",
         [&] {
             PLAY(h->answer("Yes"));
             PLAY(h->press("?CANCEL"));
         }},
        {"closed",
         [&] {
             PLAY(h->answer("Yes"));
             PLAY(h->close());
         }},
        {"refused, then cancelled",
         [&] {
             onOtherStation(glo::PUT2.str(), "DELETE FROM records");
             PLAY(h->press("?OK"));
             PLAY(h->answer("Yes"));
             PLAY(h->press("?CANCEL"));
         }},
        {"the program ends after a renumber", [&] {
             onOtherStation(glo::PUT1.str(), "UPDATE records SET IDHOZ = 8");
             onOtherStation(glo::PUT5.str(), "UPDATE records SET IDHOZ = 8 WHERE IDHOZ = 1");
             ui::desktop().closeDown();
             PLAY(h->settle());
         }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // TearDown and SetUp give each case fresh files and a fresh form.
        TearDown();
        SetUp();
        openNew();
        store::commitPendingWrites();  // as the program does whenever a window waits
        ASSERT_EQ(passports().size(), 1u);  // reserved
        c.end();
        // Whatever the ending, the reserved blank is gone.
        EXPECT_EQ(passports(), Lines{});
    }
}

using vx::testing::countOnOtherStation;
using vx::testing::HeldWriteLocks;

// The number a cancelled form gives back waits for another station's lock as a whole-file write
// does; when the lock outlasts the wait the user is told, and the next opening of the file
// deletes the blank passport.
TEST_F(PassportFormTest, ANumberGivenBackUnderAnotherStationsLockGoesAtTheNextOpeningAtTheLatest) {
    const struct {
        const char* what;
        bool savedFirst;      // OK under the lock first, as during the other station's renumber
        int lockEndsAfterMs;  // -1: the lock outlasts the wait
    } cases[] = {
        {"the other station's write ends within the wait", false, 500},
        {"the other station holds the lock throughout", false, -1},
        {"a save refused under the lock, then cancelled", true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        openNew();
        PLAY(h->type("?PAS:FIO", "Иванов"));
        store::commitPendingWrites();
        // Holds a write lock on the passports file; resetting the pointer releases it.
        auto other = std::make_unique<HeldWriteLocks>(std::vector<std::string>{glo::PUT5.str()});
        ASSERT_TRUE(other->held());
        // OK under the lock fails with an add-record error and leaves the form open.
        if (c.savedFirst) {
            PLAY(h->press("?OK"));
            ASSERT_FALSE(messages().empty());
            EXPECT_TRUE(messages().back().starts_with("Ошибка добавления записи: ")) << messages().back();
            PLAY(h->expectWindow("Updatepasport"));
        }
        std::thread ending;
        // A helper thread drops the lock 500 ms after it starts, while Cancel is waiting to give
        // the number back.
        if (c.lockEndsAfterMs >= 0)
            ending = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.lockEndsAfterMs));
                other.reset();
            });
        PLAY(h->answer("Yes"));
        PLAY(h->press("?CANCEL"));
        PLAY(h->expectClosed("Updatepasport"));
        // Joined before reading messages, so the lock is released before the checks.
        if (ending.joinable()) ending.join();
        const std::string told = messages().back();
        // When the lock ends within the wait, the last message is the question about leaving
        // without saving, and the other station sees no record at all.
        if (c.lockEndsAfterMs >= 0) {
            EXPECT_EQ(told, "Было редактирование!: Выйти без сохранения?");
            EXPECT_EQ(countOnOtherStation(glo::PUT5.str(), "SELECT count(*) FROM records"), 0);
            continue;
        }
        // When the lock outlasts the wait, the user is told the number was not freed and that the
        // blank record will be deleted at the next opening of the pasport file.
        EXPECT_TRUE(told.starts_with("Номер не освобождён: ")) << told;
        EXPECT_TRUE(told.ends_with("\nПустая запись, зарезервированная формой, будет удалена при следующем "
                                   "открытии файла pasport."))
            << told;
        other.reset();
        // With the lock gone, the blank record is still in the file until something opens it.
        EXPECT_EQ(countOnOtherStation(glo::PUT5.str(), "SELECT count(*) FROM records"), 1);
        EXPECT_EQ(passports(), Lines{});  // read through the next opening
    }
}

// Two more programs on the database, each with a passport form open: the one killed leaves its
// blank passport to the next opening of the file; the one still running keeps its number, and so
// does a form of the program that opens the file.
TEST_F(PassportFormTest, TheNextOpeningDeletesWhatAKilledProgramReservedAndKeepsWhatARunningOneHolds) {
    // Each station is a forked child with two pipes: toParent carries its ready byte, and
    // fromParent lets the parent end it by closing the write end.
    struct Station {
        pid_t pid = -1;
        int toParent[2] = {-1, -1}, fromParent[2] = {-1, -1};
    };
    // A station opens a new passport, says so and waits for a byte or the end of its pipe,
    // then ends with the form still open.
    const auto start = [&](Station& s) {
        ASSERT_EQ(pipe(s.toParent), 0);
        ASSERT_EQ(pipe(s.fromParent), 0);
        // The child opens its own form and commits the reservation before writing its ready byte.
        s.pid = fork();
        if (s.pid == 0) {
            openNew();
            store::commitPendingWrites();
            char c = 'r';
            if (write(s.toParent[1], &c, 1) != 1) _exit(2);
            // The child closes its copy of the write end, so its read returns at end of file once
            // the parent closes its own copy.
            close(s.fromParent[1]);
            [[maybe_unused]] const ssize_t got = read(s.fromParent[0], &c, 1);
            _exit(0);
        }
        // The parent closes the read end it does not use and blocks for the child's byte, so the
        // child's reservation is committed before start returns.
        close(s.fromParent[0]);
        char c = 0;
        ASSERT_EQ(read(s.toParent[0], &c, 1), 1);
    };
    Station killed, running;
    start(killed);
    start(running);
    openNew();
    store::commitPendingWrites();
    // Three blank passports: one for each station and one for this test's own form.
    EXPECT_EQ(countOnOtherStation(glo::PUT5.str(), "SELECT count(*) FROM records"), 3);

    // SIGKILL gives the child no chance to give its number back.
    kill(killed.pid, SIGKILL);
    waitpid(killed.pid, nullptr, 0);
    // Reading opens the file again: the killed station's blank, ID 1, is deleted, while the
    // running station's 2 and this form's 3 stay.
    EXPECT_EQ(passports(), (Lines{"2 0 0 0 0  0-0-0 2 ''", "3 0 0 0 0  0-0-0 2 ''"}));

    close(running.fromParent[1]);  // it ends with its form open, as a crash would
    waitpid(running.pid, nullptr, 0);
    // Once the running station has ended, its number 2 goes as well; only this form's 3 is left
    // until Cancel gives it back.
    EXPECT_EQ(passports(), (Lines{"3 0 0 0 0  0-0-0 2 ''"}));
    PLAY(h->answer("Yes"));
    PLAY(h->press("?CANCEL"));
    EXPECT_EQ(passports(), Lines{});
    // Only the toParent ends are still open here; the fromParent ends were closed in start or
    // above.
    for (Station* s : {&killed, &running}) {
        close(s->toParent[0]);
        close(s->toParent[1]);
    }
}

// 10.05.2025 is one month before today, so the months read 1 and the days entry is blank for zero.
TEST_F(PassportFormTest, TheCalendarDateGivesTheAgeToo) {
    openNew();
    PLAY(h->date("10.05.2025"));
    PLAY(h->press("?CALENDAR"));
    PLAY(h->expectValue("?PAS:DATAROG", "10.05.2025"));
    PLAY(h->expectValue("?PAS:VOZRASTM", "1"));
    PLAY(h->expectValue("?PAS:VOZRASTD", ""));
}

// Choosing species 2 drops the chosen group 12: the group list holds only group 21, and that group
// becomes the value.
TEST_F(PassportFormTest, AnotherSpeciesGivesItsOwnGroupsAndTheFirstOfThem) {
    openNew();
    PLAY(h->choose("?POL:NAME", "Тёлки"));
    PLAY(h->choose("?ANI:NAME", "Свиньи"));
    // The chosen species is kept in the global IDVIDANIM.
    EXPECT_EQ(glo::IDVIDANIM.value(), Decimal(2));
    PLAY(h->expectRows("?POL:NAME", 1));
    PLAY(h->expectRow("?POL:NAME", 1, "Свиноматки|0021|0002"));
    PLAY(h->expectValue("?POL:NAME", "Свиноматки"));
    PLAY(h->press("?OK"));
    EXPECT_EQ(passports(), (Lines{"1 1 2 2 21  0-0-0 2 ''"}));
}

// Choosing a reason and then clearing it stores an empty PRICH.
TEST_F(PassportFormTest, ChoosingAnotherGroupOfTheNewSpeciesStoresIt) {
    openNew();
    PLAY(h->choose("?ANI:NAME", "Свиньи"));
    PLAY(h->choose("?POL:NAME", "Свиноматки"));
    PLAY(h->choose("?PAS:PRICH", "Убой"));
    PLAY(h->choose("?PAS:PRICH", ""));
    PLAY(h->press("?OK"));
    EXPECT_EQ(passports(), (Lines{"1 1 2 2 21  0-0-0 2 ''"}));
}

// SetUp stores passport 1, born 17.09.2022, and then moves today a month on, to 10.07.2025.
class StoredPassportTest : public PassportFormTest {
protected:
    void SetUp() override {
        PassportFormTest::SetUp();
        openNew();
        PLAY(h->type("?PAS:DATAROG", "17.09.2022"));
        PLAY(h->press("?OK"));
        fixToday(makeDate(7, 10, 2025));
    }
    // The key is set and passport 1 is read with PAS_K8 before the form opens.
    void openStored(Byte request) {
        open(Updatepasport, request, [] {
            PAS->ID = 1;
            Fetch(PAS_K8);
        });
    }
};

// Opening shows the stored age 2-8-23. Only OK recomputes it, to 2-9-23 from the later today;
// Cancel leaves the record unchanged.
TEST_F(StoredPassportTest, SavingAgainRecomputesTheAgeAndCancellingKeepsIt) {
    openStored(rt::request::Change);
    PLAY(h->expectValue("?PAS:VOZRASTM", "8"));  // opening recomputes nothing
    PLAY(h->press("?CANCEL"));
    EXPECT_EQ(passports(), (Lines{"1 1 2 1 11 17.09.2022 2-8-23 2 ''"}));

    openStored(rt::request::Change);
    PLAY(h->press("?OK"));
    EXPECT_EQ(passports(), (Lines{"1 1 2 1 11 17.09.2022 2-9-23 2 ''"}));
}

// Each species choice replaces the group with that species' first group, even after another group
// has been chosen.
TEST_F(StoredPassportTest, ASpeciesChosenForAStoredPassportGivesItTheFirstGroupOfThatSpecies) {
    openStored(rt::request::Change);
    PLAY(h->expectValue("?POL:NAME", "Коровы"));
    PLAY(h->choose("?ANI:NAME", "Свиньи"));
    PLAY(h->expectValue("?POL:NAME", "Свиноматки"));
    PLAY(h->choose("?ANI:NAME", "КРС"));
    PLAY(h->expectValue("?POL:NAME", "Коровы"));
    PLAY(h->choose("?POL:NAME", "Тёлки"));
    PLAY(h->choose("?ANI:NAME", "Свиньи"));
    PLAY(h->press("?OK"));
    EXPECT_EQ(passports(), (Lines{"1 1 2 2 21 17.09.2022 2-9-23 2 ''"}));
}

// A birth date after today another program stored: saved again as it is, with no age,
// and refused only when typed.
TEST_F(StoredPassportTest, AStoredBirthDateAfterTodaySavesAgainUnchangedButIsRefusedWhenTyped) {
    // The other station writes 31.12.9999 straight into the record. The form then stores it as it
    // is, with the age 0-0-0.
    ASSERT_TRUE(onOtherStation(glo::PUT5.str(), "UPDATE records SET DATAROG = " +
                                                    std::to_string(makeDate(12, 31, 9999))));
    openStored(rt::request::Change);
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("Updatepasport"));
    EXPECT_EQ(passports(), (Lines{"1 1 2 1 11 31.12.9999 0-0-0 2 ''"}));

    openStored(rt::request::Change);
    EXPECT_TRUE(typedAndRefused(*h, "?PAS:DATAROG", "31.12.9999", "Допустима дата не позже сегодняшней."));
    EXPECT_EQ(passports(), (Lines{"1 1 2 1 11 31.12.9999 0-0-0 2 ''"}));
}

// Two stations change one passport: the second to save is refused once, then its form shows the
// stored passport with its own changes, and its next OK stores both.
TEST_F(StoredPassportTest, ASaveAnotherStationOvertookStoresBothStationsChangesAtTheNextOk) {
    const struct {
        const char* what;
        const char* otherStation;
        const char* explanation;
    } cases[] = {
        {"the other station changed the owner", "UPDATE records SET FIO = 'Петров'",
         "Форма показывает запись, как её сохранила другая станция, с вашими изменениями.\n"
         "Нажмите «Да», чтобы сохранить."},
        {"the other station changed the owner and the name too",
         "UPDATE records SET FIO = 'Петров', KLICH = 'Буренка'",
         "Форма показывает запись, как её сохранила другая станция, с вашими изменениями.\n"
         "Поле «Кличка» другая станция тоже изменила: в форме ваше значение.\n"
         "Нажмите «Да», чтобы сохранить."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Owner and name are cleared first, so each case starts from the same record.
        ASSERT_TRUE(onOtherStation(glo::PUT5.str(), "UPDATE records SET FIO = '', KLICH = ''"));
        openStored(rt::request::Change);
        PLAY(h->type("?PAS:KLICH", "Зорька"));
        ASSERT_TRUE(onOtherStation(glo::PUT5.str(), c.otherStation));
        const std::size_t before = messages().size();
        // The refused save gives two messages: the refusal, then the form's explanation.
        PLAY(h->press("?OK"));
        ASSERT_EQ(messages().size(), before + 2);
        EXPECT_EQ(messages()[before], "Запись не изменена: Запись изменена на другой станции.");
        EXPECT_EQ(messages()[before + 1], std::string("Паспорт животного: ") + c.explanation);
        PLAY(h->expectValue("?PAS:FIO", "Петров"));
        PLAY(h->expectValue("?PAS:KLICH", "Зорька"));
        // The second OK stores the other station's owner together with this form's name.
        PLAY(h->press("?OK"));
        PLAY(h->expectClosed("Updatepasport"));
        EXPECT_EQ(response, rt::response::Completed);
        EXPECT_EQ(countOnOtherStation(glo::PUT5.str(),
                                      "SELECT count(*) FROM records WHERE FIO = 'Петров' AND KLICH = 'Зорька'"),
                  1);
    }
}

// Date and owner entries are read-only, and the choosers and calendar buttons cannot be used.
// Pressing CHEK and then OK answers Cancelled and leaves the record as stored.
TEST_F(StoredPassportTest, AViewedPassportOnlyShows) {
    openStored(rt::request::View);
    PLAY(h->expectStatus(2, "View Record"));
    for (const char* c : {"?PAS:FIO", "?PAS:DATAROG", "?PAS:AKTDATA"}) EXPECT_TRUE(h->find(c)->readOnly()) << c;
    for (const char* c : {"?PAS:PRICH", "?ANI:NAME", "?POL:NAME", "?CALENDAR", "?CALENDAR:3"})
        EXPECT_FALSE(h->find(c)->usable()) << c;
    PLAY(h->press("?PAS:CHEK"));
    PLAY(h->press("?OK"));
    EXPECT_EQ(response, rt::response::Cancelled);
    EXPECT_EQ(passports(), (Lines{"1 1 2 1 11 17.09.2022 2-8-23 2 ''"}));
}

}  // namespace
}  // namespace vx::registry::testing
