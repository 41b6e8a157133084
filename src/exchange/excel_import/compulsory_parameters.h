#pragma once
// The compulsory parameter rows of an item written by an item sheet: every compulsory definition
// of the item's kind (technologies: position 1; commodities: position 2) whose set bits the item
// has and whose excluded bits it lacks gets a row in the target scenario with its default, one
// per time slice of its list when position 4 is a time slice. A row already there is kept; a
// definition that cannot be created is warned about, counted as one error, and the next one runs.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/import_run.h"

namespace DataImport {

// The time-slice lists of the import's lookups, for definitions whose position 4 is a time slice.
struct TimeSliceLists {
  std::vector<std::string> WithFlag2, WithFlag4;
};

// The list chosen by the definition's GroupFlags4 (bit 2, else bit 4); nothing otherwise.
const std::vector<std::string>* GetTimeSliceItemsQuick(const TimeSliceLists& lists, std::int64_t groupFlags4);

// The capacity-unit default of the first row of the item's component (in GroupFlags order) that
// shares a bit with the item and has a value; "" when none.
std::string LookupCapUnitDefault(exchange::ImportRun& run, const std::string& component, std::int64_t groupFlags);

// Adds the item's rows; nothing for components other than T, D, E, L and M.
void AddCompulsoryParameters(exchange::ImportRun& run, const TimeSliceLists& lists, const std::string& component,
                             const std::string& region, const std::string& item, std::int64_t groupFlags);

}  // namespace DataImport
