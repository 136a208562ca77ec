/*
 * Tests how entry, check, option, drop-list and spin controls in a headless harness show their
 * bound variables through pictures, and how confirmed typing, refusals and choices reach those
 * variables. The fixture builds one form with a control for each field of Vars, registers it with
 * the harness, starts it and clears the log, so each test sees only its own events. The form's
 * handler overwrites two variables on a User event, standing for program changes made while the
 * user types. Tests drive the harness by use-name and then compare the shown text, the variable
 * and the logged event sequence.
 */
#include <gtest/gtest.h>

#include "platform/ui/desktop.h"
#include "platform/ui/tests/test_window.h"

namespace vx::ui {
namespace {

using testing::Log;
using testing::TestWindow;

// The variables the fixture's controls are bound to; their values after SetUp are the starting
// point every fixture test assumes.
struct Vars {
    Dec id{9, 1};
    Long date = 0;
    Str name{5};
    Byte chek = 1;
    Byte sex = 2;
    Str field{15};
    Dec spiw{3, 0};
};

class BindingDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        // A mantissa of 125 with one place is shown as "12.5" in
        // ControlsShowTheirVariablesThroughPictures.
        v.id = Decimal::fromMantissa(125, 1);
        // The arguments are month, day, year: this shows as "08.12.2026", and typing "1.2.2027"
        // later equals makeDate(2, 1, 2027).
        v.date = makeDate(12, 8, 2026);
        v.name = "Рыжая";
        v.field = "По фамилии";
        v.spiw = 9;
        // The layout lambda binds each control to a field of v, the log pointer records the form's
        // events, and the last lambda is the form's own event handler.
        TestWindow form{"Form",
                        [this](LayoutBuilder& b) {
                            b.grid(2, [&] {
                                b.entry("?ID", v.id, "@n_8.1b");
                                b.entry("?DATE", v.date, "@d6.b");
                                b.entry("?NAME", v.name, "@s5");
                                b.check("?CHEK", "Выделено", v.chek);
                                b.option("?SEX", v.sex, [&] {
                                    b.radio("?SEX:1", "&Бык", Value(1));
                                    b.radio("?SEX:2", "&Корова", Value(2));
                                });
                                // The items are separated by '|', so "По адресу" is not among them
                                // and ChoicesSetTheirVariables expects choosing it to fail.
                                b.dropList("?FIELD", v.field, "|Произвольный|По фамилии");
                                // A range of 4 to 14: two Up presses from 9 give 11, and a typed
                                // 20 is brought to 14.
                                b.spin("?SPIW", v.spiw, "@n2", 4, 14);
                                b.button("?OK", "&Да");
                            });
                        },
                        &log,
                        [this](Window&, const Event& e) {
                            // Changes the program makes while the user may be typing elsewhere.
                            if (e.kind == EventKind::User) {
                                v.id = 0;
                                v.name = "Пёстр";
                            }
                        }};
        h.addProcedure("Form", form);
        PLAY(h.start("Form"));
        // The start's own events are dropped, so each test's expected log begins with its first
        // action.
        log.clear();
    }

    // Members are destroyed in reverse order, so the harness goes before the log and variables its
    // form was given.
    Vars v;
    Log log;
    headless::Harness h;
};

TEST_F(BindingDisplay, ControlsShowTheirVariablesThroughPictures) {
    EXPECT_EQ(h.value("?ID"), "12.5");
    EXPECT_EQ(h.value("?DATE"), "08.12.2026");
    EXPECT_EQ(h.value("?NAME"), "Рыжая");
    // A checked box shows its variable's value, 1.
    EXPECT_EQ(h.value("?CHEK"), "1");
    // An option shows the text of the radio whose value matches the variable, here 2.
    EXPECT_EQ(h.value("?SEX"), "&Корова");
    EXPECT_EQ(h.value("?FIELD"), "По фамилии");
    EXPECT_EQ(h.value("?SPIW"), "9");
}

TEST_F(BindingDisplay, ConfirmedTextReachesTheVariableThroughItsPicture) {
    const struct {
        const char* control;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"?ID", "7,25", "7.3"},               // a comma is a decimal point; the field rounds to its place
        {"?ID", "", ""},                      // empty is zero, shown blank
        {"?DATE", "1.2.2027", "01.02.2027"},  // one-digit day and month
        {"?NAME", "Длинное имя", "Длинн"},    // cut to the picture
    };
    // Each case types and confirms, then checks what the entry shows afterwards, which can differ
    // from the typed text after rounding, padding or cutting.
    for (const auto& c : cases) {
        PLAY(h.type(c.control, c.typed));
        PLAY(h.expectValue(c.control, c.shown));
    }
    // The empty "?ID" case was the last to write id, so it holds zero rather than 7.25 rounded.
    EXPECT_EQ(v.id.value(), Decimal(0));
    EXPECT_EQ(v.date, makeDate(2, 1, 2027));
    EXPECT_EQ(v.name.str(), "Длинн");
    EXPECT_EQ(log.back(), "Accepted ?NAME");
}

TEST_F(BindingDisplay, TextThatDoesNotFitStaysForCorrectionAndChangesNothing) {
    // 31 February does not exist, so confirming is refused and the date keeps 12 August 2026.
    PLAY(h.type("?DATE", "31.02.2026"));
    EXPECT_EQ(v.date, makeDate(12, 8, 2026));
    EXPECT_EQ(h.value("?DATE"), "31.02.2026");
    EXPECT_TRUE(h.find("?DATE") && static_cast<EntryControl*>(h.find("?DATE"))->rejected());
    // No Accepted follows the refusal, because the variable was never written.
    EXPECT_EQ(log, (Log{"Selected ?DATE", "Refused ?DATE"}));  // the window can say what the entry takes
    EXPECT_EQ(static_cast<EntryControl*>(h.find("?DATE"))->refusal(), "Допустима дата в виде дд.мм.гггг.");
    // The focus cannot leave while the text does not fit.
    EXPECT_FALSE(h.press("?OK"));
    EXPECT_EQ(h.current()->focused(), h.current()->idOf("?DATE"));

    // Retyping replaces the refused text; a real date is then accepted and ends the refusal.
    PLAY(h.type("?DATE", "28.02.2026"));
    EXPECT_EQ(v.date, makeDate(2, 28, 2026));
    EXPECT_EQ(log.back(), "Accepted ?DATE");
}

// Uses no fixture: three number entries over a Dec, a Long and a Byte, checked against both their
// picture and what their variable can hold.
TEST(NumberEntries, ANumberItsFieldCannotHoldIsRefusedAndTheFieldKeepsItsValue) {
    Dec building{3, 0};
    Long id = 7;
    Byte count = 1;
    TestWindow form{"Numbers", [&](LayoutBuilder& b) {
                        // The picture is wider than the variable, so the refusal names the
                        // variable's three digits, not the picture's width.
                        b.entry("?KORP", building, "@n14");
                        b.entry("?ID", id, "@n-14");
                        b.entry("?BYTE", count, "@n-6");
                    }};
    headless::Harness h;
    h.addProcedure("Numbers", form);
    PLAY(h.start("Numbers"));
    // The expected refusal texts; each case either is taken or must give exactly one of these.
    const char* threeDigits = "Допустимо число не длиннее 3 цифр.";
    const char* aLong = "Допустимо число от -2147483648 до 2147483647.";
    const char* aByte = "Допустимо число от 0 до 255.";
    const struct {
        const char* control;
        const char* typed;
        bool taken;
        const char* refusal;  // what the entry says it takes
    } cases[] = {
        {"?KORP", "999", true, ""},
        {"?KORP", "1000", false, threeDigits},
        {"?KORP", "99999999999", false, threeDigits},
        {"?KORP", "1-2", false, threeDigits},  // no number, though each character could be on the way to one
        {"?ID", "2147483647", true, ""},
        {"?ID", "2147483648", false, aLong},
        {"?ID", "-2147483649", false, aLong},
        {"?BYTE", "255", true, ""},
        {"?BYTE", "256", false, aByte},
        {"?BYTE", "-5", false, aByte},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " typed " + c.typed);
        // Each case starts from known values, so a refused case can be checked by the variable
        // still holding 5, 7 or 1.
        building = 5;
        id = 7;
        count = 1;
        // The return value is ignored; whether the text was taken is read from the entry's
        // rejected flag below.
        h.type(c.control, c.typed);
        auto* entry = static_cast<EntryControl*>(h.find(c.control));
        EXPECT_EQ(!entry->rejected(), c.taken);
        if (!c.taken) EXPECT_EQ(entry->refusal(), c.refusal);
        // Stored values are compared as integer text, so a taken case must store exactly what was
        // typed, e.g. "2147483647".
        const std::string stored = std::string(c.control) == "?KORP" ? std::to_string(building.toInt())
                                   : std::string(c.control) == "?ID" ? std::to_string(id)
                                                                     : std::to_string(count);
        EXPECT_EQ(stored, c.taken ? std::string(c.typed) : std::string(c.control) == "?KORP" ? "5"
                                                          : std::string(c.control) == "?ID"  ? "7"
                                                                                             : "1");
        // Clearing the rejected flag first lets showVariable drop the refused text, so the next
        // case types into a clean entry.
        entry->discardTyping();
    }
}

// Typing is left unconfirmed while the program's User event changes id and name; settling the loop
// then shows every variable except the one being typed into.
TEST_F(BindingDisplay, AfterEachEventEveryControlShowsItsVariableExceptTyping) {
    Window& w = *h.current();
    PLAY(input::type(w, w.idOf("?NAME"), "Белка"));
    desktop().post(w.id(), Event{EventKind::User});
    PLAY(h.settle());

    // Zero under a picture with b shows blank, as in the empty "?ID" case.
    EXPECT_EQ(h.value("?ID"), "");         // the program's new value is shown
    EXPECT_EQ(h.value("?NAME"), "Белка");  // the user's typing is not overwritten
    EXPECT_EQ(v.name.str(), "Пёстр");
    // Enter confirms the pending typing, which overwrites the program's "Пёстр".
    PLAY(h.key("", "Enter"));
    EXPECT_EQ(v.name.str(), "Белка");
    // DISPLAY drops what was typed and not confirmed.
    PLAY(input::type(w, w.idOf("?NAME"), "Лиса"));
    // DISPLAY on one control drops its typing and shows the variable again, so the confirmed
    // "Белка" returns.
    w.display(w.idOf("?NAME"));
    EXPECT_EQ(h.value("?NAME"), "Белка");
}

TEST_F(BindingDisplay, ChoicesSetTheirVariables) {
    // Pressing the box flips its variable from 1 to 0.
    PLAY(h.press("?CHEK"));
    EXPECT_EQ(v.chek, 0);
    PLAY(h.choose("?SEX", "Бык"));
    EXPECT_EQ(v.sex, 1);
    EXPECT_EQ(h.value("?SEX"), "&Бык");
    PLAY(h.choose("?FIELD", "Произвольный"));
    EXPECT_EQ(v.field.str(), "Произвольный");
    EXPECT_FALSE(h.choose("?FIELD", "По адресу"));
    PLAY(h.key("?SPIW", "Up Up"));
    EXPECT_EQ(v.spiw.value(), Decimal(11));
    PLAY(h.type("?SPIW", "20"));  // beyond the range: its end
    EXPECT_EQ(v.spiw.value(), Decimal(14));

    // Selecting a radio logs the radio's own use-name, but Accepted names the option group; each
    // Up logs its own NewSelection.
    EXPECT_EQ(log, (Log{"Selected ?CHEK", "Accepted ?CHEK", "Selected ?SEX:1", "Accepted ?SEX", "Selected ?FIELD",
                        "NewSelection ?FIELD", "Accepted ?FIELD", "Selected ?SPIW", "NewSelection ?SPIW",
                        "NewSelection ?SPIW", "Accepted ?SPIW"}));
}

}  // namespace
}  // namespace vx::ui
