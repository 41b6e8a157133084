#pragma once
// The naming rules of items and their descriptions, and the checks of an item row's name,
// description, set-membership cell and unit cells. Each check that refuses an aspect writes one
// entry to the run's log (a heading "Record <n> ...", the rule text, an empty line), adds one to
// the run's bad-record count and raises its flag; the caller decides what follows. None writes to
// the database.
//
// Positions and lengths count characters. Only ASCII characters are letters, digits or signs;
// any other character breaks the name and set-list rules at its position.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/import_run.h"

namespace modNewImportExcel {

// True when the name obeys the item-name rules; else the broken rules, one per line (CR LF
// between). With `admitPseudoRegions`, "_GLOBAL" and "_LIBRARY" pass as they are. An empty name
// passes: callers test for missing names themselves. `width` is the model's item-name width, or the
// region names' own.
bool IsValidItemName(std::string_view name, std::string& rules, bool admitPseudoRegions, int width);

// True when the description holds no quote and at most 100 characters; else the broken rules.
bool IsValidItemDescription(std::string_view description, std::string& rules);

// Both rules on an item row; one entry and one bad record per aspect refused.
void CheckItemNameAndDescription(bool& wrong, std::string_view name, std::string_view description,
                                 exchange::ImportRun& run);

// True when the list holds set-list characters only and passes the tree conversion; `flags` is
// assigned only when the characters are right.
bool IsValidSetMembershipsList(std::string_view setList, std::string_view component, std::int32_t& flags,
                               std::string& rules, exchange::ImportRun& run);

void CheckSetMembershipsSpec(bool& wrong, std::string_view setList, std::string_view component, std::int32_t& flags,
                             exchange::ImportRun& run);

// True when tblUNITGROUPS has the unit for the unit component (one of TACT, COMM, TCAP, USRCON);
// else the problem in `rules`, which is left as it was when the unit is valid.
bool CheckUnit(std::string_view unitComponent, std::string_view caption, std::string_view unitId, std::string& rules,
               exchange::ImportRun& run);

// One unit cell of an item row.
struct UnitCell {
  std::string UnitComponent;
  std::string Caption;  // the column the unit stands under, named in the message
  std::string UnitId;
};

// Every unit of the row is tested; one entry and one bad record when any fails.
void CheckUnitsSpec(bool& wrong, const std::vector<UnitCell>& units, exchange::ImportRun& run);

// 1 for a text that is not empty, else 0.
int CountIfNotEmpty(std::string_view text);

// True when every character is an ASCII letter, "_" or ","; True for "".
bool HasOnlySetListCharacters(std::string_view text);

}  // namespace modNewImportExcel
