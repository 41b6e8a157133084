/*
 * Both lookups run one query on tblITEMS and return plain name lists, the first filtered by set
 * flag and the second by slice name.
 */
#include "timeslices/time_slice_items.h"

#include "platform/dao/recordset.h"

namespace modNewTimeSlice {

std::vector<std::string> GetTimeSliceItemsInSet(dao::Database& db, const std::string& region, std::int32_t setFlag,
                                                bool flexTSLAware) {
  // Integer division shifts the flag's bit to the lowest place: GroupFlags 9 with flag 8 gives 1,
  // odd, a match; with flag 4 it gives 2, even, no match. Either text holds one placeholder, so
  // the same parameter list serves both.
  const std::string flagTest = flexTSLAware ? "AND ((GroupFlags / ?) % 2 = 1)" : "AND GroupFlags = ?";
  std::vector<std::string> items;
  dao::Reader rows = db.OpenReader(
      "SELECT DISTINCT tblITEMS.Item AS Item FROM tblITEMS INNER JOIN tblSETS ON tblITEMS.Item = tblSETS.Item "
      "AND tblITEMS.Region = tblSETS.Region WHERE Component = 'W' AND tblITEMS.Region = ? " + flagTest,
      {dao::Value(region), dao::Value(setFlag)});
  while (rows.Next()) items.push_back(rows.Get(0).TextOr());
  return items;
}

std::vector<std::string> RegionsHoldingTimeSlice(dao::Database& db, const std::string& slice, const std::string& region) {
  // The given region leads without a check that it holds the slice; the query excludes it, so it
  // is not listed twice.
  std::vector<std::string> regions = {region};
  dao::Reader others = db.OpenReader(
      "SELECT Region FROM tblITEMS WHERE (Item = ?) AND (Component = 'W') "
      "AND (Region NOT IN (?, '_GLOBAL', '-')) ORDER BY Region",
      {dao::Value(slice), dao::Value(region)});
  while (others.Next()) regions.push_back(others.Get(0).TextOr());
  return regions;
}

}  // namespace modNewTimeSlice
