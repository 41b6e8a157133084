/*
 * Puts real tree widgets on a set model through the binding and drives them with simulated mouse
 * and key events. The fixture fills the model from its own tree for component C, then builds the
 * binding and shows both widgets. A click or key reaches the model by way of the binding, and the
 * tests check the way back: the selected node, the entries, their icons and the number of accepted
 * node clicks.
 */
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <QtTest/QTest>

#include <memory>

#include "itemdialogs/forms/set_membership_binding.h"
#include "selector/forms/set_tree_views.h"
#include "set_tree_fixture.h"
#include "support/qt_application.h"
#include "widgets/list_views.h"

namespace {

using processes::SetMemberships;
using selector::SetEntryState;

class ItemSetBinding : public processestest::SetTreeTest {
 protected:
  void SetUp() override {
    SetTreeTest::SetUp();
    OpenWithFixtureTree();
    model.Policy().refillUnits = [this] { ++nodeClicks; };
    // refused is read at each call, so a test can set the vetoed key after the binding is up. A
    // refused click does not reach refillUnits and so leaves nodeClicks as it was.
    model.Policy().acceptNodeClick = [this](const selector::SetTreeNode& node, bool) { return node.key != refused; };
    model.PopulateSetTree(TheModel(), "C");
    binding = std::make_unique<processes::SetMembershipBinding>(model, &tvSets, &lvSets);
    // visualItemRect needs the widgets laid out, hence shown, before a click can be aimed.
    tvSets.show();
    lvSets.show();
  }
  void TearDown() override {
    binding.reset();
    SetTreeTest::TearDown();
  }
  void UserClicks(QTreeWidget& view, const std::string& key) {
    QTreeWidgetItem* item = ListUtils::FindItemByKey(&view, key);
    ASSERT_TRUE(item) << key;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(item).center());
  }
  std::string SelectedNode() const {
    const QList<QTreeWidgetItem*> selected = tvSets.selectedItems();
    return selected.size() == 1 ? ListUtils::ItemKey(selected[0]) : "";
  }
  // QIcon has no comparison, so both icons are drawn at 16 by 16 and their pixels compared.
  bool ShowsState(int row, SetEntryState state) {
    return lvSets.topLevelItem(row)->icon(0).pixmap(16, 16).toImage() ==
           selector::SetEntryIcon(&lvSets, state).pixmap(16, 16).toImage();
  }

  SetMemberships model{prompt, processes::ProcessSetPolicy()};
  QTreeWidget tvSets;
  QTreeWidget lvSets;
  std::unique_ptr<processes::SetMembershipBinding> binding;
  int nodeClicks = 0;
  std::string refused;
};

TEST_F(ItemSetBinding, AUsersClickRunsTheHandlerOnceAndShowsTheEntriesWithTheirPictures) {
  EXPECT_EQ(tvSets.topLevelItemCount(), 1);
  UserClicks(tvSets, "5C");
  EXPECT_EQ(nodeClicks, 1);
  EXPECT_EQ(SelectedNode(), "5C");
  ASSERT_EQ(lvSets.topLevelItemCount(), 5);
  EXPECT_EQ(ListUtils::ItemKey(lvSets.topLevelItem(0)), "128GF");
  EXPECT_TRUE(ShowsState(0, SetEntryState::Chosen));
  EXPECT_TRUE(ShowsState(1, SetEntryState::Empty));
  EXPECT_TRUE(ShowsState(2, SetEntryState::Unchosen));
  UserClicks(lvSets, "16GF");
  EXPECT_TRUE(ShowsState(1, SetEntryState::Ticked));
  EXPECT_EQ(model.GroupFlags(), 5 + 16 + 128);
  EXPECT_EQ(nodeClicks, 1);
}

TEST_F(ItemSetBinding, TheKeyboardChoosesANodeAndTicksAnEntryAsAClickDoes) {
  tvSets.setFocus();
  // The limit ends the loop if the node is never reached; the assertion after it then reports
  // that.
  for (int presses = 0; presses < 8 && SelectedNode() != "5C"; ++presses) QTest::keyClick(&tvSets, Qt::Key_Down);
  ASSERT_EQ(SelectedNode(), "5C");
  ASSERT_EQ(lvSets.topLevelItemCount(), 5);
  lvSets.setCurrentItem(lvSets.topLevelItem(1));
  QTest::keyClick(&lvSets, Qt::Key_Space);
  EXPECT_TRUE(ShowsState(1, SetEntryState::Ticked));
  EXPECT_EQ(model.GroupFlags(), 5 + 16 + 128);
  // A click on the node already chosen by the keyboard runs the handler again, as any click does.
  const int clicks = nodeClicks;
  UserClicks(tvSets, "5C");
  EXPECT_EQ(nodeClicks, clicks + 1);
}

TEST_F(ItemSetBinding, TheModelsOwnSelectionRunsTheHandlerOnceAndAVetoShowsTheLastNodeAgain) {
  model.ShowItemFlags(5 | 64);
  EXPECT_EQ(nodeClicks, 1);
  EXPECT_EQ(SelectedNode(), "5C");
  EXPECT_TRUE(ShowsState(2, SetEntryState::Chosen));
  // Lets queued events run, so that a second, delayed call of the handler would be counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(nodeClicks, 1);

  refused = "11C";
  UserClicks(tvSets, "11C");
  EXPECT_EQ(nodeClicks, 1);
  // The mouse click moves the widget's own selection first, so the veto must bring 5C back.
  EXPECT_EQ(SelectedNode(), "5C");
  EXPECT_EQ(lvSets.topLevelItemCount(), 5);
}

TEST_F(ItemSetBinding, TheTimeSliceDialogsListIsHidden) {
  SetMemberships timeSlices(prompt, processes::TimeSliceSetPolicy());
  QTreeWidget tree, list;
  processes::SetMembershipBinding hidden(timeSlices, &tree, &list);
  EXPECT_TRUE(list.isHidden());
  EXPECT_FALSE(lvSets.isHidden());
}

}  // namespace
