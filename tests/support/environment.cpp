/*
 * Reads the test folders from environment variables and throws when one is missing.
 */
#include "support/environment.h"

#include <cstdlib>
#include <stdexcept>

namespace testsupport {

namespace {

std::string EnvironmentFolder(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty string counts as not set.
  if (!value || !*value) throw std::runtime_error(std::string(name) + " is not set (run the tests through ctest)");
  return value;
}

}  // namespace

std::string SourceFolder() { return EnvironmentFolder("ZORVEL_SOURCE_DIR"); }

std::string BuildFolder() { return EnvironmentFolder("ZORVEL_BUILD_DIR"); }

}  // namespace testsupport
