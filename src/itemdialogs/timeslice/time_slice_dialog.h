#pragma once
// The time-slice dialog (frmAddItemTIMESTimeSlice) without its window: what BeforeShow sets up for
// the mode and time slice the TimeSlice tab's command gives, the level tree, the level's global
// order and the parent list, the enabling of OK, OK and Cancel, and the members the command's
// result handler reads. The window shows this state through TimeSliceDialogView and hands the
// model the user's actions; the model reads the boxes through the view as they stand.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "itemdialogs/set_memberships.h"
#include "itemdialogs/timeslice/dialog_texts.h"
#include "items/item_dialog.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"
#include "timeslices/order_list.h"
#include "timeslices/parent_lookups.h"

namespace timeslices {

enum class DialogControl { Name, Description };

// How the region box is filled: in New with the regions of the main window's region filter
// (_GLOBAL left out), the remembered region preselected (PreselectedRegion); in the other modes
// with the time slice's region alone, disabled.
struct RegionComboFill {
  bool newMode = false;
  std::string region;  // not New: the one entry
  std::string lastRegion;
  bool enabled = false;
};

// The entry of the region box that New preselects: the last region when it is listed (else the
// first entry); without a last region the second entry when the first is _GLOBAL, else the first.
// -1 for an empty list.
int PreselectedRegion(const std::vector<std::string>& entries, const std::string& lastRegion);

struct RegionOnlyOption {
  bool shown = false;
  std::string note;
  std::string caption;
};

class TimeSliceDialogView {
 public:
  virtual ~TimeSliceDialogView() = default;
  // The boxes' texts as they stand, untrimmed.
  virtual std::string NameText() const = 0;
  virtual std::string DescriptionText() const = 0;
  virtual std::string CommentText() const = 0;
  virtual std::string RegionText() const = 0;
  // The name part of the scenario box's text; empty when the box shows no entry.
  virtual std::string ScenarioName() const = 0;

  // The view writes what the model gives without running the boxes' change events.
  virtual void ShowCaptions(const DialogCaptions& captions) = 0;
  // The box lists `listed` alone, name and description, and selects the entry that begins with
  // `toSelect` (none when none does); it is enabled only with more than one entry.
  virtual void FillScenarioCombo(const std::string& listed, const std::string& toSelect) = 0;
  virtual void FillRegionCombo(const RegionComboFill& fill) = 0;
  virtual void SetNameText(const std::string& text) = 0;
  virtual void SetDescriptionText(const std::string& text) = 0;
  virtual void SetCommentText(const std::string& text) = 0;
  virtual void ShowRegionOnlyOption(const RegionOnlyOption& option) = 0;
  virtual void ShowSameTimeSlicesNote(const std::string& note, bool ticked) = 0;
  // Browse: Cancel hidden, OK in its place, every control that could change something disabled.
  virtual void ShowBrowseMode() = 0;
  virtual void ShowOrderList() = 0;   // the model's order list, its marks and selection
  virtual void ShowParentList() = 0;  // the model's parent entries, the selected one and the note
  virtual void ShowOKEnabled(bool enabled) = 0;
  // When the control is enabled it takes the focus.
  virtual void Focus(DialogControl control) = 0;
};

// The time-slice dialog's parent list: its entries, the selected one (-1 for none) and its note.
struct ParentList {
  modNewTimeSliceTIMES::ParentTimeSliceChoices choices;
  int selected = -1;
  std::string note;
};

class TimeSliceDialog {
 public:
  explicit TimeSliceDialog(ui::Prompt& prompt);
  TimeSliceDialog(const TimeSliceDialog&) = delete;
  TimeSliceDialog& operator=(const TimeSliceDialog&) = delete;

  void SetView(TimeSliceDialogView* view) { view_ = view; }

  // Prepares one command on the model, whose edited scenario is the selection's, in the family
  // given: clears the result flags, keeps the arguments, reads the time slice's comment and flags and
  // sets every control up in the order of InitialiseControls, then takes the initial state. Both are
  // kept until the next command. Database failures reach the caller.
  void BeforeShow(const database::OpenModel& model, const scenarios::Selection& selection, bool timesFamily,
                  const std::string& sComponent, const std::string& sOldItem, const std::string& sOldRegion,
                  const std::string& sOldScenario, std::int32_t enmMode, std::int32_t lGroupFlags);
  std::int16_t ExitMode() const { return static_cast<std::int16_t>(menmMode); }
  items::ItemDialogResult Result() const;

  // The user's actions.
  void txtName_Change();
  void txtDescription_Change();
  void txtComment_Change() { UpdateOKButton(); }
  void cboScenario_Click() { UpdateOKButton(); }
  void cboRegion_Click();
  void cboParentTimeSlice_Click(int index);
  void chkNameAndDescChangesOnlyToThisRegion_Click();
  void lvTimeSliceLevel_Click(int row) { order.Select(row); }
  void cmdMoveUp_Click(int index);
  void cmdMoveDown_Click(int index);
  // True when the dialog closes: Browse, or a New, Edit or Copy that passed its checks and was
  // written. A refused or failed OK leaves mblnOKPressed false.
  bool cmdOK_Click();
  void cmdCancel_Click() { mblnOKPressed = false; }

  // Procedures the window and the checks use.
  void UpdateOKButton();
  bool IsOKEnabled() const { return okEnabled_; }
  void CaptureDialogState(bool initial);
  std::int32_t GetSelectedGroupFlags();
  std::int32_t MaskToCreatableFlags(std::int32_t flags) const { return sets.MaskComponentFlags(flags); }
  std::string GetSelectedParent() const;
  bool ParentChanged() const { return GetSelectedParent() != msIniParent; }
  bool GlobalOrderChanged() const { return mcolCurGlobalTSOrder != mcolIniGlobalTSOrder; }
  void CaptureGlobalOrder(bool initial);
  std::vector<std::string> GetGlobalOrderCollection() const { return order.Names(); }
  void FillParentTimeSliceChoices(const std::string& levelKey, const std::string& region);
  // The checks of OK, in order, the first refusal ending them; then the region is remembered for
  // the next New. True when the time slice may be written.
  bool ValidateTimeSlice();
  // Writes the time slice in one savepoint: true when every step was written; otherwise the step's
  // failure has been shown and nothing stays written.
  bool SaveTimeSlice();

  const std::string& ComponentDescription() const { return msComponentDesc; }

  // The members the result handler and the checks read, as the protocol names them.
  std::string msIniScenario;
  std::string msIniItem;
  std::string msIniRegion;
  std::string msIniDescription;
  std::int32_t mlIniGroupFlags = 0;
  std::vector<std::string> mcolIniGlobalTSOrder;
  std::string msIniParent;
  std::string msIniComment;
  std::string msCurScenario;
  std::string msCurItem;
  std::string msCurRegion;
  std::string msCurDescription;
  std::int32_t mlCurGroupFlags = 0;
  std::vector<std::string> mcolCurGlobalTSOrder;
  std::string msCurParent;
  std::string msCurComment;
  bool mblnOKPressed = false;
  bool mblnEditWhereTimeSliceInOtherRegions = false;
  bool mblnEditNameAndDescChangesOnlyInCurRegion = false;
  std::int32_t menmMode = core::kNewItem;

  processes::SetMemberships sets;  // the level tree; its list stays hidden
  OrderList order;                 // lvTimeSliceLevel(0)
  ParentList parents;              // cboParentTimeSlice and lblParentTimeSlice

 private:
  const database::OpenModel& Opened() const;
  dao::Database& Db() const;
  const std::string& EditScenario() const;
  TimeSliceDialogView& View() const;
  std::string TrimmedName() const;
  std::string TrimmedDescription() const;

  void ReadOldItemCommentAndFlags();
  void InitialiseControls();
  void ReadOldDescription();
  void SetUpThisRegionOnlyOption();
  void SetUpLevelTree();
  void SetUpBrowseMode();
  void ShowEditAsSeparateRow();
  void ShowEditInOwnRow();

  // The checks (time_slice_checks.cpp).
  void Refuse(bool& ok, const std::string& text, ui::Icon icon, std::optional<DialogControl> focus);
  // The uniqueness checks run in New, Copy and Move, and in Edit when the value they test changed.
  bool UniquenessChecked(bool changed) const;
  // The condition that leaves out the edited time slice's own rows where the edit reaches them.
  std::string OwnRowsLeftOut(dao::Params& params) const;
  void CheckReservedAnnualNames(bool& ok);
  void CheckNameUsedByOtherComponent(bool& ok);
  void CheckDescriptionUsedByOtherComponent(bool& ok);
  void CheckNameUsedByOtherTimeSlice(bool& ok);
  void CheckDescriptionUsedByOtherTimeSlice(bool& ok);
  void CheckNameAndDescriptionInOtherRegions(bool& ok);
  void CheckOtherScenarios(bool& ok);
  void NameLookup(bool& ok);
  void DescriptionLookup(bool& ok);
  void RestoreInitialNameAndDescription();
  void ConfirmSetMembershipChange(bool& ok);
  void RememberRegionForNextNew();

  // The writer (time_slice_writer.cpp); each route shows its own failure.
  bool SaveTimeSliceInRegion();
  bool UpdateGlobalRegionForItemChanges();
  bool SaveTimeSliceInAllRegions();
  bool SaveTimeSliceEditInItsRegions();
  bool UpdateGlobalTimeSliceOrder();
  // The name, description, data and memberships of the edited time slice in one region.
  void EditTimeSliceInRegion(const std::string& region);
  void SaveEditedComment(const std::string& region, const std::string& oldScenario, const std::string& newScenario);
  // The _GLOBAL item and BASE set row of the time slice, added when missing; `overwrite` gives
  // existing ones the description and flags.
  void MirrorIntoGlobalRegion(bool overwrite);

  // tvSets_NodeClick before the shared model selects the node: false refuses the click.
  bool AcceptLevelNode(const selector::SetTreeNode& node);
  void LoadOrderListForLevel(const std::string& levelKey);
  void PlaceTimeSliceInOrderList(const std::string& levelKey, const std::string& name, const std::string& description);
  void UpdateCurrentOrderRow(const std::string& name, const std::string& description);
  void MoveOrderRow(bool up);

  ui::Prompt& prompt_;
  const database::OpenModel* model_ = nullptr;
  const scenarios::Selection* selection_ = nullptr;
  bool timesFamily_ = true;
  TimeSliceDialogView* view_ = nullptr;
  std::string msComponent;
  std::string msComponentDesc;
  std::int32_t mlGroupFlags_ = 0;  // the tab's set; kept, not used
  std::int32_t mlSelectedGroupFlags = 0;
  bool mblnLoading = false;
  bool okEnabled_ = false;
};

// msLastRegion: the region of the last New or Copy whose checks passed, which the next New
// preselects. It outlives the dialogs, for the run of the program.
const std::string& LastRegion();
void RememberLastRegion(std::string region);

}  // namespace timeslices
