// The frame's close box under a real window manager, with a passport form that
// holds an unsaved edit: the form comes to the front and asks, "Нет" keeps it
// and the program, "Да" ends the program without saving.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/frame/tests/program_desktop.h"
#include "platform/qt/tests/managed_desktop.h"
#include "platform/qt/tests/message_answerer.h"
#include "platform/runtime/threads.h"
#include "platform/ui/desktop.h"

namespace vx::frame {
namespace {

using qt::testing::ManagedDesktop;
using qt::testing::MessageAnswerer;

class FrameCloseTest : public testing::ProgramDesktopTest {};

TEST_F(FrameCloseTest, TheCloseBoxAsksForAnEditedFormAndNoKeepsTheProgram) {
    open("Browsehoz");
    QTest::mouseClick(widget("Browsehoz", "?INSERT:2"), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return top("Updatepasport") && top("Updatepasport")->isVisible(); }));
    wait(300);
    auto* number = static_cast<QLineEdit*>(widget("Updatepasport", "?PAS:IDANIM"));
    QTest::mouseClick(number, Qt::LeftButton);
    ManagedDesktop::type("A-7");
    wait(300);
    ASSERT_EQ(number->text().trimmed(), "A-7");

    MessageAnswerer messages;
    messages.button = QMessageBox::No;
    ManagedDesktop::click(ManagedDesktop::closeBox(*frame()));
    ASSERT_TRUE(pumpUntil([&] { return !messages.shown.empty(); })) << "the close box asks";
    wait(1000);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Было редактирование!: Выйти без сохранения?"});
    ASSERT_NE(ui::desktop().frame(), nullptr) << "the program goes on";
    ASSERT_NE(window("Updatepasport"), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), top("Updatepasport"));
    EXPECT_EQ(number->text().trimmed(), "A-7");

    messages.button = QMessageBox::Yes;
    ManagedDesktop::click(ManagedDesktop::closeBox(*frame()));
    ASSERT_TRUE(pumpUntil([] { return ui::desktop().windows().empty() && rt::threadCount() == 0; }));
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(records("PASPORT"), 3) << "nothing saved";
}

}  // namespace
}  // namespace vx::frame
