/*
 * Keeps the trade links of one trade process in step with a tickable matrix of regions, without
 * drawing anything itself. Links sit as string keys in two sets of the shared dialog state: the
 * initial ones as stored and the current ones as edited; the matrix is a working copy that reaches
 * the current set when it is stored. In same-name mode the matrix holds one commodity at a time,
 * so switching commodity first stores the old matrix and then loads the new one. In
 * different-names mode the matrix is read and stored as a whole. The traded commodities and the
 * matrix layout have to be prepared before stored links are shown, and a matrix that cannot show
 * them all is locked.
 */
#include "itemdialogs/trade/trade_commodity_tabs.h"

#include <map>
#include <set>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "database/model_family.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "trade/reported.h"
#include "trade/trade_attributes.h"
#include "trade/trade_links.h"
#include "trade/trade_records.h"

namespace trade {

namespace {

using modTradeProcessTIMES::TradeLink;
using modTradeProcessTIMES::TradeLinkFromKey;

// A key that does not parse counts as no match, so a true result also tells the caller that
// TradeLinkFromKey yields a value for this key.
bool TradesUnderOneName(const std::string& key, const std::string& commodity) {
  const std::optional<TradeLink> link = TradeLinkFromKey(key);
  return link && link->exportCommodity == commodity && link->importCommodity == commodity;
}

// Internal regions come first, then external ones. This order fixes the region numbers used for
// the rows and columns of the matrix.
std::vector<std::string> MatrixRegions(const database::OpenModel& model) {
  std::vector<std::string> regions = model.gcolInternalRegions.Items();
  for (const std::string& region : model.gcolExternalRegions.Items()) regions.push_back(region);
  return regions;
}

// The separator goes in front of every name but the first: "R1" and "R2" give "R1, R2", and an
// empty list gives an empty string.
std::string JoinedWithCommas(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace

// Model, state, view and prompt are held by reference and the database is looked up from the
// model, so all of them must outlive this object.
TradeCommodityTabs::TradeCommodityTabs(ui::Prompt& prompt, const database::OpenModel& model, TradeDialogState& state,
                                       TradeDialogView& view)
    : prompt_(prompt), model_(model), db_(database::DatabaseOf(model)), state_(state), view_(view) {}

void TradeCommodityTabs::ShowInformation(const std::string& text, const std::string& title) {
  prompt_.Say(text, ui::Buttons::OK, ui::Icon::Information, title);
}

void TradeCommodityTabs::SetComboCommodity(const std::string& commodity) { comboCommodity_ = commodity; }

// --- Preparation -------------------------------------------------------------------------------------

void TradeCommodityTabs::InitTradedCommodities() {
  // Clearing comes before the mode test, so a new process or one with different names starts with
  // an empty list rather than with earlier rows.
  traded_.Clear();
  const bool stored = state_.menmMode == core::kEditItem || state_.menmMode == core::kBrowseItem;
  if (!stored || !SameName()) return;
  traded_.LoadTradedCommoditiesFromTOPIREs(db_, state_.msIniScenario, state_.msIniItem);
  // Marking looks the master up by name among the rows, so it has to follow the load; on an empty
  // list it would find nothing to tick.
  MarkMasterCommodity();
  FillCommodityCombo();
}

// The order matters: regions are laid out first, then the commodity cells get their kind, then the
// lists and the locking of the trade type are applied, and stored links are entered last. Modes
// other than Edit and Browse stop before that last step.
void TradeCommodityTabs::RefreshTradeMatrixTab() {
  if (SameName()) FillCommodityCombo();
  matrix_.BuildTradeMatrixLayout(MatrixRegions(model_));
  matrix_.SetCommodityCellKinds(SameName());
  if (!SameName()) FillRegionCommodityCombos();
  ApplyTypeOfTradeLayout();
  if (state_.menmMode != core::kEditItem && state_.menmMode != core::kBrowseItem) return;
  if (SameName()) {
    // The cells and ticks are filled here from the initial links, after the layout for the current
    // regions exists. The earlier filling of the combo ran before that layout was built.
    SetExportImportCommodityCellsWhereCommodityExistsElseBlank(ComboCommodity());
    ShowTradeLinksOfCommodity(true, ComboCommodity());
  } else {
    LoadTradeMatrixFromTOPIREs("");
  }
  // This runs last because it tests the stored links against a copy of the matrix with its final
  // regions, lists and trade type.
  LockMatrixUnlessItShowsEveryStoredLink();
}

// Finds links that would be lost by a round trip: they are entered in a copy of the matrix, read
// back, and those missing from the result are reported. Example: a link R1 to R2 for COAL that
// cannot be read back is listed as "R1 to R2 (COAL, COAL)" and the matrix is locked.
void TradeCommodityTabs::LockMatrixUnlessItShowsEveryStoredLink() {
  // Loading may already have locked the matrix because a region had too many commodities; one
  // message is enough.
  if (readOnly_) return;
  // With one name the matrix shows one commodity's links at a time; links under two names are
  // not its to show or to change.
  std::map<std::string, std::vector<TradeLink>> shownTogether;
  for (const auto& entry : state_.mcolIniTradeLinks) {
    const std::optional<TradeLink> link = TradeLinkFromKey(entry.item);
    if (!link || (SameName() && link->exportCommodity != link->importCommodity)) continue;
    // With one name the links are grouped by commodity, since each commodity gets the matrix to
    // itself. With different names all links share the group "" because they must fit into the
    // matrix together.
    shownTogether[SameName() ? link->exportCommodity : ""].push_back(*link);
  }
  std::vector<std::string> hidden;
  for (const auto& [commodity, links] : shownTogether) {
    // The trial is a copy, so clearing and filling it leaves the matrix on show untouched. Ticks
    // and commodity cells are emptied for each group, or links entered earlier could blur the
    // result.
    TradeMatrixModel trial = matrix_;
    trial.ClearTradeMatrixTicks();
    trial.ResetCommodityCells();
    for (const TradeLink& link : links)
      trial.SetTradeLinkCells(link.exportRegion, link.importRegion, link.exportCommodity, link.importCommodity);
    const NameSet shown = trial.ReadTradeLinksFromMatrix();
    for (const TradeLink& link : links)
      if (!shown.Contains(modTradeProcessTIMES::TradeLinkKey(link)))
        hidden.push_back(link.exportRegion + " to " + link.importRegion + " (" + link.exportCommodity + ", " +
                         link.importCommodity + ")");
  }
  if (hidden.empty()) return;
  ShowMatrixReadOnly("The Trade Matrix cannot show these TOP_IREs of this Trade Process with its Type of Trade and "
                     "Regions: " +
                     JoinedWithCommas(hidden));
}

bool TradeCommodityTabs::RestoreEnabled() const {
  return !readOnly_ && (state_.menmMode == core::kEditItem || state_.menmMode == core::kBrowseItem);
}

// --- The trade matrix ----------------------------------------------------------------------------------

void TradeCommodityTabs::ApplyTypeOfTradeLayout() {
  // Any type other than "BI_TRADE" is laid out as market trade around the market region of the
  // dialog state.
  if (state_.TypeOfTrade == "BI_TRADE")
    matrix_.ApplyBilateralTradeLayout();
  else
    matrix_.ApplyMarketTradeLayout(matrix_.GetMarketRegionIndex(state_.MarketRegion));
}

void TradeCommodityTabs::TypeOfTradeChanged() {
  ApplyTypeOfTradeLayout();
  matrix_.ActivateFirstMatrixCell();
}

// The cell kinds are switched first, because the lists and the commodity shown next are put into
// cells of the new kind. With one name but no traded commodity there is nothing to show, so the
// combo step is skipped.
void TradeCommodityTabs::NamingChanged() {
  matrix_.SetCommodityCellKinds(SameName());
  if (!SameName())
    FillRegionCommodityCombos();
  else if (!entries_.empty())
    CommodityComboClick(ComboCommodity());
  matrix_.ActivateFirstMatrixCell();
}

void TradeCommodityTabs::CommodityTypeChanged() {
  traded_.Clear();
  // With the list just emptied, this takes the empty branch of FillCommodityCombo, which blanks
  // the commodity cells and ticks and does not store the old matrix. The current links are dropped
  // at the end, while the initial links stay as they were.
  FillCommodityCombo();
  // The regions' lists offer the commodities of the type in force.
  if (!SameName()) FillRegionCommodityCombos();
  state_.mcolCurTradeLinks = NameSet();
}

// With one name a listed commodity is enough, even without ticks; with different names the ticks
// on the matrix decide, whether or not they have been stored.
bool TradeCommodityTabs::TradeInformationExists() const {
  return SameName() ? !entries_.empty() : !matrix_.ReadTradeLinksFromMatrix().Empty();
}

// Reads all region and commodity pairs of the scenario once, keeps those of the dialog's type and
// then deals them out in the matrix's own region order.
void TradeCommodityTabs::FillRegionCommodityCombos() {
  dao::Recordset typeSets = db_.OpenSnapshot(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  // Without type groups every commodity gets the type "", so it is listed only when the dialog's
  // type is empty too.
  const bool typed = !(typeSets.Bof() && typeSets.Eof());
  // Each region's commodities of the dialog's type, each once, in item order.
  std::map<std::string, std::vector<std::string>> byRegion;
  std::set<std::pair<std::string, std::string>> listed;
  for (auto row = db_.OpenReader(GetRegionCommoditiesSql(), {dao::Value(state_.msIniScenario)}); row.Next();) {
    const std::string region = row.Get("Region").ToText(), item = row.Get("Item").ToText();
    // The query can return a pair more than once: two rows for R1 and COAL give one entry in the
    // list of R1.
    if (listed.contains({region, item})) continue;
    const std::string type =
        typed ? modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(row.Get("GroupFlags").ToInt32(), typeSets) : "";
    if (type != state_.CommodityType) continue;
    listed.insert({region, item});
    byRegion[region].push_back(item);
  }
  std::vector<std::vector<std::string>> lists;
  for (const std::string& region : matrix_.Regions()) {
    // The single space comes first as the choice of no commodity. A region without a matching
    // commodity still gets a list holding just this entry, so the lists stay aligned with the
    // region numbers.
    std::vector<std::string> list = {" "};
    if (auto found = byRegion.find(region); found != byRegion.end())
      list.insert(list.end(), found->second.begin(), found->second.end());
    lists.push_back(std::move(list));
  }
  matrix_.SetRegionCommodityLists(std::move(lists));
  matrix_.ActivateFirstMatrixCell();
}

// Reads the links from the database instead of the dialog's sets. An empty commodity means no
// filter, which suits different-names mode, where the two names of a link may differ.
void TradeCommodityTabs::LoadTradeMatrixFromTOPIREs(const std::string& commodity) {
  std::string sql =
      "SELECT Region, Region2, Item2, Item6 FROM tblTIDData WHERE (Item1 = ?) AND (Parameter = 'TOP_IRE') ";
  // The values must be added in the order of the question marks: for GAS they are the process,
  // GAS, GAS and the scenario. The scenario therefore goes in last, with or without the filter.
  dao::Params params = {dao::Value(state_.msIniItem)};
  if (!commodity.empty()) {
    sql += "AND (Item2 = ?) AND (Item6 = ?) ";
    params.emplace_back(commodity);
    params.emplace_back(commodity);
  }
  sql += "AND (ScenarioName = ?) ORDER BY rowid";
  params.emplace_back(state_.msIniScenario);

  // A region can show one export and one import commodity; more make the matrix read-only.
  std::map<std::string, std::set<std::string>> exported, imported;
  for (auto row = db_.OpenReader(sql, params); row.Next();) {
    const TradeLink link{row.Get(0).ToText(), row.Get(1).ToText(), row.Get(2).ToText(), row.Get(3).ToText()};
    matrix_.SetTradeLinkCells(link.exportRegion, link.importRegion, link.exportCommodity, link.importCommodity);
    // The sets count distinct names, so R1 exporting COAL to two regions gives one name and still
    // fits, while R1 exporting COAL and GAS gives two and makes R1 crowded.
    exported[link.exportRegion].insert(link.exportCommodity);
    imported[link.importRegion].insert(link.importCommodity);
  }
  // Crowding matters just for an unfiltered load with different names; with one name each
  // commodity has its own matrix.
  if (!commodity.empty() || SameName()) return;
  std::vector<std::string> crowded;
  for (const std::string& region : matrix_.Regions())
    if (exported[region].size() > 1 || imported[region].size() > 1) crowded.push_back(region);
  if (crowded.empty()) return;
  ShowMatrixReadOnly("The Trade Matrix can show only one Export and one Import Commodity per Region, but the TOP_IREs "
                     "of this Trade Process give more for: " +
                     JoinedWithCommas(crowded));
}

// The flag stays set for the life of this object, as no method here clears it. The reason is
// passed without a closing full stop, which is added when the message is put together.
void TradeCommodityTabs::ShowMatrixReadOnly(const std::string& why) {
  readOnly_ = true;
  ShowInformation(why + ". The Trade Matrix is shown read-only and the TOP_IREs are kept as they are.",
                  kTopIreProblemsTitle);
}

// Enters links without clearing what is there, so a caller that replaces one matrix by another has
// to clear the ticks first. Links with two different names are passed over.
void TradeCommodityTabs::ShowTradeLinksOfCommodity(bool initial, const std::string& commodity) {
  const NameSet& links = initial ? state_.mcolIniTradeLinks : state_.mcolCurTradeLinks;
  for (const auto& entry : links)
    if (TradesUnderOneName(entry.item, commodity)) {
      // The dereference relies on TradesUnderOneName, which is true only for a key that parses.
      const TradeLink link = *TradeLinkFromKey(entry.item);
      matrix_.SetTradeLinkCells(link.exportRegion, link.importRegion, link.exportCommodity, link.importCommodity);
    }
}

// Example: COAL exists in R1 but not in R2, so both cells of R1 show COAL and both cells of R2
// show a space. An exception ends as a warning; regions before the failing one keep their new
// value and later ones their old value.
void TradeCommodityTabs::SetExportImportCommodityCellsWhereCommodityExistsElseBlank(const std::string& commodity) {
  try {
    dao::Recordset commodities = db_.OpenDynaset(GetRegionCommoditiesSql(), {dao::Value(state_.msIniScenario)});
    for (int k = 1; k <= matrix_.RegionCount(); ++k) {
      // Region numbers start at 1 while the list of regions starts at 0, hence k - 1.
      commodities.FindFirst("(Region = ?) AND (Item = ?)",
                            {dao::Value(matrix_.Regions()[static_cast<size_t>(k - 1)]), dao::Value(commodity)});
      const std::string value = commodities.NoMatch() ? " " : commodity;
      matrix_.SetExportCommodity(k, value);
      matrix_.SetImportCommodity(k, value);
    }
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_,
                      "Unexpected Error in "
                      "frmAddItemTIMESTradeProcess::SetExportImportCommodityCellsWhereCommodityExistsElseBlank: " +
                          std::to_string(info.number) + " " + info.description);
  }
}

void TradeCommodityTabs::MatrixButtonClicked(int col, int row, bool ticked) {
  if (readOnly_) return;
  matrix_.ButtonClicked(col, row, ticked, allLinksBiDirectional_);
  view_.UpdateOKButton();
}

void TradeCommodityTabs::MatrixCommodityPicked(int col, int row, const std::string& text) {
  // Clicks arrive as column and row, but the matrix takes row and column. A cell that is not a
  // combo at the moment ignores the pick.
  if (readOnly_ || matrix_.Look(row, col).kind != MatrixCellKind::Combo) return;
  matrix_.SetCommodityCell(row, col, text);
}

// Commodity cells lie in column 1 from row 3 down and in row 1 from column 3 on. So column 1, row
// 5 is region 3, and row 1, column 3 is region 1; other cells leave the number at 0 and end the
// method.
void TradeCommodityTabs::PickRegionCommodity(int col, int row, RegionCommodityChooser& chooser) {
  int region = 0;
  if (col == 1 && row >= 3) region = row - 2;
  if (row == 1 && col >= 3) region = col - 2;
  if (region < 1 || region > matrix_.RegionCount()) return;
  // The cell becomes active before the read-only test, so a click still moves the cursor on a
  // locked matrix.
  matrix_.SetActiveCell(row, col);
  if (readOnly_ || matrix_.Look(row, col).kind != MatrixCellKind::Combo) return;
  // The namespace is needed because this method has the same name as the free function and would
  // hide it.
  const std::optional<std::string> picked =
      trade::PickRegionCommodity(prompt_, db_, chooser, matrix_.Regions()[static_cast<size_t>(region - 1)],
                                 matrix_.RegionCommodityList(region), matrix_.CellText(row, col));
  if (!picked) return;
  matrix_.SetActiveCell(row, col);
  matrix_.SetCommodityCell(row, col, *picked);
}

// Keys that do not parse add no region. Both the exporting and the importing region of a link are
// collected.
NameSet TradeCommodityTabs::GetRegionsOfTradeLinks(bool initial) const {
  NameSet regions;
  for (const auto& entry : initial ? state_.mcolIniTradeLinks : state_.mcolCurTradeLinks)
    if (const std::optional<TradeLink> link = TradeLinkFromKey(entry.item)) {
      AddToNameSet(regions, link->exportRegion);
      AddToNameSet(regions, link->importRegion);
    }
  return regions;
}

// Looks at the links as stored, so a commodity removed and added again in this dialog still counts
// as an original one.
bool TradeCommodityTabs::IsInitialTradedCommodity(const std::string& commodity) const {
  return HasTradeMatrix(state_.mcolIniTradeLinks, commodity);
}

// --- The traded commodities ------------------------------------------------------------------------------

void TradeCommodityTabs::MasterButtonClicked(int row, bool ticked) {
  const std::string name = traded_.NameInRow(row);
  // This is a reference, so assigning to it changes the master in the dialog state that other
  // parts of the dialog share.
  std::string& master = state_.MasterCommodity;
  // The tick is applied first and taken back when the click is refused. Example: COAL is master
  // and GAS is ticked; Yes unticks COAL and makes GAS the master, any other answer unticks GAS
  // again.
  traded_.SetMaster(row, ticked);
  const auto undo = [&] { traded_.SetMaster(row, !ticked); };
  if (name.empty()) {
    if (ticked) {
      ShowInformation("There is no Commodity in the row where you clicked the 'Master Trade Matrix' checkbox. Please "
                      "click in a row that contains a Commodity.",
                      "No Commodity in Row");
      undo();
    }
  } else if (master.empty()) {
    if (ticked) master = name;
  } else if (name == master) {
    if (!ticked) master.clear();
  } else if (ticked) {
    const ui::Answer answer = prompt_.Say(
        "Do you really want to change the Master Commodity (as specified in the Master Trade Matrix column) from " +
            master + " to " + name + ".?" + kLineBreak + kLineBreak +
            "Note: This change will not affect any Trade Matrixes that have already been specified.",
        ui::Buttons::YesNo, ui::Icon::Question, "Change Master Commodity?", 2);
    if (answer == ui::Answer::Yes) {
      // The old master's box has to be cleared while the variable still holds the old name; after
      // the assignment the new row would lose its tick.
      SetMasterMark(false, master);
      master = name;
    } else {
      undo();
    }
  }
  view_.UpdateOKButton();
}

void TradeCommodityTabs::SetMasterMark(bool value, const std::string& commodity) {
  // Rows count from 1, so a result of 0 means the commodity is not listed and nothing is marked.
  if (const int row = traded_.RowOf(commodity)) traded_.SetMaster(row, value);
}

void TradeCommodityTabs::MarkMasterCommodity() {
  if (!state_.MasterCommodity.empty()) SetMasterMark(true, state_.MasterCommodity);
}

void TradeCommodityTabs::AddTradedCommodities(TradedCommodityPicker& picker) {
  const std::optional<std::vector<TradedCommodity>> picked =
      picker.Pick("Trade Commodity Selection (" + state_.CommodityType + ") - multi-select allowed",
                  traded_.FilledNames(), state_.CommodityType);
  if (!picked || picked->empty()) return;
  std::vector<TradedCommodity> added;
  // Name, description and type are all that is taken from a picked entry; a master mark on it
  // would not be carried over.
  for (const TradedCommodity& commodity : *picked) added.push_back({commodity.name, commodity.description, commodity.type});
  traded_.Append(added);
  // Refilling moves the combo to the first commodity, and on the way there the matrix being left
  // is stored if it was changed.
  FillCommodityCombo();
  view_.UpdateOKButton();
}

// Names are read before the rows are removed, because the row numbers no longer fit afterwards.
// The links of the removed commodities go before the combo is refilled.
void TradeCommodityTabs::RemoveTradedCommodities(const std::vector<int>& selectedRows, int wholeRowBlocks) {
  if (wholeRowBlocks == 0) {
    ShowInformation(
        "Multi-select full rows to be removed by clicking in column 0 of each row while holding down the Ctrl key.");
    return;
  }
  std::vector<std::string> removed;
  for (int row : selectedRows) {
    const std::string name = traded_.NameInRow(row);
    removed.push_back(name);
    // Forgetting the shown commodity keeps the refill below from treating it as a matrix being
    // left, which would store the ticks of a removed commodity as links again.
    if (name == msCurMatrixCommodity_) msCurMatrixCommodity_.clear();
    if (name == state_.MasterCommodity) state_.MasterCommodity.clear();
  }
  traded_.RemoveRows(selectedRows);
  RemoveTradeLinksOfCommodities(removed);
  FillCommodityCombo();
  view_.UpdateOKButton();
}

void TradeCommodityTabs::RemoveTradeLinksOfCommodities(const std::vector<std::string>& removed) {
  // Keys are gathered first and removed afterwards, so the set is not changed while it is being
  // walked. Links with two different names are left alone.
  std::vector<std::string> dropped;
  for (const auto& entry : state_.mcolCurTradeLinks)
    if (const std::optional<TradeLink> link = TradeLinkFromKey(entry.item);
        link && link->exportCommodity == link->importCommodity && ListUtils::IsInCollection(link->exportCommodity, removed))
      dropped.push_back(entry.item);
  for (const std::string& key : dropped) state_.mcolCurTradeLinks.Remove(key);
}

// Chooses the first filled row as the new commodity. If the matrix being left fails its check,
// CommodityComboClick puts the combo back to the old commodity, so callers cannot count on the
// first entry being shown.
void TradeCommodityTabs::FillCommodityCombo() {
  entries_.clear();
  for (const TradedCommodity& row : traded_.Filled()) entries_.push_back({row.name, row.description});
  if (entries_.empty()) {
    SetComboCommodity("");
    matrix_.ResetCommodityCells();
    matrix_.ClearTradeMatrixTicks();
    return;
  }
  SetComboCommodity(entries_.front().name);
  CommodityComboClick(entries_.front().name);
}

// --- Commands of the trade matrix tab ---------------------------------------------------------------------

void TradeCommodityTabs::CommodityComboClick(const std::string& commodity) {
  SetComboCommodity(commodity);
  if (!msCurMatrixCommodity_.empty() && msCurMatrixCommodity_ != commodity &&
      !SaveCurrentTradeMatrixOnLeave(SaveContext::CommodityChange))
    return;
  SetExportImportCommodityCellsWhereCommodityExistsElseBlank(commodity);
  matrix_.ClearTradeMatrixTicks();
  // Current links are used rather than initial ones, so that edits stored earlier in this dialog
  // come back.
  ShowTradeLinksOfCommodity(false, commodity);
  // This is set last because the store above still needs the name of the commodity being left.
  msCurMatrixCommodity_ = commodity;
}

TradeMatrixCheck TradeCommodityTabs::Check() {
  TradeMatrixCheck check = CheckTradeMatrix(matrix_);
  if (!check.passed) view_.ShowTab(kTradeMatrixTab);
  return check;
}

// Nothing is stored unless the check passes. While the user goes from COAL to GAS the combo
// already says GAS but the matrix still holds COAL; passing true stores it under COAL. A locked
// matrix reports success without storing, so it does not hold the user back.
TradeCommodityTabs::SaveOutcome TradeCommodityTabs::SaveTradeMatrix(bool useShownCommodity) {
  if (readOnly_) return {true, ""};
  const TradeMatrixCheck check = Check();
  if (!check.passed) return {false, check.problem};
  if (SameName()) {
    const std::string commodity = useShownCommodity ? msCurMatrixCommodity_ : ComboCommodity();
    ReplaceCurTradeLinksOfCommodity(commodity, matrix_.ReadTradeLinksFromMatrix());
    // An empty matrix can pass the check; its links are then removed and the mark for a specified
    // matrix is taken off.
    SetTradeMatrixSpecified(commodity, !check.empty);
  } else {
    // With different names the matrix holds all links of the process, so the whole set is
    // replaced.
    state_.mcolCurTradeLinks = matrix_.ReadTradeLinksFromMatrix();
  }
  return {true, ""};
}

void TradeCommodityTabs::SetTradeMatrixSpecified(const std::string& commodity, bool value) {
  if (const int row = traded_.RowOf(commodity)) traded_.SetSpecified(row, value);
}

// Compares the ticks with the links stored for the same commodity and returns at once when they
// agree, so a matrix without changes is not checked. On a failed check the combo returns to the
// old commodity, both here and in the view.
bool TradeCommodityTabs::SaveCurrentTradeMatrixOnLeave(SaveContext context) {
  const NameSet shown = matrix_.ReadTradeLinksFromMatrix();
  const NameSet stored = GetCurTradeLinksOfCommodity(state_.mcolCurTradeLinks, msCurMatrixCommodity_);
  if (modUtilities::CollectionsHaveSameItems(shown.Items(), stored.Items())) return true;
  const SaveOutcome outcome = SaveTradeMatrix(true);
  if (outcome.ok) return true;
  ShowInformation(BuildSaveProblemMessage(context, outcome.problem),
                  "Problem Saving Trade Matrix for Commmodity " + msCurMatrixCommodity_);
  view_.ShowTab(kTradeMatrixTab);
  SetComboCommodity(msCurMatrixCommodity_);
  view_.SetCommodityComboText(msCurMatrixCommodity_);
  return false;
}

// The parts form one sentence around the problem text. Each closing ends in a space because "so
// that you can fix this problem." follows it, and the commodity is named in the middle part only
// with one name in all regions.
std::string TradeCommodityTabs::BuildSaveProblemMessage(SaveContext context, const std::string& problem) const {
  std::string opening, closing;
  switch (context) {
    case SaveContext::TabChange:
      opening = "When you changed tab, ";
      closing = "You have been returned to the Trade Matrix tab ";
      break;
    case SaveContext::CommodityChange:
      opening = "When you changed the Commodity combobox setting, ";
      closing = "The Commodity combobox setting will be restored to " + msCurMatrixCommodity_ + " ";
      break;
    case SaveContext::OK:
      opening = "When you clicked on the OK button, ";
      closing = "You are placed on the Trade Matrix tab ";
      break;
  }
  return opening + "ZORVEL attempted to Save the Trade Matrix" +
         (SameName() ? " for the Commodity " + msCurMatrixCommodity_ : std::string()) + ", " +
         "but encountered the following problem:" + kLineBreak + kLineBreak + problem + kLineBreak + kLineBreak +
         closing + "so that you can fix this problem.";
}

// Empty rows are dropped, so the result can be shorter than the selection.
std::vector<std::string> TradeCommodityTabs::NamesOfRows(const std::vector<int>& rows) const {
  std::vector<std::string> names;
  for (int row : rows)
    if (!traded_.NameInRow(row).empty()) names.push_back(traded_.NameInRow(row));
  return names;
}

void TradeCommodityTabs::SpecifyTradeMatrix(const std::vector<int>& selectedRows, int wholeRowBlocks) {
  const std::vector<std::string> names = wholeRowBlocks > 0 ? NamesOfRows(selectedRows) : std::vector<std::string>();
  // Names are counted, not rows: a filled row selected together with an empty one still gives one
  // name and is accepted.
  if (names.size() != 1) {
    ShowInformation("Single-select a full row corresponding to the Commodity whose Trade Matrix you wish to specify by "
                    "clicking in column 0 of the row while holding down the Ctrl key.",
                    "Single-Select Full Row");
    return;
  }
  view_.ShowTab(kTradeMatrixTab);
  // The view's text is set before the click is handled, because a failed store of the old matrix
  // sets that text back and must have the last word.
  view_.SetCommodityComboText(names.front());
  CommodityComboClick(names.front());
}

void TradeCommodityTabs::SaveTradeMatrixCommand() {
  SaveTradeMatrix(false);
  view_.UpdateOKButton();
}

TradeMatrixCheck TradeCommodityTabs::CheckTradeMatrixCommand() {
  const TradeMatrixCheck check = Check();
  if (!check.passed)
    ShowInformation(check.problem, check.title);
  else if (check.empty)
    ShowInformation("The Trade Matrix is empty.", "Trade Matrix is Empty");
  else
    ShowInformation("The Trade Matrix passes all checks.", "Trade Matrix passes all checks");
  return check;
}

// Only the ticks on the matrix go; the stored links of the dialog change when the matrix is next
// saved.
void TradeCommodityTabs::ClearTradeMatrix() {
  matrix_.ClearTradeMatrixTicks();
  view_.UpdateOKButton();
}

// With one name the initial links of the commodity are entered and stored as current links
// straight away. With different names the cells are emptied, the lists refilled and the links read
// again from the database; the current links follow at the next save.
void TradeCommodityTabs::RestoreTradeMatrix() {
  if (SameName()) {
    const std::string commodity = ComboCommodity();
    if (IsInitialTradedCommodity(commodity)) {
      matrix_.ClearTradeMatrixTicks();
      ShowTradeLinksOfCommodity(true, commodity);
      SaveTradeMatrix(false);
    } else {
      ShowInformation(commodity +
                          " is not one of the original Commodities associated with the Trade Process being edited, so "
                          "there is no Trade Matrix to restore.",
                      "No Trade Matrix to Restore");
    }
  } else {
    matrix_.ResetCommodityCells();
    matrix_.ClearTradeMatrixTicks();
    FillRegionCommodityCombos();
    LoadTradeMatrixFromTOPIREs("");
  }
  matrix_.ActivateFirstMatrixCell();
  view_.UpdateOKButton();
}

void TradeCommodityTabs::HidePCGRowAndCol() { matrix_.SetPcgHidden(!matrix_.PcgHidden()); }

std::string TradeCommodityTabs::HidePCGCaption() const {
  // The caption names what the next click will do. The doubled ampersand is the common way to show
  // a single one in a caption, where one alone marks a shortcut key.
  return matrix_.PcgHidden() ? "Show PCG Row && Col" : "Hide PCG Row && Col";
}

// The first row with a master tick wins. Its matrix is looked for in the current links, so ticks
// that have not been stored yet do not count. When no matrix is found the result is false although
// the name has been filled in.
bool TradeCommodityTabs::GetMasterCommodityWithTradeMatrix(std::string& master) {
  master.clear();
  for (const TradedCommodity& row : traded_.Filled())
    if (row.master) {
      master = row.name;
      break;
    }
  if (master.empty()) {
    ShowInformation("There is no Commodity designated in the CommTrade spread as the Commodity used to provide the "
                    "Master Trade Matrix." +
                        std::string(kLineBreak) + kLineBreak +
                        "Please check the checkbox in the Master Trade Matrix column for the row that corresponds to "
                        "the Commodity that you want to designate.",
                    "No Commodity designated to provide the Master Trade Matrix");
    return false;
  }
  if (!HasTradeMatrix(state_.mcolCurTradeLinks, master)) {
    ShowInformation("There is no Trade Matrix specified for the Commodity " + master +
                        " designated to provide the Master Trade Matrix." + kLineBreak + kLineBreak +
                        "Please specify the Trade Matrix for the Commodity " + master + ".",
                    "No Trade Matrix specified for Commodity " + master + " that provides Master Trade Matrix");
    return false;
  }
  return true;
}

// Copies the master's links under another commodity name, leaving out those with a region that
// lacks the commodity. Example: COAL goes R1 to R2 and R1 to R3; if GAS exists in R1 and R2 only,
// the result is R1 to R2 for GAS.
NameSet TradeCommodityTabs::MapMasterTradeLinks(const std::string& commodity, const std::string& master) {
  dao::Recordset commodities = db_.OpenDynaset(GetRegionCommoditiesSql(), {dao::Value(state_.msIniScenario)});
  const auto has = [&](const std::string& region) {
    commodities.FindFirst("(Region = ?) AND (Item = ?)", {dao::Value(region), dao::Value(commodity)});
    return !commodities.NoMatch();
  };
  NameSet links;
  for (const auto& entry : GetCurTradeLinksOfCommodity(state_.mcolCurTradeLinks, master)) {
    const TradeLink link = *TradeLinkFromKey(entry.item);
    if (has(link.exportRegion) && has(link.importRegion))
      AddToNameSet(links, modTradeProcessTIMES::TradeLinkKey({link.exportRegion, link.importRegion, commodity, commodity}));
  }
  return links;
}

// Works on differences, so links common to both sides are not touched: old links a and b against
// new links b and c remove a and add c. Links of other commodities stay in the set.
void TradeCommodityTabs::ReplaceCurTradeLinksOfCommodity(const std::string& commodity, const NameSet& links) {
  const std::vector<std::string> old = GetCurTradeLinksOfCommodity(state_.mcolCurTradeLinks, commodity).Items();
  const std::vector<std::string> now = links.Items();
  for (const std::string& key : ListUtils::CollectionDifference(old, now)) state_.mcolCurTradeLinks.Remove(key);
  for (const std::string& key : ListUtils::CollectionDifference(now, old)) AddToNameSet(state_.mcolCurTradeLinks, key);
}

void TradeCommodityTabs::TradeMatrixSameAsMaster() {
  std::string master;
  if (!GetMasterCommodityWithTradeMatrix(master)) return;
  const std::string commodity = ComboCommodity();
  if (commodity == master) {
    ShowInformation("You can only carry out 'Trade Matrix Same As Master' when the currently selected Commodity differs "
                    "from the Master Commodity " +
                        master + ".",
                    "'Trade Matrix Same As Master' only applies when selected Commodity differs from Master Commodity");
    return;
  }
  // With no commodity chosen there is no target for the copied links, so the command ends without
  // a message.
  if (commodity.empty()) return;
  ReplaceCurTradeLinksOfCommodity(commodity, MapMasterTradeLinks(commodity, master));
  SetTradeMatrixSpecified(commodity, true);
  // The links were changed directly, so the ticks have to be renewed. Otherwise leaving this
  // commodity would find a difference and write the old ticks back over the copied links.
  matrix_.ClearTradeMatrixTicks();
  ShowTradeLinksOfCommodity(false, commodity);
}

void TradeCommodityTabs::MultiTradeMatrixSameAsMaster(const std::vector<int>& selectedRows, int wholeRowBlocks) {
  std::string master;
  if (!GetMasterCommodityWithTradeMatrix(master)) return;
  std::vector<std::string> names;
  // Empty rows and the master itself are left out, so selecting the master along with others
  // copies to the others alone.
  for (const std::string& name : NamesOfRows(selectedRows))
    if (name != master) names.push_back(name);
  if (wholeRowBlocks == 0) {
    ShowInformation("Multi-select full rows for Commodities whose Trade Matrix is to be set to match the Trade Matrix "
                    "for the Master Commodity by clicking in column 0 of each row while holding down the Ctrl key.");
    return;
  }
  if (names.empty()) {
    ShowInformation("You can only carry out 'Trade Matrix Same As Master' when at least one of the selected "
                    "Commodities differs from the Master Commodity " +
                        master + ".",
                    "'Trade Matrix Same As Master' only applies when at least one selected Commodity differs from "
                    "Master Commodity");
    return;
  }
  const std::string shown = ComboCommodity();
  for (const std::string& name : names) {
    ReplaceCurTradeLinksOfCommodity(name, MapMasterTradeLinks(name, master));
    SetTradeMatrixSpecified(name, true);
    // Only the commodity on show has ticks that are now out of date; the others are read from the
    // current links when they are chosen.
    if (name == shown) {
      matrix_.ClearTradeMatrixTicks();
      ShowTradeLinksOfCommodity(false, name);
    }
  }
}

// --- OK --------------------------------------------------------------------------------------------------

bool TradeCommodityTabs::SaveTradeMatrixOnOK() {
  if (readOnly_) {
    // A locked matrix may lack some links, so the stored set is taken over unchanged instead of
    // being read from the matrix.
    state_.mcolCurTradeLinks = state_.mcolIniTradeLinks;
    return true;
  }
  const SaveOutcome outcome = SaveTradeMatrix(false);
  if (!outcome.problem.empty()) {
    ShowInformation(BuildSaveProblemMessage(SaveContext::OK, outcome.problem), "Problem Saving Trade Matrix");
    view_.ShowTab(kTradeMatrixTab);
  }
  return outcome.ok;
}

// With COAL and GAS listed and links for COAL alone, one matrix is counted, GAS is named as empty
// and the user decides. With no links at all, or an empty list, the count is 0 and OK is refused
// without a question.
bool TradeCommodityTabs::CheckTradedCommoditiesHaveTradeMatrixes() {
  if (!SameName()) return true;
  std::string last;
  const std::vector<std::string> names = traded_.FilledNames();
  const int withMatrix = CountLinkedTradedCommodities(names, state_.mcolCurTradeLinks, last);
  std::vector<std::string> empty;
  for (const std::string& name : names)
    if (!HasTradeMatrix(state_.mcolCurTradeLinks, name)) empty.push_back(name);
  if (empty.empty() && withMatrix >= 1) return true;
  if (withMatrix != 0) {
    const ui::Answer answer = prompt_.Say(
        "Trade Matrixes have been specified for " + std::to_string(withMatrix) + " Commodities, " +
            "but the following Commodities on the Traded Commodities spread have Empty Trade Matrixes:" + kLineBreak +
            kLineBreak + JoinedWithCommas(empty) + kLineBreak + kLineBreak +
            "You may save the Trade Process to the database, in which case the above Commodities will be removed. " +
            "Do you wish to save the Trade Process to the database?",
        ui::Buttons::YesNo, ui::Icon::Question,
        "Some Commodities have Empty Trade Matrixes - Save Trade Process Anyway?", 2);
    // Consent just lets OK go on; the commodities without a matrix are not taken off the list
    // here.
    if (answer == ui::Answer::Yes) return true;
    view_.ShowTab(kTradedCommoditiesTab);
    return false;
  }
  view_.ShowTab(kTradedCommoditiesTab);
  ShowInformation("No Trade Matrixes have been specified for any of the Commodities on the Traded Commodities spread. "
                  "Please specify one or more Trade Matrixes.",
                  "No Trade Matrixes specified");
  return false;
}

CommodityTabContents TradeCommodityTabs::TabContents() const {
  CommodityTabContents contents;
  // Empty rows are passed on too, as empty names, so positions in the result match the rows of the
  // list.
  for (int row = 1; row <= traded_.RowCount(); ++row) contents.tradedCommodities.push_back(traded_.NameInRow(row));
  for (int k = 1; k <= matrix_.RegionCount(); ++k)
    contents.matrixRegions.push_back(
        {matrix_.Regions()[static_cast<size_t>(k - 1)], matrix_.ExportCommodity(k), matrix_.ImportCommodity(k)});
  return contents;
}

std::string TradeCommodityTabs::TradedCommoditiesMessage() const {
  if (SameName())
    return std::string("Where the Commodity being traded has the Same Name in All Regions, a Trade Process may trade a "
                       "number of different Commodities. ") +
           kLineBreak +
           "Specify the Traded Commodities below, and then move to the Trade Matrix tab to specify the Trade Matrix "
           "for each Traded Commodity.";
  return "Where the Commodity being traded has Different Names in Different Regions, the Traded Commodities are "
         "specified on the Trade Matrix tab.";
}

std::string TradeCommodityTabs::TradeMatrixMessage() const {
  if (!SameName())
    return "Use Commodity comboboxes in the Trade Matrix spread to specify the Names of the Traded Commodity in the "
           "Export, Import Regions and then use checkboxes to specify the Trade Matrix.";
  if (entries_.empty())
    return "There are no Traded Commodities specified. Use the Traded Commodities tab to specify the Traded "
           "Commodities.";
  return "Use Commodity combobox to specify the Name of the Traded Commodity and then use checkboxes to specify the "
         "Trade Matrix.";
}

}  // namespace trade
