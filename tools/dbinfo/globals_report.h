#pragma once
// The program-wide values that opening a database leaves, one per line.

#include <ostream>

namespace dbinfo {

void PrintGlobals(std::ostream& out);

}  // namespace dbinfo
