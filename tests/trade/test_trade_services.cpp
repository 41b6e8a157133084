/*
 * Checks the services that look up, delete and rename the stored data of trade processes, and the
 * helpers that build their records. The fixture stores one process, TRD, with two opposite links
 * and attribute rows in two scenarios, and opens the model last. Tests then call a service and
 * read back what is left in the tables. The record tests need no database: they cover link keys,
 * the fixed fields of TOP_IRE and PRC_ACTUNT rows, and the parameter names and SQL clause of
 * bilateral trade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/open_model.h"
#include "support/query_rows.h"
#include "trade/bi_trade.h"
#include "trade/trade_records.h"
#include "trade/trade_services.h"

namespace {

using testsupport::QueryColumn;

// The flag bit by which a set row marks a trade process.
constexpr long kIre = 262144;

class TradeServices : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    // TRD trades ELC between REGION1 and REGION2; in the external region EXT a commodity is named
    // TRD, in REGION3 an ordinary process.
    model.Region("REGION2").Region("REGION3").Region("EXT", false).Scenario("S1");
    model.Item("REGION1", "T", "TRD", kIre + 1).Item("REGION2", "T", "TRD", kIre + 1).Item("EXT", "E", "TRD", 5);
    model.Item("REGION3", "T", "TRD", 1);
    model.TimeIndependent({.parameter = "TOP_IRE", .items = {"TRD", "ELC", "-", "-", "-", "ELC"}, .region2 = "REGION2"},
                          1)
        .TimeIndependent({.region = "REGION2", .parameter = "TOP_IRE", .items = {"TRD", "ELC", "-", "-", "-", "ELC"},
                          .region2 = "REGION1"},
                         1)
        .TimeIndependent({.parameter = "PRC_ACTUNT", .items = {"TRD", "-", "ELC"}}, 1);
    // The same process in both scenarios: deleting one row must spare the other, and renaming S1
    // to BASE would collide.
    for (const char* scenario : {"BASE", "S1"})
      model.Db().Execute("INSERT INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, TypeOfTrade, "
                         "MarketRegion, CommodityType, MasterCommodity) VALUES (?, 'TRD', 'BI_TRADE', '-', 'NRG', '-')",
                         {scenario});
    OpenModel();
  }

  std::vector<std::string> TopIre() {
    // Written as exporter>importer.
    return QueryColumn(Db(), "SELECT Region || '>' || Region2 FROM tblTIDDATA WHERE Parameter = 'TOP_IRE' ORDER BY 1");
  }
  std::vector<std::string> Attributes() {
    return QueryColumn(Db(), "SELECT ScenarioName || ' ' || TradeProcessItem FROM tblTradeProcessAttributes ORDER BY 1");
  }
};

TEST_F(TradeServices, TheRegionsOfATradeProcessAreThoseWhereItIsATradeProcess) {
  std::vector<std::string> regions;
  ASSERT_TRUE(modTradeProcessTIMES::GetRegionsForTradeProcessItem(prompt, Db(), "BASE", "TRD", regions));
  // Sorted here so that the test does not depend on the order the service gives.
  std::sort(regions.begin(), regions.end());
  EXPECT_EQ(regions, (std::vector<std::string>{"REGION1", "REGION2"}));

  regions.clear();
  // S1 has an attribute row for TRD but no set row, and the service does not fall back to BASE.
  // Finding no region still counts as success.
  ASSERT_TRUE(modTradeProcessTIMES::GetRegionsForTradeProcessItem(prompt, Db(), "S1", "TRD", regions));
  EXPECT_TRUE(regions.empty());
}

TEST_F(TradeServices, ATradeProcessIsRecognisedByTheIreSet) {
  // The bit decides, whatever else is set: 786432 is 524288 + 262144 and passes, while 524288
  // alone does not.
  for (long flags : {262144L, 262145L, 786432L}) EXPECT_TRUE(modTradeProcessTIMES::IsTradeProcessFlags(flags)) << flags;
  for (long flags : {0L, 131072L, 524288L}) EXPECT_FALSE(modTradeProcessTIMES::IsTradeProcessFlags(flags)) << flags;
}

TEST_F(TradeServices, OnlyTheLinksImportingIntoTheRegionAreDeleted) {
  // Of the two links only REGION1>REGION2 ends in REGION2. The opposite one, which exports from
  // it, stays.
  ASSERT_TRUE(modTradeProcessTIMES::DeleteImportTOP_IREs(prompt, Db(), "BASE", "TRD", "REGION2"));
  EXPECT_EQ(TopIre(), (std::vector<std::string>{"REGION2>REGION1"}));
  // No link ends in EXT: nothing is deleted, and this is no failure.
  ASSERT_TRUE(modTradeProcessTIMES::DeleteImportTOP_IREs(prompt, Db(), "BASE", "TRD", "EXT"));
  EXPECT_EQ(TopIre(), (std::vector<std::string>{"REGION2>REGION1"}));
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(TradeServices, AttributeRowsAreDeletedAndRenamedWithTheirScenario) {
  ASSERT_TRUE(modTradeProcessTIMES::DeleteItemFromTblTradeProcessAttributes(prompt, Db(), "BASE", "TRD"));
  // Deleting a process that has no row succeeds, as does renaming the unknown scenario S9 below.
  ASSERT_TRUE(modTradeProcessTIMES::DeleteItemFromTblTradeProcessAttributes(prompt, Db(), "BASE", "NONE"));
  EXPECT_EQ(Attributes(), (std::vector<std::string>{"S1 TRD"}));

  ASSERT_TRUE(modTradeProcessTIMES::UpdateScenarioNameInTblTradeProcessAttributes(prompt, Db(), "S1", "S2"));
  ASSERT_TRUE(modTradeProcessTIMES::UpdateScenarioNameInTblTradeProcessAttributes(prompt, Db(), "S9", "S3"));
  EXPECT_EQ(Attributes(), (std::vector<std::string>{"S2 TRD"}));
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(TradeServices, ARenameThatWouldDoubleARowChangesNothingAndWarns) {
  prompt.Press(ui::Answer::OK);
  // BASE already has a row for TRD, so the rename fails with error 3022 and both rows keep their
  // scenario.
  EXPECT_FALSE(modTradeProcessTIMES::UpdateScenarioNameInTblTradeProcessAttributes(prompt, Db(), "S1", "BASE"));
  EXPECT_EQ(Attributes(), (std::vector<std::string>{"BASE TRD", "S1 TRD"}));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text.rfind(
                "Unexpected error in modTradeProcessTIMES::UpdateScenarioNameInTblTradeProcessAttributes: 3022 ", 0),
            0u)
      << prompt.Messages()[0].text;
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
}

TEST(TradeRecords, LinkKeysAreMadeAndSplit) {
  const modTradeProcessTIMES::TradeLink link{"REG1", "REG2", "COAL1", "COAL2"};
  const std::string key = modTradeProcessTIMES::TradeLinkKey(link);
  EXPECT_EQ(key, "REG1!REG2!COAL1!COAL2!");
  // A key ends with the separator, so splitting gives a fifth, empty part.
  EXPECT_EQ(modTradeProcessTIMES::SplitTradeLinkKey(key),
            (std::vector<std::string>{"REG1", "REG2", "COAL1", "COAL2", ""}));
  const auto back = modTradeProcessTIMES::TradeLinkFromKey(key);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->importCommodity, "COAL2");
  // A key needs four names, each followed by "!". The first lacks the last separator, the second
  // has three names, the third five.
  for (const char* bad : {"REG1!REG2!COAL1!COAL2", "REG1!REG2!COAL1!", "A!B!C!D!E!"})
    EXPECT_FALSE(modTradeProcessTIMES::TradeLinkFromKey(bad)) << bad;
}

TEST(TradeRecords, RowsCarryTheirFixedFields) {
  const auto link = modTradeProcessTIMES::TopIreRow("S1", "TRD", {"REG1", "REG2", "COAL1", "COAL2"});
  EXPECT_EQ(link.scenario + " " + link.region + " " + link.region2 + " " + link.parameter, "S1 REG1 REG2 TOP_IRE");
  // The export commodity goes into Item2 and the import commodity into Item6, with the process in
  // Item1.
  EXPECT_EQ(link.items, (std::array<std::string, 6>{"TRD", "COAL1", "-", "-", "-", "COAL2"}));
  const auto group = modTradeProcessTIMES::PrcActuntRow("S1", "TRD", "REG1", "NRG");
  EXPECT_EQ(group.region + " " + group.region2 + " " + group.parameter, "REG1 - PRC_ACTUNT");
  // The group goes into Item3, and Region2 stays "-" because the row concerns one region.
  EXPECT_EQ(group.items, (std::array<std::string, 6>{"TRD", "-", "NRG", "-", "-", "-"}));
  for (const auto& row : {link, group}) {
    EXPECT_EQ(row.value, 1);
    EXPECT_EQ(row.libraryOperator, "N");
    EXPECT_FALSE(row.hasComment);
  }
}

TEST(BiTrade, TheGroupGivesTheParameterOfDataOrResults) {
  // Group 1 has no parameter. For group 8 the flag true keeps the name as given, false turns it
  // into the results name and carries over the part in brackets.
  EXPECT_EQ(modBiTrade::BiTradeParameterName(1, "BI_TRD(MAT)", true), "");
  EXPECT_EQ(modBiTrade::BiTradeParameterName(8, "BI_TRD(MAT)", true), "BI_TRD(MAT)");
  EXPECT_EQ(modBiTrade::BiTradeParameterName(8, "BI_TRD(ELC)", false), "MR_BITRD(ELC).M");

  dao::Params params;
  EXPECT_EQ(modBiTrade::BiTradeParameterClause(true, 8, "BI_TRD(MAT)", false, params), "");
  EXPECT_EQ(modBiTrade::BiTradeParameterClause(false, 1, "BI_TRD(MAT)", false, params), "");
  EXPECT_EQ(modBiTrade::BiTradeParameterClause(false, 8, "BI_TRD(MAT)", false, params), "AND (Parameter = ?) ");
  // A value is added to the parameters only together with a "?" in the clause. The two calls that
  // gave no clause added none, so the placeholders and values stay in step.
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0].ToText(), "MR_BITRD(MAT).M");
}

}  // namespace
