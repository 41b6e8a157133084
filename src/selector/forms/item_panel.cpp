/*
 * Makes, finds and deletes the controls that share one index in the data page. MakeItemPanel lays
 * out a temporary form and moves its controls into the page under indexed names, and FindItemPanel
 * gets them back by the same names, so the names are the only link between the two. The page owns
 * the controls until UnloadItemPanel deletes them.
 */
#include "selector/forms/item_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTreeWidget>

#include "ui_item_panel.h"
#include "widgets/indexed_names.h"

namespace selector {

namespace {

using widgets::IndexedQName;

// Moves a control of the form into the data page under its array member's name.
template <class T>
T* Take(T* control, QWidget* dataPage, int index, const QWidget* designed) {
  // The new parent takes ownership, so the control survives the temporary form it was laid out on.
  control->setParent(dataPage);
  control->setObjectName(IndexedQName(control->objectName(), index));
  if (designed) {
    control->setGeometry(designed->geometry());
    // isHidden tells whether the control itself was hidden; isVisible would also be false whenever
    // the page is not on screen.
    control->setVisible(!designed->isHidden());
  }
  return control;
}

}  // namespace

ItemPanel MakeItemPanel(QWidget* dataPage, int index, const ItemPanel* design) {
  // Destroyed on return with whatever is still its child, so a control added to the form must be
  // taken into the page too.
  QWidget form;
  Ui::ItemPanel ui;
  ui.setupUi(&form);
  const auto designed = [design](auto member) -> const QWidget* { return design ? design->*member : nullptr; };
  ItemPanel panel;
  panel.fraItemsFilter = Take(ui.fraItemsFilter, dataPage, index, designed(&ItemPanel::fraItemsFilter));
  panel.cboFilterType = Take(ui.cboFilterType, dataPage, index, designed(&ItemPanel::cboFilterType));
  panel.cboGroups = Take(ui.cboGroups, dataPage, index, designed(&ItemPanel::cboGroups));
  panel.lvItems = Take(ui.lvItems, dataPage, index, designed(&ItemPanel::lvItems));
  panel.cboCluster = Take(ui.cboCluster, dataPage, index, designed(&ItemPanel::cboCluster));
  // The option buttons move with their frame as its children, so they only need their indexed
  // names; Take would pull them out of the frame.
  panel.optSetsFilter = ui.optSetsFilter;
  panel.optNamedFilter = ui.optNamedFilter;
  for (QRadioButton* option : {panel.optSetsFilter, panel.optNamedFilter})
    option->setObjectName(IndexedQName(option->objectName(), index));
  return panel;
}

// A control that is not found leaves a null pointer in the panel.
ItemPanel FindItemPanel(const QWidget* dataPage, int index) {
  const auto member = [index](const char* array) { return IndexedQName(array, index); };
  ItemPanel panel;
  panel.lvItems = dataPage->findChild<QTreeWidget*>(member("lvItems"));
  panel.cboCluster = dataPage->findChild<QComboBox*>(member("cboCluster"));
  panel.cboFilterType = dataPage->findChild<QComboBox*>(member("cboFilterType"));
  panel.fraItemsFilter = dataPage->findChild<QGroupBox*>(member("fraItemsFilter"));
  panel.optSetsFilter = dataPage->findChild<QRadioButton*>(member("optSetsFilter"));
  panel.optNamedFilter = dataPage->findChild<QRadioButton*>(member("optNamedFilter"));
  panel.cboGroups = dataPage->findChild<QComboBox*>(member("cboGroups"));
  return panel;
}

void UnloadItemPanel(const ItemPanel& panel) {
  delete panel.lvItems;
  delete panel.cboCluster;
  delete panel.cboFilterType;
  delete panel.fraItemsFilter;  // with its option buttons
  delete panel.cboGroups;
}

}  // namespace selector
