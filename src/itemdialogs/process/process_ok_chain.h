#pragma once
// OK in the process dialog: the chain of checks and confirmations that runs before the process is
// written, each step under its own name and in its fixed order. A step may stop the chain (the
// dialog stays open, nothing is written), ask the user, or put values back into the dialog's
// fields. The chain works on the dialog's model, the prompt and a small view of the window, so
// that it runs without one. The checks read the database and never write it.

#include <string>
#include <utility>

#include "database/open_model.h"
#include "itemdialogs/item_dialog_view.h"
#include "itemdialogs/ok_chain_steps.h"
#include "itemdialogs/process/process_dialog.h"

namespace processes {

class ProcessOkChain : private OkChainSteps {
 public:
  // The chain on the model, writing into the selection's editable scenario `editScenario`;
  // `capacityParameter` names the family's capacity parameter in its messages, which speak through
  // `prompt`.
  ProcessOkChain(ui::Prompt& prompt, const database::OpenModel& model, std::string editScenario,
                 std::string capacityParameter, ProcessDialog& dialog, ItemDialogView& view)
      : OkChainSteps(prompt, model, std::move(editScenario), dialog, dialog.sets, view,
                     {"frmAddItemTIMES", "as "}),
        itemNameWidth_(model.ItemNameWidth),
        capacityParameter_(std::move(capacityParameter)),
        dialog_(dialog) {}

  // The whole chain. True when the dialog is to close: in Browse at once, else once the process
  // has been written (processes::WriteProcess); the dialog then holds the results for the caller. A database error inside a check stops the chain with the warning
  // "Unexpected error in frmAddItemTIMES::cmdOK_Click: <number> <description>".
  bool cmdOK_Click();

  // The steps, in the chain's order. Each returns the continue flag.
  bool CheckBrowseMode();
  using OkChainSteps::TrimNameAndDescription;
  bool CheckRequiredFields();
  bool CheckCapUnitValue();
  void TakeTopologySnapshot();
  bool CheckTIMESProcessNameLength(const std::string& name);
  bool CheckNameFreeInRegion(const std::string& name, const std::string& region, const std::string& component);
  // In Edit the "-G" name is tested only when the edit makes a new group: the current PCG has two
  // or more members and either the initial one had fewer or its name differs.
  bool CheckGroupNameFreeInRegion(const std::string& name, const std::string& region);
  bool CheckPCGRules();
  void StoreGridCommodities();
  void RememberRegion();
  // SaveProcessItem and UpdateDatabaseForTIMESChanges, in one savepoint: whether they wrote.
  bool WriteProcess();

  void ShowSetsAndUnitsTab() override { view_.ShowTab(0); }
  void ShowPCGRuleMessage(const std::string& text);

 private:
  bool UnitsChanged() const override { return dialog_.units.AreUnitsChanged(); }
  void RestoreInitialUnits() override { dialog_.units.RestoreInitialUnits(db_); }
  std::string BaseEditQuestion(const OtherScenarios& others) const override;
  bool TestNameFreeInRegion(const std::string& name, const std::string& region, const std::string& component);

  int itemNameWidth_;
  std::string capacityParameter_;
  ProcessDialog& dialog_;
};

// The inter-regional exchange set: its processes need no PCG.
inline constexpr std::int32_t kInterRegionalExchangeFlag = 262144;

}  // namespace processes
