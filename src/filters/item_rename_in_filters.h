#pragma once
// An item renamed in one region, followed into the criteria of the named items filters, which hold
// for every region. A name criterion that names the item exactly (=, <>, In, Not In in the process
// name column for a process, in the input and output commodity name columns for a commodity)
// names the new name beside the old one while another region still holds the old name, and in its
// place once none does; the filter's stored condition texts follow the cell. A criterion that
// decides by a pattern or a range (Like, Between, <, >, ...) is left as the user wrote it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"

namespace filters {

struct FiltersAfterRename {
  std::vector<std::string> followed;  // the filters whose name criteria now name the new name
  std::vector<std::string> patterns;  // the filters with a pattern or range that decides the new name otherwise
};

// After tblITEMS holds the new name: `component` is the renamed item's ("T" or "E"; any other
// component appears in no criterion). Raises on a failed query.
FiltersAfterRename FollowItemRenameIntoFilters(dao::Database& db, std::string_view component, std::string_view oldItem,
                                               std::string_view newItem);

// The message that names the filters of `patterns`, for the user to check them.
std::string PatternFiltersText(const std::vector<std::string>& patterns, std::string_view oldItem,
                               std::string_view newItem);

}  // namespace filters
