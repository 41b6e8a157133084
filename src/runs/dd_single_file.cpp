/*
 * Writes one scenario and region file by running the section writers in a fixed order over a
 * shared DdFile, then adding the rows handed between files. Output goes through a WholeRunFile
 * that is committed as the last step, so each earlier return or exception leaves without the
 * commit.
 */
#include "runs/dd_single_file.h"

#include <exception>

#include "database/overwrite_refusal.h"
#include "runs/dd_queries.h"
#include "runs/dd_section_writers.h"
#include "runs/run_file_error.h"
#include "runs/whole_run_file.h"

namespace modRunModelUtils {

bool CreateSingleDDSFile(const runs::DdWriteScope& scope, const std::string& path, const std::string& scenario,
                         const std::string& region, const std::vector<std::string>& runRegions,
                         const std::string& ruleConstraintList, const runs::DdFileRows& rows) {
  using runs::DdSection;
  try {
    const std::string sectionRegion = region == "TRADE" ? "_GLOBAL" : region;
    const runs::BoundSql condition = runs::BuildRegionCondition(scope.context, region, runRegions);
    runs::WholeRunFile out(path, database::FilesInUse(scope.db));
    // The lambda lets the section writers ask whether to go on; it turns false once the user has
    // asked to stop.
    runs::DdFile file{scope.prompt, out.Lines(), scope.db, scope.context,
                      [&] { return !scope.progress.CancelRequested(); }, rows.gate};
    const struct {
      DdSection section;
      const char* caption;
    } sections[] = {{DdSection::Sets, "Creating SETS"},
                    {DdSection::TimeIndependent, "Creating TID Data"},
                    {DdSection::TimeSeries, "Creating Time Series Data"}};
    for (const auto& [section, caption] : sections) {
      // A section skipped here counts as complete, so a pair without rows still reaches the
      // commit.
      if (!scope.presence.Has(section, scenario, region)) continue;
      scope.progress.Caption("Generation of DD/DDS File " + path + ":\n" + caption);
      if (scope.progress.CancelRequested()) return false;
      const bool complete =
          section == DdSection::Sets ? CreateSingleDDSFileSets(file, scenario, sectionRegion)
          : section == DdSection::TimeIndependent
              ? CreateSingleDDSFileTID(file, scenario, condition, ruleConstraintList)
              : CreateSingleDDSFileTS(file, scenario, condition, ruleConstraintList);
      if (!complete) return false;
    }
    // Must follow the sections: the gate fills this list while their rows are being written, so
    // earlier it would be incomplete.
    if (rows.handingOn) runs::WriteHandedOnList(out.Lines(), *rows.handingOn);
    // Each set of handed-on rows brings its own scenario and gate; `rows.gate` applies to the
    // sections above.
    for (const runs::KeyedRows& keyed : rows.handedOn)
      runs::WriteRowsHandedOn(file, keyed.scenario, *keyed.keys, *keyed.gate);
    out.Commit();
    scope.progress.Caption("");
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError(scope.prompt, "CreateSingleDDSFile", error);
    return false;
  }
}

}  // namespace modRunModelUtils
