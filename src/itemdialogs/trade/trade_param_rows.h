#pragma once
// The row operations of the trade-process dialog's OK: adding and deleting TOP_IRE rows by link,
// adding and bringing up to date the PRC_CAPACT row of each region, and bringing each region's
// PRC_ACTUNT row to its new primary commodity group. `data` is a table recordset of tblTIDData on
// its primary key; rows are found by their whole key.
//
// Each operation writes one parameter: called for another it shows "Serious logic error in
// frmAddItemTIMESTradeProcess::<operation>" and gives false. Any failure shows "Unexpected error in
// frmAddItemTIMESTradeProcess::<operation>: <number> <description>" and gives false, so that the
// save rolls back; a loop stops at its first failing row. Link keys that are no TradeLinkKey are
// passed over silently.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/recordset.h"
#include "trade/activity_units.h"

namespace ui {
class Prompt;
}

namespace trade {

// The capacity value of the PRC_CAPACT rows: the number in the capacity value text, read alike in
// every locale; 1 when the text is empty or blank. A text that is no number raises 13.
double CapacityValue(std::string_view capUnitValue);

// A link already stored stays as it is.
bool AddNewTOP_IREParamInstances(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                 std::string_view scenario, std::string_view parameter,
                                 const std::vector<std::string>& links);
// A link not stored is passed over.
bool DeleteTOP_IREParamInstances(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                 std::string_view scenario, std::string_view parameter,
                                 const std::vector<std::string>& links);

// One row per region with the capacity value; a row already stored stays as it is.
bool AddNewPRC_CAPACTInstancesForRegions(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                         std::string_view scenario, std::string_view parameter,
                                         std::string_view capUnitValue, const std::vector<std::string>& regions);
bool AddNewPRC_CAPACTInstance(ui::Prompt& prompt, dao::Recordset& data, std::string_view region,
                              std::string_view process, std::string_view scenario, std::string_view parameter,
                              double value);

// Each region's row added when missing, its value replaced when Null or different, else untouched.
bool EditPRC_CAPACTInstancesForRegions(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                       std::string_view scenario, std::string_view parameter,
                                       std::string_view capUnitValue, const std::vector<std::string>& regions);
bool EditPRC_CAPACTInstance(ui::Prompt& prompt, dao::Recordset& data, std::string_view region, std::string_view process,
                            std::string_view scenario, std::string_view parameter, double value);

// Each region's row of its old group (from `oldGroups`, "" when it has none there) takes the new
// group (from `newGroups`; a region without one is a failure); without such a row the region's row
// of the new group is added. A row of another group than the old one stays as it is.
bool EditPRC_ACTUNTInstancesForRegions(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                       std::string_view scenario, std::string_view parameter,
                                       const std::vector<std::string>& regions, const GroupsByRegion& oldGroups,
                                       const GroupsByRegion& newGroups);
bool EditPRC_ACTUNTInstance(ui::Prompt& prompt, dao::Recordset& data, std::string_view region, std::string_view process,
                            std::string_view scenario, std::string_view parameter, std::string_view oldGroup,
                            std::string_view newGroup);

}  // namespace trade
