#include "library/child_tests.h"

namespace library {

// Not built yet: a row running them writes nothing and counts as skipped.
void TestChildItems(LibraryCheck&, const std::string&) {}
void TestChildParameters(LibraryCheck&, const std::string&, bool) {}

}  // namespace library
