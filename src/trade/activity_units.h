#pragma once
// The primary commodity group of a trade process in each region (its PRC_ACTUNT rows): read when
// the dialog opens, worked out from the dialog at OK, and written for the regions new to the
// process.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/keyed_collection.h"
#include "platform/dao/recordset.h"
#include "trade/trade_dialog_state.h"

namespace ui {
class Prompt;
}

namespace trade {

// Region to primary commodity group, keyed by region.
using GroupsByRegion = dao::KeyedCollection<std::string>;

// The commodity cells of one region of the trade matrix: its commodity as exporter and as importer.
struct MatrixRegionCommodities {
  std::string region;
  std::string exportCommodity;
  std::string importCommodity;
};

// What the commodity tabs hold: the traded-commodities grid's names top to bottom (empty rows
// included), and the matrix regions in matrix order with their commodity cells.
struct CommodityTabContents {
  std::vector<std::string> tradedCommodities;
  std::vector<MatrixRegionCommodities> matrixRegions;
};

// The number of traded commodities that some link trades under their one name, and the last of
// them top to bottom ("" when none).
std::int16_t CountLinkedTradedCommodities(const std::vector<std::string>& tradedCommodities, const NameSet& links,
                                          std::string& lastName);

// The stored groups: the first PRC_ACTUNT row of each region, in row order. A failure ends the
// reading silently with the groups read so far.
GroupsByRegion ReadPRC_ACTUNTByRegion(dao::Database& db, std::string_view scenario, std::string_view process);

// One name in all regions: every region of the current links gets the one linked commodity, or
// the commodity type when several are linked; none when no commodity is.
GroupsByRegion GetPCGByRegionSameName(const TradeDialogState& state, const std::vector<std::string>& tradedCommodities);

// Different names: each region its commodity cell's name, the commodity type when its export and
// import commodities differ, no entry when both cells are blank.
GroupsByRegion GetPCGByRegionFromMatrix(const TradeDialogState& state,
                                        const std::vector<MatrixRegionCommodities>& matrixRegions);

// Initial: the stored groups of the initial item in Edit and Browse, none in the other modes.
// Otherwise the groups worked out from the tabs for the naming in force.
GroupsByRegion GetPCGByRegion(dao::Database& db, const TradeDialogState& state, bool initial,
                              const CommodityTabContents& tabs);

// Adds the PRC_ACTUNT row of each region, with its group from `groups`, through `data` (a table
// recordset of tblTIDData on its primary key). A row already there is passed over silently. A
// parameter other than "PRC_ACTUNT" is a logic error; it and any failure (a region without a group
// among them) are shown and give false, so that the caller rolls back.
bool AddNewPRC_ACTUNTInstancesForRegions(ui::Prompt& prompt, dao::Recordset& data, std::string_view process,
                                         std::string_view scenario, std::string_view parameter,
                                         const std::vector<std::string>& regions, const GroupsByRegion& groups);
bool AddNewPRC_ACTUNTInstance(ui::Prompt& prompt, dao::Recordset& data, std::string_view region,
                              std::string_view process, std::string_view group, std::string_view scenario,
                              std::string_view parameter);

}  // namespace trade
