/*
 * Runs the two copies of an item's data rows, one for tblTIDDATA and one for tblTDATA, through the
 * same checks. The fixture fills both tables with matching rows in the scenarios S1 and S2, and
 * each test loops over the table of copies, calls one and reads the rows back as text. The cases
 * cover merging into another scenario, renaming, copying by selected regions, copying onto itself
 * and a failing insert.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/open_model.h"
#include "database/open_model.h"
#include "regions/scenario_copy.h"
#include "support/missing_items.h"
#include "support/query_rows.h"

namespace {

using testsupport::QueryColumn;

// Both item copies, each with the table it writes and how a row's values read.
struct ItemCopy {
  // Also the function name expected in the failure message, so it must match the function called.
  const char* name;
  // After the prompt and the model come item position, cluster, source and target scenario, source
  // and target item, source and target region.
  std::function<bool(ui::Prompt&, database::OpenModel&, std::string_view, std::int16_t, std::string_view, std::string_view,
                     std::string_view, std::string_view, std::string_view, std::string_view)>
      copy;
  const char* table;
  // An SQL expression that Rows splices into its SELECT, so rows of either table compare as one
  // string.
  const char* values;
};

const ItemCopy kCopies[] = {
    {"Copy_tblTIDDATA2",
     [](ui::Prompt& prompt, database::OpenModel& opened, auto... key) {
       // The parameter pack passes the eight key arguments on unchanged, so their types are
       // spelled out only in ItemCopy.
       return basGlob::Copy_tblTIDDATA2(prompt, opened, key...);
     },
     "tblTIDDATA", "Value"},
    {"Copy_tblTDATA2",
     [](ui::Prompt& prompt, database::OpenModel& opened, auto... key) {
       return basGlob::Copy_tblTDATA2(prompt, opened, key...);
     },
     "tblTDATA", "IEOptCode || '/' || T2005 || '/' || T2030"},
};

class ItemDataCopy : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Region("REGION2").Scenario("S1").Scenario("S2");
    model.Item("REGION1", "T", "PP1", 1, "", "S1").Item("_GLOBAL", "S", "SW1", 1, "", "S1");
    // In S1: PP1 under ACT_BND and NCAP_BND (processes at position 1, cluster 31), under FLO_SHAR
    // (cluster 32); the stochastic SW1 at position 6 (cluster 81) in both regions. In S2: the ACT_BND
    // row with a library tag and a comment flag, and a row (NCAP_COST) only S2 has.
    for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
      Row(table, "REGION1", "ACT_BND", "PP1", "-", "S1", "U", 0, 1);
      Row(table, "REGION1", "NCAP_BND", "PP1", "-", "S1", "U", 0, 2);
      Row(table, "REGION1", "FLO_SHAR", "PP1", "-", "S1", "N", 0, 3);
      Row(table, "REGION1", "S_COM_PROJ", "-", "SW1", "S1", "N", 0, 4);
      Row(table, "REGION2", "S_COM_PROJ", "-", "SW1", "S1", "N", 0, 5);
      // S2 starts with 9 where S1 has 1, and with another tag and comment flag, so a test can tell
      // which columns an update overwrites.
      Row(table, "REGION1", "ACT_BND", "PP1", "-", "S2", "L", 1, 9);
      Row(table, "REGION1", "NCAP_COST", "PP1", "-", "S2", "N", 0, 8);
    }
    OpenModel();
    database::OpenModel& state = TheModel();
    state.Flags.IEColumn = true;
    // These are the two period columns that Row fills and that the tblTDATA expression reads back.
    state.Periods.PeriodColumnNames = {"T2005", "T2030"};
  }

  // In tblTDATA one value fills three columns: 2 is stored as IEOptCode 2, T2005 2 and T2030 20,
  // so mixed-up columns would show.
  void Row(const std::string& table, const char* region, const char* parameter, const char* item1, const char* item6,
           const char* scenario, const char* tag, int hasComment, double value) {
    const bool series = table == "tblTDATA";
    // Placeholders and parameters must keep the same order; the scenario is bound before the
    // parameter name, unlike in the argument list.
    model.Db().Execute("INSERT INTO " + table +
                           " (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
                           "LibraryOperator, HasComment, " +
                           (series ? "IEOptCode, T2005, T2030" : "Value") + ") VALUES (?, '-', ?, '-', '-', '-', '-', ?, "
                           "?, ?, ?, ?, " + (series ? "?, ?, ?)" : "?)"),
                       series ? dao::Params{region, item1, item6, scenario, parameter, tag, hasComment,
                                            static_cast<int>(value), value, value * 10}
                              : dao::Params{region, item1, item6, scenario, parameter, tag, hasComment, value});
  }

  // "<region> <parameter> <Item1> <Item6> <LibraryOperator> <HasComment> <values>" of the scenario's rows.
  std::vector<std::string> Rows(const ItemCopy& c, const std::string& scenario) {
    // Sorting by the whole text makes the comparison independent of the order in which rows were
    // stored.
    return QueryColumn(Db(),
                       std::string("SELECT Region || ' ' || Parameter || ' ' || Item1 || ' ' || Item6 || ' ' || "
                                   "LibraryOperator || ' ' || HasComment || ' ' || ") +
                           c.values + " FROM " + c.table + " WHERE ScenarioName = ? ORDER BY 1",
                       {scenario});
  }
};

// ACT_BND exists in both scenarios: its value turns from 9 to 1 while its tag L and comment flag 1
// stay. NCAP_BND is added whole, NCAP_COST keeps its 8, and FLO_SHAR stays behind because it
// belongs to cluster 32.
TEST_F(ItemDataCopy, AddsMissingRowsAndGivesExistingOnesTheSourcesValues) {
  // Entry i belongs to kCopies[i], so both lists must keep the same order.
  const std::vector<std::vector<std::string>> expected = {
      {"REGION1 ACT_BND PP1 - L 1 1.0", "REGION1 NCAP_BND PP1 - U 0 2.0", "REGION1 NCAP_COST PP1 - N 0 8.0"},
      {"REGION1 ACT_BND PP1 - L 1 1/1.0/10.0", "REGION1 NCAP_BND PP1 - U 0 2/2.0/20.0",
       "REGION1 NCAP_COST PP1 - N 0 8/8.0/80.0"},
  };
  for (size_t i = 0; i < std::size(kCopies); ++i) {
    const ItemCopy& c = kCopies[i];
    // Taken before the copy, to show afterwards that the source rows were only read.
    const auto source = Rows(c, "S1");
    ASSERT_TRUE(c.copy(prompt, TheModel(), "1", 31, "S1", "S2", "PP1", "PP1", "REGION1", "REGION1")) << c.name;
    EXPECT_EQ(Rows(c, "S2"), expected[i]) << c.name;
    EXPECT_EQ(Rows(c, "S1"), source) << c.name;
  }
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

TEST_F(ItemDataCopy, ANewNameAndRegionTakeThePlaceOfTheItemsOwn) {
  // The copies the item dialog made before their rows are copied.
  Exec({"INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', 'PP9'), ('T', 'REGION2', 'PP8')"});
  for (const ItemCopy& c : kCopies) {
    ASSERT_TRUE(c.copy(prompt, TheModel(), "1", 31, "S1", "S1", "PP1", "PP9", "REGION1", "REGION1"));
    // Cluster 32 picks only FLO_SHAR, so REGION2 receives that row and neither of the two that
    // cluster 31 copied to PP9.
    ASSERT_TRUE(c.copy(prompt, TheModel(), "1", 32, "S1", "S1", "PP1", "PP8", "REGION1", "REGION2"));
    EXPECT_EQ(QueryColumn(Db(), std::string("SELECT Region || ' ' || Item1 || ' ' || Parameter FROM ") + c.table +
                                    " WHERE Item1 IN ('PP8', 'PP9') AND ScenarioName = 'S1' ORDER BY 1"),
              (std::vector<std::string>{"REGION1 PP9 ACT_BND", "REGION1 PP9 NCAP_BND", "REGION2 PP8 FLO_SHAR"}))
        << c.name;
  }
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// For this cluster the selected regions decide which rows are copied, and the two region arguments
// are ignored.
TEST_F(ItemDataCopy, ClusterEightyOneCopiesTheFilteredRegionsKeepingThem) {
  for (const ItemCopy& c : kCopies) {
    // With neither region selected yet, the call copies nothing and still returns true. This loop
    // must therefore run before the regions are added below.
    ASSERT_TRUE(c.copy(prompt, TheModel(), "6", 81, "S1", "S2", "SW1", "SW1", "NOWHERE", "NOWHERE"));
    EXPECT_TRUE(QueryColumn(Db(), std::string("SELECT Region FROM ") + c.table +
                                      " WHERE Item6 = 'SW1' AND ScenarioName = 'S2'")
                    .empty())
        << c.name;
  }
  TheModel().gcolSelectedRegions.Add("REGION1", "REGION1");
  TheModel().gcolSelectedRegions.Add("REGION2", "REGION2");
  for (const ItemCopy& c : kCopies) {
    // Source and target region differ and neither exists, yet the copied rows keep REGION1 and
    // REGION2.
    ASSERT_TRUE(c.copy(prompt, TheModel(), "6", 81, "S1", "S2", "SW1", "SW1", "NOWHERE", "ELSEWHERE"));
    EXPECT_EQ(QueryColumn(Db(), std::string("SELECT Region FROM ") + c.table +
                                    " WHERE Item6 = 'SW1' AND ScenarioName = 'S2' ORDER BY 1"),
              (std::vector<std::string>{"REGION1", "REGION2"}))
        << c.name;
  }
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// Source and target keys are identical here, so a copy that cleared its target first would lose
// the rows, and one that inserted blindly would fail or duplicate them.
TEST_F(ItemDataCopy, AnItemCopiedOntoItselfLeavesItsRows) {
  for (const ItemCopy& c : kCopies) {
    const auto before = Rows(c, "S1");
    ASSERT_TRUE(c.copy(prompt, TheModel(), "1", 31, "S1", "S1", "PP1", "PP1", "REGION1", "REGION1"));
    EXPECT_EQ(Rows(c, "S1"), before) << c.name;
  }
}

TEST_F(ItemDataCopy, AFailureWarnsAndGivesFalse) {
  for (const ItemCopy& c : kCopies) {
    // The copy has to insert NCAP_BND, which S2 lacks, and the trigger aborts that insert with a
    // text the test can recognise.
    Exec({std::string("CREATE TEMP TRIGGER planted BEFORE INSERT ON ") + c.table +
          " BEGIN SELECT RAISE(ABORT, 'planted'); END"});
    // Drops the messages of the previous pass, so the count of one below covers this copy alone.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(c.copy(prompt, TheModel(), "1", 31, "S1", "S2", "PP1", "PP1", "REGION1", "REGION1"));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    const std::string& text = prompt.Messages()[0].text;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind("Unexpected error in basGlob::" + std::string(c.name) + ": ", 0), 0u) << text;
    EXPECT_NE(text.find(" - planted"), std::string::npos) << text;
    // The next pass creates a trigger of the same name, which would fail if this one still
    // existed.
    Exec({"DROP TRIGGER planted"});
  }
}

}  // namespace
