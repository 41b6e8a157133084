// The ITEMS section reader of a scenario file.

#include <exception>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "exchange/comment_blocks.h"
#include "exchange/item_record_checks.h"
#include "exchange/item_records.h"
#include "exchange/item_writer.h"
#include "exchange/scenario_data_sections.h"
#include "exchange/scenario_file_format.h"
#include "exchange/scenario_header_reader.h"
#include "exchange/section_file.h"

namespace ListUtils {

namespace {

// The four records of an old-layout item group in the order they must come; `expected` in
// ReadOldLayout and `keyword` in ReadGroupRecord are indexes into this array.
constexpr const char* kKeywords[] = {"Item:", "Sets:", "Units:", "Comment:"};
constexpr int kCommentKeyword = 3;
constexpr int kItemCommentField = 7;

bool PassedOver(const exchange::ImportRecord& record) {
  return exchange::IsCommentLine(record.Text) || record.Count == 0;
}

// One record of the group under way, its keyword the expected one.
void ReadGroupRecord(exchange::ImportRun& run, exchange::ItemDeclaration& group, int keyword, bool rejected) {
  const exchange::ImportRecord& record = run.Record;
  const bool libraryColumn = run.LibraryOperatorInfo;
  if (keyword == 0) {
    // A new "Item:" record clears what the group before left, its errors included, and keeps only
    // the region.
    const std::string region = group.Region;
    group = {};
    group.Region = region;
    // A refused record is not parsed; only the item's name is taken, so that a message about the
    // group can name it. The library column moves the name from field 3 to field 4.
    if (rejected) group.Item = record.Field(libraryColumn ? 4 : 3);
    else ParseItemRecord(run, group, record, false, libraryColumn);
  } else if (rejected || group.Component.empty()) {
    // Without the "Item:" record's component the sets and units cannot be checked; the group is
    // skipped already.
  } else if (keyword == 1) {
    CheckSetsRecord(run, group.SetsError, group.GroupFlags, group.Component, group.Region, group.Item, record, false);
  } else if (keyword == 2) {
    CheckUnitsRecord(run, group.UnitsError, group.Units, group.Component, record);
  }
  // Set after the branches above, because an "Item:" record has just replaced the whole group and
  // would have wiped the flag.
  if (rejected) group.ItemError = true;
  // The comment record completes the group, which is handed over even when one of its records was
  // refused; ItemError then tells of it.
  if (keyword == kCommentKeyword) {
    group.Comment = ReadCommentLinesFromFile(run, group.CommentLineCount, {kKeywords[0]});
    modNewImportExcel::ProcessScenarioThisItemsInfoNew(run, false, group);
  }
}

int ReadOldLayout(exchange::ImportRun& run, std::string_view activity, const std::string& region,
                  std::string& currentRegion, bool& fatal) {
  // Steps through 0, 1, 2, 3 and back to 0 as the four records arrive, (3 + 1) % 4 being 0 after
  // "Comment:". Only at 0, between groups, may the section end.
  int expected = 0;
  exchange::ItemDeclaration group;
  group.Region = region;
  std::string lastGroupRecord;
  bool skipping = false;  // the lines of a lost group, up to the next "Item:" record
  while (!fatal && run.ReadRecord()) {
    if (run.ShowProgress(activity)) return run.Sections.NotFound();
    const exchange::ImportRecord& record = run.Record;
    if (PassedOver(record)) continue;
    const int index = GetSectionIndex(run.Sections, record.Field(1));
    if (skipping && record.Field(1) != kKeywords[0] && index == run.Sections.NotFound()) continue;
    skipping = false;
    const std::string problem = record.Problem();
    if (record.Field(1) == kKeywords[expected]) {
      if (!problem.empty()) run.RejectRecord(record, problem);
      lastGroupRecord = record.Text;
      ReadGroupRecord(run, group, expected, !problem.empty());
      expected = (expected + 1) % 4;
      continue;
    }
    // A refused record that is not the one expected costs the group under way, and the reader goes
    // on with the next group.
    if (!problem.empty() && index == run.Sections.NotFound()) {
      run.RejectRecord(record, problem);
      // A group already begun, say after "Item:" and "Sets:" with `expected` at 2, is handed over
      // marked as in error; at 0 there is no group to give up.
      if (expected != 0) {
        group.ItemError = true;
        modNewImportExcel::ProcessScenarioThisItemsInfoNew(run, false, group);
      }
      expected = 0;
      skipping = true;
      continue;
    }
    // A well-formed record out of place is fatal, and so is a section keyword inside a group: "***
    // TS DATA ***" right after "Units:" stops the import because "Comment:" was due.
    if (expected != 0)
      FatalScenarioRecord(run, fatal, "Fatal error: record " + std::to_string(run.RecordNumber) +
                                          " expected to start with '" + kKeywords[expected] + "'!");
    else if (index == run.Sections.NotFound())
      FatalScenarioRecord(run, fatal, "Fatal error: record " + std::to_string(run.RecordNumber) +
                                          " expected to be a section header (eg *** TS DATA ***)");
    else
      return EndOfSection(run, index, currentRegion);
  }
  // A file that ends inside a group is not fatal: the group counts as one bad record and is not
  // handed over for writing.
  if (!fatal && expected != 0) {
    run.Log.WriteRecordEntry("Group of records (for Item " + group.Item + " in Region " + region +
                                 ") incomplete at end of section",
                             lastGroupRecord);
    ++run.BadRecordCount;
  }
  return run.Sections.NotFound();
}

void ReadDeclaration(exchange::ImportRun& run, const std::string& region) {
  // A copy, so that unescaping the description does not alter the record held in the run.
  exchange::ImportRecord record = run.Record;
  // New-layout descriptions of a scenario file are escaped as comments are.
  record.SetField(4, exchange::UnescapeComment(record.Field(4)));
  WriteItemDeclaration(run, region, record, false);
}

int ReadNewLayout(exchange::ImportRun& run, std::string_view activity, const std::string& region,
                  std::string& currentRegion) {
  while (run.ReadRecord()) {
    if (run.ShowProgress(activity)) break;
    const exchange::ImportRecord& record = run.Record;
    if (PassedOver(record)) continue;
    // Tested before Problem, so that a section keyword line ends the section and is not rejected
    // as a malformed item record.
    if (const int index = GetSectionIndex(run.Sections, record.Field(1)); index != run.Sections.NotFound())
      return EndOfSection(run, index, currentRegion);
    if (const std::string problem = record.Problem(kItemCommentField); !problem.empty()) {
      run.RejectRecord(record, problem);
      continue;
    }
    ReadDeclaration(run, region);
  }
  return run.Sections.NotFound();
}

}  // namespace

int ProcessScenarioItemsInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                             bool& fatal) {
  fatal = false;
  // A copy, because EndOfSection overwrites currentRegion with the next section's region.
  const std::string region = currentRegion;
  if (run.Format == exchange::kOldLayout) return ReadOldLayout(run, activity, region, currentRegion, fatal);
  return ReadNewLayout(run, activity, region, currentRegion);
}

}  // namespace ListUtils
