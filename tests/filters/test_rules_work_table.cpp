/*
 * Resolves items filters into a work table with one row per filter, region and process, and
 * compares those rows with what the filter cells should select. The fixture defines four filters;
 * Populate runs the resolution over two regions and two scenarios, and Resolved reads the table
 * back as sorted strings. The tests cover which filters are resolved, which commodity tables are
 * rebuilt on the way, how progress is reported, and that a new run replaces the old rows or, when
 * it fails, keeps them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filters/rules_work_table.h"
#include "filters_test.h"

namespace {

using filterstest::Cell;

// Keeps each caption in the order shown and never asks to cancel, so a run goes to its end. The
// fraction passed to Show is not recorded.
class RecordingProgress : public core::Progress {
 public:
  void Show(const std::string& text, double) override { captions.push_back(text); }
  bool CancelRequested() override { return false; }
  std::vector<std::string> captions;
};

class RulesWorkTable : public filterstest::FilterModelTest {
 protected:
  void SetUp() override {
    FilterModelTest::SetUp();
    AddFilter("_ALLPROC", {{1, 3, "PRC"}});
    AddFilter("FCHP", {{1, 3, "CHP"}});
    AddFilter("FCOAL", {{1, 4, "= \"COA\""}});
    // Includes the names that begin with P, then excludes by two cells in separate rows, each
    // working on its own: the second row removes PA and P4, and P3 drops out in R2 through "gone"
    // although the list does not name it.
    AddFilter("FP", {{1, 1, "Like \"P*\""}}, {{1, 2, "= \"gone\""}, {2, 1, "In (\"PA\", \"P4\")"}});
  }
  // An empty filter list stands for every filter. The regions and scenarios are fixed, so the
  // tests vary just the filters, the target table, the item-3 values and the progress.
  bool Populate(const std::vector<std::string>& filters, const std::string& table = "tblRulesTemp",
                const std::vector<std::string>& item3 = {}, core::Progress* progress = nullptr) {
    return modRatRule::PopulateTblRulesTemp(prompt, Db(), TheModel().Flags.NewGroup, table, {"R1", "R2"},
                                            {"BASE", "S1"}, filters, progress, item3);
  }
  std::vector<std::string> Resolved(const std::string& table = "tblRulesTemp") {
    std::vector<std::string> rows;
    // These columns sort "_" before letters, as a comparison that ignores case does; plain byte
    // order would put "PA" before "P_1". The expected lists below depend on this.
    for (const testsupport::TextRow& row :
         testsupport::QueryRows(Db(), "SELECT TechFilter, Region, Technology FROM " + table + " ORDER BY 1, 2, 3"))
      rows.push_back(row[0] + "!" + row[1] + "!" + row[2]);
    return rows;
  }
  long long Count(const std::string& sql) { return Db().Scalar(sql).ToLong(); }
};

TEST_F(RulesWorkTable, ResolvesTheNamedFiltersOrEveryFilter) {
  struct Case {
    const char* what;
    std::vector<std::string> filters;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {"one filter", {"FCHP"}, {"FCHP!R1!P2", "FCHP!R2!P2"}},
      {"two filters", {"FCHP", "FCOAL"}, {"FCHP!R1!P2", "FCHP!R2!P2", "FCOAL!R1!P1", "FCOAL!R2!P1"}},
      {"every filter including the default one",
       {},
       {"_ALLPROC!R1!P1", "_ALLPROC!R1!P2", "_ALLPROC!R1!P3", "_ALLPROC!R1!P4", "_ALLPROC!R1!P_1",
        "_ALLPROC!R1!PA", "_ALLPROC!R2!P1", "_ALLPROC!R2!P2", "_ALLPROC!R2!P3", "_ALLPROC!R2!P4",
        "_ALLPROC!R2!P_1", "_ALLPROC!R2!PA", "FCHP!R1!P2", "FCHP!R2!P2", "FCOAL!R1!P1", "FCOAL!R2!P1",
        "FP!R1!P1", "FP!R1!P2", "FP!R1!P3", "FP!R1!P_1", "FP!R2!P1", "FP!R2!P2", "FP!R2!P_1"}},
  };
  // The cases share one database, so each one also relies on Populate clearing the rows of the
  // case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Populate(c.filters));
    EXPECT_EQ(Resolved(), c.rows);
  }
}

TEST_F(RulesWorkTable, ASingleFilterRebuildsOnlyTheCommodityTablesItNeeds) {
  // Region R9 is not among the regions resolved, so no rebuild can produce this row: it survives
  // as long as the table is left alone. FCHP tests column 3 and needs no commodities, while FCOAL
  // tests the input commodity in column 4 and forces the rebuild.
  Db().Execute("INSERT INTO tblInputCommoditiesTemp VALUES ('R9', 'OLD', 'OLD', 'BASE', '', 0)");
  ASSERT_TRUE(Populate({"FCHP"}));
  EXPECT_EQ(Count("SELECT count(*) FROM tblInputCommoditiesTemp WHERE Region = 'R9'"), 1);
  ASSERT_TRUE(Populate({"FCOAL"}));
  EXPECT_EQ(Count("SELECT count(*) FROM tblInputCommoditiesTemp WHERE Region = 'R9'"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblInputCommoditiesTemp"), 4);  // the input rows of R1 and R2
}

TEST_F(RulesWorkTable, OperatorParametersResolveEveryFilterOverTheirItem3Rows) {
  model.TimeIndependent({.region = "R1", .parameter = "TOP-IN", .items = {"P4", "COA", "X3"}}, 1);
  ASSERT_TRUE(Populate({"FCOAL"}, "tblRulesTempOperatorParams", {"X3"}));
  // Four is the number of filters made in SetUp: all are resolved although the call names FCOAL
  // alone.
  EXPECT_EQ(Count("SELECT count(DISTINCT TechFilter) FROM tblRulesTempOperatorParams"), 4);
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT Region, Technology FROM tblRulesTempOperatorParams "
                                         "WHERE TechFilter = 'FCOAL'"),
            (std::vector<testsupport::TextRow>{{"R1", "P4"}}));  // the process of the item-3 row alone
}

TEST_F(RulesWorkTable, AFilterWithoutIncludedCellsAddsNothingAndTheOthersAreResolved) {
  // The filter has an exclusion but nothing to exclude from. It is asked for between the other
  // two, so the rows of FCOAL show that the run goes on after it.
  AddFilter("FEMPTY", {}, {{1, 1, "= \"P1\""}});
  ASSERT_TRUE(Populate({"FCHP", "FEMPTY", "FCOAL"}));
  EXPECT_EQ(Resolved(), (std::vector<std::string>{"FCHP!R1!P2", "FCHP!R2!P2", "FCOAL!R1!P1", "FCOAL!R2!P1"}));
}

TEST_F(RulesWorkTable, AnotherResolutionDropsThePreviousRows) {
  ASSERT_TRUE(Populate({"FCOAL"}));
  ASSERT_TRUE(Populate({"FCHP"}));
  EXPECT_EQ(Resolved(), (std::vector<std::string>{"FCHP!R1!P2", "FCHP!R2!P2"}));
}

TEST_F(RulesWorkTable, ReportsProgressAtTheStartAndEveryTenthFilter) {
  for (int n = 1; n <= 21; ++n) AddFilter("G" + std::to_string(n), {{1, 1, "= \"P1\""}});  // 25 filters in all
  RecordingProgress progress;
  ASSERT_TRUE(Populate({}, "tblRulesTemp", {}, &progress));
  const std::string caption = "Please wait: Processing Items Filters re generation of RULES DDSs";
  // With 25 filters there is a caption at the start, at 10 and at 20, and none for the last five.
  EXPECT_EQ(progress.captions,
            (std::vector<std::string>{caption, caption + "\nNo. of Items Filters processed so far = 10",
                                      caption + "\nNo. of Items Filters processed so far = 20"}));
}

TEST_F(RulesWorkTable, AFailedInsertKeepsThePreviousResolution) {
  ASSERT_TRUE(Populate({"FCHP"}));
  // FCHP selects P2 alone, whereas the run over every filter reaches P1 and is aborted by the
  // trigger. By then the old rows may already be deleted, so keeping them takes a rollback.
  Db().Execute("CREATE TRIGGER refuse BEFORE INSERT ON tblRulesTemp WHEN NEW.Technology = 'P1' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(Populate({}));
  // The error number in the middle of the message is left open; just the text around it is
  // compared.
  EXPECT_TRUE(prompt.Texts().back().starts_with("Unexpected error in modRatRule::PopulateTblRulesTemp - Error No. "));
  EXPECT_TRUE(prompt.Texts().back().ends_with(". Please contact Veltrane!"));
  EXPECT_EQ(Resolved(), (std::vector<std::string>{"FCHP!R1!P2", "FCHP!R2!P2"}));
}

}  // namespace
