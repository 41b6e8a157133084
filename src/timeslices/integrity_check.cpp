/*
 * Examines a model's time slices with SQL and appends a heading and a result to the log for each
 * check. The name check comes first, because the comparison by level needs a name to have one
 * level; when it fails, a note takes the place of the per-level checks. The two parent checks
 * follow in either case. Results are joined with &=, which still calls the check on its right, so
 * one failure does not hide later findings. GroupFlags holds the level plus one, so level 4 is
 * stored as 5.
 */
#include "timeslices/integrity_check.h"

#include <array>

#include "platform/dao/recordset.h"
#include "timeslices/global_region.h"
#include "timeslices/parent_lookups.h"
#include "timeslices/time_slice_levels.h"

namespace modNewTimeSliceTIMES {

namespace {

// The time slices of a level in the internal regions but _GLOBAL and "-".
dao::BoundSql TimeSlicesOfLevel(const std::vector<std::string>& internalRegions, std::int32_t level,
                                std::string_view regionTable) {
  // A caller that gives a region table lists that table and a comma in front of this text, which
  // pairs each time slice with each region: 2 time slices and 3 regions give 6 pairs. Without one,
  // the text yields the time slices alone.
  dao::BoundSql sql;
  sql.text =
      "tblITEMS INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
      "WHERE ((tblITEMS.Component = 'W') AND (tblSETS.ScenarioName = 'BASE') AND (tblSETS.GroupFlags = ?)) "
      "AND (tblITEMS.Region <> '_GLOBAL') AND (tblITEMS.Region <> '-') ";
  // Parameters are bound by position, so they are added in the order of their marks in the text:
  // the level, the regions for tblITEMS, then those for the region table.
  sql.params.push_back(dao::Value(level + 1));
  for (std::string_view table : {std::string_view("tblITEMS"), regionTable}) {
    if (table.empty()) continue;
    const dao::BoundSql regions = RegionInClause("AND", table, internalRegions);
    sql.text += regions.text;
    sql.params.insert(sql.params.end(), regions.params.begin(), regions.params.end());
  }
  // The regions that should hold the time slice are real ones too.
  if (!regionTable.empty())
    sql.text += "AND (" + std::string(regionTable) + ".Region <> '_GLOBAL') AND (" + std::string(regionTable) +
                ".Region <> '-') ";
  return sql;
}

// "" when the region holds the time slice at the level; else the region, followed by "*" when it
// holds an item of that name but not as a time slice of the level.
std::string MissingEntry(dao::Database& db, const std::string& region, const std::string& name, std::int32_t level) {
  dao::Reader row = db.OpenReader(
      "SELECT tblSETS.GroupFlags FROM tblITEMS LEFT JOIN tblSETS ON (tblSETS.Region = tblITEMS.Region) "
      "AND (tblSETS.Item = tblITEMS.Item) AND (tblSETS.ScenarioName = 'BASE') "
      "WHERE tblITEMS.Region = ? AND tblITEMS.Item = ?",
      {dao::Value(region), dao::Value(name)});
  // The left join gives null flags for an item without a BASE set row; that case and a missing
  // item both return the bare region. At level 4, flags 5 give the empty text and flags 9 give the
  // region with a star.
  if (!row.Next() || row.Get(0).IsNull()) return region;
  return row.GetLong(0) == level + 1 ? "" : region + "*";
}

struct ParentLink {
  std::string region;
  std::string child;
  std::int64_t childFlags = 0;
  std::string parent;
  std::int64_t parentFlags = 0;
};

// Holds the parent links of all regions and checks them one region at a time. One object must
// serve the whole run, because it remembers whether the failure line has been written and puts it
// before the first finding alone.
class ParentLevelCheck {
 public:
  ParentLevelCheck(ui::Prompt& prompt, std::vector<ParentLink> links, IntegrityLog& log)
      : prompt_(prompt), links_(std::move(links)), log_(log) {}

  // The parent level expected is the nearest one above that the region uses. In a region with
  // Seasonal and Day-Night but no Weekly, Day-Night parents must be Seasonal; with Day-Night alone
  // they must be Annual.
  bool CheckTSPARENTLevelsInRegion(const std::string& region, bool hasSeasonal, bool hasWeekly, bool hasDayNight) {
    bool passed = true;
    if (hasSeasonal) passed &= CheckTSPARENTLevelOfChildLevel(kSeasonalLevel, kAnnualLevel, region);
    if (hasWeekly)
      passed &= CheckTSPARENTLevelOfChildLevel(kWeeklyLevel, hasSeasonal ? kSeasonalLevel : kAnnualLevel, region);
    if (hasDayNight)
      passed &= CheckTSPARENTLevelOfChildLevel(
          kDayNightLevel, hasWeekly ? kWeeklyLevel : (hasSeasonal ? kSeasonalLevel : kAnnualLevel), region);
    return passed;
  }

 private:
  bool CheckTSPARENTLevelOfChildLevel(std::int32_t childLevel, std::int32_t parentLevel, const std::string& region) {
    bool passed = true;
    for (const ParentLink& link : links_) {
      // Passes over links of other regions, links of other child levels and links that are right.
      // For child level 8 and parent level 4, flags 9 and 5 are right, while 9 and 3 are reported.
      if (link.region != region || link.childFlags != childLevel + 1 || link.parentFlags == parentLevel + 1) continue;
      if (!failedLineWritten_) log_.push_back("FAILED CHECK:");
      failedLineWritten_ = true;
      log_.push_back("In region " + region + ", TimeSlice " + link.child + " has Parent " + link.parent +
                     " that is not at " + GetTimeSliceLevelDesc(prompt_, parentLevel) + " Level.");
      passed = false;
    }
    return passed;
  }

  ui::Prompt& prompt_;
  std::vector<ParentLink> links_;
  IntegrityLog& log_;
  bool failedLineWritten_ = false;
};

}  // namespace

bool CheckEveryRegionContainsEveryTimeSlice(ui::Prompt& prompt, const database::OpenModel& model, std::int32_t level,
                                            IntegrityLog& log) {
  dao::Database& db = database::DatabaseOf(model);
  const std::vector<std::string> internalRegions = model.gcolInternalRegions.Items();
  const std::string levelName = GetTimeSliceLevelDesc(prompt, level);
  log.push_back("*** Check Every Region Contains Every " + levelName + " TimeSlice (or no TimeSlices at this Level).");
  const dao::BoundSql names = TimeSlicesOfLevel(internalRegions, level, "");
  // One row is enough to show that the level is in use. A level that none of the internal regions
  // uses passes.
  if (!db.OpenReader("SELECT DISTINCT tblITEMS.Item AS Item FROM " + names.text, names.params).Next()) {
    log.insert(log.end(), {"PASSED CHECK: This database does not contain any " + levelName + " TimeSlices.", ""});
    return true;
  }
  const dao::BoundSql pairs = TimeSlicesOfLevel(internalRegions, level, "tblRegions");
  std::vector<std::string> findings;
  std::string name;
  std::string line;
  // Sorting by item first brings all regions of a time slice together, so one line can grow until
  // the item changes.
  for (dao::Reader rows = db.OpenReader("SELECT DISTINCT tblRegions.Region AS Region, tblITEMS.Item AS Item FROM "
                                        "tblRegions, " +
                                            pairs.text + "ORDER BY tblITEMS.Item, tblRegions.Region",
                                        pairs.params);
       rows.Next();) {
    const std::string region = rows.Get(0).ToText();
    const std::string item = rows.Get(1).ToText();
    if (item != name) {
      if (!line.empty()) findings.push_back(line);
      name = item;
      line.clear();
    }
    const std::string missing = MissingEntry(db, region, item, level);
    // A time slice WI that is missing from R1 and stands at another level in R2 gives "WI: R1,
    // R2*". One found in each region leaves the line empty and adds no finding.
    if (!missing.empty()) line += (line.empty() ? item + ": " : ", ") + missing;
  }
  // The loop stores a line when the next item begins, so the last item's line is stored here.
  if (!line.empty()) findings.push_back(line);
  if (findings.empty()) {
    log.insert(log.end(), {"PASSED CHECK: All " + levelName + " TimeSlices are present in every Region.", ""});
    return true;
  }
  log.insert(log.end(), {"FAILED CHECK:", "The following " + levelName + " TimeSlices are missing from the Regions listed:"});
  log.insert(log.end(), findings.begin(), findings.end());
  log.insert(log.end(), {"", ""});
  return false;
}

// Looks for the parent row alone; whether the parent stands at the right level is left to
// CheckTSPARENTLevels.
bool CheckEveryTimeSliceHasTSPARENT(const database::OpenModel& model, IntegrityLog& log) {
  dao::Database& db = database::DatabaseOf(model);
  log.push_back("*** Check that every non-ANNUAL (Region, TimeSlice) has an associated TS_PARENT instance.");
  const dao::BoundSql regions = RegionInClause("AND", "tblITEMS", model.gcolInternalRegions.Items());
  std::vector<std::string> findings;
  // The left join keeps time slices without a parent row and gives them a null I.Region, which the
  // last condition picks out. The region condition brings its own AND, so it must follow a
  // complete condition.
  for (dao::Reader rows = db.OpenReader(
           "SELECT tblITEMS.Region AS Region, tblITEMS.Item AS Item FROM tblITEMS LEFT JOIN (SELECT Region, Item5 "
           "FROM tblTIDData WHERE (ScenarioName = 'BASE') AND (Parameter = 'TS_PARENT')) AS I "
           "ON (tblITEMS.Region = I.Region) AND (tblITEMS.Item = I.Item5) WHERE (tblITEMS.Component = 'W') "
           "AND (tblITEMS.Region <> '_GLOBAL') AND (tblITEMS.Region <> '-') " +
               regions.text + "AND (tblITEMS.Item <> 'ANNUAL') AND (I.Region Is Null) "
                              "ORDER BY tblITEMS.Region, tblITEMS.Item",
           regions.params);
       rows.Next();)
    findings.push_back("In region " + rows.Get(0).ToText() + ", TimeSlice " + rows.Get(1).ToText());
  if (findings.empty()) {
    log.insert(log.end(), {"PASSED CHECK", ""});
    return true;
  }
  log.insert(log.end(), {"FAILED CHECK:", "The following TimeSlices do not have an associated TS_PARENT instance:"});
  log.insert(log.end(), findings.begin(), findings.end());
  log.push_back("");
  return false;
}

bool CheckTSPARENTLevels(ui::Prompt& prompt, const database::OpenModel& model, IntegrityLog& log) {
  dao::Database& db = database::DatabaseOf(model);
  log.push_back(
      "*** Check that TS_PARENT for every Region, TimeSlice is at the appropriate TimeSlice Level for the Region.");
  // The links of all regions are read once and sorted, which also sets the order of the findings.
  // The inner joins drop a link whose child or parent has no BASE set row in the region, so such a
  // link is not reported here.
  std::vector<ParentLink> links;
  for (dao::Reader rows = db.OpenReader(
           "SELECT tblTIDDATA.Region AS Region, tblTIDDATA.Item5 AS ChildItem, tblSETS.GroupFlags AS ChildGroupFlags, "
           "tblTIDDATA.Item6 AS ParentItem, tblSETS_1.GroupFlags AS ParentGroupFlags FROM (tblTIDDATA INNER JOIN "
           "tblSETS ON (tblTIDDATA.Region = tblSETS.Region) AND (tblTIDDATA.Item5 = tblSETS.Item)) INNER JOIN tblSETS "
           "AS tblSETS_1 ON (tblTIDDATA.Region = tblSETS_1.Region) AND (tblTIDDATA.Item6 = tblSETS_1.Item) "
           "WHERE (tblTIDDATA.Parameter = 'TS_PARENT') AND (tblTIDDATA.ScenarioName = 'BASE') "
           "AND (tblSETS.ScenarioName = 'BASE') AND (tblSETS_1.ScenarioName = 'BASE') ORDER BY tblTIDDATA.Region, "
           "tblSETS.GroupFlags, tblTIDDATA.Item5, tblTIDDATA.Item6, tblSETS_1.GroupFlags");
       rows.Next();)
    links.push_back({rows.Get(0).ToText(), rows.Get(1).ToText(), rows.GetLong(2), rows.Get(3).ToText(), rows.GetLong(4)});
  ParentLevelCheck check(prompt, std::move(links), log);

  const dao::BoundSql regions = RegionInClause("AND", "tblITEMS", model.gcolInternalRegions.Items());
  bool passed = true;
  std::string region;
  std::array<bool, 3> has{};  // Seasonal, Weekly, Day-Night
  // Runs at each change of region and once after the loop. At the first change the region is still
  // empty, and nothing is checked.
  const auto finishRegion = [&] {
    if (!region.empty()) passed &= check.CheckTSPARENTLevelsInRegion(region, has[0], has[1], has[2]);
  };
  // Flags 3 are the Annual level, 2 plus 1. A region with no other level gives no row and needs no
  // check, since its time slices have no level above them.
  for (dao::Reader rows = db.OpenReader(
           "SELECT DISTINCT tblITEMS.Region AS Region, tblSETS.GroupFlags AS GroupFlags FROM tblITEMS INNER JOIN "
           "tblSETS ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
           "WHERE (tblITEMS.Component = 'W') AND (tblSETS.ScenarioName = 'BASE') AND (tblITEMS.Region <> '_GLOBAL') "
           "AND (tblITEMS.Region <> '-') " +
               regions.text + "AND (tblSETS.GroupFlags <> 3) ORDER BY tblITEMS.Region, tblSETS.GroupFlags",
           regions.params);
       rows.Next();) {
    const std::string rowRegion = rows.Get(0).ToText();
    if (rowRegion != region) {
      finishRegion();
      region = rowRegion;
      // Without the reset, a level of the previous region would count for this one and change the
      // parent level expected.
      has = {};
    }
    switch (rows.GetLong(1)) {
      case kSeasonalLevel + 1: has[0] = true; break;
      case kWeeklyLevel + 1: has[1] = true; break;
      case kDayNightLevel + 1: has[2] = true; break;
      default: break;
    }
  }
  // No later row follows the last region, so it is checked here.
  finishRegion();
  // The check object has already logged its findings, so a failure adds nothing more.
  if (passed) log.insert(log.end(), {"PASSED CHECK", ""});
  return passed;
}

bool RunTimeSliceIntegrityChecks(ui::Prompt& prompt, const database::OpenModel& model, IntegrityLog& log) {
  std::string message;
  bool passed = CheckTSNameAtSameLevelInEveryRegion(database::DatabaseOf(model), message, &log);
  if (passed) {
    passed = CheckEveryRegionContainsEveryTimeSlice(prompt, model, kAnnualLevel, log);
    // The Annual level is compared in any case; the lower ones may differ between regions unless
    // the model's flag is set.
    if (model.Flags.SameTimeSlicesInEveryRegion)
      for (std::int32_t level : {kSeasonalLevel, kWeeklyLevel, kDayNightLevel})
        passed &= CheckEveryRegionContainsEveryTimeSlice(prompt, model, level, log);
  } else {
    log.insert(log.end(), {"*** Check Every Region Contains Every TimeSlice...",
                           "UNABLE TO CHECK: Because Failed Check Each TimeSlice Name occurs at the Same Level In "
                           "Every Region.",
                           ""});
  }
  // The parent checks match names within one region, so they can run even when a name has
  // different levels in different regions.
  passed &= CheckEveryTimeSliceHasTSPARENT(model, log);
  passed &= CheckTSPARENTLevels(prompt, model, log);
  return passed;
}

}  // namespace modNewTimeSliceTIMES
