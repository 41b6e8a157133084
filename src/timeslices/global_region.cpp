/*
 * Compares the time slices of the real regions with those of _GLOBAL and "-" and writes what is
 * missing or out of date through keyed recordsets. The rebuild runs the deletion first and the
 * generation second inside one transaction, and commits when both give true. The generation sends
 * each row of its query through the item, set, order and attribute writers in turn; the item
 * writer's result decides whether the others run for that region. The level check reads the same
 * real regions but changes nothing.
 */
#include "timeslices/global_region.h"

#include <cstdint>
#include <exception>

#include "core/error_text.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "timeslices/attribute_rows.h"
#include "timeslices/parent_lookups.h"
#include "timeslices/time_slice_deletion.h"
#include "timeslices/time_slice_levels.h"
#include "timeslices/warned_failure.h"

namespace modNewTimeSliceTIMES {

namespace {

constexpr const char* kGlobal = "_GLOBAL";
constexpr const char* kTemplateRegion = "-";
constexpr std::int32_t kUnplaced = 9999;

// Callers put a SELECT list before this text and an ORDER BY after it, so it must start at FROM
// and end with a space.
constexpr const char* kRealRegionTimeSlices =
    "FROM tblITEMS INNER JOIN tblSETS ON (tblITEMS.Region = tblSETS.Region) AND (tblITEMS.Item = tblSETS.Item) "
    "WHERE (Component = 'W') AND (tblITEMS.Region <> '_GLOBAL') AND (tblITEMS.Region <> '-') "
    "AND (ScenarioName = 'BASE') ";

// Splits at each CR LF pair and then adds what follows the last one: two lines joined by one break
// give two entries, and text without a break gives one.
void AppendLines(std::vector<std::string>& log, const std::string& text) {
  std::string::size_type start = 0;
  for (std::string::size_type end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    log.push_back(text.substr(start, end - start));
  log.push_back(text.substr(start));
}

// The sort puts a name's levels in adjacent rows, so comparing with the first level seen is
// enough. Rows A 5, A 9, A 17, B 5 give a count of 1: the second row counts A, the third finds it
// already counted, and B starts afresh.
std::string NamesAtTwoLevels(dao::Database& db) {
  int count = 0;
  std::string names;
  std::string current;
  std::int64_t firstFlags = 0;
  bool counted = false;
  for (dao::Reader rows = db.OpenReader(std::string("SELECT DISTINCT tblITEMS.Item AS Item, GroupFlags ") +
                                        kRealRegionTimeSlices + "ORDER BY tblITEMS.Item, GroupFlags");
       rows.Next();) {
    const std::string name = rows.Get(0).ToText();
    const std::int64_t flags = rows.GetLong(1);
    // Names that differ in case alone are one name here, reported in the spelling of the row that
    // showed the second level.
    if (!dao::EqualsNoCase(name, current)) {
      current = name;
      firstFlags = flags;
      counted = false;
    } else if (flags != firstFlags && !counted) {
      counted = true;
      ++count;
      names += (names.empty() ? "" : ", ") + name;
    }
  }
  if (count == 0) return {};
  return std::to_string(count) +
         " TimeSlice Names occur at different TimeSlice Levels in different Regions.\r\nThese TimeSlice Names are: " +
         names;
}

// The pseudo-regions' time slices that no real region holds, region by region.
TimeSliceSelection SuperfluousTimeSlices(dao::Database& db) {
  TimeSliceSelection selection;
  for (dao::Reader rows = db.OpenReader(
           "SELECT DISTINCT g.Region, g.Item FROM tblITEMS g WHERE (g.Component = 'W') "
           "AND (g.Region IN ('_GLOBAL', '-')) AND NOT EXISTS (SELECT 1 FROM tblITEMS r WHERE (r.Component = 'W') "
           "AND (r.Item = g.Item) AND (r.Region <> '_GLOBAL') AND (r.Region <> '-')) ORDER BY g.Region, g.Item");
       rows.Next();) {
    const std::string region = rows.Get(0).ToText();
    // The sort keeps a region's rows together, so looking at the last entry is enough: "-" A, "-"
    // B and "_GLOBAL" A give two entries, one of them with both A and B.
    if (selection.empty() || selection.back().region != region) selection.push_back({region, {}});
    selection.back().timeSlices.push_back(rows.Get(1).ToText());
  }
  return selection;
}

// The time slice's item row in the region, added or given the description. False, and nothing
// written, when the region's item of that name is of another component.
bool WriteItemRow(dao::Recordset& items, const char* region, const dao::Value& name, const dao::Value& description) {
  // The key has no component, so the row found may belong to another kind of item with the same
  // name.
  items.Seek("=", {region, name});
  if (items.NoMatch()) {
    items.AddNew();
    items.Set("Component", "W");
    items.Set("Region", region);
    items.Set("Item", name);
    items.Set("IsLibraryTechnology", false);
  } else if (items.Get("Component").ToText() != "W") {
    return false;
  } else {
    items.Edit();
  }
  items.Set("Description", description);
  items.Update();
  return true;
}

// An existing row has its flags overwritten, so a time slice whose level changed in the real
// regions takes the new level here too.
void WriteSetRow(dao::Recordset& sets, const char* region, const dao::Value& name, std::int64_t groupFlags) {
  sets.Seek("=", {"BASE", region, name});
  if (sets.NoMatch()) {
    sets.AddNew();
    sets.Set("ScenarioName", "BASE");
    sets.Set("Region", region);
    sets.Set("Item", name);
  } else {
    sets.Edit();
  }
  sets.Set("GroupFlags", dao::Value(static_cast<long long>(groupFlags)));
  sets.Update();
}

// One key serves both the search and the new row, so a second run finds the row that the first one
// added.
void WriteOrderRow(dao::Recordset& tidData, const dao::Value& name, const std::string& parameter) {
  const std::vector<dao::Value> key = {kGlobal, "-", "-", "-", "-", "-", name, "-", "BASE", dao::Value(parameter)};
  tidData.Seek("=", key);
  if (tidData.NoMatch()) {
    AddNewAttributeRow(tidData, key);
  } else if (!tidData.Get("Value").IsNullOrEmpty()) {
    // A value already there is the time slice's place in the order, and writing over it would send
    // the time slice to the end.
    return;
  } else {
    tidData.Edit();
  }
  tidData.Set("Value", kUnplaced);
  tidData.Update();
}

// Region "-"'s year fraction and one parent of the time slice; false after a writer's warning.
bool WriteTemplateRegionAttributes(ui::Prompt& prompt, dao::Database& db, bool timesFamily, dao::Recordset& tidData,
                                   const std::string& name) {
  if (!CreateGYRFRInstance(prompt, tidData, kTemplateRegion, name, "BASE", false)) return false;
  if (name == "ANNUAL") return true;
  const std::string parent = GetParentTimeSlice(db, timesFamily, "", name);
  if (parent == kNoParent) return true;
  // The new parent does not replace an old one by itself. If S1 is stored and S2 is wanted, the S1
  // row goes here and S2 is written next; without the deletion the time slice would have two
  // parents. A row that already names S2 is kept.
  db.Execute(
      "DELETE FROM tblTIDDATA WHERE (Region = '-') AND (Region2 = '-') AND (Parameter = 'TS_PARENT') "
      "AND (ScenarioName = 'BASE') AND (Item5 = ?) AND (Item6 <> ?)",
      {dao::Value(name), dao::Value(parent)});
  return CreateTSPARENTInstance(prompt, tidData, kTemplateRegion, name, parent, "BASE");
}

}  // namespace

bool CheckTSNameAtSameLevelInEveryRegion(dao::Database& db, std::string& message, std::vector<std::string>* log) {
  if (log)
    log->push_back("*** Check Each TimeSlice Name occurs at the Same Level In Every Region in which that Name occurs.");
  std::string failure;
  try {
    failure = NamesAtTwoLevels(db);
  } catch (const std::exception& error) {
    // An error becomes the failure text, so the caller gets false and a message for a failed query
    // just as for a finding.
    failure = core::UnexpectedErrorText("modNewTimeSliceTIMES::CheckTSNameAtSameLevelInEveryRegion", error);
  }
  if (failure.empty()) {
    if (log) log->insert(log->end(), {"PASSED CHECK", ""});
    return true;
  }
  message = failure;
  if (log) {
    log->push_back("FAILED CHECK:");
    // The text from NamesAtTwoLevels holds a line break, while a log entry is one line.
    AppendLines(*log, message);
    log->push_back("");
  }
  return false;
}

bool DeleteSuperfluousGlobalRegionTimeSlices(ui::Prompt& prompt, dao::Database& db) {
  TimeSliceSelection superfluous;
  // The whole selection is read before the deletion begins, so this reader is no longer open on
  // tblITEMS when rows are removed.
  if (!RunOrWarn(prompt, "modNewTimeSliceTIMES::DeleteSuperfluousGlobalRegionTimeSlices", "", [&] {
        superfluous = SuperfluousTimeSlices(db);
        return true;
      }))
    return false;
  return superfluous.empty() || CarryOutDeleteOfTimeSliceItemsTIMES(prompt, db, superfluous);
}

bool GenerateGlobalRegionTimeSlicesFromRegionTimeSlices(ui::Prompt& prompt, dao::Database& db, bool timesFamily,
                                                        bool sameTimeSlicesInEveryRegion) {
  return RunOrWarn(prompt, "modNewTimeSliceTIMES::GenerateGlobalRegionTimeSlicesFromRegionTimeSlices", "", [&] {
    const bool templateRegionToo = sameTimeSlicesInEveryRegion;
    dao::Recordset items = db.OpenTable("tblITEMS", "PrimaryKey");
    dao::Recordset sets = db.OpenTable("tblSETS", "PrimaryKey");
    dao::Recordset tidData = db.OpenTable("tblTIDDATA", "PrimaryKey");
    // The query leaves out both regions the loop writes to, so rows added under the open reader
    // are not part of its result. A time slice with two descriptions comes twice, and the second
    // pass updates what the first one wrote.
    for (dao::Reader rows =
             db.OpenReader(std::string("SELECT DISTINCT tblITEMS.Item AS Item, Description, GroupFlags ") +
                           kRealRegionTimeSlices + "ORDER BY GroupFlags, tblITEMS.Item, Description");
         rows.Next();) {
      const dao::Value name = rows.Get(0);
      const dao::Value description = rows.Get(1);
      const std::int64_t groupFlags = rows.GetLong(2);
      // When another component holds the name, the set and order rows are skipped as well, since
      // they would describe that other item.
      const bool inGlobal = WriteItemRow(items, kGlobal, name, description);
      const bool inTemplateRegion = templateRegionToo && WriteItemRow(items, kTemplateRegion, name, description);
      if (inGlobal) WriteSetRow(sets, kGlobal, name, groupFlags);
      if (inTemplateRegion) WriteSetRow(sets, kTemplateRegion, name, groupFlags);
      const std::string parameter = TSOrderParameterForLevel(static_cast<std::int32_t>(groupFlags));
      if (inGlobal && !parameter.empty()) WriteOrderRow(tidData, name, parameter);
      // Stopping here skips the remaining time slices; within a rebuild, the ones already written
      // are undone because Commit is not reached.
      if (inTemplateRegion && !WriteTemplateRegionAttributes(prompt, db, timesFamily, tidData, name.ToText()))
        return false;
    }
    return true;
  });
}

bool RebuildGlobalRegionTimeSlices(ui::Prompt& prompt, dao::Database& db, bool timesFamily,
                                   bool sameTimeSlicesInEveryRegion) {
  return RunOrWarn(prompt, "modNewTimeSliceTIMES::RebuildGlobalRegionTimeSlices", "", [&] {
    // Leaving the lambda before Commit, by return or by exception, rolls back the deletion and the
    // generation together.
    dao::TransactionGuard transaction(db);
    if (!DeleteSuperfluousGlobalRegionTimeSlices(prompt, db) ||
        !GenerateGlobalRegionTimeSlicesFromRegionTimeSlices(prompt, db, timesFamily, sameTimeSlicesInEveryRegion))
      return false;
    transaction.Commit();
    return true;
  });
}

}  // namespace modNewTimeSliceTIMES
