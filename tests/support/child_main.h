#pragma once
// The frame of the tests' child programs, as the tools behave: what the work throws (a database
// that is missing, a folder, empty or no database at all, ...) is told on the error stream after
// the program's name, and the exit code is 1, never an abort.

#include <functional>
#include <string>

namespace testsupport {

// The work starts with no model open, as the tools do: it opens the model it works on.
int RunChild(const char* program, const std::function<int()>& work);

// Runs the child program with each database it must refuse (missing, a folder, an empty file, a
// text file) as its first argument, followed by `arguments` (shell words); "" when each gave exit
// code 1 with a message naming the file, else what went wrong.
std::string BadDatabaseRefusals(const std::string& program, const std::string& arguments);

}  // namespace testsupport
