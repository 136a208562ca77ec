// What the user does in the widgets reaches the model as the model defines it.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "platform/qt/list_view.h"
#include "platform/qt/tests/qt_fixture.h"
#include "platform/ui/desktop.h"

namespace vx::qt::testing {

namespace {

using namespace vx::ui;

// Globals the layout binds to ?NAME and ?FLAG; they last for the whole test program, so a value
// one test confirms stays for the tests after it.
Str gName(20, "");
Byte gFlag = 0;

// Builds a two-cell row, each cell holding a value and a default look.
ListRow row(std::string a, std::string b) { return ListRow{{{Value(std::move(a)), {}}, {Value(std::move(b)), {}}}}; }

// Layout shared by the fixture: a three-row list with row 0 current and four alerted keys, an
// entry, a read-only check and a button.
void browse(LayoutBuilder& b, Window&) {
    ListControl& l = b.list("?LIST", 3);
    ListModel& m = l.change();
    m.addColumn(ListColumn("Кличка", "@s10", 10));
    m.addColumn(ListColumn("Номер", "@s6", 6));
    m.setRows({row("Зорька", "1"), row("Майка", "2"), row("Ночка", "3")});
    m.setCurrent(0);
    // Keys registered with alert are reported as AlertKey events, as the expected logs show,
    // rather than being handled by the list.
    for (const char* k : {"Ctrl", "Shift+MouseLeft", "MouseRight", "Alt+K"}) l.alert(*Key::parse(k));
    b.entry("?NAME", gName, "@s20");
    b.check("?FLAG", "Флаг", gFlag).setReadOnly(true);
    b.button("?OK", "OK");
}

class InputTest : public QtTest {
protected:
    // Waits for the window to open and then clears the log, so each test sees only its own events;
    // the table is reached through the ListView.
    void SetUp() override {
        start({"Browse", WindowKind::Plain, browse});
        ASSERT_TRUE(pumpUntil([&] { return top("Browse") && logged("Browse: OpenWindow"); }));
        settle();
        log_.clear();
        table = static_cast<ListView*>(widget("Browse", "?LIST"))->table();
    }
    // Focuses w and sends it a KeyPress carrying the given native scan code; settle then lets the
    // model respond before the caller checks.
    void key(QWidget* w, int qtKey, Qt::KeyboardModifiers mods, quint32 scanCode) {
        w->setFocus(Qt::MouseFocusReason);
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, scanCode, 0, 0);
        QApplication::sendEvent(w, &press);
        settle();
    }
    // Centre of a cell in viewport coordinates, the coordinates mouseClick on the viewport
    // expects.
    QPoint cell(int row, int column) { return table->visualRect(table->model()->index(row, column)).center(); }

    QTableView* table = nullptr;
};

TEST_F(InputTest, ListKeysAndClicksReachTheModelWithTheirModifiers) {
    // Down moves the model's current row to 1, and the view's selection follows.
    key(table, Qt::Key_Down, Qt::NoModifier, 116);
    EXPECT_EQ(window("Browse")->as<ListControl>("?LIST")->model().current(), 1);
    EXPECT_TRUE(table->selectionModel()->isRowSelected(1, {}));
    key(table, Qt::Key_Down, Qt::NoModifier, 116);
    // The third Down starts on the last row, so it yields ScrollDown instead of a new selection.
    key(table, Qt::Key_Down, Qt::NoModifier, 116);  // past the last row: the owner pages
    // The expected log reads Alt+K, so the key is recognised even though the layout gives a
    // different character.
    key(table, 0x041B, Qt::AltModifier, 45);        // Alt+K typed with a Russian layout
    key(table, Qt::Key_Control, Qt::ControlModifier, 37);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, cell(0, 1));
    settle();
    QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier, cell(1, 0));
    settle();
    // Each alerted click first selects the clicked row and then reports the alert with that row;
    // Ctrl is reported on its own.
    const Log expected{"Browse: NewSelection ?LIST row 1",
                       "Browse: NewSelection ?LIST row 2",
                       "Browse: ScrollDown ?LIST",
                       "Browse: AlertKey ?LIST Alt+K",
                       "Browse: AlertKey ?LIST Ctrl",
                       "Browse: NewSelection ?LIST row 0",
                       "Browse: AlertKey ?LIST Shift+MouseLeft row 0",
                       "Browse: NewSelection ?LIST row 1",
                       "Browse: AlertKey ?LIST MouseRight row 1"};
    EXPECT_EQ(log_, expected);
}

TEST_F(InputTest, AnAlertedClickOnAnEmptyListReachesTheWindow) {
    // Empties the list; requestStep followed by settle pushes the change to the view before
    // clicking.
    window("Browse")->as<ListControl>("?LIST")->change().setRows({});
    frontEnd_.loop().requestStep();
    settle();
    // On an empty list only the Shift click is alerted (with no row); the plain click logs nothing
    // and the current row stays -1.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, table->viewport()->rect().center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->viewport()->rect().center());
    settle();
    const Log expected{"Browse: AlertKey ?LIST Shift+MouseLeft"};
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(window("Browse")->as<ListControl>("?LIST")->model().current(), -1);
}

// Counts the paintings of a widget.
class PaintCounter : public QObject {
public:
    // Installs itself as an event filter on w; it counts Paint events and returns false, so every
    // event still reaches the widget.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A wide list scrolled sideways, its rows refilled by its owner: in the same shape (a mark set
// on the highlighted row) and in another (a shorter page). The view keeps its columns where they
// were and draws the change without waiting for another event.
TEST_F(InputTest, ARefilledListKeepsItsColumnsScrolledAndIsDrawnAtOnce) {
    ListModel& m = window("Browse")->as<ListControl>("?LIST")->change();
    std::vector<ListColumn> wide;
    // Twelve columns, wide enough for the list to need a horizontal scroll bar.
    for (int c = 0; c < 12; ++c) wide.emplace_back("Графа " + std::to_string(c + 1), "@s20", 20);
    m.setColumns(wide);
    // rows(count, marked): cell text numbers run r*12+c, so row 1, column 2 reads "ячейка 14"; the
    // marked row gets style 1 on its first cell, and -1 marks none.
    const auto rows = [](int count, int marked) {
        std::vector<ListRow> out;
        for (int r = 0; r < count; ++r) {
            ListRow row;
            for (int c = 0; c < 12; ++c) row.cells.push_back({Value("ячейка " + std::to_string(r * 12 + c)), {}});
            if (r == marked) row.cells[0].look.style = 1;
            out.push_back(row);
        }
        return out;
    };
    m.setRows(rows(3, -1));
    m.setCurrent(1);
    frontEnd_.loop().requestStep();
    settle();
    QScrollBar* across = table->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0) << "the columns are wider than the list";
    // Scrolls halfway; the value read back is the position each refill must keep.
    across->setValue(across->maximum() / 2);
    const int scrolled = across->value();

    struct Refill {
        const char* what;
        int rows;
    };
    for (const Refill r : {Refill{"a mark on the highlighted row", 3}, Refill{"a shorter page", 2}}) {
        // A fresh counter for each refill, so only the paints caused by that refill count.
        PaintCounter painted(table->viewport());
        m.setRows(rows(r.rows, 1));
        m.setCurrent(1);
        // noteChanged and requestStep hand the change to the view; the paint must follow with no
        // further input.
        window("Browse")->noteChanged(window("Browse")->idOf("?LIST"));
        frontEnd_.loop().requestStep();
        EXPECT_TRUE(pumpUntil([&] { return painted.paints > 0; })) << r.what << ": drawn at once";
        EXPECT_EQ(table->model()->rowCount(), r.rows) << r.what;
        EXPECT_EQ(across->value(), scrolled) << r.what;
        // Row 1 stays selected after each refill.
        EXPECT_TRUE(table->selectionModel()->isRowSelected(1, {})) << r.what;
    }
}

TEST_F(InputTest, TypingIsConfirmedByEnterAndAButtonTakesTheFocusBeforeItIsPressed) {
    auto* name = static_cast<QLineEdit*>(widget("Browse", "?NAME"));
    name->setFocus(Qt::MouseFocusReason);
    settle();
    // Each character is sent as a key press with key code 0 and only text, as typing would.
    for (QChar ch : QString("Ласточка")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(name, &press);
    }
    settle();
    // Typed text stays in the widget and is not written to gName until Enter confirms it.
    EXPECT_EQ(gName.str(), "") << "not confirmed yet";
    key(name, Qt::Key_Return, Qt::NoModifier, 36);
    EXPECT_EQ(gName.str(), "Ласточка");
    QTest::mouseClick(widget("Browse", "?OK"), Qt::LeftButton);
    settle();
    // Enter gives the entry Selected then Accepted; the click gives the button Selected before its
    // Accepted.
    const Log expected{"Browse: Selected ?NAME", "Browse: Accepted ?NAME", "Browse: Selected ?OK",
                       "Browse: Accepted ?OK"};
    EXPECT_EQ(log_, expected);
}

TEST_F(InputTest, ARefusedClickLeavesTheWidgetAsTheModelHasIt) {
    auto* flag = static_cast<QCheckBox*>(widget("Browse", "?FLAG"));
    QTest::mouseClick(flag, Qt::LeftButton);
    settle();
    // The check is read-only, so the click is refused and the widget goes back to the model's 0.
    EXPECT_EQ(gFlag, 0);
    EXPECT_FALSE(flag->isChecked());
}

// A form opened on a window's thread holds that window only; the windows of other threads stay live.
TEST_F(InputTest, AFormOnTheCallersThreadDisablesOnlyTheCaller) {
    // The Caller's handler runs a form on its own thread: it builds, lays out and opens a Window,
    // then feeds each nextEvent to the form's handler until the form closes.
    start({"Caller", WindowKind::Plain, [](LayoutBuilder& b, Window&) { b.button("?FORM", "Форма"); },
           [this](Window&, const Event& e) {
               if (e.kind != EventKind::Accepted) return;
               TestProc form{"Form", WindowKind::Plain,
                             [](LayoutBuilder& b, Window&) { b.button("?CLOSE", "Закрыть"); },
                             [](Window& w, const Event& fe) {
                                 if (fe.kind == EventKind::Accepted) w.close();
                             }};
               Window w(form.kind, form.procedure);
               LayoutBuilder fb(w);
               form.layout(fb, w);
               w.open();
               while (w.isOpen()) form.handler(w, w.nextEvent());
           }});
    ASSERT_TRUE(pumpUntil([&] { return top("Caller") != nullptr; }));
    settle();
    QTest::mouseClick(widget("Caller", "?FORM"), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return top("Form") != nullptr; }));
    settle();
    // Only the caller is disabled; Browse and the form itself stay enabled.
    EXPECT_FALSE(widget("Caller", "?FORM")->isEnabled());
    EXPECT_TRUE(widget("Browse", "?OK")->isEnabled());
    EXPECT_TRUE(widget("Form", "?CLOSE")->isEnabled());

    QTest::mouseClick(widget("Form", "?CLOSE"), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return window("Form") == nullptr; }));
    settle();
    // Once the form has closed, the caller's button is enabled again.
    EXPECT_TRUE(widget("Caller", "?FORM")->isEnabled());
}

TEST_F(InputTest, WindowTimersFireThroughTheEventLoop) {
    start({"Ticking", WindowKind::Plain, [](LayoutBuilder& b, Window& w) {
               b.prompt("Часы");
               // The timer set from the layout is delivered as a Timer event through the event
               // loop.
               w.setTimer(5);
           }});
    EXPECT_TRUE(pumpUntil([&] { return logged("Ticking: Timer"); }));
}

// A name longer than its display shows its start, not its end.
TEST_F(InputTest, ADisplayedTextShowsItsStart) {
    // Static, so the bound value outlives the layout lambda that refers to it.
    static Str farm(40, "Молочно-товарная ферма имени Первого мая");
    start({"Narrow", WindowKind::Plain, [](LayoutBuilder& b, Window&) { b.display("?FER:NAME", farm, "@s40"); }});
    ASSERT_TRUE(pumpUntil([&] { return widget("Narrow", "?FER:NAME") != nullptr; }));
    settle();
    auto* line = static_cast<QLineEdit*>(widget("Narrow", "?FER:NAME"));
    ASSERT_FALSE(line->text().isEmpty());
    // Cursor position 0 keeps the start of the long text in view.
    EXPECT_EQ(line->cursorPosition(), 0);
}

// A number entry refuses a letter as it is typed, as the model does, so the widget never shows
// what the model would not take; a number its field cannot hold reaches the model at Enter and
// is refused there (Refused, for the window to say what the entry takes), shown in red.
TEST_F(InputTest, ANumberEntryTakesNoLettersAndRefusesWhatItsFieldCannotHold) {
    // Static, so the entry's bound value outlives the layout lambda.
    static Dec holding(3, 0);
    start({"Farm", WindowKind::Plain, [](LayoutBuilder& b, Window&) { b.entry("?FER:IDHOZ", holding, "@n_2b"); }});
    ASSERT_TRUE(pumpUntil([&] { return widget("Farm", "?FER:IDHOZ") != nullptr; }));
    settle();
    auto* entry = static_cast<QLineEdit*>(widget("Farm", "?FER:IDHOZ"));
    const auto typeText = [&](const QString& text) {
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(entry, &press);
        }
        settle();
    };
    entry->setFocus(Qt::MouseFocusReason);
    settle();
    // The letter is dropped as it is typed and the digit kept, so the widget shows only "1".
    typeText("№1");
    EXPECT_EQ(entry->text(), "1");
    key(entry, Qt::Key_Return, Qt::NoModifier, 36);
    EXPECT_EQ(holding.toInt(), 1);

    // Appending "000" makes "1000", which the field cannot hold: Enter logs Refused, the model
    // keeps 1, and the widget keeps the text drawn in red.
    typeText("000");
    key(entry, Qt::Key_Return, Qt::NoModifier, 36);
    EXPECT_TRUE(logged("Farm: Refused ?FER:IDHOZ"));
    EXPECT_EQ(holding.toInt(), 1);
    EXPECT_EQ(entry->text(), "1000");
    EXPECT_EQ(entry->palette().color(QPalette::Text), QColor(Qt::red));
}

TEST_F(InputTest, TheCloseBoxAsksTheWindowToClose) {
    // Closing the top-level widget is reported to the window as CloseWindow, and the window then
    // goes away.
    top("Browse")->close();
    EXPECT_TRUE(pumpUntil([&] { return window("Browse") == nullptr; }));
    EXPECT_TRUE(logged("Browse: CloseWindow"));
}

}  // namespace

}  // namespace vx::qt::testing
