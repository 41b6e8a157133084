#pragma once
// The trade links and the trade attributes of an existing trade process, as the trade-process
// dialog reads them when it opens: the attributes come from the process's attribute row, or are
// worked out from its TOP_IRE rows when the scenario has no such row (a scenario made by copying
// has none). A row worked out is added at once, in the scenario it was looked for in, so that the
// next opening reads it; it stays whatever the user does next.
//
// Failures show "Unexpected error in frmAddItemTIMESTradeProcess::<procedure>: <number>
// <description>" and leave the state as far as it was set.

#include <string>
#include <string_view>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "trade/trade_dialog_state.h"

namespace ui {
class Prompt;
}

namespace trade {

inline constexpr const char* kTopIreProblemsTitle = "Trade Process has TOP_IRE Problems";

// The commodities of every region (component E, not TOTAL_COM) with the GroupFlags of their set
// rows in a scenario and in BASE, the scenario bound as the one parameter. Rows come by region and
// item, the scenario's set row before BASE's, so the first row found for a commodity is the same
// on every run.
std::string GetRegionCommoditiesSql();

// The process's links in the scenario, each TOP_IRE row as its TradeLinkKey. Rows that give a
// link already read (they differ only in Item3 to Item5) are skipped and listed in one message.
NameSet ReadTradeLinks(ui::Prompt& prompt, dao::Database& db, std::string_view scenario, std::string_view process);

// The links stored when the dialog opens, read in Edit and Browse for the initial scenario and
// item (none in the other modes); the current links start as a copy of them.
void GetInitialTradeLinks(ui::Prompt& prompt, dao::Database& db, TradeDialogState& state);

// The attributes of the initial item in the initial scenario: read from its attribute row, else
// worked out from the initial links, and with no link "MKT_TRADE" through the first market region,
// "NRG" and one name in all regions; a row worked out is added in its own transaction, and
// AttributeRowAdded set. What the working out finds inconsistent is shown in one message. False
// after a failure (a failed save of the new row included, which shows no inconsistency message).
bool GetTradeProcessAttributes(ui::Prompt& prompt, const database::OpenModel& model, TradeDialogState& state);

// Fills the fields of the recordset's new or edited row from the dialog state, for the scenario and
// the process name: MarketRegion is "-" for bilateral trade, the market region for market trade and
// untouched for any other type; MasterCommodity is the master only where the one name holds in all
// regions and a master is set, else "-". The caller stores it.
void WriteTradeProcessAttributesFields(dao::Recordset& row, std::string_view scenario, std::string_view process,
                                       const TradeDialogState& state);

// TypeOfTrade and MarketRegion from the initial links; the message tells why links between two
// of the model's external regions are taken as bilateral trade ("" when there is nothing to tell).
std::string DeduceTypeOfTradeFromTOPIREs(const NameSet& externalRegions, TradeDialogState& state);

// CommodityType and SameCommodityNameInAllRegions from the initial links, the commodities' types
// taken in the scenario; the message tells of mixed commodity types ("" when they agree).
std::string DeduceCommodityTypeAndNamingFromTOPIREs(ui::Prompt& prompt, dao::Database& db, TradeDialogState& state,
                                                    std::string_view scenario);

// The type of the commodity in the region: the first row of `regionCommodities` (a recordset of
// GetRegionCommoditiesSql) for the two, its flags read against `typeSets` (a recordset of
// modMARKAL_TIMES::GetCommodityTypeGroupsSql). "" when there is no such row or no type set.
std::string GetCommodityType(ui::Prompt& prompt, std::string_view region, std::string_view commodity,
                             dao::Recordset& regionCommodities, dao::Recordset& typeSets);

// The region the market-region combo offers first: the first of the model's regions but "_GLOBAL",
// "" when none.
std::string FirstMarketRegion(const NameSet& regions);

}  // namespace trade
