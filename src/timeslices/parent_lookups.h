#pragma once
// Lookups of the time-slice tree: a time slice's parent, whether a region holds time slices of a
// level, the entries of the time-slice dialog's parent list, and the condition that limits a query
// to the internal regions. Failures reach the caller.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"

namespace modNewTimeSliceTIMES {

inline constexpr const char* kNoParent = "-none-";

// The parent of the time slice in the region's BASE TS_PARENT rows; with an empty region, in those
// of the real regions (not _GLOBAL, not "-"), the first of their distinct parents. "-none-" when
// there is no such row; empty outside the TIMES family (`timesFamily` false).
std::string GetParentTimeSlice(dao::Database& db, bool timesFamily, const std::string& region,
                               const std::string& timeSlice);

// True when the region holds a time slice of the level (its BASE set row has GroupFlags level + 1).
bool RegionHasTimeSlicesAtLevel(dao::Database& db, const std::string& region, std::int32_t level);

// One entry of the parent list: the time slice, and its text (the name padded to 16 characters, a
// longer name whole, two blanks, the description).
struct ParentTimeSliceEntry {
  std::string name;
  std::string text;
};

struct ParentTimeSliceChoices {
  std::vector<ParentTimeSliceEntry> entries;
  int selectIndex = -1;  // 0-based; -1 when the list holds no time slice of the level
};

// The region's time slices of the level and of every level above it, Annual first and each level
// by name. The entry to select is the current parent when it is of the level, else the first time
// slice of the level; time slices of higher levels are never preselected.
ParentTimeSliceChoices ParentTimeSliceEntries(dao::Database& db, const std::string& region, std::int32_t level,
                                              const std::string& currentParent);

// "<prefix> (<table>.Region IN (?, ...)) " with the regions bound (the model's internal regions);
// an empty list matches no row.
dao::BoundSql RegionInClause(std::string_view prefix, std::string_view tableName,
                             const std::vector<std::string>& regions);

}  // namespace modNewTimeSliceTIMES
