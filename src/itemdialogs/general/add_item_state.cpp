/*
 * Holds the decisions of the general item dialog apart from its widgets: which modes open, what is
 * loaded for an item, when OK may be pressed and which set choices are refused. BeforeShow must
 * come first, since it keeps the arguments that the other methods read and ties the units to the
 * set tree; ReadItem or LoadOrigin then fills in the stored item. The constructor hangs three
 * callbacks into the set memberships' policy, so the dialog's own rules run around each node or
 * entry click. IsOKEnabled compares the current input with the values kept at loading.
 */
#include "itemdialogs/general/add_item_state.h"

#include <exception>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "itemdialogs/general/library_technology.h"
#include "itemdialogs/item_lookups.h"
#include "itemdialogs/mode_captions.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"
#include "selector/season_time_of_day_sets.h"

namespace itemdialog {

namespace {

constexpr std::int32_t kTrueCommodityGroupNode = 3;
// This and the next constant are positions in the model's OtherFamilyTimeSliceLevelFlags, not
// flags themselves.
constexpr size_t kYbasLevel = 3;
constexpr size_t kYniteLevel = 4;

// The range test relies on the modes from New to Copy having consecutive values; a mode added
// between them would be let through.
bool IsModeShown(std::int32_t mode) {
  return (mode >= items::kNewItem && mode <= items::kCopyItem) || mode == items::kEditDefaultUnits;
}

}  // namespace

// The record is created at the first call and lives until the program ends, so each showing gets
// the same one.
DialogRecord& ProgramWideRecord() {
  static DialogRecord record;
  return record;
}

// Zero and negative values, such as a word with its top bit set, give 1 without reaching
// HighestFlagBits.
std::int32_t GetHighestFlagBit(std::int32_t value) { return value <= 1 ? 1 : selector::HighestFlagBits(value); }

// Entry i sits at index i - 1. An n beyond the list's size is cut to that size, and an n of zero
// or less finds nothing.
bool IsInList(const std::string& text, int n, const std::vector<std::string>& list) {
  for (int i = 1; i <= n && i <= static_cast<int>(list.size()); ++i)
    if (list[static_cast<size_t>(i - 1)] == text) return true;
  return false;
}

bool NameAndDescriptionEntered(const std::string& component, const std::string& name, const std::string& description) {
  return !name.empty() && (component == "S" || !description.empty());
}

// The callbacks capture this, so the state must stay at its address for as long as the policy can
// call them; that is why copying is deleted.
AddItemState::AddItemState(ui::Prompt& prompt, const database::OpenModel& model, const scenarios::Selection& selection,
                           const core::FamilyConstants& family)
    : sets(prompt, processes::GeneralItemSetPolicy()),
      units(prompt, family.CapacityParameter, selection),
      prompt_(prompt),
      model_(model),
      selection_(selection),
      family_(family) {
  processes::SetMembershipPolicy& policy = sets.Policy();
  policy.acceptNodeClick = [this](const selector::SetTreeNode& node, bool ownSelection) {
    return AcceptNodeClick(node, ownSelection);
  };
  policy.beforeEntryClick = [this](std::vector<selector::SetEntry>& entries, size_t index) {
    return BeforeEntryClick(entries, index);
  };
  policy.afterEntryClick = [this](std::vector<selector::SetEntry>& entries, size_t index) {
    AfterEntryClick(entries, index);
  };
}

// The mode is checked before anything is kept, so a refused call leaves the state as it was.
// KeepArguments has to precede the rest, which reads the component, item, region and flags from
// the members.
bool AddItemState::BeforeShow(dao::Database& db, const std::string& sComponent, const std::string& sOldItem,
                              const std::string& sOldRegion, const std::string& sOldScenario, std::int32_t nMode,
                              std::int32_t lGroupFlag) {
  if (!IsModeShown(nMode)) {
    core::ShowWarning(prompt_, "Error in frmAddItem.BeforeShow: bad value for nMode - " + std::to_string(nMode));
    return false;
  }
  mbIsLibraryTechnology = false;
  KeepArguments(model_, sComponent, sOldItem, sOldRegion, sOldScenario, nMode, lGroupFlag);
  msComponentPlural = modUtilities::TrimBlanks(basGlob::GetComponentPlural(model_, component_));
  sets.SetCurrentGroupFlags(m_lIniGroupFlags);
  units.SetItem(nMode, component_, oldItem_, oldRegion_, selection_.EditScenarioName(), CapacityValueScenario());
  // The units learn their item before they are attached to the set tree, whose node clicks act on
  // them.
  units.AttachTo(sets, db, model_.OtherFamilyFlags);
  return true;
}

// An item without a row gets an empty description. The library technology's name is looked up only
// when the item is flagged as one, and is emptied otherwise so that no earlier name remains.
void AddItemState::ReadItem(dao::Database& db) {
  dao::Reader row = db.OpenReader("SELECT Description FROM tblITEMS WHERE Item = ? AND Region = ? ORDER BY rowid",
                                  {dao::Value(oldItem_), dao::Value(oldRegion_)});
  m_sDescription = row.Next() ? row.Get(0).TextOr() : "";
  mbIsLibraryTechnology = GetIsLibraryTechnology(db, oldItem_, oldRegion_);
  msLibraryTechnology = mbIsLibraryTechnology ? GetLibraryTechnology(db, oldScenario_, oldItem_, oldRegion_) : "";
}

// The tree is filled before a node is selected in it. Edit Default Units uses its own choice table
// and ignores the item's flags, because it works on the component's defaults and not on one item.
void AddItemState::PopulateSetTree() {
  if (m_nMode == items::kEditDefaultUnits) {
    sets.PopulateSetTree(model_, component_, selector::SetChoiceTable::UnitDefaultsEdit);
    sets.SelectRootSetNodeIfLeaf();
    return;
  }
  sets.PopulateSetTree(model_, component_);
  if (m_nMode != items::kNewItem)
    sets.ShowItemFlags(m_lIniGroupFlags);
  else if (TimesFamily() && component_ == "D")
    sets.SelectSetNodeOfFlags(kTrueCommodityGroupNode);
  else
    sets.SelectRootSetNodeIfLeaf();
}

bool AddItemState::LoadOrigin(dao::Database& db, const std::string& item, const std::string& region) {
  // Kept before it is overwritten, for the return value tells whether the state changed: from
  // library to ordinary or back gives true, from one library technology to another gives false.
  const bool wasLibrary = mbIsLibraryTechnology;
  // The item and region are stored first because ReadOrigin below is not handed them.
  oldItem_ = item;
  oldRegion_ = region;
  units.SetItem(m_nMode, component_, item, region, selection_.EditScenarioName(), CapacityValueScenario());
  if (item.empty()) {
    mbIsLibraryTechnology = false;
    msLibraryTechnology.clear();
    ForgetOrigin(sets);
    // Without an origin the new library state is false, so it has changed exactly when the old one
    // was true.
    return wasLibrary;
  }
  mbIsLibraryTechnology = GetIsLibraryTechnology(db, item, region);
  msLibraryTechnology = mbIsLibraryTechnology ? GetLibraryTechnology(db, oldScenario_, item, region) : "";
  ReadOrigin(prompt_, db, "frmAddItem", sets);
  return wasLibrary != mbIsLibraryTechnology;
}

DialogTextsInput AddItemState::TextsInput(const std::string& region, bool hideForSingleRegion,
                                          bool originChosen) const {
  DialogTextsInput in;
  in.mode = m_nMode;
  in.libraryTechnology = mbIsLibraryTechnology;
  in.stochasticRule = TimesFamily() && component_ == "S";
  in.originChosen = originChosen;
  in.componentDescription = componentDescription_;
  in.item = modUtilities::TrimBlanks(oldItem_);
  in.editScenario = selection_.EditScenarioName();
  in.originScenario = oldScenario_;
  in.verb = copyWord_;
  in.regionPart = processes::RegionPart(oldRegion_, region, hideForSingleRegion);
  return in;
}

std::string AddItemState::CopiedComment() const {
  return processes::CopiedCommentText(componentDescription_, oldItem_, oldRegion_, oldScenario_,
                                      initialComment_);
}

// No mode gets OK without its set memberships. New needs complete units, Edit at least one
// difference from what was loaded, and Browse nothing more. An unknown mode keeps OK disabled.
bool AddItemState::IsOKEnabled(const OkInputs& in) const {
  if (!sets.MembershipsGiven()) return false;
  const bool entered = NameAndDescriptionEntered(component_, in.name, in.description);
  switch (m_nMode) {
    case items::kNewItem: return entered && units.AllUnitsComplete();
    case items::kEditItem:
      // The name and description must be filled even if only the comment changed. Changes in the
      // commodity grid count for library technologies alone.
      return entered && (in.comment != initialComment_ || in.name != oldItem_ || in.description != m_sDescription ||
                         sets.GroupFlags() != m_lIniGroupFlags || units.AnyUnitChanged() || in.localTechnologyTicked ||
                         (mbIsLibraryTechnology && in.ioCommoditiesChanged));
    case items::kBrowseItem: return true;
    case items::kMoveItem:
    case items::kCopyItem:
      // Copying or moving P1 from scenario A into A needs a new name, as it would otherwise land
      // on itself; into scenario B the name P1 may stay.
      return entered && (oldScenario_ != selection_.EditScenarioName() || in.name != oldItem_);
    case items::kEditDefaultUnits: return units.AllUnitsComplete() && units.AnyUnitChanged();
    default: return false;
  }
}

items::ItemDialogResult AddItemState::Result() const {
  items::ItemDialogResult result = CommonResult(sets.GroupFlags(), units.m_sCapUnitValue(), units.m_sIniCapUnitValue());
  result.m_bTechnologyData = m_bTechnologyData;
  result.LocalTechnologyChecked = LocalTechnologyChecked;
  result.m_nMode = m_nMode;
  return result;
}

// An exception leaves the block before Commit, so the guard undoes whatever part was written.
// m_bAdded is set only after the commit and stays untouched on failure.
bool AddItemState::SaveUnitDefaultsOnOK(dao::Database& db) {
  try {
    dao::TransactionGuard save(db);
    units.SaveUnitDefaults(db, sets.GroupFlags());
    save.Commit();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_, "Unexpected error in frmAddItem::SaveUnitDefaults: " + std::to_string(info.number) +
                                   " " + info.description);
    return false;
  }
  m_bAdded = true;
  return true;
}

// Decides whether a node may be selected. The commodity-group rule binds the dialog's own
// selections too, while the stochastic rule stops only the user's.
bool AddItemState::AcceptNodeClick(const selector::SetTreeNode& node, bool ownSelection) const {
  if (TimesFamily() && component_ == "D" && node.value != kTrueCommodityGroupNode) {
    // An unset treeVisible counts as not visible: the node is still refused, but silently.
    if (treeVisible && treeVisible())
      prompt_.Say("On the CommGroup tab, True Commodity Group is the only allowable Set Membership for New/Copy/Edit.",
                  ui::Buttons::OK, ui::Icon::Information, "Only True Commodity Group is allowed");
    return false;
  }
  // The dialog's own selection has to pass, or the stored item's node could not be shown in Edit
  // and Copy.
  if (component_ == "S" && !ownSelection && (m_nMode == items::kEditItem || m_nMode == items::kCopyItem)) {
    prompt_.Say("Changes to Set Memberships are not allowed when Copying/Editing a Stochastic Item.", ui::Buttons::OK,
                ui::Icon::Information, "Changes to Set Memberships not allowed");
    return false;
  }
  return true;
}

// The other family's time slices in a database whose YBAS and YNITE sets carry flags.
bool AddItemState::OtherFamilyTimeSliceRules() const {
  return !TimesFamily() && component_ == "W" && model_.Flags.FlexTSLAware;
}

bool AddItemState::BeforeEntryClick(const std::vector<selector::SetEntry>& entries, size_t index) const {
  // Only a click on an empty entry can tick it, so entries in another state pass without the YNITE
  // test.
  if (!OtherFamilyTimeSliceRules() || entries[index].state != selector::SetEntryState::Empty) return true;
  if (!modNewTimeSlice::YNITEOptionButtonIsSelected(prompt_, entries,
                                                    model_.OtherFamilyTimeSliceLevelFlags[kYniteLevel]))
    return true;
  prompt_.Say(
      "The YBAS checkbox is not appropriate when the YNITE radio button is selected. It may be appropriate when the "
      "YDAY radio button is selected.",
      ui::Buttons::OK, ui::Icon::Information);
  return false;
}

// Counterpart of BeforeEntryClick for the opposite order: there YNITE is already selected and a
// tick is refused, here YNITE has just been chosen and the YBAS tick is taken away.
void AddItemState::AfterEntryClick(std::vector<selector::SetEntry>& entries, size_t index) const {
  if (!OtherFamilyTimeSliceRules()) return;
  const std::int32_t ynite = model_.OtherFamilyTimeSliceLevelFlags[kYniteLevel];
  if (entries[index].key == selector::SetEntryKey(ynite) && entries[index].state == selector::SetEntryState::Chosen)
    modNewTimeSlice::SetYBASCheckboxToUnchecked(prompt_, entries, model_.OtherFamilyTimeSliceLevelFlags[kYbasLevel]);
}

// The first stored row decides when there are several, and the value is read only if a row exists.
// The component condition makes an item of another kind with the same name give false.
bool GetIsLibraryTechnology(dao::Database& db, const std::string& item, const std::string& region) {
  dao::Reader row = db.OpenReader(
      "SELECT IsLibraryTechnology FROM tblITEMS WHERE Item = ? AND Region = ? AND Component = 'T' ORDER BY rowid",
      {dao::Value(item), dao::Value(region)});
  return row.Next() && row.Get(0).ToBool();
}

}  // namespace itemdialog
