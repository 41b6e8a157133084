// A refresh killed at any moment leaves the database whole and as it stood before a row or after
// one, never in the middle of a row.

#include <gtest/gtest.h>

#include <filesystem>

#include "library/library_check.h"
#include "library_model.h"
#include "support/items_filter_rows.h"
#include "support/kill_moments.h"
#include "support/scripted_check_window.h"
#include "support/table_digests.h"

namespace {

namespace fs = std::filesystem;
using librarytest::WithoutWorkTables;

// 200 library processes with 25 parameters each; children in REGION1 (BASE and S2) and REGION2
// (BASE and S2) tagged "L" with other values: 20,000 child rows to rewrite, then a "+" operator of
// every process in REGION1.
void AddLibraryProcesses(dao::Database& db) {
  const char* const parameters[] = {"ACT_COST",  "ACT_CSTUP",  "ACT_CSTSD", "ACT_CSTRMP", "ACT_TIME",
                                    "NCAP_AFA",  "NCAP_AFX",   "NCAP_AFSX", "NCAP_AFM",   "NCAP_BND",
                                    "NCAP_BPME", "NCAP_CDME",  "NCAP_CEH",  "NCAP_CHPR",  "NCAP_COST",
                                    "NCAP_CPX",  "NCAP_DRATE", "NCAP_FDR",  "NCAP_ELIFE", "NCAP_FOM",
                                    "NCAP_FOMX", "NCAP_FOMM",  "NCAP_FSUB", "NCAP_FSUBX", "NCAP_FSUBM"};
  dao::TransactionGuard transaction(db);
  db.Execute(
      "CREATE TEMP TABLE Numbers AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
      "WHERE i + 1 < 200) SELECT i FROM n");
  db.Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S2', 'Second')");
  for (const char* region : {"_LIBRARY", "REGION1", "REGION2"}) {
    db.Execute(
        "INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) "
        "SELECT 'T', ?, printf('T%04d', i), 'Process', ? FROM Numbers",
        {region, std::string(region) != "_LIBRARY"});
    for (const char* scenario : {"BASE", "S2"}) {
      if (std::string(region) == "_LIBRARY" && std::string(scenario) == "S2") continue;
      db.Execute(
          "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) "
          "SELECT ?, ?, printf('T%04d', i), 1 FROM Numbers",
          {scenario, region});
      for (const char* parameter : parameters)
        db.Execute(
            "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
            "Parameter, LibraryOperator, HasComment, T2005, T2010) SELECT ?, '-', printf('T%04d', i), '-', '-', "
            "'-', '-', '-', ?, ?, 'L', 0, i, ? FROM Numbers",
            {region, scenario, parameter, std::string(region) == "_LIBRARY" ? 1.0 : 2.0});
    }
  }
  testsupport::AddItemsFilter(db, "F1", "Every process", "Like \"T*\"");
  db.Execute("INSERT INTO tblParamOperatorParams (Parameter) VALUES ('OPA')");
  db.Execute(
      "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, "
      "Component, TechFilter) VALUES ('OPA', 'NCAP_COST', '+', 0, 'T', 'F1')");
  db.Execute(
      "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
      "Parameter, LibraryOperator, HasComment, T2005, T2010) "
      "VALUES ('REGION1', '-', '-', '-', '-', '-', '-', '-', 'BASE', 'OPA', 'N', 0, 1, 1)");
  db.Execute("DROP TABLE temp.Numbers");
  transaction.Commit();
}

class LibraryRefreshKill : public librarytest::LibraryModelTest {};

TEST_F(LibraryRefreshKill, AKillAtARandomMomentLeavesTheRowsDoneAndNoneInHalf) {
  Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}}).Region("REGION2");
  AddLibraryProcesses(model().Db());
  ASSERT_EQ(
      model().Db().Scalar("SELECT count(*) FROM tblTDATA WHERE Region LIKE 'REGION*' AND Item1 LIKE 'T*'").ToLong(),
      20'000);
  model().Close();
  testsupport::TempDir folder;
  const std::string pristine = (folder.Path() / "pristine.mdb").string();
  fs::copy_file(model().Path(), pristine);

  // The states between the rows, from a refresh in this process: the tables as each row begins.
  std::vector<testsupport::TableDigests> between;
  Open();
  {
    testsupport::ScriptedCheckWindow window;
    library::LibraryCheck check;
    window.events = [&] {
      if (Db().TransactionDepth() == 0) between.push_back(WithoutWorkTables(testsupport::DigestTables(Db())));
    };
    window.script = [](library::LibraryCheck& c) {
      c.controls.autoRepairAndCompact.checked = false;
      c.cmdUpdate_Click();
    };
    prompt.Press(ui::Answer::OK).Press(ui::Answer::No);
    check.UpdateOnly();
    ASSERT_TRUE(check.UpdateSuccessful());
  }
  EXPECT_GE(between.size(), 6u);

  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = pristine,
       .folder = folder.Path().string(),
       .start =
           [](const std::string& database, const fs::path& own) {
             fs::create_directories(own);
             return testsupport::KilledChild(LIBRARY_REFRESH_CHILD, {database, own.string()});
           },
       .digests = [](const std::string& database) { return WithoutWorkTables(testsupport::DigestTables(database)); },
       .between = between,
       .kills = 10});
  ASSERT_EQ(summary.failure, "");
  EXPECT_EQ(summary.kills, 10);
  EXPECT_EQ(summary.mixtures + summary.damaged, 0) << summary.firstFault;
}

}  // namespace
