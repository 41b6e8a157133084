#pragma once
// What the tests of the command-line tool share: the build folder, the demo model it builds, and
// a check for one whole line of the tool's output.

#include <cstdlib>
#include <string>

namespace xchgtest {

inline std::string BuildDir() { return std::getenv("ZORVEL_BUILD_DIR"); }
inline std::string Demo() { return BuildDir() + "/bin/DemoModel.mdb"; }
inline bool Has(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

}  // namespace xchgtest
