// Every item of the demonstration model opens in its own dialog, in the scenario that declares it,
// and passes that dialog's OK as it stands, writing nothing: the model holds for each item what
// the program's own New stores for it.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "items/item_commands_test.h"
#include "selector/true_commodity_group.h"
#include "support/table_digests.h"

namespace {

class DemoItemsOK : public itemstest::ItemCommandsTest {
 protected:
  DemoItemsOK() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    OpenWithItemDialogs();
    prompt.Clear();  // the database's status, told at its first opening
  }
  // A field of the list's current row; empty where the tab's rows have no such field.
  static std::string CurrentField(CSelector& selector, const char* name) {
    bool found = false;
    if (!selector.PositionItemsRecordset("", "", found) || !found) return "";
    const dao::Recordset& row = *selector.ItemsRecordset();
    return row.FieldIndex(name) >= 0 ? row.Get(name).TextOr() : "";
  }
  // Edit opens a dialog for the current row: the command refuses the groups that are not true
  // commodity groups and the time slices of _GLOBAL before any dialog.
  bool EditOpensADialog(CSelector& selector, const std::string& component) {
    const std::string item = CurrentField(selector, "Item");
    const std::string region = CurrentField(selector, "Region");
    if (component == "D")
      return selector::IsTrueCommodityGroup(Db(), region, item, Selection().EditScenarioName());
    return !(component == "W" && region == "_GLOBAL");
  }
};

// OK as the dialog stands. The general and time-slice dialogs keep OK disabled until something
// changes; there a blank typed after the description enables it, and OK trims it away again.
void PressOKUnchanged(QDialog& dialog) {
  QPushButton* ok = dialog.findChild<QPushButton*>("cmdOK");
  ASSERT_NE(ok, nullptr);
  if (!ok->isEnabled()) {
    auto* description = dialog.findChild<QLineEdit*>("txtDescription");
    ASSERT_NE(description, nullptr);
    description->setText(description->text() + " ");
  }
  ASSERT_TRUE(ok->isEnabled());
  ok->click();
  if (dialog.isVisible()) {
    ADD_FAILURE() << "OK refused";
    dialog.reject();
  }
}

TEST_F(DemoItemsOK, EveryItemPassesItsOwnDialogsOKUnchangedAndNothingIsWritten) {
  std::vector<std::string> accepted;
  for (const char* scenario : {"BASE", "POLICY"}) {
    for (const std::string& component : Page().TabComponents()) {
      if (component == "P") continue;  // parameters are no items
      CSelector& selector = ShowTab(component, scenario);
      for (const std::string& key : ListKeys(selector)) {
        ASSERT_TRUE(selector.SelectSingleLVItem(key, true)) << key;
        // Edit shows only for an item of the edited scenario (a trade process lists no scenario).
        const std::string declaredIn = CurrentField(selector, "ScenarioName");
        if ((!declaredIn.empty() && declaredIn != scenario) || !EditOpensADialog(selector, component)) continue;
        const std::string name = std::string(scenario) + " " + component + " " + key;
        SCOPED_TRACE(name);
        const testsupport::TableDigests before = testsupport::DigestTables(Db());
        const dao::Value stamp =
            Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = ?", {dao::Value(scenario)});
        RunItemDialog<QDialog>(selector, Edit, PressOKUnchanged);
        // The command stamps the edited scenario after every OK.
        Db().Execute("UPDATE tblScenarios SET ModifyDate = ? WHERE ScenarioName = ?", {stamp, dao::Value(scenario)});
        EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
        accepted.push_back(name);
      }
    }
  }
  // Each kind of item of the demonstration model, in both regions and both scenarios, and the
  // items every database holds, in the regions and in _GLOBAL.
  for (const char* expected : {"BASE E ELC!REGION1", "BASE E RSD!REGION2", "BASE T MINCOA!REGION1",
                               "BASE T INDENE!REGION2", "BASE T TRDELC!REGION1", "BASE H TRDELC",
                               "BASE C UCFOSSIL!REGION1", "BASE W S!REGION2", "BASE W ANNUAL!REGION1",
                               "BASE G _!REGION1", "POLICY T PPWIND!REGION1", "POLICY T PPWIND!REGION2",
                               "BASE T TOTAL_PRC!REGION1", "BASE T TOTAL_PRC!_GLOBAL", "BASE E TOTAL_COM!REGION2",
                               "BASE E TOTAL_COM!_GLOBAL"})
    EXPECT_NE(std::find(accepted.begin(), accepted.end(), expected), accepted.end()) << expected;
}

}  // namespace
