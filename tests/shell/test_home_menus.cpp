/*
 * Checks that the main window's menus, captions and home-page buttons follow its state: without a
 * database, with one open on the home page, and on the data page. Each test builds a ProgramHome
 * on the fixture's prompt and looks up actions and widgets by object name. The open-database test
 * changes the session, the selection and the list widgets directly, so it has to call UpdateMenus
 * before it looks at the result. What the window takes from the settings store must be saved
 * before it is built.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data_page_double.h"
#include "platform/dao/database.h"
#include "platform/settings/user_settings.h"
#include "selector/forms/data_page.h"
#include "services/services.h"
#include "shell/frm_home.h"
#include "shell/program_home.h"
#include "shell_testing.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"

namespace {

class HomeMenus : public shelltest::ShellTest {};

// The entries of a menu that a user can choose: shown, enabled, not separators, submenus included.
std::set<std::string> Choosable(const frmHome& home, const char* menu) {
  std::set<std::string> names;
  // A submenu counts through its own action; its entries are not descended into. The set drops the
  // order of the menu, so the expectations compare names only, and an entry without an object name
  // would show up as an empty string.
  for (QAction* entry : home.findChild<QMenu*>(menu)->actions())
    if (!entry->isSeparator() && entry->isVisible() && entry->isEnabled()) names.insert(entry->objectName().toStdString());
  return names;
}

TEST_F(HomeMenus, WithoutADatabaseOnlyTheCommandsThatNeedNoneCanBeChosen) {
  // Only slot 2 gets a path, so mnuFileArray(2) is the one recent-file entry expected among the
  // choosable names below.
  settings::SaveSetting("RecentFiles", "2", "/models/Utopia.mdb");
  shelltest::ProgramHome home(prompt);
  EXPECT_EQ(Choosable(home, "mnuFile"),
            (std::set<std::string>{"mnuFileItem(0)", "mnuFileItem(1)", "mnuFileUpdateSysTables", "mnuFileArray(2)",
                                   "mnuFileExit"}));
  EXPECT_EQ(Choosable(home, "mnuTools"), (std::set<std::string>{"mnuToolsItem(4)", "mnuToolsDefaultFolderLocations"}));
  EXPECT_EQ(Choosable(home, "mnuHelp"),
            (std::set<std::string>{"mnuHelpItem(1)", "mnuHelpItem(2)", "mnuHelpItem(3)", "mnuHelpItem(4)",
                                   "mnuHelpItem(5)", "mnuHelpItem(6)", "mnuHelpItem(7)", "mnuHelpItem(9)",
                                   "mnuHelpItem(11)"}));
  EXPECT_EQ(home.MenuEntry("mnuFileArray(2)")->text(), "&2 /models/Utopia.mdb");
  // This entry is visible yet missing from the choosable set above, so it has to be a separator or
  // disabled.
  EXPECT_TRUE(home.MenuEntry("mnuFileArray(0)")->isVisible());
  EXPECT_EQ(home.MenuEntry("mnuFileItem(1)")->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(home.windowTitle(), "ZORVEL-TIMES Energy Modelling");
  EXPECT_TRUE(home.findChild<QLabel*>("keyDatabase")->text().isEmpty());
  EXPECT_FALSE(home.MenuEntry("mnuRunMode")->isVisible());
  EXPECT_FALSE(home.MenuEntry("mnuToolsItem(0)")->isVisible());
  EXPECT_EQ(home.MenuEntry("mnuFileImportGAMSDD")->text(), "TIMES &GAMS DD...");
}

// Each shown entry of the Help menu has an access key of its own, so that its letter reaches it.
TEST_F(HomeMenus, TheHelpMenusEntriesHaveAccessKeysOfTheirOwn) {
  shelltest::ProgramHome home(prompt);
  std::map<QChar, std::vector<std::string>> entries;
  for (QAction* entry : home.findChild<QMenu*>("mnuHelp")->actions()) {
    const QString text = entry->text();
    // In Qt a doubled ampersand is a literal one, so each pair is masked by two characters. The
    // length stays the same, and the index found in the copy also holds for the original: "A &&
    // &B" becomes "A __ &B", amp is 5 and the key is the B at 6.
    const qsizetype amp = QString(text).replace("&&", "__").indexOf('&');
    // Without an ampersand, or with one at the very end, the text has no access key to compare.
    if (entry->isSeparator() || !entry->isVisible() || amp < 0 || amp + 1 >= text.size()) continue;
    // Access keys ignore case, so S and s have to land in the same group.
    entries[text.at(amp + 1).toLower()].push_back(text.toStdString());
  }
  // at() throws when no entry has the key s, which fails the test as well.
  EXPECT_EQ(entries.at('s'), std::vector<std::string>{"&Status of Current Database"});
  for (const auto& [key, texts] : entries) EXPECT_EQ(texts.size(), 1u) << texts[0];
}

TEST_F(HomeMenus, AnOpenDatabaseNamesItselfAndTheListsOfTheHomePageFeedTheState) {
  testsupport::ModelFixture model;
  model.Close();
  shelltest::ProgramHome home(prompt);
  database::OpenModel& openModel = testsupport::OpenModelFile(home.Session(), model.Path());
  // Replaced after opening, so that the title and the status text can be compared with fixed
  // texts; the Model001 in the title comes from this path.
  openModel.ModelDatabasePath = "/models/Model001.mdb";
  home.Selection().SetEditScenarioName("BASE");
  home.Selection().SetSelectedCasesPresent(true);
  auto* cases = home.findChild<QTreeWidget*>("lvCases");
  // The status stands in column 4. Row 0 is imported and row 1 has failed; selecting row 1 makes
  // the failed run the highlighted case.
  for (const char* status : {"Imported...", "Failed..."})
    cases->addTopLevelItem(new QTreeWidgetItem(QStringList{"CASE", "", "BASE", "", status}));
  cases->topLevelItem(1)->setSelected(true);
  home.findChild<QTreeWidget*>("lvSelectedCases")->addTopLevelItem(new QTreeWidgetItem(QStringList{"CASE"}));

  home.SetCaption("");
  home.UpdateMenus();
  EXPECT_EQ(home.windowTitle(), "Model001 - ZORVEL-TIMES Energy Modelling");
  EXPECT_EQ(home.findChild<QLabel*>("keyDatabase")->text(), "Database: /models/Model001.mdb");
  EXPECT_EQ(home.findChild<QLabel*>("keyScenario")->text(), "Edit Scenario: BASE");
  EXPECT_EQ(home.MenuEntry("mnuFileUpdateSysTables")->text(), "Update System Tables from Excel for Current Database...");
  EXPECT_EQ(home.MenuEntry("mnuToolsItem(4)")->text(), "&Repair and Compact Current Database");
  EXPECT_TRUE(home.MenuEntry("mnuFileCheckRefreshTimeSliceOrLibDB(2)")->isVisible());
  EXPECT_TRUE(home.findChild<QWidget*>("fraCases")->isEnabled());
  EXPECT_TRUE(home.findChild<QPushButton*>("cmdHomeResults")->isEnabled());
  EXPECT_TRUE(home.findChild<QPushButton*>("cmdEditCase(3)")->isEnabled());
  EXPECT_FALSE(home.findChild<QPushButton*>("cmdHomeImportCase")->isEnabled());  // a failed run has nothing to import
  EXPECT_FALSE(home.MenuEntry("mnuViewCaseFile")->isEnabled());

  // On the data page the item panel's buttons decide the item entries of the Edit menu.
  home.DataPageController().SetDataMode(1);
  shelltest::DataPageDouble tab;
  tab.facts = selector::SelectorFacts{.component = "T", .itemsSelected = 1};
  // Locals are destroyed in reverse order, so this guard ends while tab still exists.
  const services::ScopedMember shown(home.Services().dataPage, tab);
  // Only Copy is switched off: mnuEditItem(0) has to stay on while mnuEditItem(1) follows this
  // button.
  home.findChild<QWidget*>("cmdCopy")->setEnabled(false);
  home.UpdateMenus();
  EXPECT_TRUE(home.MenuEntry("mnuEditItem(0)")->isEnabled());
  EXPECT_FALSE(home.MenuEntry("mnuEditItem(1)")->isEnabled());
  EXPECT_TRUE(home.MenuEntry("mnuFunctionsItem(9)")->isEnabled());
  EXPECT_TRUE(home.MenuEntry("mnuNavigateItem(0)")->isChecked());
  EXPECT_FALSE(home.MenuEntry("mnuEditCase(4)")->isEnabled());
  EXPECT_TRUE(home.findChild<QWidget*>("fraCases")->isEnabled());  // the home page keeps its state
}

}  // namespace
