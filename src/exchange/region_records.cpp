/*
 * Reads region groups in two layouts and brings both to one writer,
 * ProcessScenarioThisRegionsInfo. The old layout spreads a group over several records, so its
 * reader keeps the group, the expected keyword and the selection between reads; in the new layout
 * one line is a whole group. The name and set checks raise flags on the group, and the writer
 * looks at them once the group is complete. The log, the counters and UnwrittenRegions are shared
 * through the run.
 */
#include "exchange/region_records.h"

#include <exception>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "exchange/comment_blocks.h"
#include "exchange/item_record_checks.h"
#include "exchange/item_validators.h"
#include "exchange/scenario_file_format.h"
#include "exchange/scenario_header_reader.h"
#include "exchange/section_file.h"
#include "exchange/set_lists.h"
#include "regions/region_creation.h"
#include "regions/region_maintenance.h"

namespace ListUtils {

namespace {

constexpr const char* kGlobal = "_GLOBAL";
constexpr int kMaxRegionFields = 9;
constexpr int kMaxRegionSets = 8;

std::string GroupHeading(const exchange::ImportRun& run, const std::string& region) {
  return "Group of records (for Region " + region + ") ending near record " + std::to_string(run.RecordNumber);
}

void LogSkippedUnselected(exchange::ImportRun& run, const std::string& region) {
  run.Log.Write(GroupHeading(run, region) + " skipped: not a selected region." + kLineBreak);
}

// Why a record is refused before it is looked at: more fields than a region line holds, or a double
// quote out of place outside the comment field. Empty when nothing is wrong.
std::string Refusal(const exchange::ImportRecord& record, int commentField) {
  if (record.Count > kMaxRegionFields) return "more than " + std::to_string(kMaxRegionFields) + " fields";
  return record.Problem(commentField);
}

std::string DescriptionOrMissing(const std::string& field, const std::string& region) {
  const std::string description = modUtilities::TrimBlanks(field);
  return description.empty() ? "Description missing for region " + region : description;
}

constexpr const char* kRegionKeywords[] = {"Region:", "Sets:", "Comment:"};

// One record of an old-layout group, its keyword the expected one. A refused record refuses its
// group, which is read on to its end all the same.
void ReadGroupRecord(exchange::ImportRun& run, exchange::RegionGroup& group, bool& selected, int keyword,
                     bool refused) {
  const exchange::ImportRecord& record = run.Record;
  if (keyword == 0) {
    group = {};
    if (refused) group.Region = modUtilities::TrimBlanks(record.Field(2));
    else ParseRegionRecord(run, group, record);
    selected = IsInCollection(group.Region, run.SelectedRegions);
  } else if (keyword == 1 && !refused) {
    // The sets of _GLOBAL are not checked, as its flags are fixed. An unselected region or one
    // already in error is passed over too, since it will not be written.
    if (group.Region == kGlobal) group.GroupFlags = 1;
    else if (selected && !group.RegionError)
      CheckSetsRecord(run, group.SetsError, group.GroupFlags, "@", group.Region, group.Region, record, true);
  } else if (keyword == 2) {
    // The block is read even when this record is refused or the region is not selected; its lines
    // would otherwise reach the main loop as records of their own.
    group.Comment = ReadCommentLinesFromFile(run, group.CommentLineCount, {kRegionKeywords[0]});
  }
  // Has to follow the branches above, as a "Region:" record resets the group and with it this
  // flag.
  if (refused) group.RegionError = true;
  if (keyword == 2) ProcessRegionGroup(run, group, selected);
}

}  // namespace

bool CheckRegionName(exchange::ImportRun& run, std::string_view region, const exchange::ImportRecord& record) {
  std::string rules;
  if (modNewImportExcel::IsValidItemName(region, rules, true, exchange::kRegionNameWidth)) return true;
  run.Log.WriteRecordEntry("Record " + std::to_string(run.RecordNumber) + " for Region " + std::string(region) +
                               " has illegal Region Name, as follows:" + kLineBreak + rules,
                           record.Text);
  ++run.BadRecordCount;
  return false;
}

void ParseRegionRecord(exchange::ImportRun& run, exchange::RegionGroup& group, const exchange::ImportRecord& record) {
  group.RegionError = false;
  if (!record.HoldsFields(3)) {
    run.Log.WriteRecordEntry("Record " + std::to_string(run.RecordNumber) + " has wrong number of arguments",
                             record.Text);
    ++run.BadRecordCount;
    group.RegionError = true;
    group.Region = modUtilities::TrimBlanks(record.Field(2));
    return;
  }
  group.Region = modUtilities::TrimBlanks(record.Field(2));
  group.Description = DescriptionOrMissing(record.Field(3), group.Region);
  if (!CheckRegionName(run, group.Region, record)) group.RegionError = true;
}

void ProcessScenarioThisRegionsInfo(exchange::ImportRun& run, exchange::RegionGroup& group, bool writeAnyway) {
  // The skip counts one bad record for the group on top of those its records counted, so an
  // illegal name makes two. The region is not added to UnwrittenRegions, which takes failed
  // writes.
  if (!writeAnyway && (group.RegionError || group.SetsError)) {
    ++run.BadRecordCount;
    run.Log.Write(GroupHeading(run, group.Region) + " skipped over because of errors." + kLineBreak);
    return;
  }
  try {
    // The match ignores letter case and the update goes by the stored spelling: "reg1" in the file
    // updates a stored "REG1" instead of creating a second region.
    const dao::Value stored = run.Db.Scalar("SELECT Region FROM tblRegions WHERE Region = ? COLLATE NOCASE",
                                            {dao::Value(group.Region)});
    const bool internal = group.GroupFlags == 3;
    std::string failure;
    bool written = true;  // the refused update of _GLOBAL is no failure
    if (stored.IsNullOrEmpty())
      written = modMultiRegion::CreateRegionQuietly(run.Model, core::IsTimesFamily(run.Family), group.Region,
                                                    group.Description, group.Comment, internal, failure);
    else if (stored.ToText() != kGlobal)
      written = modMultiRegion::UpdateRegionDetailsQuietly(run.Model, core::IsTimesFamily(run.Family), stored.ToText(),
                                                           group.Description, group.Comment, internal, failure);
    // For a stored _GLOBAL, written is still true here, so its group goes on to be counted as good
    // although nothing was changed.
    group.RegionError = !written;
    if (!written) {
      ++run.BadRecordCount;
      run.Log.Write(GroupHeading(run, group.Region) + " not written: " + failure + kLineBreak);
      run.UnwrittenRegions.push_back(group.Region);
      return;
    }
  } catch (const std::exception& error) {
    ++run.BadRecordCount;  // the group's records are counted only once it is written
    run.Log.Write("Unexpected error in ListUtils::ProcessScenarioThisRegionsInfo near record " +
                  std::to_string(run.RecordNumber) + ": " + kLineBreak + core::ErrorOf(error).description + kLineBreak);
    group.RegionError = true;
    run.UnwrittenRegions.push_back(group.Region);
    return;
  }
  // The old layout counts lines: "Region:", "Sets:", "Comment:" and "*" make 4, so a comment of
  // two lines gives 6. A new-layout group is one line. For another format nothing is counted here.
  if (run.Format == exchange::kOldLayout) run.GoodRecordCount += 4 + group.CommentLineCount;
  else if (run.Format == exchange::kNewLayout) run.GoodRecordCount += 1;
}

void ProcessRegionGroup(exchange::ImportRun& run, exchange::RegionGroup& group, bool selected) {
  // A group in error goes to the writer even when unselected, so that it is logged and counted as
  // an error; the raised flag keeps it from being written.
  if (selected || group.RegionError) ProcessScenarioThisRegionsInfo(run, group);
  else LogSkippedUnselected(run, group.Region);
}

// Walks the records as a cycle of expected keywords: 0 "Region:", 1 "Sets:", 2 "Comment:". The
// expected one is handled and moves the cycle on, even when refused, which keeps the rest of its
// group in step. A section keyword ends the section only at 0, between groups. Another record out
// of turn is fatal, unless it is refused, which costs just the group under way.
int ProcessScenarioRegionsInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal) {
  fatal = false;
  int expected = 0;
  exchange::RegionGroup group;
  bool selected = false;
  bool skipping = false;  // the lines of a lost group, up to the next "Region:" record
  while (!fatal && run.ReadRecord()) {
    if (run.ShowProgress(activity)) break;
    const exchange::ImportRecord& record = run.Record;
    if (exchange::IsCommentLine(record.Text) || record.Count == 0) continue;
    const int index = GetSectionIndex(run.Sections, record.Field(1));
    // Lines passed over here are neither rejected nor counted, as the record that caused the
    // skipping was rejected already. A section keyword still gets through, or the skipping would
    // run on into the next section.
    if (skipping && record.Field(1) != kRegionKeywords[0] && index == run.Sections.NotFound()) continue;
    skipping = false;
    // A section keyword line is exempt, being no region record. Fields count from 1, so comment
    // field 0 exempts none of them from the quote check.
    const std::string refusal = index == run.Sections.NotFound() ? Refusal(record, 0) : "";
    if (!refusal.empty()) run.RejectRecord(record, refusal);
    if (record.Field(1) == kRegionKeywords[expected]) {
      ReadGroupRecord(run, group, selected, expected, !refusal.empty());
      expected = (expected + 1) % 3;
      continue;
    }
    // A refused record that is not the one expected costs the group under way, and the reader goes
    // on with the next group.
    if (!refusal.empty()) {
      if (expected != 0) {
        group.RegionError = true;
        ProcessRegionGroup(run, group, selected);
      }
      expected = 0;
      skipping = true;
      continue;
    }
    if (expected != 0)
      FatalScenarioRecord(run, fatal, "Fatal error: record " + std::to_string(run.RecordNumber) + " expected to start with '" +
                                  kRegionKeywords[expected] + "'!");
    else if (index == run.Sections.NotFound())
      FatalScenarioRecord(run, fatal, "Fatal error: record " + std::to_string(run.RecordNumber) +
                                  " expected to be a section header (eg *** ITEMS ***)");
    else
      return EndOfSection(run, index, currentRegion);
  }
  return run.Sections.NotFound();
}

void ProcessRegionLine(exchange::ImportRun& run, const exchange::ImportRecord& record) {
  exchange::RegionGroup group;
  group.Region = modUtilities::UpperCase(modUtilities::TrimBlanks(record.Field(1)));
  if (!group.Region.empty() && !IsInCollection(group.Region, run.SelectedRegions)) {
    LogSkippedUnselected(run, group.Region);
    return;
  }
  // An empty name is not put to the name check and costs one bad record, from the skipped group;
  // an illegal one costs two.
  group.RegionError = group.Region.empty() || !CheckRegionName(run, group.Region, record);
  group.Description = DescriptionOrMissing(exchange::UnescapeComment(record.Field(2)), group.Region);
  if (group.Region == kGlobal) {
    group.GroupFlags = 1;
  } else {
    exchange::ImportRecord sets;
    SplitCommaListIntoRecordFields(modUtilities::UpperCase(modUtilities::TrimBlanks(record.Field(3))), sets);
    sets.Text = record.Text;
    // One of the fields counted is no set, as in a "Sets:" record, where the keyword comes first:
    // a Count of 9 means 8 sets and passes, 10 is refused. The return leaves the region unwritten,
    // with no entry for the group.
    if (sets.Count - 1 > kMaxRegionSets) {
      run.RejectRecord(record, "more than " + std::to_string(kMaxRegionSets) + " sets");
      return;
    }
    if (!group.RegionError)
      CheckSetsRecord(run, group.SetsError, group.GroupFlags, "@", group.Region, group.Region, sets, true);
  }
  // Trimmed before unescaping, so whatever an escape at either end turns into is kept. The
  // description above is trimmed after it.
  group.Comment = exchange::UnescapeComment(modUtilities::TrimBlanks(record.CommentField(4)));
  ProcessScenarioThisRegionsInfo(run, group);
}

// Each line stands alone, so a bad one costs only itself and fatal stays false. The section
// keyword is looked for before the refusal checks, which are meant for region lines.
int ProcessScenarioRegionsInfoNew(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                                  bool& fatal) {
  fatal = false;
  while (run.ReadRecord()) {
    if (run.ShowProgress(activity)) break;
    const exchange::ImportRecord& record = run.Record;
    if (exchange::IsCommentLine(record.Text) || record.Count == 0) continue;
    if (const int index = GetSectionIndex(run.Sections, record.Field(1)); index != run.Sections.NotFound())
      return EndOfSection(run, index, currentRegion);
    if (const std::string refusal = Refusal(record, 4); !refusal.empty()) {
      run.RejectRecord(record, refusal);
      continue;
    }
    ProcessRegionLine(run, record);
  }
  return run.Sections.NotFound();
}

}  // namespace ListUtils
