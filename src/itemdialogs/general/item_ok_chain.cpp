/*
 * Runs the OK button of the general item dialog: checks first, then one write. The chain takes one
 * of three routes, a master commodity edit, a time slice of the other family written to all
 * regions, or an ordinary item in one region, and a step that returns false ends it ahead of these
 * writers. Name, region and comment are read from view_, while the old values, the mode and the
 * set flags come from state_, which also receives the result. The set flags must be recalculated
 * before the steps that read them.
 */
#include "itemdialogs/general/item_ok_chain.h"

#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "itemdialogs/general/library_technology.h"
#include "itemdialogs/general/master_commodity_edit.h"
#include "itemdialogs/general/stochastic_names.h"
#include "itemdialogs/item_declaration.h"
#include "itemdialogs/item_name_checks.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "timeslices/every_region_items.h"
#include "timeslices/season_time_of_day.h"
#include "trade/master_commodity.h"

namespace itemdialog {

namespace {

using processes::OkControl;

constexpr size_t kSliceNameWidth = 3;
constexpr size_t kSliceDescriptionWidth = 40;

}  // namespace

// Both ask the view anew at each call, so later steps see the description that CheckStochasticName
// puts into its box.
std::string ItemOkChain::Name() const { return view_.NameText(); }
std::string ItemOkChain::Description() const { return view_.DescriptionText(); }

bool ItemOkChain::IsOtherFamilyTimeSlice() const { return !state_.TimesFamily() && state_.Component() == "W"; }

// Callers return "no refusal, or Refuse", so they count on StopAt giving the false that ends the
// chain as well as placing the focus.
bool ItemOkChain::Refuse(const std::string& text, OkControl focus) {
  prompt_.Say(text, ui::Buttons::OK, ui::Icon::Information);
  return StopAt(focus);
}

bool ItemOkChain::cmdOK_Click(bool capUnitValueBoxUsable) {
  // Cleared at each OK, because a former attempt on the same dialog may have set it and then been
  // refused.
  master_ = false;
  return RunChain([this, capUnitValueBoxUsable] {
    TrimNameAndDescription();
    // Browse has nothing to check or write, so it closes before any question is asked.
    if (state_.m_nMode == items::kBrowseItem) {
      close_ = true;
      return;
    }
    bool go = true;
    if (IsTIMESEnergyCommodity(state_.TimesFamily(), state_.Component())) go = ConfirmMasterCommodityEdit();
    // A master commodity skips OrdinaryChain, and with it the unit check and the search for a free
    // name. The comma expression recalculates the set flags once name and description have passed,
    // before the membership question and before WriteMasterCommodityEdit reads them.
    if (go && master_)
      go = CheckMasterCommodityNameAndDescription() &&
           (state_.sets.CalculateGroupFlags(), ConfirmSetMembershipChange(Name()));
    else if (go)
      go = OrdinaryChain(capUnitValueBoxUsable);
    // master_ is tested first, as in the checks above, so that the writer matches the route that
    // was checked.
    if (go) {
      RememberRegion();
      if (master_)
        close_ = WriteMasterCommodityEdit();
      else if (IsOtherFamilyTimeSlice())
        close_ = WriteTimeSliceItem();
      else
        close_ = WriteItem();
    }
  });
}

// The order counts: CheckStochasticName may replace the description, so it precedes the check of
// name and description changes, and the set flags are recalculated before the time-slice checks
// that read them. Returns true only when an item is still to be written.
bool ItemOkChain::OrdinaryChain(bool capUnitValueBoxUsable) {
  if (state_.Component() == "S" && !CheckStochasticName()) return false;
  if (!state_.units.CheckCapUnitValue(capUnitValueBoxUsable)) return false;
  // Edit Default Units saves here and sets close_ itself. The false keeps cmdOK_Click from going
  // on to RememberRegion and an item writer, and does not mean a refusal.
  if (state_.m_nMode == items::kEditDefaultUnits) {
    close_ = state_.SaveUnitDefaultsOnOK(db_);
    return false;
  }
  const bool timeSlice = IsOtherFamilyTimeSlice();
  // A time slice of the other family is written to all regions, so its name must be free in all of
  // them; other items are checked against the chosen region.
  if (!(timeSlice ? CheckNameFreeInAllRegions() : CheckNameFreeInRegion())) return false;
  if (!CheckNameAndDescriptionChanges()) return false;
  if (!ConfirmLocalTechnology() || !CheckLibraryTechnologyOnOK()) return false;
  state_.sets.CalculateGroupFlags();
  if (timeSlice && !CheckSeasonTimeOfDayLength()) return false;
  if (!ConfirmSetMembershipChange(Name())) return false;
  return !timeSlice || CheckTimeSliceSets();
}

bool ItemOkChain::ConfirmMasterCommodityEdit() {
  if (state_.m_nMode != items::kEditItem) return true;
  std::string tradeProcesses;
  // Asks about the old name, since the name box may already hold a new one. The call also fills
  // tradeProcesses, which the question quotes.
  if (!modTradeProcessTIMES::IsMasterCommodity(db_, state_.OldItem(), tradeProcesses)) return true;
  // Set before the question; a No still writes nothing, because the false result stops cmdOK_Click
  // before master_ is looked at.
  master_ = true;
  return Ask(MasterCommodityQuestion(state_.OldItem(), tradeProcesses), ui::Buttons::YesNo, ui::Icon::Question,
             2, "Rename Master Commodity?") == ui::Answer::Yes;
}

bool ItemOkChain::CheckMasterCommodityNameAndDescription() {
  const std::optional<MasterCommodityRefusal> refusal =
      MasterCommodityRefusalOf(model_, state_.OldItem(), Name(), state_.m_sDescription, Description());
  // The refusal tells which of the two boxes is at fault, and the focus goes there.
  return !refusal || Refuse(refusal->text, refusal->nameBox ? OkControl::txtName : OkControl::txtDescription);
}

bool ItemOkChain::CheckStochasticName() {
  const std::optional<size_t> node = state_.sets.SelectedNode();
  // With no node selected the set value is 0, and StochasticNameRefusal judges the name against
  // that.
  const std::int32_t selected = node ? state_.sets.Tree()[*node].value : 0;
  // A valid name dictates the description, replacing what was typed. This happens even when the
  // name is then refused for the selected set.
  if (const std::optional<StochasticName> valid = StochasticNameOf(Name())) view_.SetDescriptionText(valid->description);
  const std::optional<std::string> refusal = StochasticNameRefusal(Name(), selected);
  if (!refusal) return true;
  prompt_.Say(*refusal, ui::Buttons::OK, ui::Icon::Information);
  return false;
}

bool ItemOkChain::CheckNameFreeInRegion() {
  // Edit keeps an existing item, whose own name would be found as taken, so only the modes that
  // make a name in a region are checked.
  if (!InMode({items::kNewItem, items::kCopyItem, items::kMoveItem})) return true;
  const std::string region = modUtilities::TrimBlanks(view_.RegionText());
  const std::optional<std::string> reason = processes::NameUseInRegion(model_, Name(), region, state_.Component(),
                                                                       state_.ComponentDescription(), EditScenario());
  return !reason || Refuse(*reason + kLineBreak + kLineBreak + "Please specify a different Name.", OkControl::txtName);
}

bool ItemOkChain::CheckNameFreeInAllRegions() {
  if (!InMode({items::kNewItem, items::kCopyItem, items::kMoveItem})) return true;
  const std::string name = Name();
  std::string reason;
  {
    // Use by another component is looked for first, because that message can name the region and
    // the kind of item. With several hits the lowest rowid is the one reported.
    dao::Reader other = db_.OpenReader(
        "SELECT Region, Component FROM tblITEMS WHERE Item = ? AND Component <> ? ORDER BY rowid",
        {dao::Value(name), dao::Value(state_.Component())});
    if (other.Next())
      reason = name + " is already being used in region " + other.Get(0).TextOr() + " as a " +
               basGlob::GetComponentDescription(model_, other.Get(1).TextOr()) + " Name.";
  }
  // Runs only when no other component holds the name; a hit then means that the same component has
  // it in some region, and the text names no region.
  if (reason.empty()) {
    dao::Reader same = db_.OpenReader("SELECT Region FROM tblITEMS WHERE Item = ? AND Component = ?",
                                      {dao::Value(name), dao::Value(state_.Component())});
    if (same.Next()) reason = name + " is already being used as a " + state_.ComponentDescription() + " Name.";
  }
  return reason.empty() || Refuse(reason + kLineBreak + kLineBreak + "Please specify a different Name.", OkControl::txtName);
}

std::string ItemOkChain::BaseEditQuestion(const processes::OtherScenarios& others) const {
  const std::string& item = state_.OldItem();
  const std::string& desc = state_.ComponentDescription();
  return desc + " " + item + " is fully defined in both the BASE and in non-BASE scenario(s) " + others.Text() +
         ".  Changes to its Name/Description/Units in the BASE scenario will flow through to these non-BASE "
         "scenario(s), and to any results involving " +
         desc + " " + item + " ! Are you sure that you want to make these changes?";
}

// Without the set ZY (a database not marked FlexTSLAware) every time slice is held to the widths.
bool ItemOkChain::CheckSeasonTimeOfDayLength() {
  // A slice in the set ZY is exempt from both limits.
  if (modNewTimeSlice::HoldsSet(state_.sets.GroupFlags(), modNewTimeSlice::SetFlags(model_).zy)) return true;
  // The limits are inclusive: a name of 3 with a description of 40 passes, while 4 or 41 is
  // refused. When both are too long, the name box gets the focus.
  const bool nameTooLong = Name().size() > kSliceNameWidth;
  if (!nameTooLong && Description().size() <= kSliceDescriptionWidth) return true;
  prompt_.Say(
      "Name is restricted to 3 characters, and Description is restricted to 40 characters, for both Season (Z) and "
      "Time of Day (Y) timeslices. Please shorten the Name and/or Description.",
      ui::Buttons::OK, ui::Icon::Information, "Name/Description too long for Season/Time of Day Timeslice");
  view_.FocusControl(nameTooLong ? OkControl::txtName : OkControl::txtDescription);
  return false;
}

bool ItemOkChain::ConfirmLocalTechnology() {
  if (!state_.LocalTechnologyChecked) return true;
  // Stays false outside Edit, where the count is not run. In Edit it is true when tblSETS holds
  // the item in its old region under a scenario other than the edited one, for example with one
  // row in a second scenario.
  bool declaredElsewhere = false;
  if (state_.m_nMode == items::kEditItem)
    declaredElsewhere = db_.Scalar("SELECT count(*) FROM tblSETS WHERE Item = ? AND Region = ? AND ScenarioName <> ?",
                                   {dao::Value(state_.OldItem()), dao::Value(state_.OldRegion()),
                                    dao::Value(EditScenario())})
                            .ToLong() > 0;
  // The wording depends on the mode, on declarations elsewhere and on whether the name was kept.
  const LocalTechnologyQuestion question =
      ConfirmLocalTechnologyQuestion(state_.m_nMode, declaredElsewhere, Name() == state_.OldItem());
  return Ask(question.text, ui::Buttons::YesNo, ui::Icon::Question, 1, question.title) == ui::Answer::Yes;
}

bool ItemOkChain::CheckLibraryTechnologyOnOK() {
  // Only a library technology with a grid has commodity choices that could repeat; everything else
  // passes.
  if (state_.Component() != "T" || !state_.IsLibraryTechnology() || !state_.ioGrid) return true;
  return state_.ioGrid->CheckVasIOCDuplicateCommodities(prompt_);
}

// The single YBAS and YNITE slice of a region, and the free names of the Season-Time of Day slices a
// new or renamed Season or Time of Day makes; their sets exist only in a database marked
// FlexTSLAware. Other slices make no Season-Time of Day slice and are not asked about them.
bool ItemOkChain::CheckTimeSliceSets() {
  const database::OpenModel& model = model_;
  if (!model.Flags.FlexTSLAware) return true;
  const std::string region = view_.RegionText();
  const std::string name = Name();
  const std::int32_t flags = state_.sets.GroupFlags();
  const modNewTimeSlice::TimeSliceSetFlags sets = modNewTimeSlice::SetFlags(model);
  // Both checks report through go, and the second is skipped once the first has cleared it, so the
  // user gets one refusal at a time.
  bool go = true;
  modNewTimeSlice::CheckSingleYBASorYNITETimeSlice(prompt_, model, state_.m_nMode == items::kCopyItem, region, name,
                                                   state_.m_lIniGroupFlags, flags, go);
  const bool makesSlices = modNewTimeSlice::HoldsSet(flags, sets.season) || modNewTimeSlice::HoldsSet(flags, sets.timeOfDay);
  // A slice that keeps its name is not asked about, even if it is a Season or Time of Day.
  if (go && makesSlices && name != state_.OldItem())
    modNewTimeSlice::OKCheckCreateNewMembersOfSetZY(prompt_, model, region, name, Description(), flags, go);
  return go;
}

void ItemOkChain::RememberRegion() {
  // Edit leaves the remembered region alone.
  if (InMode({items::kNewItem, items::kCopyItem, items::kMoveItem}))
    ProgramWideRecord().msRememberedRegion = view_.RegionText();
}

// Both item writers call this before they write, so the values are filled in even after a failed
// write; m_bAdded is what tells success.
void ItemOkChain::SetResultValues() {
  state_.m_sOldScenario = state_.OldScenario();
  state_.m_sOldItem = state_.OldItem();
  state_.m_sAddedItem = Name();
  state_.m_sAddedItemDesc = Description();
  state_.m_sAddedRegion = view_.RegionText();
}

// The dialog's Succeeded reads m_bAdded, and its Wrote accepts either m_bAdded or wrote. A master
// commodity edit does not come through here and sets wrote alone.
void ItemOkChain::Written() {
  state_.m_bAdded = true;
  state_.CancelPressed = false;
  state_.wrote = true;
}

bool ItemOkChain::WriteItem() {
  SetResultValues();
  processes::ItemDeclaration item;
  item.mode = state_.m_nMode;
  item.component = state_.Component();
  item.oldItem = state_.OldItem();
  item.oldRegion = state_.OldRegion();
  item.name = Name();
  item.region = view_.RegionText();
  item.description = Description();
  item.comment = view_.CommentText();
  item.initialComment = state_.InitialComment();
  item.scenario = EditScenario();
  item.iniGroupFlags = state_.m_lIniGroupFlags;
  item.groupFlags = state_.sets.GroupFlags();
  // A new item never counts as a library technology here, whatever the state says, so no map rows
  // are written for it.
  item.libraryTechnology = state_.m_nMode != items::kNewItem && state_.IsLibraryTechnology();
  item.renameDataRows = state_.TimesFamily();
  item.copiedFlagsToAllScenarios = true;
  const ItemUnits& units = state_.units;
  try {
    // The map rename, the declaration and the library rows share this guard and are committed
    // together as the last step; an exception from any of them skips the Commit.
    dao::TransactionGuard savepoint(db_);
    // In the other family a renamed item other than a technology has its name changed in the
    // library technology parameter map too. This uses the old name and old region, and runs ahead
    // of the declaration.
    if (state_.m_nMode == items::kEditItem && !state_.TimesFamily() && item.component != "T" &&
        item.name != item.oldItem)
      RenameInMapLibraryTechnologyParametersToDatabase(db_, item.oldItem, item.name, item.oldRegion);
    processes::WriteItemDeclaration(
        prompt_, db_, item,
        {"frmAddItem::AddItemUnits",
         [&](dao::Database& db, const std::string& name, const std::string& region) { units.AddItemUnits(db, name, region); },
         "frmAddItem::UpdateChangedItemUnits",
         [&](dao::Database& db, const std::string& name, const std::string& region) {
           return units.UpdateChangedItemUnits(db, capacityParameter_, name, region);
         }});
    // Follows the declaration, so the map rows are written for the name and region just declared,
    // and still inside the transaction.
    if (item.libraryTechnology && item.component == "T") WriteLibraryTechnologyRows(item.name, item.region);
    savepoint.Commit();
  } catch (const processes::DeclarationStepFailed& failed) {
    // Only a declaration step that reports failure is turned into this warning; other exceptions
    // leave WriteItem. Written is not reached, so the failed attempt does not mark the item as
    // added.
    core::ShowWarning(prompt_, "Unexpected error in frmAddItem::WriteItem: " + failed.writer + " did not complete.");
    return false;
  }
  Written();
  return true;
}

// The map rows of a copied or moved library technology, with the commodities chosen in the grid
// (their region the region box's); in Edit the chosen commodities also reach the data rows.
void ItemOkChain::WriteLibraryTechnologyRows(const std::string& name, const std::string& region) {
  // LocalChoices returns copies, so setting region and technology below does not touch the grid's
  // cells. Without a grid the list is empty.
  std::vector<LocalChoice> choices = state_.ioGrid ? state_.ioGrid->LocalChoices() : std::vector<LocalChoice>{};
  for (LocalChoice& choice : choices) {
    choice.region = region;
    choice.technology = name;
  }
  const std::string& scenario = EditScenario();
  // The technology's map row and parameter rows are added first; the update then puts the chosen
  // commodities into them.
  if (InMode({items::kCopyItem, items::kMoveItem})) {
    AddMapLibraryTechnologyRow(db_, state_.LibraryTechnology(), scenario, name, region);
    AddMapLibraryTechnologyParameterRows(model_, state_.LibraryTechnology(), scenario, name, region,
                                         {state_.OldItem(), state_.OldRegion(), state_.OldScenario()});
    UpdateMapFromVasIOCommodities(db_, choices);
  } else if (state_.m_nMode == items::kEditItem && state_.ioGrid) {
    UpdateMapFromVasIOCommodities(db_, choices);
    // The commodities of the fill go along with the choices, giving the old and the new commodity
    // of each local row.
    UpdateFromVasIOCommoditiesForLibraryTechnology(prompt_, db_, scenario, name, region, choices,
                                                   state_.ioGrid->InitialCommodities());
  }
}

// Writes New, Copy and Edit through the writers for all regions. Any other mode falls to the
// default case and ends as not written.
bool ItemOkChain::WriteTimeSliceItem() {
  SetResultValues();
  const std::string name = Name();
  const std::string description = Description();
  const std::string comment = view_.CommentText();
  bool written = false;
  switch (state_.m_nMode) {
    case items::kNewItem:
    case items::kCopyItem:
      written = modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt_, db_, state_.TimesFamily(), name, description,
                                                                 state_.sets.GroupFlags(), comment);
      break;
    case items::kEditItem:
      // Old and new name, description, set flags and comment go in as pairs.
      written = modNewTimeSlice::EditTimeSliceItemInAllRegions(
          prompt_, db_, state_.TimesFamily(), state_.OldItem(), name, state_.m_sDescription, description,
          state_.m_lIniGroupFlags, state_.sets.GroupFlags(), state_.InitialComment(), comment);
      break;
    default: break;
  }
  // A failed write is reported like a cancelled dialog, and the false leaves close_ unset.
  if (!written) {
    state_.m_bAdded = false;
    state_.CancelPressed = true;
    return false;
  }
  Written();
  return true;
}

// The edit keeps m_bAdded as it is: the command keeps what was written and runs no handler.
bool ItemOkChain::WriteMasterCommodityEdit() {
  MasterCommodityEdit edit;
  edit.oldName = state_.OldItem();
  edit.newName = Name();
  edit.oldDescription = state_.m_sDescription;
  edit.newDescription = Description();
  edit.iniGroupFlags = state_.m_lIniGroupFlags;
  edit.groupFlags = state_.sets.GroupFlags();
  edit.oldComment = state_.InitialComment();
  edit.newComment = view_.CommentText();
  // The namespace has to be spelled out, because inside this method the plain name finds the
  // member function of the same name. The callback updates the units under the new name in the old
  // region.
  const bool written = itemdialog::WriteMasterCommodityEdit(prompt_, db_, edit, [&] {
    return state_.units.UpdateChangedItemUnits(db_, capacityParameter_, edit.newName, state_.OldRegion());
  });
  if (written) state_.wrote = true;
  return written;
}

}  // namespace itemdialog
