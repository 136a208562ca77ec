/*
 * Runs a script inside a live program. The constructor registers each window that has a procedure
 * with the harness, starts the program body on its own thread and waits for it to settle. run then
 * plays the commands one by one and writes the transcript, and the destructor sets ended_ and
 * wakes the body.
 */
#include "app/script/session.h"

#include <sstream>

#include "app/program.h"
#include "app/script/file_dump.h"
#include "app/script/play_command.h"
#include "app/script/program_globals.h"
#include "platform/runtime/end_signals.h"

namespace vx::script {

Session::Session(const windows::WindowTable& windows, std::function<void()> frame) {
    for (const windows::Window& w : windows.rows())
        if (w.procedure) harness_.addProcedure(std::string(w.name), w.procedure, w.stack);
    harness_.globals = programGlobal;
    harness_.fileDumper = dumpDataFile;
    harness_.ini = &app::INIMGR();
    // With no frame the body only waits, and ended_, set by the destructor, is what lets it
    // return.
    if (!frame) frame = [this] { rt::waitUntil([this] { return ended_; }); };
    body_ = rt::startThread([frame = std::move(frame)] { app::programMain(frame); }, 0);
    // A refusal here is kept, and run reports it before the first line instead of playing
    // anything.
    started_ = harness_.settle();
}

Session::~Session() {
    ended_ = true;
    rt::wake(body_);
}

int Session::run(const Script& script, std::ostream& transcript) {
    if (!started_) {
        transcript << "FAILED before the first line: the program did not start: " << started_.refusal << "\n";
        return 1;
    }
    for (const Command& c : script) {
        std::ostringstream dumped;
        const ui::Outcome o = playCommand(harness_, c, dumped);
        // Each command's dumps go to a buffer of their own, so they appear after that command's
        // line, failed or not.
        transcript << c.line << ": " << c.source << (o ? " -> ok" : " -> failed") << "\n" << dumped.str();
        if (!o) {
            transcript << "FAILED at line " << c.line << ": " << c.source << ": " << o.refusal << "\n";
            return 1;
        }
        // Checked only after a command succeeded, so a failing command is reported as a failure
        // even if a signal came meanwhile.
        if (const int signal = rt::EndSignals::caught()) {
            transcript << "ended by " << rt::endSignalName(signal) << " after line " << c.line << "\n";
            return 128 + signal;
        }
    }
    transcript << "passed: " << script.size() << " commands\n";
    return 0;
}

}  // namespace vx::script
