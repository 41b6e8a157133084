/*
 * Fills the dialog state for a stored trade process in two steps, the second resting on the first.
 * GetInitialTradeLinks turns TOP_IRE rows into link keys in the state; GetTradeProcessAttributes
 * then reads the attribute row or, without one, works the attributes out from those keys, so the
 * links must be loaded before it runs. The deductions write their results straight into the state
 * and hand back only message text, which is joined and shown after the work has ended. The new row
 * takes its attribute values from the same state.
 */
#include "trade/trade_attributes.h"

#include <optional>
#include <vector>

#include "core/line_break.h"
#include "database/model_family.h"
#include "platform/prompt/prompt.h"
#include "trade/reported.h"
#include "trade/trade_links.h"
#include "trade/trade_records.h"

namespace trade {

namespace {

using modTradeProcessTIMES::TradeLink;
using modTradeProcessTIMES::TradeLinkFromKey;

// Keys that do not parse as a link are dropped, so the result can be shorter than the set, or
// empty for a set that is not; the order of the set is kept.
std::vector<TradeLink> LinksOf(const NameSet& keys) {
  std::vector<TradeLink> links;
  for (const auto& entry : keys)
    if (std::optional<TradeLink> link = TradeLinkFromKey(entry.item)) links.push_back(std::move(*link));
  return links;
}

void ShowTopIreProblems(ui::Prompt& prompt, const std::string& message) {
  prompt.Say(message, ui::Buttons::OK, ui::Icon::Information, kTopIreProblemsTitle);
}

std::string JoinMessages(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + kLineBreak + kLineBreak + second;
}

}  // namespace

// The last sort term is false for a scenario's row and true for a BASE row, and false sorts first:
// with sets in both S1 and BASE, the S1 row leads. GetCommodityType relies on this order, since it
// takes the first match.
std::string GetRegionCommoditiesSql() {
  return "SELECT tblITEMS.Region AS Region, tblITEMS.Item AS Item, Description, GroupFlags "
         "FROM tblITEMS INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) "
         "WHERE (Component = 'E') AND (tblITEMS.Item <> 'TOTAL_COM') "
         "AND ((tblSETS.ScenarioName = ?) OR (tblSETS.ScenarioName = 'BASE')) "
         "ORDER BY tblITEMS.Region, tblITEMS.Item, (tblSETS.ScenarioName = 'BASE')";
}

NameSet ReadTradeLinks(ui::Prompt& prompt, dao::Database& db, std::string_view scenario, std::string_view process) {
  NameSet links;
  std::string skipped;
  for (auto row = db.OpenReader("SELECT Region, Region2, Item2, Item6 FROM tblTIDData "
                                "WHERE (Item1 = ?) AND (ScenarioName = ?) AND (Parameter = 'TOP_IRE')",
                                {dao::Value(process), dao::Value(scenario)});
       row.Next();) {
    // The fields go in the order TradeLink declares them: Item2 is the export commodity and Item6
    // the import commodity, as TopIreRow writes them.
    const std::string key = modTradeProcessTIMES::TradeLinkKey(
        {row.Get(0).ToText(), row.Get(1).ToText(), row.Get(2).ToText(), row.Get(3).ToText()});
    if (links.Contains(key))
      skipped += kLineBreak + key;
    else
      links.Add(key, key);
  }
  // Shown only after the loop, so many repeated rows give one message; each skipped key brings its
  // own leading line break.
  if (!skipped.empty())
    ShowTopIreProblems(prompt, "Some TOP_IRE instances of Trade Process " + std::string(process) +
                                   " differ only in Item3 to Item5; each trade link is shown once:" + skipped);
  return links;
}

void GetInitialTradeLinks(ui::Prompt& prompt, dao::Database& db, TradeDialogState& state) {
  const bool stored = state.menmMode == core::kEditItem || state.menmMode == core::kBrowseItem;
  state.mcolIniTradeLinks = stored ? ReadTradeLinks(prompt, db, state.msIniScenario, state.msIniItem) : NameSet();
  state.mcolCurTradeLinks = state.mcolIniTradeLinks;
}

bool GetTradeProcessAttributes(ui::Prompt& prompt, const database::OpenModel& model, TradeDialogState& state) {
  dao::Database& db = database::DatabaseOf(model);
  std::string typeMessage, commodityMessage;
  const bool read = ReportedInDialog(prompt, "GetTradeProcessAttributes", [&] {
    dao::Recordset row = db.OpenTable("tblTradeProcessAttributes");
    row.Seek("=", {dao::Value(state.msIniScenario), dao::Value(state.msIniItem)});
    if (!row.NoMatch()) {
      state.TypeOfTrade = row.Get("TypeOfTrade").ToText();
      state.MarketRegion = row.Get("MarketRegion").ToText();
      state.CommodityType = row.Get("CommodityType").ToText();
      state.SameCommodityNameInAllRegions = row.Get("SameCommodityNameInAllRegions").ToBool();
      state.MasterCommodity = row.Get("MasterCommodity").ToText();
      // The table stores "-" for no master while the state uses an empty text;
      // WriteTradeProcessAttributesFields turns it back.
      if (state.MasterCommodity == "-") state.MasterCommodity.clear();
      // This leaves only the lambda: `read` becomes true, and with both messages empty the
      // function returns true without adding a row.
      return;
    }
    if (!state.mcolIniTradeLinks.Empty()) {
      typeMessage = DeduceTypeOfTradeFromTOPIREs(model.gcolExternalRegions, state);
      commodityMessage = DeduceCommodityTypeAndNamingFromTOPIREs(prompt, db, state, state.msIniScenario);
    } else {
      state.TypeOfTrade = "MKT_TRADE";
      state.MarketRegion = FirstMarketRegion(model.gcolRegions);
      state.CommodityType = "NRG";
      state.SameCommodityNameInAllRegions = true;
    }
    state.MasterCommodity.clear();
    dao::TransactionGuard added(db);
    row.AddNew();
    WriteTradeProcessAttributesFields(row, state.msIniScenario, state.msIniItem, state);
    row.Update();
    added.Commit();
    // Set only after Commit, so a throw from Update or Commit leaves the flag as it was.
    state.AttributeRowAdded = true;
  });
  if (!read) return false;
  const std::string message = JoinMessages(typeMessage, commodityMessage);
  if (!message.empty()) ShowTopIreProblems(prompt, message);
  return true;
}

void WriteTradeProcessAttributesFields(dao::Recordset& row, std::string_view scenario, std::string_view process,
                                       const TradeDialogState& state) {
  row.Set("ScenarioName", dao::Value(scenario));
  row.Set("TradeProcessItem", dao::Value(process));
  row.Set("TypeOfTrade", dao::Value(state.TypeOfTrade));
  if (state.TypeOfTrade == "BI_TRADE")
    row.Set("MarketRegion", dao::Value("-"));
  else if (state.TypeOfTrade == "MKT_TRADE")
    row.Set("MarketRegion", dao::Value(state.MarketRegion));
  row.Set("CommodityType", dao::Value(state.CommodityType));
  row.Set("SameCommodityNameInAllRegions", dao::Value(state.SameCommodityNameInAllRegions));
  const bool master = state.SameCommodityNameInAllRegions && !state.MasterCommodity.empty();
  row.Set("MasterCommodity", dao::Value(master ? state.MasterCommodity : "-"));
}

std::string DeduceTypeOfTradeFromTOPIREs(const NameSet& externalRegions, TradeDialogState& state) {
  const std::vector<TradeLink> links = LinksOf(state.mcolIniTradeLinks);
  if (links.empty()) return "";
  const std::string& exportRegion = links.front().exportRegion;
  const std::string& importRegion = links.front().importRegion;
  bool sameExport = true, sameImport = true;
  // With links R1 to R2 and R1 to R3 only the export end is shared, so market trade through R1
  // follows; R1 to R2 and R3 to R4 share neither end and keep the bilateral default.
  for (const TradeLink& link : links) {
    if (link.exportRegion != exportRegion) sameExport = false;
    if (link.importRegion != importRegion) sameImport = false;
  }

  const auto market = [&](const std::string& region) {
    state.TypeOfTrade = "MKT_TRADE";
    state.MarketRegion = region;
  };
  state.TypeOfTrade = "BI_TRADE";
  state.MarketRegion = "-";
  if (sameExport && !sameImport) {
    market(exportRegion);
  } else if (!sameExport && sameImport) {
    market(importRegion);
  } else if (sameExport && sameImport) {
    // One region pair throughout, which includes a process with a single link: the shared ends
    // cannot tell which region is the market, so an external region decides.
    const bool exportExternal = externalRegions.Contains(exportRegion);
    const bool importExternal = externalRegions.Contains(importRegion);
    if (exportExternal && importExternal)
      return std::string("For every TOP_IRE, both EXPRegion and IMPRegion are External Regions, which does not make "
                         "sense.") +
             kLineBreak + "Either delete each of these TOP_IRE instances, or modify its EXPRegion or IMPRegion." +
             kLineBreak +
             "As a matter of convenience, the Type Of Trade has been set to Bilateral Trade. You may wish to review "
             "this setting.";
    // At most one of these two tests can hold, as the case of both external has already returned;
    // with neither, the trade stays bilateral.
    if (exportExternal) market(exportRegion);
    if (importExternal) market(importRegion);
  }
  return "";
}

std::string DeduceCommodityTypeAndNamingFromTOPIREs(ui::Prompt& prompt, dao::Database& db, TradeDialogState& state,
                                                    std::string_view scenario) {
  std::string message;
  ReportedInDialog(prompt, "DeduceCommodityTypeAndNamingFromTOPIREs", [&] {
    dao::Recordset regionCommodities = db.OpenDynaset(GetRegionCommoditiesSql(), {dao::Value(scenario)});
    dao::Recordset typeSets = db.OpenSnapshot(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
    bool sameType = true, sameName = true;
    std::string type;
    for (const TradeLink& link : LinksOf(state.mcolIniTradeLinks)) {
      const std::string exportType =
          GetCommodityType(prompt, link.exportRegion, link.exportCommodity, regionCommodities, typeSets);
      const std::string importType =
          GetCommodityType(prompt, link.importRegion, link.importCommodity, regionCommodities, typeSets);
      // The first export type that is not empty becomes the yardstick for both ends. With link one
      // NRG to NRG and link two MAT to MAT, `type` stays NRG, the second link clears `sameType`,
      // and the fallback with its message applies.
      if (type.empty()) type = exportType;
      if (exportType != type || importType != type) sameType = false;
      // Names are compared within one link, not across links: COAL to COAL beside GAS to GAS still
      // counts as the same name, while COAL to HCOAL does not.
      if (link.importCommodity != link.exportCommodity) sameName = false;
    }
    if (sameType) {
      state.CommodityType = type;
    } else {
      state.CommodityType = "NRG";
      message = std::string("For a Trade Process in ZORVEL-TIMES every associated TOP_IRE must have Commodities of "
                            "the same Type (e.g. all NRG or all MAT).") +
                kLineBreak +
                "This Trade Process has associated TOP_IREs that involve a mix of Commodity Types (e.g. some NRG and "
                "some MAT)." +
                kLineBreak +
                "You should delete/modify TOP_IRE instances, so that every TOP_IRE instance involves Commodities of "
                "the same Type." +
                kLineBreak +
                "As a matter of convenience, the Commodity Type has been set to NRG. You may wish to review this "
                "setting.";
    }
    state.SameCommodityNameInAllRegions = sameName;
  });
  return message;
}

std::string GetCommodityType(ui::Prompt& prompt, std::string_view region, std::string_view commodity,
                             dao::Recordset& regionCommodities, dao::Recordset& typeSets) {
  std::string type;
  ReportedInDialog(prompt, "GetCommodityType", [&] {
    regionCommodities.FindFirst("(Region = ?) AND (Item = ?)", {dao::Value(region), dao::Value(commodity)});
    // NoMatch must be tested before GroupFlags is read, since there is then no current row for the
    // pair. Bof and Eof together mean that the type recordset has no rows; in either case `type`
    // stays empty.
    if (regionCommodities.NoMatch() || (typeSets.Bof() && typeSets.Eof())) return;
    type = modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(regionCommodities.Get("GroupFlags").ToInt32(), typeSets);
  });
  return type;
}

std::string FirstMarketRegion(const NameSet& regions) {
  // The set keeps insertion order, so this gives the earliest region added that is not "_GLOBAL";
  // that comparison is exact.
  for (const auto& region : regions)
    if (region.item != "_GLOBAL") return region.item;
  return "";
}

}  // namespace trade
