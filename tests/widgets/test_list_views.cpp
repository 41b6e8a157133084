/*
 * Drives the list and tree helpers on live Qt widgets and reads the outcome back from the widgets.
 * The ListView tests share a fixture of three keyed rows for sorting and for selection by key. The
 * scenario and case lists are laid out at three widths in turn, the row height at the widest
 * serving as the measure of wrapping at the narrowest. The last test looks keys up in a nested
 * tree.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>

#include <cmath>

#include "support/qt_application.h"
#include "widgets/list_columns.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

namespace {

using namespace ListUtils;

// The key doubles as the first column's text, so sorting that column sorts by key. Giving the view
// as parent inserts the item and makes the view its owner.
QTreeWidgetItem* AddRow(QTreeWidget& view, const char* key, const char* description) {
  auto* item = new QTreeWidgetItem(&view, QStringList{key, description});
  SetItemKey(item, key);
  return item;
}

std::vector<std::string> Column(const QTreeWidget& view, int column) {
  std::vector<std::string> texts;
  for (int i = 0; i < view.topLevelItemCount(); ++i) texts.push_back(view.topLevelItem(i)->text(column).toStdString());
  return texts;
}

class ListView : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.setColumnCount(2);
    view_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Neither column starts out sorted, so an order the tests find must come from a sort.
    AddRow(view_, "S2", "b");
    AddRow(view_, "BASE", "c");
    AddRow(view_, "S1", "a");
  }
  QTreeWidget view_;
};

TEST_F(ListView, ClicksOnAColumnReverseAnAscendingSortOnly) {
  // Both variables carry state from one call to the next; order is 0 for ascending, 1 for
  // descending. Starting at column 0 ascending makes the first call count as a repeated click,
  // which reverses.
  int lastColumn = 0, order = 0;
  SortListViewByColumn(&view_, 0, lastColumn, order);  // the first click of all sorts descending
  EXPECT_EQ(Column(view_, 0), (std::vector<std::string>{"S2", "S1", "BASE"}));
  EXPECT_EQ(order, 1);
  SortListViewByColumn(&view_, 0, lastColumn, order);
  EXPECT_EQ(Column(view_, 0), (std::vector<std::string>{"BASE", "S1", "S2"}));
  EXPECT_EQ(order, 0);
  SortListViewByColumn(&view_, 0, lastColumn, order);
  EXPECT_EQ(order, 1);
  SortListViewByColumn(&view_, 1, lastColumn, order);  // another column: ascending
  EXPECT_EQ(Column(view_, 1), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(lastColumn, 1);
  EXPECT_EQ(order, 0);
  EXPECT_EQ(view_.header()->sortIndicatorSection(), 1);

  // "ab" belongs between "a" and "b", while its key S3 would come last by column 0, so its place
  // shows that column 1 still rules.
  AddRow(view_, "S3", "ab");  // the list stays sorted
  EXPECT_EQ(Column(view_, 1), (std::vector<std::string>{"a", "ab", "b", "c"}));
}

TEST_F(ListView, KeysAndSelection) {
  EXPECT_FALSE(ListViewHasSelection(&view_));
  // Case is ignored, but the whole key must match: "S" does not find S1 or S2.
  EXPECT_TRUE(ListViewKeyExists(&view_, "base"));
  EXPECT_FALSE(ListViewKeyExists(&view_, "S"));

  // With two rows selected beforehand, a count of one afterwards shows that selecting by key
  // replaces the selection.
  view_.topLevelItem(0)->setSelected(true);
  view_.topLevelItem(1)->setSelected(true);
  EXPECT_TRUE(ListViewHasSelection(&view_));
  EXPECT_TRUE(SelectListItemByKey(&view_, "S1"));
  ASSERT_EQ(view_.selectedItems().size(), 1);
  EXPECT_EQ(ItemKey(view_.selectedItems()[0]), "S1");
  EXPECT_EQ(ItemKey(view_.currentItem()), "S1");
  EXPECT_EQ(view_.selectionMode(), QAbstractItemView::ExtendedSelection);

  EXPECT_FALSE(SelectListItemByKey(&view_, "S9"));
  EXPECT_EQ(ItemKey(view_.currentItem()), "S1");
  EXPECT_EQ(view_.selectedItems().size(), 1);
}

// The home page's lists, each as wide as it says it needs, show every column within their view;
// narrower, the description keeps its least width and wraps its longer entries, every other column
// staying as wide as its entries, so that each text shows whole.
TEST(ScenarioOrCaseLists, EveryTextShowsWholeAtTheWidthTheyNeedAndNarrower) {
  const struct {
    const char* name;
    QStringList columns;
  } lists[] = {
      {"lvScenarios", {"Name", "Description", "Created", "Modified"}},
      {"lvSelectedScenarios", {"Name", "Description", "Modified"}},
      {"lvCases", {"Name", "Description", "Scenario", "Created", "Status"}},
      {"lvSelectedCases", {"Name", "Description", "Created"}},
  };
  for (const auto& each : lists) {
    QTreeWidget list;
    list.setObjectName(each.name);
    list.setHeaderLabels(each.columns);
    // Every list gets five texts, though some have only three or four columns; the header labels
    // set how many show.
    new QTreeWidgetItem(&list, QStringList{"CASE", "A case", "BASE", "2026/01/01 10:00", "Run ended with errors"});
    auto* longer = new QTreeWidgetItem(&list, QStringList{"POLICY_RUN", "Both regions with the policy scenario",
                                                          "BASE+POLICY", "2026/12/14 10:57", "Remembered Case Defn..."});
    const double need = ScenarioOrCaseListWidthShowingEveryColumn(&list, 12);  // names of 12 characters
    list.show();
    // Wide enough for the description on one line: the row's height for a single line.
    list.resize(widgets::Pixels(static_cast<int>(std::ceil(need))) * 4, 200);
    SizeScenarioOrCaseListColumns(&list);
    QApplication::processEvents();
    const int oneLine = list.visualItemRect(longer).height();

    // Rounding up before the conversion to int keeps a fraction of the needed width from being
    // lost.
    list.resize(widgets::Pixels(static_cast<int>(std::ceil(need))), 200);
    SizeScenarioOrCaseListColumns(&list);
    QApplication::processEvents();
    int columns = 0;
    for (int c = 0; c < list.columnCount(); ++c) columns += list.columnWidth(c);
    EXPECT_LE(columns, list.viewport()->width()) << each.name;

    list.resize(list.width() / 2, 200);
    SizeScenarioOrCaseListColumns(&list);
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(1), widgets::Pixels(1600)) << each.name;
    // QTreeView makes sizeHintForColumn protected, so the call goes through the base class, where
    // it is public; being virtual, it still runs the tree's version.
    for (int c = 0; c < list.columnCount(); ++c)
      if (c != 1) EXPECT_GE(list.columnWidth(c), static_cast<QAbstractItemView&>(list).sizeHintForColumn(c)) << each.name;
    EXPECT_GT(list.visualItemRect(longer).height(), oneLine) << each.name << ": the description wraps";
  }
}

TEST(TreeView, NodesAreFoundAtAnyDepth) {
  QTreeWidget tree;
  auto* annual = new QTreeWidgetItem(&tree, QStringList{"ANNUAL"});
  SetItemKey(annual, "ANNUAL");
  auto* summer = new QTreeWidgetItem(annual, QStringList{"S"});
  SetItemKey(summer, "S");
  auto* day = new QTreeWidgetItem(summer, QStringList{"SD"});
  SetItemKey(day, "SD");

  EXPECT_TRUE(TreeNodeKeyExists(&tree, "sd"));
  EXPECT_FALSE(TreeNodeKeyExists(&tree, "W"));
  EXPECT_FALSE(TreeNodeKeyExists(&tree, ""));
  EXPECT_TRUE(SelectTreeNodeByKey(&tree, "SD"));
  EXPECT_EQ(tree.currentItem(), day);
  EXPECT_TRUE(day->isSelected());
  // A failed lookup leaves the current node where it was.
  EXPECT_FALSE(SelectTreeNodeByKey(&tree, "W"));
  EXPECT_EQ(tree.currentItem(), day);
}

}  // namespace
