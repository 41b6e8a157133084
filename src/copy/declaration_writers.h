#pragma once
// The declarations of a list of items merged from an origin region (and scenario) into one
// destination region: item rows, units and set memberships. Each writer reads the origin rows in
// one query and merges them row by row through the destination's primary key: a row found takes
// the origin's value fields, a missing row is added unless `updateOnly`. Nothing is deleted, no
// transaction is opened: the caller's transaction keeps or undoes the rows. Rows refused with 3022
// or 3201 are passed over; any other error shows its warning and gives false.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace copyitems {

// tblITEMS: an existing row takes the description (its component and library flag stay); a new
// row is a local item (IsLibraryTechnology False). Items copied from the library region are noted
// as its children. Nothing happens when the regions are the same.
bool UpdateOrAddNewTblItems(ui::Prompt& prompt, dao::Database& db, bool updateOnly, const std::string& originRegion,
                            const std::vector<std::string>& items, const std::string& destinationRegion);

// tblITEMSUNITS: one row per unit component of the origin item; units only the destination has
// remain. Nothing happens when the regions are the same.
bool UpdateOrAddNewTblItemsUnits(ui::Prompt& prompt, dao::Database& db, bool updateOnly,
                                 const std::string& originRegion, const std::vector<std::string>& items,
                                 const std::string& destinationRegion);

// tblSETS: the memberships of the destination item in the destination scenario become those of the
// origin item in the origin scenario, GroupFlags replaced whole.
bool UpdateOrAddNewTblSets(ui::Prompt& prompt, dao::Database& db, bool updateOnly, const std::string& originScenario,
                           const std::string& originRegion, const std::vector<std::string>& items,
                           const std::string& destinationScenario, const std::string& destinationRegion);

}  // namespace copyitems
