#pragma once
// The TIMES process dialog without its window: what BeforeShow loads for the item and mode the
// item command gives, the set memberships, the commodity grids and the topology snapshots, the
// texts and control states of the mode, and the result the command's handler reads. The window
// (itemdialogs/process/forms/frm_add_item_times.h) shows this state and hands it the user's actions.

#include <cstdint>
#include <string>

#include "itemdialogs/item_dialog_model.h"
#include "itemdialogs/process/commodity_grids.h"
#include "itemdialogs/process/process_dialog_texts.h"
#include "itemdialogs/process/topology_snapshot.h"
#include "itemdialogs/process_units.h"
#include "itemdialogs/set_memberships.h"
#include "items/item_dialog.h"
#include "platform/dao/database.h"

namespace processes {

class ProcessDialog : public ItemDialogModel {
 public:
  // The units show a stored process's factor of `capacityParameter`, the family's, in the
  // selection's editable scenario. The dialog speaks through `prompt`.
  ProcessDialog(ui::Prompt& prompt, std::string capacityParameter, const scenarios::Selection& selection);

  // BeforeShow's own steps: the shared ones (ItemDialogModel::KeepArguments), then the units set to
  // show the new item's defaults or the old item's units, edited in `editScenario`. The set group's
  // flags (`lGroupFlag`) matter only to a copy's origins. Database failures reach the caller.
  void BeforeShow(const database::OpenModel& model, const std::string& editScenario, const std::string& sComponent,
                  const std::string& sOldItem, const std::string& sOldRegion, const std::string& sOldScenario,
                  std::int32_t nMode, std::int32_t lGroupFlag);
  // Edit and Browse: m_sDescription is the old item's description ("" for none or Null).
  void ReadDescription(dao::Database& db);
  // The set tree, with the starting node of the mode: in New the root when it is the only choice;
  // otherwise the node of the item's flags, its ticks shown.
  void PopulateSetTree(const database::OpenModel& model);

  // The texts of the mode; `region` is the region combo's text, `editScenario` the selection's
  // editable scenario.
  DialogTexts Texts(const std::string& region, bool hideForSingleRegion, bool originChosen,
                    const std::string& editScenario) const;
  ModeControls Controls(bool hideForSingleRegion, const std::string& editScenario) const;

  // The origin item chosen (none: everything of the origin cleared): its description, comment and
  // set memberships in the origin scenario, the memberships shown in the set tree, and its units.
  void LoadOrigin(dao::Database& db, const std::string& item, const std::string& region);
  // The comment box's text for a copy: "" when the origin has no comment.
  std::string CopiedComment() const;
  // The grids emptied and filled again for the old item, region and scenario, then the initial
  // snapshot taken; `processName` is the name box's text.
  void ReloadTopology(dao::Database& db, const std::string& processName);
  void LoadTopologyIntoGrids(dao::Database& db);
  void LoadPCGTicks(dao::Database& db);

  items::ItemDialogResult Result() const;
  bool LocalTechnologyChecked() const { return false; }  // its box stays disabled in this dialog
  std::int16_t ExitMode() const { return static_cast<std::int16_t>(m_nMode); }

  // The retain option: rows of commodities no longer in the topology are kept.
  bool retainParamInstances = false;
  // The last successful OK wrote a commodity group of the process's PCG.
  bool commodityGroupsChanged = false;

  SetMemberships sets;
  ProcessUnits units;  // the set tree's node clicks lock, empty and refill them
  CommodityGrids grids;
  ProcessTopology topology;

 private:
  ui::Prompt& prompt_;
  std::string editScenario_;  // given to BeforeShow
};

// The region a New or Copy completed with OK was made in: the next New preselects it. It is kept
// for the run.
const std::string& RememberedRegion();
void KeepRememberedRegion(std::string region);

}  // namespace processes
