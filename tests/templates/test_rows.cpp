// The rows every template holds, the region copies made from the template region, and the
// demonstration model.

#include <gtest/gtest.h>

#include "built_files.h"
#include "support/query_rows.h"

namespace {

using templatetests::OpenBuilt;
using templatetests::TemplateFiles;
using testsupport::QueryColumn;
using testsupport::QueryRows;
using testsupport::TextRow;

// Each entry is the component, a space and the item, such as "W ANNUAL", so that equal item names
// in different components stay apart. The order is by item alone.
std::vector<std::string> ItemsOf(dao::Database& db, const std::string& region) {
  return QueryColumn(db, "SELECT Component || ' ' || Item FROM tblITEMS WHERE Region = ? ORDER BY Item", {region});
}

TEST(TemplateRows, EveryTemplateHoldsTheRegionsScenariosAndSettingsANewDatabaseStartsWith) {
  for (const auto& kind : maketemplates::TemplateKinds()) {
    auto db = OpenBuilt(kind.fileName);
    // Names sort without letter case: "_" before the letters.
    std::vector<TextRow> regions = {{"-", "1"}, {"_GLOBAL", "1"}};
    // Added between the others, not at the end, because the list must follow the order of the
    // query: the names with "_" come before REGION1.
    if (kind.library) regions.push_back({"_LIBRARY", "3"});
    regions.push_back({"REGION1", "3"});
    EXPECT_EQ(QueryRows(*db, "SELECT Region, GroupFlags FROM tblRegions WHERE Component = '@' ORDER BY Region"),
              regions)
        << kind.fileName;
    // The two tests in the query come back as 1 for true: no password is set and a creation date
    // is present. The date itself changes with the build, so only its presence is compared.
    EXPECT_EQ(QueryRows(*db,
                        "SELECT ScenarioName, Password IS NULL, CreateDate IS NOT NULL FROM tblScenarios "
                        "ORDER BY ScenarioName"),
              (std::vector<TextRow>{{"_DELETED", "1", "1"}, {"BASE", "1", "1"}}))
        << kind.fileName;
    // The whole list is compared, so a Default key added to the templates has to be added here. A
    // null value would make the joined text null; "DefaultFIXBOH=" thus shows that the value is an
    // empty string.
    EXPECT_EQ(QueryColumn(*db, "SELECT Key || '=' || Value FROM tblUniversal WHERE Key GLOB 'Default*' ORDER BY Key"),
              (std::vector<std::string>{"DefaultDiscountSetting=0", "DefaultFIXBOH=", "DefaultFIXBOHRestartFile=",
                                        "DefaultModelDesc=Standard TIMES", "DefaultModelName=TIMES",
                                        "DefaultModelOptimizer=LP", "DefaultObjSetting=AUTO",
                                        "DefaultOverLap=", "DefaultTimeStep="}))
        << kind.fileName;
    // A key ending in Path would carry a folder of one machine into new databases.
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblUniversal WHERE Key GLOB '*Path'").ToLong(), 0) << kind.fileName;
    EXPECT_EQ(QueryColumn(*db, "SELECT LocalName FROM zsysLinkedTables ORDER BY LocalName"),
              (std::vector<std::string>{"tblItemsLibrary", "tblScenariosLibrary", "tblTDataLibrary",
                                        "tblTIDDataLibrary", "tblUnitGroupsLibrary", "tblUnitsLibrary"}))
        << kind.fileName;
  }
}

TEST(TemplateRows, TheTemplateRegionHoldsTheTemplateItemsDeclaredInBase) {
  auto db = OpenBuilt("TemplateTIMESMultiV6.mdb");
  // The inner join drops an item that BASE does not declare, so a missing declaration shows up as
  // a missing row and not just as a wrong flag.
  EXPECT_EQ(QueryRows(*db,
                      "SELECT i.Item, s.GroupFlags FROM tblITEMS i JOIN tblSETS s "
                      "ON s.Region = i.Region AND s.Item = i.Item AND s.ScenarioName = 'BASE' "
                      "WHERE i.Region = '-' AND i.Item IN ('ANNUAL', '_', 'DEM', 'ENV', 'FIN', 'MAT', 'NRG', "
                      "'TOTAL_COM', 'TOTAL_PRC', 'TRADE') ORDER BY i.Item"),
            (std::vector<TextRow>{{"_", "1"},
                                  {"ANNUAL", "3"},
                                  {"DEM", "5"},
                                  {"ENV", "5"},
                                  {"FIN", "5"},
                                  {"MAT", "5"},
                                  {"NRG", "5"},
                                  {"TOTAL_COM", "1"},
                                  {"TOTAL_PRC", "1"},
                                  {"TRADE", "1"}}));
  // The year fraction 1 of ANNUAL is held by the template region and REGION1. _GLOBAL is absent
  // from the list, as its copy leaves year fractions out.
  EXPECT_EQ(QueryColumn(*db,
                        "SELECT Region FROM tblTIDDATA WHERE Parameter = 'G_YRFR' AND Item2 = '_' "
                        "AND Item5 = 'ANNUAL' AND Value = 1 AND ScenarioName = 'BASE' ORDER BY Region"),
            (std::vector<std::string>{"-", "REGION1"}));
}

// The expected items are computed from the template region of the same file, not written out, so a
// change to the template's items needs no change here. Only the rules of what is copied are fixed
// in the test.
TEST(TemplateRows, RegionsHoldTheirCopyOfTheTemplateRegion) {
  for (const auto& kind : maketemplates::TemplateKinds()) {
    auto db = OpenBuilt(kind.fileName);
    // Internal regions: every template item but those of region-independent components, and the
    // placeholder of primary commodity groups.
    const auto internalCopy =
        QueryColumn(*db,
                    "SELECT Component || ' ' || Item FROM tblITEMS WHERE Region = '-' AND Component NOT IN "
                    "('A','B','F','I','J','K','L','N','Q','U','V','Y','1','2','3','4') "
                    "UNION SELECT 'D <ProcPCG>' ORDER BY 1");
    // The regions compared in full. _LIBRARY exists only in library templates, so asking for it
    // elsewhere would compare against an empty list.
    std::vector<std::string> internals = {"REGION1"};
    if (kind.library) internals.push_back("_LIBRARY");
    for (const auto& region : internals) {
      auto items = ItemsOf(*db, region);
      // ItemsOf orders by item alone, while the expected list is ordered by component and item as
      // one text. Without sorting again, equal sets would compare as different.
      std::sort(items.begin(), items.end());
      EXPECT_EQ(items, internalCopy) << kind.fileName << " " << region;
    }
    // _GLOBAL: no time slice but ANNUAL, no TRADE, no placeholder, no year fraction.
    const auto global = ItemsOf(*db, "_GLOBAL");
    // Two items that must be there. The count of zero below would also hold for a region with no
    // items at all, so these checks come with it.
    EXPECT_NE(std::find(global.begin(), global.end(), "W ANNUAL"), global.end()) << kind.fileName;
    EXPECT_NE(std::find(global.begin(), global.end(), "G _"), global.end()) << kind.fileName;
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblITEMS WHERE Region = '_GLOBAL' AND "
                         "(Item IN ('TRADE', '<ProcPCG>') OR (Component = 'W' AND Item <> 'ANNUAL'))")
                  .ToLong(),
              0)
        << kind.fileName;
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Parameter = 'G_YRFR'").ToLong(),
              0);
    // Every copied item is declared in BASE as in the template region.
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblITEMS i WHERE i.Region <> '-' AND i.Item <> '<ProcPCG>' AND "
                         "NOT EXISTS (SELECT 1 FROM tblSETS s WHERE s.ScenarioName = 'BASE' AND s.Region = i.Region "
                         "AND s.Item = i.Item)")
                  .ToLong(),
              0)
        << kind.fileName;
  }
}

// Changes the template region first and creates the regions afterwards, because a region takes its
// copy when it is made. NORTH and SOUTH show the two kinds: the second argument false gives SOUTH
// the smaller copy.
TEST(TemplateRows, ANewRegionOfTheFixtureGetsItsCopyAndTheSingleMoneyUnits) {
  testsupport::ModelFixture model;
  // The template's single Money unit MEUR stays; Macro Money gets a second unit and so loses its
  // registration.
  model.Db().Execute("INSERT INTO tblUNITS (UnitID) VALUES ('MUSD')");
  // A second unit in the group M-MONY leaves no single unit to choose for it. MONY keeps its one
  // unit, MEUR, and so serves as the contrast.
  model.Db().Execute("INSERT INTO tblUNITGROUPS VALUES ('M-MONY', 'MUSD')");
  model.Db().Execute("DELETE FROM tblITEMSUNITS WHERE Item = '_' AND UnitComponent = 'M-MONY'");
  // The time slice S is added with its declaration in BASE, as the template's own items have
  // theirs. REGION1 already exists and does not get it.
  model.Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('W', '-', 'S')");
  model.Db().Execute("INSERT INTO tblSETS VALUES ('BASE', '-', 'S', 5)");
  // Two parameters with different fates: G_DRATE is expected in NORTH alone, ACT_BND in both new
  // regions.
  model.TimeSeries({.region = "-", .parameter = "G_DRATE", .items = {"-", "_"}}, {0.05, 0.05});
  model.TimeSeries({.region = "-", .parameter = "ACT_BND", .items = {"-", "_"}}, {1, 2, 3});
  model.Region("NORTH").Region("SOUTH", false);

  // REGION1 was filled before S was added and NORTH after it, which accounts for the one item
  // more.
  EXPECT_EQ(ItemsOf(model.Db(), "NORTH").size(), ItemsOf(model.Db(), "REGION1").size() + 1)
      << "S, not the bound type UP of the template region";
  // SOUTH has neither the time slice nor the commodity group placeholder. Counting them, instead
  // of comparing sizes, names the two items that matter.
  const auto south = ItemsOf(model.Db(), "SOUTH");
  EXPECT_EQ(std::count(south.begin(), south.end(), "W S"), 0);
  EXPECT_EQ(std::count(south.begin(), south.end(), "D <ProcPCG>"), 0);
  // T2010 is the second year of the series, so ACT_BND with the values 1, 2, 3 gives 2.0. The
  // query has no parameter filter, so any other time series copied to the new regions would fail
  // the test as well.
  EXPECT_EQ(QueryColumn(model.Db(),
                        "SELECT Region || ' ' || Parameter || ' ' || T2010 FROM tblTDATA "
                        "WHERE Region IN ('NORTH', 'SOUTH') ORDER BY 1"),
            (std::vector<std::string>{"NORTH ACT_BND 2.0", "NORTH G_DRATE 0.05", "SOUTH ACT_BND 2.0"}));
  // Macro Money has two units now, so the new regions register only Money.
  EXPECT_EQ(QueryColumn(model.Db(),
                        "SELECT Region || ' ' || UnitComponent || ' ' || UnitID FROM tblITEMSUNITS "
                        "WHERE Item = '_' AND UnitComponent IN ('MONY', 'M-MONY') "
                        "AND Region IN ('NORTH', 'SOUTH') ORDER BY Region"),
            (std::vector<std::string>{"NORTH MONY MEUR", "SOUTH MONY MEUR"}));
}

// A new electricity or heat carrier takes the activity and capacity units of its set's defaults.
TEST(TemplateRows, ElectricityAndHeatCarriersHaveActivityAndCapacityDefaults) {
  std::vector<std::string> files = TemplateFiles();
  // The demonstration model is not among the template kinds and has to be added by hand.
  files.push_back(maketemplates::kDemoFile);
  for (const std::string& file : files) {
    auto db = OpenBuilt(file);
    // The defaults are found through the set's flag and not its name, so a set whose flag no
    // longer equals the GroupFlags of its defaults loses its rows here. Two sets with two unit
    // components each make the four rows.
    EXPECT_EQ(QueryRows(*db,
                        "SELECT g.\"Group\", d.UnitComponent FROM tblGROUPS g JOIN tblUNITDEFAULTS d "
                        "ON d.Component = g.Component AND d.GroupFlags = g.Flag WHERE g.Component = 'E' "
                        "AND g.\"Group\" IN ('ELC', 'LTH') AND d.UnitComponent IN ('TACT', 'TCAP') "
                        "ORDER BY g.\"Group\", d.UnitComponent"),
              (std::vector<TextRow>{{"ELC", "TACT"}, {"ELC", "TCAP"}, {"LTH", "TACT"}, {"LTH", "TCAP"}}))
        << file;
  }
}

TEST(DemoModel, IsASmallCompleteModel) {
  auto db = OpenBuilt(maketemplates::kDemoFile);
  // The flags 3 select the model's own regions; "-" and _GLOBAL have 1 in the templates and are
  // not wanted here.
  EXPECT_EQ(QueryColumn(*db, "SELECT Region FROM tblRegions WHERE GroupFlags = 3 ORDER BY Region"),
            (std::vector<std::string>{"REGION1", "REGION2"}));
  EXPECT_EQ(QueryColumn(*db, "SELECT ScenarioName FROM tblScenarios ORDER BY ScenarioName"),
            (std::vector<std::string>{"_DELETED", "BASE", "POLICY"}));
  for (const char* region : {"REGION1", "REGION2"}) {
    // TOTAL_COM comes with the template and is left out, so the count covers the commodities of
    // the model alone.
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblITEMS WHERE Region = ? AND Component = 'E' AND Item <> 'TOTAL_COM'",
                         {region})
                  .ToLong(),
              10);
    // Every process has its topology; the trade process TRDELC its trade links.
    EXPECT_EQ(QueryColumn(*db,
                          "SELECT Item FROM tblITEMS i WHERE Region = ? AND Component = 'T' AND Item <> 'TOTAL_PRC' "
                          "AND NOT EXISTS (SELECT 1 FROM tblTIDDATA d WHERE d.Region = i.Region AND d.Item1 = i.Item "
                          "AND d.Parameter IN ('TOP-IN', 'TOP-OUT', 'TOP_IRE'))",
                          {region}),
              std::vector<std::string>{});
    // The same twelve processes are listed by name in the next test; adding one to the model means
    // changing both places. TOTAL_PRC is left out as part of the template.
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM tblITEMS WHERE Region = ? AND Component = 'T' AND Item <> 'TOTAL_PRC'",
                         {region})
                  .ToLong(),
              12);
    // One process stands in the policy scenario only.
    EXPECT_EQ(QueryColumn(*db,
                          "SELECT Item FROM tblSETS s WHERE Region = ? AND ScenarioName = 'POLICY' AND NOT EXISTS "
                          "(SELECT 1 FROM tblSETS b WHERE b.Region = s.Region AND b.Item = s.Item "
                          "AND b.ScenarioName = 'BASE')",
                          {region}),
              std::vector<std::string>{"PPWIND"});
  }
  // Trade in both directions needs two rows, one starting from each region. Item2 and Item6 name
  // the commodity on the two sides, ELC in both.
  EXPECT_EQ(QueryRows(*db, "SELECT Region, Region2, Item2, Item6 FROM tblTIDDATA WHERE Parameter = 'TOP_IRE' "
                          "ORDER BY Region"),
            (std::vector<TextRow>{{"REGION1", "REGION2", "ELC", "ELC"}, {"REGION2", "REGION1", "ELC", "ELC"}}));
  // The absence of a WHERE clause is deliberate in effect: a second trade process with attributes
  // would show up as an extra row.
  EXPECT_EQ(QueryRows(*db, "SELECT TradeProcessItem, TypeOfTrade, MarketRegion, CommodityType, "
                          "SameCommodityNameInAllRegions, MasterCommodity FROM tblTradeProcessAttributes"),
            (std::vector<TextRow>{{"TRDELC", "BI_TRADE", "-", "NRG", "1", "-"}}));
  // SQLite numbers the columns from 0, so cid >= 13 skips the first thirteen, which are not years.
  // The whole tail is compared, which fixes the model's years and their order: steps of five up to
  // 2020, then of ten.
  EXPECT_EQ(QueryColumn(*db, "SELECT name FROM pragma_table_info('tblTDATA') WHERE cid >= 13"),
            (std::vector<std::string>{"T2005", "T2010", "T2015", "T2020", "T2030", "T2040"}));
  // Both kinds of data must be there in each scenario; the exact number of rows is left open so
  // that the model's data can grow.
  for (const char* scenario : {"BASE", "POLICY"}) {
    EXPECT_GT(db->Scalar("SELECT count(*) FROM tblTDATA WHERE ScenarioName = ?", {scenario}).ToLong(), 0) << scenario;
    EXPECT_GT(db->Scalar("SELECT count(*) FROM tblTIDDATA WHERE ScenarioName = ?", {scenario}).ToLong(), 0) << scenario;
  }
  // The inner select brings the rows into ScenarioOrder before group_concat joins them. Sorting by
  // name would give the same text here, but the order of the scenarios in a case is what is meant
  // to be compared.
  EXPECT_EQ(QueryRows(*db,
                      "SELECT CaseName, group_concat(ScenarioName, '+') FROM "
                      "(SELECT * FROM tblCasesScenarios ORDER BY ScenarioOrder) GROUP BY CaseName"),
            (std::vector<TextRow>{{"BASE_RUN", "BASE"}, {"POLICY_RUN", "BASE+POLICY"}}));
  // The home page opens with the policy scenario and its case selected.
  EXPECT_EQ(QueryColumn(*db, "SELECT ScenarioName FROM tblScenarios WHERE Selected = True"),
            std::vector<std::string>{"POLICY"});
  EXPECT_EQ(QueryColumn(*db, "SELECT CaseName FROM tblCases WHERE Selected = True"),
            std::vector<std::string>{"POLICY_RUN"});
}

TEST(DemoModel, ProcessesStandInTheSetsAModellerGivesThem) {
  auto db = OpenBuilt(maketemplates::kDemoFile);
  // The set names stand in the order of their flags, not of the alphabet, as the query below sorts
  // by flag: CHPBIO reads "PRC ELE CHP".
  const std::vector<TextRow> expected = {
      {"BIOSUP", "PRC SRCENCP RENEW"},  {"CHPBIO", "PRC ELE CHP"}, {"IMPGAS", "PRC SRCENCP XTRACT"},
      {"IMPOIL", "PRC SRCENCP XTRACT"}, {"INDENE", "PRC DMD"},     {"MINCOA", "PRC SRCENCP XTRACT"},
      {"PPCOAL", "PRC ELE"},            {"PPGAS", "PRC ELE"},      {"PPWIND", "PRC ELE"},
      {"RSDHEAT", "PRC DMD"},           {"TRAOIL", "PRC DMD"},     {"TRDELC", "PRC IRE"}};
  for (const char* region : {"REGION1", "REGION2"}) {
    // The sets of each process in the scenario that declares it, by their names.
    EXPECT_EQ(QueryRows(*db,
                        "SELECT Item, group_concat(Name, ' ') FROM (SELECT s.Item AS Item, g.[Group] AS Name "
                        "FROM tblSETS s JOIN tblITEMS i ON i.Region = s.Region AND i.Item = s.Item "
                        "JOIN tblGROUPS g ON g.Component = i.Component AND (s.GroupFlags & g.Flag) <> 0 "
                        "WHERE s.Region = ? AND i.Component = 'T' AND i.Item <> 'TOTAL_PRC' ORDER BY s.Item, g.Flag) "
                        "GROUP BY Item ORDER BY Item",
                        {region}),
              expected)
        << region;
    // The Sets Filter's saved combination lists the processes in all of its sets.
    EXPECT_EQ(QueryColumn(*db,
                          "SELECT s.Item FROM tblSETS s JOIN tblITEMS i ON i.Region = s.Region AND i.Item = s.Item "
                          "JOIN tblUserGroups u ON u.Component = i.Component AND (s.GroupFlags & u.GroupFlag) = "
                          "u.GroupFlag WHERE s.Region = ? ORDER BY s.Item",
                          {region}),
              std::vector<std::string>{"CHPBIO"})
        << region;
  }
}

TEST(DemoModel, HasTheSameTimeSlicesInEveryRegionAndSaysSo) {
  auto db = OpenBuilt(maketemplates::kDemoFile);
  EXPECT_EQ(db->Scalar("SELECT Value FROM tblUniversal WHERE Key = 'SameTimeSlicesInEveryRegion'").TextOr(), "True");
  // Each region, and the template region new regions are filled from, holds the seasons under ANNUAL;
  // the template region leaves their year fractions to be given.
  for (const char* region : {"REGION1", "REGION2", "-"}) {
    // Turned into a string first because comparing the two char pointers would compare addresses.
    // The two seasons with 0.5 each add up to 1, the whole year.
    const std::string fraction = std::string(region) == "-" ? "<null>" : "0.5";
    // The left joins keep a slice that lacks a parent or a fraction in the result with <null>,
    // which the template region needs for its fractions. The join to tblSETS is an inner one, so a
    // slice not declared in BASE goes missing. Item5 is the slice and Item6 its parent.
    EXPECT_EQ(QueryRows(*db,
                        "SELECT i.Item, s.GroupFlags, p.Item6, f.Value FROM tblITEMS i "
                        "JOIN tblSETS s ON s.Region = i.Region AND s.Item = i.Item AND s.ScenarioName = 'BASE' "
                        "LEFT JOIN tblTIDDATA p ON p.Region = i.Region AND p.Item5 = i.Item "
                        "AND p.Parameter = 'TS_PARENT' AND p.ScenarioName = 'BASE' "
                        "LEFT JOIN tblTIDDATA f ON f.Region = i.Region AND f.Item5 = i.Item "
                        "AND f.Parameter = 'G_YRFR' AND f.ScenarioName = 'BASE' "
                        "WHERE i.Region = ? AND i.Component = 'W' AND i.Item <> 'ANNUAL' ORDER BY i.Item",
                        {region}),
              (std::vector<TextRow>{{"S", "5", "ANNUAL", fraction}, {"W", "5", "ANNUAL", fraction}}))
        << region;
  }
}

}  // namespace
