/*
 * Checks what the home page's lists show once they are filled from a model database. The fixture
 * writes scenarios, cases, selections and fixed dates, then opens the model. The tests either fill
 * the lists of a page double and compare keys, icons and columns, or ask directly for the joined
 * names that link cases and scenarios. Rows are expected in name order, not in the order the
 * fixture inserts them, so an index such as rows[1] means the second name alphabetically.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "home_page_double.h"
#include "scenarios/home_commands.h"
#include "scenarios/list_fill.h"

namespace {

using scenariotest::HomePageDouble;
using Strings = std::vector<std::string>;

class ListFill : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1", "First policy").Scenario("_TMPSCEN");  // the template has _DELETED
    // One case per status the fill tells apart, plus two outside the known range: NOSTATUS holds
    // Null and ODD holds 7. ODD also runs no scenario and has no description, so its row shows
    // what empty input looks like.
    model.Case("IMP", 0, {"BASE", "S1"}, "Imported run")
        .Case("NOTIMP", 1, {"BASE"})
        .Case("RUNNING", 2, {"BASE"})
        .Case("FAILED", 3, {"BASE", "S1"})
        .Case("PENDING", 4, {"BASE"})
        .Case("REMEMB", 5, {"BASE", "S1"})
        .Case("NOSTATUS", dao::Value::Null(), {"BASE"})
        .Case("ODD", 7, {});
    model.SelectScenario("S1").SelectCase("IMP").SelectCase("REMEMB");
    // Fixed stamps make the date columns predictable. The seconds differ from zero on purpose of
    // the check: 03:04:05 has to appear as 03:04, cut to the minute.
    model.Db().Execute("UPDATE tblScenarios SET CreateDate = '2024-01-02 03:04:05', ModifyDate = '2024-05-06 07:08:09'");
    model.Db().Execute("UPDATE tblCases SET CreateDate = '2024-03-04 05:06:07'");
    OpenModel();
  }

  HomePageDouble home;
};

TEST_F(ListFill, OpeningFillsTheFourListsFromTheDatabase) {
  scenarios::FillScenarioAndCaseLists(prompt, home, Db(), Selection());

  EXPECT_EQ(home.scenarios.columns, (Strings{"Name", "Description", "Created", "Modified"}));
  EXPECT_EQ(home.scenarios.Keys(), (Strings{"_DELETED", "BASE", "S1"}));  // _TMPSCEN is never listed
  // Icons follow the key order above: BASE has its own picture, 15, and the other scenarios share
  // 16.
  EXPECT_EQ(home.scenarios.Icons(), (std::vector<int>{16, 15, 16}));
  EXPECT_EQ(home.scenarios.list.rows[2].columns,
            (Strings{"S1", "First policy", "2024/01/02 03:04", "2024/05/06 07:08"}));
  EXPECT_EQ(home.scenarios.Highlighted(), Strings{"BASE"});
  EXPECT_EQ(home.scenarios.CurrentKey(), "BASE");
  EXPECT_EQ(Selection().CurrentScenarioName(), "BASE");  // as if clicked
  EXPECT_FALSE(home.On("cmdHomeCopyScen"));
  EXPECT_TRUE(home.On("cmdRemoveAllScen"));
  EXPECT_FALSE(home.On("cmdRemoveScen"));  // no selected scenario is current
  EXPECT_FALSE(home.On("cmdAddScen"));     // BASE is selected already
  EXPECT_TRUE(home.On("cmdAddAllScen"));

  EXPECT_EQ(home.selectedScenarios.columns, (Strings{"Name", "Description", "Modified"}));
  EXPECT_EQ(home.selectedScenarios.Keys(), (Strings{"BASE", "S1"}));  // BASE whatever its flag
  EXPECT_EQ(home.selectedScenarios.list.rows[1].columns, (Strings{"S1", "First policy", "2024/05/06 07:08"}));

  EXPECT_EQ(home.cases.columns, (Strings{"Name", "Description", "Scenario", "Created", "Status"}));
  EXPECT_EQ(home.cases.Keys(), (Strings{"FAILED", "IMP", "NOSTATUS", "NOTIMP", "ODD", "PENDING", "REMEMB", "RUNNING"}));
  // Read against the sorted keys: status 2 (RUNNING) and 4 (PENDING) share icon 14, while Null and
  // 7 get icon 1, the same as the failed status 3.
  EXPECT_EQ(home.cases.Icons(), (std::vector<int>{1, 12, 1, 13, 1, 14, 34, 14}));
  Strings statuses;
  // Column 4 is Status, the last of the five case columns.
  for (const scenarios::ListRow& row : home.cases.list.rows) statuses.push_back(row.columns[4]);
  EXPECT_EQ(statuses, (Strings{"Failed...", "Imported...", "Failed...", "Not Imported...", "Failed...",
                               "Run Pending...", "Remembered Case Defn...", "GAMS Running..."}));
  EXPECT_EQ(home.cases.list.rows[1].columns,
            (Strings{"IMP", "Imported run", "BASE+S1", "2024/03/04 05:06", "Imported..."}));
  EXPECT_EQ(home.cases.list.rows[4].columns, (Strings{"ODD", "", "", "2024/03/04 05:06", "Failed..."}));
  EXPECT_FALSE(home.cases.list.current);
  EXPECT_TRUE(home.cases.Highlighted().empty());

  EXPECT_EQ(home.selectedCases.columns, (Strings{"Name", "Description", "Created"}));
  // REMEMB has status 5, not the imported status 0, and is still listed: the selection decides
  // here, not the status.
  EXPECT_EQ(home.selectedCases.Keys(), (Strings{"IMP", "REMEMB"}));
  EXPECT_EQ(home.selectedCases.list.rows[0].columns, (Strings{"IMP", "Imported run", "2024/03/04 05:06"}));
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(ListFill, AFailingStepIsReportedAndTheFillGoesOn) {
  Db().Execute("DROP TABLE tblCasesScenarios");
  // The answers are queued before the fill because it asks while it runs: one OK for each of the
  // eight cases, whose scenario lookup now fails.
  for (int i = 0; i < 8; ++i) prompt.Press(ui::Answer::OK);
  ListUtils::PopulateCasesListView(prompt, Db(), home.cases);
  ASSERT_EQ(prompt.Texts().size(), 8u);  // each case's scenario list
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(prompt.Texts()[0].rfind("Case Error:3078 ", 0), 0u) << prompt.Texts()[0];
  ASSERT_EQ(home.cases.list.Size(), 8);
  // Only the Scenario column is lost; the columns that do not depend on the dropped table are
  // still filled.
  EXPECT_EQ(home.cases.list.rows[1].columns, (Strings{"IMP", "Imported run", "", "2024/03/04 05:06", "Imported..."}));
}

TEST_F(ListFill, TheScenariosOfACaseAndTheCasesOfAScenario) {
  EXPECT_EQ(ListUtils::GetCaseScenarioList(Db(), "REMEMB", ", ", "'"), "'BASE', 'S1'");
  EXPECT_EQ(ListUtils::GetCaseScenarioList(Db(), "ODD", "+"), "");
  // The lower-case s1 finds the cases of S1, and their names come back sorted: FAILED, IMP,
  // REMEMB.
  EXPECT_EQ(ListUtils::GetCasesOfScenario(Db(), "s1", "+"), "FAILED+IMP+REMEMB");
  EXPECT_EQ(ListUtils::GetCasesOfScenario(Db(), "O'Neil", "+"), "");  // bound, never spliced into the SQL
}

}  // namespace
