#pragma once
// The compulsory parameter rows of an item written by an item sheet: every compulsory definition
// of the item's kind (technologies: position 1; commodities: position 2) whose set bits the item
// has and whose excluded bits it lacks gets a row in the target scenario with its default, one
// per time slice of its list when position 4 is a time slice. A row already there is kept; a
// definition that cannot be created is warned about, counted as one error, and the next one runs.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/excel_import/import_lookups.h"
#include "exchange/import_run.h"

namespace DataImport {

// The time-slice lists of the import's lookups, for definitions whose position 4 is a time slice.
struct TimeSliceLists {
  std::vector<std::string> WithFlag2, WithFlag4;
};

// The list chosen by the definition's GroupFlags4 (bit 2, else bit 4); nothing otherwise.
// Copies of the import's lists; both empty without lookups.
TimeSliceLists TimeSliceListsOf(const modNewImportExcel::ImportLookups* lookups);

const std::vector<std::string>* GetTimeSliceItemsQuick(const TimeSliceLists& lists, std::int64_t groupFlags4);

// The capacity-unit default of the first row of the item's component (in GroupFlags order) that
// shares a bit with the item and has a value; "" when none.
std::string LookupCapUnitDefault(exchange::ImportRun& run, const std::string& component, std::int64_t groupFlags);

// Adds the item's rows; nothing for components other than T, D, E, L and M.
void AddCompulsoryParameters(exchange::ImportRun& run, const TimeSliceLists& lists, const std::string& component,
                             const std::string& region, const std::string& item, std::int64_t groupFlags);

// The rows of every (region, item) pair of the lists whose item is declared in the region and has
// set memberships (FindItemGroupFlags); names may be enclosed in single quotes, and repeats
// (letter case ignored) are handled once. The number of pairs handled.
long AddCompulsoryParametersForItemsOnSheet(exchange::ImportRun& run, const TimeSliceLists& lists,
                                            const std::string& regionList, const std::vector<std::string>& items);

}  // namespace DataImport

namespace modNewImportExcel {

// The item's GroupFlags: BASE's row first, then the target scenario's, then the other scenarios'
// in name order; 0 when none holds a row. Leaves the run's tblSETS recordset on the row found.
std::int32_t FindItemGroupFlags(exchange::ImportRun& run, const std::string& scenario, const std::string& region,
                                const std::string& item);

}  // namespace modNewImportExcel
