// The commodity view: its geometry, the lists of supplying and using processes, and its messages.

#include "diagram_test.h"

namespace {

using namespace diagramtest;
using Segments = std::vector<std::pair<double, double>>;

// The tests compare what the screen recorded as drawing operations, not pixels. VerticalsAt turns
// the recorded lines into segments, and Names cuts a column down to its names in the order listed.
class CommodityView : public DiagramTest {
 protected:
  // Commodity A: 3 suppliers, 5 users; B: 12 suppliers, the same 5 users; NONE: no process.
  void MakeColumns() {
    Commodity("A").Commodity("B").Commodity("NONE");
    for (int k = 1; k <= 12; ++k) {
      // The zero keeps the order by name equal to the order by number: without it S10 would sort
      // before S2.
      const std::string name = (k < 10 ? "S0" : "S") + std::to_string(k);
      Process(name).Link(name, "TOP-OUT", "B");
      if (k <= 3) Link(name, "TOP-OUT", "A");
    }
    for (int k = 1; k <= 5; ++k) {
      const std::string name = "U0" + std::to_string(k);
      Process(name).Link(name, "TOP-IN", "A").Link(name, "TOP-IN", "B");
    }
  }

  // The vertical lines along one end of the bar, from top to bottom.
  Segments VerticalsAt(double x) const {
    Segments segments;
    // The segments stay in drawing order and keep their direction, so a stub drawn upwards reads
    // as {1000, 640} and differs from one drawn down.
    for (const SurfaceOp& op : screen.OpsOf(Kind::Line))
      if (op.x1 == x && op.x2 == x) segments.emplace_back(op.y1, op.y2);
    return segments;
  }

  std::vector<std::string> Names(const std::vector<diagram::ColumnProcess>& column) const {
    std::vector<std::string> names;
    for (const auto& process : column) names.push_back(process.name);
    return names;
  }
};

TEST_F(CommodityView, ColumnsRunDownTheirRowsWithStubsWhereTheyGoOn) {
  MakeColumns();
  Open();
  struct Case {
    const char* commodity;
    double height;
    int firstLeft;
    Segments left, right;
    size_t boxes;
  };
  // Rows are 720 apart, so five of them need four stretches: 1000 + 4 * 720 = 3880.
  const Segments fiveUsers = {{1000, 1720}, {1720, 2440}, {2440, 3160}, {3160, 3880}};
  // A column that goes on gets a stub of 360, half a row. At height 3000 three of the five users
  // fit, the last at 2440, and the stub runs to 2800. B from row 3 shows five of its twelve
  // suppliers, with a stub up to 640 for the two above and one down to 4240 for those below.
  const Case cases[] = {
      {"A", 8200, 1, {{1000, 1720}, {1720, 2440}}, fiveUsers, 3 + 5},
      {"A", 3000, 1, {{1000, 1720}, {1720, 2440}}, {{1000, 1720}, {1720, 2440}, {2440, 2800}}, 3 + 3},
      {"B", 4500, 1, {{1000, 1720}, {1720, 2440}, {2440, 3160}, {3160, 3880}, {3880, 4240}}, fiveUsers, 5 + 5},
      {"B",
       4500,
       3,
       {{1000, 640}, {1000, 1720}, {1720, 2440}, {2440, 3160}, {3160, 3880}, {3880, 4240}},
       fiveUsers,
       5 + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.commodity) + " " + std::to_string(c.height) + " " + std::to_string(c.firstLeft));
    screen.Resize(12000, c.height);
    // The same commodity comes up in neighbouring cases, and without this the view would keep its
    // lists and first rows from the case before.
    res->ForgetView();
    Show(c.commodity);
    // The first rows are set after Show, because showing a forgotten view puts them back to 1.
    res->SetFirstRows(c.firstLeft, 1);
    // Show has drawn already; dropping its operations leaves only the next drawing to be compared.
    screen.ForgetOps();
    res->DrawCommodityRES(screen, false, false);
    // 5600 and 6400 are the left and right ends of the bar, where the suppliers' and the users'
    // verticals run.
    EXPECT_EQ(VerticalsAt(5600), c.left);
    EXPECT_EQ(VerticalsAt(6400), c.right);
    EXPECT_EQ(screen.OpsOf(Kind::Rectangle).size(), c.boxes);
  }
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(CommodityView, WithoutProcessesOnlyTheTitleAndTheBarAreDrawn) {
  MakeColumns();
  Open();
  Show("NONE");
  // The bar is the single line: a column without processes gets neither verticals nor stubs.
  ASSERT_EQ(screen.OpsOf(Kind::Line).size(), 1u);
  const SurfaceOp bar = screen.OpsOf(Kind::Line)[0];
  EXPECT_EQ(std::vector<double>({bar.x1, bar.y1, bar.x2, bar.y2}), std::vector<double>({5600, 1000, 6400, 1000}));
  EXPECT_EQ(bar.lineWidth, 3);
  EXPECT_EQ(bar.colour, 16777215);
  EXPECT_EQ(Texts(), std::vector<std::string>({"Commodity", "NONE : NONE commodity", "SUPPLY", "USE"}));
  // The surface is cleared before anything is drawn, or the earlier picture would show through.
  EXPECT_EQ(screen.Ops().front().kind, Kind::Clear);
  EXPECT_EQ(res->Caption(), "Reference Energy System - REGION1 region - based on Data for Selected Scenarios");
  EXPECT_EQ(res->Item(), "NONE!REGION1");
}

TEST_F(CommodityView, ASurfaceTooLowForARowDrawsNoneAndWidensTheScrollRange) {
  MakeColumns();
  Open();
  // The number of rows is not held at zero: at height 500 it is -1. The top of the range is the
  // count + 1 - rows, so the 12 suppliers give 13 and then 14, and the 5 users 6 and then 7.
  for (const auto& [height, rows] : {std::pair{800.0, 0}, std::pair{500.0, -1}}) {
    screen.Resize(12000, height);
    res->ForgetView();
    Show("B");
    EXPECT_TRUE(screen.OpsOf(Kind::Rectangle).empty());
    EXPECT_EQ(res->LeftScroll(), (diagram::ScrollRange{1, 12 + 1 - rows, 1}));
    EXPECT_EQ(res->RightScroll(), (diagram::ScrollRange{1, 5 + 1 - rows, 1}));
  }
}

TEST_F(CommodityView, TheSameCommodityAgainKeepsItsListsAndFirstRows) {
  MakeColumns();
  Open();
  Show("B");
  EXPECT_EQ(res->LeftScroll(), (diagram::ScrollRange{1, 3, 1}));  // 12 processes, 10 rows
  res->SetFirstRows(3, 2);
  // The database changes behind the view, so a list that still has 12 entries shows that the
  // second Show did not read it again.
  Db().Execute("DELETE FROM tblTIDDATA WHERE Item1 = 'S01'");
  Show("B");
  EXPECT_EQ(res->LeftProcesses().size(), 12u);
  EXPECT_EQ(std::make_pair(res->FirstLeft(), res->FirstRight()), std::make_pair(3, 2));
  EXPECT_EQ(res->LeftScroll().value, 3);

  // Forgetting the view makes the next Show read the lists afresh, now without S01, and start
  // again at the first rows.
  res->ForgetView();
  Show("B");
  EXPECT_EQ(res->LeftProcesses().size(), 11u);
  EXPECT_EQ(std::make_pair(res->FirstLeft(), res->FirstRight()), std::make_pair(1, 1));
}

TEST_F(CommodityView, ColumnsListTheLinksOfTheSelectedScenariosByTypeThenName) {
  model.Region("REGION2").Scenario("HIGH").Case("RUN", 0, {"BASE", "HIGH"});
  Commodity("C");
  LinkParameter("FLO_PROC", false, "E", dao::Value("TPROC"));
  LinkParameter("FLO_CONV", false, "E", dao::Value("TCONV"));
  Process("BOTH").Link("BOTH", "TOP-IN", "C").Link("BOTH", "TOP-OUT", "C");
  Process("TYPED").Link("TYPED", "FLO_PROC", "C").Link("TYPED", "FLO_CONV", "C");
  // This link exists only in HIGH, so LATER appears only once that scenario counts.
  Process("LATER").Link("LATER", "TOP-OUT", "C", "HIGH");
  // Both regions have a TRD with its own description, so the list for REGION1 has to look the
  // process up by region as well as by name.
  Process("TRD", kConversion, "Import into REGION1");
  Process("TRD", kConversion, "Export from REGION2", "REGION2");
  model.TimeIndependent(
      {.region = "REGION2", .parameter = "TOP_IRE", .items = {"TRD", "-", "-", "-", "-", "C"}, .region2 = "REGION1"},
      1.0);
  Open();

  Show("C");
  // TYPED stands once for each of its two links, and ahead of BOTH although its name sorts later,
  // because the type is compared before the name.
  EXPECT_EQ(Names(res->LeftProcesses()), std::vector<std::string>({"TYPED", "TYPED", "BOTH", "TRD"}));
  EXPECT_EQ(res->LeftProcesses().back().description, "Import into REGION1");
  EXPECT_EQ(Names(res->RightProcesses()), std::vector<std::string>({"BOTH"}));

  selection.SetSelectedScenarioNames({"BASE", "HIGH"});
  res->ForgetView();
  Show("C");
  EXPECT_EQ(Names(res->LeftProcesses()), std::vector<std::string>({"TYPED", "TYPED", "BOTH", "LATER", "TRD"}));

  res->SetRESforData(false);
  // The selected scenarios are narrowed to BASE, so a count that includes LATER can only come from
  // the cases.
  selection.SetSelectedScenarioNames({"BASE"});
  using Names = std::vector<std::string>;
  // BASE gives four entries and HIGH adds LATER, which makes five; no scenarios give none. From
  // here on the local alias hides the fixture's function of the same name.
  for (const auto& [cases, count] : {std::pair{Names{"BASE", "HIGH"}, 5u}, std::pair{Names{}, 0u}}) {
    selection.SetSelectedCasesScenarioNames(cases);
    res->ForgetView();
    Show("C");
    EXPECT_EQ(res->LeftProcesses().size(), count) << cases.size();
  }
  EXPECT_EQ(res->Caption(),
            "Reference Energy System - REGION1 region - based on Data for Scenarios associated with Selected Cases");
}

// A trade link takes its commodity out of its own region (Region, Item2) and brings it into the
// other (Region2, Item6): the process uses the commodity in the first and supplies it in the second.
TEST_F(CommodityView, ATradeProcessStandsOnEachSideItsLinksGiveIt) {
  model.Region("REGION2");
  for (const char* region : {"REGION1", "REGION2"}) {
    Commodity("ELC", "E", region);
    Process("BOTHWAYS", kConversion, "", region).Process("ONEWAY", kConversion, "", region);
  }
  // One row describes both ends of a trade, so a process that trades both ways needs two rows, one
  // stored under each region.
  const auto trade = [&](const std::string& process, const std::string& from, const std::string& into) {
    model.TimeIndependent(
        {.region = from, .parameter = "TOP_IRE", .items = {process, "ELC", "-", "-", "-", "ELC"}, .region2 = into},
        1.0);
  };
  trade("BOTHWAYS", "REGION1", "REGION2");
  trade("BOTHWAYS", "REGION2", "REGION1");
  trade("ONEWAY", "REGION1", "REGION2");
  Open();

  struct Case {
    std::string region;
    std::vector<std::string> supply, use;
  };
  // In REGION1 only the row from REGION2 brings ELC in, so BOTHWAYS alone supplies it, while both
  // processes take it out. In REGION2 the sides are swapped.
  for (const Case& c : {Case{"REGION1", {"BOTHWAYS"}, {"BOTHWAYS", "ONEWAY"}},
                        Case{"REGION2", {"BOTHWAYS", "ONEWAY"}, {"BOTHWAYS"}}}) {
    res->ForgetView();
    res->SetItem(screen, "ELC!" + c.region);
    EXPECT_EQ(Names(res->LeftProcesses()), c.supply) << c.region;
    EXPECT_EQ(Names(res->RightProcesses()), c.use) << c.region;
  }

  const diagram::CommodityList elc = {{"ELC", "E"}};
  struct ProcessCase {
    std::string item;
    diagram::CommodityList inputs, outputs;
  };
  // The same rows seen from the process: ONEWAY has ELC as input in REGION1 and as output in
  // REGION2, never both in one region.
  for (const ProcessCase& c : {ProcessCase{"BOTHWAYS!REGION1", elc, elc}, ProcessCase{"ONEWAY!REGION1", elc, {}},
                               ProcessCase{"ONEWAY!REGION2", {}, elc}}) {
    res->ForgetView();
    res->SetItem(screen, c.item);
    EXPECT_EQ(res->Inputs(), c.inputs) << c.item;
    EXPECT_EQ(res->Outputs(), c.outputs) << c.item;
  }
}

TEST_F(CommodityView, VanishedItemsAreReportedByQueuedMessagesAndDrawingGoesOn) {
  Commodity("C");
  Process("P1").Link("P1", "TOP-OUT", "C");
  Process("P2").Link("P2", "TOP-OUT", "C");
  Open();
  Show("C");
  EXPECT_EQ(screen.OpsOf(Kind::Rectangle).size(), 2u);
  // The item goes but its link stays in the list already read, so the next drawing meets a process
  // it can no longer find.
  Db().Execute("DELETE FROM tblITEMS WHERE Item = 'P1'");
  screen.ForgetOps();
  res->DrawCommodityRES(screen, false, true);
  EXPECT_EQ(screen.OpsOf(Kind::Rectangle).size(), 1u);
  // Taking the messages also empties the queue, which is why the check at the end finds only the
  // later one.
  const std::vector<ui::Message> messages = res->TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "Technology P1 no longer exists.\r\nPerhaps you deleted/renamed it since drawing the RES?\r\n"
            "Suggest you Refresh the RES.");
  EXPECT_EQ(messages[0].icon, ui::Icon::Exclamation);

  screen.ForgetOps();
  res->SetItem(screen, "GONE!REGION1");
  EXPECT_TRUE(screen.Ops().empty());
  // A failed change of item leaves the view on the one it had.
  EXPECT_EQ(res->Item(), "C!REGION1");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>({"Commodity/technology GONE in region REGION1 no longer exists."
                                                      "\r\nPerhaps you deleted/renamed it since drawing the RES?\r\n"
                                                      "Suggest you Close the RES."}));
}

TEST_F(CommodityView, PrintingDrawsFromTheFirstRowsShownInBlackAndEndsThePage) {
  MakeColumns();
  Open();
  Show("B");
  res->SetFirstRows(3, 1);
  diagram::FixedMetricSurface page(12000, 16000);
  res->DrawCommodityRES(page, true, false);
  EXPECT_EQ(page.OpsOf(Kind::Clear).size(), 0u);
  EXPECT_EQ(page.Ops().back().kind, Kind::EndPage);
  // The page is tall enough for all rows from the third on, so ten of the twelve suppliers are
  // drawn.
  EXPECT_EQ(page.OpsOf(Kind::Rectangle).size(), 10u + 5u);  // S03 to S12, and the users
  for (const SurfaceOp& op : page.Ops()) EXPECT_EQ(op.colour, 0);
  // The taller page must not leave its own row count in the range that the screen scrolls by.
  EXPECT_EQ(res->LeftScroll(), (diagram::ScrollRange{1, 3, 1}));  // as the screen left it
  EXPECT_TRUE(MessageTexts().empty());
}

}  // namespace
