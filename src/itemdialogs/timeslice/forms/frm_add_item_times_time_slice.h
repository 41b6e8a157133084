#pragma once
// "New/Edit/Browse/Copy TimeSlice": the time-slice dialog. The TimeSlice tab's item commands make
// one for each command (items::ItemDialogs), call BeforeShow, show it modally and hand a
// successful result to their handler. The state and its rules are timeslices::TimeSliceDialog's;
// the window shows them and hands over what the user does.

#include <memory>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "itemdialogs/forms/item_dialog_window.h"
#include "itemdialogs/forms/set_membership_binding.h"
#include "itemdialogs/timeslice/time_slice_dialog.h"
#include "scenarios/selection/selection.h"

namespace Ui {
class frmAddItemTIMESTimeSlice;
}

class frmAddItemTIMESTimeSlice : public processes::ItemDialogWindowOf<timeslices::TimeSliceDialog>,
                                 private timeslices::TimeSliceDialogView {
  Q_OBJECT

 public:
  // A dialog on the model, whose edited scenario is the selection's, with the rules of `family`.
  frmAddItemTIMESTimeSlice(ui::Prompt& prompt, const database::OpenModel& model, const scenarios::Selection& selection,
                           const core::FamilyConstants& family, QWidget* parent = nullptr);
  ~frmAddItemTIMESTimeSlice() override;

  // items::ItemDialog. A failure of BeforeShow reaches the command, which shows it.
  void BeforeShow(std::string& sComponent, std::string& sOldItem, std::string& sOldRegion, std::string& sOldScenario,
                  std::int32_t& enmMode, std::int32_t& lGroupFlags) override;
  bool Succeeded() const override { return dialog_.mblnOKPressed; }
  std::int16_t ExitMode() const { return dialog_.ExitMode(); }

  Ui::frmAddItemTIMESTimeSlice& Controls() { return *ui_; }

  void Form_Load();
  void Form_Activate() override;
  void SetInitialFocus();
  void cmdOK_Click();

 private:
  void ConnectControls();
  // Runs a handler of the model; a failure is told and ends the handler.
  void Handle(const char* procedure, const std::function<void()>& handler);

  // timeslices::TimeSliceDialogView
  std::string NameText() const override;
  std::string DescriptionText() const override;
  std::string CommentText() const override;
  std::string RegionText() const override;
  std::string ScenarioName() const override;
  void ShowCaptions(const timeslices::DialogCaptions& captions) override;
  void FillScenarioCombo(const std::string& listed, const std::string& toSelect) override;
  void FillRegionCombo(const timeslices::RegionComboFill& fill) override;
  void SetNameText(const std::string& text) override;
  void SetDescriptionText(const std::string& text) override;
  void SetCommentText(const std::string& text) override;
  void ShowRegionOnlyOption(const timeslices::RegionOnlyOption& option) override;
  void ShowSameTimeSlicesNote(const std::string& note, bool ticked) override;
  void ShowBrowseMode() override;
  void ShowOrderList() override;
  void ShowParentList() override;
  void ShowOKEnabled(bool enabled) override;
  void Focus(timeslices::DialogControl control) override;

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  const scenarios::Selection& selection_;
  const bool timesFamily_;
  std::unique_ptr<Ui::frmAddItemTIMESTimeSlice> ui_;
  timeslices::TimeSliceDialog dialog_;
  std::unique_ptr<processes::SetMembershipBinding> levelsBinding_;
};
