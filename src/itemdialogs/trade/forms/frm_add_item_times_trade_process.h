#pragma once
// "New/Edit/Browse Trade Process": the trade-process dialog. The item commands of the trade tab
// make one for each command (items::ItemDialogs), call BeforeShow, show it modally and hand a
// successful result to their handler. The state and its rules are trade::TradeProcessDialog's; the
// window shows them after every action and hands over what the user does. Only a user's action
// runs a handler: the controls report clicks and picks (clicked, activated), never the dialog's
// own changes.

#include <memory>
#include <string>

#include "core/settings.h"
#include "itemdialogs/forms/item_dialog_window.h"
#include "itemdialogs/forms/process_units_binding.h"
#include "itemdialogs/forms/set_membership_binding.h"
#include "itemdialogs/trade/trade_dialog_view.h"
#include "itemdialogs/trade/trade_process_dialog.h"

namespace Ui {
class frmAddItemTIMESTradeProcess;
}
class fraTradedCommodities;
class fraTradeMatrix;

class frmAddItemTIMESTradeProcess : public processes::ItemDialogWindowOf<trade::TradeProcessDialog>,
                                    public trade::TradeDialogView {
  Q_OBJECT

 public:
  // A dialog on the model, writing into the selection's editable scenario; `settings` give the
  // capacity parameter and the grid colour in which its trade matrix draws the cells of that colour.
  // The dialog speaks through `prompt`.
  frmAddItemTIMESTradeProcess(ui::Prompt& prompt, const database::OpenModel& model,
                              const scenarios::Selection& selection, const core::Settings& settings,
                              QWidget* parent = nullptr);
  ~frmAddItemTIMESTradeProcess() override;

  // items::ItemDialog. A failure of BeforeShow reaches the command, which shows it.
  void BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion, std::string& sOldScenario,
                  std::int32_t& nMode, std::int32_t& lGroupFlag) override;
  bool Succeeded() const override { return dialog_.mblnOKPressed; }
  // An attribute row added on opening is kept after Cancel and the close box too.
  bool Wrote() const override { return Succeeded() || dialog_.state.AttributeRowAdded; }

  // trade::TradeDialogView.
  void ShowSetMembershipsTab(const std::string& message) override;
  void ShowTab(int tab) override;
  void SetCommodityComboText(const std::string& commodity) override;
  void UpdateOKButton() override;
  void ShowNameAndDescription(const std::string& name, const std::string& description) override;
  void FocusNameBox() override;
  void FocusDescriptionBox() override;

  Ui::frmAddItemTIMESTradeProcess& Controls() { return *ui_; }
  fraTradedCommodities& TradedCommoditiesFrame();
  fraTradeMatrix& TradeMatrixFrame();

  void Form_Activate() override;
  void cmdOK_Click();

 private:
  void ConnectControls();
  // Every control as the model has it, raising no handler.
  void ShowState();
  void ShowTradeFrames();
  void EnableControlsForMode();
  void SetInitialFocus();
  void TabChanged(int tab);
  // The copy and move origin controls, which the trade tab never reaches.
  void optCopyFrom_Click();
  void optMoveFrom_Click();
  void cboOriginScenario_Click();

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  std::unique_ptr<Ui::frmAddItemTIMESTradeProcess> ui_;
  trade::TradeProcessDialog dialog_;
  // The frames of tabs 1 and 2 (their class names are their control names).
  fraTradedCommodities* fraTradedCommodities_ = nullptr;
  fraTradeMatrix* fraTradeMatrix_ = nullptr;
  std::unique_ptr<processes::SetMembershipBinding> setsBinding_;
  std::unique_ptr<processes::ProcessUnitsBinding> unitsBinding_;
  int currentTab_ = trade::kSetsAndUnitsTab;
};
