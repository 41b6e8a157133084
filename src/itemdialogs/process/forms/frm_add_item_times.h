#pragma once
// "New/Edit/Browse/Copy Process": the TIMES process dialog. The item commands of the process tab
// make one for each command (items::ItemDialogs), call BeforeShow, show it modally and hand a
// successful result to their handler. The state and its rules are processes::ProcessDialog's; the
// window shows them and hands over what the user does.

#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "itemdialogs/forms/copy_move_origin.h"
#include "itemdialogs/forms/item_boxes_view.h"
#include "itemdialogs/forms/item_dialog_window.h"
#include "itemdialogs/forms/process_units_binding.h"
#include "itemdialogs/forms/set_membership_binding.h"
#include "itemdialogs/process/forms/commodity_grid_views.h"
#include "itemdialogs/process/forms/commodity_picker.h"
#include "itemdialogs/process/process_dialog.h"
#include "itemdialogs/process/process_ok_chain.h"

namespace Ui {
class frmAddItemTIMES;
}
namespace scenarios {
class Selection;
}

class frmAddItemTIMES : public processes::ItemDialogWindowOf<processes::ProcessDialog> {
  Q_OBJECT

 public:
  // A process of `model`, written to the editable scenario of `selection`; `settings` name the
  // capacity parameter. The dialog speaks through `prompt`.
  frmAddItemTIMES(ui::Prompt& prompt, database::OpenModel& model, const scenarios::Selection& selection,
                  const core::Settings& settings, QWidget* parent = nullptr);
  ~frmAddItemTIMES() override;

  // items::ItemDialog. A failure of BeforeShow reaches the command, which shows it.
  void BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion, std::string& sOldScenario,
                  std::int32_t& nMode, std::int32_t& lGroupFlag) override;
  bool Succeeded() const override { return dialog_.m_bAdded; }

  bool CancelPressed() const { return dialog_.CancelPressed; }
  std::int16_t ExitMode() const { return dialog_.ExitMode(); }
  bool LocalTechnologyChecked() const { return dialog_.LocalTechnologyChecked(); }
  void SetMessage(const std::string& text);

  Ui::frmAddItemTIMES& Controls() { return *ui_; }

  void Form_Load();
  void Form_Activate() override;
  void MeasureLayout();
  void ArrangeForMode();
  void PrepareDialog();
  void SetInitialFocus();

  void cmdOK_Click();
  void cboRegion_Click();
  void cmdAdd_Click(int index);
  void cmdDelete_Click(int index);

  // Copy and Move: the origin.
  void cboOriginScenario_Click();
  void cboOriginName_Click();
  void chkRetainParamInstances_Click();
  void cmdChkRetainDetails_Click();

  std::vector<std::string> GetGridCommodityNames(int index) const;
  void StoreGridCommodities();
  void ClearCommodityGrid(int index);

 private:
  void ConnectControls();
  void SetUpForNew();
  void SetUpForEditOrBrowse();
  void SetUpForCopyOrMove();
  void ShowRetainOption();

  void PopulateScenarioCombo(const std::string& scenario);
  void ApplyModeControls();

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const scenarios::Selection& selection_;
  std::string capacityParameter_;
  std::unique_ptr<Ui::frmAddItemTIMES> ui_;
  processes::ProcessDialog dialog_;
  std::unique_ptr<processes::SetMembershipBinding> setsBinding_;
  std::unique_ptr<processes::ProcessUnitsBinding> unitsBinding_;
  std::unique_ptr<processes::CopyMoveOrigin> copyMove_;
  std::unique_ptr<processes::CommodityGridViews> gridViews_;
  std::unique_ptr<processes::ItemBoxesView> okView_;  // what OK reads and puts back
  processes::SelectItemsPicker picker_;
  QSize fixedSize_;
};
