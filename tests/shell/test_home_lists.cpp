/*
 * Exercises the scenario and case lists of the main window: how they are filled on opening, which
 * commands follow the current row, and what clicks, double clicks, sorting, the popup and the case
 * dialog do. A test prepares a model file, closes it, and lets the window open it through the File
 * menu. It then sends mouse events to the lists and reads the result from the widgets, the
 * window's Selection() or the database. Modal dialogs need their handler registered before the
 * click that opens them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "cases/forms/frm_case.h"
#include "database/open_recordsets.h"
#include "shell/frm_home.h"
#include "shell/frm_logon.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/model_fixture.h"
#include "ui_frmCase.h"
#include "widgets/list_views.h"
#include "widgets/twips.h"

namespace {

// The buttons that need a current case. The dialog test shows that index 1 copies and index 3
// edits; index 0 makes a new case and is left out because it stays enabled without one.
constexpr const char* kCaseCommands[] = {"cmdEditCase(1)", "cmdEditCase(2)", "cmdEditCase(3)", "cmdHomeImportCase",
                                         "cmdViewLst", "cmdViewQC"};
// The menu entries that need a current case. Index 3 is left out on purpose: it deletes cases and
// is enabled whenever the list has some, so it differs from the button with the same index.
constexpr const char* kCaseEntries[] = {"mnuEditCase(1)", "mnuEditCase(2)", "mnuEditCase(4)", "mnuFileImportCase",
                                        "mnuViewLstFile", "mnuViewQC", "mnuViewCaseFile"};

class HomeLists : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Has to follow the base SetUp, which prepares the program folder that the window works in.
    window = std::make_unique<shelltest::ProgramHome>(prompt);
    home = window.get();
  }
  void TearDown() override {
    // Destroys the window while the base fixture is still set up. The plain pointer "home" dangles
    // from here on.
    window.reset();
    ShellTest::TearDown();
  }
  // Opens the database through File, Open, answering its first status message.
  void Open(const std::string& path) {
    // Both answers are queued before the trigger, which returns only after the dialogs are done.
    // The message appears at the first opening of a file, so a second opening must queue the path
    // alone.
    prompt.Text(path).Press(ui::Answer::OK);
    home->MenuEntry("mnuFileItem(1)")->trigger();
    ASSERT_TRUE(home->DatabaseIsOpen());
  }
  QTreeWidget* List(const char* name) const { return home->findChild<QTreeWidget*>(name); }
  bool Enabled(const char* name) const {
    // Menu entries are tried first; a name that isn't one gives null and is looked up as a widget.
    // The name must exist as one or the other.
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
    // The rectangle is in viewport coordinates, so the click has to go to the viewport and not to
    // the list. The row must exist.
    const QRect place = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, place.center());
    QApplication::processEvents();
  }

  std::unique_ptr<frmHome> window;  // made once the program folder is the test's
  frmHome* home = nullptr;
};

TEST_F(HomeLists, OpeningFillsTheListsWithTheirPicturesAndLeavesNoCaseCurrent) {
  testsupport::ModelFixture model;
  // Adds S1 to the scenarios the model already has, which is why three rows are expected below.
  // BASE is already among the selected ones, so selecting S1 makes two.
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
  // Status 7 is shown as failed, while RUN with status 0 counts as imported. The case's scenarios
  // appear joined with a plus sign.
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
    // Widths are kept in whole pixels, so converting back to twips may fall short of 1600 by up to
    // one pixel.
    EXPECT_GE(widgets::Twips(list->columnWidth(1)), 1600 - widgets::kTwipsPerPixel) << name;
  }
}

TEST_F(HomeLists, TheStatusColumnShowsEveryCaseStatusWhole) {
  testsupport::ModelFixture model;
  model.Case("WAITING", 1, {"BASE"}).Case("KEPT", 5, {"BASE"});  // "Not Imported...", "Remembered Case Defn..."
  model.Close();
  Open(model.Path());
  QTreeWidget* cases = List("lvCases");
  ASSERT_EQ(cases->headerItem()->text(4), "Status");
  // QTreeWidget inherits this function as protected from QTreeView, but it is public in
  // QAbstractItemView, so the call goes through the base type.
  const int widest = static_cast<QAbstractItemView*>(cases)->sizeHintForColumn(4);
  EXPECT_GE(cases->columnWidth(4), widest);
  // A resize sets the column widths again, so the width is checked both after filling and after
  // this call.
  home->Form_Resize();
  EXPECT_GE(cases->columnWidth(4), widest);
}

TEST_F(HomeLists, NewCaseStaysOnInTheDemonstrationModelAndInADatabaseWithoutCases) {
  testsupport::TempDir folder;
  const std::string demo = folder.File("DemoModel.mdb");
  // Works on a copy, so that opening and using the database leaves the built file as it was for
  // other tests.
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo);
  Open(demo);
  EXPECT_EQ(List("lvCases")->topLevelItemCount(), 2);
  EXPECT_EQ(List("lvSelectedCases")->topLevelItemCount(), 1);
  ExpectOnlyNewCase();

  testsupport::ModelFixture empty;
  empty.Close();
  // Opens the second database over the first without closing it. It is a different file, so its
  // own status message is due and Open queues an answer for it again.
  Open(empty.Path());
  EXPECT_EQ(List("lvCases")->topLevelItemCount(), 0);
  ExpectOnlyNewCase();
  // With no case in the list there is nothing to delete, so this entry is off too, unlike in a
  // database that has cases.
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
  // The case is now among the selected ones, so adding it again is no longer offered.
  EXPECT_FALSE(Enabled("cmdAddCase"));

  // Control and click on the only highlighted row would leave the list without a highlight. The
  // row gets it back on release, and the commands for the current case stay enabled.
  ClickRow(cases, 1, Qt::ControlModifier);  // takes the only highlight: the release gives it back
  EXPECT_TRUE(cases->topLevelItem(1)->isSelected());
  EXPECT_TRUE(Enabled("cmdEditCase(3)"));

  QTreeWidget* scenarios = List("lvScenarios");
  // BASE holds row 0, and the fixture's own scenario may sort before or after S1, so S1 is in row
  // 1 or 2.
  ClickRow(scenarios, ListUtils::FindItemByKey(scenarios, "S1") == scenarios->topLevelItem(1) ? 1 : 2);
  EXPECT_EQ(home->Selection().CurrentScenarioName(), "S1");
  home->findChild<QPushButton*>("cmdAddScen")->click();
  QTreeWidget* selected = List("lvSelectedScenarios");
  ASSERT_EQ(selected->topLevelItemCount(), 2);
  EXPECT_EQ(ListUtils::ItemIcon(ListUtils::FindItemByKey(selected, "S1")), 16);
  EXPECT_EQ(selected->currentItem(), nullptr);  // the copy is not highlighted, so not current
  // Removing all needs only a filled list, while removing one needs a current row, and there is
  // none.
  EXPECT_TRUE(Enabled("cmdRemoveAllScen"));
  EXPECT_FALSE(Enabled("cmdRemoveScen"));
}

TEST_F(HomeLists, ADoubleClickMovesTheEditableMarkAndBaseAsksForItsPassword) {
  testsupport::ModelFixture model;
  model.Scenario("S1").SelectScenario("S1");
  model.Close();
  Open(model.Path());
  home->show();
  QTreeWidget* selected = List("lvSelectedScenarios");
  ASSERT_EQ(selected->topLevelItem(0)->text(0), "BASE");

  // What a step expects of the password dialog: None means it must not appear. Right, Cancel and
  // Refused say how the test answers it.
  enum class Logon { None, Right, Cancel, Refused };
  struct Step {
    const char* name;
    int row;  // 0 BASE, 1 S1
    Logon logon;
    // Expected pictures of BASE and S1 after the step. BASE shows 17 when editable and 15 when
    // not; S1 shows 18 and 16.
    std::pair<int, int> icons;
    const char* editable;
  };
  // The steps build on each other and must run in this order. At most one scenario is editable:
  // marking S1 takes the mark from BASE, and a second double click on S1 clears it. The last step
  // leaves S1 editable, which is where the second table starts.
  const Step withoutPassword[] = {
      {"BASE without a password asks nothing", 0, Logon::None, {17, 16}, "BASE"},
      {"S1 while BASE is editable", 1, Logon::None, {15, 18}, "S1"},
      {"S1 again leaves none editable", 1, Logon::None, {15, 16}, ""},
      {"S1 once more", 1, Logon::None, {15, 18}, "S1"},
  };
  const Step withPassword[] = {
      {"Cancel changes nothing", 0, Logon::Cancel, {15, 18}, "S1"},
      {"a refused logon changes nothing", 0, Logon::Refused, {15, 18}, "S1"},
      {"the right entry marks BASE", 0, Logon::Right, {17, 16}, "BASE"},
  };
  const auto run = [&](const Step& step) {
    SCOPED_TRACE(step.name);
    int asked = 0;
    if (step.logon != Logon::None) {
      // Four wrong entries cost four messages, so four answers are queued before the dialog opens.
      if (step.logon == Logon::Refused)
        for (int i = 0; i < 4; ++i) prompt.Press(ui::Answer::OK);
      // Registered before the double click, which doesn't return until the dialog is closed.
      // Capturing by reference is fine because the handler runs while this step is still active.
      shelltest::WhenModalShows<frmLogon>([&](frmLogon& logon) {
        ++asked;
        auto* entry = logon.findChild<QLineEdit*>("txtPassword");
        if (step.logon == Logon::Cancel) {
          logon.cmdCancel_Click();
          return;
        }
        // All four wrong entries go into one dialog, as "asked" must end at 1. The handler does
        // nothing further to close it after the fourth.
        for (int i = 0; i < (step.logon == Logon::Refused ? 4 : 1); ++i) {
          entry->setText(step.logon == Logon::Right ? "Secret1" : "wrong");
          logon.cmdOK_Click();
        }
      });
    }
    const QRect place = selected->visualItemRect(selected->topLevelItem(step.row));
    QTest::mouseDClick(selected->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QApplication::processEvents();
    EXPECT_EQ(asked, step.logon == Logon::None ? 0 : 1);
    EXPECT_EQ(ListUtils::ItemIcon(selected->topLevelItem(0)), step.icons.first);
    EXPECT_EQ(ListUtils::ItemIcon(selected->topLevelItem(1)), step.icons.second);
    EXPECT_EQ(home->Selection().EditScenarioName(), step.editable);
    EXPECT_EQ(home->findChild<QLabel*>("keyScenario")->text().toStdString(),
              std::string("Edit Scenario: ") + step.editable);
    // Holds after the step that leaves no scenario editable as well: the command does not depend
    // on the mark.
    EXPECT_EQ(Enabled("cmdHomeDataEdit"), true);
  };
  for (const Step& step : withoutPassword) run(step);
  // The password is set while the database is open, so the steps that follow only pass if it is
  // read at the double click and not remembered from the opening.
  database::DatabaseOf(home->Model()).Execute("UPDATE tblScenarios SET Password = 'Secret1' WHERE ScenarioName = 'BASE'");
  for (const Step& step : withPassword) run(step);
}

TEST_F(HomeLists, AColumnClickSortsEachListWithItsOwnMemory) {
  testsupport::ModelFixture model;
  model.Scenario("S1", "Cost").Scenario("S2", "Alpha").SelectScenario("S1").SelectScenario("S2");
  model.Case("A", 0, {"BASE"}).Case("B", 0, {"BASE"});
  model.Close();
  Open(model.Path());
  home->show();
  const auto click = [this](const char* list, int column) {
    QHeaderView* header = List(list)->header();
    // A position a few pixels inside the section, with horizontal scrolling taken into account, so
    // the click hits the intended column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    QApplication::processEvents();
  };
  const auto keys = [this](const char* list) {
    std::vector<std::string> keys;
    for (int row = 0; row < List(list)->topLevelItemCount(); ++row)
      keys.push_back(ListUtils::ItemKey(List(list)->topLevelItem(row)));
    return keys;
  };
  using Keys = std::vector<std::string>;

  // The list starts out ascending by name, so the first click on that column already turns it
  // round to descending.
  click("lvSelectedScenarios", 0);  // the first click on the first column
  EXPECT_EQ(keys("lvSelectedScenarios"), (Keys{"S2", "S1", "BASE"}));
  // Another column starts ascending again. By description that is Alpha for S2, then BASE, then
  // Cost for S1; the next click reverses it and the third restores it.
  for (const Keys& order : {Keys{"S2", "BASE", "S1"}, Keys{"S1", "BASE", "S2"}, Keys{"S2", "BASE", "S1"}}) {
    click("lvSelectedScenarios", 1);  // ascending, descending, ascending by description
    EXPECT_EQ(keys("lvSelectedScenarios"), order);
  }
  // If the lists shared their memory, the last column would be 1 and a click on column 0 would
  // start ascending with A, B. The result B, A shows that this list counts its own clicks.
  click("lvCases", 0);  // lvCases remembers nothing of the other list
  EXPECT_EQ(keys("lvCases"), (Keys{"B", "A"}));
  click("lvScenarios", 1);
  EXPECT_EQ(List("lvScenarios")->header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(HomeLists, ARightButtonReleaseOverAScenarioListWithACurrentRowShowsTheScenarioPopup) {
  testsupport::ModelFixture model;
  model.Close();
  Open(model.Path());
  home->show();
  auto* popup = home->findChild<QMenu*>("mnuScenariosPopup");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->title(), "ScenariosPopup");
  EXPECT_EQ(home->MenuEntry("mnuPopupRegionsWithDataInScenario")->text(), "Regions with data in this scenario...");

  QTreeWidget* selected = List("lvSelectedScenarios");
  ASSERT_EQ(selected->currentItem(), nullptr);
  // A point in the space under the first row. A press on a row would make it current and so spoil
  // the check of a list without a current row.
  const QPoint below(10, selected->visualItemRect(selected->topLevelItem(0)).bottom() + 40);
  QTest::mouseClick(selected->viewport(), Qt::RightButton, Qt::NoModifier, below);
  EXPECT_FALSE(popup->isVisible());  // no current row

  QTreeWidget* scenarios = List("lvScenarios");  // BASE is current after the open
  QTest::mouseClick(scenarios->viewport(), Qt::LeftButton, Qt::NoModifier, below);
  EXPECT_FALSE(popup->isVisible());
  // The same point as for the left button: the popup depends on the button and on the list having
  // a current row, not on a row lying under the pointer.
  QTest::mouseClick(scenarios->viewport(), Qt::RightButton, Qt::NoModifier, below);
  EXPECT_TRUE(popup->isVisible());
  popup->hide();
}

TEST_F(HomeLists, TheSelectionOfAClosedDatabaseShowsAtItsNextOpening) {
  testsupport::ModelFixture model;
  model.Scenario("S1").Case("RUN", 0, {"BASE", "S1"});
  model.Close();
  Open(model.Path());
  home->show();
  QTreeWidget* scenarios = List("lvScenarios");
  ClickRow(scenarios, scenarios->indexOfTopLevelItem(ListUtils::FindItemByKey(scenarios, "S1")));
  home->findChild<QPushButton*>("cmdAddScen")->click();
  ClickRow(List("lvCases"), 0);
  home->findChild<QPushButton*>("cmdAddCase")->click();
  // These are the scenarios that the selected case RUN is made of, not the content of the selected
  // scenario list, though both hold the same names here.
  EXPECT_EQ(home->Selection().SelectedCasesScenarioNames(), std::vector<std::string>({"BASE", "S1"}));
  EXPECT_TRUE(Enabled("cmdHomeResults"));

  // Nothing is saved by hand before closing, so the selection found after reopening must have been
  // written to the database along the way.
  home->MenuEntry("mnuFileItem(2)")->trigger();
  ASSERT_FALSE(home->DatabaseIsOpen());
  EXPECT_EQ(home->OpenModelOrNull(), nullptr);
  prompt.Text(model.Path());  // no status message the second time
  home->MenuEntry("mnuFileItem(1)")->trigger();
  EXPECT_EQ(List("lvSelectedScenarios")->topLevelItemCount(), 2);
  EXPECT_TRUE(ListUtils::FindItemByKey(List("lvSelectedScenarios"), "S1"));
  EXPECT_EQ(List("lvSelectedCases")->topLevelItemCount(), 1);
  EXPECT_EQ(home->Selection().SelectedScenarioNames(), std::vector<std::string>({"BASE", "S1"}));
  EXPECT_EQ(home->Selection().SelectedCaseNames(), std::vector<std::string>({"RUN"}));
}

// The case buttons open the installed case dialog in their mode for the highlighted case; a new
// case stored with OK joins the case list as the highlighted one.
TEST_F(HomeLists, TheCaseButtonsOpenTheCaseDialog) {
  testsupport::ModelFixture model;
  model.Case("C1", 5, {"BASE"}, "first");
  model.Db().Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES ('C1', 'REGION1')");
  // Longer than the column was designed for, so that the new case dialog has to widen it; the
  // handler below measures this.
  const QString description = "The base scenario, longer than the list's design";
  model.Db().Execute("UPDATE tblScenarios SET Description = ? WHERE ScenarioName = 'BASE'",
                     {dao::Value(description.toStdString())});
  model.Close();
  Open(model.Path());
  ClickRow(List("lvCases"), 0);
  const std::pair<const char*, const char*> buttons[] = {{"cmdEditCase(3)", "Edit Case"}, {"cmdEditCase(1)", "Copy Case"}};
  for (const auto& [button, caption] : buttons) {
    // Copies the caption into the handler, which then needs nothing of the loop. Cancel ends the
    // dialog and lets the button's click() return without storing a case.
    shelltest::WhenModalShows<frmCase>([caption = caption](frmCase& dialog) {
      EXPECT_EQ(dialog.windowTitle(), caption);
      EXPECT_EQ(dialog.Controls().txtName->text(), "C1");
      dialog.Controls().cmdCancel->click();
    });
    home->findChild<QPushButton*>(button)->click();
  }
  shelltest::WhenModalShows<frmCase>([&description](frmCase& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "New Case");
    const QTreeWidget* scenarios = dialog.Controls().lvCaseScenarios;  // BASE's description whole
    EXPECT_GE(scenarios->columnWidth(1), scenarios->fontMetrics().horizontalAdvance(description));
    // Sends real key events, which pass through the field's own input handling; "c2" typed here is
    // stored and listed as "C2".
    QTest::keyClicks(dialog.Controls().txtName, "c2");
    QTest::keyClicks(dialog.Controls().txtDescription, "second");
    dialog.Controls().cmdOK->click();
  });
  home->findChild<QPushButton*>("cmdEditCase(0)")->click();
  QTreeWidget* cases = List("lvCases");
  ASSERT_EQ(cases->topLevelItemCount(), 2);
  ASSERT_NE(cases->currentItem(), nullptr);
  EXPECT_EQ(cases->currentItem()->text(0), "C2");
  // A case that has only been defined is stored with status 5, the same one the status column test
  // uses for a remembered definition.
  EXPECT_EQ(database::DatabaseOf(home->Model()).Scalar("SELECT Status FROM tblCases WHERE CaseName = 'C2'").ToLong(), 5);
}

}  // namespace
