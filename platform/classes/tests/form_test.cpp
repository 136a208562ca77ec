/*
 * Tests the update form through the harness, driving windows with PLAY steps and checking group
 * records, messages, the trace and the answers. SetUp installs a Call procedure: it opens the
 * group file, fetches the group numbered kod unless kod is 0, sets GLOBALREQUEST, runs GroupForm
 * and appends GLOBALRESPONSE to answers. call() starts that procedure with a request and a group.
 * In the lines groups() returns, the last value follows ?GRP:CHEK, as the overtake test shows when
 * pressing it turns 1 into 0.
 */
#include <gtest/gtest.h>

#include "platform/classes/tests/classes_fixture.h"
#include "platform/classes/tests/test_windows.h"
#include "platform/runtime/thread_state.h"
#include "platform/ui/desktop.h"
#include "platform/ui/layout.h"

namespace vx::classes::testing {
namespace {

using Lines = std::vector<std::string>;
namespace rq = rt::request;
namespace rs = rt::response;

class FormTest : public ClassesTest {
protected:
    void SetUp() override {
        ClassesTest::SetUp();
        // The scene is reset both before and after each test, so hooks one test installs never
        // reach the next.
        resetScene();
        addTestWindows(*h);
        addGroup(1, "Альфа");
        addGroup(2, "Бета");
        // The form called on a thread of its own with a request, over group `kod` (0: none loaded).
        h->addProcedure("Call", [this] {
            data::FileManager& fm = files().access(GRP);
            fm.open();
            // With kod 0 nothing is fetched, so a change request reports that no record was
            // chosen.
            if (kod != 0) {
                group().KOD = kod;
                fm.fetch(0);
            }
            *rt::GLOBALREQUEST = request;
            GroupForm();
            answers.push_back(*rt::GLOBALRESPONSE);
            fm.close();
        });
    }
    void TearDown() override {
        ClassesTest::TearDown();
        resetScene();
    }

    ui::Outcome call(Byte r, int group) {
        request = r;
        kod = group;
        return h->start("Call");
    }
    Lines takeTrace() { return std::exchange(scene().trace, {}); }

    Byte request = rq::Change;
    int kod = 1;
    std::vector<Byte> answers;
};

TEST_F(FormTest, ChangeSavesWhatTheFormShowsAfterAcceptingEveryControlInTabOrder) {
    // A handler of the pass changes a later control's variable: the later control then shows it, and it is saved.
    scene().formAccepted = [](GroupFormWindow& w) {
        // Runs only during OK's pass, and only when the key control is accepted, so NAME is
        // accepted afterwards already holding the new text.
        if (w.isField("?GRP:KOD") && w.acceptingAll()) group().NAME = "Изменено";
    };
    PLAY(call(rq::Change, 2));
    PLAY(h->expectStatus(2, "Изменить запись"));
    PLAY(h->expectValue("?GRP:NAME", "Бета"));
    PLAY(h->type("?GRP:KOD", "7"));
    takeTrace();
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("GroupForm"));
    // OK itself is traced first; then every bound control in tab order is traced with "(all)", and
    // the buttons are absent.
    EXPECT_EQ(takeTrace(), (Lines{"form ?OK Selected", "form ?OK Accepted", "form ?GRP:KOD Accepted (all)",
                                  "form ?GRP:NAME Accepted (all)", "form ?GRP:CHEK Accepted (all)"}));
    EXPECT_EQ(groups(), (Lines{"1 Альфа 1", "7 Изменено 1"}));
    EXPECT_EQ(answers, (std::vector<Byte>{rs::Completed}));
}

TEST_F(FormTest, InsertPrimesAndACancelledInsertGivesBackItsNumber) {
    PLAY(h->start("GroupList"));
    PLAY(h->press("?INSERT:2"));
    PLAY(h->expectValue("?MEM:NO", "1"));
    PLAY(h->press("?CANCEL"));
    PLAY(h->expectClosed("MemberForm"));
    PLAY(h->press("?INSERT:2"));
    // The number reserved by the cancelled insert is free again.
    PLAY(h->expectValue("?MEM:NO", "1"));
    // Both the reused number and the group value are in place before OK saves.
    PLAY(h->expectValue("?MEM:GRP", "1"));
    PLAY(h->press("?OK"));
    EXPECT_EQ(members(), (Lines{"1 1  1"}));
}

TEST_F(FormTest, CancelAfterChangesAsksFirst) {
    PLAY(call(rq::Change, 1));
    PLAY(h->type("?GRP:NAME", "Другое"));
    // An answer is queued before the question it answers; No keeps the form open.
    PLAY(h->answer("No"));
    PLAY(h->press("?CANCEL"));
    PLAY(h->expectMessage("Было редактирование!", "Выйти без сохранения?"));
    PLAY(h->expectWindow("GroupForm"));
    EXPECT_EQ(h->current()->control(h->current()->focused())->useName(), "?GRP:KOD") << "back at the first control";
    PLAY(h->answer("Yes"));
    // The close box asks the same question, and the queued Yes closes the form without saving.
    PLAY(h->close());
    PLAY(h->expectMessage("Было редактирование!", "Выйти без сохранения?"));
    PLAY(h->expectClosed("GroupForm"));
    EXPECT_EQ(groups(), (Lines{"1 Альфа 1", "2 Бета 1"}));
    EXPECT_EQ(answers, (std::vector<Byte>{rs::Cancelled}));

    // Without changes nothing is asked.
    PLAY(call(rq::Change, 1));
    PLAY(h->press("?CANCEL"));
    // Pressing cancel on an unchanged record closes the form without any message.
    PLAY(h->expectNoMessage());
    PLAY(h->expectClosed("GroupForm"));
}

// Another station changed the group while the form had it open: the refused OK takes the group as
// stored with this user's changes over it, naming a field without a caption by its name, and the
// next OK stores both.
TEST_F(FormTest, ASaveAnotherStationOvertookTakesTheStoredRecordWithThisUsersChangesOverIt) {
    PLAY(call(rq::Change, 2));
    PLAY(h->type("?GRP:NAME", "Гамма"));
    PLAY(h->press("?GRP:CHEK"));
    // The test thread's own managers play the other station, changing group 2 to code 3 named
    // Дельта while the form holds it.
    data::FileManager& other = files().access(GRP);  // another station, through its own managers
    other.open();
    group().KOD = 2;
    ASSERT_EQ(other.fetch(0), Level::Benign);
    group().KOD = 3;
    group().NAME = "Дельта";
    ASSERT_EQ(other.update(), Level::Benign);
    other.close();

    PLAY(h->press("?OK"));
    const Lines shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    // The first OK is refused; the second message names NAME by its field name, because that
    // control has no prompt.
    EXPECT_EQ(shown[0], "Запись не изменена: Запись изменена на другой станции.");
    EXPECT_EQ(shown[1], ": Форма показывает запись, как её сохранила другая станция, с вашими изменениями.\n"
                        "Поле «GRP:NAME» другая станция тоже изменила: в форме ваше значение.\n"
                        "Нажмите «Да», чтобы сохранить.");
    // KOD takes the stored 3, NAME keeps the user's Гамма, and CHEK keeps the user's toggle, so
    // the second OK saves "3 Гамма 0".
    PLAY(h->expectValue("?GRP:KOD", "3"));
    PLAY(h->expectValue("?GRP:NAME", "Гамма"));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("GroupForm"));
    EXPECT_EQ(groups(), (Lines{"1 Альфа 1", "3 Гамма 0"}));
    EXPECT_EQ(answers, (std::vector<Byte>{rs::Completed}));
}

TEST_F(FormTest, ARecordAnotherStationDeletedMeanwhileSaysItCannotBeSavedAndKeepsWhatWasTyped) {
    PLAY(call(rq::Change, 2));
    PLAY(h->type("?GRP:NAME", "Гамма"));
    data::FileManager& other = files().access(GRP);
    other.open();
    group().KOD = 2;
    ASSERT_EQ(other.fetch(0), Level::Benign);
    ASSERT_EQ(other.remove(), Level::Benign);
    other.close();

    PLAY(h->press("?OK"));
    // Reading the record again fails, so the typed text stays and the message names the cancel
    // button by its caption.
    EXPECT_EQ(messages(), (Lines{"Запись не изменена: Запись изменена на другой станции.",
                                 ": Запись удалена на другой станции, сохранить её нельзя.\nНажмите «Отмена»."}));
    PLAY(h->expectValue("?GRP:NAME", "Гамма"));
    // The record differs from what was loaded, so cancel asks, and this Yes lets it close.
    PLAY(h->answer("Yes"));
    PLAY(h->press("?CANCEL"));
    PLAY(h->expectClosed("GroupForm"));
    EXPECT_EQ(groups(), (Lines{"1 Альфа 1"}));
}

// The frame's close asks each window in turn and hears its answer: a form with an edit asks
// its question, a window over another of its thread closes, a list at the bottom agrees and stays.
TEST_F(FormTest, AWindowAskedAtTheFramesCloseAnswersWhetherItsUserKeepsIt) {
    std::vector<int> heard;
    h->addProcedure("Asker", [&heard] {
        ui::Window w(ui::WindowKind::Plain, "Asker");
        w.open();
        for (ui::Event e = w.nextEvent(); e.kind != ui::EventKind::CloseDown; e = w.nextEvent())
            if (e.kind == ui::EventKind::EndAnswered) heard.push_back(e.code);
    });
    PLAY(h->start("Asker"));
    const ui::WindowId asker = h->windowsOf("Asker").front()->id();
    // Asks the procedure's last window to end on Asker's behalf and lets events settle; the answer
    // reaches Asker as an EndAnswered code.
    const auto ask = [&](std::string_view procedure) {
        h->windowsOf(procedure).back()->askToEnd(asker);
        return h->settle();
    };
    PLAY(h->start("GroupList"));
    PLAY(h->press("?CHANGE"));
    PLAY(h->type("?GRP:NAME", "Другое"));
    PLAY(h->answer("No"));
    PLAY(ask("GroupForm"));
    PLAY(h->expectMessage("Было редактирование!", "Выйти без сохранения?"));
    PLAY(h->expectWindow("GroupForm"));
    // The user's No makes the form answer kEndKept.
    EXPECT_EQ(heard, std::vector<int>{ui::kEndKept});

    PLAY(h->answer("Yes"));
    PLAY(ask("GroupForm"));
    PLAY(h->expectMessage("Было редактирование!", "Выйти без сохранения?"));
    PLAY(h->expectClosed("GroupForm"));
    EXPECT_EQ(groups(), (Lines{"1 Альфа 1", "2 Бета 1"}));
    PLAY(h->window("GroupList"));
    PLAY(h->press("?QUERY"));
    PLAY(ask("QueryForm"));
    PLAY(h->expectClosed("QueryForm"));
    PLAY(ask("GroupList"));
    PLAY(h->expectWindow("GroupList"));
    PLAY(h->expectNoMessage());
    // The form that closed after Yes, the query form and the list at the bottom each answer 0, and
    // only the form and the query form close.
    EXPECT_EQ(heard, (std::vector<int>{ui::kEndKept, 0, 0, 0}));
}

TEST_F(FormTest, ViewShowsTheRecordReadOnlyAndOkOnlyCloses) {
    PLAY(call(rq::View, 2));
    PLAY(h->expectStatus(2, "View Record"));
    // NAME is among the view's read-only controls and CHEK is not, yet pressing CHEK still saves
    // nothing.
    EXPECT_TRUE(h->find("?GRP:NAME")->readOnly());
    EXPECT_FALSE(h->find("?GRP:CHEK")->readOnly());
    PLAY(h->press("?GRP:CHEK"));
    PLAY(h->press("?OK"));
    PLAY(h->expectClosed("GroupForm"));
    EXPECT_EQ(groups(), (Lines{"1 Альфа 1", "2 Бета 1"}));
    EXPECT_EQ(answers, (std::vector<Byte>{rs::Cancelled}));
}

TEST_F(FormTest, DeleteNeverOpensTheWindow) {
    // The first queued No refuses the delete and the second call's Yes confirms it; the window
    // opens for neither.
    PLAY(h->answer("No"));
    PLAY(call(rq::Delete, 2));
    PLAY(h->answer("Yes"));
    PLAY(call(rq::Delete, 2));
    EXPECT_EQ(scene().formsOpened, 0);
    EXPECT_EQ(messages(), (Lines{"Confirm Delete: Удалить запись?", "Confirm Delete: Удалить запись?"}));
    EXPECT_EQ(answers, (std::vector<Byte>{rs::Cancelled, rs::Completed}));
    EXPECT_EQ(groups(), (Lines{"1 Альфа 1"}));
}

TEST_F(FormTest, RequestsTheFormDoesNotOfferAndARecordThatIsGone) {
    // All three requests are refused by the form's own settings; the insert refusal carries a
    // different title from the other two.
    scene().form = [](GroupFormWindow& w) { w.offerRequests(false, false, false); };
    PLAY(call(rq::Insert, 0));
    PLAY(call(rq::Change, 1));
    PLAY(call(rq::Delete, 1));
    scene().form = {};
    // With the settings cleared, a change over no loaded record fails in retrieve and also answers
    // Cancelled.
    PLAY(call(rq::Change, 0));
    EXPECT_EQ(messages(), (Lines{"Ошибка доступа: This form cannot be used to insert a record",
                                 "Invalid Request: This form cannot be used to update a record",
                                 "Invalid Request: This form cannot be used to delete a record",
                                 "Record Retrieval Error: Error: (no record was chosen) attempting to access a record "
                                 "from the group file.  Returning to previous window."}));
    EXPECT_EQ(answers, (std::vector<Byte>(4, rs::Cancelled)));
}

TEST_F(FormTest, HistoryRecallsTheLastSavedRecordOfThisThreadOnly) {
    PLAY(h->start("GroupList"));
    PLAY(h->press("?INSERT"));
    PLAY(h->type("?GRP:KOD", "5"));
    PLAY(h->type("?GRP:NAME", "Пятая"));
    PLAY(h->press("?OK"));
    PLAY(h->press("?INSERT"));
    PLAY(h->focus("?GRP:NAME"));
    PLAY(h->key("", "Ctrl+H"));
    PLAY(h->expectValue("?GRP:NAME", "Пятая"));
    // KOD still shows 0 because history restores only the focused control.
    PLAY(h->expectValue("?GRP:KOD", "0"));  // only the focused control

    // The frame's history button reaches the form as an event posted by the frame.
    ui::Window frame(ui::WindowKind::Frame, "Main");
    ui::LayoutBuilder fb(frame);
    fb.toolbar([&] { fb.toolButton("?TOOLBAR:HISTORY", "history.ico", "История"); });
    frame.open();
    PLAY(h->window("GroupForm"));
    PLAY(h->focus("?GRP:KOD"));
    // The event carries the frame as its sender, and the form takes it as the history button.
    ui::Event e{ui::EventKind::Accepted, frame.idOf("?TOOLBAR:HISTORY")};
    e.from = frame.id();
    h->current()->post(e);
    PLAY(h->settle());
    PLAY(h->expectValue("?GRP:KOD", "5"));
    // KOD now differs from the loaded record, so cancelling asks, and Yes lets it close.
    PLAY(h->answer("Yes"));
    PLAY(h->press("?CANCEL"));

    // Another thread's form offers nothing.
    PLAY(call(rq::Change, 1));
    // This form runs on another thread, which has saved nothing, so Ctrl+H leaves NAME as loaded.
    PLAY(h->focus("?GRP:NAME"));
    PLAY(h->key("", "Ctrl+H"));
    PLAY(h->expectValue("?GRP:NAME", "Альфа"));
}

}  // namespace
}  // namespace vx::classes::testing
