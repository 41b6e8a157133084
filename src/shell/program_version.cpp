/*
 * Turns the build's version constant into a new string at each call.
 */
#include "shell/program_version.h"

namespace shell {

std::string ProgramVersionText() { return ZORVEL_VERSION_TEXT; }

}  // namespace shell
