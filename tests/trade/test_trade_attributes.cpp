/*
 * Checks how the trade dialog gets the attributes of a trade process: type of trade, market
 * region, commodity type, naming and master commodity. GetInitialTradeLinks must run first, as it
 * fills the state's links from the TOP_IRE rows. GetTradeProcessAttributes then reads the stored
 * attribute row, or, if there is none, works the values out from those links, saves them and tells
 * of problems in the links. The two deducing functions are also tested alone, as is the lookup of
 * a commodity's type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/model_family.h"
#include "support/query_rows.h"
#include "trade/trade_attributes.h"
#include "trade/trade_model_test.h"

namespace {

using trade::TradeDialogState;
using tradetest::TradeModelTest;

const std::string kExternalOnlyMessage =
    "For every TOP_IRE, both EXPRegion and IMPRegion are External Regions, which does not make sense.\r\n"
    "Either delete each of these TOP_IRE instances, or modify its EXPRegion or IMPRegion.\r\n"
    "As a matter of convenience, the Type Of Trade has been set to Bilateral Trade. You may wish to review this "
    "setting.";
const std::string kMixedTypesMessage =
    "For a Trade Process in ZORVEL-TIMES every associated TOP_IRE must have Commodities of the same Type (e.g. all "
    "NRG or all MAT).\r\n"
    "This Trade Process has associated TOP_IREs that involve a mix of Commodity Types (e.g. some NRG and some MAT).\r\n"
    "You should delete/modify TOP_IRE instances, so that every TOP_IRE instance involves Commodities of the same "
    "Type.\r\n"
    "As a matter of convenience, the Commodity Type has been set to NRG. You may wish to review this setting.";

using TradeAttributes = TradeModelTest;

TEST_F(TradeAttributes, TheTypeOfTradeFollowsTheShapeOfTheLinks) {
  struct Case {
    std::vector<std::string> links;
    std::string type, market, message;
  };
  // A region that is the exporter of all links, or the importer of all, is the market. A single
  // link has no such hub, so its external end becomes the market, and without one the trade is
  // bilateral. The lower-case x1 is still known as external and keeps its spelling. Links with two
  // external ends give BI_TRADE and the message.
  const std::vector<Case> cases = {
      {{"R1!R2!C!C!"}, "BI_TRADE", "-", ""},
      {{"R1!R2!C!C!", "R1!R3!C!C!"}, "MKT_TRADE", "R1", ""},
      {{"R2!R1!C!C!", "R3!R1!C!C!"}, "MKT_TRADE", "R1", ""},
      {{"X1!R1!C!C!"}, "MKT_TRADE", "X1", ""},
      {{"R1!x1!C!C!"}, "MKT_TRADE", "x1", ""},
      {{"R1!R2!C!C!", "R2!R1!C!C!"}, "BI_TRADE", "-", ""},
      {{"X1!X2!C!C!"}, "BI_TRADE", "-", kExternalOnlyMessage},
  };
  for (const Case& c : cases) {
    TradeDialogState state;
    state.mcolIniTradeLinks = tradetest::Links(c.links);
    // The deduced values go into the state, while the return value is the problem to tell, empty
    // if there is none. Nothing is shown here.
    EXPECT_EQ(trade::DeduceTypeOfTradeFromTOPIREs(TheModel().gcolExternalRegions, state), c.message) << c.links[0];
    EXPECT_EQ(state.TypeOfTrade, c.type) << c.links[0];
    EXPECT_EQ(state.MarketRegion, c.market) << c.links[0];
  }
}

TEST_F(TradeAttributes, TheCommodityTypeAndNamingFollowTheLinkedCommodities) {
  struct Case {
    std::vector<std::string> links;
    std::string type;
    bool sameName;
    std::string message;
  };
  // The naming compares the two ends of a link, not one link with another: COAL to COAL beside
  // STEEL to STEEL still counts as the same name, COAL to ELC does not. A commodity without a type
  // is passed over, so NOTYPE beside STEEL gives MAT and no message, and NOTYPE alone leaves the
  // type empty. A mix of types gives NRG and the message.
  const std::vector<Case> cases = {
      {{"R1!R2!COAL!COAL!", "R2!R3!COAL!COAL!"}, "NRG", true, ""},
      {{"R1!R2!COAL!ELC!"}, "NRG", false, ""},
      {{"R1!R2!COAL!COAL!", "R1!R3!STEEL!STEEL!"}, "NRG", true, kMixedTypesMessage},
      {{"R1!R2!NOTYPE!NOTYPE!", "R1!R3!STEEL!STEEL!"}, "MAT", true, ""},
      {{"R1!R2!NOTYPE!NOTYPE!"}, "", true, ""},
  };
  for (const Case& c : cases) {
    TradeDialogState state;
    state.mcolIniTradeLinks = tradetest::Links(c.links);
    EXPECT_EQ(trade::DeduceCommodityTypeAndNamingFromTOPIREs(prompt, Db(), state, "BASE"), c.message) << c.links.back();
    EXPECT_EQ(state.CommodityType, c.type) << c.links.back();
    EXPECT_EQ(state.SameCommodityNameInAllRegions, c.sameName) << c.links.back();
  }
  EXPECT_TRUE(prompt.Messages().empty());
}

// The row worked out is added at once (in Browse too), so the next opening reads it and tells of no
// problem again.
TEST_F(TradeAttributes, OpeningAddsTheRowItWorksOut) {
  for (const core::ItemDialogMode mode : {core::kBrowseItem, core::kEditItem}) {
    // Removes the row that the previous pass added, so that the second mode has to work it out
    // too.
    Db().Execute("DELETE FROM tblTradeProcessAttributes WHERE TradeProcessItem = 'TRD2'");
    TradeDialogState state = Opened(mode, "TRD2");
    trade::GetInitialTradeLinks(prompt, Db(), state);
    EXPECT_EQ(state.mcolIniTradeLinks.Items(), (std::vector<std::string>{"R1!R2!ELC!ELC!", "R1!R3!ELC!ELC!"}));
    // The current links start as a copy of the initial ones.
    EXPECT_EQ(state.mcolCurTradeLinks.Items(), state.mcolIniTradeLinks.Items());
    ASSERT_TRUE(trade::GetTradeProcessAttributes(prompt, TheModel(), state));
    EXPECT_EQ(state.TypeOfTrade + " " + state.MarketRegion + " " + state.CommodityType, "MKT_TRADE R1 NRG");
    EXPECT_TRUE(state.SameCommodityNameInAllRegions);
    EXPECT_EQ(state.MasterCommodity, "");
    // No master commodity is stored as "-" but is empty text in the state.
    EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT ScenarioName, TypeOfTrade, MarketRegion, CommodityType, "
                                           "SameCommodityNameInAllRegions, MasterCommodity FROM "
                                           "tblTradeProcessAttributes WHERE TradeProcessItem = 'TRD2'"),
              (std::vector<testsupport::TextRow>{{"BASE", "MKT_TRADE", "R1", "NRG", "1", "-"}}));
  }
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(TradeAttributes, TheRowAddedForLinksBetweenExternalRegionsStopsTheMessageComingBack) {
  Link("TRD3", {"X1", "X2", "COAL", "COAL"});
  // One answer for two openings: the first works out the row and shows the message, the second
  // finds the row and stays silent.
  prompt.Press(ui::Answer::OK);
  for (int opening = 0; opening < 2; ++opening) {
    // A fresh state each time, so BI_TRADE in the second round can come only from the stored row.
    TradeDialogState state = Opened(core::kBrowseItem, "TRD3");
    trade::GetInitialTradeLinks(prompt, Db(), state);
    ASSERT_TRUE(trade::GetTradeProcessAttributes(prompt, TheModel(), state));
    EXPECT_EQ(state.TypeOfTrade + " " + state.MarketRegion, "BI_TRADE -");
  }
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kExternalOnlyMessage});
}

TEST_F(TradeAttributes, AFailedSaveOfTheAddedRowShowsNoProblemsAndLeavesNoRow) {
  Link("TRD3", {"X1", "X2", "COAL", "COAL"});
  // Makes the save of the worked-out row fail.
  Db().Execute("CREATE TEMP TRIGGER planted BEFORE INSERT ON tblTradeProcessAttributes "
               "BEGIN SELECT RAISE(ABORT, 'planted'); END");
  prompt.Press(ui::Answer::OK);
  TradeDialogState state = Opened(core::kEditItem, "TRD3");
  trade::GetInitialTradeLinks(prompt, Db(), state);
  EXPECT_FALSE(trade::GetTradeProcessAttributes(prompt, TheModel(), state));
  // The links of TRD3 would give the external regions message, yet the error is the only text. The
  // problems are therefore told only after a successful save; otherwise the user would read of
  // settings that were not kept.
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in frmAddItemTIMESTradeProcess::GetTradeProcessAttributes: ", 0),
            0u);
  EXPECT_EQ(Db().Scalar("SELECT COUNT(*) FROM tblTradeProcessAttributes WHERE TradeProcessItem = 'TRD3'").ToLong(), 0);
}

TEST_F(TradeAttributes, AStoredRowIsReadAsItStands) {
  TradeDialogState state = Opened(core::kEditItem, "TRD1");
  trade::GetInitialTradeLinks(prompt, Db(), state);
  ASSERT_TRUE(trade::GetTradeProcessAttributes(prompt, TheModel(), state));
  // With a stored row the links are not used to work anything out.
  EXPECT_EQ(state.TypeOfTrade + " " + state.MarketRegion + " " + state.CommodityType + " " + state.MasterCommodity,
            "MKT_TRADE X1 MAT COAL");
  EXPECT_FALSE(state.SameCommodityNameInAllRegions);

  // Read into the same state, which still holds COAL: the "-" must replace it with empty text.
  Exec({"UPDATE tblTradeProcessAttributes SET MasterCommodity = '-'"});
  ASSERT_TRUE(trade::GetTradeProcessAttributes(prompt, TheModel(), state));
  EXPECT_EQ(state.MasterCommodity, "");
}

TEST_F(TradeAttributes, WithoutLinksOrRowTheDefaultsOfANewProcessHold) {
  TradeDialogState state = Opened(core::kBrowseItem, "TRD3");
  // Must be cleared by the reading, even though there is neither a row nor a link to take a value
  // from.
  state.MasterCommodity = "LEFTOVER";
  trade::GetInitialTradeLinks(prompt, Db(), state);
  EXPECT_TRUE(state.mcolIniTradeLinks.Empty());
  ASSERT_TRUE(trade::GetTradeProcessAttributes(prompt, TheModel(), state));
  // R1 becomes the market region without any link that points to it.
  EXPECT_EQ(state.TypeOfTrade + " " + state.MarketRegion + " " + state.CommodityType, "MKT_TRADE R1 NRG");
  EXPECT_TRUE(state.SameCommodityNameInAllRegions);
  EXPECT_EQ(state.MasterCommodity, "");
}

TEST_F(TradeAttributes, BothProblemsAreToldInOneMessage) {
  // Both links run between external regions, and COAL and STEEL differ in type, so both checks
  // find a problem.
  Link("TRD3", {"X1", "X2", "COAL", "COAL"});
  Link("TRD3", {"X1", "X2", "STEEL", "STEEL"});
  TradeDialogState state = Opened(core::kEditItem, "TRD3");
  trade::GetInitialTradeLinks(prompt, Db(), state);
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(trade::GetTradeProcessAttributes(prompt, TheModel(), state));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // One message box with a blank line between the texts, the trade type's problem first. A single
  // OK is enough.
  EXPECT_EQ(prompt.Messages()[0].text, kExternalOnlyMessage + "\r\n\r\n" + kMixedTypesMessage);
  EXPECT_EQ(prompt.Messages()[0].title, trade::kTopIreProblemsTitle);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  EXPECT_EQ(state.TypeOfTrade + " " + state.MarketRegion + " " + state.CommodityType, "BI_TRADE - NRG");
}

TEST_F(TradeAttributes, LinksThatDifferOnlyInUnusedItemsAreShownOnce) {
  // The same regions and commodities as a link TRD2 already has, with "X" in an item that is not
  // part of the link key. Two rows thus give the key R1!R2!ELC!ELC! twice.
  Link("TRD2", {"R1", "R2", "ELC", "ELC"}, "X");
  TradeDialogState state = Opened(core::kEditItem, "TRD2");
  prompt.Press(ui::Answer::OK);
  trade::GetInitialTradeLinks(prompt, Db(), state);
  EXPECT_EQ(state.mcolIniTradeLinks.Items(), (std::vector<std::string>{"R1!R2!ELC!ELC!", "R1!R3!ELC!ELC!"}));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Some TOP_IRE instances of Trade Process TRD2 differ only in Item3 to Item5; each trade link is shown "
            "once:\r\nR1!R2!ELC!ELC!");
  EXPECT_EQ(prompt.Messages()[0].title, "Trade Process has TOP_IRE Problems");

  // A new process starts without links, although rows are stored under the name TRD2.
  TradeDialogState created = Opened(core::kNewItem, "TRD2");
  trade::GetInitialTradeLinks(prompt, Db(), created);
  EXPECT_TRUE(created.mcolIniTradeLinks.Empty());
}

TEST_F(TradeAttributes, ACommodityHasTheTypeOfItsScenarioSetRowElseBase) {
  // GAS has flags 5 in BASE and 17 in S1. These lead to NRG and MAT below, so the type tells which
  // scenario's row was used.
  Exec({"INSERT INTO tblITEMS (Component, Item, Region, Description) VALUES ('E', 'GAS', 'R1', 'Gas')",
        "INSERT INTO tblSETS (ScenarioName, Item, Region, GroupFlags) VALUES ('BASE', 'GAS', 'R1', 5)",
        "INSERT INTO tblSETS (ScenarioName, Item, Region, GroupFlags) VALUES ('S1', 'GAS', 'R1', 17)"});
  dao::Recordset typeSets = Db().OpenSnapshot(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  // The commodities are opened anew for each scenario, but the type sets are shared by the calls,
  // so a lookup must not depend on where the one before left that recordset.
  const auto typeIn = [&](const std::string& scenario, const std::string& commodity, dao::Recordset& types) {
    dao::Recordset commodities = Db().OpenDynaset(trade::GetRegionCommoditiesSql(), {scenario});
    return trade::GetCommodityType(prompt, "R1", commodity, commodities, types);
  };
  EXPECT_EQ(typeIn("S1", "GAS", typeSets), "MAT");
  EXPECT_EQ(typeIn("BASE", "GAS", typeSets), "NRG");
  EXPECT_EQ(typeIn("S1", "STEEL", typeSets), "MAT");
  EXPECT_EQ(typeIn("S1", "UNKNOWN", typeSets), "");
  // A scenario without a row of its own falls back to BASE, hence NRG from flags 5. An unknown
  // commodity has no type.
  EXPECT_EQ(typeIn("NOSUCH", "GAS", typeSets), "NRG");

  // The added condition leaves no type set that GAS could match. That gives an empty type without
  // a message, as does a commodity without set rows below.
  dao::Recordset noTypeSets = Db().OpenSnapshot(modMARKAL_TIMES::GetCommodityTypeGroupsSql() + " AND (Flag > 32)");
  EXPECT_EQ(typeIn("S1", "GAS", noTypeSets), "");
  Exec({"DELETE FROM tblSETS"});
  EXPECT_EQ(typeIn("S1", "GAS", typeSets), "");
  EXPECT_TRUE(prompt.Messages().empty());
}

}  // namespace
