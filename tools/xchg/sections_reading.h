#pragma once
// The reading of a scenario file's sections that the `sections` command and fuzz target share:
// every keyword line with its record number and index, then the compulsory-section check.

#include <string>
#include <vector>

#include "exchange/import_run.h"

namespace xchg {

// The layout a file's first bytes announce: old for "*** SCENARIO ***", else new.
int LayoutOfFile(const std::string& path);

// Reads the run's input to its end or to the first missing compulsory section; one line
// "section: <record> <index> <keyword>" per keyword line. True when the file was refused.
bool ReadSections(exchange::ImportRun& run, std::vector<std::string>& lines);

}  // namespace xchg
