/*
 * Keeps the state behind the process dialog and gives the window its texts, control states and
 * result. BeforeShow must come first: it stores the item, region, scenario and mode that the later
 * steps read. LoadOrigin replaces the item and region in place, so the comment for a copy and the
 * topology loaders then work on the chosen origin. Result gathers the dialog's own members with
 * the current values of the set memberships and the units.
 */
#include "processes/process_dialog.h"

#include "core/component_lookups.h"
#include "core/item_lookups.h"
#include "core/program_state.h"
#include "core/text_helpers.h"
#include "platform/dao/recordset.h"
#include "processes/item_lookups.h"
#include "processes/process_topology_load.h"

namespace processes {

ProcessDialog::ProcessDialog() : sets(ProcessSetPolicy()) {}

void ProcessDialog::BeforeShow(dao::Database& db, const std::string& sComponent, const std::string& sOldItem,
                               const std::string& sOldRegion, const std::string& sOldScenario, std::int32_t nMode,
                               std::int32_t lGroupFlag) {
  // A close box after an earlier success must not hand the caller its results again.
  m_sDescription.clear();
  m_bAdded = false;
  m_sOldScenario.clear();
  m_sOldItem.clear();
  m_sAddedItem.clear();
  m_sAddedItemDesc.clear();
  m_sAddedRegion.clear();
  m_bCopyDeclarationOnly = false;

  component_ = sComponent;
  oldItem_ = sOldItem;
  oldRegion_ = sOldRegion;
  oldScenario_ = sOldScenario;
  m_nMode = nMode;
  originGroupFlags_ = lGroupFlag;
  // Every mode other than Move gets the word "Copy", New and Edit included.
  copyWord_ = nMode == items::kMoveItem ? "Move" : "Copy";
  componentDescription_ = modUtilities::TrimBlanks(basGlob::GetComponentDescription(component_));

  const FlagsAndComment found = ReadFlagsAndComment(db, sOldScenario, sOldItem, sOldRegion);
  // The flags as read are kept here and also given to the sets as their starting value. Result
  // later hands out both, the sets' current flags and these initial ones, so its reader can
  // compare them.
  m_lIniGroupFlags = found.groupFlags;
  initialComment_ = found.comment;
  sets.SetCurrentGroupFlags(m_lIniGroupFlags);
  // IsNew() looks at m_nMode, so the mode has to be stored before this call.
  units.SetItem(IsNew(), component_, oldItem_, oldRegion_);
  units.AttachTo(sets, db);
}

void ProcessDialog::ReadDescription(dao::Database& db) {
  dao::Reader row = db.OpenReader("SELECT Description FROM tblITEMS WHERE Item = ? AND Region = ?",
                                  {dao::Value(oldItem_), dao::Value(oldRegion_)});
  m_sDescription = row.Next() ? row.Get(0).TextOr() : "";
}

void ProcessDialog::PopulateSetTree(dao::Database& db) {
  sets.PopulateSetTree(db, component_);
  if (IsNew())
    sets.SelectRootSetNodeIfLeaf();
  else
    sets.ShowItemFlags(m_lIniGroupFlags);
}

DialogTexts ProcessDialog::Texts(const std::string& region, bool hideForSingleRegion, bool originChosen) const {
  DialogTextsInput in;
  in.mode = m_nMode;
  in.componentDescription = componentDescription_;
  in.item = modUtilities::TrimBlanks(oldItem_);
  in.regionPart = RegionPart(oldRegion_, region, hideForSingleRegion);
  in.editScenario = core::State().EditScenarioName;
  in.oldScenario = oldScenario_;
  in.copyWord = copyWord_;
  in.originChosen = originChosen;
  return PrepareDialogTexts(in);
}

ModeControls ProcessDialog::Controls(bool hideForSingleRegion) const {
  return ModeControlsFor(m_nMode, hideForSingleRegion, core::State().EditScenarioName);
}

void ProcessDialog::cboRegion_Click(const std::string& region) {
  // In the other modes oldRegion_ is part of the key by which the existing item is read, so a
  // click in the combo must leave it alone.
  if (IsNew()) oldRegion_ = region;
}

// Changes just the mode and the word. The origin already loaded stays as it is, and the new word
// reaches the window when Texts is asked for again.
void ProcessDialog::SetCopyOrMove(bool move) {
  m_nMode = move ? items::kMoveItem : items::kCopyItem;
  copyWord_ = move ? "Move" : "Copy";
}

void ProcessDialog::LoadOrigin(dao::Database& db, const std::string& item, const std::string& region) {
  oldItem_ = item;
  oldRegion_ = region;
  if (item.empty()) {
    m_sDescription.clear();
    initialComment_.clear();
    m_lIniGroupFlags = 0;
    sets.SetCurrentGroupFlags(0);
    sets.ClearSetList();
    sets.SelectRootSetNodeIfLeaf();
    return;
  }
  m_sDescription = ListUtils::GetItemDescription(item, region);
  // The comment and the flags are read in oldScenario_, so a newly chosen scenario has to be set
  // with SetOldScenario before the origin is loaded.
  initialComment_ = GetComment(db, "frmAddItemTIMES", oldScenario_, item, region);
  m_lIniGroupFlags = ListUtils::GetItemGroupFlags(oldScenario_, item, region);
  // An origin is an existing item, hence false here, where BeforeShow passes IsNew().
  units.SetItem(false, component_, item, region);
  sets.ShowItemFlags(m_lIniGroupFlags);
}

std::string ProcessDialog::CopiedComment() const {
  return CopiedCommentText(componentDescription_, oldItem_, oldRegion_, oldScenario_, initialComment_);
}

// The snapshot comes last because it records the grids as they stand. Taken before the rows and
// ticks are loaded, it would make the loading itself look like a change by the user.
void ProcessDialog::ReloadTopology(dao::Database& db, const std::string& processName) {
  LoadTopologyIntoGrids(db);
  LoadPCGTicks(db);
  topology.TakeTopologySnapshot(true, grids, processName, oldItem_);
}

void ProcessDialog::LoadTopologyIntoGrids(dao::Database& db) {
  // The namespace is needed: inside the class the bare name finds this member, which hides the
  // free function.
  processes::LoadTopologyIntoGrids(db, grids, {oldItem_, oldRegion_, oldScenario_});
}

void ProcessDialog::LoadPCGTicks(dao::Database& db) { processes::LoadPCGTicks(db, grids, {oldItem_, oldRegion_, oldScenario_}); }

items::ItemDialogResult ProcessDialog::Result() const {
  items::ItemDialogResult result;
  result.m_sOldItem = m_sOldItem;
  result.m_sDescription = m_sDescription;
  result.m_sAddedItem = m_sAddedItem;
  result.m_sAddedItemDesc = m_sAddedItemDesc;
  result.m_sAddedRegion = m_sAddedRegion;
  result.m_lGroupFlags = sets.GroupFlags();
  result.m_lIniGroupFlags = m_lIniGroupFlags;
  result.m_sCapUnitValue = units.m_sCapUnitValue();
  result.m_sIniCapUnitValue = units.m_sIniCapUnitValue();
  result.m_sOldScenario = m_sOldScenario;
  result.m_bCopyDeclarationOnly = m_bCopyDeclarationOnly;
  result.LocalTechnologyChecked = LocalTechnologyChecked();
  return result;
}

namespace {

std::string& Remembered() {
  // A local static is built on first use and lives until the program ends, so both functions below
  // work on one string. It is empty until a region has been kept.
  static std::string region;
  return region;
}

}  // namespace

const std::string& RememberedRegion() { return Remembered(); }
void KeepRememberedRegion(std::string region) { Remembered() = std::move(region); }

}  // namespace processes
