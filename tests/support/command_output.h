#pragma once
// A command run by the shell, as the tests of the command-line tools run them.

#include <string>

namespace testsupport {

struct CommandOutput {
  int code = -1;    // the exit code; -1 when a signal ended the command
  std::string out;  // its standard output
};

CommandOutput RunCommand(const std::string& command);

}  // namespace testsupport
