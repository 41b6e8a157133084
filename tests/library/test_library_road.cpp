// The road of a modeller who keeps technologies in the library region: two processes and a
// commodity copied from _LIBRARY into a region by the region copy's work, the library's values
// changed, then the refresh: every cluster's rows of the copies take the new values, while the
// template's own items and a local item that only shares a library item's name are left alone.
// And the copies carried with their region into another database.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "copy/bulk_copy.h"
#include "library/child_items.h"
#include "library/library_check.h"
#include "library/library_map_copies.h"
#include "library_model.h"
#include "regions/region_transfer.h"
#include "support/query_rows.h"
#include "support/scripted_check_window.h"

namespace {

using Strings = std::vector<std::string>;

// "<scenario> <parameter> <Item1..Item6> <tag> <values>" of a region's rows of the copies and of
// PLOCAL, in both tables.
Strings RowsOf(dao::Database& db, const std::string& region, bool withTag = true) {
  Strings rows;
  for (const auto& [table, values] : {std::pair<std::string, std::string>{"tblTDATA", "T2005 || ' ' || T2010"},
                                      std::pair<std::string, std::string>{"tblTIDDATA", "Value"}}) {
    const Strings some = testsupport::QueryColumn(
        db, "SELECT ScenarioName || ' ' || Parameter || ' ' || Item1 || ',' || Item2 || ',' || Item3 || ',' || Item4 || "
            "',' || Item5 || ',' || Item6 || ' ' || " +
                std::string(withTag ? "ifnull(LibraryOperator, 'Null') || ' ' || " : "") + "ifnull(" + values +
                ", 'Null') FROM " + table +
                " WHERE Region = ? AND (Item1 IN ('PGAS', 'PCOAL', 'PLOCAL') OR Item2 IN ('GASL', 'ELCL')) ORDER BY 1",
        {region});
    rows.insert(rows.end(), some.begin(), some.end());
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

class LibraryRoad : public librarytest::LibraryModelTest {
 protected:
  // The region copy's work on the tab of the component: the items from _LIBRARY, BASE, into REGION1.
  void CopyFromLibrary(const copyitems::BulkCopyTab& tab, const Strings& items) {
    copyitems::BulkCopyRequest request{.mode = 2, .tab = tab, .commodityTab = {"E", 11, "2"}};
    request.chosen = {.OKPressed = true, .OriginScenarioSelected = "BASE", .OriginRegionSelected = "_LIBRARY",
                      .DestinationScenarioSelected = "BASE", .RegionsSelected = {"REGION1"}, .ItemList = items,
                      .NoItemsInList = static_cast<std::int32_t>(items.size())};
    copyitems::CopyLog log;
    ASSERT_EQ(copyitems::RunBulkCopy(
                  prompt, TheModel(), request, log, [] { return 0.0; }, nullptr)
                  .outcome,
              copyitems::BulkCopyOutcome::Committed);
  }
  void Refresh() {
    testsupport::ScriptedCheckWindow window;
    library::LibraryCheck check;
    window.script = [](library::LibraryCheck& c) {
      c.controls.autoRepairAndCompact.checked = false;
      c.cmdUpdate_Click();
    };
    prompt.Press(ui::Answer::OK).Press(ui::Answer::No);
    check.UpdateOnly(Subject(&window), false);
    ASSERT_TRUE(check.UpdateSuccessful());
  }
  std::string Description(const std::string& region, const std::string& item) {
    return Db().Scalar("SELECT Description FROM tblITEMS WHERE Region = ? AND Item = ?", {region, item}).TextOr();
  }
};

TEST_F(LibraryRoad, ARefreshGivesTheCopiesEveryClustersNewValuesAndLeavesOtherItemsAlone) {
  testsupport::ModelFixture& m =
      Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}});
  m.Item("_LIBRARY", "E", "GASL", 5, "Gas")
      .Item("_LIBRARY", "E", "ELCL", 5, "Electricity")
      .Item("_LIBRARY", "T", "PGAS", 1, "Gas plant")
      .Item("_LIBRARY", "T", "PCOAL", 1, "Coal plant")
      .Item("_LIBRARY", "T", "PLOCAL", 1, "Library namesake")
      .Item("REGION1", "T", "PLOCAL", 1, "Local process");
  m.TimeSeries({.region = "_LIBRARY", .parameter = "ACT_COST", .items = {"PGAS"}}, {1.0, 2.0});
  m.TimeIndependent({.region = "_LIBRARY", .parameter = "PRC_CAPACT", .items = {"PGAS"}}, 31.5);
  m.TimeIndependent({.region = "_LIBRARY", .parameter = "TOP-IN", .items = {"PGAS", "GASL"}}, 1.0);
  m.TimeSeries({.region = "_LIBRARY", .parameter = "FLO_COST", .items = {"PGAS", "GASL", "-", "ANNUAL"}}, {3.0, 4.0});
  m.TimeSeries({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"PCOAL"}}, {10.0, 20.0});
  m.TimeSeries({.region = "_LIBRARY", .parameter = "COM_PROJ", .items = {"-", "ELCL"}}, {5.0, 6.0});
  m.TimeSeries({.region = "_LIBRARY", .parameter = "ACT_COST", .items = {"PLOCAL"}}, {7.0, 7.0});
  m.TimeSeries({.region = "REGION1", .parameter = "ACT_COST", .items = {"PLOCAL"}}, {3.0, 3.0});
  Open();
  CopyFromLibrary({"T", 31, "1"}, {"PCOAL", "PGAS"});
  CopyFromLibrary({"E", 11, "2"}, {"ELCL"});
  const std::string annual = Description("REGION1", "ANNUAL");
  const Strings annualRows = testsupport::QueryColumn(
      Db(), "SELECT Parameter || ' ' || ifnull(Value, 'Null') FROM tblTIDDATA WHERE Region = 'REGION1' AND "
            "Item5 = 'ANNUAL' ORDER BY 1");

  // The library moves on: new values, descriptions and memberships.
  Db().Execute("UPDATE tblTDATA SET T2005 = T2005 * 10, T2010 = T2010 * 10 WHERE Region = '_LIBRARY'");
  Db().Execute("UPDATE tblTIDDATA SET Value = Value * 10 WHERE Region = '_LIBRARY'");
  Db().Execute("UPDATE tblITEMS SET Description = 'New ' || Item WHERE Region = '_LIBRARY'");
  Db().Execute("UPDATE tblSETS SET GroupFlags = GroupFlags | 2 WHERE Region = '_LIBRARY' AND Item = 'PGAS'");
  Refresh();

  Strings tagged;
  for (const std::string& row : RowsOf(Db(), "_LIBRARY", false)) {
    if (row.find("PLOCAL") != std::string::npos) continue;
    const size_t values = row.find(' ', row.find(' ', row.find(' ') + 1) + 1);
    tagged.push_back(row.substr(0, values) + " L" + row.substr(values));
  }
  tagged.push_back("BASE ACT_COST PLOCAL,-,-,-,-,- N 3.0 3.0");
  std::sort(tagged.begin(), tagged.end());
  EXPECT_EQ(RowsOf(Db(), "REGION1"), tagged);
  for (const char* item : {"PGAS", "PCOAL", "GASL", "ELCL"})
    EXPECT_EQ(Description("REGION1", item), std::string("New ") + item);
  EXPECT_EQ(Db().Scalar("SELECT GroupFlags FROM tblSETS WHERE Region = 'REGION1' AND Item = 'PGAS'").ToLong(), 3);
  EXPECT_EQ(Description("REGION1", "PLOCAL"), "Local process");
  EXPECT_EQ(Description("REGION1", "ANNUAL"), annual);
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Parameter || ' ' || ifnull(Value, 'Null') FROM tblTIDDATA WHERE "
                                           "Region = 'REGION1' AND Item5 = 'ANNUAL' ORDER BY 1"),
            annualRows);
}

// A database of an earlier version knows its children by their library flag only.
TEST_F(LibraryRoad, AChildFlaggedInAStoredDatabaseIsRefreshedToo) {
  testsupport::ModelFixture& m =
      Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}});
  m.Item("_LIBRARY", "T", "PGAS", 1, "Gas plant").Item("REGION1", "T", "PGAS", 1, "Gas plant");
  m.Db().Execute("UPDATE tblITEMS SET IsLibraryTechnology = 1 WHERE Region = 'REGION1' AND Item = 'PGAS'");
  m.TimeSeries({.region = "_LIBRARY", .parameter = "ACT_COST", .items = {"PGAS"}}, {1.0, 2.0});
  Open();
  ASSERT_FALSE(Db().TableExists("tblLibraryChildItems"));
  Refresh();
  EXPECT_EQ(RowsOf(Db(), "REGION1"), Strings{"BASE ACT_COST PGAS,-,-,-,-,- L 1.0 2.0"});
}

// A region whose items came from the library, transferred into another database: the copies stay
// the library's children there, so that its refresh reaches them.
TEST_F(LibraryRoad, ARegionTransferredToAnotherDatabaseKeepsItsChildren) {
  testsupport::ModelFixture& m =
      Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}});
  m.Item("_LIBRARY", "E", "ELCL", 5, "Electricity").Item("REGION1", "E", "LOCALC", 5, "Local commodity");
  Open();
  CopyFromLibrary({"E", 11, "2"}, {"ELCL"});
  testsupport::ModelFixture other({.years = {2005, 2010}});
  other.Region("REGION2");
  regions::TransferRegionData(Db(), other.Db(), TheModel().Periods.PeriodColumnNames, "REGION1", "REGION2",
                              modLibraryUtils::MapCopies(), nullptr);
  EXPECT_EQ(testsupport::QueryColumn(other.Db(), "SELECT Child.Item FROM tblITEMS AS Child WHERE Child.Region = "
                                                 "'REGION2' AND Child.Item IN ('ELCL', 'LOCALC') AND " +
                                                     library::IsLibraryChild(other.Db(), "Child")),
            Strings{"ELCL"});
}

}  // namespace
