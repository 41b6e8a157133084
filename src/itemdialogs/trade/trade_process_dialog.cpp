/*
 * Runs the trade-process dialog without its window: the window passes events in and this class
 * keeps the state, the set and unit models and the tabs in step. BeforeShow must come first; it
 * resets the state, fills the models and then records the initial values. The event handlers
 * change the state and then tell the tabs. cmdOK_Click reads the current values, runs the checks
 * and saves, and Result pairs the initial with the current values. The same state object is shared
 * with the tabs, the checks and the save.
 */
#include "itemdialogs/trade/trade_process_dialog.h"

#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "itemdialogs/item_result.h"
#include "itemdialogs/trade/trade_process_checks.h"
#include "itemdialogs/trade/trade_process_save.h"
#include "platform/prompt/prompt.h"
#include "trade/activity_units.h"
#include "trade/trade_attributes.h"

namespace trade {

namespace {

// The component code of trade processes, the same 'T' that the uniqueness searches use in their
// conditions.
constexpr const char* kComponent = "T";

// The two modes that show a stored process, whose attributes and set flags are therefore loaded.
bool EditOrBrowse(std::int32_t mode) { return mode == core::kEditItem || mode == core::kBrowseItem; }

}  // namespace

TradeProcessDialog::TradeProcessDialog(ui::Prompt& prompt, const database::OpenModel& model,
                                       const scenarios::Selection& selection, const std::string& capacityParameter,
                                       TradeDialogView& view)
    : sets(prompt, processes::TradeProcessSetPolicy()),
      units(prompt, capacityParameter, selection, true),
      tabs(prompt, model, state, view),
      prompt_(prompt),
      model_(model),
      selection_(selection),
      db_(database::DatabaseOf(model)),
      view_(view) {
  // The callback holds the address of this dialog, so the dialog must not be copied or moved to
  // another place while the set model may still call it.
  sets.Policy().updateOK = [this] { view_.UpdateOKButton(); };
  units.AttachTo(sets, db_);
}

void TradeProcessDialog::BeforeShow(const std::string&, const std::string& sOldItem, const std::string& sOldScenario,
                                    std::int32_t nMode, std::int32_t) {
  // A dialog closed by its close box after an earlier OK must not report that success again.
  mblnOKPressed = false;
  // Assigned in place, so that the tabs, which were constructed with this object, go on working
  // with the same one. Nothing of an earlier showing is left in it.
  state = TradeDialogState();
  state.menmMode = static_cast<core::ItemDialogMode>(nMode);
  state.msComponent = kComponent;
  state.msIniItem = sOldItem;
  state.msIniScenario = sOldScenario;
  componentDescription_ = modUtilities::TrimBlanks(basGlob::GetComponentDescription(model_, kComponent));
  hidePCGButtonShown_ = true;
  // The flags and links are read for the old item and old scenario set just above. Both readings
  // must come before ReadDialogValues below, which replaces the initial scenario.
  ReadInitialGroupFlags();
  GetInitialTradeLinks(prompt_, db_, state);

  state.msIniDescription = ReadInitialDescription();
  const std::string& editScenario = selection_.EditScenarioName();
  captions_ = SetModeCaptions(nMode, sOldItem, editScenario, sOldScenario);
  if (nMode == core::kMoveItem || nMode == core::kCopyItem) prompt_.Say(kCopyMoveNotAllowed);
  // New and Edit show the editable scenario, Browse the one the process came from, and Move and
  // Copy none.
  scenarioShown_ = nMode == core::kNewItem || nMode == core::kEditItem ? editScenario
                   : nMode == core::kBrowseItem                        ? sOldScenario
                                                                       : std::string();
  InitTypeOfTrade();
  InitCommodityTypeAndNaming();
  InitSetsAndUnits();
  tabs.InitTradedCommodities();
  tabs.RefreshTradeMatrixTab();
  view_.UpdateOKButton();

  // The initial values are read back from the models once these are filled, in the same way as
  // cmdOK_Click reads the current ones. An untouched dialog therefore compares as unchanged. In
  // Edit the initial scenario becomes the editable one here.
  ReadDialogValues(true, scenarioShown_, state.msIniItem, state.msIniDescription);
  // These two snapshots depend on the contents of the tabs, so they come after the tabs are
  // filled. CheckTradeProcessInput takes their current counterparts.
  state.mcolIniTradeLinkRegions = tabs.GetRegionsOfTradeLinks(true);
  state.mcolIniPCGByRegion = GetPCGByRegion(db_, state, true, tabs.TabContents());
}

void TradeProcessDialog::ReadInitialGroupFlags() {
  dao::Reader row =
      db_.OpenReader("SELECT GroupFlags FROM tblSETS WHERE (ScenarioName = ?) AND (Item = ?) ORDER BY Region",
                     {dao::Value(state.msIniScenario), dao::Value(state.msIniItem)});
  // The flags of the first region stand for the process. Without a row both masks are 0, and they
  // start out equal.
  state.mlIniGroupFlags = state.mlCurGroupFlags = row.Next() ? row.Get(0).ToInt32() : 0;
}

std::string TradeProcessDialog::ReadInitialDescription() {
  // Searched by item name alone; with several rows the first by region and component gives the
  // description, and with none it is empty.
  dao::Reader row = db_.OpenReader("SELECT Description FROM tblITEMS WHERE Item = ? ORDER BY Region, Component",
                                   {dao::Value(state.msIniItem)});
  return row.Next() ? row.Get(0).TextOr() : "";
}

void TradeProcessDialog::InitTypeOfTrade() {
  // Cleared first because the same dialog object can be shown repeatedly and the list would
  // otherwise grow. The _GLOBAL region is not offered as a market region.
  marketRegions_.clear();
  for (const std::string& region : model_.gcolRegions.Items())
    if (region != "_GLOBAL") marketRegions_.push_back(region);
  const std::string first = marketRegions_.empty() ? "" : marketRegions_.front();
  if (state.menmMode == core::kNewItem) {
    state.TypeOfTrade = "MKT_TRADE";
    if (!first.empty()) state.MarketRegion = first;
  } else if (EditOrBrowse(state.menmMode)) {
    GetTradeProcessAttributes(prompt_, model_, state);
    // A bilateral trade gets the first region as its market region, so that one is there if the
    // user switches to market trade: optMarketTrade_Click changes only the type. A stored market
    // trade keeps what was read for it.
    if (state.TypeOfTrade == "BI_TRADE" && !first.empty()) state.MarketRegion = first;
  }
}

void TradeProcessDialog::InitCommodityTypeAndNaming() {
  // Only New gets these defaults. They are set before BeforeShow fills the tabs.
  if (state.menmMode != core::kNewItem) return;
  state.CommodityType = "NRG";
  state.SameCommodityNameInAllRegions = true;
}

void TradeProcessDialog::InitSetsAndUnits() {
  const std::int32_t mode = state.menmMode;
  units.SetItem(mode == core::kNewItem, kComponent, state.msIniItem, "", selection_.EditScenarioName());
  // The units can be edited in New and Edit, but not in Browse, Move or Copy.
  units.SetUnitsEditable(mode != core::kBrowseItem && mode != core::kMoveItem && mode != core::kCopyItem);
  units.DisableUnitControls();
  units.ClearUnitControls();
  // The tree is filled before a node is selected or flags are shown, since both act on its nodes.
  sets.PopulateSetTree(model_, kComponent);
  if (mode == core::kNewItem)
    sets.SelectRootSetNodeIfLeaf();
  else if (EditOrBrowse(mode))
    sets.ShowItemFlags(state.mlIniGroupFlags);
}

void TradeProcessDialog::ReadDialogValues(bool initial, const std::string& scenario, const std::string& name,
                                          const std::string& description) {
  const std::string item = modUtilities::TrimBlanks(name);
  const std::string text = modUtilities::TrimBlanks(description);
  // The flags must be calculated from the tree before GroupFlags is read, or the mask could be
  // that of an earlier selection.
  sets.CalculateGroupFlags();
  const std::int32_t flags = sets.GroupFlags();
  const std::string activity = units.Activity().CurrentDescription();
  const std::string capacity = units.Capacity().CurrentDescription();
  // One reading fills either the initial or the current half of the state. Both halves are trimmed
  // alike, so " PIPE " and "PIPE" do not count as a change.
  if (initial) {
    state.msIniScenario = scenario;
    state.msIniItem = item;
    state.msIniDescription = text;
    state.mlIniGroupFlags = flags;
    state.msIniActivityUnit = activity;
    state.msIniCapacityUnit = capacity;
    state.msIniCapUnitValue = units.m_sCapUnitValue();
  } else {
    state.msCurItem = item;
    state.msCurDescription = text;
    state.mlCurGroupFlags = flags;
    state.msCurActivityUnit = activity;
    state.msCurCapacityUnit = capacity;
    state.msCurCapUnitValue = units.m_sCapUnitValue();
  }
}

bool TradeProcessDialog::TradeFramesEnabled() const { return state.menmMode != core::kBrowseItem; }

bool TradeProcessDialog::CopyMoveShown() const {
  return state.menmMode == core::kMoveItem || state.menmMode == core::kCopyItem;
}

// Name and description come in as arguments because the state's current values are refreshed only
// by an OK and would lag behind the typing.
bool TradeProcessDialog::OKEnabled(const std::string& name, const std::string& description) const {
  NewItemInput input;
  input.nameAndDescription = processes::IsNameAndDescriptionFilled(name, description);
  input.endNodeSelected = sets.MembershipsGiven();
  input.activityUnit = units.HasActivityUnit();
  input.capacityUnit = !units.Capacity().CurrentDescription().empty();
  input.capacityValueNumeric = units.IsCapUnitValueNumber();
  return IsOKEnabled(state.menmMode, input);
}

void TradeProcessDialog::optBiTrade_Click() {
  // The state is changed before the tabs are told, as the call passes no argument. The other
  // handlers keep the same order.
  state.TypeOfTrade = "BI_TRADE";
  tabs.TypeOfTradeChanged();
}

void TradeProcessDialog::optMarketTrade_Click() {
  state.TypeOfTrade = "MKT_TRADE";
  tabs.TypeOfTradeChanged();
}

void TradeProcessDialog::cboMarketRegion_Click(const std::string& region) {
  state.MarketRegion = region;
  tabs.TypeOfTradeChanged();
}

void TradeProcessDialog::cboCommType_Click(const std::string& type) {
  const std::string old = state.CommodityType;
  // Choosing the same type again asks nothing and loses nothing: NRG picked while NRG is set ends
  // here.
  if (type == old) return;
  // The question comes only when there is something to lose. Any answer but Yes returns before the
  // state or the tabs are touched.
  if (tabs.TradeInformationExists() &&
      prompt_.Say("You have already specified Traded Commodities and/or Trade Matrix(es) for Commodity "
                  "Type " +
                      old + ". If you change the Commodity Type to " + type +
                      " then this information will all be lost.\r\n\r\nAre you sure that you want to "
                      "change the Commodity Type to " +
                      type + "?",
                  ui::Buttons::YesNo, ui::Icon::Question, "Change Commodity Type and lose existing Trade information?",
                  2) != ui::Answer::Yes)
    return;
  state.CommodityType = type;
  tabs.CommodityTypeChanged();
}

void TradeProcessDialog::chkSameNameInAllRegions_Click(bool ticked) {
  state.SameCommodityNameInAllRegions = ticked;
  tabs.NamingChanged();
}

void TradeProcessDialog::SSTab1_Click(int tab, int previousTab) {
  // Leaving the matrix tab saves the matrix on show, but only while commodities have the same name
  // in all regions.
  if ((tab == kSetsAndUnitsTab || tab == kTradedCommoditiesTab) && previousTab == kTradeMatrixTab &&
      state.SameCommodityNameInAllRegions)
    tabs.SaveCurrentTradeMatrixOnLeave(SaveContext::TabChange);
  // The first visit to the matrix tab hides the PCG row and column and withdraws the button for
  // it; on later visits PcgHidden keeps this from being repeated.
  if (tab == kTradeMatrixTab && !tabs.Matrix().PcgHidden()) {
    tabs.HidePCGRowAndCol();
    hidePCGButtonShown_ = false;
  }
}

bool TradeProcessDialog::cmdOK_Click(const std::string& scenario, const std::string& name,
                                     const std::string& description) {
  // Browse closes with success at once: no values are read, checked or saved.
  if (IsBrowseMode()) {
    mblnOKPressed = true;
    return true;
  }
  // Must come before the checks and the save, which both work from the current values in the
  // state. The flag for a successful OK is set only after both have passed.
  ReadDialogValues(false, scenario, name, description);
  if (!CheckTradeProcessInput() || !SaveTradeProcess(prompt_, db_, selection_.EditScenarioName(), state, units))
    return false;
  mblnOKPressed = true;
  return true;
}

bool TradeProcessDialog::CheckTradeProcessInput() {
  // The matrix being edited is saved first, so that the check for missing matrixes and the link
  // regions read below take it into account.
  if (!tabs.SaveTradeMatrixOnOK() || !tabs.CheckTradedCommoditiesHaveTradeMatrixes()) return false;
  state.mcolCurTradeLinkRegions = tabs.GetRegionsOfTradeLinks(false);
  state.mcolCurPCGByRegion = GetPCGByRegion(db_, state, false, tabs.TabContents());
  // Filled by position, so the order must follow the members of TradeChecks. Nearly all of them
  // are references, which is why a restore made by a check shows in this dialog at once.
  TradeChecks checks{
      prompt_, model_, db_, state, view_, sets, units, componentDescription_, selection_.EditScenarioName()};
  // The chain stops at the first refusal, so the user is not asked to confirm changes to a name
  // that is not allowed. The membership question comes last, when all else has been accepted.
  return CheckTradeProcessNameLength(prompt_, state.msCurItem, model_.ItemNameWidth, view_) &&
         CheckNameAndDescriptionFree(checks) && ConfirmNameDescriptionUnitsChanges(checks) &&
         CheckIRESetMembership(prompt_, state, view_) && ConfirmSetMembershipChanges(checks);
}

// The initial values go first and the current ones second; both have the same fields, so an
// exchange would compile and report the change backwards.
items::ItemDialogResult TradeProcessDialog::Result() const {
  // The trade process keeps no scenario or region of its own in the result.
  return processes::ItemResult({.item = state.msIniItem,
                                .description = state.msIniDescription,
                                .groupFlags = state.mlIniGroupFlags,
                                .capUnitValue = state.msIniCapUnitValue},
                               {.item = state.msCurItem,
                                .description = state.msCurDescription,
                                .groupFlags = state.mlCurGroupFlags,
                                .capUnitValue = state.msCurCapUnitValue});
}

}  // namespace trade
