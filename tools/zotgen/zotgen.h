#pragma once
// zotgen: writes a run's results file of any size, and beside it the rows a model database needs
// to import it (mapping.sql, case.sql) and what the import must make of it (manifest.json). The
// same options give the same bytes with any compiler.

#include <filesystem>

#include "options.h"
#include "results_file.h"

namespace zotgen {

struct Output {
  std::filesystem::path resultsFile, mappingSql, caseSql, manifest;
  Tally tally;
};

// Writes the four files into options.outFolder (made when missing). Throws UsageError, or WriteError
// for a file or folder that cannot be written.
Output Generate(const Options& options);

}  // namespace zotgen
