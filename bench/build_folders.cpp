// Every benchmark finds the templates and fixtures of the build it was built in, as the tests do
// through ctest: the build and source folders are set for the process unless already given.

#include <cstdlib>

namespace {

const bool kFoldersSet = [] {
  setenv("ZORVEL_BUILD_DIR", ZORVEL_BENCH_BUILD_DIR, 0);
  setenv("ZORVEL_SOURCE_DIR", ZORVEL_BENCH_SOURCE_DIR, 0);
  return true;
}();

}  // namespace
