/*
 * Exercises frmSelectItems on a database with five commodities in REGION1. BeforeShow fills the
 * list for a region, leaving out the named items and, when a type is given, the rows of other
 * types; Show then runs the dialog while a callback plays the user. Afterwards Cancel and the
 * three collections of picked names, descriptions and types are read. The dialog is a fixture
 * member, so a test can show it twice and see what carries over from the first showing.
 */
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "items/forms/frm_select_items.h"
#include "items_test.h"
#include "support/qt_application.h"
#include "widgets/twips.h"

namespace {

using itemstest::Control;
using itemstest::Names;
using itemstest::ShowAndThen;

class SelectItemsDialog : public itemstest::ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    model.Item("REGION1", "E", "COA", 5, "Coal")
        .Item("REGION1", "E", "ELC", 5, "Electricity")
        .Item("REGION1", "E", "IRON", 17, "Iron ore")
        .Item("REGION1", "E", "RSD", 3)
        .Item("REGION1", "E", "STEEL", 17, "Steel");
    OpenFixture();
  }
  QDialog* Window() { return dialog.Window(); }
  QTreeWidget* List() { return Control<QTreeWidget>(Window(), "lvItems"); }
  QPushButton* OK() { return Control<QPushButton>(Window(), "cmdOK"); }
  Names Column(int column) {
    Names texts;
    for (int i = 0; i < List()->topLevelItemCount(); ++i) texts.push_back(List()->topLevelItem(i)->text(column).toStdString());
    return texts;
  }
  Names Keys(const dao::KeyedCollection<std::string>& list) {
    Names texts;
    // The key is dereferenced, so each entry must have one; the texts keep the collection's order,
    // which the tests compare too.
    for (const auto& entry : list) texts.push_back(*entry.key + "=" + entry.item);
    return texts;
  }
  void Show(const std::function<void()>& act) {
    ShowAndThen([&] { dialog.Show(); }, act);
  }

  frmSelectItems dialog;
};

TEST_F(SelectItemsDialog, ListsTheCommoditiesWithTheirTypesUnderTheDesignCaptions) {
  dialog.BeforeShow(Db(), "REGION1", {"COA"}, "");
  EXPECT_EQ(Window()->objectName(), "frmSelectItems");
  EXPECT_EQ(Window()->windowTitle(), "Commodity Selection");
  const QTreeWidgetItem* header = List()->headerItem();
  EXPECT_EQ(header->text(0) + "|" + header->text(1) + "|" + header->text(2), "Name|Description|Commodity Type");
  EXPECT_EQ(Column(0), (Names{"ELC", "IRON", "RSD", "STEEL"}));
  // The types follow the flags given in SetUp: 5 gives NRG for ELC, 17 gives MAT for IRON and
  // STEEL, and 3 gives DEM for RSD.
  EXPECT_EQ(Column(2), (Names{"NRG", "MAT", "DEM", "MAT"}));
  EXPECT_EQ(List()->columnWidth(0), widgets::Pixels(1625));
  EXPECT_EQ(List()->columnWidth(2), widgets::Pixels(1500));
  EXPECT_TRUE(OK()->isEnabled());
}

TEST_F(SelectItemsDialog, OkHandsBackThePickedRowsInDisplayOrderAndTheCloseBoxLaterIsCancel) {
  dialog.SetCaption("Commodity Selection for Region REGION1");
  dialog.BeforeShow(Db(), "REGION1", {}, "");
  Show([&] {
    List()->header()->sectionClicked(0);  // Name ascending: as listed
    List()->header()->sectionClicked(0);  // then descending
    // The rows now run STEEL, RSD, IRON, ELC, COA. They are selected as COA, STEEL, IRON but come
    // back as STEEL, IRON, COA, so display order counts and not the order of picking.
    for (const char* name : {"COA", "STEEL", "IRON"}) List()->findItems(name, Qt::MatchExactly)[0]->setSelected(true);
    OK()->click();
  });
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(dialog.Cancel());
  EXPECT_EQ(Keys(dialog.SelectedItems()), (Names{"STEEL=STEEL", "IRON=IRON", "COA=COA"}));
  EXPECT_EQ(Keys(dialog.SelectedItemsDesc()), (Names{"STEEL=Steel", "IRON=Iron ore", "COA=Coal"}));
  EXPECT_EQ(Keys(dialog.SelectedItemsType()), (Names{"STEEL=MAT", "IRON=MAT", "COA=NRG"}));

  dialog.BeforeShow(Db(), "REGION1", {}, "MAT");
  // The caption set before the first showing does not carry over to this one.
  EXPECT_EQ(Window()->windowTitle(), "Commodity Selection");
  EXPECT_EQ(Column(0), (Names{"IRON", "STEEL"}));
  Show([&] {
    List()->topLevelItem(0)->setSelected(true);
    Window()->close();
  });
  EXPECT_TRUE(dialog.Cancel());
  // Closing leaves the three picks of the earlier OK in place, so a caller must look at Cancel
  // before using the collections.
  EXPECT_EQ(dialog.SelectedItems().Count(), 3u);
}

TEST_F(SelectItemsDialog, AnEmptyListDisablesOkAndOkWithoutAPickGivesEmptyLists) {
  dialog.BeforeShow(Db(), "REGION1", {"COA", "ELC", "IRON", "RSD", "STEEL"}, "");
  EXPECT_EQ(List()->topLevelItemCount(), 0);
  EXPECT_FALSE(OK()->isEnabled());
  Show([&] { Control<QPushButton>(Window(), "cmdCancel")->click(); });
  EXPECT_TRUE(dialog.Cancel());

  dialog.BeforeShow(Db(), "REGION1", {}, "");
  // OK is enabled as soon as the list has rows, even with none selected, so a caller can get empty
  // collections together with Cancel false.
  Show([&] { OK()->click(); });
  EXPECT_FALSE(dialog.Cancel());
  EXPECT_TRUE(dialog.SelectedItems().Empty());
  EXPECT_TRUE(dialog.SelectedItemsDesc().Empty());
  EXPECT_TRUE(dialog.SelectedItemsType().Empty());
}

}  // namespace
