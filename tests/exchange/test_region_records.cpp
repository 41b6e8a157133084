// The REGIONS section: which region records create or update a region, and how the others are
// logged and counted.

#include <gtest/gtest.h>

#include "exchange/region_records.h"
#include "exchange/scenario_file_format.h"
#include "scenario_import_test.h"
#include "support/query_rows.h"

namespace exchangetest {
namespace {

using Lines = std::vector<std::string>;

// The table cases and the first failure test call the region functions directly on an ImportRun,
// which gives exact counts and log texts. The last test goes through ImportScenario to see what a
// failed region does to the sections after it.
class RegionRecords : public ScenarioImportTest {
 protected:
  // Reads the lines as a REGIONS section that ITEMS ends; the index that ended it must be ITEMS'.
  void ReadSection(bool oldLayout, const Lines& lines) {
    // The section reader is called without the import around it, so the sections, record counter,
    // selection and open input it works on are prepared here first.
    exchange::ImportRun& r = NewRun(oldLayout ? exchange::kOldLayout : exchange::kNewLayout);
    r.Sections = exchange::ScenarioFileSections(r.Format);
    // Starting from 0 makes the first line record 1, the number the expected log texts use.
    r.RecordNumber = 0;
    // OTHERR is left out on purpose, for the unselected case. TOOLONGNAME has to be in, or it
    // would be skipped as unselected before its name is tested.
    r.SelectedRegions = {"REGION1", "REGION2", "_GLOBAL", "NEWR", "newr7", "NEWS2", "NEWS3", "NEWS4",
                         "NEWS5", "TOOLONGNAME", "NEWS6", "OLDR", "OLDR2", "OLDR3", "OLDR4", "OLDR5"};
    Lines file = lines;
    file.push_back(oldLayout ? "*** ITEMS ***\tREGION1" : "ITEMS\tREGION1");
    std::string error;
    // A failed ASSERT leaves only this method, not the test that called it, so the caller's loop
    // would go on to its own checks.
    ASSERT_TRUE(r.OpenInput(WriteLines(file), error));
    std::string region;
    bool fatal = false;
    const int index = oldLayout ? ListUtils::ProcessScenarioRegionsInfo(r, "Importing", region, fatal)
                                : ListUtils::ProcessScenarioRegionsInfoNew(r, "Importing", region, fatal);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(region, "REGION1");
    EXPECT_FALSE(fatal);
  }
  // Joins the stored columns with bars, a null showing as <null>. The look-up ignores case but the
  // result keeps the stored spelling: asking for OLDR can return a row that starts with OldR.
  std::string Row(const std::string& region) {
    const auto rows = testsupport::QueryRows(Db(), "SELECT Region, Description, GroupFlags, Comment FROM tblRegions "
                                                   "WHERE Region = ?", {dao::Value(region)});
    if (rows.empty()) return "none";
    return rows[0][0] + "|" + rows[0][1] + "|" + rows[0][2] + "|" + rows[0][3];
  }
};

// A new-layout region is one record and counts 1. An old-layout group counts its records up to
// "End Comment:", without the closing asterisk: 4 with an empty comment, 6 with two comment lines.
// A refused group adds one bad record for the faulty record and one for the group, so 2, while a
// line that cannot be split into fields or sets belongs to no group and adds 1. An unselected
// region adds to neither count. _GLOBAL counts as good but keeps its row, and even an unknown set
// name does not matter there.
TEST_F(RegionRecords, RecordsOfBothLayouts) {
  // The cases share one database, so their order matters: "misplaced quote" expects the NEWS6 row
  // that "no description" created just before, which shows that the refused line changed nothing.
  const struct {
    const char* name;
    bool oldLayout;
    Lines lines;
    long good, bad;
    std::string entry;   // in the log ("" none)
    std::string region;  // its row afterwards
    std::string row;
  } cases[] = {
      {"created", false, {"NEWR\tNew{/t}region\tALL_REG,REG\tsay{/n}more{/t}x"}, 1, 0, "", "NEWR",
       "NEWR|New\tregion|3|say\r\nmore\tx"},
      {"upper-cased", false, {"newr7\tx\tALL_REG,REG\t"}, 1, 0, "", "NEWR7", "NEWR7|x|3|<null>"},
      {"updated", false, {"REGION2\tChanged\tall_reg, ext_reg\tnote"}, 1, 0, "", "REGION2", "REGION2|Changed|5|note"},
      {"_GLOBAL unchanged", false, {"_GLOBAL\tOther\t\t"}, 1, 0, "", "_GLOBAL", "_GLOBAL|Global region|1|<null>"},
      {"unselected", false, {"OTHERR\tx\tALL_REG,REG\t"}, 0, 0,
       "Group of records (for Region OTHERR) ending near record 1 skipped: not a selected region.\n\n", "OTHERR",
       "none"},
      {"empty set field", false, {"NEWS2\tx\t\t"}, 0, 2,
       "Record 1 for Region NEWS2 has wrong number of arguments\nNEWS2\tx\t\t\n\nGroup of records (for Region NEWS2) "
       "ending near record 1 skipped over because of errors.\n\n",
       "NEWS2", "none"},
      {"sets not of @", false, {"NEWS3\tx\tALL_REG,NRG\t"}, 0, 2,
       "Record 1 for Region NEWS3 has Set Membership problems as follows:", "NEWS3", "none"},
      {"10 fields", false, {"NEWS4\ta\tb\tc\td\te\tf\tg\th\ti"}, 0, 1, "Record 1 has error: more than 9 fields", "NEWS4",
       "none"},
      {"9 sets", false, {"NEWS5\tx\tA,B,C,D,E,F,G,H,I\t"}, 0, 1, "Record 1 has error: more than 8 sets", "NEWS5", "none"},
      {"illegal name", false, {"TOOLONGNAME\tx\tALL_REG,REG\t"}, 0, 2,
       "Record 1 for Region TOOLONGNAME has illegal Region Name, as follows:\nThis Item Name comprises 11 characters. "
       "An Item Name must not exceed 10 characters.",
       "TOOLONGNAME", "none"},
      {"no description", false, {"NEWS6\t\tALL_REG,REG"}, 1, 0, "", "NEWS6",
       "NEWS6|Description missing for region NEWS6|3|<null>"},
      {"misplaced quote", false, {"NEWS6\t\"a\"b\tALL_REG,REG\t"}, 0, 1,
       "Record 1 has error: misplaced quote in field 2", "NEWS6", "NEWS6|Description missing for region NEWS6|3|<null>"},
      {"old group", true,
       {"Region:\tOldR\tOld region", "Sets:\tALL_REG\tEXT_REG", "Comment:", "line1", "line2", "End Comment:", "*"}, 6,
       0, "", "OLDR", "OldR|Old region|5|line1\r\nline2"},
      {"old wrong field count", true, {"Region:\tOLDR2", "Sets:\tALL_REG", "Comment:", "End Comment:", "*"}, 0, 2,
       "Record 1 has wrong number of arguments", "OLDR2", "none"},
      {"old empty description", true, {"Region:\tOLDR3\t", "Sets:\tALL_REG\tREG", "Comment:", "End Comment:", "*"}, 4,
       0, "", "OLDR3", "OLDR3|Description missing for region OLDR3|3|<null>"},
      {"old TAB after the description", true,
       {"Region:\tOLDR4\tRegion 4\t", "Sets:\tALL_REG\tREG", "Comment:", "End Comment:", "*"}, 4, 0, "", "OLDR4",
       "OLDR4|Region 4|3|<null>"},
      {"old two TABs after the description", true,
       {"Region:\tOLDR5\tRegion 5\t\t", "Sets:\tALL_REG\tREG", "Comment:", "End Comment:", "*"}, 0, 2,
       "Record 1 has wrong number of arguments\nRegion:\tOLDR5\tRegion 5\t\t\n\nGroup of records (for Region OLDR5) "
       "ending near record 4 skipped over because of errors.",
       "OLDR5", "none"},
      {"old _GLOBAL", true, {"Region:\t_GLOBAL\tx", "Sets:\tNOSUCHSET", "Comment:", "End Comment:", "*"}, 4, 0, "",
       "_GLOBAL", "_GLOBAL|Global region|1|<null>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReadSection(c.oldLayout, c.lines);
    EXPECT_EQ(run->GoodRecordCount, c.good);
    EXPECT_EQ(run->BadRecordCount, c.bad);
    const std::string log = LogText();
    // An empty entry demands an empty log, not just a missing text, so a warning on a good record
    // would fail the case.
    if (c.entry.empty()) EXPECT_EQ(log, "");
    else EXPECT_NE(log.find(c.entry), std::string::npos) << log;
    EXPECT_EQ(Row(c.region), c.row);
  }
  // A created region has its copy of the template region, as the fixture's REGION2 got it (but for the
  // items the fixture adds to REGION2).
  const auto items = [&](const std::string& region) {
    return testsupport::QueryColumn(Db(), "SELECT Item FROM tblITEMS WHERE Region = ? AND Item NOT IN ('PP2', 'ELC', '_ALLPROC') "
                                          "ORDER BY Item", {dao::Value(region)});
  };
  // Without this check the comparison below would also pass if both regions had no items at all.
  EXPECT_FALSE(items("NEWR").empty());
  EXPECT_EQ(items("NEWR"), items("REGION2"));
}

// An unexpected failure before the region is written counts one bad record and takes no good one,
// since a group's records are counted only once it is written.
TEST_F(RegionRecords, AnUnexpectedFailureTakesNoRecordOffTheGoodOnes) {
  exchange::ImportRun& r = NewRun(exchange::kOldLayout);
  // SQLite looks up an unqualified name among the temporary tables before the main ones. The
  // writer therefore meets a table without a Region column, and its query fails.
  Exec("CREATE TEMP TABLE tblRegions (Other TEXT)");  // hides the regions from the writer's look-up
  exchange::RegionGroup group{.Region = "NEWR", .Description = "x", .GroupFlags = 3, .CommentLineCount = 1};
  ListUtils::ProcessScenarioThisRegionsInfo(r, group);
  // The temp prefix keeps the real table from being dropped, and this has to come before Row(),
  // which would otherwise read the temporary table too.
  Exec("DROP TABLE temp.tblRegions");
  EXPECT_TRUE(group.RegionError);
  EXPECT_EQ(r.GoodRecordCount, 0);
  EXPECT_EQ(r.BadRecordCount, 1);
  // The counter is not reset here as it is in ReadSection, so the entry names record 7 although no
  // line was read.
  EXPECT_NE(LogText().find("Unexpected error in ListUtils::ProcessScenarioThisRegionsInfo near record 7: "),
            std::string::npos);
  EXPECT_EQ(Row("NEWR"), "none");
}

TEST_F(RegionRecords, AFailedCreationIsCountedAndItsSectionsSkipped) {
  // The trigger makes SQLite refuse just this one region, and the text it raises must turn up in
  // the log. Being temporary, it goes away with the connection.
  Exec("CREATE TEMP TRIGGER NoRegion3 BEFORE INSERT ON tblRegions WHEN NEW.Region = 'REGION3' BEGIN "
       "SELECT RAISE(ABORT, 'region refused'); END");
  Lines file = Header(false, "REGION3");
  for (const char* line : {"REGIONS", "REGION3\tRegion 3\tALL_REG,REG\t", "", "ITEMS\tREGION3", "x", ""})
    file.push_back(line);
  prompt.Press(ui::Answer::No).Press(ui::Answer::No).Press(ui::Answer::OK);
  const ListUtils::ImportScenarioOutcome outcome = ListUtils::ImportScenario(prompt, TheModel(), Arguments(file, false, {"REGION3"}));
  EXPECT_EQ(outcome.Good, 2);
  // One bad record stands for the whole failed group. The x line under ITEMS adds none, because
  // that section is skipped rather than read.
  EXPECT_EQ(outcome.Bad, 1);
  EXPECT_TRUE(Logged("Group of records (for Region REGION3) ending near record 9 not written: ")) << ImportLog();
  EXPECT_TRUE(Logged("region refused"));
  EXPECT_TRUE(display.Shown("Skipping Items info for region REGION3 ..."));
  EXPECT_EQ(Row("REGION3"), "none");
}

}  // namespace
}  // namespace exchangetest
