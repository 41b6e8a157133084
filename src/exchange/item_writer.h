#pragma once
// The item writer: an item group that passed its checks becomes the item in its region (tblITEMS),
// its units (tblITEMSUNITS; a new item declared without units takes the unit defaults, with the
// capacity-unit default as a PRC_CAPACT row of tblTIDDATA), and its set memberships and comment in
// the run's target scenario. Each group is written whole or not at all: an unexpected failure
// rolls the group back, takes back the good records it had added, and counts one bad record.

#include <string>
#include <string_view>

#include "exchange/import_run.h"
#include "exchange/item_record_checks.h"

namespace modNewImportExcel {

// Writes the group. Without `augment`, a group with an error flag raised is skipped (silently for
// component G); with it, the flags are not looked at and the unusual units are added to a new
// item. Where a process holds the name in the region, a D item becomes "<item>-G" and a C item
// "<item>-U" (handed back in group.Item); any other clash is refused. group.Units receives the
// defaults and unusual units added; group.ItemError is raised by a failure.
void ProcessScenarioThisItemsInfoNew(exchange::ImportRun& run, bool augment, exchange::ItemDeclaration& group);

// The name a declared item takes in a region where an item of `existingComponent` holds `item`.
std::string GetClashFreeItemName(std::string_view item, std::string_view declaredComponent,
                                 std::string_view existingComponent);

}  // namespace modNewImportExcel

namespace ListUtils {

// "Group of records (for Item <item> in Region <region>) ending near record <n> skipped over
// because of errors." and an empty line; one more bad record.
void LogSkippedRecordGroup(exchange::ImportRun& run, std::string_view item, std::string_view region);

}  // namespace ListUtils
