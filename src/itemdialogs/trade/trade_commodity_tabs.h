#pragma once
// The "Traded Commodities" and "Trade Matrix" tabs of the trade-process dialog without their
// widgets: the traded commodities and the master, the commodity combo, the trade matrix shown, and
// the commands that move matrices between the grid and the dialog's current links. The windows
// draw the two models and the combo after each command and hand the user's clicks and picks here;
// tab switches and the combo's text go through the dialog's view, questions and messages through the
// prompt.
//
// In same-name mode the matrix shows one traded commodity at a time, and its ticks become links of
// that commodity when stored; in different-names mode the matrix is every link of the process.

#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "itemdialogs/trade/trade_dialog_view.h"
#include "itemdialogs/trade/trade_matrix_check.h"
#include "itemdialogs/trade/trade_matrix_model.h"
#include "itemdialogs/trade/traded_commodities_model.h"
#include "platform/dao/database.h"
#include "trade/activity_units.h"
#include "trade/region_commodity_pick.h"
#include "trade/trade_dialog_state.h"

namespace ui {
class Prompt;
}

namespace trade {

// Where a store of the matrix shown was asked for, which its problem message names.
enum class SaveContext { TabChange = 0, CommodityChange = 1, OK = 2 };

// The commodity picker of "Add Comm...": the commodities of every region of the type, less those
// listed; the picked ones in the picker's order, nothing when cancelled.
class TradedCommodityPicker {
 public:
  virtual ~TradedCommodityPicker() = default;
  virtual std::optional<std::vector<TradedCommodity>> Pick(const std::string& caption,
                                                           const std::vector<std::string>& leaveOut,
                                                           const std::string& commodityType) = 0;
};

// One entry of the commodity combo.
struct CommodityEntry {
  std::string name;
  std::string description;
};

class TradeCommodityTabs {
 public:
  // Tabs of a dialog on the model, speaking through `prompt`.
  TradeCommodityTabs(ui::Prompt& prompt, const database::OpenModel& model, TradeDialogState& state,
                     TradeDialogView& view);

  TradeDialogState& State() { return state_; }
  const TradedCommoditiesModel& Traded() const { return traded_; }
  const TradeMatrixModel& Matrix() const { return matrix_; }
  const std::vector<CommodityEntry>& CommodityEntries() const { return entries_; }
  // The width the commodity combo pads names to.
  int ItemNameWidth() const { return model_.ItemNameWidth; }
  // The commodity whose matrix is shown in same-name mode ("" none).
  const std::string& ShownCommodity() const { return msCurMatrixCommodity_; }

  // --- Preparation ---------------------------------------------------------------------------
  // The traded commodities as the dialog opens (InitTradedCommodities): empty, and in Edit and
  // Browse with one name in all regions loaded from the stored links, with the master ticked.
  void InitTradedCommodities();
  // Both tabs in line with the attributes at the end of the preparation (RefreshTradeMatrixTab):
  // the matrix laid out over the internal and external regions, and in Edit and Browse loaded.
  void RefreshTradeMatrixTab();
  // A process whose stored links the matrix cannot show is shown read-only and OK keeps its links:
  // in different-names mode links that give a region more than one export or import commodity, in
  // either mode a link on a cell that the type of trade locks or of a region outside the matrix.
  bool MatrixReadOnly() const { return readOnly_; }
  bool RestoreEnabled() const;

  // --- The trade matrix (layout, loading, clicks) -------------------------------------------
  void ApplyTypeOfTradeLayout();
  // After the type of trade or the market region changed: the trade cells laid out again, the
  // first cell made active.
  void TypeOfTradeChanged();
  // After the naming changed: the commodity cells emptied for it, then with one name the matrix of
  // the combo's commodity shown, with different names each region's list offered; the first cell
  // made active.
  void NamingChanged();
  // After the commodity type changed: no traded commodity, no link, every commodity cell empty and
  // the regions' lists of the new type.
  void CommodityTypeChanged();
  // Some traded commodity (one name) or some link of the matrix (different names) exists.
  bool TradeInformationExists() const;
  // The combo lists of the commodity cells: each region's commodities of the dialog's type.
  void FillRegionCommodityCombos();
  // Ticks from the process's TOP_IRE rows of the commodity ("" every row).
  void LoadTradeMatrixFromTOPIREs(const std::string& commodity);
  // Ticks from the initial or the current links of the commodity.
  void ShowTradeLinksOfCommodity(bool initial, const std::string& commodity);
  // Each region's commodity cells show the commodity where the region has it, else " ".
  void SetExportImportCommodityCellsWhereCommodityExistsElseBlank(const std::string& commodity);
  void MatrixButtonClicked(int col, int row, bool ticked);
  // A user's pick in a commodity cell's list.
  void MatrixCommodityPicked(int col, int row, const std::string& text);
  // "View Commodity Names and Descriptions" on a commodity cell: the picked name into the cell.
  void PickRegionCommodity(int col, int row, RegionCommodityChooser& chooser);
  bool AllLinksBiDirectional() const { return allLinksBiDirectional_; }
  void SetAllLinksBiDirectional(bool on) { allLinksBiDirectional_ = on; }
  // The regions named in the initial or the current links (GetRegionsOfTradeLinks).
  NameSet GetRegionsOfTradeLinks(bool initial) const;
  bool IsInitialTradedCommodity(const std::string& commodity) const;

  // --- The traded commodities ----------------------------------------------------------------
  // A user's click on a master box (column 5) of a row.
  void MasterButtonClicked(int row, bool ticked);
  void AddTradedCommodities(TradedCommodityPicker& picker);
  // The rows of the whole-row blocks selected, in block and row order, and the number of blocks.
  void RemoveTradedCommodities(const std::vector<int>& selectedRows, int wholeRowBlocks);
  void FillCommodityCombo();

  // --- Commands of the trade matrix tab ------------------------------------------------------
  // The user chose a commodity in the combo ("" for none).
  void CommodityComboClick(const std::string& commodity);
  struct SaveOutcome {
    bool ok = false;
    std::string problem;
  };
  SaveOutcome SaveTradeMatrix(bool useShownCommodity);
  bool SaveCurrentTradeMatrixOnLeave(SaveContext context);
  std::string BuildSaveProblemMessage(SaveContext context, const std::string& problem) const;
  void SpecifyTradeMatrix(const std::vector<int>& selectedRows, int wholeRowBlocks);
  void SaveTradeMatrixCommand();
  // "Check TM Integrity": the check's outcome shown.
  TradeMatrixCheck CheckTradeMatrixCommand();
  void ClearTradeMatrix();
  void RestoreTradeMatrix();
  // Hides or shows the PCG row and column; the button's caption follows.
  void HidePCGRowAndCol();
  std::string HidePCGCaption() const;
  void TradeMatrixSameAsMaster();
  void MultiTradeMatrixSameAsMaster(const std::vector<int>& selectedRows, int wholeRowBlocks);

  // --- OK ------------------------------------------------------------------------------------
  // The first two OK checks: the matrix shown stored into the current links, and with one name in
  // all regions every traded commodity with a matrix (or the user's consent). False stops OK.
  bool SaveTradeMatrixOnOK();
  bool CheckTradedCommoditiesHaveTradeMatrixes();
  // The traded commodities and the matrix's commodity cells, for the groups per region.
  CommodityTabContents TabContents() const;

  // The guidance texts of the two tabs for the naming in force.
  std::string TradedCommoditiesMessage() const;
  std::string TradeMatrixMessage() const;

 private:
  bool SameName() const { return state_.SameCommodityNameInAllRegions; }
  // The name part of the combo's entry that is shown.
  const std::string& ComboCommodity() const { return comboCommodity_; }
  void SetComboCommodity(const std::string& commodity);
  // The check of the matrix shown; a problem makes the matrix tab current.
  TradeMatrixCheck Check();
  void SetTradeMatrixSpecified(const std::string& commodity, bool value);
  void SetMasterMark(bool value, const std::string& commodity);
  void MarkMasterCommodity();
  void RemoveTradeLinksOfCommodities(const std::vector<std::string>& removed);
  void ReplaceCurTradeLinksOfCommodity(const std::string& commodity, const NameSet& links);
  NameSet MapMasterTradeLinks(const std::string& commodity, const std::string& master);
  bool GetMasterCommodityWithTradeMatrix(std::string& master);
  // The names of the selected rows that hold one, in order.
  std::vector<std::string> NamesOfRows(const std::vector<int>& rows) const;
  void ShowInformation(const std::string& text, const std::string& title = {});
  // Read-only, with a message naming them, when some stored links would not come back from the
  // matrix and so would be deleted at OK.
  void LockMatrixUnlessItShowsEveryStoredLink();
  // Makes the matrix read-only and tells why, the stored TOP_IREs kept.
  void ShowMatrixReadOnly(const std::string& why);

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  dao::Database& db_;
  TradeDialogState& state_;
  TradeDialogView& view_;
  TradedCommoditiesModel traded_;
  TradeMatrixModel matrix_;
  std::vector<CommodityEntry> entries_;
  std::string comboCommodity_;
  std::string msCurMatrixCommodity_;
  bool allLinksBiDirectional_ = false;
  bool readOnly_ = false;
};

}  // namespace trade
