/*
 * Runs a shell command through a pipe, collecting its output until the end and then its exit code.
 */
#include "support/command_output.h"

#include <sys/wait.h>

#include <cstdio>

namespace testsupport {

CommandOutput RunCommand(const std::string& command) {
  CommandOutput run;
  FILE* pipe = ::popen(command.c_str(), "r");
  // A pipe that could not be opened leaves code at -1.
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace testsupport
