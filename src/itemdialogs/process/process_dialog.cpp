/*
 * Holds the process dialog's state and passes the work on to its parts: set memberships, units,
 * grids and topology. BeforeShow must come first, because the later loads and texts read the item,
 * region, scenario and mode it keeps. LoadOrigin replaces the old item and region for a copy or
 * move, and ReloadTopology then fills the grids for whatever item is current. Result gathers the
 * outcome at the end.
 */
#include "itemdialogs/process/process_dialog.h"

#include <utility>

#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "itemdialogs/item_lookups.h"
#include "itemdialogs/mode_captions.h"
#include "itemdialogs/process/process_topology_load.h"
#include "platform/dao/recordset.h"

namespace processes {

ProcessDialog::ProcessDialog(ui::Prompt& prompt, std::string capacityParameter, const scenarios::Selection& selection)
    : sets(prompt, ProcessSetPolicy()),
      units(prompt, std::move(capacityParameter), selection),
      grids(prompt),
      prompt_(prompt) {}

// KeepArguments comes first, since the flags, IsNew() and the old item's fields used below are set
// from its arguments. The editable scenario is kept as well, because LoadOrigin needs it again for
// another item.
void ProcessDialog::BeforeShow(const database::OpenModel& model, const std::string& editScenario,
                               const std::string& sComponent, const std::string& sOldItem,
                               const std::string& sOldRegion, const std::string& sOldScenario, std::int32_t nMode,
                               std::int32_t lGroupFlag) {
  KeepArguments(model, sComponent, sOldItem, sOldRegion, sOldScenario, nMode, lGroupFlag);
  sets.SetCurrentGroupFlags(m_lIniGroupFlags);
  editScenario_ = editScenario;
  units.SetItem(IsNew(), component_, oldItem_, oldRegion_, editScenario_, CapacityValueScenario());
  units.AttachTo(sets, database::DatabaseOf(model));
}

// The values are bound as parameters, so a quote in an item name cannot break the query. Only the
// first row is read.
void ProcessDialog::ReadDescription(dao::Database& db) {
  dao::Reader row = db.OpenReader("SELECT Description FROM tblITEMS WHERE Item = ? AND Region = ?",
                                  {dao::Value(oldItem_), dao::Value(oldRegion_)});
  m_sDescription = row.Next() ? row.Get(0).TextOr() : "";
}

// The tree must be filled before a node can be selected or the item's flags shown in it.
void ProcessDialog::PopulateSetTree(const database::OpenModel& model) {
  sets.PopulateSetTree(model, component_);
  if (IsNew())
    sets.SelectRootSetNodeIfLeaf();
  else
    sets.ShowItemFlags(m_lIniGroupFlags);
}

DialogTexts ProcessDialog::Texts(const std::string& region, bool hideForSingleRegion, bool originChosen,
                                 const std::string& editScenario) const {
  DialogTextsInput in;
  in.mode = m_nMode;
  in.componentDescription = componentDescription_;
  in.item = modUtilities::TrimBlanks(oldItem_);
  in.regionPart = RegionPart(oldRegion_, region, hideForSingleRegion);
  in.editScenario = editScenario;
  in.oldScenario = oldScenario_;
  in.copyWord = copyWord_;
  in.originChosen = originChosen;
  return PrepareDialogTexts(in);
}

ModeControls ProcessDialog::Controls(bool hideForSingleRegion, const std::string& editScenario) const {
  return ModeControlsFor(m_nMode, hideForSingleRegion, editScenario);
}

// The old item and region are replaced even when the item is empty, so later texts and grid loads
// no longer refer to the earlier origin.
void ProcessDialog::LoadOrigin(dao::Database& db, const std::string& item, const std::string& region) {
  oldItem_ = item;
  oldRegion_ = region;
  if (item.empty()) {
    ForgetOrigin(sets);
    return;
  }
  // An origin is a stored item, hence false for new. The units learn of it before ReadOrigin works
  // on the sets, because they are attached to the set tree, whose node clicks refill them.
  units.SetItem(false, component_, item, region, editScenario_, CapacityValueScenario());
  ReadOrigin(prompt_, db, "frmAddItemTIMES", sets);
}

std::string ProcessDialog::CopiedComment() const {
  return CopiedCommentText(componentDescription_, oldItem_, oldRegion_, oldScenario_, initialComment_);
}

// The order matters: ticks need the rows they belong to, and the snapshot must see both to serve
// as the starting state.
void ProcessDialog::ReloadTopology(dao::Database& db, const std::string& processName) {
  LoadTopologyIntoGrids(db);
  LoadPCGTicks(db);
  topology.TakeTopologySnapshot(true, grids, processName, oldItem_);
}

void ProcessDialog::LoadTopologyIntoGrids(dao::Database& db) {
  // The qualified name reaches the free function; unqualified, the member of the same name would
  // hide it.
  processes::LoadTopologyIntoGrids(db, grids, {oldItem_, oldRegion_, oldScenario_});
}

void ProcessDialog::LoadPCGTicks(dao::Database& db) { processes::LoadPCGTicks(db, grids, {oldItem_, oldRegion_, oldScenario_}); }

items::ItemDialogResult ProcessDialog::Result() const {
  items::ItemDialogResult result = CommonResult(sets.GroupFlags(), units.m_sCapUnitValue(), units.m_sIniCapUnitValue());
  result.LocalTechnologyChecked = LocalTechnologyChecked();
  result.commodityGroupsChanged = commodityGroupsChanged;
  return result;
}

namespace {

// One string shared by all dialogs of the run, created on first use and empty until
// KeepRememberedRegion is called.
std::string& Remembered() {
  static std::string region;
  return region;
}

}  // namespace

const std::string& RememberedRegion() { return Remembered(); }
void KeepRememberedRegion(std::string region) { Remembered() = std::move(region); }

}  // namespace processes
