#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "core/open_recordsets.h"
#include "core/program_state.h"
#include "shell/frm_home.h"
#include "shell_testing.h"
#include "support/model_fixture.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

namespace {

constexpr const char* kCaseCommands[] = {"cmdEditCase(1)", "cmdEditCase(2)", "cmdEditCase(3)", "cmdHomeImportCase",
                                         "cmdViewLst", "cmdViewQC"};
constexpr const char* kCaseEntries[] = {"mnuEditCase(1)", "mnuEditCase(2)", "mnuEditCase(4)", "mnuFileImportCase",
                                        "mnuViewLstFile", "mnuViewQC", "mnuViewCaseFile"};

class HomeLists : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    window = std::make_unique<frmHome>();
    home = window.get();
  }
  void TearDown() override {
    window.reset();
    basGlob::CloseRecordsets();
    ShellTest::TearDown();
  }
  // Opens the database through File, Open, answering its first status message.
  void Open(const std::string& path) {
    prompt.Text(path).Press(ui::Answer::OK);
    home->MenuEntry("mnuFileItem(1)")->trigger();
    ASSERT_TRUE(core::State().ModelDatabase);
  }
  QTreeWidget* List(const char* name) const { return home->findChild<QTreeWidget*>(name); }
  bool Enabled(const char* name) const {
    if (QAction* entry = home->MenuEntry(name)) return entry->isEnabled();
    return home->findChild<QWidget*>(name)->isEnabled();
  }
  void ExpectOnlyNewCase() const {
    EXPECT_TRUE(Enabled("cmdEditCase(0)"));
    EXPECT_TRUE(Enabled("mnuEditCase(0)"));
    for (const char* name : kCaseCommands) EXPECT_FALSE(Enabled(name)) << name;
    for (const char* name : kCaseEntries) EXPECT_FALSE(Enabled(name)) << name;
  }
  // Clicks a row of a list as a user does; the release runs its handlers after the click's.
  void ClickRow(QTreeWidget* list, int row, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const QRect place = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, place.center());
    QApplication::processEvents();
  }

  std::unique_ptr<frmHome> window;  // made once the program folder is the test's
  frmHome* home = nullptr;
};

TEST_F(HomeLists, OpeningFillsTheListsWithTheirPicturesAndLeavesNoCaseCurrent) {
  testsupport::ModelFixture model;
  model.Scenario("S1").Case("ODD", 7, {"BASE", "S1"}).Case("RUN", 0, {"BASE"}).SelectScenario("S1");
  model.Close();
  Open(model.Path());

  QTreeWidget* scenarios = List("lvScenarios");
  ASSERT_EQ(scenarios->topLevelItemCount(), 3);
  QTreeWidgetItem* base = ListUtils::FindItemByKey(scenarios, "BASE");
  EXPECT_EQ(scenarios->currentItem(), base);
  EXPECT_EQ(scenarios->selectedItems(), QList<QTreeWidgetItem*>{base});
  EXPECT_EQ(ListUtils::ItemIcon(base), 15);
  EXPECT_FALSE(base->icon(0).isNull());
  EXPECT_EQ(List("lvSelectedScenarios")->topLevelItemCount(), 2);

  QTreeWidget* cases = List("lvCases");
  ASSERT_EQ(cases->topLevelItemCount(), 2);
  EXPECT_EQ(cases->topLevelItem(0)->text(4), "Failed...");
  EXPECT_EQ(ListUtils::ItemIcon(cases->topLevelItem(0)), 1);
  EXPECT_EQ(cases->topLevelItem(0)->text(2), "BASE+S1");
  EXPECT_EQ(cases->currentItem(), nullptr);
  ExpectOnlyNewCase();
  EXPECT_TRUE(Enabled("mnuEditCase(3)"));  // the cases can all be deleted

  for (const char* name : {"lvScenarios", "lvSelectedScenarios", "lvCases", "lvSelectedCases"}) {
    QTreeWidget* list = List(name);
    list->resize(60, list->height());
    home->Form_Resize();
    EXPECT_GE(widgets::Twips(list->columnWidth(1)), 1600 - widgets::kTwipsPerPixel) << name;
  }
}

TEST_F(HomeLists, NewCaseStaysOnInTheDemonstrationModelAndInADatabaseWithoutCases) {
  testsupport::TempDir folder;
  const std::string demo = folder.File("DemoModel.mdb");
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo);
  Open(demo);
  EXPECT_EQ(List("lvCases")->topLevelItemCount(), 2);
  EXPECT_EQ(List("lvSelectedCases")->topLevelItemCount(), 1);
  ExpectOnlyNewCase();

  testsupport::ModelFixture empty;
  empty.Close();
  Open(empty.Path());
  EXPECT_EQ(List("lvCases")->topLevelItemCount(), 0);
  ExpectOnlyNewCase();
  EXPECT_FALSE(Enabled("mnuEditCase(3)"));
}

TEST_F(HomeLists, ClicksAndMovesActOnTheWindowsLists) {
  testsupport::ModelFixture model;
  model.Scenario("S1").Case("FAILED", 3, {"BASE"}).Case("RUN", 0, {"BASE", "S1"});
  model.Close();
  Open(model.Path());
  home->show();

  QTreeWidget* cases = List("lvCases");
  ClickRow(cases, 1);  // RUN, imported
  EXPECT_TRUE(Enabled("cmdEditCase(1)"));
  EXPECT_TRUE(Enabled("cmdAddCase"));
  home->findChild<QPushButton*>("cmdAddCase")->click();
  ASSERT_EQ(List("lvSelectedCases")->topLevelItemCount(), 1);
  EXPECT_EQ(ListUtils::ItemIcon(List("lvSelectedCases")->topLevelItem(0)), 12);
  EXPECT_FALSE(Enabled("cmdAddCase"));

  ClickRow(cases, 1, Qt::ControlModifier);  // takes the only highlight: the release gives it back
  EXPECT_TRUE(cases->topLevelItem(1)->isSelected());
  EXPECT_TRUE(Enabled("cmdEditCase(3)"));

  QTreeWidget* scenarios = List("lvScenarios");
  ClickRow(scenarios, ListUtils::FindItemByKey(scenarios, "S1") == scenarios->topLevelItem(1) ? 1 : 2);
  EXPECT_EQ(core::State().CurrentScenarioName, "S1");
  home->findChild<QPushButton*>("cmdAddScen")->click();
  QTreeWidget* selected = List("lvSelectedScenarios");
  ASSERT_EQ(selected->topLevelItemCount(), 2);
  EXPECT_EQ(ListUtils::ItemIcon(ListUtils::FindItemByKey(selected, "S1")), 16);
  EXPECT_EQ(selected->currentItem(), nullptr);  // the copy is not highlighted, so not current
  EXPECT_TRUE(Enabled("cmdRemoveAllScen"));
  EXPECT_FALSE(Enabled("cmdRemoveScen"));
}

}  // namespace
