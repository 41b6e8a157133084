/*
 * Runs the dialog in which a time slice is created, edited, copied, moved or browsed, keeping its
 * state apart from the widgets, which it reaches through a view interface. A view must be attached
 * and BeforeShow called first: it reads the stored slice, fills the controls and captures what
 * they then show as the initial state. The handlers for boxes, level tree, parent list and order
 * list change the state and work out anew whether OK is allowed. OK captures the current state,
 * validates and saves it, and Result pairs initial with current values for the caller. A loading
 * flag tells selections made by the set-up from the user's clicks.
 */
#include "itemdialogs/timeslice/time_slice_dialog.h"

#include <stdexcept>

#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "itemdialogs/item_lookups.h"
#include "itemdialogs/item_result.h"
#include "platform/prompt/prompt.h"

namespace timeslices {

namespace {

// The modes in which AcceptLevelNode refuses a level picked by the user; a move is not among them.
bool IsEditOrCopy(std::int32_t mode) { return mode == core::kEditItem || mode == core::kCopyItem; }

// The order parameter of a level node; empty for Annual and any other node.
std::string OrderParameterOfNode(const std::string& levelKey) {
  if (levelKey == "5W") return "TS_ORD_SEASON";
  if (levelKey == "9W") return "TS_ORD_WEEKLY";
  if (levelKey == "17W") return "TS_ORD_DAYNITE";
  return {};
}

// One string shared by all dialogs of the running program. It starts empty, which
// PreselectedRegion takes as "no region remembered".
std::string& LastRegionStore() {
  static std::string region;
  return region;
}

}  // namespace

// Returns an index into entries, or -1 if there are none. With nothing remembered, {"_GLOBAL",
// "R1"} gives 1, while {"_GLOBAL"} alone gives 0.
int PreselectedRegion(const std::vector<std::string>& entries, const std::string& lastRegion) {
  if (entries.empty()) return -1;
  if (!lastRegion.empty()) {
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i] == lastRegion) return static_cast<int>(i);
    // A remembered region that is no longer listed gives the first entry, even if that is _GLOBAL;
    // the rule below applies only when nothing is remembered.
    return 0;
  }
  return entries.front() == "_GLOBAL" && entries.size() >= 2 ? 1 : 0;
}

// Refers to the store itself, so a held reference shows the new text after RememberLastRegion.
const std::string& LastRegion() { return LastRegionStore(); }
void RememberLastRegion(std::string region) { LastRegionStore() = std::move(region); }

// Hooks the dialog into the level tree: one callback decides whether a node may be selected, the
// other follows a change. Both capture this, so the dialog must stay at its address as long as
// sets may call them.
TimeSliceDialog::TimeSliceDialog(ui::Prompt& prompt) : sets(prompt, processes::TimeSliceSetPolicy()), prompt_(prompt) {
  sets.Policy().acceptNodeClick = [this](const selector::SetTreeNode& node, bool) { return AcceptLevelNode(node); };
  sets.Policy().updateOK = [this] {
    // The flags are brought up to date first, because UpdateOKButton compares mlCurGroupFlags with
    // the initial ones.
    if (sets.SelectedNode()) mlCurGroupFlags = GetSelectedGroupFlags();
    UpdateOKButton();
  };
}

// The model is held by pointer from BeforeShow on, so it has to outlive the use of the dialog. Use
// before that throws instead of following a null pointer.
const database::OpenModel& TimeSliceDialog::Opened() const {
  if (!model_) throw std::logic_error("the time-slice dialog was used before BeforeShow");
  return *model_;
}

dao::Database& TimeSliceDialog::Db() const { return database::DatabaseOf(Opened()); }

const std::string& TimeSliceDialog::EditScenario() const {
  if (!selection_) throw std::logic_error("the time-slice dialog was used before BeforeShow");
  return selection_->EditScenarioName();
}

// The view does not come from BeforeShow, so it has a check and a message of its own.
TimeSliceDialogView& TimeSliceDialog::View() const {
  if (!view_) throw std::logic_error("the time-slice dialog has no view");
  return *view_;
}

std::string TimeSliceDialog::TrimmedName() const { return modUtilities::TrimBlanks(View().NameText()); }
std::string TimeSliceDialog::TrimmedDescription() const { return modUtilities::TrimBlanks(View().DescriptionText()); }

void TimeSliceDialog::BeforeShow(const database::OpenModel& model, const scenarios::Selection& selection,
                                 bool timesFamily, const std::string& sComponent, const std::string& sOldItem,
                                 const std::string& sOldRegion, const std::string& sOldScenario,
                                 std::int32_t enmMode, std::int32_t lGroupFlags) {
  // Set before anything else, since the reads and the set-up below go through Opened, Db and
  // EditScenario, which throw without them.
  model_ = &model;
  selection_ = &selection;
  timesFamily_ = timesFamily;
  // Nothing of an earlier use counts: no OK, no region-only choice.
  mblnOKPressed = false;
  mblnEditWhereTimeSliceInOtherRegions = false;
  mblnEditNameAndDescChangesOnlyInCurRegion = false;
  // Done before the controls are filled, because txtName_Change runs during the set-up and would
  // otherwise write into a row marked in an earlier use.
  order.Clear();
  parents = {};
  menmMode = enmMode;
  msComponent = sComponent;
  msIniItem = sOldItem;
  msIniRegion = sOldRegion;
  msIniScenario = sOldScenario;
  mlGroupFlags_ = lGroupFlags;
  msComponentDesc = modUtilities::TrimBlanks(basGlob::GetComponentDescription(model, sComponent));
  // Has to come before InitialiseControls, which picks the tree node from these flags and shows
  // this comment.
  ReadOldItemCommentAndFlags();
  InitialiseControls();
  // Takes the initial state from the filled controls, so that later comparisons set like against
  // like, for instance a trimmed name against a trimmed name.
  CaptureDialogState(true);
}

void TimeSliceDialog::ReadOldItemCommentAndFlags() {
  const processes::FlagsAndComment found = processes::ReadFlagsAndComment(Db(), msIniScenario, msIniItem, msIniRegion);
  mlIniGroupFlags = mlSelectedGroupFlags = found.groupFlags;
  msIniComment = found.comment;
}

// The order matters: selecting a node in SetUpLevelTree calls AcceptLevelNode, which reads name,
// region and description from the view and needs the region-only choice settled. All of these are
// therefore set before the tree.
void TimeSliceDialog::InitialiseControls() {
  const database::OpenModel& openModel = Opened();
  TimeSliceDialogView& view = View();
  // A range test that relies on the mode constants running from kNewItem to kCopyItem.
  const bool knownMode = menmMode >= core::kNewItem && menmMode <= core::kCopyItem;
  // Read first because the captions include the description.
  ReadOldDescription();
  if (const auto captions = SetCaptions(menmMode, msIniItem, msIniRegion, msIniDescription, msIniScenario,
                                        EditScenario(), msComponentDesc, openModel.Flags.HideForSingleRegion))
    view.ShowCaptions(*captions);
  // Browsing lists the scenario the slice belongs to; the other modes list the edited one. The
  // slice's own scenario is the one to select in either case.
  if (knownMode)
    view.FillScenarioCombo(menmMode == core::kBrowseItem ? msIniScenario : EditScenario(), msIniScenario);
  view.SetNameText(msIniItem);
  txtName_Change();
  if (menmMode == core::kNewItem)
    view.FillRegionCombo({true, "", LastRegion(), !openModel.Flags.HideForSingleRegion});
  else
    view.FillRegionCombo({false, msIniRegion, "", false});
  // Sets msCurRegion for a new slice; in the other modes it returns at once.
  cboRegion_Click();
  view.SetDescriptionText(msIniDescription);
  txtDescription_Change();
  SetUpThisRegionOnlyOption();
  SetUpLevelTree();
  // Comes after the tree set-up, so this note replaces any note that a preselected level left
  // behind.
  if (menmMode == core::kNewItem) {
    parents.note = kNewParentNote;
    view.ShowParentList();
  }
  view.SetCommentText(msIniComment);
  txtComment_Change();
  view.ShowSameTimeSlicesNote(SameTimeSlicesNote(openModel.Flags.SameTimeSlicesInEveryRegion),
                              openModel.Flags.SameTimeSlicesInEveryRegion);
  SetUpBrowseMode();
}

// The query has no scenario, because a description belongs to the item in its region.
void TimeSliceDialog::ReadOldDescription() {
  msIniDescription = Db().Scalar("SELECT Description FROM tblITEMS WHERE Item = ? AND Region = ?",
                                 {dao::Value(msIniItem), dao::Value(msIniRegion)})
                         .TextOr();
}

// The choice exists only for an edit, only where regions may differ, and only if another region
// has a slice of the same name. In other cases the view still gets the default option, so nothing
// from an earlier use stays visible.
void TimeSliceDialog::SetUpThisRegionOnlyOption() {
  RegionOnlyOption option;
  if (!Opened().Flags.SameTimeSlicesInEveryRegion && menmMode == core::kEditItem) {
    // Only a time slice of that name counts: an item of another component is another thing.
    mblnEditWhereTimeSliceInOtherRegions =
        Db().Scalar("SELECT COUNT(*) FROM tblITEMS WHERE (Item = ?) AND (Component = 'W') "
                    "AND (Region NOT IN (?, '_GLOBAL', '-'))",
                    {dao::Value(msIniItem), dao::Value(msIniRegion)})
            .ToLong() > 0;
    if (mblnEditWhereTimeSliceInOtherRegions) {
      option = {true, RegionOnlyNote(msIniItem), RegionOnlyCaption(msIniRegion)};
      // Starts unticked: until the user ticks the box, a changed name or description applies to
      // the other regions too.
      mblnEditNameAndDescChangesOnlyInCurRegion = false;
    }
  }
  View().ShowRegionOnlyOption(option);
}

void TimeSliceDialog::SetUpLevelTree() {
  if (menmMode == core::kNewItem) {
    // Lets a root that is selected here count as the user's choice, so that the new slice is
    // placed in the order list.
    mblnLoading = false;
    msIniParent.clear();
    sets.PopulateSetTree(Opened(), msComponent);
    sets.SelectRootSetNodeIfLeaf();
  } else if (menmMode > core::kNewItem && menmMode <= core::kCopyItem) {
    // Without this, AcceptLevelNode would refuse the slice's own level in an edit or copy.
    mblnLoading = true;
    // Read before the node is selected, because that selection fills the parent list and
    // preselects msIniParent in it.
    msIniParent = modNewTimeSliceTIMES::GetParentTimeSlice(Db(), timesFamily_, msIniRegion, msIniItem);
    sets.PopulateSetTree(Opened(), msComponent);
    sets.SelectSetNodeOfFlags(MaskToCreatableFlags(mlIniGroupFlags));
    mblnLoading = false;
  }
}

void TimeSliceDialog::SetUpBrowseMode() {
  if (menmMode == core::kBrowseItem)
    View().ShowBrowseMode();
  else
    UpdateOKButton();
}

// Fills the initial members when the dialog opens and the current ones at OK. Only the current
// capture takes a parent, as SetUpLevelTree has already read the initial one from the database.
void TimeSliceDialog::CaptureDialogState(bool initial) {
  TimeSliceDialogView& view = View();
  // A scenario box that shows no entry (the time slice's row lies in another scenario than the
  // edited one) keeps the scenario the dialog was given; at OK the row goes to the edited one.
  const std::string scenario = view.ScenarioName();
  if (initial) {
    if (!scenario.empty()) msIniScenario = scenario;
    msIniItem = TrimmedName();
    msIniRegion = view.RegionText();
    msIniDescription = TrimmedDescription();
    mlIniGroupFlags = GetSelectedGroupFlags();
    CaptureGlobalOrder(true);
    msIniComment = view.CommentText();
    return;
  }
  // Example: a slice given from BASE while HIGH is edited, with an empty box, keeps BASE as its
  // initial scenario and gets HIGH as its current one.
  msCurScenario = scenario.empty() ? EditScenario() : scenario;
  msCurItem = TrimmedName();
  msCurRegion = view.RegionText();
  msCurDescription = TrimmedDescription();
  mlCurGroupFlags = GetSelectedGroupFlags();
  CaptureGlobalOrder(false);
  msCurParent = GetSelectedParent();
  msCurComment = view.CommentText();
}

// No mode enables OK without a set membership. Beyond that, a new slice needs name and
// description, and an edit also needs a real change.
void TimeSliceDialog::UpdateOKButton() {
  const TimeSliceDialogView& view = View();
  bool enabled = sets.MembershipsGiven();
  if (enabled) {
    const std::string name = view.NameText();
    const std::string description = view.DescriptionText();
    const bool entered = processes::IsNameAndDescriptionFilled(name, description);
    switch (menmMode) {
      case core::kNewItem:
        enabled = entered;
        break;
      case core::kEditItem:
        // Refreshes the current order so that GlobalOrderChanged sees the latest moves.
        CaptureGlobalOrder(false);
        enabled = entered && (view.CommentText() != msIniComment || description != msIniDescription ||
                              name != msIniItem || mlCurGroupFlags != mlIniGroupFlags || GlobalOrderChanged() ||
                              ParentChanged());
        break;
      case core::kBrowseItem:
        break;
      case core::kMoveItem:
      case core::kCopyItem:
        // A copy or move has to differ from its source in scenario or name; the same name within
        // the edited scenario keeps OK disabled.
        enabled = entered && (msIniScenario != EditScenario() || name != msIniItem);
        break;
      default:
        break;
    }
  }
  okEnabled_ = enabled;
  View().ShowOKEnabled(enabled);
}

// Recalculates the flags from the tree and also stores them in mlSelectedGroupFlags; with no node
// selected they become 0.
std::int32_t TimeSliceDialog::GetSelectedGroupFlags() {
  if (!sets.SelectedNode()) {
    mlSelectedGroupFlags = 0;
  } else {
    sets.CalculateGroupFlags();
    mlSelectedGroupFlags = sets.GroupFlags();
  }
  return mlSelectedGroupFlags;
}

// Any index outside the list, such as -1 for no selection, gives an empty name. The test sits here
// because cboParentTimeSlice_Click stores its index unchecked.
std::string TimeSliceDialog::GetSelectedParent() const {
  const auto& entries = parents.choices.entries;
  if (parents.selected < 0 || parents.selected >= static_cast<int>(entries.size())) return {};
  return entries[static_cast<size_t>(parents.selected)].name;
}

void TimeSliceDialog::CaptureGlobalOrder(bool initial) {
  (initial ? mcolIniGlobalTSOrder : mcolCurGlobalTSOrder) = GetGlobalOrderCollection();
}

// Returns whether the tree may take the node. During set-up every node is accepted, later an edit
// or copy refuses, a new slice is placed at the level, and a move accepts without placing
// anything.
bool TimeSliceDialog::AcceptLevelNode(const selector::SetTreeNode& node) {
  const std::string name = TrimmedName();
  const std::string region = View().RegionText();
  const std::string description = TrimmedDescription();
  const auto placeTimeSlice = [&] {
    LoadOrderListForLevel(node.key);
    // Captured between loading and placing, so the initial order does not yet hold a row appended
    // for this slice.
    CaptureGlobalOrder(true);
    PlaceTimeSliceInOrderList(node.key, name, description);
    FillParentTimeSliceChoices(node.key, region);
  };
  if (mblnLoading) {
    if (IsEditOrCopy(menmMode) || menmMode == core::kBrowseItem) placeTimeSlice();
    return true;
  }
  if (IsEditOrCopy(menmMode)) {
    prompt_.Say("Changes to TimeSlice Level are not allowed when Copying/Editing a TimeSlice Item.", ui::Buttons::OK,
                ui::Icon::Information, "Changes to TimeSlice Level not allowed");
    return false;
  }
  if (menmMode == core::kNewItem) placeTimeSlice();
  return true;
}

// A level without an order parameter leaves the list empty, and the empty list is still shown so
// that the previous level's rows disappear.
void TimeSliceDialog::LoadOrderListForLevel(const std::string& levelKey) {
  order.Clear();
  const std::string parameter = OrderParameterOfNode(levelKey);
  if (!parameter.empty()) order.FillGlobalOrderList(Db(), parameter);
  View().ShowOrderList();
}

void TimeSliceDialog::PlaceTimeSliceInOrderList(const std::string& levelKey, const std::string& name,
                                                const std::string& description) {
  // OrderParameterOfNode has no order for this level, so there is nothing to place the slice in.
  if (levelKey == "3W") return;
  const bool editedApart = !Opened().Flags.SameTimeSlicesInEveryRegion &&
                           mblnEditWhereTimeSliceInOtherRegions && mblnEditNameAndDescChangesOnlyInCurRegion;
  // MarkRowNamed runs only if none of the earlier conditions holds. A new or copied slice and an
  // edit kept apart from other regions get a row of their own; otherwise the existing row is
  // marked, or one is appended if the name is not found.
  if (menmMode == core::kNewItem || menmMode == core::kCopyItem || editedApart || !order.MarkRowNamed(name))
    order.AppendMarked(name, description);
  order.Select(order.CurrentRow());
  View().ShowOrderList();
}

void TimeSliceDialog::UpdateCurrentOrderRow(const std::string& name, const std::string& description) {
  order.UpdateCurrentRow(name, description);
  View().ShowOrderList();
}

// Without a rule for the level the list stays as it is. A rule whose fillUpTo is 0 only gives a
// note and empties the list; any other value also fills it and preselects msIniParent if it is
// offered.
void TimeSliceDialog::FillParentTimeSliceChoices(const std::string& levelKey, const std::string& region) {
  try {
    const auto rule = ParentRuleOf(levelKey, region, Opened().Flags.SameTimeSlicesInEveryRegion,
                                   [&](std::int32_t level) {
                                     return modNewTimeSliceTIMES::RegionHasTimeSlicesAtLevel(Db(), region, level);
                                   });
    if (!rule) return;
    parents.note = rule->note;
    parents.choices = {};
    parents.selected = -1;
    if (rule->fillUpTo != 0) {
      parents.choices = modNewTimeSliceTIMES::ParentTimeSliceEntries(Db(), region, rule->fillUpTo, msIniParent);
      parents.selected = parents.choices.selectIndex;
    }
  } catch (const std::exception&) {
    // The list stays as far as it was filled.
  }
  View().ShowParentList();
  // A preselected parent counts in ParentChanged, so OK is worked out again.
  if (parents.selected >= 0) UpdateOKButton();
}

// Rows count from 1, and 0 means that none is marked. Only a marked row follows the text boxes.
void TimeSliceDialog::txtName_Change() {
  if (order.CurrentRow() > 0) UpdateCurrentOrderRow(TrimmedName(), TrimmedDescription());
  UpdateOKButton();
}

// The same as a change of the name: the marked row shows both boxes.
void TimeSliceDialog::txtDescription_Change() { txtName_Change(); }

// Only a new slice can change its region. The parents on offer depend on the region, so they are
// filled again if a level is already selected.
void TimeSliceDialog::cboRegion_Click() {
  if (menmMode != core::kNewItem) return;
  msCurRegion = View().RegionText();
  if (const auto node = sets.SelectedNode()) FillParentTimeSliceChoices(sets.Tree()[*node].key, msCurRegion);
}

void TimeSliceDialog::cboParentTimeSlice_Click(int index) {
  parents.selected = index;
  UpdateOKButton();
}

// Flips the stored choice instead of reading the box, so it must be called exactly once for each
// change. The flip comes before the early return, so the choice reaches Result even without a
// marked row.
void TimeSliceDialog::chkNameAndDescChangesOnlyToThisRegion_Click() {
  mblnEditNameAndDescChangesOnlyInCurRegion = !mblnEditNameAndDescChangesOnlyInCurRegion;
  // Without a marked row (the Annual level has no order) there is no row to split or merge.
  if (order.CurrentRow() == 0) return;
  if (mblnEditNameAndDescChangesOnlyInCurRegion)
    ShowEditAsSeparateRow();
  else
    ShowEditInOwnRow();
  UpdateOKButton();
}

// Passes the initial and the edited texts, so that the order shows the slice the other regions
// keep as well as the edited one. ShowEditInOwnRow undoes this.
void TimeSliceDialog::ShowEditAsSeparateRow() {
  order.SplitCurrentRow(msIniItem, msIniDescription, TrimmedName(), TrimmedDescription());
  order.Select(order.CurrentRow());
  View().ShowOrderList();
}

void TimeSliceDialog::ShowEditInOwnRow() {
  order.MergeIntoOwnRow(msIniItem, TrimmedName(), TrimmedDescription());
  order.Select(order.CurrentRow());
  View().ShowOrderList();
}

void TimeSliceDialog::cmdMoveUp_Click(int) { MoveOrderRow(true); }
void TimeSliceDialog::cmdMoveDown_Click(int) { MoveOrderRow(false); }

// A move that did not happen changes nothing, so there is nothing to redraw. After a real one OK
// is updated, because a changed order alone is enough to enable it in an edit.
void TimeSliceDialog::MoveOrderRow(bool up) {
  if (!MoveSelectedRow(prompt_, order, up)) return;
  View().ShowOrderList();
  UpdateOKButton();
}

// Browsing succeeds without capture, checks or save. Otherwise the capture comes first, because
// the checks read the msCur members, and the save runs only after they pass. On failure
// mblnOKPressed stays false and the user can correct and try again.
bool TimeSliceDialog::cmdOK_Click() {
  if (menmMode == core::kBrowseItem) {
    mblnOKPressed = true;
    return true;
  }
  CaptureDialogState(false);
  if (!ValidateTimeSlice() || !SaveTimeSlice()) return false;
  mblnOKPressed = true;
  return true;
}

// After a successful save the current values may differ from the text boxes, since a check can
// have replaced the description.
items::ItemDialogResult TimeSliceDialog::Result() const {
  items::ItemDialogResult result =
      processes::ItemResult({msIniScenario, msIniItem, msIniDescription, mlIniGroupFlags},
                            {msCurItem, msCurDescription, msCurRegion, mlCurGroupFlags});
  result.msIniParent = msIniParent;
  result.msNewParent = msCurParent;
  result.mblnEditWhereTimeSliceInOtherRegions = mblnEditWhereTimeSliceInOtherRegions;
  result.mblnEditNameAndDescChangesOnlyInCurRegion = mblnEditNameAndDescChangesOnlyInCurRegion;
  return result;
}

}  // namespace timeslices
