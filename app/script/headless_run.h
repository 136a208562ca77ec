#pragma once
// `vetrix --headless --script FILE [--dir FOLDER] [--today dd.mm.yyyy]`: the
// program's windows played by a script with no toolkit.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "windows/window_table.h"

namespace vx::script {

struct HeadlessOptions {
    std::string script;
    std::optional<std::string> folder;  // the start folder; the current one when absent
    std::optional<int32_t> today;       // a day number
};

// `--help`: the usage, and nothing else.
struct UsageAsked {};

// What the command line asks for: the ordinary program (monostate), a headless run,
// the usage, or a usage error (its text).
std::variant<std::monostate, HeadlessOptions, UsageAsked, std::string> parseCommandLine(int argc,
                                                                                          const char* const* argv);

// What the command line takes, for --help and after a usage error.
std::string_view usage();

// Exit status: 0 when every command held, 1 when one failed (the transcript says
// which), 2 when the script cannot be read or parsed or the start folder entered,
// 128 + the signal's number when SIGTERM, SIGHUP or SIGINT ended the run: the
// command being played ends, then every window closes as at the end of a script.
// The transcript goes to `out`, problems of the run itself to `err`. The program
// starts as for a user: the table's "Main" (the frame) opens before the first line.
int runHeadless(const HeadlessOptions& options, const windows::WindowTable& windows, std::ostream& out,
                std::ostream& err);

}  // namespace vx::script
