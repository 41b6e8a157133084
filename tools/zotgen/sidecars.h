#pragma once
// The files beside a results file: the mapping rows and the case rows it needs to be imported, and
// its manifest.

#include <filesystem>
#include <vector>

#include "options.h"
#include "plan.h"
#include "results_file.h"

namespace zotgen {

// mapping.sql: one tblGAMSTOZORVEL row per parameter.
void WriteMappingSql(const std::vector<Parameter>& parameters, const std::filesystem::path& path);

// case.sql: the regions of the vocabulary (result rows relate to tblRegions), the cases at status 1
// "Not Imported..." and their milestone years with the option row 9901, 0000, 0000.
void WriteCaseSql(const Options& options, const std::filesystem::path& path);

// manifest.json: the file's lines and bytes, accepted lines and rejected ones by reason, rows per
// parameter, the year columns tblTRESULTS needs, and the sums per year column and of Value.
void WriteManifest(const Options& options, const std::vector<Parameter>& parameters, const Tally& tally,
                   const std::filesystem::path& resultsFile, const std::filesystem::path& path);

// The cases the file fills: the case, or the stem's cases <stem>-001 .. <stem>-<S>.
std::vector<std::string> CaseNames(const Options& options);

}  // namespace zotgen
