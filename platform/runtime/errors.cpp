/*
 * Turns a numbered message into text and acts on it by its level. raise records the message and
 * its fields in the shared error status, fills the message's template, and hands it to the current
 * sink. Benign and Cancel return silently, User asks yes or no, Program and Notify show it, and
 * Fatal also writes to stderr and calls the end handler. The sink falls back to the built-in
 * recorder, and the end handler falls back to running the shutdown hooks and exiting with status
 * 3. A stack of procedure names lives in the same shared status.
 */
#include "platform/runtime/errors.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/runtime/program_name.h"
#include "platform/runtime/shutdown.h"

namespace vx::rt {
namespace {

// Shutdown hooks run before std::exit, so what they release is let go before the process ends.
void endProgramDefault() {
    runShutdownHooks();
    std::exit(3);
}

// One pass over the text, so a value that itself holds "%File" or "|" stays as it is.
std::string substitute(std::string_view text, const MessageFields& f) {
    const std::array<std::pair<std::string_view, const std::string*>, 4> fields{{
        {"%ErrorText", &f.errorText},
        {"%Message", &f.message},
        {"%File", &f.file},
        {"%Key", &f.key},
    }};
    std::string out;
    out.reserve(text.size());
    // A '|' becomes a newline. For example "%Filex" with file "a.txt" gives "a.txtx", while a '%'
    // matching no name, as in "%Foo", is copied as is.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '|') {
            out += '\n';
            ++i;
            continue;
        }
        bool replaced = false;
        if (text[i] == '%') {
            for (const auto& [name, value] : fields) {
                if (text.substr(i, name.size()) == name) {
                    out += *value;
                    i += name.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

}  // namespace

ErrorManager GLOBALERRORS;

ErrorManager::ErrorManager() : sink_(&recorder_), endProgram_(endProgramDefault) {}

std::string ErrorManager::messageText(MessageId id, const MessageFields& fields) {
    const MessageDef& def = messageDef(id);
    std::string text = substitute(def.text, fields);
    if (def.level == Level::Fatal) text += kFatalSuffix;
    return text;
}

Level ErrorManager::raise(MessageId id, const MessageFields& fields) {
    ErrorStatus& status = GLOBALERRORSTATUS.get();
    status.lastMessage = id;
    status.lastFields = fields;
    const MessageDef& def = messageDef(id);
    const std::string caption(def.caption);
    const std::string text = messageText(id, fields);
    switch (def.level) {
    case Level::Benign:
    case Level::Cancel: return def.level;
    // Only a Yes answer turns into Benign; any other answer gives Cancel.
    case Level::User: return sink_->show(caption, text, Buttons::YesNo) == Answer::Yes ? Level::Benign : Level::Cancel;
    case Level::Fatal:
        sink_->show(caption, text, Buttons::Ok);
        // Also where a run without windows leaves a word of why it ended.
        std::fprintf(stderr, "%s: %s: %s\n", std::string(programName()).c_str(), caption.c_str(), text.c_str());
        // The default handler never returns; a handler that does return makes raise hand Fatal
        // back to its caller.
        endProgram_();
        return Level::Fatal;
    case Level::Program:
    case Level::Notify: sink_->show(caption, text, Buttons::Ok); return def.level;
    }
    return def.level;
}

void ErrorManager::setProcedureName(std::string_view name) { GLOBALERRORSTATUS->procedureNames.emplace_back(name); }

void ErrorManager::popProcedureName() {
    auto& names = GLOBALERRORSTATUS->procedureNames;
    // Popping an empty stack does nothing, so an unmatched pop is harmless.
    if (!names.empty()) names.pop_back();
}

std::string ErrorManager::procedureName() const {
    const auto& names = GLOBALERRORSTATUS->procedureNames;
    return names.empty() ? std::string() : names.back();
}

// A null sink restores the recorder, and the previous sink is returned for the caller to put back
// later.
MessageSink* ErrorManager::setSink(MessageSink* sink) { return std::exchange(sink_, sink ? sink : &recorder_); }

ErrorManager::EndProgram ErrorManager::setEndProgramHandler(EndProgram handler) {
    return std::exchange(endProgram_, handler ? std::move(handler) : EndProgram(endProgramDefault));
}

}  // namespace vx::rt
