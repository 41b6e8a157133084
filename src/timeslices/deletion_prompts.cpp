/*
 * Works out what a deletion prompt says and which time slices may go. A selection becomes a
 * parameterised condition, the query's rows are tallied by level, and the tallies become the text.
 * A query that yields no row is reported as an only-global selection, with the refusal text. The
 * variant for all regions also collects the deletable names from the same rows, while the
 * per-region caller filters its selection with DeletableTimeSlices. Nothing here writes to the
 * database.
 */
#include "timeslices/deletion_prompts.h"

#include <cstdint>

#include "core/line_break.h"
#include "core/text_helpers.h"
#include "platform/dao/recordset.h"

namespace modNewTimeSliceTIMES {

namespace {

// Region and time slice names are compared in any case, so "_Global" and "Annual" are recognised
// too.
bool IsGlobal(const std::string& region) { return modUtilities::LowerCase(region) == "_global"; }
bool IsAnnualAnyCase(const std::string& timeSlice) { return modUtilities::LowerCase(timeSlice) == "annual"; }

// "((tblITEMS.Region = ? AND tblITEMS.Item IN (?, ...)) OR ...)" over the pairs outside _GLOBAL;
// empty when there are none.
std::string SelectedPairs(const TimeSliceSelection& selection, dao::Params& params) {
  // Parameters are pushed in the order of their marks: R1 with S1 and S2, then R2 with W1, gives
  // "(... = ? AND ... IN (?, ?)) OR (... = ? AND ... IN (?))" and the values R1, S1, S2, R2, W1.
  std::string condition;
  for (const RegionTimeSlices& region : selection) {
    // A region without time slices is skipped, since it would give an empty IN ().
    if (IsGlobal(region.region) || region.timeSlices.empty()) continue;
    params.push_back(dao::Value(region.region));
    std::string marks;
    for (const std::string& timeSlice : region.timeSlices) {
      marks += marks.empty() ? "?" : ", ?";
      params.push_back(dao::Value(timeSlice));
    }
    condition += (condition.empty() ? "" : " OR ") + std::string("(tblITEMS.Region = ? AND tblITEMS.Item IN (") +
                 marks + "))";
  }
  // The outer brackets keep the ORs together when the caller appends its AND conditions.
  return condition.empty() ? condition : "(" + condition + ")";
}

// Runs the counting query over the selected pairs outside _GLOBAL, the BASE memberships joined;
// false when it gives no row.
template <typename Row>
bool ForEachSelectedRow(dao::Database& db, const TimeSliceSelection& selection, const std::string& columns,
                        const std::string& order, Row&& row) {
  dao::Params params;
  const std::string pairs = SelectedPairs(selection, params);
  // Stops before the query, because an empty condition would leave WHERE followed directly by AND.
  if (pairs.empty()) return false;
  bool any = false;
  for (dao::Reader rows = db.OpenReader(
           "SELECT " + columns +
               " FROM tblITEMS INNER JOIN tblSETS ON (tblITEMS.Region = tblSETS.Region) AND (tblITEMS.Item = "
               "tblSETS.Item) WHERE " +
               pairs + " AND (tblSETS.ScenarioName = 'BASE') AND (tblITEMS.Region <> '_GLOBAL') ORDER BY " + order,
           params);
       rows.Next();) {
    // Tells "no row" apart from "rows that raised no count", which the callers treat differently.
    any = true;
    row(rows);
  }
  return any;
}

TimeSliceDeletionPrompt OnlyGlobal() {
  TimeSliceDeletionPrompt prompt;
  prompt.onlyGlobal = true;
  prompt.text = OnlyGlobalTimeSlicesText();
  return prompt;
}

// GroupFlags is matched as a whole value, not bit by bit: 5 raises seasonal, while a value outside
// the four cases raises nothing.
void Count(TimeSliceLevelCounts& counts, std::int64_t groupFlags) {
  switch (groupFlags) {
    case 3: ++counts.annual; break;
    case 5: ++counts.seasonal; break;
    case 9: ++counts.weekly; break;
    case 17: ++counts.dayNight; break;
    default: break;
  }
}

// A level with no time slices gives no line at all instead of a zero.
std::string CountLine(long count, const char* what) {
  return count > 0 ? "    " + std::to_string(count) + what + kLineBreak : "";
}

}  // namespace

std::string OnlyGlobalTimeSlicesText() {
  return "You have selected only _GLOBAL Region TimeSlices which are automatically managed by ZORVEL and where user "
         "deletion is not allowed.";
}

// Counts of 1 annual and 2 seasonal give the lines "1 Annual TimeSlice(s) - Deletion not allowed"
// and "2 Seasonal TimeSlice(s)", then the consequences, the warning about children and the
// question.
std::string TimeSliceDeletionText(const TimeSliceLevelCounts& counts, bool inAllRegions) {
  std::string text = inAllRegions ? "You have selected the following distinct TimeSlice Names for deletion (excluding "
                                    "Global Region TimeSlices):"
                                  : "You have selected for deletion (excluding Global Region TimeSlices):";
  text += kLineBreak;
  text += CountLine(counts.annual, " Annual TimeSlice(s) - Deletion not allowed");
  text += CountLine(counts.seasonal, " Seasonal TimeSlice(s)");
  text += CountLine(counts.weekly, " Weekly TimeSlice(s)");
  text += CountLine(counts.dayNight, " Day-Night TimeSlice(s)");
  // Ends the text without a question, matching the onlyAnnual result for which the caller shows a
  // refusal.
  if (counts.seasonal + counts.weekly + counts.dayNight == 0)
    return text + "You have selected only Annual TimeSlice(s) where deletion is not allowed.";
  text += std::string("If you proceed with deletion, these Seasonal/Weekly/Day-Night TimeSlice(s) and all associated "
                      "Data and Results for the TimeSlice(s) will also be deleted") +
          (inAllRegions ? ", IN ALL REGIONS." : ".") + kLineBreak + kLineBreak;
  // Day-night time slices alone bring no warning about children.
  if (counts.seasonal > 0 || counts.weekly > 0)
    text += std::string("WARNING: Deletion of Seasonal/Weekly TimeSlices will leave their Child TimeSlices without a "
                        "Parent.") +
            kLineBreak + kLineBreak;
  return text + (inAllRegions ? "Are you sure that you wish to delete the selected TimeSlice(s), IN ALL REGIONS? You "
                                "will not be able to undo this deletion."
                              : "Are you sure that you wish to delete the selected TimeSlice(s)? You will not be able "
                                "to undo this deletion.");
}

TimeSliceDeletionPrompt BuildTimeSliceDeletionPrompt(dao::Database& db, const TimeSliceSelection& selection) {
  TimeSliceLevelCounts counts;
  // Each region's row counts by itself here: S1 selected in three regions adds three.
  if (!ForEachSelectedRow(db, selection, "tblITEMS.Region, tblITEMS.Item, GroupFlags", "tblITEMS.Region, tblITEMS.Item",
                          [&](const dao::Reader& row) { Count(counts, row.GetLong(2)); }))
    return OnlyGlobal();
  TimeSliceDeletionPrompt prompt;
  // The same sum as in TimeSliceDeletionText, so flag and text agree; a change to one needs the
  // other.
  prompt.onlyAnnual = counts.seasonal + counts.weekly + counts.dayNight == 0;
  prompt.text = TimeSliceDeletionText(counts, false);
  return prompt;
}

TimeSliceDeletionPrompt BuildTimeSliceDeletionPromptRegIndependent(dao::Database& db,
                                                                   const TimeSliceSelection& selection) {
  TimeSliceDeletionPrompt prompt;
  TimeSliceLevelCounts counts;
  // DISTINCT works on name and GroupFlags together, so a time slice held by three regions with the
  // same flags counts once.
  if (!ForEachSelectedRow(db, selection, "DISTINCT tblITEMS.Item AS Item, GroupFlags", "tblITEMS.Item, GroupFlags",
                          [&](const dao::Reader& row) {
                            const std::int64_t groupFlags = row.GetLong(1);
                            Count(counts, groupFlags);
                            const std::string name = row.Get(0).ToText();
                            // Annual is excluded by flag and by name, so either sign is enough to
                            // keep a time slice off the deletion list.
                            if (groupFlags != 3 && !IsAnnualAnyCase(name)) prompt.names.push_back(name);
                          }))
    return OnlyGlobal();
  prompt.onlyAnnual = prompt.names.empty();
  prompt.text = TimeSliceDeletionText(counts, true);
  return prompt;
}

// Filters by name only and does not read the database: _GLOBAL with S1, R1 with ANNUAL and S1, and
// R2 with ANNUAL come out as R1 with S1.
TimeSliceSelection DeletableTimeSlices(const TimeSliceSelection& selection) {
  TimeSliceSelection deletable;
  for (const RegionTimeSlices& region : selection) {
    if (IsGlobal(region.region)) continue;
    RegionTimeSlices kept{region.region, {}};
    for (const std::string& timeSlice : region.timeSlices)
      if (!IsAnnualAnyCase(timeSlice)) kept.timeSlices.push_back(timeSlice);
    // A region left with nothing to delete is dropped, so each entry in the result holds at least
    // one time slice.
    if (!kept.timeSlices.empty()) deletable.push_back(std::move(kept));
  }
  return deletable;
}

}  // namespace modNewTimeSliceTIMES
