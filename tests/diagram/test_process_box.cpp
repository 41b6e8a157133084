// Process boxes, their commodity lists and hit tests; the title block, the line breaking of titles
// and the type, colour and header lookups.

#include "diagram_test.h"

namespace {

using namespace diagramtest;
using diagram::CommodityList;
using diagram::ProcessBox;
using Names = std::vector<std::string>;

// Gives each name the type "E", keeping the order, since row positions depend on it.
CommodityList Energy(const Names& names) {
  CommodityList list;
  for (const std::string& name : names) list.push_back({name, "E"});
  return list;
}

class ProcessBoxes : public DiagramTest {
 protected:
  void SetUp() override {
    DiagramTest::SetUp();
    Commodity("C").Commodity("CO2", "M");
    LinkParameter("ENV_ACT", false, "M");
    // P takes C and gives ELC and, through an emission parameter, CO2. With C at the centre, the
    // emission rules can be tried on one process.
    Process("P").Link("P", "TOP-IN", "C").Link("P", "TOP-OUT", "ELC").Link("P", "ENV_ACT", "CO2");
    Commodity("ELC");
    Open();
    Show("C");
    // Forgets the drawing of the view, so each test counts only its own operations.
    screen.ForgetOps();
  }

  // A small box of the left column, ending at x 4250 on the row at y 1000: left 1450, top 760.
  static ProcessBox LeftBox(CommodityList inputs, CommodityList outputs, std::string description = "") {
    // Position mode 3 ends the box at x: 4250 - 2800 = 1450 is its left edge. The height of 480 is
    // shared about y, from 760 to 1240.
    return {.sizeMode = 2,
            .positionMode = 3,
            .x = 4250,
            .y = 1000,
            .name = "P",
            .description = std::move(description),
            .inputs = std::move(inputs),
            .outputs = std::move(outputs),
            .anchorCommodity = "C"};
  }
};

TEST_F(ProcessBoxes, SmallBoxesLeaveOutTheCentreAndMarkWhatDoesNotFit) {
  struct Case {
    const char* what;
    ProcessBox box;
    size_t stubs;
    Names texts;  // labels and markers, then the title
  };
  ProcessBox consumer = LeftBox(Energy({"C"}), {});
  // Mode 2 starts the box at x instead, so it runs from 4250 to 7050.
  consumer.positionMode = 2;
  // Two label rows fit in a small box. Of C, O1, O2 and O3 the centre C is left out, O1 and O2 get
  // a stub and a label each, and O3 is only hinted at by "+", which has no stub.
  const Case cases[] = {
      {"a consumer taking only the centre", consumer, 0, {"P : P process"}},
      {"a producer of three more",
       LeftBox({}, Energy({"C", "O1", "O2", "O3"}), "P process"),
       2,
       {"O1", "O2", "+", "P : P process"}},
      {"no links", LeftBox({}, {}, "P process"), 0, {"P : P process"}},
      {"inputs", LeftBox(Energy({" IN1", "IN2"}), {}, "P process"), 2, {" IN1", "IN2", "P : P process"}},
  };
  // Copied, because the description is filled in below; the consumer was built without one.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    c.box.description = "P process";
    screen.ForgetOps();
    res->DrawTechnologyRES2(screen, 16777215, false, c.box);
    EXPECT_EQ(screen.OpsOf(Kind::Line).size(), c.stubs);
    EXPECT_EQ(Texts(), c.texts);
    ASSERT_EQ(screen.OpsOf(Kind::Rectangle).size(), 1u);
    const SurfaceOp box = screen.OpsOf(Kind::Rectangle)[0];
    const double left = c.box.positionMode == 3 ? 1450 : 4250;
    EXPECT_EQ(std::vector<double>({box.x1, box.y1, box.x2, box.y2}),
              std::vector<double>({left, 760, left + 2800, 1240}));
    EXPECT_EQ(box.colour, 65535);  // the first technology type's colour
  }
  EXPECT_TRUE(MessageTexts().empty());

  // Labels end or start at their stubs, on rows 240 apart; "+" rides 0.6 of its height above its row.
  const std::vector<SurfaceOp> texts = screen.OpsOf(Kind::Text);
  // The screen still holds the last case, "inputs". The text keeps its leading blank but only
  // three characters count for its place: 1200 - 240 = 960. Half the text height of 160 is taken
  // off the row at 880, giving 800.
  EXPECT_EQ(std::make_pair(texts[0].x1, texts[0].y1), std::make_pair(1200.0 - 3 * 80, 880.0 - 80));  // " IN1" trimmed
  EXPECT_EQ(std::make_pair(texts[1].x1, texts[1].y1), std::make_pair(1200.0 - 3 * 80, 1120.0 - 80));
  screen.ForgetOps();
  res->DrawTechnologyRES2(screen, 16777215, false, cases[1].box);
  const std::vector<SurfaceOp> outputs = screen.OpsOf(Kind::Text);
  // Output labels start at 4500, which is 250 to the right of the box's edge at 4250.
  EXPECT_EQ(std::make_pair(outputs[0].x1, outputs[0].y1), std::make_pair(4500.0, 800.0));
  // The marker takes the third row, 880 + 2 * 240 = 1360, and 0.6 * 160 = 96 lifts it to 1264.
  EXPECT_EQ(std::make_pair(outputs[2].x1, outputs[2].y1), std::make_pair(4500.0, 1360.0 - 96));
  EXPECT_EQ(outputs[2].colour, 16777215);
}

TEST_F(ProcessBoxes, ALongTitleTakesTwoLinesAboutTheBoxMiddle) {
  res->DrawTechnologyRES2(screen, 0, false, LeftBox({}, {}, "a description far too long for a single line"));
  const std::vector<SurfaceOp> texts = screen.OpsOf(Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  // The first line has 31 characters, 2480 twips, and keeps the blank it breaks after. Adding "for
  // " would make 2800, more than the 2720 there is room for.
  EXPECT_EQ(texts[0].text, "P : a description far too long ");
  EXPECT_EQ(texts[1].text, "for a single line");
  // Two lines of 160 run from 840 to 1160, so the box's middle at 1000 falls between them.
  EXPECT_EQ(texts[0].y1, 1000 - 160);
  EXPECT_EQ(texts[1].y1, 1000);
  // Each line is centred by itself: 17 characters take 1360, which leaves 720 on either side and
  // puts the start at 2170.
  EXPECT_EQ(texts[1].x1, 1450 + (2800 - 17 * 80) / 2.0);
}

TEST_F(ProcessBoxes, EmissionsShowInTheCommodityViewOnlyWhenAskedOrAtItsCentre) {
  // CO2 is missing here although P emits it: the centre is C and the setting is off.
  EXPECT_EQ(res->GetTechnologyOutputs("P"), Energy({"ELC"}));
  res->Settings().Set(diagram::DisplaySetting::EmissionsOnCommodityRES, true);
  EXPECT_EQ(res->GetTechnologyOutputs("P").size(), 2u);
  res->Settings().Set(diagram::DisplaySetting::EmissionsOnCommodityRES, false);
  // The setting is off again, so CO2 is listed only because it is now the centre.
  Show("CO2");
  EXPECT_EQ(res->GetTechnologyOutputs("P").size(), 2u);
  // The process view lists the emission even with the setting still off.
  Show("P");
  EXPECT_EQ(res->CurrentView(), diagram::View::Process);
  EXPECT_EQ(res->Outputs(), (CommodityList{{"ELC", "E"}, {"CO2", "M"}}));
  EXPECT_EQ(res->Inputs(), Energy({"C"}));
}

TEST_F(ProcessBoxes, HitTestsFindLabelsAndMarkersButNotTheTitle) {
  // Three inputs fill both rows and bring up the marker. C is the centre and is skipped, so OUT1
  // moves up to the first output row at 880.
  ProcessBox box = LeftBox(Energy({"IN1", "IN2", "IN3"}), Energy({"C", "OUT1"}), "P process");
  struct Case {
    double x, y;
    std::optional<diagram::LabelHit> hit;
  };
  // IN1 covers x 960 to 1200 and y 800 to 960, edges included, so 1201 just misses it. OUT1 ends
  // at 4500 + 320 = 4820.
  const Case cases[] = {
      {1200 - 3 * 80, 880 - 80, diagram::LabelHit{true, "IN1"}},  // top-left corner of the first input
      {1200, 1120 + 80, diagram::LabelHit{true, "IN2"}},          // bottom-right corner of the second
      {1200 - 80, 1360 - 96, diagram::LabelHit{true, "+"}},       // the marker below the inputs
      {4500 + 4 * 80, 880, diagram::LabelHit{false, "OUT1"}},     // the centre takes no output row
      {2850, 1000, std::nullopt},                                 // the title
      {1201, 880, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const std::optional<diagram::LabelHit> hit = res->HitTestTechnologyRES2(screen, c.x, c.y, box);
    // Stops the test on a mismatch, because the next line reads both values once hit is set.
    ASSERT_EQ(hit.has_value(), c.hit.has_value());
    if (hit) EXPECT_EQ(std::make_pair(hit->inputSide, hit->text), std::make_pair(c.hit->inputSide, c.hit->text));
  }
  // The hit test works out the places again from the font's measures and must leave no mark on the
  // surface.
  EXPECT_TRUE(screen.Ops().empty());
}

TEST_F(ProcessBoxes, BadLayoutModesAreLogicErrors) {
  ProcessBox box = LeftBox({}, {});
  for (const auto& [size, position, message] : {std::tuple{3, 2, "logic error 2 in DrawTechnologyRES2"},
                                                std::tuple{2, 1, "logic error 3 in DrawTechnologyRES2"},
                                                std::tuple{2, 4, "logic error 5 in DrawTechnologyRES2"}}) {
    box.sizeMode = size;
    box.positionMode = position;
    res->DrawTechnologyRES2(screen, 0, false, box);
    res->HitTestTechnologyRES2(screen, 0, 0, box);
    // Drawing and hit testing each report the same error, hence two copies. Reading the messages
    // must also clear them, or the next pass would find more than two.
    EXPECT_EQ(MessageTexts(), Names(2, message));
  }
  // The centred position goes on: the box stands about its anchor.
  EXPECT_EQ(screen.OpsOf(Kind::Rectangle).at(0).x1, 4250 - 1400);
}

TEST(FitTextInLines, BreaksAfterTheLastBreakThatFits) {
  diagram::FixedMetricSurface surface(1000, 1000);
  // The font has to be set first, as the fitting measures characters on this surface.
  surface.SetFont({.size = 8});  // 80 a character: room 2800 - 80 = 2720, 33 characters
  const std::string a30(30, 'A'), b30(30, 'B'), c30(30, 'C');
  struct Case {
    std::string text;
    Names lines;
  };
  // The break character stays at the end of the first line. At most two lines come back, so the
  // third group is dropped; 40 characters without a break give two empty lines, while an empty
  // text gives one.
  const Case cases[] = {
      {"PP : short", {"PP : short"}},
      {std::string(33, 'X'), {std::string(33, 'X')}},
      {a30 + "," + b30, {a30 + ",", b30}},
      {a30 + "/" + b30, {a30 + "/", b30}},
      {a30 + "-" + b30, {a30 + "-", b30}},
      {"P1 : one two three four five six seven", {"P1 : one two three four five six ", "seven"}},
      {a30 + " " + b30 + " " + c30, {a30 + " ", b30 + " "}},
      {std::string(40, 'X'), {"", ""}},
      {"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(diagram::FitTextInLines(surface, 2800, c.text), c.lines) << c.text;
}

TEST(PointInRect, CountsEdgesAfterRounding) {
  // Both directions run from 10 to 15. 15.4 rounds to 15 and counts, 15.6 becomes 16 and does not;
  // 9.5 becomes 10 and counts, 9.4 becomes 9 and does not.
  const std::tuple<double, double, bool> cases[] = {
      {10, 10, true},   {15, 15, true},  {15.4, 12, true},  {15.6, 12, false}, {9.5, 12, true},
      {9.4, 12, false}, {12, 16, false}, {12, 15.5, false}, {12, 14.5, true},
  };
  for (const auto& [x, y, inside] : cases) EXPECT_EQ(diagram::PointInRect(x, y, 10, 5, 10, 5), inside) << x << "," << y;
}

TEST_F(ProcessBoxes, TitleHeadingsStandCentredForEachView) {
  struct Case {
    int kind;
    Names texts;
    double leftCentre, rightCentre;
  };
  const Case cases[] = {
      {1, {"Process", "P : P process", "INPUT(S)", "OUTPUT(S)"}, 2500, 9500},
      {2, {"Commodity", "C : C commodity", "SUPPLY", "USE"}, 3200, 8800},
  };
  for (const Case& c : cases) {
    screen.ForgetOps();
    res->PrintRESTitle(c.kind, c.kind == 1 ? "P" : "C", c.kind == 1 ? "P process" : "C commodity", screen, 255);
    EXPECT_EQ(Texts(), c.texts);
    const std::vector<SurfaceOp> texts = screen.OpsOf(Kind::Text);
    // Start plus half the width must be the middle of the surface: "Process" has 7 characters, so
    // 7 * 70 = 490 and it starts at 5510.
    EXPECT_EQ(texts[0].x1 + texts[0].text.size() * 70, 6000);  // 14 points: 140 a character
    // Side headings take 100 a character: "INPUT(S)" is 800 wide and starts at 2100 to be centred
    // on 2500.
    EXPECT_EQ(texts[2].x1 + texts[2].text.size() * 50, c.leftCentre);
    EXPECT_EQ(texts[3].x1 + texts[3].text.size() * 50, c.rightCentre);
    EXPECT_EQ(std::make_tuple(texts[0].y1, texts[1].y1, texts[2].y1, texts[3].y1), std::make_tuple(0, 350, 500, 500));
    EXPECT_TRUE(texts[3].font.underline && texts[3].font.bold);
    EXPECT_EQ(texts[3].colour, 255);
  }
  EXPECT_TRUE(MessageTexts().empty());
  screen.ForgetOps();
  // An unknown kind still prints the line with name and description, but no headings, and reports
  // the error.
  res->PrintRESTitle(3, "C", "x", screen, 0);
  EXPECT_EQ(Texts(), Names({"C : x"}));
  EXPECT_EQ(MessageTexts(), Names({"Logic 2 error in PrintRESTitle"}));
}

TEST_F(ProcessBoxes, LookupsFallBackWithAMessageExceptWhenPrinting) {
  Db().Execute("INSERT INTO tblScenarios (ScenarioName) VALUES ('AAA')");
  Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('AAA', 'REGION1', 'P', ?)",
               {dao::Value(kDemandDevice)});
  Db().Execute(
      "INSERT INTO tblITEMS (Region, Item, Component) VALUES ('REGION1', 'BOTHTYPES', 'T'), "
      "('REGION1', 'NOTYPE', 'T')");
  // 34 is 32 + 2, two type flags on one item. The 0 of NOTYPE matches no type and leads to the "*"
  // fallback below.
  Db().Execute(
      "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'BOTHTYPES', 34), "
      "('BASE', 'REGION1', 'NOTYPE', 0)");
  Show("C");
  EXPECT_EQ(res->GetCommodityColor("E", false), 16777215);
  EXPECT_EQ(res->GetCommodityColor("M", false), 33023);
  EXPECT_EQ(res->GetTechnologyType("P"), "TDMD");           // its membership in AAA comes first
  EXPECT_EQ(res->GetTechnologyType("BOTHTYPES"), "TCONV");  // ELE and DMD: the smaller flag wins
  EXPECT_EQ(res->GetTechnologyHeader("TCONV"), "Conversion Processes");
  EXPECT_EQ(res->GetCommodityHeader("E"), "Commodity");
  EXPECT_TRUE(MessageTexts().empty());

  // The true marks printing: an unknown type still gives black, but silently.
  EXPECT_EQ(res->GetCommodityColor("*", true), 0);
  EXPECT_EQ(res->GetTechnologyColor("*", true), 0);
  EXPECT_TRUE(MessageTexts().empty());

  // The same calls with false return the same black and now report it. The five calls here leave
  // five messages in call order.
  EXPECT_EQ(res->GetCommodityColor("*", false), 0);
  EXPECT_EQ(res->GetTechnologyColor("*", false), 0);
  EXPECT_EQ(res->GetCommodityHeader("*"), "******");
  EXPECT_EQ(res->GetTechnologyHeader("*"), "******");
  EXPECT_EQ(res->GetTechnologyType("NOTYPE"), "*");
  EXPECT_EQ(MessageTexts(), Names({"bad commodity type in GetCommodityColor, setting color to black",
                                   "bad Technology type in GetTechnologyColor, setting color to black",
                                   "bad Commodity type in GetCommodityHeader, setting header to ******",
                                   "bad Technology type in GetTechnologyHeader, setting header to ******",
                                   "bad Technology type in GetTechnologyType, setting type to *"}));

  Db().Execute("DELETE FROM tblRESTechnologyConstants");
  res->LoadTechnologyConstants();
  EXPECT_EQ(MessageTexts(), Names({"tblRESTechnologyConstants has no records!!"}));
  // P is still in its sets, but types are found through the constants just emptied, so the lookup
  // falls back to "*".
  EXPECT_EQ(res->GetTechnologyType("P"), "*");
}

}  // namespace
