#include <gtest/gtest.h>

#include <QHeaderView>

#include "support/qt_application.h"
#include "widgets/list_views.h"

namespace {

using namespace ListUtils;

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
    AddRow(view_, "S2", "b");
    AddRow(view_, "BASE", "c");
    AddRow(view_, "S1", "a");
  }
  QTreeWidget view_;
};

TEST_F(ListView, ClicksOnAColumnReverseAnAscendingSortOnly) {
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

  AddRow(view_, "S3", "ab");  // the list stays sorted
  EXPECT_EQ(Column(view_, 1), (std::vector<std::string>{"a", "ab", "b", "c"}));
}

TEST_F(ListView, KeysAndSelection) {
  EXPECT_FALSE(ListViewHasSelection(&view_));
  EXPECT_TRUE(ListViewKeyExists(&view_, "base"));
  EXPECT_FALSE(ListViewKeyExists(&view_, "S"));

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
  EXPECT_FALSE(SelectTreeNodeByKey(&tree, "W"));
  EXPECT_EQ(tree.currentItem(), day);
}

}  // namespace
