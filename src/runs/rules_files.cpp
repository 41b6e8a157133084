/*
 * Produces a region's rules file from the database and judges whether one kept from earlier still
 * fits. Writing goes through a whole-file object: header line, sets, time series and, in the TIMES
 * family, time-independent data are added in turn, and the file is committed once each step has
 * succeeded. The header line doubles as the file's identity, since the check rebuilds it for the
 * run at hand and compares it with the first line on disk. A change to its wording therefore makes
 * files written before count as misfits.
 */
#include "runs/rules_files.h"

#include <exception>
#include <fstream>
#include <optional>

#include "core/quoted_sql_list.h"
#include "core/value_helpers.h"
#include "database/overwrite_refusal.h"
#include "platform/dao/sql_text.h"
#include "platform/folders/paths.h"
#include "runs/dd_cache_rule.h"
#include "runs/dd_lines.h"
#include "runs/run_file_error.h"
#include "runs/whole_run_file.h"

namespace modRunModelUtils {

namespace {

// The members of the sets of component "C" that hold a rule-based constraint of the region, judged
// on the run's scenarios; per set, each item once per distinct set word, next to each other.
dao::BoundSql RuleSetsQuery(const runs::RulesRun& run, std::int32_t ruleConstraintSetFlag, bool timesFamily) {
  dao::BoundSql query;
  // MOD(IDIV(flags, flag), 2) = 1 tests a single bit, which works because a flag is a power of
  // two. With flags 13, flag 4 gives 3 and remainder 1, so the bit is set; flag 2 gives 6 and
  // remainder 0, so it is not.
  query.text = std::string("SELECT DISTINCT tblGROUPS.Flag, tblGROUPS.GAMSArgs, ") +
               (timesFamily ? "tblGROUPS.RegionInDD, " : "") +
               "tblITEMS.Item, tblITEMS.Description, tblSETS.GroupFlags FROM tblGROUPS INNER JOIN tblITEMS ON "
               "tblGROUPS.Component = tblITEMS.Component INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) AND "
               "(tblITEMS.Region = tblSETS.Region) WHERE (tblGROUPS.Component = 'C') AND (tblGROUPS.GAMSArgs Is Not "
               "Null) AND (MOD(IDIV(tblSETS.GroupFlags, tblGROUPS.Flag), 2) = 1) AND "
               "(MOD(IDIV(tblSETS.GroupFlags, ?), 2) = 1) ";
  query.params.push_back(ruleConstraintSetFlag);
  // The values again follow the order of their markers: the flag, the scenarios, then the region.
  // Sorting by set flag and then item is what lets the writer detect a new set and a repeated item
  // by looking at the previous row.
  query.text += "AND (tblSETS.ScenarioName IN (" + dao::BindInList(run.scenarios, query.params) + ")) " +
                "AND (tblITEMS.Region = ?) ORDER BY tblGROUPS.Flag, tblITEMS.Item";
  query.params.push_back(run.region);
  return query;
}

// The first line of a rules file: what it was written for.
std::string RulesFileHeader(const runs::RulesRun& run) {
  if (run.constraints.empty()) return "* There are no Rule-based constraints for region " + run.region;
  return "* This DDS contains Rule-based constraints that occur in scenario(s) " +
         ListUtils::BuildQuotedSqlList(run.scenarios) + " for region " + run.region;
}

// Read in binary mode, so the CR of a CR LF line end is still there and has to be removed before
// comparing. A file that cannot be opened yields an empty line, which matches no header.
std::string FirstLine(const std::string& path) {
  std::ifstream in(folders::FromStoredPath(path), std::ios::binary);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::string KeptRulesFileMisfit(dao::Database& db, const std::string& path, const runs::RulesRun& run) {
  const std::string header = FirstLine(path);
  // The header is compared before the database is asked about changes, so a file for another
  // region or other scenarios is turned down on its text alone. The message quotes the line
  // without its leading "* ".
  if (header != RulesFileHeader(run))
    return header.starts_with("* ") ? "it says \"" + header.substr(2) + "\"" : "it does not say what it was written for";
  // A file without constraints holds nothing of the scenarios' data.
  return run.constraints.empty() ? "" : runs::ChangedSinceWritten(db, path, run.scenarios);
}

std::vector<std::string> BuildRuleConstraintList(ui::Prompt& prompt, dao::Database& db, const runs::DdContext& context,
                                                 const std::string& region) {
  std::vector<std::string> constraints;
  try {
    dao::Reader rows = db.OpenReader(
        "SELECT DISTINCT tblITEMS.Item AS Item FROM tblITEMS INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) "
        "AND (tblITEMS.Region = tblSETS.Region) WHERE (Component = 'C') AND (MOD(IDIV(tblSETS.GroupFlags, ?), 2) = 1) "
        "AND (tblITEMS.Region = ?) ORDER BY tblITEMS.Item",
        {context.ruleConstraintSetFlag, region});
    while (rows.Next()) constraints.push_back(rows.Get(0).ToText());
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "BuildRuleConstraintList", error);
    // Drops the names read before the failure, so that a partial list is not taken for the
    // region's constraints.
    constraints.clear();
  }
  return constraints;
}

bool CreateSingleRulesDDSFileSets(runs::DdFile& file, const runs::RulesRun& run, bool header) {
  try {
    const dao::BoundSql query = RuleSetsQuery(run, file.context.ruleConstraintSetFlag, file.context.timesFamily);
    dao::Reader rows = file.db.OpenReader(query.text, query.params);
    // The column is in the query for the TIMES family alone; otherwise the index is negative and
    // members are written with their descriptions.
    const int regionInDD = rows.FieldIndex("RegionInDD");
    std::optional<std::string> gamsArgs;
    std::string lastItem;  // of the set under way: an item of two set words comes twice, GAMS takes it once
    while (rows.Next()) {
      const std::string args = rows.Get("GAMSArgs").ToText();
      // An empty optional differs from any string, so the first row always opens a set.
      if (args != gamsArgs) {
        if (gamsArgs)
          runs::WriteBlockEnd(file.lines);
        else if (header)
          file.lines.Tab(1).Write(RulesFileHeader(run)).EndLine();
        runs::WriteSetHeader(file.lines, modUtilities::StripParenthesisPart(args));
        gamsArgs = args;
        // Without this, a set whose first item equals the last item of the set before it would
        // lose that member.
        lastItem.clear();
      }
      const std::string item = rows.Get("Item").ToText();
      if (item == lastItem) continue;
      lastItem = item;
      if (regionInDD >= 0 && rows.Get(regionInDD).BoolOr(false))
        runs::WriteRegionItemMember(file.lines, run.region, item);
      else
        runs::WriteMemberWithDescription(file.lines, file.context.itemNameWidth, item, rows.Get("Description"));
    }
    // With no rows no set was opened, so there is nothing to end and no header has been written
    // either.
    if (gamsArgs) runs::WriteBlockEnd(file.lines);
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError(file.prompt, "CreateSingleRulesDDSFileSets", error);
    return false;
  }
}

bool CreateSingleRulesDDSFile(ui::Prompt& prompt, database::OpenModel& model, const runs::DdContext& context,
                              const std::string& path, const runs::RulesRun& run, runs::DdProgressLine& progress) {
  // Carries the outcome through the steps: once it is false, the later sections and the commit are
  // skipped.
  bool written = false;
  try {
    runs::WholeRunFile file(path, database::FilesInUse(&model));
    runs::DdFile rules{prompt, file.Lines(), database::DatabaseOf(model), context, {}};
    const std::string lead = "Generation of Rule-based ADRATIOs DDS File " + path + ":\n";
    if (run.constraints.empty()) {
      file.Lines().Write(RulesFileHeader(run)).EndLine();
      written = true;
    } else {
      progress.Caption(lead + "Creating SETS");
      file.Lines().Tab(1).Write(RulesFileHeader(run)).EndLine();
      // The header already stands in the file, hence false for the last argument. A stop request
      // is looked at after the section is done, and it counts like a failure: the finished section
      // is not committed.
      written = CreateSingleRulesDDSFileSets(rules, run, false) && !progress.CancelRequested();
      if (written) {
        progress.Caption(lead + "Creating Time Series Data");
        written = CreateSingleRulesDDSFileTSNew(model, rules, run) && !progress.CancelRequested();
      }
      if (written && context.timesFamily) written = CreateSingleRulesDDSFileTIDNew(model, rules, run);
    }
    if (written) file.Commit();
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "CreateSingleRulesDDSFile", error);
    written = false;
  }
  // Runs after a failure or a stop as well, so no caption of this file remains on display. Without
  // constraints none was set.
  if (!run.constraints.empty()) progress.Caption("");
  return written;
}

}  // namespace modRunModelUtils
