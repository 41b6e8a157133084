/*
 * Joins the copy dialogs and the quick copy and delete to the tab and model they work on. For the
 * across-scenarios dialog the set-up is written into a state object, the window runs modally over
 * it, and the choice is read back from the same object. That object is shared by all showings, so
 * the set-up fields are assigned anew each time. The quick routines describe the tab as plain
 * clusters, call the database routine and turn a false result into an exception.
 */
#include "copy/forms/copy_dialogs.h"

#include <QApplication>

#include "copy/across_scenarios.h"
#include "copy/copy_tables.h"
#include "copy/forms/frm_copy_move_across_scenarios.h"
#include "copy/forms/frm_copy_with_select_regions.h"
#include "copy/region_copy_port.h"
#include "core/reported_failure.h"
#include "database/open_model.h"
#include "selector/forms/c_selector.h"
#include "selector/tab_clusters.h"

namespace copyitems {

namespace {

// The dialog's values outlive its window, as the callers expect of the program's one instance.
AcrossScenariosDialog& DialogValues() {
  // Created at the first call and not reset afterwards: only the fields assigned in
  // ShowCopyMoveAcrossScenarios are replaced there for a new showing.
  static AcrossScenariosDialog values;
  return values;
}

// The selector's own cluster goes into the main fields, and the other clusters of its component,
// read from the database, into `furtherClusters`.
ScenarioCopyTab TabOf(dao::Database& db, const CSelector& selector, bool wholeItems) {
  ScenarioCopyTab tab{.itemPos = selector.ClusterItemPos(),
                      .cluster = selector.Cluster(),
                      .commGroupTab = selector.IsOnCommGroupTab(),
                      .wholeItems = wholeItems};
  for (const selector::TabCluster& cluster : selector::ReadTabClusters(db, selector.Component())) {
    const std::string position = std::to_string(cluster.itemPosition);
    // An entry is left out only when both position and cluster match. For a tab at position "1"
    // and cluster 3, the entry (1, 3) is skipped while (2, 3) and (1, 4) are added.
    if (position != tab.itemPos || cluster.parameterCluster != tab.cluster)
      tab.furtherClusters.push_back({position, cluster.parameterCluster});
  }
  return tab;
}

}  // namespace

items::CopyMoveAcrossScenariosChoice ShowCopyMoveAcrossScenarios(ui::Prompt& prompt, database::OpenModel& model,
                                                                 const items::CopyMoveAcrossScenariosSetup& setup) {
  AcrossScenariosDialog& values = DialogValues();
  values.SetOperation(setup.SetOperation);
  values.InitialOriginScenarioSelected = setup.InitialOriginScenarioSelected;
  values.InitialDestinationScenarioSelected = setup.InitialDestinationScenarioSelected;
  values.CopyDeclarationOnlyEnabled = setup.CopyDeclarationOnlyEnabled;
  values.SQLRegionItemsForSpreadRecordSource = setup.SQLRegionItemsForSpreadRecordSource;
  values.CSelm_s1 = setup.CSelm_s1;
  values.Component = setup.Component;
  frmCopyMoveAcrossScenarios window(prompt, database::DatabaseOf(model), model.ItemNameWidth, values,
                                    QApplication::activeWindow());
  // Qt does not call this by itself; without it the window would open with empty combos.
  window.Form_Activate();
  window.exec();
  // The scenarios are copied out after Cancel as well, so a caller must test `OKPressed` before
  // using them.
  return {.OKPressed = values.OKPressed(),
          .OriginScenarioSelected = values.OriginScenarioSelected,
          .DestinationScenarioSelected = values.DestinationScenarioSelected,
          .CopyDeclarationOnly = values.CopyDeclarationOnly};
}

RegionCopyResult RegionCopyWindow::ShowRegionCopyDialog(database::OpenModel& model, const RegionCopySetup& setup) {
  return frmCopyWithSelectRegions::Show(prompt_, model, setup);
}

// The clusters are read again at each call, so the copy follows the tab's component and cluster as
// they are at that moment.
void QuickCopyItemsOfTab(ui::Prompt& prompt, database::OpenModel& model, CSelector& selector, const std::string& origin,
                         const std::string& destination, const dao::BoundSql& selection, bool declarationOnly,
                         bool wholeItems) {
  dao::Database& db = database::DatabaseOf(model);
  if (!QuickCopyItemAcrossScenarios(prompt, db, CopyTablesOf(model), TabOf(db, selector, wholeItems), origin,
                                    destination, selection, declarationOnly))
    throw core::ReportedFailure();
}

// Only a move deletes, and it takes whole items.
void QuickDeleteItemsOfTab(ui::Prompt& prompt, database::OpenModel& model, CSelector& selector,
                           const std::string& scenario, const dao::BoundSql& selection) {
  dao::Database& db = database::DatabaseOf(model);
  // Raising on false keeps a move from going on as if the origin rows had been deleted.
  if (!QuickDeleteItemFromScenario(prompt, db, TabOf(db, selector, true), scenario, selection))
    throw core::ReportedFailure();
}

}  // namespace copyitems
