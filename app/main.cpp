/*
 * Program entry. It installs the Qt PDF writer, then parses the command line into a usage request,
 * an error text, headless options or a normal run. Exit status is 0 after usage, 2 after a wrong
 * option, the headless run's own result, or, for a user run, 1 when there is no display or the
 * start folder cannot be entered, and otherwise the front end's status.
 */
#include <QApplication>
#include <iostream>

#include "app/frame/main_frame.h"
#include "app/frame/user_start.h"
#include "app/program.h"
#include "app/program_windows.h"
#include "app/script/headless_run.h"
#include "platform/pages/pdf_output.h"
#include "platform/qt/front_end.h"
#include "platform/qt/page_painter.h"
#include "platform/runtime/config_folder.h"
#include "platform/runtime/program_copy.h"
#include "platform/runtime/threads.h"

namespace {

// The frame in a real window, its start folder in the user's data folder.
int runForUser(int argc, char** argv) {
    if (const auto why = vx::frame::missingDisplay()) {
        std::cerr << "vetrix: " << *why << "\n";
        return 1;
    }
    if (const auto why = vx::frame::enterStartFolder(vx::frame::userDataFolder())) {
        std::cerr << "vetrix: " << *why << "\n";
        return 1;
    }
    QApplication application(argc, argv);
    vx::app::processAttach();
    int status = 0;
    {
        // The block ends the front end and the program copy before processDetach runs.
        const vx::rt::ProgramCopy copy(vx::rt::configFolder());
        vx::qt::QtFrontEnd frontEnd;
        frontEnd.renderer().setProgramCopy(copy.number());
        // Main runs inside programMain on a program thread, while this thread runs the Qt loop
        // until the front end returns its status.
        vx::rt::startThread([] { vx::app::programMain([] { vx::frame::Main(vx::app::programWindows()); }); }, 0);
        status = frontEnd.run();
    }
    vx::app::processDetach();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    vx::pages::setPdfWriter(vx::qt::writePdf);
    const auto options = vx::script::parseCommandLine(argc, argv);
    if (std::holds_alternative<vx::script::UsageAsked>(options)) {
        std::cout << vx::script::usage();
        return 0;
    }
    if (const std::string* wrong = std::get_if<std::string>(&options)) {
        std::cerr << "vetrix: " << *wrong << "\n" << vx::script::usage();
        return 2;
    }
    if (const auto* headless = std::get_if<vx::script::HeadlessOptions>(&options))
        return vx::script::runHeadless(*headless, vx::app::programWindows(), std::cout, std::cerr);
    return runForUser(argc, argv);
}
