// The process view, scrolling both columns together, the hit tests of both views and what a click
// asks of the window.

#include "diagram_test.h"

namespace {

using namespace diagramtest;
using diagram::ClickAction;
using Names = std::vector<std::string>;

// Pads numbers below ten with a zero, so 12 gives "C01" to "C12" and comparing names as text
// follows their numbers. Set-up relies on this when it picks commodities with tests such as name
// <= "C08".
Names Numbered(const std::string& prefix, int count) {
  Names names;
  for (int k = 1; k <= count; ++k) names.push_back(prefix + (k < 10 ? "0" : "") + std::to_string(k));
  return names;
}

// Gives the processes different numbers of rows: TEN has 10 inputs, BIG 12, SMALL 8, TWOSEVEN 2
// inputs and 7 outputs, and NOLINK and LONG have no links.
class ProcessView : public DiagramTest {
 protected:
  // Declares the processes and commodities every test uses; a test declares what more it needs,
  // then opens the model.
  void SetUp() override {
    DiagramTest::SetUp();
    Process("TEN").Process("BIG").Process("SMALL").Process("NOLINK").Process("TWOSEVEN");
    Process("LONG", kConversion, "a description that is far too long to stand on one line in the box");
    for (const std::string& name : Numbered("C", 12)) {
      Commodity(name);
      if (name <= "C10") Link("TEN", "TOP-IN", name);
      Link("BIG", "TOP-IN", name);
      if (name <= "C08") Link("SMALL", "TOP-IN", name);
      if (name <= "C02") Link("TWOSEVEN", "TOP-IN", name);
      if (name <= "C07") Link("TWOSEVEN", "TOP-OUT", name);
    }
  }

  // The labels and markers left of the box, in drawing order, with their tops.
  std::vector<std::pair<std::string, double>> InputTexts() const {
    std::vector<std::pair<std::string, double>> texts;
    // A text is told by its place, not by a mark of its own: its right end, at 100 per character,
    // must not pass 2500, and a top of 700 or less rules it out.
    for (const SurfaceOp& op : screen.OpsOf(Kind::Text))
      if (op.x1 + op.text.size() * 100 <= 2500 && op.y1 > 700) texts.emplace_back(op.text, op.y1);
    return texts;
  }
};

TEST_F(ProcessView, RowsFillTheSurfaceAndMarkWhatIsScrolledAway) {
  Open();
  struct Case {
    const char* process;
    double height;
    int firstInput;
    // Row 0 is kept for the "+" above, so the first label has top 1025 whether or not that marker
    // is drawn.
    std::vector<std::pair<std::string, double>> inputs;  // tops: 775 + 250 × row
    double boxHeight;
  };
  // Labels first to last, the first of them in the given row: rows(3, 8, 1) runs from C03 at 1025
  // to C08 at 2275.
  const auto rows = [](int first, int last, int row) {
    std::vector<std::pair<std::string, double>> texts;
    for (int k = first; k <= last; ++k, ++row) texts.emplace_back(Numbered("C", 12)[k - 1], 775 + 250 * row);
    return texts;
  };
  // The lists are compared in drawing order, so the marker above goes in front of the labels and
  // the one below after them. The last argument counts only when there is a marker below.
  const auto with = [](std::vector<std::pair<std::string, double>> texts, bool above, bool below, double belowTop) {
    if (above) texts.insert(texts.begin(), {"+", 775});
    if (below) texts.emplace_back("+", belowTop);
    return texts;
  };
  // A height of 2750 leaves six rows. TEN's ten inputs then show a marker below from first row 1,
  // both markers from 3, and only the one above from 5, where C10 is the last label. The box is as
  // high as the longer column's visible rows, 7 × 250 for TWOSEVEN, and 1000 without links.
  const Case cases[] = {
      {"NOLINK", 6250, 1, {}, 1000},
      {"TWOSEVEN", 6250, 1, rows(1, 2, 1), 7 * 250},
      {"TEN", 2750, 1, with(rows(1, 6, 1), false, true, 775 + 7 * 250), 6 * 250},
      {"TEN", 2750, 3, with(rows(3, 8, 1), true, true, 775 + 7 * 250), 6 * 250},
      {"TEN", 2750, 5, with(rows(5, 10, 1), true, false, 0), 6 * 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.process) + " from " + std::to_string(c.firstInput));
    screen.Resize(12000, c.height);
    Show(c.process);
    res->SetFirstRows(c.firstInput, 1);
    // Clears what was recorded so far, so that the texts and the single rectangle checked below
    // come from the redraw with the new first rows.
    screen.ForgetOps();
    res->DrawTechnologyRES(screen, false, false);
    EXPECT_EQ(InputTexts(), c.inputs);
    ASSERT_EQ(screen.OpsOf(Kind::Rectangle).size(), 1u);
    const SurfaceOp box = screen.OpsOf(Kind::Rectangle)[0];
    EXPECT_EQ(std::vector<double>({box.x1, box.y1, box.x2, box.y2}),
              std::vector<double>({3000, 1000, 9000, 1000 + c.boxHeight}));
  }
  // TWOSEVEN's outputs start at the end of their lines.
  screen.Resize(12000, 6250);
  Show("TWOSEVEN");
  size_t outputs = 0;
  for (const SurfaceOp& op : screen.OpsOf(Kind::Text)) outputs += op.x1 == 9500;
  EXPECT_EQ(outputs, 7u);
  EXPECT_TRUE(MessageTexts().empty());
}

// Ten inputs in six rows leave first rows 1 to 5, which is the range expected of LeftScroll, with
// 3 as its value.
TEST_F(ProcessView, TheSameProcessKeepsItsFirstRowsAndAnotherStartsAtTheTop) {
  Open();
  screen.Resize(12000, 2750);
  Show("TEN");
  res->SetFirstRows(3, 1);
  Show("TEN");
  EXPECT_EQ(res->FirstLeft(), 3);
  EXPECT_EQ(res->LeftScroll(), (diagram::ScrollRange{1, 5, 3}));
  Show("BIG");
  EXPECT_EQ(res->FirstLeft(), 1);
}

// The header has 20 characters of 120 each, 2400 in all. Centred over the box, which is 6000 wide
// and starts at 3000, it begins at 4800; its top is 240 above the box.
TEST_F(ProcessView, ALongDescriptionTakesTwoLinesUnderAOneLineHeader) {
  Open();
  Show("LONG");
  Names texts = Texts();
  texts.erase(texts.begin(), texts.begin() + 4);  // the title block
  EXPECT_EQ(texts, Names({"LONG : a description that is far too long to ", "stand on one line in the box",
                          "Conversion Processes"}));
  // Relies on the header being the last text drawn.
  const SurfaceOp header = screen.OpsOf(Kind::Text).back();
  EXPECT_EQ(std::make_pair(header.x1, header.y1), std::make_pair(3000 + (6000 - 20 * 120) / 2.0, 1000.0 - 240));
}

// With five rows, HUB's 12 processes on the left allow first rows 1 to 8 and its 8 on the right 1
// to 4. Moving the left to 5 therefore takes the right only to 4, and FEW's single process on the
// right stays at 1.
TEST_F(ProcessView, ScrollingTogetherMovesTheOtherColumnWithinItsRange) {
  Commodity("HUB");
  for (const std::string& name : Numbered("S", 12)) Process(name).Link(name, "TOP-OUT", "HUB");
  for (const std::string& name : Numbered("U", 8)) Process(name).Link(name, "TOP-IN", "HUB");
  Commodity("FEW");
  for (const std::string& name : Numbered("S", 12)) Link(name, "TOP-OUT", "FEW");
  Link("U01", "TOP-IN", "FEW");
  Open();
  screen.Resize(12000, 4500);  // 5 rows
  struct Case {
    const char* commodity;
    int left;
    std::pair<int, int> firstRows;
  };
  for (const Case& c : {Case{"HUB", 3, {3, 3}}, Case{"HUB", 5, {5, 4}}, Case{"FEW", 3, {3, 1}}}) {
    // HUB is shown twice running, so the view is forgotten to keep one case's first rows out of
    // the next.
    res->ForgetView();
    Show(c.commodity);
    // Passes the right column's present value, so a change on that side can only come from
    // scrolling together.
    res->VScrollRES(screen, true, c.left, res->RightScroll().value);
    EXPECT_EQ(std::make_pair(res->FirstLeft(), res->FirstRight()), c.firstRows) << c.commodity << " " << c.left;
  }
  res->Settings().Set(diagram::DisplaySetting::ScrollLHSRHSTogether, false);
  res->VScrollRES(screen, true, 2, 1);
  EXPECT_EQ(std::make_pair(res->FirstLeft(), res->FirstRight()), std::make_pair(2, 1));
  res->ForgetView();
  // Scrolling with no view shown is answered by a message. It is the only one expected, so the
  // scrolls before it must have raised none.
  res->VScrollRES(screen, true, 2, 1);
  EXPECT_EQ(MessageTexts(), Names({"Logic error 3 in VScrollRES"}));
}

TEST_F(ProcessView, ClicksFindLabelsMarkersAndProcessBoxes) {
  Process("USER").Link("USER", "TOP-IN", "C01").Link("USER", "TOP-OUT", "C12");
  Open();
  screen.Resize(12000, 2750);
  Show("TEN");
  // First row 3 of ten inputs puts a "+" at both ends, which the clicks below need.
  res->SetFirstRows(3, 1);
  res->DrawTechnologyRES(screen, false, false);
  struct Case {
    double x, y;
    ClickAction::Kind kind;
    std::string item;
  };
  // Input labels end at 2500; rows 3 to 8 from top 1025; "+" above at 775 and below at 2525.
  const Case processView[] = {
      {2500 - 300, 1025, ClickAction::Kind::Navigate, "C03"},
      {2500, 1025 + 200, ClickAction::Kind::Navigate, "C03"},
      {2450, 775, ClickAction::Kind::Pick, ""},
      {2450, 2525 + 200, ClickAction::Kind::Pick, ""},
      {6000, 1200, ClickAction::Kind::Beep, ""},
  };
  for (const Case& c : processView) {
    const ClickAction action = res->MouseDown(screen, false, c.x, c.y);
    EXPECT_EQ(action.kind, c.kind) << c.x << "," << c.y;
    EXPECT_EQ(action.item, c.item);
    // Either marker offers the whole list of inputs, C01 to C10, and not just the rows scrolled
    // away on its side.
    if (c.kind == ClickAction::Kind::Pick) EXPECT_EQ(action.choices, Numbered("C", 10));
  }
  Show("BIG");
  Show("SMALL");
  // Eight inputs in six rows leave C07 and C08 below, so there is a marker at 2525. The choices
  // must be SMALL's own eight, not the twelve of BIG shown just before.
  EXPECT_EQ(res->MouseDown(screen, false, 2450, 775 + 7 * 250).choices, Numbered("C", 8));  // the "+" below

  // The commodity view of C01: TEN, BIG, SMALL, TWOSEVEN and USER use it; c = 5600.
  screen.Resize(12000, 8200);
  Show("C01");
  // Stops the test here if a process is absent, as the points clicked below depend on which rows
  // are drawn.
  ASSERT_EQ(res->RightProcesses().size(), 5u);
  const Case commodityView[] = {
      {6400 + 1750 + 1400, 1000, ClickAction::Kind::Navigate, "BIG"},        // the name box of row 1
      {6400 + 1750 + 2800 + 250, 1720 - 80, ClickAction::Kind::Navigate, ""},  // none: SMALL has no outputs
      {9200, 1720 + 720 * 2, ClickAction::Kind::Beep, ""},
      {2000, 3000, ClickAction::Kind::Beep, ""},
  };
  for (const Case& c : commodityView) {
    const ClickAction action = res->MouseDown(screen, false, c.x, c.y);
    if (!c.item.empty()) EXPECT_EQ(action.item, c.item) << c.x << "," << c.y;
  }
}

}  // namespace
