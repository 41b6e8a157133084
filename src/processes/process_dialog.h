#pragma once
// The TIMES process dialog without its window: what BeforeShow loads for the item and mode the
// item command gives, the set memberships, the commodity grids and the topology snapshots, the
// texts and control states of the mode, and the result the command's handler reads. The window
// (processes/forms/frm_add_item_times.h) shows this state and hands it the user's actions.

#include <cstdint>
#include <string>

#include "items/item_dialog.h"
#include "platform/dao/database.h"
#include "processes/commodity_grids.h"
#include "processes/process_dialog_texts.h"
#include "processes/process_units.h"
#include "processes/set_memberships.h"
#include "processes/topology_snapshot.h"

namespace processes {

class ProcessDialog {
 public:
  ProcessDialog();

  // BeforeShow's own steps: every result member cleared, the arguments kept, the component's
  // description looked up, the old item's flags and comment read in the old scenario (none in
  // New), and the units set to show the new item's defaults or the old item's units. The set group's flags (`lGroupFlag`) matter only to a copy's origins. Database
  // failures reach the caller.
  void BeforeShow(dao::Database& db, const std::string& sComponent, const std::string& sOldItem,
                  const std::string& sOldRegion, const std::string& sOldScenario, std::int32_t nMode,
                  std::int32_t lGroupFlag);
  // Edit and Browse: m_sDescription is the old item's description ("" for none or Null).
  void ReadDescription(dao::Database& db);
  // The set tree, with the starting node of the mode: in New the root when it is the only choice;
  // otherwise the node of the item's flags, its ticks shown.
  void PopulateSetTree(dao::Database& db);

  // The texts of the mode; `region` is the region combo's text.
  DialogTexts Texts(const std::string& region, bool hideForSingleRegion, bool originChosen) const;
  ModeControls Controls(bool hideForSingleRegion) const;

  // In New the chosen region becomes the dialog's region.
  void cboRegion_Click(const std::string& region);

  // Copy and Move: the option chosen sets the mode and the word the texts use.
  void SetCopyOrMove(bool move);
  // The origin scenario chosen: the scenario whose items are offered and read.
  void SetOldScenario(std::string scenario) { oldScenario_ = std::move(scenario); }
  // The origin item chosen (none: everything of the origin cleared): its description, comment and
  // set memberships in the origin scenario, the memberships shown in the set tree, and its units.
  void LoadOrigin(dao::Database& db, const std::string& item, const std::string& region);
  // The comment box's text for a copy: "" when the origin has no comment.
  std::string CopiedComment() const;
  std::int32_t OriginGroupFlags() const { return originGroupFlags_; }
  // The grids emptied and filled again for the old item, region and scenario, then the initial
  // snapshot taken; `processName` is the name box's text.
  void ReloadTopology(dao::Database& db, const std::string& processName);
  void LoadTopologyIntoGrids(dao::Database& db);
  void LoadPCGTicks(dao::Database& db);
  void cmdCancel_Click() { m_bAdded = false; }

  items::ItemDialogResult Result() const;
  bool LocalTechnologyChecked() const { return false; }  // its box stays disabled in this dialog
  std::int16_t ExitMode() const { return static_cast<std::int16_t>(m_nMode); }

  const std::string& Component() const { return component_; }
  const std::string& ComponentDescription() const { return componentDescription_; }
  const std::string& OldItem() const { return oldItem_; }
  const std::string& OldRegion() const { return oldRegion_; }
  const std::string& OldScenario() const { return oldScenario_; }
  const std::string& InitialComment() const { return initialComment_; }
  const std::string& CopyWord() const { return copyWord_; }
  bool IsNew() const { return m_nMode == items::kNewItem; }

  // The members the result handler reads, as the protocol names them.
  std::string m_sDescription;
  std::int32_t m_nMode = items::kNewItem;
  bool m_bAdded = false;
  std::string m_sOldScenario;
  std::string m_sOldItem;
  std::string m_sAddedItem;
  std::string m_sAddedItemDesc;
  std::string m_sAddedRegion;
  std::int32_t m_lIniGroupFlags = 0;
  bool m_bCopyDeclarationOnly = false;
  // True from the first activation of a showing until a successful OK has written everything.
  bool CancelPressed = false;
  // The retain option: rows of commodities no longer in the topology are kept.
  bool retainParamInstances = false;

  SetMemberships sets;
  ProcessUnits units;  // the set tree's node clicks lock, empty and refill them
  CommodityGrids grids;
  ProcessTopology topology;

 private:
  std::string component_;
  std::string componentDescription_;
  std::string oldItem_;
  std::string oldRegion_;
  std::string oldScenario_;
  std::string initialComment_;
  std::string copyWord_ = "Copy";
  std::int32_t originGroupFlags_ = 0;  // the tab's set group: the origins offered have its flags
};

// The region a New or Copy completed with OK was made in: the next New preselects it. It is kept
// for the run.
const std::string& RememberedRegion();
void KeepRememberedRegion(std::string region);

}  // namespace processes
