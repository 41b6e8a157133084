#pragma once
// The general item dialog: New, Edit, Browse, Copy and Move of the items of every tab without a
// dialog of its own, and Edit Default Units. The item commands make one for each command
// (items::ItemDialogs), call BeforeShow, show it modally and hand a successful result to their
// handler. The state and its rules are itemdialog::AddItemState's; the window shows them and hands
// over what the user does.

#include <memory>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "itemdialogs/forms/copy_move_origin.h"
#include "itemdialogs/forms/item_boxes_view.h"
#include "itemdialogs/forms/item_dialog_window.h"
#include "itemdialogs/forms/set_membership_binding.h"
#include "itemdialogs/general/add_item_state.h"
#include "itemdialogs/general/forms/capacity_unit_question.h"
#include "itemdialogs/general/forms/item_units_binding.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmAddItem;
}
namespace scenarios {
class Selection;
}

class frmAddItem : public processes::ItemDialogWindowOf<itemdialog::AddItemState> {
  Q_OBJECT

 public:
  // An item of `model`, written to the editable scenario of `selection`; `settings` give the capacity
  // parameter, its caption and the data grids' column widths, which the dialog loads when no data
  // grid has. The dialog speaks through `prompt`.
  frmAddItem(ui::Prompt& prompt, database::OpenModel& model, const scenarios::Selection& selection,
             core::Settings& settings, QWidget* parent = nullptr);
  ~frmAddItem() override;

  // items::ItemDialog. A refused mode leaves a dialog that ShowModal does not open; any other
  // failure of BeforeShow reaches the command, which shows it.
  void BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion, std::string& sOldScenario,
                  std::int32_t& nMode, std::int32_t& lGroupFlag) override;
  void ShowModal() override;
  bool Succeeded() const override { return state_.m_bAdded; }
  bool Wrote() const override { return state_.m_bAdded || state_.wrote; }

  Ui::frmAddItem& Controls() { return *ui_; }

  void Form_Load();
  void Form_Activate() override;
  void UpdateOKButton();
  void SetInitialFocus();
  void cmdOK_Click();
  void SetCaptionAndInstructions();

  // Copy and Move: the origin.
  void cboOriginScenario_Click();
  void cboOriginName_Click();
  void chkTechData_Click();
  void cboRegion_Click();
  void chkCopyAsLocalTechnology_Click();
  // Fills the commodity grid of a library technology from the origin's map rows.
  void PopulateVasIOC();

 private:
  void ConnectControls();
  void MeasureLayout();
  void ArrangeForMode();
  void PopulateRegionCombo();
  void StochasticNameKeyPress(ui::Prompt& told, int& code);
  void SetUpForNew();
  void SetUpForEditOrBrowse();
  void SetUpForCopyOrMove();
  void SetUpForDefaultUnits();
  void PopulateScenarioCombo(const std::string& scenario);
  void SetInputOutputTabVisibility();

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const scenarios::Selection& selection_;
  std::unique_ptr<Ui::frmAddItem> ui_;
  itemdialog::AddItemState state_;
  bool otherFamily_;  // the other family's time-slice names take no signs
  std::string capacityParameter_;
  std::unique_ptr<processes::SetMembershipBinding> setsBinding_;
  std::unique_ptr<itemdialog::ItemUnitsBinding> unitsBinding_;
  std::unique_ptr<processes::CopyMoveOrigin> copyMove_;
  std::unique_ptr<itemdialog::IOCommodityGrid> ioGrid_;
  std::unique_ptr<processes::ItemBoxesView> okView_;  // what OK reads and puts back
  processes::CommToTechUnitQuestion capacityQuestion_;
  int designWidth_ = 0;
  bool prepared_ = false;
};
