#pragma once
// A model open in a main window on the data page in Edit Data, with scripted item dialogs, for the
// item command tests.

#include <QComboBox>
#include <QTreeWidget>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fake_item_dialog.h"
#include "items/forms/item_commands.h"
#include "selector/selector_testing.h"
#include "support/modal_dialog.h"
#include "widgets/list_views.h"
#include "window_subject.h"

namespace itemstest {

class ItemCommandsTest : public selectortest::DataPageTest {
 protected:
  explicit ItemCommandsTest(testsupport::FixtureOptions options = {}) : DataPageTest(std::move(options)) {}
  // Opens the test's fixture in a new main window whose item dialogs are the scripted ones.
  frmHome& Open(const std::function<void(dao::Database&)>& beforeOpen = {}) {
    frmHome& home = DataPageTest::Open(beforeOpen);
    dialogs.Install(home.Services(), true);
    return home;
  }
  // The same with the item dialogs that the main window provides; a parameter dialog may still be
  // scripted.
  frmHome& OpenWithItemDialogs(const std::function<void(dao::Database&)>& beforeOpen = {}) {
    frmHome& home = DataPageTest::Open(beforeOpen);
    dialogs.Install(home.Services(), false);
    return home;
  }
  // Shows the component's tab in Edit Data, the scenario (BASE unless given) selected and edited;
  // the grids' reloads are counted.
  CSelector& ShowTab(const std::string& component, const std::string& scenario = "BASE") {
    SelectScenariosAndCases();
    Selection().SetSelectedScenarioNames({scenario});
    Selection().SetEditScenarioName(scenario);
    ProgramSettings().Options.MaxItemsToSelect = 500;
    ProgramSettings().Options.MaxRecordsToDisplay = 100000;
    if (Page().DataMode() != selector::kEditData) Page().ShowHomeOrDataPage(selector::kEditData);
    Home().MenuEntry("mnuNavComponent(" + std::to_string(Page().FindTabNo(component)) + ")")->trigger();
    CSelector& selector = *Page().Current();
    if (counted_.insert(&selector).second)
      selector.m_gridRequests.reload = [this, reload = selector.m_gridRequests.reload](
                                           CTable& table, const dao::Value& flags, bool tradeTab) {
        ++reloads;
        reload(table, flags, tradeTab);
      };
    return selector;
  }
  CSelector& ShowItem(const std::string& component, const std::string& key) {
    CSelector& selector = ShowTab(component);
    EXPECT_TRUE(selector.SelectSingleLVItem(key, true)) << key;
    return selector;
  }
  // The entry of the set combo whose flag is given.
  static void ChooseSet(CSelector& selector, std::int32_t flag) {
    const int index = selector.m_cboGroups->findData(flag);
    ASSERT_GE(index, 0) << flag;
    selector.m_cboGroups->setCurrentIndex(index);
    selector.ChangeGroup();
  }
  static std::vector<std::string> ListKeys(const CSelector& selector) {
    std::vector<std::string> keys;
    for (int i = 0; i < selector.mlvItems->topLevelItemCount(); ++i)
      keys.push_back(ListUtils::ItemKey(selector.mlvItems->topLevelItem(i)));
    return keys;
  }
  static std::string CurrentKey(const CSelector& selector) {
    const QTreeWidgetItem* current = selector.mlvItems->currentItem();
    return current ? ListUtils::ItemKey(current) : "";
  }

  // Runs the item command with the main window's dialog of that type; `act` works on the dialog
  // while it is shown and must close it.
  template <typename Dialog>
  static void RunItemDialog(CSelector& selector, void (*command)(CSelector&), std::function<void(Dialog&)> act) {
    bool shown = false;
    testsupport::WhenModalShows<Dialog>([&](Dialog& dialog) {
      shown = true;
      act(dialog);
    });
    command(selector);
    EXPECT_TRUE(shown);
  }
  static void New(CSelector& selector) { items::CreateItemMain(itemstest::WindowSubject(), selector); }
  static void Edit(CSelector& selector) { items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, false); }
  static void Browse(CSelector& selector) { items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, true); }
  static void Copy(CSelector& selector) { items::CopyItemMain(itemstest::WindowSubject(), selector); }

  long long Count(const std::string& sql) { return Db().Scalar(sql).ToLong(); }
  // BASE's stamp is put back to a known old value; Stamped tells whether a command renewed it.
  void ClearStamp() {
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00' WHERE ScenarioName = 'BASE'");
    stampBefore_ = Stamp();
  }
  bool Stamped() { return Stamp() != stampBefore_; }

  FakeItemDialogs dialogs{[this]() -> dao::Database& { return Db(); }};
  int reloads = 0;

 private:
  std::string Stamp() {
    return Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'BASE'").ToText();
  }
  std::string stampBefore_;
  std::set<CSelector*> counted_;
};

}  // namespace itemstest
