/*
 * Defines the program's single window table. Each row ties a name to its procedure, a start mode
 * and a stack size for starting by name, and optionally a frame menu item and a toolbar button,
 * each with its own stack size. The frame builds its menu and toolbar from these rows, and
 * procedures that open other windows are handed the same table. Rows whose menu or button part is
 * {} have no item or no button in the frame.
 */
#include "app/program_windows.h"

#include "app/frame/main_frame.h"
#include "calculator/calculator_windows.h"
#include "database/database_windows.h"
#include "exchange/exchange_windows.h"
#include "execution/forms/measure_forms.h"
#include "execution/group/group_tools.h"
#include "execution/journals/journals.h"
#include "planning/cards/cards_windows.h"
#include "planning/schemes/schemes_windows.h"
#include "registry/books/books_windows.h"
#include "registry/forms/forms_windows.h"
#include "registry/register/register_window.h"
#include "reports/report_windows.h"

namespace vx::app {

using windows::FrameMenu;
using windows::FrameTools;
using windows::Start;

// Function-local static, so the table is built once on the first call, and C++ makes that
// construction thread-safe. Rows whose procedure needs the table call programWindows() inside
// their lambda, not while the table is being built. Stacks may differ within a row: Browsehoz asks
// 50000 by name and from the menu but 25000 from ?BUTTON1:5, which the frame tests check.
const windows::WindowTable& programWindows() {
    // name, procedure, start, stack when started by name,
    //   {menu, rank, caption, icon, status text, stack}: the frame's item ?ITEM:<name>,
    //   {use-name, group, rank, icon, tip, stack}: the frame's toolbar button
    static const windows::WindowTable table({
        {"Main", [] { frame::Main(programWindows()); }, Start::Thread, 0, {}, {}},
        {"BrowseBD", database::BrowseBD, Start::Thread, 25000,
         {FrameMenu::File, 1, "Подключить БД...", "stet.ico", "Быбор подключаемой БД", 25000},
         {"?BUTTON1:8", FrameTools::Database, 1, "stet.ico", "Подключить базу данных", 25000}},
        {"UpdateBD", database::UpdateBD, Start::Modal, 25000, {}, {}},
        {"UpdateConfig", database::UpdateConfig, Start::Modal, 25000, {}, {}},
        {"Browsehoz", [] { registry::Browsehoz(programWindows()); }, Start::Thread, 50000,
         {FrameMenu::Planning, 1, "БД животных, планирование", "baran.ico", "БД животных планирование", 50000},
         {"?BUTTON1:5", FrameTools::Planning, 1, "baran.ico", "[БД животных, планирование. Поголовный учёт.]", 25000}},
        {"Updatehoz", registry::Updatehoz, Start::Modal, 25000, {}, {}},
        {"Updateferma", registry::Updateferma, Start::Modal, 25000, {}, {}},
        {"Updatepasport", registry::Updatepasport, Start::Modal, 25000, {}, {}},
        {"Browseanimvid", registry::books::Browseanimvid, Start::Thread, 25000,
         {FrameMenu::Books, 2, "Вид животного", "spis.ico", "Вид животного", 50000},
         {"?BUTTON1", FrameTools::Books, 1, "spis.ico", "Справочник 'Вид животных'", 25000}},
        {"Updateanimvid", registry::books::Updateanimvid, Start::Modal, 25000, {}, {}},
        {"BrowsePol", registry::books::BrowsePol, Start::Thread, 25000,
         {FrameMenu::Books, 3, "Поло-возрастная группа", "mw.ico", "Поло-возрастная группа", 25000},
         {"?BUTTON1:2", FrameTools::Books, 2, "mw.ico", "Справочник 'Поло-возрастных групп'", 25000}},
        {"UpdatePol", registry::books::UpdatePol, Start::Modal, 25000, {}, {}},
        {"BrwtaskVPO", planning::schemes::BrwtaskVPO, Start::Tool, 50000,
         {FrameMenu::Schemes, 2, "Схемы профилактических мероприятий", "vpo.ico", "Схемы профилактических мероприятий",
          50000},
         {"?BUTTON1:3", FrameTools::Books, 3, "vpo.ico", "Справочник 'Профилактических мероприятий'", 25000}},
        {"BrwtaskVDI", planning::schemes::BrwtaskVDI, Start::Tool, 50000,
         {FrameMenu::Schemes, 1, "Схемы диагностических мероприятий", "vdi.ico", "Диагностические исследования", 50000},
         {"?BUTTON1:4", FrameTools::Books, 4, "vdi.ico", "Справочник 'Диагностических мероприятий'", 25000}},
        {"UpdatetaskVPO", planning::schemes::UpdatetaskVPO, Start::Modal, 25000, {}, {}},
        {"UpdatetaskVDI", planning::schemes::UpdatetaskVDI, Start::Modal, 25000, {}, {}},
        {"BrowseTKvdi", planning::cards::BrowseTKvdi, Start::Tool, 25000,
         {FrameMenu::Cards, 1, "Карты диагностических мероприятий", "vdi_karta.ico", "Карты диагностических мероприятий",
          50000},
         {"?BUTTON13", FrameTools::Books, 6, "vdi_karta.ico", "Справочник \"Типовые карты диагностических мероприятий\"",
          25000}},
        {"BrowseTKvpo", planning::cards::BrowseTKvpo, Start::Tool, 25000,
         {FrameMenu::Cards, 2, "Карты профилактических мероприятий", "vpo_karta.ico",
          "Карты профилактических мероприятий", 25000},
         {"?BUTTON12", FrameTools::Books, 5, "vpo_karta.ico",
          "Справочник \"Типовые карты профилактических мероприятий\"", 25000}},
        {"Updatekartip", planning::cards::Updatekartip, Start::Modal, 25000, {}, {}},
        {"UpdatePKARTIP", planning::cards::UpdatePKARTIP, Start::Modal, 25000, {}, {}},
        {"UpdateTKvdi", planning::cards::UpdateTKvdi, Start::Modal, 25000, {}, {}},
        {"UpdateTKvpo", planning::cards::UpdateTKvpo, Start::Modal, 25000, {}, {}},
        {"BRWvdi", [] { calculator::BRWvdi(programWindows()); }, Start::Thread, 25000,
         {FrameMenu::Calculator, 1, "[Калькулятор] Планирование и выполнение", "calc_mer.ico", "", 25000},
         {"?BUTTON15", FrameTools::Planning, 4, "calc_mer.ico",
          "[Калькулятор] Планирование и выполнение.\n"
          "Количественный учёт мероприятий\n"
          "без ведения карточек животных.\n"
          "Предназначен для учёта\n"
          "в общественном секторе.]",
          25000}},
        {"UpdateDiag", calculator::UpdateDiag, Start::Modal, 25000, {}, {}},
        {"UpdateProfil", calculator::UpdateProfil, Start::Modal, 25000, {}, {}},
        {"PrintQBE", reports::PrintQBE, Start::Modal, 25000, {}, {}},
        {"PrintQBE1", reports::PrintQBE1, Start::Tool, 25000, {}, {}},
        {"vpoPasport", reports::vpoPasport, Start::Modal, 25000, {}, {}},
        {"vdiPasport", reports::vdiPasport, Start::Modal, 25000, {}, {}},
        {"vpoPrint", reports::vpoPrint, Start::Thread, 25000, {}, {}},
        {"vdiPrint", reports::vdiPrint, Start::Thread, 25000, {}, {}},
        {"BrowseVPO", [] { execution::BrowseVPO(programWindows()); }, Start::Thread, 25000,
         {FrameMenu::Planning, 2, "Профилактика, выполнение", "shpric.ico", "Профилактика выполнение", 25000},
         {"?BUTTON1:6", FrameTools::Planning, 2, "shpric.ico", "[Выполнение профилактических мероприятий.\nПоголовный учёт]",
          25000}},
        {"BrowseVDI", [] { execution::BrowseVDI(programWindows()); }, Start::Thread, 25000,
         {FrameMenu::Planning, 3, "Диагностика, выполнение", "micro.ico", "Диагностика, выполнение", 25000},
         {"?BUTTON1:7", FrameTools::Planning, 3, "micro.ico", "[Выполнение диагностических мероприятий.\nПоголовный учет.]",
          25000}},
        {"Updatevpo", execution::Updatevpo, Start::Modal, 25000, {}, {}},
        {"Updatevdi", execution::Updatevdi, Start::Modal, 25000, {}, {}},
        {"BrowseExp", exchange::BrowseExp, Start::Thread, 25000,
         {FrameMenu::Books, 1, "Варианты отчётов [экспорт]", "e_xls.ico", "Варианты расчета экспорта", 25000},
         {"?BUTTON14", FrameTools::Books, 7, "calc.ico", "[Варианты экспорта]", 25000}},
        {"UpDateExp", exchange::UpDateExp, Start::Modal, 25000, {}, {}},
        {"WinExport", exchange::WinExport, Start::Thread, 25000, {},
         {"?BUTTON21", FrameTools::Service, 2, "e_xls.ico", "[Экспорт в XLS]", 25000}},
        {"WinImport", exchange::WinImport, Start::Thread, 25000, {},
         {"?BUTTON22", FrameTools::Service, 1, "i_xls.ico", "[Импорт из XLS]", 25000}},
        {"Vp_VPO", execution::Vp_VPO, Start::Tool, 25000, {}, {}},
        {"Vp_VDI", execution::Vp_VDI, Start::Tool, 25000, {}, {}},
    });
    // Returns the static itself, so callers share one table for the life of the program.
    return table;
}

}  // namespace vx::app
