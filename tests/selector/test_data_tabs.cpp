/*
 * Opens fixture models in a main window and checks the data page's tabs, selectors and menu
 * entries against the rows of tblCOMPONENTS and tblSpecialTabs. Any SQL that changes a model has
 * to run before the open, since the page builds itself from the tables while the database opens.
 * The first two tests keep one window over all their cases, so they also check that a new open
 * clears what the previous one built. The last test covers an open that is refused and leaves the
 * window without a model.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>

#include <string>
#include <vector>

#include "selector/data_tabs.h"
#include "selector_testing.h"
#include "shell/program_home.h"

namespace {

using selectortest::DataPageTest;

// What one open should give. The captions and tags run in parallel by tab index, and caption i is
// also the text of mnuNavComponent(i). The tag "-1" stands at index resultsTab, the tab of
// component "P", where the selector "R" belongs too.
struct Expected {
  std::vector<std::string> captions;
  std::vector<std::string> tags;
  std::vector<std::string> selectors;  // in the order of creation, "R" last
  int resultsTab = 0;
  std::vector<std::string> unitDefaults;  // captions of the enabled entries; none: the placeholder alone
  std::vector<std::string> chooser;       // entries of cboChangeGroup(0), when a special tab has it
};

struct Case {
  const char* name;
  std::string sql;
  Expected expected;
};

const std::vector<std::string> kTemplateCaptions = {"Commodities", "CommGroups", "Processes", "Trade",     "Constraints",
                                                   "TimeSlices",  "Stochastic", "Global",    "Parameters"};

std::vector<std::string> Captions(const QTabWidget* tabs) {
  std::vector<std::string> captions;
  for (int i = 0; i < tabs->count(); ++i) captions.push_back(tabs->tabText(i).toStdString());
  return captions;
}

class DataTabs : public DataPageTest {};

TEST_F(DataTabs, TabsSelectorsAndMenuEntriesFollowTheComponentsTable) {
  // In the third case "P" moves to index 6 while "S" and "G" share index 7, so nine tabs become
  // eight and the last takes its caption, "Other Items", from tblSpecialTabs. The chooser then
  // lists "Global" before "Stochastic Item", the order in which the two selectors are created. In
  // the fourth case "G" has a NULL position and gets neither a tab nor a selector.
  const Case cases[] = {
      {"the template", "",
       {kTemplateCaptions,
        {"0", "0", "0", "0", "0", "0", "0", "0", "-1"},
        {"E", "D", "T", "H", "C", "W", "S", "G", "P", "R"},
        8,
        {"Commodities", "Processes", "Constraints"},
        {}}},
      {"no table of special tabs", "DROP TABLE tblSpecialTabs",
       {kTemplateCaptions,
        {"0", "0", "0", "0", "0", "0", "0", "0", "-1"},
        {"E", "D", "T", "H", "C", "W", "S", "G", "P", "R"},
        8,
        {"Commodities", "Processes", "Constraints"},
        {}}},
      {"two components on one special tab",
       "UPDATE tblCOMPONENTS SET TabPosition = 6 WHERE Component = 'P';"
       "UPDATE tblCOMPONENTS SET TabPosition = 7 WHERE Component IN ('S', 'G');"
       "INSERT INTO tblSpecialTabs (TabPosition, TabName) VALUES (7, 'Other Items')",
       {{"Commodities", "CommGroups", "Processes", "Trade", "Constraints", "TimeSlices", "Parameters", "Other Items"},
        {"0", "0", "0", "0", "0", "0", "-1", "0"},
        {"E", "D", "T", "H", "C", "W", "P", "G", "S", "R"},
        6,
        {"Commodities", "Processes", "Constraints"},
        {"Global", "Stochastic Item"}}},
      {"a component without a position",
       "UPDATE tblCOMPONENTS SET TabPosition = NULL WHERE Component = 'G';"
       "UPDATE tblCOMPONENTS SET TabPosition = 7 WHERE Component = 'P'",
       {{"Commodities", "CommGroups", "Processes", "Trade", "Constraints", "TimeSlices", "Stochastic", "Parameters"},
        {"0", "0", "0", "0", "0", "0", "0", "-1"},
        {"E", "D", "T", "H", "C", "W", "S", "P", "R"},
        7,
        {"Commodities", "Processes", "Constraints"},
        {}}},
      {"no component with default units", "UPDATE tblCOMPONENTS SET HasDefaultUnits = 0",
       {kTemplateCaptions,
        {"0", "0", "0", "0", "0", "0", "0", "0", "-1"},
        {"E", "D", "T", "H", "C", "W", "S", "G", "P", "R"},
        8,
        {},
        {}}},
  };
  // One window for every case: each open builds the tabs anew on what the one before left.
  shelltest::ProgramHome home(prompt);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    testsupport::ModelFixture fixture;
    if (!each.sql.empty()) fixture.Db().Execute(each.sql);
    OpenIn(home, fixture);
    const Expected& expected = each.expected;
    selector::DataPage& page = home.DataPageController();
    const QTabWidget* tabs = home.findChild<QTabWidget*>("tabDataTabs");

    EXPECT_EQ(Captions(tabs), expected.captions);
    std::vector<std::string> tags;
    for (int i = 0; i < tabs->count(); ++i) tags.push_back(tabs->tabBar()->tabData(i).toString().toStdString());
    EXPECT_EQ(tags, expected.tags);
    for (size_t i = 0; i < expected.captions.size(); ++i) {
      const QAction* entry = home.MenuEntry("mnuNavComponent(" + std::to_string(i) + ")");
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->text().toStdString(), expected.captions[i]);
      EXPECT_TRUE(entry->isVisible());
    }
    // The entry just past the last tab must not exist. After the nine tabs of the second case, the
    // third builds eight, so a leftover mnuNavComponent(8) would be caught here.
    EXPECT_EQ(home.MenuEntry("mnuNavComponent(" + std::to_string(expected.captions.size()) + ")"), nullptr);

    std::vector<std::string> selectors;
    for (const auto& selector : page.Selectors()) selectors.push_back(selector->Component());
    EXPECT_EQ(selectors, expected.selectors);
    EXPECT_EQ(page.Selectors().back()->miParentsTabIndex, expected.resultsTab);
    EXPECT_EQ(page.FindTabNo("P"), expected.resultsTab);
    // Opening a model selects no tab, so there is no current selector yet either.
    EXPECT_EQ(page.SelectedTab(), -1);
    EXPECT_EQ(page.Current(), nullptr);

    std::vector<std::string> unitDefaults;
    // The entries are numbered without gaps, so the first missing index ends the loop. With no
    // default units the disabled placeholder still holds index 0, which is why the check below can
    // use that entry unconditionally.
    for (int j = 0; const QAction* entry = home.MenuEntry("mnuEditUnitDefaults(" + std::to_string(j) + ")"); ++j)
      if (entry->isEnabled()) unitDefaults.push_back(entry->text().toStdString());
    EXPECT_EQ(unitDefaults, expected.unitDefaults);
    EXPECT_EQ(home.MenuEntry("mnuEditUnitDefaults(0)")->isEnabled(), !expected.unitDefaults.empty());

    const auto* chooser = home.findChild<QComboBox*>("cboChangeGroup(0)");
    std::vector<std::string> entries;
    for (int i = 0; i < chooser->count(); ++i) entries.push_back(chooser->itemText(i).toStdString());
    EXPECT_EQ(entries, expected.chooser);
    if (!expected.chooser.empty()) {
      EXPECT_EQ(chooser->currentIndex(), 0);
      // Each chooser entry carries its component's letter as a character code, so the first entry
      // holds 'G' as a number and not as text.
      EXPECT_EQ(chooser->itemData(0).toInt(), 'G');
      EXPECT_EQ(page.TabComponents().back(), "G");
      EXPECT_EQ(page.GetCsel("G")->m_cboChangeGroup, chooser);
      EXPECT_EQ(page.GetCsel("S")->m_cboChangeGroup, chooser);
    }
    EXPECT_EQ(page.GetCsel("E")->m_cboChangeGroup, nullptr);
  }
}

TEST_F(DataTabs, TabPositionsOutOfSequenceStopTheBuildingWithItsMessage) {
  struct Case {
    const char* sql;
    std::string message;
    std::vector<std::string> captions;  // the tabs built before it stopped
  };
  // Positions count from 0 and must have no gaps. With "P" at 10 the eight tabs before it are
  // built and the message names element 10. With every position raised by one, the message names
  // element 1 and just "Commodities" is there.
  const Case cases[] = {
      {"UPDATE tblCOMPONENTS SET TabPosition = 10 WHERE Component = 'P'",
       "Error in SetupTabsAndCsels: 340 Control array element '10' doesn't exist",
       std::vector<std::string>(kTemplateCaptions.begin(), kTemplateCaptions.end() - 1)},
      {"UPDATE tblCOMPONENTS SET TabPosition = TabPosition + 1",
       "Error in SetupTabsAndCsels: 340 Control array element '1' doesn't exist", {"Commodities"}},
  };
  shelltest::ProgramHome home(prompt);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.sql);
    testsupport::ModelFixture fixture;
    fixture.Db().Execute(each.sql);
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    OpenIn(home, fixture);
    // Asserted rather than expected, because the next line reads the first message and would index
    // an empty list if none had come.
    ASSERT_EQ(prompt.Messages().size(), 2u);
    EXPECT_EQ(prompt.Messages()[0].text, each.message);
    EXPECT_EQ(Captions(home.findChild<QTabWidget*>("tabDataTabs")), each.captions);
    EXPECT_TRUE(home.DatabaseIsOpen());  // the database stays open
  }
}

TEST_F(DataTabs, ATabWithoutClustersFailsTheOpen) {
  model.Db().Execute("DELETE FROM tblCLUSTERS WHERE TabComponent = 'W'");
  // The fixture lets go of its database first, because the window opens the same file by its path.
  model.Close();
  shelltest::ProgramHome home(prompt);
  prompt.Press(ui::Answer::OK);
  session::OpenDatabase(home.Session(), model.Path());
  EXPECT_FALSE(home.DatabaseIsOpen());
  EXPECT_EQ(home.OpenModelOrNull(), nullptr);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "I can't recognise this as an ZORVEL version 6.3 (or greater) database!");
}

}  // namespace
