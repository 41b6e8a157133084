#pragma once
// The trade-process dialog without its window: what BeforeShow sets up for the mode and the process
// that the trade tab's command gives, the handlers of the type of trade, the commodity type, the
// naming and the tabs, the enabling of OK, and OK with its chain of checks and the writing of the
// process. The window (itemdialogs/trade/forms) shows this state after every action and hands it what the user
// does; the dialog's own changes of its controls run no handler there.
//
// The dialog works on component T, whatever letter the trade tab passes: trade processes are
// processes in the set IRE.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "itemdialogs/process_units.h"
#include "itemdialogs/set_memberships.h"
#include "itemdialogs/trade/trade_commodity_tabs.h"
#include "itemdialogs/trade/trade_dialog_texts.h"
#include "itemdialogs/trade/trade_dialog_view.h"
#include "items/item_dialog.h"
#include "platform/dao/database.h"
#include "scenarios/selection/selection.h"
#include "trade/trade_dialog_state.h"

namespace ui {
class Prompt;
}

namespace trade {

class TradeProcessDialog {
 public:
  // A dialog on the model, writing into the selection's editable scenario; a stored process's
  // capacity value is its factor of `capacityParameter`, the family's. The dialog speaks through
  // `prompt`.
  TradeProcessDialog(ui::Prompt& prompt, const database::OpenModel& model, const scenarios::Selection& selection,
                     const std::string& capacityParameter, TradeDialogView& view);
  TradeProcessDialog(const TradeProcessDialog&) = delete;
  TradeProcessDialog& operator=(const TradeProcessDialog&) = delete;

  // Prepares the dialog: the mode's texts, the scenario, the name and description, the type of
  // trade, the commodity type and naming, the set memberships and units, both commodity tabs, and
  // the initial values with the regions and groups of the stored links. Move and Copy are refused
  // with a message. The region argument of the protocol is not used. Failures reach the caller.
  void BeforeShow(const std::string& sComponent, const std::string& sOldItem, const std::string& sOldScenario,
                  std::int32_t nMode, std::int32_t lGroupFlag);

  // Captures the scenario (the combo's name part), the trimmed name and description, the group
  // flags of the set selection and the units as the initial or the current values.
  void ReadDialogValues(bool initial, const std::string& scenario, const std::string& name,
                        const std::string& description);

  // --- What the window shows -------------------------------------------------------------------
  const std::optional<ModeCaptions>& Captions() const { return captions_; }
  // The one scenario of the scenario combo ("" in the modes that leave it empty).
  const std::string& ScenarioShown() const { return scenarioShown_; }
  const std::string& ComponentDescription() const { return componentDescription_; }
  // The entries of the market-region combo: every region but "_GLOBAL".
  const std::vector<std::string>& MarketRegions() const { return marketRegions_; }
  bool MarketTrade() const { return state.TypeOfTrade != "BI_TRADE"; }
  // The frames of the type of trade and of the commodity type and naming can be used.
  bool TradeFramesEnabled() const;
  // The copy and move frames are shown (Move and Copy only).
  bool CopyMoveShown() const;
  // "Hide PCG Row && Col" is shown until the matrix tab is first entered.
  bool HidePCGButtonShown() const { return hidePCGButtonShown_; }
  bool IsBrowseMode() const { return state.menmMode == core::kBrowseItem; }
  // OK by the mode; `name` and `description` are the boxes' texts.
  bool OKEnabled(const std::string& name, const std::string& description) const;

  // --- The user's actions ----------------------------------------------------------------------
  void optBiTrade_Click();
  void optMarketTrade_Click();
  void cboMarketRegion_Click(const std::string& region);
  // A commodity type chosen: with trade information the user confirms losing it; declined, the
  // type stays.
  void cboCommType_Click(const std::string& type);
  void chkSameNameInAllRegions_Click(bool ticked);
  // The tab `tab` became current after `previousTab`. Leaving the matrix with one name stores it;
  // a store that fails puts the user back on the matrix tab through the view.
  void SSTab1_Click(int tab, int previousTab);

  // OK: Browse closes at once; otherwise the current values, the checks and the save. True when
  // the dialog closes, with mblnOKPressed set; a failing check or save keeps it open.
  bool cmdOK_Click(const std::string& scenario, const std::string& name, const std::string& description);
  // The chain of checks of OK, stopping at the first that fails.
  bool CheckTradeProcessInput();
  void cmdCancel_Click() { mblnOKPressed = false; }

  items::ItemDialogResult Result() const;

  TradeDialogState state;
  processes::SetMemberships sets;
  processes::ProcessUnits units;
  TradeCommodityTabs tabs;
  bool mblnOKPressed = false;

 private:
  void ReadInitialGroupFlags();
  std::string ReadInitialDescription();
  void InitTypeOfTrade();
  void InitCommodityTypeAndNaming();
  void InitSetsAndUnits();

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  const scenarios::Selection& selection_;
  dao::Database& db_;
  TradeDialogView& view_;
  std::string componentDescription_;
  std::optional<ModeCaptions> captions_;
  std::string scenarioShown_;
  std::vector<std::string> marketRegions_;
  bool hidePCGButtonShown_ = true;
};

}  // namespace trade
