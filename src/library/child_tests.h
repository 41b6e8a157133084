#pragma once
// The tests of a library check run: the children of the local regions against their parents in the
// library region. They report through the check's log operations and counts.

#include <string>

namespace library {

class LibraryCheck;

// Child items of the component: parents present, descriptions and set memberships alike.
void TestChildItems(LibraryCheck& check, const std::string& component);
// Child parameter rows of the component, time-independent or time-series, against their parents.
void TestChildParameters(LibraryCheck& check, const std::string& component, bool timeIndependent);

}  // namespace library
