#include "shell/home_pages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "grid/forms/sheet_grid_view.h"
#include "scenarios/list_rows.h"
#include "selector/forms/item_panel.h"
#include "shell/home_layout.h"
#include "widgets/twips.h"

namespace shell {

namespace {

using widgets::Pixels;

void Place(QWidget* widget, const Box& twips) {
  widget->setGeometry(Pixels(twips.left), Pixels(twips.top), Pixels(twips.width), Pixels(twips.height));
}

template <class T>
T* Make(QWidget* parent, const char* name, const Box& twips) {
  auto* widget = new T(parent);
  widget->setObjectName(name);
  Place(widget, twips);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int width, int top = 0) {
  auto* button = Make<QPushButton>(parent, name, {0, top, width, design::buttonHeight});
  button->setText(caption);
  return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, const Box& twips) {
  auto* label = Make<QLabel>(parent, name, twips);
  label->setText(caption);
  return label;
}

QTreeWidget* List(QWidget* parent, const char* name, const Box& twips, const QStringList& columns) {
  auto* list = Make<QTreeWidget>(parent, name, twips);
  list->setHeaderLabels(columns);
  list->setIconSize(QSize(16, 16));
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return list;
}

// The column captions of a list of the home page.
QStringList Columns(const char* list) {
  QStringList captions;
  for (const std::string& caption : scenarios::ColumnsOf(list)) captions << QString::fromStdString(caption);
  return captions;
}

// The four buttons that move rows between a list and its selected list.
void MoveButtons(QWidget* frame, const char* add, const char* addAll, const char* remove, const char* removeAll) {
  const char* names[] = {add, addAll, remove, removeAll};
  const char* captions[] = {">", ">>", "<", "<<"};
  for (int i = 0; i < 4; ++i) {
    auto* button = Make<QPushButton>(frame, names[i], {0, design::moveButtonTops[i], design::moveButtonSize,
                                                       design::moveButtonSize});
    button->setText(captions[i]);
  }
}

QAction* ToolbarButton(QToolBar* toolbar, const char* key, QStyle::StandardPixmap icon, const char* tip) {
  QAction* action = toolbar->addAction(QApplication::style()->standardIcon(icon), tip);
  action->setObjectName(key);
  action->setToolTip(tip);
  return action;
}

QFrame* Line(QWidget* parent, const char* name, QFrame::Shadow shadow) {
  auto* line = Make<QFrame>(parent, name, {30, 0, 0, design::lineHeight});
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(shadow);
  return line;
}

}  // namespace

void BuildToolbarRow(QWidget* client) {
  auto* toolbar = Make<QToolBar>(client, "tbToolbar", design::tbToolbar);
  toolbar->setIconSize(QSize(16, 16));
  ToolbarButton(toolbar, "keyOpenDatabase", QStyle::SP_DialogOpenButton, "Open Database");
  // The other buttons act on the data page: the program starts on the home page, where they are
  // disabled until the data page is shown.
  const auto dataPageButton = [toolbar](const char* key, QStyle::StandardPixmap icon, const char* tip) {
    QAction* action = ToolbarButton(toolbar, key, icon, tip);
    action->setEnabled(false);
    return action;
  };
  dataPageButton("keyHome", QStyle::SP_DirHomeIcon, "Home Screen");
  toolbar->addSeparator();
  dataPageButton("keyChart", QStyle::SP_FileDialogContentsView, "Chart");
  dataPageButton("keyExcel", QStyle::SP_FileDialogDetailedView, "Chart With Excel");
  dataPageButton("keyExcelExport", QStyle::SP_FileDialogInfoView, "Analyze With Excel");
  toolbar->addSeparator();
  dataPageButton("keySort", QStyle::SP_ArrowDown, "Advanced Sorting");
  dataPageButton("keyFilterForm", QStyle::SP_FileDialogListView, "TS and TID Filter Form...");
  dataPageButton("keyFilter", QStyle::SP_DialogApplyButton, "Apply Filter")->setCheckable(true);

  Make<QPushButton>(client, "cmdRegionManagement", {3600, 45, 2100, 345})->setText("Region Management");
  Make<QPushButton>(client, "cmdBatchManagement", {5760, 45, 2100, 345})->setText("Batch Management");
  Make<QComboBox>(client, "cboHomeBrowseWhere", {3600, 45, 1500, 315})->setVisible(false);
  Make<QComboBox>(client, "cboHomeDisplayWhat", {5160, 45, 1800, 315})->setVisible(false);
  Make<QComboBox>(client, "cboDisplayParams", {7020, 45, 2400, 315})->setVisible(false);
  auto* regionsFilter = Make<QPushButton>(client, "cmdRegionsSubset", {9480, 45, 1500, 315});
  regionsFilter->setText("Regions Filter...");
  regionsFilter->setToolTip("Select regions whose data will be displayed");
  regionsFilter->setVisible(false);

  Line(client, "linMenuShadow", QFrame::Sunken);
  Line(client, "linMenuLight", QFrame::Plain);
  Line(client, "linToolbarShadow", QFrame::Sunken);
  Line(client, "linToolbarLight", QFrame::Plain);
}

void BuildHomePage(QWidget* client) {
  auto* home = Make<QWidget>(client, "mfraHome", design::mfraHome);

  auto* scenarioFrame = Make<QGroupBox>(home, "fraScenarios", design::fraScenarios);
  scenarioFrame->setTitle("Data Management");
  List(scenarioFrame, scenarios::kScenarioList, design::lvScenarios, Columns(scenarios::kScenarioList));
  List(scenarioFrame, scenarios::kSelectedScenarioList, design::lvSelectedScenarios,
       Columns(scenarios::kSelectedScenarioList));
  Label(scenarioFrame, "lblScenarios", "Scenarios:", {0, 0, design::labelWidth, design::labelHeight});
  Label(scenarioFrame, "lblSelectedScenarios", "Selected Scenarios:", {0, 0, design::labelWidth, design::labelHeight});
  MoveButtons(scenarioFrame, "cmdAddScen", "cmdAddAllScen", "cmdRemoveScen", "cmdRemoveAllScen");
  Button(scenarioFrame, "cmdHomeCreateScen", "New...", design::smallButtonWidth);
  Button(scenarioFrame, "cmdHomeCopyScen", "Copy ...", design::smallButtonWidth);
  Button(scenarioFrame, "cmdHomeDeleteScen", "Delete", design::smallButtonWidth);
  Button(scenarioFrame, "cmdHomeEditScen", "Edit...", design::smallButtonWidth);
  Button(scenarioFrame, "cmdHomeDataBrowse", "Browse Data", design::wideButtonWidth);
  Button(scenarioFrame, "cmdHomeDataEdit", "Edit Data", design::wideButtonWidth);
  Button(scenarioFrame, "cmdHomeRunModel", "Run Model...", design::wideButtonWidth);
  Button(scenarioFrame, "cmdHomeBatchRun", "Batch Run...", design::wideButtonWidth);

  auto* caseFrame = Make<QGroupBox>(home, "fraCases", design::fraCases);
  caseFrame->setTitle("Results Management");
  List(caseFrame, scenarios::kCaseList, design::lvCases, Columns(scenarios::kCaseList));
  List(caseFrame, scenarios::kSelectedCaseList, design::lvSelectedCases, Columns(scenarios::kSelectedCaseList));
  Label(caseFrame, "lblCases", "Cases:", {0, 0, design::labelWidth, design::labelHeight});
  Label(caseFrame, "lblSelectedCases", "Selected Cases:", {0, 0, design::labelWidth, design::labelHeight});
  MoveButtons(caseFrame, "cmdAddCase", "cmdAddAllCase", "cmdRemoveCase", "cmdRemoveAllCase");
  Button(caseFrame, "cmdEditCase(0)", "New...", design::smallButtonWidth);
  Button(caseFrame, "cmdEditCase(1)", "Copy ...", design::smallButtonWidth);
  Button(caseFrame, "cmdEditCase(2)", "Delete...", design::smallButtonWidth);
  Button(caseFrame, "cmdEditCase(3)", "Edit...", design::smallButtonWidth);
  Button(caseFrame, "cmdHomeImportCase", "Import...", design::smallButtonWidth);
  Button(caseFrame, "cmdViewLst", "View LST", design::smallButtonWidth);
  Button(caseFrame, "cmdViewQC", "View QC", design::smallButtonWidth);
  Button(caseFrame, "cmdHomeResults", "Results", design::wideButtonWidth);
  Button(caseFrame, "cmdHomeResultsData", "Results (tab)", design::wideButtonWidth);
  Button(caseFrame, "cmdHomeSyncScen", "Sync. Scen.", design::wideButtonWidth);
}

void BuildDataPage(QWidget* client) {
  auto* tabs = Make<QTabWidget>(client, "tabDataTabs", design::tabDataTabs);
  tabs->setVisible(false);
  // The choosers of the special tabs stand in the row of the tab captions, right of the tabs.
  auto* choosers = new QWidget;
  choosers->setObjectName("fraChangeGroup");
  auto* chooserRow = new QHBoxLayout(choosers);
  chooserRow->setContentsMargins(0, 0, 0, 0);
  auto* chooser = new QComboBox;
  chooser->setObjectName("cboChangeGroup(0)");
  chooser->setVisible(false);
  chooserRow->addWidget(chooser);
  tabs->setCornerWidget(choosers);
  auto* data = Make<QWidget>(client, "fraData", design::fraData);
  data->setVisible(false);

  const selector::ItemPanel panel = selector::MakeItemPanel(data, 0);
  Place(panel.fraItemsFilter, design::fraItemsFilter);
  Place(panel.cboFilterType, design::cboFilterType);
  Place(panel.cboGroups, design::cboGroups);
  Place(panel.lvItems, design::lvItems);
  Place(panel.cboCluster, design::cboCluster);
  Button(data, "cmdEnhanceSubsetItems", "Sets Filter...", design::cmdEnhanceSubsetItems.width,
         design::cmdEnhanceSubsetItems.top);
  Button(data, "cmdEditNamedFilter", "Named Filter...", design::cmdEditNamedFilter.width,
         design::cmdEditNamedFilter.top);

  auto* item = Make<QGroupBox>(data, "fraItem", design::fraItem);
  item->setTitle("Item Management");
  struct ItemButton {
    const char* name;
    const char* caption;
    Box place;
  };
  const ItemButton itemButtons[] = {
      {"cmdCreate", "New...", {90, 240, 960, 315}},          {"cmdCopy", "Copy...", {1095, 240, 960, 315}},
      {"cmdDelete", "Delete", {2100, 240, 960, 315}},        {"cmdEdit", "Edit...", {90, 600, 960, 315}},
      {"cmdBrowse", "Browse", {1095, 600, 960, 315}},        {"cmdMove", "Move...", {2100, 600, 960, 315}},
      {"cmdItemInfo", "Sets?", {90, 960, 960, 315}},         {"cmdRES", "RES", {1095, 960, 960, 315}},
      {"cmdSelectAll", "Select All Items", {90, 1320, 1965, 315}},
  };
  for (const ItemButton& each : itemButtons) Make<QPushButton>(item, each.name, each.place)->setText(each.caption);
  Label(item, "lblItemName", "", {90, 1650, 2970, 450});

  Label(data, "lblSubset", "Subset Parameters:", design::lblSubset);
  Make<QComboBox>(data, "cboTypeData", design::cboTypeData);
  Make<QPushButton>(data, "cmdClusterInfo", design::cmdClusterInfo)->setText("?");
  Make<grid::SheetGridView>(data, "vasT", design::vasT);
  Make<grid::SheetGridView>(data, "vasTID", design::vasTID);
}

}  // namespace shell
