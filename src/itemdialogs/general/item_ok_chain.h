#pragma once
// OK in the general item dialog: the checks and confirmations in their fixed order, each a step that
// may stop OK (the dialog stays open with the user's input), then the writer of the item: the
// ordinary item, a time slice of the other family in every region, or the edit of a master commodity
// in every scenario and region. The chain works on the dialog's state, the prompt and a small view
// of the window, so that it runs without one.

#include <string>
#include <utility>

#include "database/open_model.h"
#include "itemdialogs/general/add_item_state.h"
#include "itemdialogs/item_dialog_view.h"
#include "itemdialogs/ok_chain_steps.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace itemdialog {

class ItemOkChain : private processes::OkChainSteps {
 public:
  // Writes in `model`, declaring the item in `editScenario`; a commodity's unit change writes the
  // capacity values of its technologies as rows of `capacityParameter`. The chain speaks through
  // `prompt`.
  ItemOkChain(ui::Prompt& prompt, database::OpenModel& model, std::string editScenario, std::string capacityParameter,
              AddItemState& state, processes::ItemDialogView& view)
      : OkChainSteps(prompt, model, std::move(editScenario), state, state.sets, view, {"frmAddItem", "as a "}),
        capacityParameter_(std::move(capacityParameter)),
        state_(state) {}

  // The whole chain; true when the dialog is to close (Browse, saved unit defaults, a write). A
  // database error inside a check warns "Unexpected error in frmAddItem::cmdOK_Click: <number>
  // <description>" and leaves the dialog open. `capUnitValueBoxUsable`: the value box is visible and
  // enabled.
  bool cmdOK_Click(bool capUnitValueBoxUsable);

  // The steps, each giving the continue flag.
  using OkChainSteps::TrimNameAndDescription;
  bool ConfirmMasterCommodityEdit();
  bool CheckMasterCommodityNameAndDescription();
  bool CheckStochasticName();
  bool CheckNameFreeInRegion();
  bool CheckNameFreeInAllRegions();
  bool CheckSeasonTimeOfDayLength();
  bool ConfirmLocalTechnology();
  bool CheckLibraryTechnologyOnOK();
  bool CheckTimeSliceSets();
  void RememberRegion();
  bool WriteItem();
  bool WriteTimeSliceItem();
  bool WriteMasterCommodityEdit();

 private:
  bool UnitsChanged() const override { return state_.units.AnyUnitChanged(); }
  void RestoreInitialUnits() override { state_.units.RevertUnits(db_); }
  std::string BaseEditQuestion(const processes::OtherScenarios& others) const override;
  bool OrdinaryChain(bool capUnitValueBoxUsable);
  bool IsOtherFamilyTimeSlice() const;
  bool Refuse(const std::string& text, processes::OkControl focus);
  std::string Name() const;
  std::string Description() const;
  void SetResultValues();
  void WriteLibraryTechnologyRows(const std::string& name, const std::string& region);
  void Written();

  const std::string& EditScenario() const { return editScenario_; }

  std::string capacityParameter_;
  AddItemState& state_;
  bool master_ = false;
};

}  // namespace itemdialog
