#pragma once
// The controls of one selector's item panel, member `index` of the data page's control arrays:
// the item list lvItems(i), the cluster combo cboCluster(i), the filter-type combo
// cboFilterType(i) (kept hidden), the frame fraItemsFilter(i) with the option buttons
// optSetsFilter(i) ("Sets") and optNamedFilter(i) ("Named"), and the groups combo cboGroups(i).
// Member 0 is part of the window's design and stays for the window's life; the others are made
// when a database's tabs are built, in the places member 0 has then.

class QComboBox;
class QGroupBox;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace selector {

struct ItemPanel {
  QTreeWidget* lvItems = nullptr;
  QComboBox* cboCluster = nullptr;
  QComboBox* cboFilterType = nullptr;
  QGroupBox* fraItemsFilter = nullptr;
  QRadioButton* optSetsFilter = nullptr;
  QRadioButton* optNamedFilter = nullptr;
  QComboBox* cboGroups = nullptr;
};

// Makes member `index` in the data page, in its designed places; a member after the first takes
// the places and visibility of `design` (member 0).
ItemPanel MakeItemPanel(QWidget* dataPage, int index, const ItemPanel* design = nullptr);
// Member `index` as it stands in the data page.
ItemPanel FindItemPanel(const QWidget* dataPage, int index);
// Deletes the member's controls.
void UnloadItemPanel(const ItemPanel& panel);

}  // namespace selector
