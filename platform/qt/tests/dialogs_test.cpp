// Dialogs are shown without a nested event loop: the asking thread waits for the
// answer while the other windows go on.

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <optional>

#include "platform/core/dates.h"
#include "platform/qt/dialog_views.h"
#include "platform/qt/tests/qt_fixture.h"
#include "platform/ui/dialogs.h"

namespace vx::qt::testing {

namespace {

using namespace vx::ui;

// Returns the first visible top-level widget that casts to D, or nullptr when there is none, so a
// hidden leftover of the same type is never picked up.
template <class D>
D* shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// Fixture that adds to QtTest a two-window scene in which one window asks a question from its own
// thread.
class DialogsTest : public QtTest {
protected:
    // A window whose ?ASK button runs `ask` on its thread and logs what it returns, its centre at
    // `centre` when given.
    void asker(std::function<std::string()> ask, std::optional<QPoint> centre = std::nullopt) {
        // The handler logs only on Accepted, and ask() runs on the asking window's thread, so
        // "answer ..." is logged only once the dialog it opens has been answered.
        start({"Asker", WindowKind::Plain, [](LayoutBuilder& b, Window&) { b.button("?ASK", "Спросить"); },
               [this, ask](Window&, const Event& e) {
                   if (e.kind == EventKind::Accepted) log_.push_back("answer " + ask());
               }});
        // A second window with no handler, used to show that the rest of the interface still takes
        // input while a question waits.
        start({"Other", WindowKind::Plain, [](LayoutBuilder& b, Window&) { b.button("?GO", "Дальше"); }});
        // Both windows must exist before widgets are looked up or moved, and settle lets their
        // geometry take effect.
        ASSERT_TRUE(pumpUntil([&] { return top("Asker") && top("Other"); }));
        settle();
        if (centre) {
            // Moving by the wanted centre minus the frame's centre, added to pos(), puts the
            // frame's centre on centre; e.g. centre (500,400), frame centre (300,250) and pos
            // (200,150) give a move to (400,300), which shifts the frame centre by (200,150) to
            // (500,400).
            top("Asker")->move(*centre - top("Asker")->frameGeometry().center() + top("Asker")->pos());
            settle();
        }
        // The click returns without waiting for an answer, so asker returns while the dialog is
        // still open and the test can inspect it.
        QTest::mouseClick(widget("Asker", "?ASK"), Qt::LeftButton);
        settle();
    }
};

TEST_F(DialogsTest, AQuestionWaitsForItsAnswerWhileOtherWindowsStayLive) {
    // Maps Yes to "yes" and any other answer to "no", so the log shows which button closed the
    // box.
    asker([] {
        return messageBox("Подтверждение", "Удалить запись?|Её нельзя будет вернуть.", rt::Buttons::YesNo) ==
                       rt::Answer::Yes
                   ? std::string("yes")
                   : std::string("no");
    });
    QMessageBox* box = nullptr;
    // The assignment inside the predicate keeps the box that was found for the checks that follow.
    ASSERT_TRUE(pumpUntil([&] { return (box = shown<QMessageBox>()) != nullptr; }));
    // The '|' in the message arrives in the box as a line break.
    EXPECT_EQ(box->text(), "Удалить запись?\nЕё нельзя будет вернуть.");
    EXPECT_EQ(box->windowTitle(), "Подтверждение");
    // While its question waits, the asking window's button is disabled.
    EXPECT_FALSE(widget("Asker", "?ASK")->isEnabled());

    // The other window still handles a click and logs it while the question is open.
    QTest::mouseClick(widget("Other", "?GO"), Qt::LeftButton);
    EXPECT_TRUE(pumpUntil([&] { return logged("Other: Accepted ?GO"); })) << ::testing::PrintToString(log_);

    // Answering Yes releases the asking thread, which logs the answer; settle then lets the button
    // be enabled again before it is checked.
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    EXPECT_TRUE(pumpUntil([&] { return logged("answer yes"); }));
    settle();
    EXPECT_TRUE(widget("Asker", "?ASK")->isEnabled());
}

TEST_F(DialogsTest, TheCalendarStartsAtTheGivenDateAndAnswersTheChosenDay) {
    asker([] {
        // makeDate takes month, day, year, as the expected QDate(2026, 3, 15) shows.
        const auto day = calendarDialog("Дата обработки", makeDate(3, 15, 2026));
        return day ? std::to_string(dayOf(*day)) + "." + std::to_string(monthOf(*day)) + "." +
                         std::to_string(yearOf(*day))
                   : std::string("none");
    });
    QDialog* dialog = nullptr;
    // Looks for a visible QDialog holding a QCalendarWidget; if several match, the last one in the
    // list wins.
    ASSERT_TRUE(pumpUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->findChild<QCalendarWidget*>()) dialog = d;
        return dialog != nullptr;
    }));
    EXPECT_EQ(dialog->windowTitle(), "Дата обработки");
    auto* calendar = dialog->findChild<QCalendarWidget*>();
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 15));
    // The answer is the day selected at accept time, not the starting one, and it is logged as
    // day.month.year without padding: 20.3.2026.
    calendar->setSelectedDate(QDate(2026, 3, 20));
    dialog->accept();
    EXPECT_TRUE(pumpUntil([&] { return logged("answer 20.3.2026"); }));
}

TEST_F(DialogsTest, ACancelledFileDialogAnswersNoPath) {
    asker(
        [] { return fileDialog("Файл для импорта", "Все файлы|*.*|Файлы Excel|*.xls;*.xlsx").value_or("cancelled"); });
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (dialog = shown<QFileDialog>()) != nullptr; }));
    // Each name|pattern pair becomes "name (patterns)" with ';' turned into a space, and a table
    // filter not in the argument comes first.
    EXPECT_EQ(dialog->nameFilters(),
              QStringList({"Таблицы (*.xls *.xlsx *.ods)", "Все файлы (*.*)", "Файлы Excel (*.xls *.xlsx)"}));
    dialog->reject();
    EXPECT_TRUE(pumpUntil([&] { return logged("answer cancelled"); }));
}

TEST_F(DialogsTest, ASaveDialogOffersItsSuggestedName) {
    // The process id makes the folder name unique to this run.
    const QString folder = QDir::tempPath() + "/vx-save-dialog-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    const QString previous = QDir::currentPath();
    // The expected answer is this folder plus the suggested name, so the dialog is expected to
    // open in the current directory.
    QDir::setCurrent(folder);
    asker([] { return saveFileDialog("Сохранить отчёт в PDF", "PDF|*.pdf", "Список ЛПХ.pdf").value_or("cancelled"); });
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (dialog = shown<QFileDialog>()) != nullptr; }));
    // "fileNameEdit" is the object name of the name field in Qt's widget-based file dialog; the
    // test asserts that it exists.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Список ЛПХ.pdf");
    // Accepts with the suggested name unchanged; the answer must be the full path of that name
    // under folder.
    QMetaObject::invokeMethod(dialog, "accept");
    EXPECT_TRUE(pumpUntil([&] { return logged("answer " + (folder + "/Список ЛПХ.pdf").toStdString()); }));
    // Restores the working directory and removes the temporary folder.
    QDir::setCurrent(previous);
    QDir(folder).removeRecursively();
}

// The files of a folder with their size, kind and date: the dialog is wide enough to show every
// column whole, the name column room for a long name.
TEST_F(DialogsTest, AFileDialogShowsTheNameSizeKindAndDateOfItsFilesWhole) {
    const QString folder = QDir::tempPath() + "/vx-file-dialog-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    // Creates an empty file with a long name; the temporary QFile closes it when it is destroyed.
    QFile(folder + "/Список животных для описи и ведомости, шаблон.xls").open(QIODevice::WriteOnly);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    // Asked from the middle of the screen, where the dialog may take all the width it wants.
    asker([] { return fileDialog("Выбрать файл импорта", "Файлы Excel|*.xls").value_or("cancelled"); },
          QGuiApplication::primaryScreen()->availableGeometry().center());
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (dialog = shown<QFileDialog>()) != nullptr; }));
    // "treeView" is the detail list of Qt's widget-based file dialog.
    auto* files = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(files->isVisible()) << "the detail view";
    // Rows may arrive after the dialog is shown, so this waits until the folder has at least one
    // listed entry.
    ASSERT_TRUE(pumpUntil([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));
    settle();
    const QHeaderView* header = files->header();
    int columns = 0;
    // Each visible column must be strictly wider than its widest cell text measured in the view's
    // font; the widths are summed for the overall check.
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        int widest = 0;
        for (int r = 0; r < files->model()->rowCount(files->rootIndex()); ++r) {
            const QString text = files->model()->index(r, c, files->rootIndex()).data().toString();
            widest = std::max(widest, files->fontMetrics().horizontalAdvance(text));
        }
        EXPECT_GT(header->sectionSize(c), widest) << "column " << c;
        columns += header->sectionSize(c);
    }
    const int screen = dialog->screen()->availableGeometry().width();
    // Passes when all columns fit in the viewport, or when the dialog is already at least as wide
    // as the screen's available area.
    EXPECT_TRUE(columns <= files->viewport()->width() || dialog->frameGeometry().width() >= screen)
        << "the columns run out of sight: " << columns << " in " << files->viewport()->width()
        << ", the dialog " << dialog->width() << " wide on a screen of " << screen;
    dialog->reject();
    EXPECT_TRUE(pumpUntil([&] { return logged("answer cancelled"); }));
    QDir::setCurrent(previous);
    QDir(folder).removeRecursively();
}

// A file or folder dialog stands centred on the window that asked, wherever that window stands:
// where the screen leaves too little room for its whole width and height beside that window, it
// opens narrower and lower rather than against the screen's edge.
TEST_F(DialogsTest, AFileOrFolderDialogOpensCentredOnTheWindowThatAsked) {
    // Available geometry leaves out the parts of the screen the desktop reserves.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* asked;
        QPoint centre;  // of the asking window, in fractions of the screen
        std::function<std::string()> ask;
    };
    // Turns screen fractions into a point, truncating; e.g. on a 1920×1040 area at the origin,
    // at(0.38, 0.45) gives (729, 468).
    const auto at = [&](double x, double y) {
        return screen.topLeft() + QPoint(static_cast<int>(screen.width() * x), static_cast<int>(screen.height() * y));
    };
    // One case left of and above the middle, one right of and below it, each opening a different
    // kind of dialog.
    const Case cases[] = {
        {"a folder, left of the middle", at(0.38, 0.45), [] { return folderDialog("Полный путь к БД").value_or("cancelled"); }},
        {"a template, right of the middle and lower", at(0.62, 0.56),
         [] { return fileDialog("Выбор файла Шаблон Справка.xls", "Excel|*.xls").value_or("cancelled"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        asker(c.ask, c.centre);
        QFileDialog* dialog = nullptr;
        ASSERT_TRUE(pumpUntil([&] { return (dialog = shown<QFileDialog>()) != nullptr; }));
        settle();
        // Offset between the centres of the dialog and the asking window, allowed up to 3 pixels
        // on each axis.
        const QPoint off = dialog->frameGeometry().center() - top("Asker")->frameGeometry().center();
        // Within the rounding of the two centres and the dialog's frame.
        EXPECT_LE(std::abs(off.x()), 3) << "the dialog at " << dialog->frameGeometry().x() << ", " << dialog->width() << " wide";
        EXPECT_LE(std::abs(off.y()), 3) << "the dialog at " << dialog->frameGeometry().y() << ", " << dialog->height() << " high";
        // The dialog's whole frame must lie inside the available area, not just its centre.
        EXPECT_TRUE(screen.contains(dialog->frameGeometry()));
        dialog->reject();
        ASSERT_TRUE(pumpUntil([&] { return logged("answer cancelled"); }));
        // Clears the log and closes both windows, so the next case's asker starts from nothing and
        // top() cannot find the old windows under the same names.
        log_.clear();
        for (const char* procedure : {"Asker", "Other"}) top(procedure)->close();
        ASSERT_TRUE(pumpUntil([&] { return !window("Asker") && !window("Other"); }));
        settle();
    }
}

// Round trip between day numbers and QDate for the first day number, a leap day, an ordinary day
// and the last day of year 9999.
TEST(DayNumbers, MatchTheModelsCalendar) {
    for (int32_t day : {kFirstDayNumber, makeDate(2, 29, 2000), makeDate(12, 8, 2026), makeDate(12, 31, 9999)}) {
        const QDate d = dateOfDay(day);
        // dateOfDay must agree with the model's own year/month/day split, and dayOfDate must
        // invert it.
        EXPECT_EQ(d, QDate(yearOf(day), monthOf(day), dayOf(day)));
        EXPECT_EQ(dayOfDate(d), day);
    }
}

}  // namespace

}  // namespace vx::qt::testing
