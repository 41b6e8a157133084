#pragma once
// The slots through which windows reach the logic, and the variables that hold the program's state
// for its whole run, under src/ and tools/: none is added (tests/build/window_slots.txt lists
// those left, and only shrinks). What the logic asks of the windows goes through services::Services;
// a model, a window or other state is owned by what made it and handed down.

#include <filesystem>
#include <set>
#include <string>

namespace windowslots {

// Every slot and program-wide variable of the .h and .cpp files under `sourceRoot`/src and
// `sourceRoot`/tools, as "<path relative to sourceRoot>: <name>":
// - a setter declared at namespace scope in a header, named Set... or Install..., that takes only
//   functions (std::function or an alias of one), or one pointer, or that the structure gauge
//   counts by its name (Set/Install...Dialog, ...Port, ...Host, ...);
// - an accessor declared at namespace scope in a header, named Installed... or Current..., that
//   takes nothing and returns a reference or a pointer;
// - a variable that is not const and lives as long as the program: at namespace scope (the code
//   is not indented inside namespaces), or `static` in a function or a class.
std::set<std::string> SlotsAndGlobals(const std::filesystem::path& sourceRoot);

}  // namespace windowslots
