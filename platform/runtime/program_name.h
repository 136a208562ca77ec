#pragma once
// The program's name as the build gives it (the project's name in CMake): the
// runtime knows the program it runs by this alone. It names the configuration
// folder, the temporary folders, the creator of a PDF and the messages on stderr;
// in capitals it begins the environment variables the runtime reads
// (<NAME>_CONFIG_DIR, <NAME>_OFFICE_SHOW_DIR, <NAME>_REPORT_PDF_DIR).

#include <string>
#include <string_view>

namespace vx::rt {

std::string_view programName();
// The environment variable `what` of the program: programVariable("CONFIG_DIR").
std::string programVariable(std::string_view what);

}  // namespace vx::rt
