/*
 * Runs the whole generation in order: folder, plan, results file, then the sidecars, the manifest
 * last because it reports the tally.
 */
#include "zotgen.h"

#include "plan.h"
#include "random.h"
#include "sidecars.h"
#include "write_error.h"

namespace zotgen {

Output Generate(const Options& options) {
  const std::filesystem::path folder = options.outFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw WriteError("cannot make the folder " + folder.string() + ": " + error.message());
  Output output{folder / (options.RunName() + ".ZOT"), folder / "mapping.sql", folder / "case.sql",
                folder / "manifest.json", {}};
  // One generator serves both the plan and the lines, so an extra draw in MakeParameters would
  // change the whole results file.
  Random random(options.seed);
  std::vector<Parameter> parameters = MakeParameters(options, random);
  output.tally = WriteResultsFile(options, parameters, random, output.resultsFile);
  WriteMappingSql(parameters, output.mappingSql);
  WriteCaseSql(options, output.caseSql);
  WriteManifest(options, parameters, output.tally, output.resultsFile, output.manifest);
  return output;
}

}  // namespace zotgen
