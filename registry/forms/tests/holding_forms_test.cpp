/*
 * Drives the holding and farm forms through the harness h and checks what ends up in the holdings
 * and farms files. Each test opens a form with an insert, view or change request, types into
 * controls and presses buttons, then reads the files back. The cases cover a duplicate holding
 * number, numbers refused at Enter or OK with their message, read-only viewing, a new farm showing
 * the name of its primed holding, and a renumber in a folder that takes no writes.
 */
#include <gtest/gtest.h>

#include "dictionary/database_folder.h"
#include "dictionary/dictionary.h"
#include "dictionary/names.h"
#include "platform/runtime/thread_state.h"
#include "registry/forms/forms_windows.h"
#include "registry/forms/tests/forms_fixture.h"
#include "tests/limited_folder.h"

namespace vx::registry::testing {
namespace {

using namespace dct;

class HoldingFormsTest : public FormsTest {
protected:
    // Lists each holding as number, name and sector, reading under withFiles on the worker thread
    // so that the holdings file is open.
    Lines holdings() {
        Lines out;
        onThread([&] {
            withFiles([&] {
                Set(HOZ);
                while (Next(HOZ))
                    out.push_back(HOZ->IDHOZ.value().plain() + " " + HOZ->NAME.str() + " " +
                                  std::to_string(HOZ->SEKTOR));
            });
        });
        return out;
    }
    // Lists each farm as holding number, farm number and name.
    Lines farms() {
        Lines out;
        onThread([&] {
            withFiles([&] {
                Set(FER);
                while (Next(FER))
                    out.push_back(FER->IDHOZ.value().plain() + " " + FER->IDFERM.value().plain() + " " +
                                  FER->NAME.str());
            });
        });
        return out;
    }
};

TEST_F(HoldingFormsTest, AHoldingIsInsertedWithItsSectorAndDuplicateNumbersAreAllowed) {
    // The holding added here is stored with sector 0, as the expected first line shows; the one
    // typed below gets sector 2 from RADIO2.
    addHolding(1, "Первое");
    open(Updatehoz, rt::request::Insert);
    PLAY(h->expectWindow("Updatehoz"));
    PLAY(h->expectStatus(2, "Добавит запись"));
    PLAY(h->type("?HOZ:IDHOZ", "1"));
    PLAY(h->type("?HOZ:NAME", "Двойник"));
    PLAY(h->press("?HOZ:SEKTOR:RADIO2"));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("Updatehoz"));
    EXPECT_EQ(response, rt::response::Completed);
    EXPECT_EQ(holdings(), (Lines{"1 Первое 0", "1 Двойник 2"}));
}

// Each number is typed after the name, then OK is pressed once. The last message, if OK added one,
// must equal the refusal, and the form must stay open exactly when nothing is stored.
TEST_F(HoldingFormsTest, AHoldingNumberTheListsCouldNotShowIsNotStored) {
    const struct {
        const char* typed;
        const char* refusal;  // the message OK shows, "" for none
        bool stored;
    } cases[] = {
        {"0", "Хозяйство, поселение: Укажите iD хозяйства (поселения) больше нуля.", false},
        {"-5", "Хозяйство, поселение: Укажите iD хозяйства (поселения) больше нуля.", false},
        {"99999999999", "Хозяйство, поселение: Допустимо число не длиннее 3 цифр.", false},  // the entry refuses it
        {"7", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open(Updatehoz, rt::request::Insert);
        PLAY(h->type("?HOZ:NAME", "Новое"));
        PLAY(h->type("?HOZ:IDHOZ", c.typed));
        const std::size_t before = messages().size();
        // The result of this press is not checked, since OK is refused in three of the four cases.
        h->press("?OK");
        // Compares against an empty string when OK adds no message, which is what the stored case
        // expects.
        EXPECT_EQ(messages().size() > before ? messages().back() : std::string(), c.refusal);
        // A failing expectWindow means the form has closed, which must happen only when the record
        // is stored.
        EXPECT_EQ(!h->expectWindow("Updatehoz"), c.stored);
        if (c.stored) continue;
        // Clearing the number and answering Yes ahead of Cancel lets the form close without
        // storing, so the next case starts from a closed form.
        PLAY(h->type("?HOZ:IDHOZ", ""));
        PLAY(h->answer("Yes"));
        PLAY(h->press("?CANCEL"));
    }
    // Of all four cases only number 7 is stored.
    EXPECT_EQ(holdings(), (Lines{"7 Новое 0"}));
}

// Each form is opened for viewing on a fetched record. Its key and name controls must be
// read-only, and OK must answer Cancelled and leave both files as they were.
TEST_F(HoldingFormsTest, ViewedHoldingAndFarmCannotBeEditedAndOkStoresNothing) {
    addHolding(3, "Заречное");
    addFarm(3, 4, "Луговая");
    struct Case {
        const char* form;
        std::function<void()> procedure;
        std::function<void()> fetch;
        std::vector<const char*> locked;
    } cases[] = {
        {"Updatehoz",
         Updatehoz,
         [] {
             // The key field is set before Fetch so that it reads the seeded holding 3 by that
             // key.
             HOZ->IDHOZ = 3;
             Fetch(HOZ_K1);
         },
         {"?HOZ:IDHOZ", "?HOZ:NAME"}},
        {"Updateferma",
         Updateferma,
         [] {
             FER->IDHOZ = 3;
             FER->IDFERM = 4;
             Fetch(FER_K3);
         },
         {"?FER:IDFERM", "?FER:IDHOZ", "?HOZ:NAME", "?FER:NAME"}},
    };
    for (const Case& c : cases) {
        open(c.procedure, rt::request::View, c.fetch);
        PLAY(h->expectWindow(c.form));
        PLAY(h->expectStatus(2, "View Record"));
        for (const char* control : c.locked) EXPECT_TRUE(h->find(control)->readOnly()) << c.form << " " << control;
        PLAY(h->press("?OK"));
        PLAY(h->expectClosed(c.form));
        EXPECT_EQ(response, rt::response::Cancelled) << c.form;
    }
    EXPECT_EQ(holdings(), (Lines{"3 Заречное 0"}));
    EXPECT_EQ(farms(), (Lines{"3 4 Луговая"}));
}

// The priming sets the farm's holding to 2. The holding name follows each number typed, and it is
// blank for 9, which no holding has.
TEST_F(HoldingFormsTest, ANewFarmShowsTheNameOfTheHoldingItWasPrimedWith) {
    addHolding(2, "Вторая");
    addHolding(5, "Пятая");
    open(Updateferma, rt::request::Insert, [] { primeInsert(*Access::FERMA, {{"IDHOZ", Value(2)}}); });
    PLAY(h->expectStatus(2, "Добавить запись"));
    PLAY(h->expectValue("?FER:IDHOZ", "2"));
    PLAY(h->expectValue("?HOZ:NAME", "Вторая"));
    PLAY(h->type("?FER:IDHOZ", "5"));
    PLAY(h->expectValue("?HOZ:NAME", "Пятая"));
    PLAY(h->type("?FER:IDHOZ", "9"));
    PLAY(h->expectValue("?HOZ:NAME", ""));  // no such holding
    PLAY(h->type("?FER:IDHOZ", "2"));
    PLAY(h->type("?FER:IDFERM", "4"));
    PLAY(h->type("?FER:NAME", "Луговая"));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("Updateferma"));
    EXPECT_EQ(farms(), (Lines{"2 4 Луговая"}));
}

// The farm's holding number takes no letters as they are typed: the entry keeps what it had. A
// number its field cannot hold is refused at Enter and again at OK, each time saying what the
// field takes, and nothing is stored until it is put right.
TEST_F(HoldingFormsTest, TheFarmsHoldingNumberRefusesWhatItCannotTakeAndSaysWhy) {
    addHolding(2, "Вторая");
    open(Updateferma, rt::request::Insert, [] { primeInsert(*Access::FERMA, {{"IDHOZ", Value(2)}}); });
    PLAY(h->type("?FER:IDFERM", "4"));
    PLAY(h->type("?FER:NAME", "Луговая"));
    const std::size_t before = messages().size();
    // Called without PLAY so that the refused Outcome can be examined.
    const ui::Outcome typed = h->type("?FER:IDHOZ", "№1");
    EXPECT_FALSE(typed);
    EXPECT_EQ(typed.refusal, "?FER:IDHOZ takes no such text");
    // The entry still shows the primed 2.
    PLAY(h->expectValue("?FER:IDHOZ", "2"));
    EXPECT_EQ(messages().size(), before) << "refused as typed, nothing to say";

    const std::string takes = "Ферма, населённый пункт: Допустимо число не длиннее 3 цифр.";
    // 1000 has four digits, one more than the field takes, so Enter gives the message once and OK
    // gives it again.
    PLAY(h->type("?FER:IDHOZ", "1000"));
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(), takes);
    EXPECT_FALSE(h->press("?OK"));
    ASSERT_EQ(messages().size(), before + 2);
    EXPECT_EQ(messages().back(), takes);
    PLAY(h->expectValue("?FER:IDHOZ", "1000"));
    PLAY(h->expectWindow("Updateferma"));
    // While the bad number stands, no farm is stored.
    EXPECT_EQ(farms(), Lines{});

    PLAY(h->type("?FER:IDHOZ", "2"));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("Updateferma"));
    EXPECT_EQ(farms(), (Lines{"2 4 Луговая"}));
}

// The renumber reaches the farms, passports, measures and counts: in a folder that takes no
// write it stores nothing and its last word names the folder, whether a file it reaches is
// still to be made (the form closes) or every file is there (the form stays open).
TEST_F(HoldingFormsTest, ARenumberInAReadOnlyFolderSaysSoAndChangesNothing) {
    // The folder that withLimitedFolder makes read-only; cause is the phrase both expected
    // messages contain.
    const std::filesystem::path db = dir / "db";
    const std::string cause = "папка " + db.string() + " недоступна для записи";
    const struct {
        const char* name;
        bool everyFile;
        std::string said;
    } cases[] = {
        {"a file still to be made", false, "Ошибка создания файла: Error: (" + cause + ") creating vdi."},
        {"every file there", true,
         "Transaction cancelled: Error: (" + cause + ") attempting to frame the transaction on hoz."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds a holding, a farm and a passport in db. In the every-file case it also opens and
        // closes each of the kFileCount files, so that none is left to be made.
        const auto prepare = [&] {
            dct::chooseDatabaseFolder(db.string() + "/");
            addHolding(1, "Первое");
            addFarm(1, 1, "Луговая");
            addPassport(1, 1, 1, "A-1");
            if (c.everyFile)
                onThread([] {
                    for (std::size_t i = 0; i < kFileCount; ++i) {
                        data::FileManager& f = dictionary().managers().access(i);
                        f.open();
                        ASSERT_EQ(f.useFile(), rt::Level::Benign);
                        f.close();
                    }
                });
        };
        // Tries to change holding 1 to 5 and builds one string: the refusal text of each step,
        // "closed" if the form is gone, the last message, then every holding and farm line, all
        // joined by '|'.
        const auto renumber = [&] {
            open(Updatehoz, rt::request::Change, [] {
                HOZ->IDHOZ = 1;
                Fetch(HOZ_K1);
            });
            std::string out = h->type("?HOZ:IDHOZ", "5").refusal;
            out += h->press("?OK").refusal;
            const Lines said = messages();
            // The last message is taken before any Yes or Cancel, so messages from ending the form
            // cannot replace it.
            const std::string last = said.empty() ? std::string() : said.back();
            // When the form has already closed, there is no question to answer and nothing to
            // cancel.
            if (h->windowsOf("Updatehoz").empty()) {
                out += "closed";
            } else {
                out += h->answer("Yes").refusal;
                out += h->press("?CANCEL").refusal;
            }
            out += "|" + last;
            for (const std::string& line : holdings()) out += "|" + line;
            for (const std::string& line : farms()) out += "|" + line;
            return out;
        };
        const std::optional<std::string> result =
            vx::testing::withLimitedFolder(db, vx::testing::FolderLimit::ReadOnly, prepare, renumber);
        // An empty result means no read-only folder could be set up.
        if (!result) GTEST_SKIP() << "no mount namespace here for a read-only folder";
        // No step may leave refusal text, and holding and farm both keep number 1. For example,
        // the every-file case must give "|Transaction cancelled: ...|1 Первое 0|1 1 Луговая".
        EXPECT_EQ(*result, std::string(c.everyFile ? "" : "closed") + "|" + c.said + "|1 Первое 0|1 1 Луговая");
    }
}

}  // namespace
}  // namespace vx::registry::testing
