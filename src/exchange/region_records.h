#pragma once
// The REGIONS section of a scenario file and the region records that the workbook import shares:
// each region group is checked, then the region is created (with its copy of the template region)
// or its description, kind and comment are updated. Only regions of the run's SelectedRegions
// (letter case ignored) are applied by the section readers; the others are logged as skipped and
// count nothing. A region whose creation or update failed goes to the run's UnwrittenRegions.

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/import_record.h"
#include "exchange/import_run.h"

namespace exchange {

// Characters a region name may have.
inline constexpr int kRegionNameWidth = 10;

// The checked values of one region group.
struct RegionGroup {
  std::string Region;
  std::string Description;
  bool RegionError = false;  // also raised when the region could not be written
  bool SetsError = false;
  std::int32_t GroupFlags = 0;  // 3: internal; any other value: external
  std::string Comment;
  long CommentLineCount = 0;  // lines of an old-layout comment block
};

}  // namespace exchange

namespace ListUtils {

// The old layout's groups ("Region:", "Sets:", "Comment:" block, "*"); a keyword out of order is
// fatal. Gives the index of the keyword line that ends the section (N + 1 at the end of the file,
// after a fatal record or a cancel); `currentRegion` is that line's second field in upper case.
int ProcessScenarioRegionsInfo(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                               bool& fatal);
// The new layout's lines: name, description, comma list of sets, escaped comment.
int ProcessScenarioRegionsInfoNew(exchange::ImportRun& run, std::string_view activity, std::string& currentRegion,
                                  bool& fatal);

// An old-layout group: written when its region is selected or refused when a flag is raised;
// else logged as skipped, counting nothing.
void ProcessRegionGroup(exchange::ImportRun& run, exchange::RegionGroup& group, bool selected);

// One new-layout region line (name, description, comma list of at most 8 sets, escaped comment),
// checked and written when its region is selected; an unselected region is logged as skipped.
void ProcessRegionLine(exchange::ImportRun& run, const exchange::ImportRecord& record);

// A "Region:" record: name and description (a missing description named as such, an empty one at
// the end of the line counted as a field, an empty piece after it no field), the name checked by
// the name rule. A record of the wrong field count keeps only the name as read, for the skip entry.
void ParseRegionRecord(exchange::ImportRun& run, exchange::RegionGroup& group, const exchange::ImportRecord& record);

// False, after the entry "Record <n> for Region <R> has illegal Region Name, as follows:" with
// the broken rules and one bad record, when the name breaks the name rule (pseudo-regions pass).
bool CheckRegionName(exchange::ImportRun& run, std::string_view region, const exchange::ImportRecord& record);

// Writes the group unless a flag is raised (then logs it as skipped and counts one bad record).
// A failed creation or update is logged with its failure text and counts one bad record; the
// refused update of _GLOBAL is no failure. `writeAnyway` ignores the flags.
void ProcessScenarioThisRegionsInfo(exchange::ImportRun& run, exchange::RegionGroup& group,
                                    bool writeAnyway = false);

}  // namespace ListUtils
