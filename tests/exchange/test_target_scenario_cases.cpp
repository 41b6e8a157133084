/*
 * Runs DeleteCasesAndResultsForTargetScenario on a database with two cases and reads the outcome
 * back through SQL and from the home page double. SetUp writes the rows first and then fills the
 * home page lists from them, because the call has to change both. The tests cover a target other
 * than BASE, BASE itself, and a failure during the deletion that must leave the tables as they
 * were.
 */
#include "../scenarios/home_page_double.h"
#include "engine_test.h"
#include "exchange/excel_import/target_scenario_cases.h"
#include "scenarios/home_commands.h"
#include "selector/tab_clusters.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace exchangetest {
namespace {

using Strings = std::vector<std::string>;

// RUN1 runs BASE and NEWS, RUN2 BASE alone; both have results, and RUN2 lists DEMT, which only
// NEWS declares.
class TargetScenarioCases : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const auto& [name, scenarios] : {std::pair<const char*, Strings>{"RUN1", {"BASE", "NEWS"}},
                                         std::pair<const char*, Strings>{"RUN2", {"BASE"}}}) {
      Exec("INSERT INTO tblCases (CaseName, Description, ModelDesc, Status) VALUES (?, '', 'Standard TIMES', 0)",
           {dao::Value(name)});
      // The order counts from 1, so RUN1 gets BASE as 1 and NEWS as 2.
      for (std::size_t i = 0; i < scenarios.size(); ++i)
        Exec("INSERT INTO tblCasesScenarios (CaseName, ScenarioName, ScenarioOrder) VALUES (?, ?, ?)",
             {dao::Value(name), dao::Value(scenarios[i]), dao::Value(static_cast<int>(i + 1))});
      Exec("INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
           "Item6) VALUES (?, 'OBJZ', 'REGION1', '-', '-', '-', '-', '-', '-', '-')",
           {dao::Value(name)});
    }
    Exec("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('RUN2', 'REGION1', 'DEMT', 3)");
    // This comes after the inserts because the lists are read from the database; earlier they
    // would lack RUN1 and RUN2.
    scenarios::FillScenarioAndCaseLists(prompt, home, Db(), selection);
    tabs.Add("E", selector::ReadTabClusters(Db(), "E"));
  }

  Strings Column(const std::string& sql) { return testsupport::QueryColumn(Db(), sql); }
  Strings CasesWithResults() { return Column("SELECT DISTINCT CaseName FROM tblTIDRESULTS ORDER BY CaseName"); }
  Strings Statuses() { return Column("SELECT CaseName || ' ' || Status FROM tblCases ORDER BY CaseName"); }

  // Hides the inherited member of the same name, which is why the tests write HandedOpenTest::home
  // to reach the settings.
  scenariotest::HomePageDouble home;
  scenarios::Selection selection;  // what the home page's lists select, in the main window's place
  ListUtils::TabItemPositions tabs;
};

TEST_F(TargetScenarioCases, AnotherTargetLosesTheResultsOfItsCasesAndLendsItsItemsToDeleted) {
  modNewImportExcel::DeleteCasesAndResultsForTargetScenario(prompt, home, Db(),
                                                            core::IsTimesFamily(HandedOpenTest::home.settings.Family),
                                                            selection, kTarget, {"RUN1"}, tabs);

  EXPECT_EQ(CasesWithResults(), Strings{"RUN2"});
  EXPECT_EQ(Statuses(), (Strings{"RUN1 5", "RUN2 0"}));
  // RUN2 keeps its results and still lists DEMT, so the item's declaration moves to _DELETED
  // instead of vanishing with the target's data.
  EXPECT_EQ(Column("SELECT ScenarioName FROM tblSETS WHERE Item = 'DEMT'"), Strings{"_DELETED"});
  EXPECT_EQ(home.cases.list.rows.at(0).Column(scenarios::kCaseStatusColumn), "Remembered Case Defn...");
}

TEST_F(TargetScenarioCases, BaseLosesTheResultsOfEveryCase) {
  // The list of cases is empty here, yet both cases lose their results: for BASE the effect does
  // not depend on that list.
  modNewImportExcel::DeleteCasesAndResultsForTargetScenario(
      prompt, home, Db(), core::IsTimesFamily(HandedOpenTest::home.settings.Family), selection, "BASE", {}, tabs);

  EXPECT_EQ(CasesWithResults(), Strings{});
  EXPECT_EQ(Statuses(), (Strings{"RUN1 5", "RUN2 5"}));
  EXPECT_EQ(Column("SELECT ScenarioName FROM tblSETS WHERE Item = 'DEMT'"), Strings{kTarget});
  for (const scenarios::ListRow& row : home.cases.list.rows)
    EXPECT_EQ(row.Column(scenarios::kCaseStatusColumn), "Remembered Case Defn...") << row.key;
}

TEST_F(TargetScenarioCases, AFailureOnTheLastStepLeavesEveryTableAsBefore) {
  // ABORT undoes the failing statement alone and leaves an open transaction open. Whatever was
  // deleted or updated earlier comes back only if the called code rolls back, and the digests
  // below check that.
  Exec("CREATE TEMP TRIGGER planted BEFORE DELETE ON tblITEMS BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  for (const std::string target : {"BASE", kTarget}) {
    SCOPED_TRACE(target);
    // Queued anew in each round, since an answer serves one message.
    prompt.Press(ui::Answer::OK);  // the purge's own warning

    EXPECT_THROW(modNewImportExcel::DeleteCasesAndResultsForTargetScenario(
                     prompt, home, Db(), core::IsTimesFamily(HandedOpenTest::home.settings.Family), selection, target,
                     {"RUN1"}, tabs),
                 std::runtime_error);

    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    // A depth above 0 would mean that a transaction was left open, and the next round would then
    // run inside it.
    EXPECT_EQ(Db().TransactionDepth(), 0);
  }
}

}  // namespace
}  // namespace exchangetest
