// The frame's close with the program's own windows: a passport form holding an
// unsaved edit asks before the program ends, and "Нет" keeps it and the program.

#include <gtest/gtest.h>

#include <functional>

#include "app/frame/main_frame.h"
#include "app/program_windows.h"
#include "dictionary/database_folder.h"
#include "dictionary/names.h"
#include "platform/runtime/threads.h"
#include "platform/ui/desktop.h"
#include "tests/records_fixture.h"

namespace vx::frame {
namespace {

using vx::testing::Lines;

// Runs the real frame over the program's window table, with one holding, farm, species, group and
// a single stored passport "A-1".
class FrameExitTest : public vx::testing::RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The database folder is chosen under the fixture's dir before any record is added.
        dct::chooseDatabaseFolder(dir.string() + "/");
        // Rows without a procedure are left unregistered, just as the frame leaves their items
        // doing nothing.
        for (const windows::Window& w : app::programWindows().rows())
            if (w.procedure) h->addProcedure(std::string(w.name), w.procedure, w.stack);
        h->addProcedure("Main", [] { Main(app::programWindows()); });
        addHolding(1, "Заря");
        addFarm(1, 1, "Луговая");
        addSpecies(1, "КРС");
        addGroup(11, 1, "Коровы");
        // The lambda fills VIDANIM on the passport before it is stored.
        addPassport(1, 1, 1, "A-1", [] { dct::PAS->VIDANIM = 1; });
    }

    // Reads every passport's IDANIM on the harness thread. The tests expect only {"A-1"}, which
    // shows that no edit was saved.
    Lines passports() {
        Lines out;
        onThread([&] {
            out = vx::testing::all(dct::Access::PASPORT, dct::PASPORT, [] { return dct::PAS->IDANIM.str(); });
        });
        return out;
    }

    // The frame with the register and a journal beside it.
    void openTheRegister() {
        // Starting Main also starts BrowseBD, which is why BrowseBD appears among the windows that
        // must stay open.
        PLAY(h->start("Main"));
        PLAY(h->start("BrowseVPO"));
        PLAY(h->start("Browsehoz"));
    }
    // A new passport typed into its form, over the register.
    void openAnEditedPassport() {
        openTheRegister();
        // "?INSERT:2" on the register opens Updatepasport for a new record; typing a number into
        // it makes the form count as edited.
        PLAY(h->press("?INSERT:2"));
        PLAY(h->expectWindow("Updatepasport"));
        PLAY(h->type("?PAS:IDANIM", "A-7"));
    }

    // True when any desktop window runs the named procedure.
    static bool open(std::string_view procedure) {
        for (const ui::Window* w : ui::desktop().windows())
            if (w->procedure() == procedure) return true;
        return false;
    }
};

TEST_F(FrameExitTest, AnEditedFormAsksAndNoKeepsItAndTheProgram) {
    openAnEditedPassport();
    struct Close {
        const char* how;
        std::function<ui::Outcome()> close;
    };
    // Both paths lead to the frame's close request, which asks each other window in turn.
    const Close closes[] = {{"Выход", [&] { return h->menu({"  Файл  ", "Выход"}); }},
                            {"the close box", [&] { return h->close(); }}};
    for (const Close& c : closes) {
        SCOPED_TRACE(c.how);
        PLAY(h->window("Main"));
        // The answer is queued before the close, so the form's question gets "Нет". The second
        // pass then proves that the frame asks again after a kept window.
        PLAY(h->answer("No"));
        PLAY(c.close());
        PLAY(h->expectMessage("Было редактирование!", "Выйти без сохранения?"));
        for (const char* kept : {"Main", "Updatepasport", "Browsehoz", "BrowseVPO", "BrowseBD"})
            EXPECT_TRUE(open(kept)) << kept;
        ASSERT_NE(ui::desktop().activeWindow(), nullptr);
        EXPECT_EQ(ui::desktop().activeWindow()->procedure(), "Updatepasport") << "the form came to the front";
        PLAY(h->window("Updatepasport"));
        PLAY(h->expectValue("?PAS:IDANIM", "A-7"));
    }

    // Asked again, "Да" leaves the form as its cancel does, and the program ends.
    PLAY(h->window("Main"));
    // With "Да" the form closes without saving, the remaining windows are asked, none of them
    // asks, and the program ends with no windows and no threads.
    PLAY(h->answer("Yes"));
    PLAY(h->menu({"  Файл  ", "Выход"}));
    PLAY(h->expectMessage("Было редактирование!", "Выйти без сохранения?"));
    PLAY(h->expectNoMessage());
    EXPECT_TRUE(ui::desktop().windows().empty());
    EXPECT_EQ(rt::threadCount(), 0u);
    EXPECT_EQ(passports(), Lines{"A-1"});
}

// A form left as it opened, and the desktop's ending signals, close without asking.
TEST_F(FrameExitTest, WithoutAnEditOrAtTheDesktopsEndTheProgramEndsWithoutAWord) {
    const struct {
        const char* what;
        std::function<void()> open, end;
    } cases[] = {{"a stored passport opened and left",
                  [&] {
                      openTheRegister();
                      // "?CHANGE:2" opens the stored passport unedited, so closing must not ask.
                      PLAY(h->press("?CHANGE:2"));
                      PLAY(h->expectWindow("Updatepasport"));
                      // Switching back to Main makes the menu that follows the frame's own.
                      PLAY(h->window("Main"));
                  },
                  [&] { PLAY(h->menu({"  Файл  ", "Выход"})); }},
                 {"an edited passport at the desktop's end", [&] { openAnEditedPassport(); },
                  [&] {
                      // Ending the desktop closes every window without asking, even with the
                      // edited form open.
                      ui::desktop().closeDown();
                      PLAY(h->settle());
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh fixture, tearing down whatever the previous case, or
        // gtest's own SetUp, left behind.
        TearDown();
        SetUp();
        c.open();
        c.end();
        PLAY(h->expectNoMessage());
        EXPECT_TRUE(ui::desktop().windows().empty());
        EXPECT_EQ(rt::threadCount(), 0u);
        EXPECT_EQ(passports(), Lines{"A-1"});
    }
}

}  // namespace
}  // namespace vx::frame
