// What the selector hands to the printouts of its tab.
#include <QComboBox>
#include <QTreeWidget>

#include "scenarios/selection/selection.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "widgets/list_views.h"

selector::PrintoutInputs CSelector::PrintoutInputsOfTab() const {
  selector::PrintoutInputs inputs;
  inputs.component = Component();
  inputs.componentDescription = ComponentDescription();
  inputs.setDescription = m_cboGroups->currentText().toStdString();
  // Is -1 when the combo has no current entry, which keeps that case apart from a flag of 0.
  inputs.setFlag = Group();
  inputs.parameterTab = IsOnParameterTab();
  inputs.sortByRegion = SortByRegion();
  // Selected rows are taken from the tree itself and not from the last collected selection, so the
  // keys come in the order of the list. Without rows the vector stays empty, and only the settings
  // of the tab are handed over.
  if (mbHasItems) {
    for (int i = 0; i < mlvItems->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = mlvItems->topLevelItem(i);
      if (row->isSelected()) inputs.selectedItemRegions.push_back(ListUtils::ItemKey(row));
    }
  }
  inputs.firstCluster = Cluster();
  inputs.itemPosition = ClusterItemPos();
  selector::TakeProgramWideInputs(inputs, m_frmHome.Model(), m_frmHome.ProgramSettings(), m_frmHome.DataMode(),
                                  m_frmHome.Selection().SelectedScenarioNames());
  return inputs;
}
