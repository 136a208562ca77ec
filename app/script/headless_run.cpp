/*
 * Turns the command line into a run mode and plays a script with no display. parseCommandLine
 * sorts the arguments into the ordinary program, a headless run, the usage or a usage error.
 * runHeadless reads and parses the script, enters the start folder, fixes the clock, starts the
 * program and hands the script to a Session. Problems found before the program starts return 2
 * with a line on err; after that the session's status is returned.
 */
#include "app/script/headless_run.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/program.h"
#include "app/script/session.h"
#include "platform/core/dates.h"
#include "platform/runtime/end_signals.h"

namespace vx::script {

namespace {

// Nine in the morning in hundredths of a second, 9 × 60 × 60 × 100 = 3,240,000, which is where a
// fixed clock starts.
constexpr int32_t kNineOClock = 9 * 60 * 60 * 100;

// Takes exactly ten characters, with dots at positions 2 and 5 and only digits elsewhere, so
// "8.12.2026" or "08-12-2026" give nullopt.
std::optional<int32_t> dayNumber(std::string_view ddmmyyyy) {
    if (ddmmyyyy.size() != 10 || ddmmyyyy[2] != '.' || ddmmyyyy[5] != '.') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 3, 6}, lengths[3] = {2, 2, 4};
    for (int p = 0; p < 3; ++p)
        for (std::size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (ddmmyyyy[i] < '0' || ddmmyyyy[i] > '9') return std::nullopt;
            parts[p] = parts[p] * 10 + (ddmmyyyy[i] - '0');
        }
    // For "08.12.2026" the fields are {8, 12, 2026}, and makeDate gets 12, 8, 2026, month first. A
    // zero result counts as no such day, so "31.02.2026" makes the run end with status 2.
    const int32_t day = makeDate(parts[1], parts[0], parts[2]);
    return day ? std::optional<int32_t>(day) : std::nullopt;
}

// The script's text, or nullopt with the reason it cannot be read in `why`.
std::optional<std::string> readFile(const std::string& path, std::string& why) {
    std::error_code ec;
    // A folder opens as a stream that reads nothing, which would pass as an empty script.
    if (std::filesystem::is_directory(path, ec)) {
        why = "it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // errno is read at once after the failed open, before another call can change it.
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only bad() is an error here; running out of characters ends the copy normally.
    if (in.bad()) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    return text;
}

// The frame as the user's program opens it; none when the table has no "Main".
std::function<void()> frameOf(const windows::WindowTable& windows) {
    const windows::Window* frame = windows.find("Main");
    return frame ? frame->procedure : std::function<void()>();
}

}  // namespace

std::string_view usage() {
    return "usage: vetrix                the program in a window; its start folder is $XDG_DATA_HOME/vetrix\n"
           "       vetrix --headless --script FILE [--dir FOLDER] [--today dd.mm.yyyy]\n"
           "                             plays the session written in FILE against the program's windows\n"
           "                             with no display and prints a transcript of it\n"
           "       vetrix --help         prints this\n"
           "  --dir FOLDER    the start folder of a headless run (default: the current folder)\n"
           "  --today DATE    fixes today's date as dd.mm.yyyy, the clock starting at 09:00:00\n"
           "exit status of a headless run: 0 every command held, 1 a command failed (the transcript's\n"
           "last line says which), 2 the script cannot be read or parsed or the command line is wrong,\n"
           "3 a fatal error (its message also goes to stderr)\n";
}

std::variant<std::monostate, HeadlessOptions, UsageAsked, std::string> parseCommandLine(int argc,
                                                                                          const char* const* argv) {
    bool headless = false;
    std::optional<std::string> script;
    HeadlessOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A value-taking option given last fails this test and falls to the error branch, as a
        // trailing "--dir" does.
        const bool hasValue = i + 1 < argc;
        // Returns as soon as it is reached, so "--headless --help" asks for the usage rather than
        // a run.
        if (a == "--help") {
            return UsageAsked{};
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--script" && hasValue) {
            script = argv[++i];
        } else if (a == "--dir" && hasValue) {
            o.folder = argv[++i];
        } else if (a == "--today" && hasValue) {
            o.today = dayNumber(argv[++i]);
            if (!o.today) return "--today takes a date as dd.mm.yyyy, not " + std::string(argv[i]);
        } else {
            return "unknown or incomplete option " + a;
        }
    }
    if (!headless && !script && !o.folder && !o.today) return std::monostate{};
    // "--dir /tmp" alone ends here, as does --headless without --script.
    if (!headless || !script)
        return std::string("--script, --dir and --today go with --headless, and it needs --script");
    o.script = *script;
    return o;
}

int runHeadless(const HeadlessOptions& options, const windows::WindowTable& windows, std::ostream& out,
                std::ostream& err) {
    std::string why;
    // The script is read and parsed before the start folder is entered, so a relative FILE is
    // found from the folder the program was started in. Neither the folder nor the clock changes
    // for a script that cannot run.
    const std::optional<std::string> text = readFile(options.script, why);
    if (!text) {
        err << "cannot read the script " << options.script << ": " << why << "\n";
        return 2;
    }
    auto parsed = parseScript(*text);
    if (const ParseError* e = std::get_if<ParseError>(&parsed)) {
        err << options.script << ":" << e->line << ": " << e->reason << "\n";
        return 2;
    }
    if (options.folder) {
        std::error_code ec;
        std::filesystem::current_path(*options.folder, ec);
        if (ec) {
            err << "cannot enter the folder " << *options.folder << ": " << ec.message() << "\n";
            return 2;
        }
    }
    if (options.today) clock::fix(*options.today, kNineOClock);
    app::processAttach();
    int status = 0;
    {
        // Declared before the session in the same block, so it is destroyed after it. The ending
        // signals stay handled while the Session's destructor closes the windows, and
        // processDetach follows both.
        const rt::EndSignals endSignals;
        Session session(windows, frameOf(windows));
        status = session.run(std::get<Script>(parsed), out);
    }
    app::processDetach();
    return status;
}

}  // namespace vx::script
