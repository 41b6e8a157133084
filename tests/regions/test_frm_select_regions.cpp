/*
 * Drives the region picker dialog and the region combo filler against the fixture's database. A
 * dialog test fills the window with PopulateLV, may preset ticks, and then goes through
 * ShowAndThen, whose callback works the real controls and ends by closing the window; results are
 * read from the dialog object afterwards. The window does not survive being shown, so another
 * round needs PopulateLV again, while the last accepted selection stays in the dialog object. The
 * combo tests need no window and compare the listed names, order included.
 */
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <functional>

#include "core/collections.h"
#include "platform/settings/user_settings.h"
#include "regions/forms/frm_select_regions.h"
#include "regions/forms/regions_combo_box.h"
#include "regions_test.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"

namespace {

using regionstest::Names;

Names Listed(const QComboBox& combo) {
  Names names;
  for (int i = 0; i < combo.count(); ++i) names.push_back(combo.itemText(i).toStdString());
  return names;
}

class SelectRegionsDialog : public regionstest::RegionsTest {
 protected:
  // ABROAD is external and EAST internal. Both are added before Open(), so the opened model
  // already lists them when a test starts.
  void SetUp() override {
    RegionsTest::SetUp();
    model.Region("ABROAD", false).Region("EAST");
    Open();
  }
  // Looks a control up by type and object name. The check is an EXPECT because gtest's ASSERT
  // macros cannot be used in a function that returns a value, so a wrong name is reported here by
  // name.
  template <class T>
  T* Control(const char* name) {
    T* control = dialog.Window()->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QTreeWidget* List() { return Control<QTreeWidget>("lvRegions"); }
  // Shows the dialog and acts on its window once it is up.
  void ShowAndThen(const std::function<void()>& act) {
    // The callback has to close the window itself, by a button or close(), because the checks
    // after this call read what the closed dialog left behind.
    testsupport::ShowAndThen([&] { dialog.Show(prompt); }, act);
  }
  // Changing the check state in code makes the tree widget emit itemChanged, as a user's click
  // would, so the dialog's own handlers run. Rows count from 0 in the order of `regions`.
  void Tick(int row, bool ticked) { List()->topLevelItem(row)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked); }
  Names ListedNames() {
    Names names;
    for (int i = 0; i < List()->topLevelItemCount(); ++i) names.push_back(List()->topLevelItem(i)->text(0).toStdString());
    return names;
  }

  frmSelectRegions dialog;
  // Ticks address these by position: 0 is _GLOBAL, 2 is EAST, 4 is TRADE. The list shows the names
  // in the order given.
  const Names regions = {"_GLOBAL", "ABROAD", "EAST", "REGION1", "TRADE"};
};

TEST_F(SelectRegionsDialog, ANewWindowHasTheDesignControlsAndCaptions) {
  dialog.PopulateLV(Db(), TimesFamily(), regions);
  QDialog* window = dialog.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->objectName(), "frmSelectRegions");
  EXPECT_EQ(window->windowTitle(), "Select Regions");
  EXPECT_EQ(Control<QGroupBox>("fraRegions")->title(), "Select Region(s) from ListView");
  EXPECT_EQ(Control<QPushButton>("cmdSelectAll")->text(), "Select All");
  EXPECT_EQ(Control<QPushButton>("cmdSelectNone")->text(), "Deselect All");
  EXPECT_TRUE(Control<QPushButton>("cmdOK")->isDefault());
  EXPECT_EQ(Control<QPushButton>("cmdCancel")->text(), "Cancel");
  EXPECT_EQ(ListedNames(), regions);
  EXPECT_FALSE(List()->topLevelItem(0)->icon(0).isNull());

  // These captions belong to one showing. After Cancel the window is gone, and the next PopulateLV
  // must come up with the design captions again.
  dialog.SetOperation("Regions Filter");
  dialog.SetDescription("Select Regions whose data will be displayed");
  ShowAndThen([&] { Control<QPushButton>("cmdCancel")->click(); });
  EXPECT_EQ(dialog.Window(), nullptr);

  dialog.PopulateLV(Db(), TimesFamily(), regions);
  EXPECT_EQ(dialog.Window()->windowTitle(), "Select Regions");
  EXPECT_EQ(Control<QGroupBox>("fraRegions")->title(), "Select Region(s) from ListView");
}

TEST_F(SelectRegionsDialog, TheDesignSizeIsTheSmallestAndTheListGrows) {
  dialog.PopulateLV(Db(), TimesFamily(), regions);
  ShowAndThen([&] {
    QDialog* window = dialog.Window();
    const QSize design = window->minimumSize();
    EXPECT_EQ(design, QSize(347, 374));
    // Asks for 307 x 334, below the minimum, so Qt holds the window at 347 x 374.
    window->resize(design.width() - 40, design.height() - 40);
    EXPECT_EQ(window->size(), design);

    // Measures from the button's bottom right corner to the window's, which stays constant for a
    // control anchored there.
    const auto gapToCorner = [&](const char* name) {
      const QRect place = Control<QPushButton>(name)->geometry();
      return QPoint(window->width() - place.right(), window->height() - place.bottom());
    };
    const QSize list = List()->size();
    const QPoint ok = gapToCorner("cmdOK");
    // mapTo gives the position in window coordinates, whatever widget the button sits in;
    // geometry() would be relative to its direct parent.
    const int selectAllGap = window->height() - Control<QPushButton>("cmdSelectAll")->mapTo(window, QPoint()).y();
    window->resize(design.width() + 100, design.height() + 80);
    // The layout must have handled the resize before anything is measured.
    QApplication::processEvents();
    // The list takes the whole growth of 100 by 80, which is why the buttons keep their distance
    // from the bottom edge.
    EXPECT_EQ(List()->size(), list + QSize(100, 80));
    EXPECT_EQ(gapToCorner("cmdOK"), ok);
    EXPECT_EQ(window->height() - Control<QPushButton>("cmdSelectAll")->mapTo(window, QPoint()).y(), selectAllGap);
    Control<QPushButton>("cmdCancel")->click();
  });
}

TEST_F(SelectRegionsDialog, OKGivesTheTickedNamesAndCancelKeepsThem) {
  dialog.PopulateLV(Db(), TimesFamily(), regions);
  dialog.SelectRegions({"EAST"});
  ShowAndThen([&] {
    // Preselecting a region also makes its row the current one.
    EXPECT_EQ(List()->currentItem()->text(0), "EAST");
    // Ticked bottom row first, yet the names come back in list order: ABROAD, EAST, TRADE.
    Tick(4, true);
    Tick(1, true);
    Control<QPushButton>("cmdOK")->click();
  });
  EXPECT_TRUE(dialog.OKPressed());
  EXPECT_EQ(dialog.RegionsSelected().Items(), (Names{"ABROAD", "EAST", "TRADE"}));

  dialog.PopulateLV(Db(), TimesFamily(), regions);
  dialog.SelectAllRegions();
  ShowAndThen([&] {
    // The previous round ended with OK, so this shows that the flag is cleared before the window
    // is up again.
    EXPECT_FALSE(dialog.OKPressed());
    // With all rows ticked there is nothing left to select; with none ticked, below, OK is barred.
    EXPECT_FALSE(Control<QPushButton>("cmdSelectAll")->isEnabled());
    Control<QPushButton>("cmdSelectNone")->click();
    EXPECT_FALSE(Control<QPushButton>("cmdOK")->isEnabled());
    QTest::keyClick(dialog.Window(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.Window()->isVisible()) << "Escape closes nothing";
    dialog.Window()->close();
  });
  EXPECT_FALSE(dialog.OKPressed());
  // Closing without OK keeps the selection of the earlier round, although all ticks were removed
  // in this one.
  EXPECT_EQ(dialog.RegionsSelected().Items(), (Names{"ABROAD", "EAST", "TRADE"}));
  EXPECT_FALSE(settings::GetSetting("frmSelectRegions", "Width").empty());
}

TEST_F(SelectRegionsDialog, ReadOnlyClicksAreUndoneWithOneMessageEach) {
  dialog.PopulateLV(Db(), TimesFamily(), regions);
  dialog.SelectRegions({"EAST"});
  dialog.SetListViewItemCheckDisabled(true);
  // One answer is queued for each of the two refused ticks. Undoing a tick changes the item again,
  // and that second change must not raise a message of its own.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  ShowAndThen([&] {
    Tick(2, false);
    Tick(0, true);
    EXPECT_EQ(List()->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(List()->topLevelItem(0)->checkState(0), Qt::Unchecked);
    Control<QPushButton>("cmdCancel")->click();
  });
  EXPECT_EQ(prompt.Texts(), (Names{regions::kReadOnlyPickerMessage, regions::kReadOnlyPickerMessage}));
}

TEST_F(SelectRegionsDialog, RegionCombosOfTheOpenDatabase) {
  QComboBox combo;
  // Selected in the reverse of sorted order, so the lists below show whether selection order is
  // kept.
  Opened().gcolSelectedRegions = ListUtils::CopyCollectionKeyed({"REGION1", "_GLOBAL"});
  combo.addItem("OLD");
  modMultiRegion::PopulateRegionsCombo(prompt, &combo, Opened());
  EXPECT_EQ(Listed(combo), (Names{"_GLOBAL", "ABROAD", "EAST", "REGION1"}));
  // The last argument leaves out _GLOBAL. Naming the open database explicitly gives its own
  // regions, as passing none does.
  modMultiRegion::PopulateRegionsCombo(prompt, &combo, Opened(), false, &Db(), true);
  EXPECT_EQ(Listed(combo), (Names{"ABROAD", "EAST", "REGION1"}));
  modMultiRegion::PopulateRegionsCombo(prompt, &combo, Opened(), true);
  EXPECT_EQ(Listed(combo), (Names{"REGION1", "_GLOBAL"}));
  modMultiRegion::PopulateRegionsCombo(prompt, &combo, Opened(), true, nullptr, true);
  EXPECT_EQ(Listed(combo), Names{"REGION1"});
}

TEST_F(SelectRegionsDialog, RegionCombosOfAnotherDatabase) {
  testsupport::ModelFixture other;
  other.Region("_LIBRARY").Region("NORTH");
  QComboBox combo;
  // For another database the flag that leaves out _GLOBAL has no effect: it is still listed, and
  // so is _LIBRARY.
  modMultiRegion::PopulateRegionsCombo(prompt, &combo, Opened(), false, &other.Db(), true);
  EXPECT_EQ(Listed(combo), (Names{"_GLOBAL", "_LIBRARY", "NORTH", "REGION1"}));

  prompt.Press(ui::Answer::OK);
  // Emptied first, so that the final check proves a new fill: the wrong call is reported, but the
  // combo still gets the other database's regions.
  combo.clear();
  modMultiRegion::PopulateRegionsCombo(prompt, &combo, Opened(), true, &other.Db());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Error in call to PopulateRegionsCombo: Should not use 'Optional blnSelectedRegionsSubsetOnly' with "
            "'Optional db' parameters set!");
  EXPECT_EQ(prompt.Messages()[0].title, "Incorrect Call To PopulateRegionsCombo!");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Critical);
  EXPECT_EQ(Listed(combo), (Names{"_GLOBAL", "_LIBRARY", "NORTH", "REGION1"}));
}

}  // namespace
