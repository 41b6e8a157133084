#pragma once
// The model family switch and the procedures whose results depend on the family's data layout.
// Every family test compares ModelFamilyName exactly with core::kTimesFamilyName or
// core::kMarkalFamilyName.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/recordset.h"

namespace modMARKAL_TIMES {

// Fills `family` with the constants of the family (false: TIMES, true: the other family) and names
// the user settings store after the family. Called once, first, at start-up.
void SetModelFamily(core::FamilyConstants& family, bool otherFamily);

// The region under which tblITEMS keeps the items of an index position (1 to 6) of a data row of
// `parameter` with the given regions: "" for a position of 0 or less, "-" for components without
// regions, "_GLOBAL" for component S, else the first or second region by the component's region
// number, "XXXXXXXXXXX" when that cannot be told. For tblPARAMDATA it positions the model's long-lived
// tblParamData recordset on the parameter; other tables are read from the model's database.
std::string GetRegionForIndexPosition(database::OpenModel& model, std::string_view table, std::string_view parameter,
                                      std::string_view region1, std::string_view region2, std::int16_t position);

// The rule behind GetRegionForIndexPosition, for a component letter and its region number.
std::string GetRegionForComponent(std::string_view component, std::int64_t regionNumber, std::string_view region1,
                                  std::string_view region2);

// The query that lists the commodity-type sets (GamsArgs, Flag).
std::string GetCommodityTypeGroupsSql();

// The commodity type of an item: the first commodity-type set of `typeGroups` (a recordset of
// GetCommodityTypeGroupsSql) sharing a bit with the item's flags, "" when none does.
std::string GetCommodityTypeFromGroupFlags(std::int32_t groupFlags, dao::Recordset& typeGroups);

// A condition on a cluster column of the parameter table for the family in use, placed after
// "AND " and ending with a blank: "True " in the TIMES family; in the other, "(<prefix>Cluster5 = 0) "
// or, with `nonZero`, "(<prefix>Cluster5 <> 0) ", Cluster6 when the database is BiTradeTabAware.
// `prefix` is a table name and a point, or empty.
std::string FamilyClusterCondition(bool timesFamily, bool biTradeTabAware, std::string_view prefix, bool nonZero);

// The image-list index of the icon of the tblRegions row at which `region` stands.
std::int16_t GetRegionImageIndex(const dao::Recordset& region);

// True when every item of a data row exists (Seek on `items`, a tblITEMS table recordset on
// region and item) in the region its index position refers to, as the model's long-lived
// tblParamData recordset tells. itemNames[0] is Item1.
bool ParameterItemsExist(database::OpenModel& model, dao::Recordset& items, std::string_view parameter,
                         std::string_view region1, std::string_view region2,
                         const std::array<std::string, 6>& itemNames);

}  // namespace modMARKAL_TIMES
