// The grid's copy of selected rows to other regions, the change of user values back to library
// values and the library editor's entry.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "copy/scripted_region_copy.h"
#include "grid/grid_dialog_ports.h"
#include "grid_controller_testing.h"
#include "platform/launcher/scripted_launcher.h"
#include "selector/paramgrid/region_trade_copier.h"
#include "support/environment.h"
#include "support/query_rows.h"
#include "support/run_root.h"
#include "support/table_digests.h"

namespace {

using gridtest::kAll;
using gridtest::kEdit;
using Lines = std::vector<std::string>;

// The dialog receives this text as its operation, and the expected refusal title, refusal text and
// title of the log failure are built from it, so all of them change together.
constexpr const char* kOperation = "Copy Parameter(s) from Region To Region(s)...";

// The process tab's time-series grid in Edit Data, S edited, with P1 and P2 of REGION1 and P1 of
// REGION2; the region copy dialog answers from the test's script.
class RowsToRegions : public gridtest::GridControllerTest {
 protected:
  // The base class sets up first, because the settings, selection and services changed here are
  // inherited from it. The services then hold pointers to this fixture's own regionCopy and
  // launcher.
  void SetUp() override {
    GridControllerTest::SetUp();
    root.emplace();
    settings_.WorkFolder = root->FolderSettings().WorkFolder;  // the copy's log goes there
    dataMode_ = kEdit;
    selection_.SetEditScenarioName("S");
    // The answer names origin BASE in REGION1 and target REGION2, but no destination scenario. The
    // copied rows land in S because S is the edited scenario.
    regionCopy.answer = {.OKPressed = true, .OriginScenarioSelected = "BASE", .OriginRegionSelected = "REGION1",
                         .RegionsSelected = {"REGION2"}, .NoOfRowsCopyable = 2};
    services_.copyDialogs = &regionCopy;
    services_.launcher = &launcher;
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the run's folders go first, then what the base class
    // holds.
    root.reset();
    GridControllerTest::TearDown();
  }
  // Each call loads the grid again from the database, so SQL that should show in the grid has to
  // run before it, and row numbers are looked up after it.
  CTable& Processes() {
    CTable& table = Table("T", false, 31);
    Select(gridtest::kP1AndP2);
    table.ChangeItem();
    return table;
  }
  // The grid row of these keys.
  int RowOf(const std::string& scenario, const std::string& parameter, const std::string& region,
            const std::string& item) const {
    // The item is part of the key because NCAP_COST of BASE in REGION1 has one row for P1 and one
    // for P2. The loop ends at RecordCount, which keeps the add row at MaxRows out of the search.
    for (int r = 1; r <= grid.RecordCount(); ++r)
      if (grid.CellText(1, r) == scenario && grid.CellText(2, r) == parameter && grid.CellText(4, r) == region &&
          grid.CellText(6, r) == item)
        return r;
    // The failure names the missing keys but does not stop the test. The caller goes on with 0,
    // which is no data row, as these start at 1.
    ADD_FAILURE() << scenario << " " << parameter << " " << region << " " << item;
    return 0;
  }
  // S's rows of REGION2: parameter, item, tag and the first year's value.
  Lines RegionTwoRowsOfS() {
    // Read from the table and not from the grid, so the tests see what was stored. The sort order
    // makes the lines comparable with a fixed list, for example "NCAP_COST P1 N 1.0".
    Lines rows;
    for (const testsupport::TextRow& row :
         testsupport::QueryRows(Db(),
                                "SELECT Parameter, Item1, LibraryOperator, T2005 FROM tblTDATA WHERE ScenarioName = 'S' "
                                "AND Region = 'REGION2' ORDER BY Parameter, Item1"))
      rows.push_back(row[0] + " " + row[1] + " " + row[2] + " " + row[3]);
    return rows;
  }
  // This finds the log only because SetUp points the WorkFolder setting at the same root.
  std::string LogPath() const { return (root->Work() / "CopyLocalParametersToRegions.log").string(); }

  // Held in an optional so that SetUp and TearDown decide when the run's folders are made and
  // released, and not the fixture's constructor and destructor.
  std::optional<testsupport::RunRoot> root;
  launcher::ScriptedLauncher launcher;
  copytest::ScriptedRegionCopy regionCopy;
};

TEST_F(RowsToRegions, RefusalsComeBeforeTheDialog) {
  CTable& table = Processes();
  // This row can be copied, as the later tests show. The first case is therefore refused only
  // because its block spans columns 13 to 14 and not whole rows.
  const int p1 = RowOf("BASE", "NCAP_COST", "REGION1", "P1");
  // BASE's row of REGION2 carries the tag "L", one of the marks the criteria exclude. As the only
  // selected row it leaves nothing to copy.
  const int tagged = RowOf("BASE", "NCAP_COST", "REGION2", "P1");
  struct Case {
    const char* what;
    std::vector<grid::Block> blocks;
    std::string title, text;
  } cases[] = {
      {"cells", {{13, p1, 14, p1}}, "Invalid Selection", "You must select whole rows for this function!"},
      {"nothing", {}, "Invalid Selection", "You must select whole rows for this function!"},
      {"the add row first", {{kAll, grid.MaxRows(), kAll, grid.MaxRows()}}, "Add Row Selected",
       "You cannot apply this function to the 'Add' row!"},
      {"no suitable row", {{kAll, tagged, kAll, tagged}},
       std::string("None of the selected Rows is suitable for ") + kOperation,
       std::string("You can only do '") + kOperation +
           "' if at least one of the selected Rows satisfies all of the following criteria: \r\n"
           "    the Region column contains a Local Region\r\n"
           "    if the Region2 column is displayed, it contains '-'\r\n"
           "    column 0 does not contain 'L' or '×' or '+' or 'O' or 'U'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    // The blocks replace the selection of the case before; the empty list stands for no selection
    // at all.
    SelectBlocks(c.blocks);
    table.CopyLocalParamsToRegions();
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    EXPECT_EQ(prompt.Messages()[0].text, c.text);
    // The message alone would not prove the order of steps. An empty list shows that the refusal
    // came before the region dialog was asked for.
    EXPECT_TRUE(regionCopy.shown.empty());
  }
}

TEST_F(RowsToRegions, CopiesTheOriginsRowsIntoTheEditedScenarioAndLogsTheRest) {
  // P1 and P2 of BASE are selected in each case. "ACT_BND P1 N 5.0" is S's own row of REGION2,
  // which is not selected and has to stay as it is. The tag of an existing target row decides: 9
  // under "N" becomes 1.0, while 9 under "U" stays 9.0 and is reported. P2 is refused until
  // tblITEMS lists it for REGION2, and only then does the log stay closed.
  struct Case {
    const char* what;
    const char* before;  // SQL run first, or nothing
    Lines rows;          // S's rows of REGION2 afterwards
    bool logOpened;
  } cases[] = {
      {"a new row; P2 is no item of REGION2", nullptr, {"ACT_BND P1 N 5.0", "NCAP_COST P1 N 1.0"}, true},
      {"an N row is overwritten",
       "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, LibraryOperator, T2005) "
       "VALUES ('REGION2', 'P1', 'S', 'NCAP_COST', 'N', 9)",
       {"ACT_BND P1 N 5.0", "NCAP_COST P1 N 1.0"}, true},
      {"a U row is reported", "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, LibraryOperator, T2005) "
                              "VALUES ('REGION2', 'P1', 'S', 'NCAP_COST', 'U', 9)",
       {"ACT_BND P1 N 5.0", "NCAP_COST P1 U 9.0"}, true},
      {"without refusals the log is not opened", "INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION2', 'P2')",
       {"ACT_BND P1 N 5.0", "NCAP_COST P1 N 1.0", "NCAP_COST P2 N 3.0"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case's SQL and the copy both run inside this transaction. The rollback at the end of the
    // loop gives the next case the same starting rows.
    dao::TransactionGuard restore(Db());
    if (c.before) Db().Execute(c.before);
    CTable& table = Processes();
    // Looked up anew for each case, since a row inserted by the case's SQL is loaded too and can
    // shift the others.
    const int p1 = RowOf("BASE", "NCAP_COST", "REGION1", "P1"), p2 = RowOf("BASE", "NCAP_COST", "REGION1", "P2");
    SelectBlocks({{kAll, p1, kAll, p1}, {kAll, p2, kAll, p2}});
    regionCopy.shown.clear();
    // The launcher keeps its requests over all cases, so only the difference tells whether this
    // copy opened the log.
    const size_t launched = launcher.Requests().size();
    table.CopyLocalParamsToRegions();
    ASSERT_EQ(regionCopy.shown.size(), 1u);
    EXPECT_EQ(regionCopy.shown[0].initialDestinationScenario, "S");
    // The destination is fixed to the edited scenario, and the dialog must not offer another one.
    EXPECT_FALSE(regionCopy.shown[0].destinationScenarioFrameEnabled);
    EXPECT_EQ(regionCopy.shown[0].initialOriginRegion, "REGION1");
    EXPECT_EQ(regionCopy.shown[0].operation, kOperation);
    EXPECT_EQ(regionCopy.shown[0].CopyOrUpdateMode, 7);
    EXPECT_EQ(RegionTwoRowsOfS(), c.rows);
    EXPECT_EQ(launcher.Requests().size() - launched, c.logOpened ? 1u : 0u);
    EXPECT_TRUE(std::filesystem::exists(LogPath()));
    restore.Rollback();
  }
  // Refused rows are told in the log only; none of the cases may raise a message.
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(RowsToRegions, TheLogListsEachRefusedRowInItsColumns) {
  // The "U" row makes NCAP_COST of P1 a refused row, so the log has an entry for it besides those
  // of rows that fail for other reasons.
  Db().Execute(
      "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, LibraryOperator, T2005) "
      "VALUES ('REGION2', 'P1', 'S', 'NCAP_COST', 'U', 9)");
  CTable& table = Processes();
  // Selects every data row and leaves out the add row, which is refused when it comes first in the
  // selection.
  SelectBlocks({{kAll, 1, kAll, static_cast<int>(grid.RecordCount())}});
  table.CopyLocalParamsToRegions();
  std::ifstream log(LogPath()), golden(testsupport::SourceFolder() + "/tests/paramgrid/golden/CopyLocalParametersToRegions.log");
  std::stringstream logText, goldenText;
  logText << log.rdbuf();
  goldenText << golden.rdbuf();
  // The whole text is compared, so a changed wording, column width or row order in the log needs a
  // new golden file.
  EXPECT_EQ(logText.str(), goldenText.str());
}

TEST_F(RowsToRegions, AnEngineErrorUndoesEveryRowWithOneMessage) {
  // Without this item P2 would be refused before any insert, and the test needs two rows that both
  // reach the database.
  Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION2', 'P2')");
  CTable& table = Processes();
  const int p1 = RowOf("BASE", "NCAP_COST", "REGION1", "P1"), p2 = RowOf("BASE", "NCAP_COST", "REGION1", "P2");
  // The rows are copied from the last selected one up: the second one copied fails.
  const std::string last = p1 < p2 ? "P1" : "P2";
  // ABORT undoes only the failing statement and keeps earlier changes of the transaction. If P1 is
  // row 3 and P2 row 4, P2 is copied first and P1 then hits the trigger, so P2's new row
  // disappears only if the copy itself rolls back.
  Db().Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTDATA WHEN NEW.Item1 = '" + last +
                                "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Taken after the test's own inserts, so that the later comparison shows only what the copy left
  // behind.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // One block covers both rows, and it has to begin with the smaller row number, whichever item
  // that is.
  SelectBlocks({{kAll, std::min(p1, p2), kAll, std::max(p1, p2)}});
  prompt.Press(ui::Answer::OK);
  table.CopyLocalParamsToRegions();
  // Dropped before the first ASSERT, which can leave the test early.
  Db().Execute("DROP TRIGGER refuse");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "CTable::CopyParameterInstanceToRegions Error: 3317 refused");
  EXPECT_EQ(prompt.Messages()[0].title, "Error 3317");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Critical);
  EXPECT_EQ(testsupport::DigestTables(Db()), before);

  // The log tells the failure and the row it came at, and opens.
  std::ifstream file(LogPath());
  std::stringstream log;
  log << file.rdbuf();
  // The count is 1 because one row had been copied before the error. The row named below it is the
  // one that failed.
  EXPECT_NE(log.str().find("The copy stopped with error 3317 refused. Nothing was copied: what the 1 parameter "
                           "row(s) tried had copied was undone.\n"
                           "The error came while copying the following parameter instance:\n"
                           "    NCAP_COST             REGION1     " + last),
            std::string::npos)
      << log.str();
  EXPECT_EQ(launcher.Requests().size(), 1u);
}

TEST_F(RowsToRegions, ALogThatCannotBeWrittenIsTold) {
  // A file cannot be opened for writing where a folder has the same name, so the log fails while
  // the database stays usable.
  std::filesystem::create_directories(LogPath());  // a folder where the log belongs
  CTable& table = Processes();
  const int p1 = RowOf("BASE", "NCAP_COST", "REGION1", "P1");
  SelectBlocks({{kAll, p1, kAll, p1}});
  prompt.Press(ui::Answer::OK);
  table.CopyLocalParamsToRegions();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // Only the beginning is compared, because the reason after the colon comes from outside the
  // test.
  EXPECT_EQ(prompt.Messages()[0].text.rfind("The log of the copy could not be written to " + LogPath() + ": ", 0), 0u)
      << prompt.Messages()[0].text;
  EXPECT_EQ(prompt.Messages()[0].title, kOperation);
  EXPECT_EQ(RegionTwoRowsOfS(), (Lines{"ACT_BND P1 N 5.0", "NCAP_COST P1 N 1.0"}));  // the copy itself stands
  EXPECT_TRUE(launcher.Requests().empty());
}

TEST_F(RowsToRegions, UserValuesOfTheEditedScenarioTurnBackToLibraryValues) {
  // This tags both S's ACT_BND row and BASE's NCAP_COST row with "U". The tag is thus the same on
  // both selected rows, and only the scenario can tell them apart.
  Db().Execute("UPDATE tblTDATA SET LibraryOperator = 'U' WHERE Region = 'REGION1' AND Item1 = 'P1'");
  struct Case {
    const char* what;
    bool baseOnly;
    std::optional<ui::Answer> reply;
    std::string message;
    const char* tagAfter;  // of S's ACT_BND row of REGION1
  } cases[] = {
      {"rows of BASE are not counted", true, std::nullopt,
       "You cannot apply this function to any of the row(s) in scenario S that you have selected !", "U"},
      {"No changes nothing", false, ui::Answer::No,
       "This function applies to 1 of the rows in scenario S that you have selected. Are you sure you want to apply "
       "this function to these rows?",
       "U"},
      {"Yes sets L on the counted rows", false, ui::Answer::Yes,
       "This function applies to 1 of the rows in scenario S that you have selected. Are you sure you want to apply "
       "this function to these rows?",
       "L"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTable& table = Processes();
    // A fixed old date lets the case see whether S was stamped, even if the case before it stamped
    // S.
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00'");
    const int base = RowOf("BASE", "NCAP_COST", "REGION1", "P1"), edited = RowOf("S", "ACT_BND", "REGION1", "P1");
    prompt.Clear();
    // The case without a reply expects a plain message, which is closed with OK; the others answer
    // a question.
    prompt.Press(c.reply.value_or(ui::Answer::OK));
    // With both rows selected the message still says 1, since BASE's row is not counted.
    SelectBlocks(c.baseOnly ? std::vector<grid::Block>{{kAll, base, kAll, base}}
                            : std::vector<grid::Block>{{kAll, base, kAll, base}, {kAll, edited, kAll, edited}});
    table.ChangeUtoLforLibParams();
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text, c.message);
    EXPECT_EQ(StoredTs("LibraryOperator", "S", "ACT_BND", "REGION1"), dao::Value(c.tagAfter));
    EXPECT_EQ(StoredTs("LibraryOperator", "BASE", "NCAP_COST", "REGION1"), dao::Value("U"));
    const bool changed = std::string(c.tagAfter) == "L";
    // The row number was found before the call, so the row has to keep its place while its header
    // turns to "L".
    EXPECT_EQ(grid.RowHeaderText(edited) == "L", changed);
    EXPECT_EQ(Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'S'").ToText() !=
                  "2001-01-01 00:00:00",
              changed);
    // Puts the tags back, so that no case depends on the ones before it. The next call of
    // Processes() loads them into the grid.
    Db().Execute("UPDATE tblTDATA SET LibraryOperator = 'U' WHERE Region = 'REGION1' AND Item1 = 'P1'");
  }
}

TEST_F(RowsToRegions, TheLibraryEditorReloadsOnlyAfterAnUpdate) {
  for (const bool tid : {false, true})
    for (const bool updated : {false, true}) {
      // Processes() has already selected and loaded its items; the other table needs both steps
      // done here.
      CTable& table = tid ? Table("T", true, 31) : Processes();
      if (tid) {
        Select(gridtest::kP1AndP2);
        table.ChangeItem();
      }
      const long long shownRows = grid.RecordCount();
      std::vector<int> modes;
      dialogs_.editLibTechParams = [&](const grid::EditLibTechParamsRequest& request) {
        modes.push_back(request.mode);
        EXPECT_EQ(request.grid, &grid);
        Db().Execute(
            tid ? "INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter, Value) VALUES ('REGION1', 'P2', "
                  "'BASE', 'PRC_CAPACT', 1)"
                : "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, T2005) VALUES ('REGION1', 'P2', "
                  "'S', 'NCAP_COST', 1)");
        return grid::EditLibTechParamsReply{.DataUpdated = updated};
      };
      table.EditLibraryTechParams();
      // The list also proves that the editor was asked for exactly once.
      EXPECT_EQ(modes, std::vector<int>{tid ? 3 : 2});
      // For example, 4 rows become 5 when an update is reported. Without one the grid still shows
      // 4, although the table already has the new row.
      EXPECT_EQ(grid.RecordCount(), shownRows + (updated ? 1 : 0)) << tid << updated;
      // Removes the inserted row for the next round. In tblTDATA the scenario has to be named,
      // because BASE has a P2 row of its own that must stay.
      Db().Execute(tid ? "DELETE FROM tblTIDDATA WHERE Item1 = 'P2'"
                                        : "DELETE FROM tblTDATA WHERE Item1 = 'P2' AND ScenarioName = 'S'");
    }
}

// The copier on a binding of its own, over the rows a controller loaded: it reloads through the hook
// it is handed after a change of the rows, and only then.
TEST_F(RowsToRegions, TheCopierReloadsThroughItsHookOnlyAfterAChange) {
  CTable& table = Processes();
  // The binding shares the grid, the column count and the selector with the controller, so the
  // copier works on rows that are already loaded and needs no loading of its own.
  paramgrid::GridBinding binding(Inputs());
  binding.m_vasTable = &grid;
  binding.m_nDataCols = table.DataCols();
  binding.m_cselParent = selector_.get();
  int reloads = 0;
  // The hook only counts and reloads nothing, so the grid keeps its rows and p1 stays valid
  // through all cases.
  paramgrid::RegionTradeCopier copier(binding, [&reloads] { ++reloads; });
  const int p1 = RowOf("BASE", "NCAP_COST", "REGION1", "P1");
  // The order matters: the second case turns OKPressed on again after the first, and the editor's
  // updating reply is set only in the last case, after the one that expects no reload.
  struct Case {
    const char* what;
    std::function<void()> act;
    int reloads;
  } cases[] = {
      {"a cancelled copy", [&] { regionCopy.answer.OKPressed = false; copier.CopyLocalParamsToRegions(); }, 0},
      {"a copy", [&] { regionCopy.answer.OKPressed = true; copier.CopyLocalParamsToRegions(); }, 1},
      {"the library editor without an update", [&] { copier.EditLibraryTechParams(); }, 0},
      {"the library editor with an update",
       [&] {
         dialogs_.editLibTechParams = [](const grid::EditLibTechParamsRequest&) {
           return grid::EditLibTechParamsReply{.DataUpdated = true};
         };
         copier.EditLibraryTechParams();
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SelectBlocks({{kAll, p1, kAll, p1}});
    // Reset before each action, so the count belongs to this case alone.
    reloads = 0;
    c.act();
    EXPECT_EQ(reloads, c.reloads);
  }
  // The row is stored although the hook did nothing, which shows that writing and reloading are
  // separate steps of the copier.
  EXPECT_EQ(RegionTwoRowsOfS(), (Lines{"ACT_BND P1 N 5.0", "NCAP_COST P1 N 1.0"}));
}

}  // namespace
