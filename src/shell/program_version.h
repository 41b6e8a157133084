#pragma once
// The program's own version numbers, given by the build.

#include <string>

namespace shell {

// major.minor.revision, as "6.9.22".
std::string ProgramVersionText();

}  // namespace shell
