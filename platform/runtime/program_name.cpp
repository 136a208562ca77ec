/*
 * The program name is fixed at build time. For example, programVariable("CONFIG_DIR") gives the
 * name in capitals, then "_CONFIG_DIR".
 */
#include "platform/runtime/program_name.h"

#include "platform/core/text.h"

namespace vx::rt {

std::string_view programName() { return VX_PROGRAM_NAME; }

std::string programVariable(std::string_view what) { return upper(programName()) + "_" + std::string(what); }

}  // namespace vx::rt
