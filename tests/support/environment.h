#pragma once
// The folders ctest gives every test: the source tree and the build tree.

#include <string>

namespace testsupport {

// $ZORVEL_SOURCE_DIR; throws when it is not set (the test was not started by ctest).
std::string SourceFolder();
// $ZORVEL_BUILD_DIR; throws when it is not set.
std::string BuildFolder();

}  // namespace testsupport
