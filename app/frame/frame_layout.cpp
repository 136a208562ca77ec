/*
 * Builds the main frame's window: caption, icon and font, then the menu bar, the toolbar and a
 * three-zone status bar, all through one ui::LayoutBuilder. WindowControls pairs that builder with
 * the window table and adds, for a given menu or tool group, the items and buttons of the rows the
 * table places there. menus() and toolbar() mix those rows in among the frame's own entries, whose
 * use names come from item:: and classes:: constants that MainWindow matches when one is accepted.
 * The contents of each menu or tool group are added by the lambda handed to it.
 */
#include "app/frame/frame_layout.h"

#include <string>

#include "app/frame/frame_items.h"
#include "context/globals.h"
#include "platform/classes/toolbar.h"
#include "platform/ui/layout.h"

namespace vx::frame {

namespace {

using windows::FrameMenu;
using windows::FrameTools;

// The items and buttons that start windows, as the window table's rows place them.
class WindowControls {
public:
    // Holds references only, so the builder and the table must outlive it; layoutMain keeps both
    // alive for the whole build.
    WindowControls(ui::LayoutBuilder& b, const windows::WindowTable& windows) : b_(b), windows_(windows) {}

    // Adds one item per window the table lists for this menu, in the order inMenu gives them. The
    // item's name is menuItemName(), which MainWindow::TakeAccepted passes through startedBy to
    // find the window to start.
    void items(FrameMenu menu) const {
        for (const windows::Window* w : windows_.inMenu(menu)) {
            const windows::MenuItem& i = w->menuItem;
            b_.item(w->menuItemName(), std::string(i.caption), std::string(i.icon), std::string(i.statusText));
        }
    }

    // Unlike the menu items, a button's name is the row's own useName. Its text fields are copied
    // into std::string just as the items' are.
    void buttons(FrameTools group) const {
        for (const windows::Window* w : windows_.inTools(group)) {
            const windows::ToolButton& t = w->button;
            b_.toolButton(std::string(t.useName), std::string(t.icon), std::string(t.tip));
        }
    }

private:
    // Neither member is owned.
    ui::LayoutBuilder& b_;
    const windows::WindowTable& windows_;
};

// Entries appear in call order, so the table's File rows sit between the printer item and "Выход".
void menus(ui::LayoutBuilder& b, const WindowControls& windows) {
    b.menu("  Файл  ", [&] {
        // kPrinter, kExit and the other item:: names below are the ones MainWindow::takeMenuItem
        // compares against.
        b.item(std::string(item::kPrinter), "Принтер ...", "scor_pom.ico", "Настройка принтера");
        windows.items(FrameMenu::File);
        b.item(std::string(item::kExit), "Выход", "exit.ico", "Выход из программы");
    });
    b.menu("  Редактирование  ", [&] {
        // The edit items pass {} and so get no icon.
        b.item(std::string(item::kCut), "Вырезать", {}, "Вырезать в буфер");
        b.item(std::string(item::kCopy), "Копировать", {}, "Копировать в буфер");
        b.item(std::string(item::kPaste), "Вставить", {}, "Вставить в буфер");
    });
    b.menu("  Планирование и учёт мероприятий  ", [&] {
        windows.items(FrameMenu::Planning);
        b.menu("Калькулятор мероприятий     ", [&] { windows.items(FrameMenu::Calculator); }, "calc_mer.ico");
        // A "Справочники" submenu holding the table's Books rows, followed by two nested submenus
        // for schemes and cards.
        b.menu(
            "Справочники",
            [&] {
                windows.items(FrameMenu::Books);
                b.menu("Схемы мероприятий", [&] { windows.items(FrameMenu::Schemes); }, "vdi_vpo.ico",
                       "Схемы мероприятий");
                b.menu("Типовые карты", [&] { windows.items(FrameMenu::Cards); }, "shema.ico",
                       "Типовые карты мероприятий");
            },
            "spism.ico");
    });
    b.menu("  Расположить окна  ", [&] {
        b.item(std::string(item::kTile), "По заголовкам", "zagol.ico", "По заголовкам");
        b.item(std::string(item::kCascade), "Каскадом", "cascad.ico", "Каскадом");
        b.item(std::string(item::kArrangeIcons), "Иконками", "ico.ico", "Иконками");
    });
    b.menu("Помощь", [&] {
        b.item(std::string(item::kHelpContents), "Содержание", "spis.ico", "Содержание");
        b.item(std::string(item::kHelpSearch), "Поиск.", "spis.ico", "Поиск.");
        b.item(std::string(item::kHelpOnHelp), "Как использовать", "spis.ico", "Как использовать");
        // The manual item passes only a name and a caption; takeMenuItem sends it to showManual.
        b.item(std::string(item::kManual), "Инструкция");
    });
}

void toolbar(ui::LayoutBuilder& b, const WindowControls& windows) {
    b.toolGroup("Подключить БД", [&] { windows.buttons(FrameTools::Database); });
    b.toolGroup("Планирование и выполнение", [&] { windows.buttons(FrameTools::Planning); });
    b.toolGroup("Справочники", [&] { windows.buttons(FrameTools::Books); });
    b.toolGroup("Сервис", [&] {
        windows.buttons(FrameTools::Service);
        // Each check button is bound to a glo:: variable. MainWindow::TakeFieldEvent reads
        // glo::SORT == 1 when "?SORT" changes, to turn the tooltips on or off.
        b.toolCheck("?CHEKTIP", "spis_chek.ico", "[Оперативный паспорт]", glo::CHEKTIP);
        b.toolCheck("?SORT", "ihfo.ico", "[Включить/отключить подсказки]", glo::SORT);
        b.toolCheck("?POLOSA", "polosa.ico", "[Изменить способ подсветки строки]", glo::POLOSA);
        // This button's name is classes::kHistoryButton, which MainWindow::TakeAccepted catches
        // first and forwards to the active window's thread.
        b.toolButton(std::string(classes::kHistoryButton), "DITTO.ICO", "[Предыдущее значение]");
    });
}

}  // namespace

// The caption, icon and font are set on the window before the builder adds any bars.
void layoutMain(ui::Window& w, const windows::WindowTable& windows) {
    w.setCaption("Стадомер PRO").setIcon("medic.ico").setFont(ui::FontSpec{"Arial CYR"});
    ui::LayoutBuilder b(w);
    const WindowControls controls(b, windows);
    b.menuBar([&] { menus(b, controls); });
    b.toolbar([&] { toolbar(b, controls); });
    // Three zones; MainWindow::showClock writes zones 2 and 3 on each timer tick.
    b.statusBar({-1, 24, 10});
}

}  // namespace vx::frame
