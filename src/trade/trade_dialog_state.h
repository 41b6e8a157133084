#pragma once
// What the trade-process dialog knows while it is open: how it was opened, the item's initial and
// current values, the trade attributes, the trade links and the primary commodity group of each
// region. The dialog's procedures read and change it; the windows only show it.

#include <cstdint>
#include <string>

#include "core/item_dialog_mode.h"
#include "platform/dao/keyed_collection.h"

namespace trade {

// Names held as sets: each entry keyed by its own text (letter case ignored), in insertion order.
using NameSet = dao::KeyedCollection<std::string>;

struct TradeDialogState {
  core::ItemDialogMode menmMode = core::kNewItem;
  // The component letter the dialog was opened with, and the scenario it was opened in (the old
  // scenario; from the capture of the initial values on, the scenario its combo shows).
  std::string msComponent = "T";
  std::string msIniScenario;

  std::string msIniItem;
  std::string msIniDescription;
  std::int32_t mlIniGroupFlags = 0;
  std::string msIniActivityUnit;
  std::string msIniCapacityUnit;
  std::string msIniCapUnitValue;

  std::string msCurItem;
  std::string msCurDescription;
  std::int32_t mlCurGroupFlags = 0;
  std::string msCurActivityUnit;
  std::string msCurCapacityUnit;
  std::string msCurCapUnitValue;

  // The trade attributes. "BI_TRADE" or "MKT_TRADE"; the market region of market trade; "NRG",
  // "MAT", "DEM", "ENV" or "FIN"; the master commodity, empty when there is none (the table's "-").
  std::string TypeOfTrade;
  std::string MarketRegion;
  std::string CommodityType;
  bool SameCommodityNameInAllRegions = true;
  std::string MasterCommodity;
  // The process had no attribute row and opening the dialog added one, which stays whatever the
  // user does next.
  bool AttributeRowAdded = false;

  // Trade links as TradeLinkKey texts: those stored when the dialog opened, and those the trade
  // matrix holds now.
  NameSet mcolIniTradeLinks;
  NameSet mcolCurTradeLinks;
  // The regions named in those links.
  NameSet mcolIniTradeLinkRegions;
  NameSet mcolCurTradeLinkRegions;
  // In Edit, the regions the save finds new to the process, dropped from it and kept (those of the
  // current links less those of the initial ones, the reverse, and those in both in the initial
  // order; letter case ignored).
  NameSet mcolNewRegions;
  NameSet mcolDroppedRegions;
  NameSet mcolKeptRegions;
  // The primary commodity group of each region, keyed by region: stored and worked out at OK.
  dao::KeyedCollection<std::string> mcolIniPCGByRegion;
  dao::KeyedCollection<std::string> mcolCurPCGByRegion;
};

}  // namespace trade
