/*
 * Tests the making of a region as a copy of the template region "-", with its rows in the item,
 * unit, set and data tables. Successful copies are compared with twin regions built by the
 * fixture, then spelled out table by table. Failed and cancelled creations are compared with
 * snapshots taken beforehand, since the work must be undone as a whole, in the database and in the
 * open model's lists. The dialog form reports through the prompt, the quiet form through a string.
 */
#include <string>

#include "database/open_model.h"
#include "region_rows.h"
#include "regions/region_creation.h"
#include "regions_test.h"
#include "support/query_rows.h"

namespace {

using regionstest::Names;
using testsupport::QueryColumn;

// Stops the work when it is about to show its step number `cancelAt` (1-based).
class CancellingProgress : public core::Progress {
 public:
  explicit CancellingProgress(int cancelAt) : cancelAt_(cancelAt) {}
  void Show(const std::string& text, double fraction) override {
    ++shown_;
    texts.push_back(text);
    fractions.push_back(fraction);
  }
  // Asked between steps, so it compares with the step to come: for cancelAt 4 it turns true once
  // three steps are shown (3 + 1 >= 4). With 1 it is true before anything is shown.
  bool CancelRequested() override { return shown_ + 1 >= cancelAt_; }
  std::vector<std::string> texts;
  std::vector<double> fractions;

 private:
  int cancelAt_;
  int shown_ = 0;
};

class RegionCreation : public regionstest::RegionsTest {
 protected:
  // Template rows beyond the template's own: an items-filter item and an alphabet item (never
  // copied), a second time slice, time-slice parameters, a data row with its option code and a
  // row of another scenario (not copied).
  void SetUp() override {
    RegionsTest::SetUp();
    model.Scenario("HIGH")
        .Item("-", "W", "DAY", 1, "Daytime")
        .Item("-", "1", "MYFILTER", 1, "A filter")
        .Item("-", "A", "XALPHA", 1, "An alphabet")
        .Item("-", "E", "ELC", 5, "Electricity")
        .Unit("-", "ELC", "COMM", "PJ")
        .TimeSeries({.region = "-", .parameter = "G_DRATE", .items = {"_"}}, {0.05, 0.05})
        .TimeSeries({.region = "-", .parameter = "COM_PROJ", .items = {"-", "ELC"}}, {1, 2, 3, 4, 5, 6})
        .TimeSeries({.region = "-", .parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "HIGH"}, {9})
        .TimeIndependent({.region = "-", .parameter = "TS_PARENT", .items = {"ANNUAL", "DAY"}}, 1)
        .TimeIndependent({.region = "-", .parameter = "COM_IE", .items = {"ELC"}}, 0.9);
    // Sets the code on the template's COM_PROJ rows of both scenarios; the copy is later expected
    // to hold the BASE row with its code 3 and no HIGH row.
    model.Db().Execute("UPDATE tblTDATA SET IEOptCode = 3 WHERE Region = '-' AND Parameter = 'COM_PROJ'");
  }

  // Adds up the region's rows over the tables, so a test can show that exactly one row went and
  // nothing else.
  long long RowsOf(const std::string& region) {
    long long rows = 0;
    for (const auto& [table, tableRows] : regionstest::RegionRowsNamesAside(Db(), region)) rows += tableRows.size();
    return rows;
  }
  Names Items(const std::string& region, const std::string& component) {
    return QueryColumn(Db(), "SELECT Item FROM tblITEMS WHERE Region = ? AND Component = ? ORDER BY Item",
                       {region, component});
  }
  // Gives -1 when the region has no row, which the cancel test uses as proof that nothing was
  // created.
  long Kind(const std::string& region) {
    return Db().Scalar("SELECT GroupFlags FROM tblRegions WHERE Region = ?", {region}).LongOr(-1);
  }
};

TEST_F(RegionCreation, CopiesTheTemplateAsTheFixtureBuildsARegion) {
  // The twins are built by the fixture after SetUp has extended the template, so they carry the
  // extra rows too and can serve as the expected result.
  model.Region("TWININT", true).Region("TWINEXT", false);
  Open();
  ASSERT_TRUE(modMultiRegion::CreateRegion(prompt, Opened(), TimesFamily(), "NEWINT", "Inside", "", true));
  ASSERT_TRUE(modMultiRegion::CreateRegion(prompt, Opened(), TimesFamily(), "NEWEXT", "Outside", "Note", false));

  // The helper sets the region's own name aside; otherwise two regions with different names could
  // never compare equal.
  EXPECT_EQ(regionstest::RegionRowsNamesAside(Db(), "NEWINT"), regionstest::RegionRowsNamesAside(Db(), "TWININT"));
  EXPECT_EQ(regionstest::RegionRowsNamesAside(Db(), "NEWEXT"), regionstest::RegionRowsNamesAside(Db(), "TWINEXT"));
  // NEWEXT sorts before NEWINT, so the external region comes first. Kind 5 is external and 3
  // internal, and an empty comment is stored as Null.
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT Component, Description, GroupFlags, Comment FROM tblRegions "
                                         "WHERE Region IN ('NEWINT', 'NEWEXT') ORDER BY Region"),
            (std::vector<testsupport::TextRow>{{"@", "Outside", "5", "Note"}, {"@", "Inside", "3", "<null>"}}));

  // What the copy holds, spelled out.
  EXPECT_EQ(Items("NEWINT", "W"), (Names{"ANNUAL", "DAY"}));
  // An external region keeps ANNUAL alone of the time slices; DAY is left behind.
  EXPECT_EQ(Items("NEWEXT", "W"), Names{"ANNUAL"});
  for (const char* region : {"NEWINT", "NEWEXT"}) {
    SCOPED_TRACE(region);
    // Components "1" and "A" hold the filter and the alphabet that SetUp put into the template,
    // and neither kind of region receives them.
    EXPECT_TRUE(Items(region, "1").empty());
    EXPECT_TRUE(Items(region, "A").empty());
    EXPECT_EQ(QueryColumn(Db(), "SELECT UnitID FROM tblITEMSUNITS WHERE Region = ? AND Item = 'ELC'", {region}),
              Names{"PJ"});
    EXPECT_EQ(QueryColumn(Db(), "SELECT DISTINCT ScenarioName FROM tblSETS WHERE Region = ?", {region}),
              Names{"BASE"});
    // T2005 and T2030 hold the first and last of the six values, 1 and 6, so the series arrives
    // with its ends in place. A single row means that the HIGH one with value 9 was not copied.
    EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT ScenarioName, IEOptCode, T2005, T2030 FROM tblTDATA "
                                           "WHERE Region = ? AND Parameter = 'COM_PROJ'",
                                     {region}),
              (std::vector<testsupport::TextRow>{{"BASE", "3", "1.0", "6.0"}}));
  }
  // G_YRFR is not among the rows SetUp adds, so it comes from the template's own. The internal
  // region takes the time-slice parameters as well.
  EXPECT_EQ(QueryColumn(Db(), "SELECT Parameter FROM tblTDATA WHERE Region = 'NEWINT' UNION "
                              "SELECT Parameter FROM tblTIDDATA WHERE Region = 'NEWINT' ORDER BY 1"),
            (Names{"COM_IE", "COM_PROJ", "G_DRATE", "G_YRFR", "TS_PARENT"}));
  // Against the internal list, G_DRATE, G_YRFR and TS_PARENT are missing: they describe time
  // slices that an external region does not have.
  EXPECT_EQ(QueryColumn(Db(), "SELECT Parameter FROM tblTDATA WHERE Region = 'NEWEXT' UNION "
                              "SELECT Parameter FROM tblTIDDATA WHERE Region = 'NEWEXT' ORDER BY 1"),
            (Names{"COM_IE", "COM_PROJ"}));
  // Counts the placeholder item, which an internal region has once and an external one not at all.
  const auto placeholders = [&](const char* region) {
    return Db().Scalar("SELECT count(*) FROM tblITEMS WHERE Region = ? AND Item = '<ProcPCG>'", {region}).ToLong();
  };
  EXPECT_EQ(placeholders("NEWINT"), 1);
  EXPECT_EQ(placeholders("NEWEXT"), 0);

  // The collections follow, and a new region is shown at once.
  const database::OpenModel& state = Opened();
  EXPECT_TRUE(state.gcolInternalRegions.Contains("NEWINT"));
  EXPECT_TRUE(state.gcolExternalRegions.Contains("NEWEXT"));
  EXPECT_TRUE(state.gcolSelectedRegions.Contains("NEWINT"));
  EXPECT_TRUE(state.gcolSelectedRegions.Contains("NEWEXT"));
}

TEST_F(RegionCreation, PseudoRegionsTakeTheirOwnKindAndCopy) {
  Open();
  // Asked for as external, but the name wins: _LIBRARY gets kind 3 and the full set of time
  // slices, as an internal region does.
  ASSERT_TRUE(modMultiRegion::CreateRegion(prompt, Opened(), TimesFamily(), "_LIBRARY", "Special Library region", "", false));
  EXPECT_EQ(Kind("_LIBRARY"), 3);
  EXPECT_EQ(Items("_LIBRARY", "W"), (Names{"ANNUAL", "DAY"}));
  EXPECT_TRUE(Opened().LibraryRegionExists);

  // A missing _GLOBAL is made as an external region of kind 1 without TRADE.
  Db().Execute("DELETE FROM tblRegions WHERE Region = '_GLOBAL'");
  // Starts non-empty to show that success clears the text instead of leaving an old error in it.
  std::string error = "stale";
  ASSERT_TRUE(modGlobalRegionUtils::AddNewRegionToDatabase(prompt, Opened(), TimesFamily(), error, "_GLOBAL", "Global", ""));
  EXPECT_EQ(error, "");
  EXPECT_EQ(Kind("_GLOBAL"), 1);
  EXPECT_EQ(Items("_GLOBAL", "W"), Names{"ANNUAL"});
  // A lambda, because the count is needed again after the second call.
  const auto trade = [&] {
    return Db().Scalar("SELECT count(*) FROM tblITEMS WHERE Region = '_GLOBAL' AND Item = 'TRADE'").ToLong();
  };
  EXPECT_EQ(trade(), 0);

  // An existing _GLOBAL only loses TRADE.
  Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('G', '_GLOBAL', 'TRADE', 'x')");
  // Counted after TRADE is put in, so the expected difference of one is exactly that row.
  const long long globalRows = RowsOf("_GLOBAL");
  ASSERT_TRUE(
      modGlobalRegionUtils::AddNewRegionToDatabase(prompt, Opened(), TimesFamily(), error, "_GLOBAL", "Other", "Other"));
  EXPECT_EQ(trade(), 0);
  EXPECT_EQ(RowsOf("_GLOBAL"), globalRows - 1);
  // The new description "Other" is ignored, as an existing _GLOBAL keeps its details.
  EXPECT_EQ(Db().Scalar("SELECT Description FROM tblRegions WHERE Region = '_GLOBAL'").ToText(), "Global");
}

TEST_F(RegionCreation, AFailedCreationWritesNothing) {
  struct Case {
    const char* what;
    std::string region;
    const char* trigger;  // SQL run before the creation, or null
    const char* title;
    const char* error;  // the text the message must hold
  };
  // The three cases fail at different points: the name check, the middle of the copy, where rows
  // are already written and must be rolled back, and the database's refusal of an 11-character
  // name.
  const Case cases[] = {
      {"a name taken in another letter case", "region1", nullptr, "Region Already Exists",
       "The name you have chosen for this region already exists. Please choose a unique name and try again."},
      {"a failure of the time-independent copy", "NEWREG",
       "CREATE TEMP TRIGGER zFailCopy BEFORE INSERT ON tblTIDDATA WHEN NEW.Region = 'NEWREG' "
       "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END",
       "Could Not Create New Region", "refused by the test"},
      {"a name longer than the region width", "ELEVENCHARS", nullptr, "Could Not Create New Region", "ERROR #3163 - "},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A temporary trigger lasts as long as the connection, so it also stops the quiet attempt
    // below. It fires for NEWREG alone and leaves the next case untouched.
    if (c.trigger) Db().Execute(c.trigger);
    // Both snapshots are needed for the comparison afterwards: one of the rows over the tables,
    // one of tblRegions in full.
    const auto before = regionstest::RowsNamingNone(Db(), {});
    const auto regionsBefore = testsupport::QueryRows(Db(), "SELECT * FROM tblRegions ORDER BY Region");
    const Names selectedBefore = Opened().gcolSelectedRegions.Items();
    const Names internalBefore = Opened().gcolInternalRegions.Items();
    // Messages of the previous case would spoil the count of one below, and the message about to
    // come needs an answer.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);

    EXPECT_FALSE(modMultiRegion::CreateRegion(prompt, Opened(), TimesFamily(), c.region, "New", "Comment", true));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
    EXPECT_NE(prompt.Messages()[0].text.find(c.error), std::string::npos) << prompt.Messages()[0].text;
    // A taken name has its own message; the other failures share a frame, with the database's
    // error between a fixed opening and a fixed ending.
    if (std::string(c.title) == "Could Not Create New Region") {
      // rfind with position 0 can match at the very start alone, so this tests for a prefix.
      EXPECT_EQ(prompt.Messages()[0].text.rfind("The following error occurred attempting to create this new "
                                                "region:\r\n\r\nERROR #", 0),
                0u);
      EXPECT_TRUE(prompt.Messages()[0].text.ends_with("\r\n\r\nPlease rectify problem and try again."));
    }
    EXPECT_EQ(regionstest::RowsNamingNone(Db(), {}), before);
    EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT * FROM tblRegions ORDER BY Region"), regionsBefore);
    // The lists in memory must not run ahead of the database: a refused region may appear in
    // neither.
    EXPECT_EQ(Opened().gcolSelectedRegions.Items(), selectedBefore);
    EXPECT_EQ(Opened().gcolInternalRegions.Items(), internalBefore);

    // The import's form shows nothing and hands the failure back.
    prompt.Clear();
    std::string failure;
    EXPECT_FALSE(
        modMultiRegion::CreateRegionQuietly(Opened(), TimesFamily(), c.region, "New", "Comment", true, failure));
    EXPECT_TRUE(prompt.Messages().empty());
    // For a taken name the quiet form's text is searched for the title, for the other failures for
    // the database's error.
    EXPECT_NE(failure.find(std::string(c.title) == "Region Already Exists" ? c.title : c.error), std::string::npos)
        << failure;
    EXPECT_EQ(regionstest::RowsNamingNone(Db(), {}), before);
  }
}

TEST_F(RegionCreation, TheQuietFormCreatesAndSelectsAsTheDialogDoes) {
  Open();
  // Taken before the creation, so the final comparison shows the new name added at the end and the
  // rest of the selection unchanged.
  Names selected = Opened().gcolSelectedRegions.Items();
  std::string failure = "stale";
  EXPECT_TRUE(modMultiRegion::CreateRegionQuietly(Opened(), TimesFamily(), "NEWREG", "New", "", false, failure));
  EXPECT_EQ(failure, "");
  EXPECT_EQ(Kind("NEWREG"), 5);
  EXPECT_TRUE(Opened().gcolExternalRegions.Contains("NEWREG"));
  selected.push_back("NEWREG");
  EXPECT_EQ(Opened().gcolSelectedRegions.Items(), selected) << "a new region is shown at once";
}

TEST_F(RegionCreation, ACancelUndoesTheCreation) {
  Open();
  // One snapshot serves all the rounds, since each must return the database to this same state
  // before the next reuses the name.
  const auto before = regionstest::RowsNamingNone(Db(), {});
  // The work has eight steps, so these stop it before the first, in the middle and before the
  // last. Even at the last step nothing may remain.
  for (int cancelAt : {1, 4, 8}) {
    SCOPED_TRACE(cancelAt);
    CancellingProgress progress(cancelAt);
    EXPECT_FALSE(modMultiRegion::CreateRegion(prompt, Opened(), TimesFamily(), "NEWREG", "New", "", true, &progress));
    EXPECT_EQ(regionstest::RowsNamingNone(Db(), {}), before);
    EXPECT_EQ(Kind("NEWREG"), -1);
    EXPECT_FALSE(Opened().gcolRegions.Contains("NEWREG"));
  }
  // Left alone, the progress sees every step, in order.
  CancellingProgress progress(100);
  EXPECT_TRUE(modMultiRegion::CreateRegion(prompt, Opened(), TimesFamily(), "NEWREG", "New", "", true, &progress));
  ASSERT_EQ(progress.texts.size(), 8u);
  EXPECT_EQ(progress.texts[1], "Region NEWREG: copying the items");
  // The fractions run from 0 at the first step to 1 at the last, so the final step is shown as
  // complete.
  EXPECT_EQ(progress.fractions.front(), 0.0);
  EXPECT_EQ(progress.fractions.back(), 1.0);
}

TEST(RegionCopyFilters, KeepAnExternalRegionToTheTimeSliceAnnual) {
  // The text opens with " AND ", so it has to follow an existing WHERE condition. Component 'W' is
  // shut out with the others in the first half and let back in by the second for ANNUAL alone,
  // which is why DAY does not reach NEWEXT.
  EXPECT_EQ(modMultiRegion::BuildExternalRegionItemFilter(),
            " AND ( (Component NOT IN ('A', 'B', 'F', 'I', 'J', 'K', 'L', 'N', 'Q', 'U', 'V', 'Y', '1', '2', '3', '4', "
            "'W'))  OR  ((Component = 'W') AND (tblITEMS.Item = 'ANNUAL'))  ) ");
  // These are the three parameters by which NEWEXT and NEWINT differ in the copy test above.
  EXPECT_EQ(modMultiRegion::BuildExternalRegionParameterFilter(),
            " AND (Parameter NOT IN ('G_DRATE', 'G_YRFR', 'TS_PARENT')) ");
}

}  // namespace
