/*
 * Gives the main window's controls their designed geometry and builds the data page in code.
 * Positions are boxes in twips, turned into pixels by Place, which the other helpers go through.
 * FinishToolbarRow and FinishHomePage work on widgets the form has already created, while
 * BuildDataPage creates its own under the client widget and returns pointers to those needed
 * later. The form must therefore be set up before the first two are called.
 */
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

#include <initializer_list>
#include <string>
#include <utility>

#include "grid/forms/sheet_grid_view.h"
#include "scenarios/list_rows.h"
#include "selector/forms/item_panel.h"
#include "shell/home_layout.h"
#include "ui_frmHome.h"
#include "widgets/twips.h"

namespace shell {

namespace {

using widgets::Pixels;

// Coordinates are relative to the widget's parent, as setGeometry takes them, so a box inside a
// frame counts from that frame's corner.
void Place(QWidget* widget, const Box& twips) {
  widget->setGeometry(Pixels(twips.left), Pixels(twips.top), Pixels(twips.width), Pixels(twips.height));
}

struct Placed {
  QWidget* control;
  Box twips;
};

// The order of the entries doesn't matter, since each box is complete in itself and depends on no
// other control.
void PlaceAll(std::initializer_list<Placed> controls) {
  for (const Placed& each : controls) Place(each.control, each.twips);
}

// The parent owns the new widget and deletes it with itself, so callers may keep the pointer but
// must not outlive the parent with it.
template <class T>
T* Make(QWidget* parent, const char* name, const Box& twips) {
  auto* widget = new T(parent);
  widget->setObjectName(name);
  Place(widget, twips);
  return widget;
}

// Left is fixed at 0 and the height at design::buttonHeight; a caller chooses just the width and,
// if needed, the top.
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

// The column captions of a list of the home page.
void SetColumns(QTreeWidget* list) {
  // The captions are looked up by the list's object name, so renaming a list in the form also
  // changes which columns are asked for.
  QStringList captions;
  for (const std::string& caption : scenarios::ColumnsOf(list->objectName().toStdString()))
    captions << QString::fromStdString(caption);
  list->setHeaderLabels(captions);
}

// The designed place of a button of the home page's rows, which the layout moves into its row.
Box RowButton(int width) { return {0, 0, width, design::buttonHeight}; }

// Shared by the four list captions, which all get the same box at the origin of their parent.
constexpr Box kListLabel{0, 0, design::labelWidth, design::labelHeight};

// The designed place of the nth of the four buttons that move rows between a list and its
// selected list (">", ">>", "<", "<<").
Box MoveButton(int nth) { return {0, design::moveButtonTops[nth], design::moveButtonSize, design::moveButtonSize}; }

// The box has no width: the four lines that share it differ in nothing until they are laid out.
constexpr Box kLine{30, 0, 0, design::lineHeight};

}  // namespace

void FinishToolbarRow(Ui::frmHome& form) {
  const std::pair<QAction*, QStyle::StandardPixmap> icons[] = {
      {form.keyOpenDatabase, QStyle::SP_DialogOpenButton}, {form.keyHome, QStyle::SP_DirHomeIcon},
      {form.keyChart, QStyle::SP_FileDialogContentsView},  {form.keyExcel, QStyle::SP_FileDialogDetailedView},
      {form.keyExcelExport, QStyle::SP_FileDialogInfoView}, {form.keySort, QStyle::SP_ArrowDown},
      {form.keyFilterForm, QStyle::SP_FileDialogListView}, {form.keyFilter, QStyle::SP_DialogApplyButton}};
  // The icons come from the application's current style, so a QApplication must exist by now.
  for (const auto& [action, icon] : icons) action->setIcon(QApplication::style()->standardIcon(icon));
  // Boxes are left, top, width, height. Neighbours stand 60 twips apart: cboHomeBrowseWhere ends
  // at 3600 + 1500 = 5100 and cboHomeDisplayWhat starts at 5160. The management buttons and the
  // combos both begin at left 3600.
  PlaceAll({{form.tbToolbar, design::tbToolbar},
            {form.cmdRegionManagement, {3600, 45, 2100, 345}},
            {form.cmdBatchManagement, {5760, 45, 2100, 345}},
            {form.cboHomeBrowseWhere, {3600, 45, 1500, 315}},
            {form.cboHomeDisplayWhat, {5160, 45, 1800, 315}},
            {form.cboDisplayParams, {7020, 45, 2400, 315}},
            {form.cmdRegionsSubset, {9480, 45, 1500, 315}},
            {form.linMenuShadow, kLine},
            {form.linMenuLight, kLine},
            {form.linToolbarShadow, kLine},
            {form.linToolbarLight, kLine}});
}

void FinishHomePage(Ui::frmHome& form) {
  for (QTreeWidget* list : {form.lvScenarios, form.lvSelectedScenarios, form.lvCases, form.lvSelectedCases})
    SetColumns(list);
  // In both frames the move buttons take indexes 0 to 3 in the order add, add all, remove, remove
  // all, which has to match the order of design::moveButtonTops.
  PlaceAll({{form.mfraHome, design::mfraHome},
            {form.fraScenarios, design::fraScenarios},
            {form.lvScenarios, design::lvScenarios},
            {form.lvSelectedScenarios, design::lvSelectedScenarios},
            {form.lblScenarios, kListLabel},
            {form.lblSelectedScenarios, kListLabel},
            {form.cmdAddScen, MoveButton(0)},
            {form.cmdAddAllScen, MoveButton(1)},
            {form.cmdRemoveScen, MoveButton(2)},
            {form.cmdRemoveAllScen, MoveButton(3)},
            {form.cmdHomeCreateScen, RowButton(design::smallButtonWidth)},
            {form.cmdHomeCopyScen, RowButton(design::smallButtonWidth)},
            {form.cmdHomeDeleteScen, RowButton(design::smallButtonWidth)},
            {form.cmdHomeEditScen, RowButton(design::smallButtonWidth)},
            {form.cmdHomeDataBrowse, RowButton(design::wideButtonWidth)},
            {form.cmdHomeDataEdit, RowButton(design::wideButtonWidth)},
            {form.cmdHomeRunModel, RowButton(design::wideButtonWidth)},
            {form.cmdHomeBatchRun, RowButton(design::wideButtonWidth)},
            {form.fraCases, design::fraCases},
            {form.lvCases, design::lvCases},
            {form.lvSelectedCases, design::lvSelectedCases},
            {form.lblCases, kListLabel},
            {form.lblSelectedCases, kListLabel},
            {form.cmdAddCase, MoveButton(0)},
            {form.cmdAddAllCase, MoveButton(1)},
            {form.cmdRemoveCase, MoveButton(2)},
            {form.cmdRemoveAllCase, MoveButton(3)},
            {form.cmdEditCase_0, RowButton(design::smallButtonWidth)},
            {form.cmdEditCase_1, RowButton(design::smallButtonWidth)},
            {form.cmdEditCase_2, RowButton(design::smallButtonWidth)},
            {form.cmdEditCase_3, RowButton(design::smallButtonWidth)},
            {form.cmdHomeImportCase, RowButton(design::smallButtonWidth)},
            {form.cmdViewLst, RowButton(design::smallButtonWidth)},
            {form.cmdViewQC, RowButton(design::smallButtonWidth)},
            {form.cmdCaseView, design::cmdCaseView},
            {form.cmdHomeResults, RowButton(design::wideButtonWidth)},
            {form.cmdHomeResultsData, RowButton(design::wideButtonWidth)},
            {form.cmdHomeSyncScen, RowButton(design::wideButtonWidth)}});
}

// The client widget ends up owning everything made here, directly or through the tab strip and
// fraData. The tab strip and fraData are siblings, so showing one doesn't show the other.
DataPageControls BuildDataPage(QWidget* client) {
  auto* tabs = Make<QTabWidget>(client, "tabDataTabs", design::tabDataTabs);
  tabs->setVisible(false);
  // The choosers of the special tabs stand in the row of the tab captions, right of the tabs.
  auto* choosers = new QWidget;
  // Made without a parent; setCornerWidget below hands it to the tab widget, which then deletes
  // it.
  choosers->setObjectName("fraChangeGroup");
  auto* chooserRow = new QHBoxLayout(choosers);
  // Without margins the row takes no more height than the chooser itself, so it doesn't stretch
  // the caption strip.
  chooserRow->setContentsMargins(0, 0, 0, 0);
  auto* chooser = new QComboBox;
  chooser->setObjectName("cboChangeGroup(0)");
  // Hidden explicitly, so it stays hidden when the tab strip is shown and has to be shown by a
  // call of its own.
  chooser->setVisible(false);
  chooserRow->addWidget(chooser);
  tabs->setCornerWidget(choosers);
  auto* data = Make<QWidget>(client, "fraData", design::fraData);
  data->setVisible(false);

  // The panel's controls are created by the selector code under fraData; here they only receive
  // their places.
  const selector::ItemPanel panel = selector::MakeItemPanel(data, 0);
  Place(panel.fraItemsFilter, design::fraItemsFilter);
  Place(panel.cboFilterType, design::cboFilterType);
  Place(panel.cboGroups, design::cboGroups);
  Place(panel.lvItems, design::lvItems);
  Place(panel.cboCluster, design::cboCluster);
  // Just the width and top of the two designed boxes are used here; Button supplies the left and
  // the height.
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
  // A grid inside fraItem with columns 1005 twips apart (960 wide plus a gap of 45) and rows 360
  // apart (315 high plus 45). From left 90 the columns are 90, 1095 and 2100. Select All Items
  // spans the first two: 90 + 1965 = 2055, which is also 1095 + 960. A new button should keep to
  // these steps.
  const ItemButton itemButtons[] = {
      {"cmdCreate", "New...", {90, 240, 960, 315}},          {"cmdCopy", "Copy...", {1095, 240, 960, 315}},
      {"cmdDelete", "Delete", {2100, 240, 960, 315}},        {"cmdEdit", "Edit...", {90, 600, 960, 315}},
      {"cmdBrowse", "Browse", {1095, 600, 960, 315}},        {"cmdMove", "Move...", {2100, 600, 960, 315}},
      {"cmdItemInfo", "Sets?", {90, 960, 960, 315}},         {"cmdRES", "RES", {1095, 960, 960, 315}},
      {"cmdSelectAll", "Select All Items", {90, 1320, 1965, 315}},
  };
  // Holds plain pointers and owns nothing; they are valid as long as the client widget keeps its
  // children.
  DataPageControls controls;
  controls.tabDataTabs = tabs;
  controls.fraData = data;
  // The buttons are returned in table order, so code that goes by position in itemButtons depends
  // on the order above.
  for (const ItemButton& each : itemButtons) {
    controls.itemButtons.push_back(Make<QPushButton>(item, each.name, each.place));
    controls.itemButtons.back()->setText(each.caption);
  }
  // Starts empty, as there is no item to name yet.
  controls.lblItemName = Label(item, "lblItemName", "", design::lblItemName);

  Label(data, "lblSubset", "Subset Parameters:", design::lblSubset);
  controls.cboTypeData = Make<QComboBox>(data, "cboTypeData", design::cboTypeData);
  controls.cmdClusterInfo = Make<QPushButton>(data, "cmdClusterInfo", design::cmdClusterInfo);
  controls.cmdClusterInfo->setText("?");
  // vasT is grids[0] and vasTID grids[1]; both lie under fraData and are hidden with it.
  controls.grids = {Make<grid::SheetGridView>(data, "vasT", design::vasT),
                    Make<grid::SheetGridView>(data, "vasTID", design::vasTID)};
  return controls;
}

}  // namespace shell
