// A click on a grid: heading sorts, the corner's size toggle, a row's Parameter Details with its
// comment, the text tips of cells, and the right click's popup.

#include <QItemSelection>

#include "database/filter_criterion.h"
#include "grid/grid_dialog_ports.h"
#include "grid_controller_testing.h"

namespace {

using gridtest::kHasComment;
using gridtest::kProblem;
using gridtest::kBrowse;
using gridtest::kEdit;
using gridtest::kResults;

// Loads the process tab's grid, sends it clicks and tip requests, and checks what comes back:
// details requests, message boxes, button captions, row order and tips. The fixture's
// parameterInfo callback plays the dialog, keeping each request in shown and returning reply, so a
// test sets reply before the click and clears shown between clicks. UserClick reaches the table
// through the listener that Load installs, while table.Click calls it directly. Stored data that a
// test changes by SQL has to be in place before the load that should show it.
constexpr int kDetails = 3;
constexpr const char* kAddRowComment = "You cannot enter a comment until the add row has been added to the database!";

class CellDetails : public gridtest::GridControllerTest {
 protected:
  void SetUp() override {
    GridControllerTest::SetUp();
    // Gives problem cells a known colour, which the filtered-grid test compares with the add row's
    // background.
    settings_.Options.ProblemColor = kProblem;
    selection_.SetEditScenarioName("S");
    Exec("UPDATE tblScenarios SET Description = 'Scenario S' WHERE ScenarioName = 'S'");
    Exec("UPDATE tblRegions SET Description = 'First region' WHERE Region = 'REGION1'");
    Exec("UPDATE tblITEMS SET Description = 'Process one' WHERE Item = 'P1' AND Region = 'REGION1'");
    dialogs_.parameterInfo = [this](const grid::ParameterInfoRequest& request) {
      shown.push_back(request);
      return reply;
    };
  }
  void TearDown() override {
    // The grid lets go of the listener while events_ still exists; events_ is destroyed only
    // later, with the fixture object.
    grid.SetListener(nullptr);
    GridControllerTest::TearDown();
  }
  void Exec(const std::string& sql) { Db().Execute(sql); }
  // The process tab's grid in the mode, P1 of both regions and P2, its events passed to it.
  CTable& Load(int mode, bool tid = false) {
    dataMode_ = mode;
    CTable& table = Table("T", tid, 31);
    Select(gridtest::kP1AndP2);
    table.ChangeItem();
    // On a second Load this destroys the previous listener while the grid still points to it, so
    // SetListener has to follow before anything else touches the grid.
    events_ = std::make_unique<gridtest::ControllerEvents>(table);
    grid.SetListener(events_.get());
    return table;
  }
  // The item's unit for a unit component, as the fixture's Unit does, on the program's connection.
  void Unit(const std::string& item, const std::string& component, const std::string& id, const std::string& desc) {
    dao::Database& db = Db();
    // The component, the unit and their pairing may exist already, from the base data or an
    // earlier call, and are then left as they are. The item's own row below has no such clause.
    db.Execute("INSERT INTO tblUNITCOMPONENTS (UnitComponent, Display) VALUES (?, 1) ON CONFLICT DO NOTHING", {component});
    db.Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES (?, ?) ON CONFLICT DO NOTHING", {id, desc});
    db.Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES (?, ?) ON CONFLICT DO NOTHING", {component, id});
    db.Execute("INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', ?, ?, ?)",
               {item, component, id});
  }
  long long Comments(const std::string& table = "tblTDataComments") {
    // A table name cannot be a bound parameter, so it is joined into the SQL text; pass only
    // literal names.
    return Db().Scalar("SELECT count(*) FROM " + table).ToLong();
  }

  std::vector<grid::ParameterInfoRequest> shown;
  grid::ParameterInfoReply reply;  // what the scripted dialog answers
  std::unique_ptr<gridtest::ControllerEvents> events_;
};

// Lines joined by CR LF, each ended by it.
std::string JoinedLines(const std::vector<std::string>& lines) {
  // An empty entry becomes a blank line: {"a", ""} gives "a\r\n\r\n".
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST_F(CellDetails, DetailsSpellOutTheRowAndTheParameterDomain) {
  // The first case stores -1 as the second position's flags and expects this one description for
  // it: a negative value is not split into single sets as 5 = 4 + 1 is.
  Exec("INSERT INTO tblGROUPS (Component, \"Group\", Description, Flag, GroupOrder, NewGroup) "
       "VALUES ('E', 'ANY', 'Every commodity', -1073741824, 199, 'ANY')");
  // Only the leading asterisk is dropped from the text, so "Combined *heat" is expected.
  Exec("UPDATE tblGROUPS SET Description = '*Combined *heat' WHERE Component = 'T' AND Flag = 4");
  // Two unit components for P1, because PRC_CAPACT shows a pair, PJ/GW, while ACT_BND shows PJ
  // alone.
  Unit("P1", "TACT", "PJ", "Petajoules");
  Unit("P1", "TCAP", "GW", "Gigawatts");
  const struct {
    const char* name;
    const char* change;
    bool tid;
    const char* parameter;
    std::string text;
  } cases[] = {
      {"sets of flags 5 and of a negative value, an excluded set, later positions after x",
       "UPDATE tblPARAMDATA SET GroupFlags1 = 5, GroupFlagsExcl1 = 8, Component2 = 'E', GroupFlags2 = -1 "
       "WHERE Parameter = 'ACT_BND'",
       false, "ACT_BND",
       JoinedLines({"SCENARIO:", "     S : Scenario S", "", "PARAMETER:", "     ACT_BND : Bound on the activity of a process", "",
              "DOMAIN OF DEFINITION:", "     All processes", "     Combined *heat", "     but excluding Heat generation",
              "     x", "     Every commodity", "     x", "     All time slices", "     x", "     Bound types of a bound",
              "", "REGION:    ", "     REGION1 : First region", "", "PROCESS:    ", "     P1 : Process one", "",
              "UNITS:", "     PJ : Petajoules"})},
      {"a global first position: only the second's sets, no x; a unit pair",
       "UPDATE tblPARAMDATA SET Component1 = 'G', Component2 = 'E', GroupFlags2 = 2 WHERE Parameter = 'PRC_CAPACT'",
       true, "PRC_CAPACT",
       JoinedLines({"SCENARIO:", "     BASE : Base scenario", "", "PARAMETER:",
              "     PRC_CAPACT : Activity produced by one unit of capacity running a whole year", "",
              "DOMAIN OF DEFINITION:", "     Demand commodities", "", "REGION:    ", "     REGION1 : First region", "",
              "GLOBAL:    ", "     P1 : Process one", "", "UNITS:", "     PJ/GW : Petajoules/Gigawatts"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The definition is changed before Load, so the new table object works with it. The changes
    // are not undone, but each case touches a different parameter.
    Exec(c.change);
    Load(kBrowse, c.tid);
    shown.clear();
    const int row = RowOf(c.tid ? "BASE" : "S", c.parameter, "REGION1");
    grid.UserClick(kDetails, row);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, c.text);
    EXPECT_FALSE(shown[0].editAllowed);  // Browse: read-only
  }
}

TEST_F(CellDetails, AParameterWithoutDefinitionIsNamedAndResultsShowTheTextAlone) {
  CTable& table = Load(kBrowse);
  const int row = RowOf("S", "ACT_BND", "REGION1");
  // The mode changes after the load, so the row found in Browse stays in the grid while the click
  // looks for its definition in tblPARAMRESULTS.
  dataMode_ = kResults;
  prompt.Press(ui::Answer::OK);
  table.Click(kDetails, row);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "The parameter ACT_BND has no definition in tblPARAMRESULTS.");

  // With a definition the text comes in a message box, and no comment table is read.
  std::string fields = "Parameter, Description, UnitCompNum, UnitCompDen, UnitItemPosNum, UnitItemPosDen";
  // Adds three columns for each of the six positions, Component1, GroupFlags1, GroupFlagsExcl1 and
  // so on. The same list serves INSERT and SELECT, so the columns pair up by order.
  for (int i = 1; i <= 6; ++i)
    for (const char* field : {"Component", "GroupFlags", "GroupFlagsExcl"}) fields += ", " + (field + std::to_string(i));
  Exec("INSERT INTO tblPARAMRESULTS (" + fields + ") SELECT " + fields + " FROM tblPARAMDATA WHERE Parameter = 'ACT_BND'");
  // With the table gone, a click that still read comments would fail and its error would replace
  // the expected text.
  Exec("DROP TABLE tblTDataComments");
  prompt.Press(ui::Answer::OK);
  table.Click(kDetails, row);
  ASSERT_EQ(prompt.Messages().size(), 2u);
  // The heading is CASE here, and the description after S is empty although tblScenarios has one
  // for it.
  EXPECT_EQ(prompt.Messages()[1].text.rfind("CASE:\r\n     S : \r\n\r\nPARAMETER:", 0), 0u);
  EXPECT_EQ(prompt.Messages()[1].icon, ui::Icon::Information);
  EXPECT_TRUE(shown.empty());
}

TEST_F(CellDetails, TheCommentOfARowOfTheEditedScenarioIsWrittenWithItsMark) {
  CTable& table = Load(kEdit);
  const int row = RowOf("S", "ACT_BND", "REGION1");
  const auto stored = [&](const char* field) {
    return Db().Scalar(
        std::string("SELECT ") + field +
        " FROM tblTDATA WHERE ScenarioName = 'S' AND Parameter = 'ACT_BND' AND Region = 'REGION1'");
  };
  // The steps build on each other: each one starts from the comment that the step before it left
  // in the database.
  const struct {
    const char* name;
    grid::ParameterInfoReply reply;
    long long comments;
    bool hasComment;
    const char* caption;
  } steps[] = {
      {"cancel writes nothing", {true, "ignored"}, 0, false, "?"},
      {"a new comment adds its row", {false, "first"}, 1, true, "C"},
      {"a changed comment edits it", {false, "second"}, 1, true, "C"},
      {"an empty comment deletes it", {false, ""}, 0, false, "?"},
      {"with nothing to delete", {false, ""}, 0, false, "?"},
  };
  // What the dialog should open with, that is, the last comment saved. A cancelled step does not
  // change it, so "ignored" never appears; after "first" is saved, the next request must show
  // "first".
  std::string expectedShown;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    shown.clear();
    reply = step.reply;
    grid.UserClick(kDetails, RowOf("S", "ACT_BND", "REGION1"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].editAllowed);
    EXPECT_EQ(shown[0].comment, expectedShown);
    EXPECT_EQ(Comments(), step.comments);
    EXPECT_EQ(stored("HasComment").ToBool(), step.hasComment);
    EXPECT_EQ(grid.ButtonCaption(kDetails, row), step.caption);
    if (!step.reply.cancel) expectedShown = step.reply.comment;
  }
  // The rows come from tblTDATA, so their comments must not end up in the time-independent table.
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTIDDataComments").ToLong(), 0);

  // A BASE row while S is edited: read-only.
  shown.clear();
  reply = {true, ""};
  table.Click(kDetails, RowOf("BASE", "NCAP_COST", "REGION1"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].editAllowed);

  // The add row: its own note, nothing written even when the dialog says OK.
  const int addRow = grid.MaxRows();
  grid.SetCellText(2, addRow, "ACT_BND");
  grid.SetCellText(4, addRow, "REGION1");
  shown.clear();
  // The dialog answers OK with a text on purpose: the count of 0 below then shows that the add
  // row's comment was dropped by the table and not by a cancel.
  reply = {false, "never"};
  table.Click(kDetails, addRow);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].comment, kAddRowComment);
  EXPECT_FALSE(shown[0].editAllowed);
  EXPECT_EQ(Comments(), 0);
}

TEST_F(CellDetails, ACommentAndItsMarkAreWrittenTogetherOrNotAtAll) {
  Load(kEdit);
  // Refuses the mark but not the comment row itself, so a count of 0 afterwards means the comment
  // was rolled back with it.
  Exec("CREATE TRIGGER refuse BEFORE UPDATE OF HasComment ON tblTDATA BEGIN SELECT RAISE(ABORT, 'refused'); END");
  reply = {false, "lost"};
  prompt.Press(ui::Answer::OK);
  grid.UserClick(kDetails, RowOf("S", "ACT_BND", "REGION1"));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Unexpected error in CTable::Click: ", 0), 0u);
  EXPECT_EQ(Comments(), 0);
  // The grid shows what is stored.
  const int row = RowOf("S", "ACT_BND", "REGION1");
  EXPECT_EQ(grid.ButtonCaption(kDetails, row), "?");
  EXPECT_FALSE(grid.CellValue(kHasComment, row).ToBool());
}

TEST_F(CellDetails, HeadingsSortTheKeyColumnsAndTheCornerTogglesTheSize) {
  CTable& table = Load(kBrowse);
  const std::vector<std::string> byParameter = {
      "S ACT_BND REGION1 P1", "S ACT_BND REGION2 P1", "BASE NCAP_COST REGION1 P1", "BASE NCAP_COST REGION1 P2",
      "BASE NCAP_COST REGION2 P1"};
  const std::vector<std::string> byRegion = {"S ACT_BND REGION1 P1", "BASE NCAP_COST REGION1 P1",
                                             "BASE NCAP_COST REGION1 P2", "S ACT_BND REGION2 P1",
                                             "BASE NCAP_COST REGION2 P1"};
  // Columns 4 and 2 sort by region and by parameter. Columns 3 and 13 only beep, and the rows must
  // keep the order of the click before, which is why byRegion stands three times.
  const struct {
    int col;
    bool beeps;
    std::vector<std::string> rows;
  } clicks[] = {{4, false, byRegion}, {3, true, byRegion}, {13, true, byRegion}, {2, false, byParameter}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.col);
    // The count runs on over the whole test, so each click is judged by the difference.
    const int beeps = prompt.BeepCount();
    grid.UserClick(click.col, 0);
    EXPECT_EQ(prompt.BeepCount() - beeps, click.beeps ? 1 : 0);
    EXPECT_EQ(Rows(), click.rows);
  }
  grid.UserClick(0, 0);
  EXPECT_TRUE(table.Place().DroppedDown());
  grid.UserClick(0, 0);
  EXPECT_FALSE(table.Place().DroppedDown());
}

TEST_F(CellDetails, TextTipsTellWhatACellNames) {
  Exec("UPDATE tblRegions SET Description = 'Second region' WHERE Region = 'REGION2'");
  Exec("UPDATE tblPARAMDATA SET Description = 'Activity bound' WHERE Parameter = 'ACT_BND'");
  CTable& table = Load(kEdit);
  const int row = RowOf("S", "ACT_BND", "REGION1");
  // Codes in column 12 are rounded half to even, so "2.5" is read as 2 and "3.5" as 4. A dash or a
  // value cell has no tip.
  const struct {
    int col;
    const char* text;  // set in the cell first when given
    bool show;
    std::string tip;
  } cases[] = {
      {1, nullptr, true, "Scenario S"},
      {2, nullptr, true, "Activity bound"},
      {4, nullptr, true, "First region"},
      {5, nullptr, false, ""},  // "-"
      {6, nullptr, true, "Process one"},
      {7, nullptr, false, ""},  // "-"
      {12, "2.5", true, "Interpolate between the given years; outside them use EPS"},
      {12, "3.5", true, "Interpolate between the given years and extrapolate backwards"},  // half to even: 4
      {12, "77", true, "Illegal Value for Inter/Extrapolate Option Code"},
      {13, nullptr, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    if (c.text) grid.SetCellText(c.col, row, c.text);
    std::string tip;
    // Starts as the opposite of what is expected, so the check fails if TextTipFetch leaves the
    // flag untouched.
    bool show = !c.show;
    table.TextTipFetch(c.col, row, tip, show);
    EXPECT_EQ(show, c.show);
    EXPECT_EQ(tip, c.tip);
  }
}

TEST_F(CellDetails, AProblemCellOfAFilteredGridTellsItsProblemAndTheFilterHint) {
  // With no flags on the first position, no parameter of the cluster is left to offer, which
  // empties the combobox of the add row.
  Exec("UPDATE tblPARAMDATA SET GroupFlags1 = 0 WHERE Cluster1 = 31");
  dataMode_ = kEdit;
  CTable& table = Table("T", false, 31);
  Select(gridtest::kP1AndP2);
  // Load is not used here because the filter has to be in place before ChangeItem. The rows also
  // come before SetFilterApplied, which does not switch on an empty filter.
  gridtest::SetFilterRows(table, {{{"Region", modUtilities::FilterExpressionToSql("REGION1", 0)}}});
  table.SetFilterApplied(true);
  table.ChangeItem();
  const int addRow = grid.MaxRows();
  ASSERT_EQ(grid.BackColour(2, addRow), kProblem);
  std::string tip;
  bool show = false;
  // The tip joins two lines: the cell's problem, then the hint about the filter.
  table.TextTipFetch(2, addRow, tip, show);
  EXPECT_TRUE(show);
  EXPECT_EQ(tip, "Parameter combobox list is empty.\nYou may wish to remove or change the Filter.");
}

}  // namespace
