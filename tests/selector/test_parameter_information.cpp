// The cluster marks, the "?" information and the "Sets?" text over a small model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "selector/cluster_marks.h"
#include "selector/item_info.h"
#include "selector/parameter_information.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

using selector::ApplicabilityInputs;

// Cluster 34 of the process tab (position 1) holds one parameter of each kind for A1 (PRC, 1):
// illegal with data, compulsory missing, compulsory by season time slices with one of two,
// compulsory present, optional, optional time independent with data, and one that neither applies
// nor has data. A2 has no data at all; cluster 35 has no parameter.
class ParameterInformation : public ::testing::Test {
 protected:
  // Seeds the rows that the expected marks rest on. S1 and S2 carry flags 5, which include the 4
  // stored as GroupFlags4 for the parameters below, so both count as seasons that Z_TSLICE must
  // cover.
  void SetUp() override {
    model.Scenario("S")
        .Item("REGION1", "T", "A1", 1, "a one")
        .Item("REGION1", "T", "A2", 1)
        .Item("REGION1", "W", "S1", 5)
        .Item("REGION1", "W", "S2", 5);
    dao::Database& db = model.Db();
    db.Execute("INSERT INTO tblCLUSTERS (ClusterNo, ClusterDescription, TabComponent, ClusterItemPosNum) "
               "VALUES (34, 'z', 'T', 1), (35, 'empty', 'T', 1), (43, 'x', 'H', 1)");
    // The mask is compared with the item's set flags. A1 has flags 1, so a mask of 1 applies to it
    // and a mask of 2 does not; data under a mask of 2 is what makes a parameter illegal.
    struct Definition {
      const char* name;
      const char* description;
      int setMask;
      bool compulsory, tid, timeSlices;
    };
    const Definition definitions[] = {
        {"Z_ILLEGAL", "illegal", 2, false, false, false}, {"Z_MISSING", "missing", 1, true, false, false},
        {"Z_TSLICE", "by season", 1, true, false, true},  {"Z_COMP", "complete", 1, true, false, false},
        {"Z_OPT", "optional", 1, false, false, false},    {"Z_TID_OPT", "optional TID", 1, false, true, false},
        {"Z_NOTAPPL", "elsewhere", 2, false, false, false},
    };
    for (const Definition& d : definitions)
      db.Execute("INSERT INTO tblPARAMDATA (Parameter, Description, Component1, Component4, Cluster1, GroupFlags, "
                 "GroupFlags1, GroupFlagsComp1, GroupFlags4, Compulsory, TID) VALUES (?, ?, 'T', ?, 34, 1, ?, 1, 4, ?, ?)",
                 {d.name, d.description, d.timeSlices ? "W" : "X", d.setMask, d.compulsory, d.tid});
    // Z_COMP has its data in scenario S, so it counts as present only because A1() selects S
    // beside BASE. Z_TSLICE gets a row for S2 but none for S1, which leaves it incomplete.
    model.TimeSeries({.parameter = "Z_ILLEGAL", .items = {"A1"}}, {1.0})
        .TimeSeries({.parameter = "Z_TSLICE", .items = {"A1", "-", "-", "S2"}}, {1.0})
        .TimeSeries({.parameter = "Z_COMP", .items = {"A1"}, .scenario = "S"}, {1.0})
        .TimeIndependent({.parameter = "Z_TID_OPT", .items = {"A1"}}, 1.0);
  }
  // Returns a fresh set of inputs for the data modes; the tests change their own copy for other
  // tabs, items or modes.
  static ApplicabilityInputs A1() {
    ApplicabilityInputs in;
    in.component = "T";
    in.scenarios = {"BASE", "S"};
    in.item = "A1";
    in.region = "REGION1";
    in.groupFlags = 1;
    in.isGlobalParamField = true;
    in.flexTSLAware = true;
    return in;
  }
  // The selection condition of the given items of REGION1 at position 1.
  static selector::SelectionCondition Items(std::vector<std::string> items) {
    // The items are captured by value because the returned function runs after this call has
    // ended.
    return [items](const std::string& itemPos) {
      // The region's marker stands first in the text, so its value must open the parameter list;
      // BindInList then adds the items' values behind it. Changing one order without the other
      // would bind values to the wrong markers.
      dao::BoundSql condition{"(Region = ? AND Item" + itemPos + " IN (", {dao::Value("REGION1")}};
      condition.text += dao::BindInList(items, condition.params) + "))";
      return condition;
    };
  }

  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture model;
  // The model opened on the fixture as the program opens it; the fixture works on its database.
  testsupport::HandedModel handed{model};
};

TEST_F(ParameterInformation, ClusterMarks) {
  struct Case {
    const char* what;
    std::string component;
    int cluster;
    int dataMode;
    bool several;
    std::vector<std::string> items;
    std::string mark;
  };
  // The first character of a mark is an asterisk when data exists, the second is the state: I, X,
  // C or O. A2 has no data, so Z_ILLEGAL does not stop the walk and Z_MISSING decides, giving a
  // blank and X. With several items selected, in Results and on the time-slice tab the state stays
  // blank.
  const std::vector<Case> cases = {
      {"an illegal parameter stops the walk", "T", 34, 1, false, {"A1"}, "*I"},
      {"a missing compulsory one", "T", 34, 1, false, {"A2"}, " X"},
      {"nothing applicable, no data", "T", 35, 1, false, {"A1"}, " O"},
      {"several items keep the data character", "T", 34, 1, true, {"A1", "A2"}, "* "},
      {"several items, no data", "T", 35, 1, true, {"A1", "A2"}, "  "},
      {"Results", "T", 35, 3, false, {"A1"}, "  "},
      {"the time-slice tab", "W", 61, 1, false, {"S1"}, "  "},
  };
  for (const Case& c : cases) {
    ApplicabilityInputs in = A1();
    in.component = c.component;
    in.dataMode = c.dataMode;
    in.multipleSelected = c.several;
    if (c.dataMode == 3) in.scenarios = {"RUN1"};
    // The inputs name only the first item, while the condition below covers all of them; that is
    // how the case with A1 and A2 finds the data of A1.
    in.item = c.items.front();
    EXPECT_EQ(selector::GetClusterGroupInfo(prompt, model.Db(), in, c.cluster, Items(c.items)), c.mark) << c.what;
  }
  // Without the illegal parameter's row the walk goes on to the missing one.
  model.Db().Execute("DELETE FROM tblTDATA WHERE Parameter = 'Z_ILLEGAL'");
  // The asterisk stays because the other parameters of A1 still have data.
  EXPECT_EQ(selector::GetClusterGroupInfo(prompt, model.Db(), A1(), 34, Items({"A1"})), "*X");
  // With every season's row and without the missing parameter: complete.
  model.Db().Execute("DELETE FROM tblPARAMDATA WHERE Parameter = 'Z_MISSING'");
  // S2 has had its row since SetUp, so adding S1 completes both seasons. Each of these steps
  // builds on the rows the previous one left, so their order matters.
  model.TimeSeries({.parameter = "Z_TSLICE", .items = {"A1", "-", "-", "S1"}}, {1.0});
  EXPECT_EQ(selector::GetClusterGroupInfo(prompt, model.Db(), A1(), 34, Items({"A1"})), "*C");

  // An unknown cluster yields an empty mark, shorter than the usual two characters, and one
  // message to be answered.
  prompt.Press(ui::Answer::OK);
  EXPECT_EQ(selector::GetClusterGroupInfo(prompt, model.Db(), A1(), 99, Items({"A1"})), "");
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Error in CSelector.GetClusterGroupInfo: Illegal ClusterNo 99 "
                                                     "for Component T"});
  // The mark overwrites the leading blanks instead of being inserted, so the captions stay
  // aligned. At most two characters are used: from *CX only *C appears.
  EXPECT_EQ(selector::EntryWithMark("    Process parameters", "*"), "*   Process parameters");
  EXPECT_EQ(selector::EntryWithMark("    Process parameters", "*CX"), "*C  Process parameters");
}

TEST_F(ParameterInformation, TheInformationDialogsTexts) {
  const std::optional<selector::ParameterInformation> info = selector::GetClusterInfo2(prompt, model.Db(), A1(), 34);
  // Stops the test here when there is no result, because the lines below dereference it.
  ASSERT_TRUE(info);
  EXPECT_EQ(info->caption, "Data Parameter Information for A1 for region REGION1 and scenario(s) 'BASE', 'S'");
  // Z_NOTAPPL is missing from the text because its mask excludes A1 and it has no data. Z_TSLICE
  // shows both an asterisk and X, having one season of two. Unlike the cluster mark, the listing
  // does not stop at the illegal parameter.
  EXPECT_EQ(info->textTS,
            "*I  Z_ILLEGAL            illegal\r\n"
            " X  Z_MISSING            missing\r\n"
            "*X  Z_TSLICE             by season\r\n"
            "*C  Z_COMP               complete\r\n"
            " O  Z_OPT                optional\r\n");
  // Time independent parameters go to a text of their own, so this one must not appear among the
  // rows above.
  EXPECT_EQ(info->textTID, "*O  Z_TID_OPT            optional TID\r\n");
  EXPECT_EQ(info->legend,
            "Legend: * = data parameter exists, C = compulsory, O = optional, I = illegal, X = missing compulsory");

  struct Case {
    const char* what;
    std::string component, item, region;
    int cluster, dataMode;
    std::string caption, legend;
  };
  const std::string dataLegend = info->legend;
  // The caption depends on the tab: the globals replace the item name, and the trade and
  // stochastic tabs leave out the region. Mode 3 speaks of cases instead of scenarios. The legend
  // lists only the states that the tab and mode can show.
  const std::vector<Case> cases = {
      {"an empty cluster", "T", "A1", "REGION1", 35, 1,
       "Data Parameter Information for A1 for region REGION1 and scenario(s) 'BASE', 'S'", dataLegend},
      {"Results", "T", "A1", "REGION1", 35, 3,
       "Results Parameter Information for A1 for region REGION1 and case(s) 'RUN1'",
       "Legend: * = results parameter exists, I = illegal"},
      {"the globals", "G", "_", "_GLOBAL", 1, 1,
       "Data Parameter Information for Globals for region _GLOBAL and scenario(s) 'BASE', 'S'", dataLegend},
      {"the time-slice tab", "W", "S1", "REGION1", 61, 1,
       "Data Parameter Information for S1 for region REGION1 and scenario(s) 'BASE', 'S'",
       "Legend: * = data parameter exists, I = illegal"},
      {"the trade tab", "H", "A1", "REGION1", 41, 1, "Data Parameter Information for A1 for scenario(s) 'BASE', 'S'",
       dataLegend},
      {"the stochastic tab, results", "S", "_", "REGION1", 81, 3,
       "Results Parameter Information for _ for case(s) 'RUN1'", "Legend: * = results parameter exists, I = illegal"},
  };
  for (const Case& c : cases) {
    ApplicabilityInputs in = A1();
    in.component = c.component;
    in.item = c.item;
    in.region = c.region;
    in.dataMode = c.dataMode;
    if (c.dataMode == 3) in.scenarios = {"RUN1"};
    const std::optional<selector::ParameterInformation> shown =
        selector::GetClusterInfo2(prompt, model.Db(), in, c.cluster);
    ASSERT_TRUE(shown) << c.what;
    EXPECT_EQ(shown->caption, c.caption) << c.what;
    EXPECT_EQ(shown->legend, c.legend) << c.what;
    // Cluster 35 has no parameters, so both texts are empty in the data mode and in Results alike.
    if (c.cluster == 35) EXPECT_EQ(shown->textTS + shown->textTID, "") << c.what;
  }
  // The trade tab shows the process clusters: 41 the first.
  ApplicabilityInputs trade = A1();
  trade.component = "H";
  // SetUp does not insert PRC_CAPACT, so its row comes with the fixture's model. The blanks around
  // the name keep longer names from matching.
  EXPECT_NE(selector::GetClusterInfo2(prompt, model.Db(), trade, 41)->textTID.find("  PRC_CAPACT "), std::string::npos);
  prompt.Press(ui::Answer::OK);
  // Cluster 43 is reported as illegal for this tab and still returns information, whereas the
  // unknown 99 further down returns none.
  EXPECT_TRUE(selector::GetClusterInfo2(prompt, model.Db(), trade, 43));
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Error in CSelector::GetClusterInfo2: Illegal ClusterNo 43 for "
                                                     "Component H"});
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(selector::GetClusterInfo2(prompt, model.Db(), A1(), 99));
  EXPECT_EQ(prompt.Messages().back().text, "Error in CSelector.GetClusterInfo2: Illegal ClusterNo 99 for Component T");
  EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
}

TEST_F(ParameterInformation, TheSetsText) {
  dao::Database& db = model.Db();
  // NEG has a negative flag, and HIDDEN is marked as not displayed to the user; the cases below
  // need one of each.
  db.Execute("INSERT INTO tblGROUPS (Component, [Group], ShortDesc, Flag, DisplayToUser, GroupOrder, NewGroup) "
             "VALUES ('T', 'NEG', 'Negative', -1073741824, True, 1, 'NEG'), "
             "('T', 'HIDDEN', 'Hidden', 1073741824, False, 2, 'HIDDEN')");
  const std::string head = "Current Process:\r\n\r\n    A1: a one\r\n\r\n";
  const std::string region = "Region: \r\n\r\n    REGION1\r\n\r\n";
  const std::string scenario = "Scenario: \r\n\r\n    BASE\r\n\r\n";
  const std::string sets = "SET Memberships:\r\n\r\n";
  struct Case {
    const char* what;
    std::string component;
    std::int32_t flags;
    std::string text;
  };
  // The first flags are 1 + 2 + 1073741824: the first two give Process and Electricity plant, and
  // the third matches HIDDEN, which is left out. As a 32-bit number -1073741824 has its two top
  // bits set, so it must be matched as one value and not bit by bit.
  const std::vector<Case> cases = {
      {"a process tab, bits lowest first", "T", 2 | 1 | 1073741824,
       head + region + scenario + sets + "    Process\r\n    Electricity plant\r\n"},
      {"the trade tab", "H", 0, head + scenario + sets},
      {"a parameter tab", "P", 0, head + sets},
      {"a negative flag, whole", "T", -1073741824, head + region + scenario + sets + "    Negative\r\n"},
  };
  for (const Case& c : cases) {
    // The fields are filled by position, so the order of the members matters here, above all among
    // the neighbouring strings.
    selector::ItemInfoInputs in{c.component, "Process", "A1", "a one", "REGION1", "Scenario: ", "BASE", c.flags};
    EXPECT_EQ(selector::ItemSetsText(db, in), c.text) << c.what;
  }
  // S1 does exist in REGION1, but under component W, so the name and region alone do not make it a
  // commodity.
  EXPECT_TRUE(selector::IsCommodityItem(db, "REGION1", "S1") == false);
  model.Item("REGION1", "E", "ELC", 2);
  EXPECT_TRUE(selector::IsCommodityItem(db, "REGION1", "ELC"));
  // ELC was added to REGION1 only, so the region has to be part of the match.
  EXPECT_FALSE(selector::IsCommodityItem(db, "REGION2", "ELC"));
  EXPECT_EQ(selector::CommodityNotGroupText("ELC", "REGION1"),
            "Currently selected Item ELC in region REGION1 is a Commodity, not a True Commodity Group.\r\n"
            "Details of its Set Memberships are not available on the CommGroup tab.");
}

}  // namespace
