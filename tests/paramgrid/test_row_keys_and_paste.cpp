// The row-header double click, the grid's keys and the paste of lines as new rows.

#include "grid/clipboard_text.h"
#include "grid_controller_testing.h"
#include "selector/paramgrid/row_writer.h"

namespace {

using gridtest::k2005;
using gridtest::k2010;
using gridtest::kAll;
using gridtest::kIE;
using gridtest::kLastYear;
using gridtest::kBrowse;
using gridtest::kEdit;

// Key codes as KeyDown receives them; kCtrl is passed in the separate shift argument.
constexpr int kInsert = 45, kDown = 40, kRight = 39, kDelete = 46, kV = 86, kCtrl = 2;

struct FakeClipboard : grid::ClipboardText {
  // No value stands for a clipboard that holds something other than text.
  std::optional<std::string> text;
  std::optional<std::string> Text() const override { return text; }
};

class RowKeysTest : public gridtest::GridControllerTest {
 protected:
  // The process tab's time-series grid in Edit Data with P1 of both regions, S edited: rows 1 and
  // 2 ACT_BND of S (4 and 5 in 2005), rows 3 and 4 NCAP_COST of BASE, row 5 the add row.
  CTable& EditP1() {
    dataMode_ = kEdit;
    selection_.SetEditScenarioName("S");
    CTable& table = Table("T", false, 31);
    // P2 of REGION1 is selected as well, because the tests add rows for it and then expect to see
    // them. Its own data row comes after the first four, which puts the add row at 6.
    Select({{"REGION1", {"P1", "P2"}}, {"REGION2", {"P1"}}});
    table.ChangeItem();
    // The writer keeps a pointer, so a test can change the text later and the next paste reads the
    // new one.
    table.Rows().SetClipboard(&clipboard);
    // A fixed old date, so that Stamped can tell whether a write has renewed it.
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00'");
    return table;
  }
  // Asked anew each time, as the number moves when rows are added and the grid reloads.
  int AddRow() const { return grid.MaxRows(); }
  // The add row completed as its lists would: NCAP_COST of P2 in REGION1, 7 in 2005.
  void FillAddRow() {
    // The cells are set directly, without telling the add-row editor, so the ways of adding have
    // to judge completeness from the cells.
    const int row = AddRow();
    grid.SetCellText(2, row, "NCAP_COST");
    grid.SetCellText(4, row, "REGION1");
    // Puts "-" into all positions first; the process then replaces it in column 6. In the other
    // order P2 would be overwritten.
    for (int c = 5; c <= 11; ++c) grid.SetCellText(c, row, "-");
    grid.SetCellText(6, row, "P2");
    grid.SetCellText(k2005, row, "7");
  }
  long long CountOf(const std::string& scenario) {
    return Db().Scalar("SELECT Count(*) FROM tblTDATA WHERE ScenarioName = ?", {scenario}).ToLong();
  }
  bool Stamped() {
    return Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'S'").TextOr() !=
           "2001-01-01 00:00:00";
  }
  int Key(CTable& table, int code, int shift = 0) {
    // KeyDown can change the code it is given. A result of 0 means that the key was used up, and
    // the unchanged code that the grid may still act on it.
    table.KeyDown(code, shift);
    return code;
  }
  FakeClipboard clipboard;
};

TEST_F(RowKeysTest, TheCompletedAddRowIsAddedByDoubleClickInsertDownAndRight) {
  CTable& table = EditP1();
  struct Way {
    const char* what;
    // Runs after the reload and the filling of the row, so AddRow inside it gives the current
    // number.
    std::function<void()> add;
  } ways[] = {
      {"double click on its header", [&] { table.SpreadDblClick(0, AddRow()); }},
      {"Insert on it selected whole",
       [&] {
         SelectBlocks({{kAll, AddRow(), kAll, AddRow()}});
         // Insert adds the row but leaves its code as it is, unlike Down and Right, which are used
         // up so that the cursor does not also move.
         EXPECT_EQ(Key(table, kInsert), kInsert);
       }},
      {"Down in a value column",
       [&] {
         grid.ClearSelection();
         grid.SetActiveCell(k2010, AddRow());
         EXPECT_EQ(Key(table, kDown), 0);
       }},
      {"Right in the last year column",
       [&] {
         grid.ClearSelection();
         grid.SetActiveCell(kLastYear, AddRow());
         EXPECT_EQ(Key(table, kRight), 0);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Each way adds the same key, so the row of the previous one has to go first. The reload then
    // brings back an empty add row to fill.
    Db().Execute("DELETE FROM tblTDATA WHERE Item1 = 'P2' AND ScenarioName = 'S'");
    table.ChangeItem();
    FillAddRow();
    way.add();
    EXPECT_EQ(StoredTs("T2005", "S", "NCAP_COST", "REGION1", "P2").ToDouble(), 7.0);
    // FillAddRow does not touch the I/E cell, and the row is stored with code 0.
    EXPECT_EQ(StoredTs("IEOptCode", "S", "NCAP_COST", "REGION1", "P2").ToLong(), 0);
    EXPECT_TRUE(Stamped());
  }
  // Down in a key column adds nothing.
  Db().Execute("DELETE FROM tblTDATA WHERE Item1 = 'P2' AND ScenarioName = 'S'");
  table.ChangeItem();
  FillAddRow();
  grid.ClearSelection();
  // The row is complete here too, so it is the column alone that keeps Down from adding it.
  grid.SetActiveCell(kIE, AddRow());
  EXPECT_EQ(Key(table, kDown), kDown);
  EXPECT_EQ(CountOf("S"), 2);
}

TEST_F(RowKeysTest, DoubleClicksThatAddOrDeleteNothing) {
  CTable& table = EditP1();
  struct Case {
    const char* what;
    int mode;
    int col, row;
    std::vector<std::string> texts;
  } cases[] = {
      {"a cell that is no row header", kEdit, 2, 1, {}},
      {"the column headers", kEdit, 0, 0, {}},
      {"Browse", kBrowse, 0, 1, {"You must be in edit mode to add or delete data."}},
      {"a row of BASE", kEdit, 0, 4, {"You cannot delete data for scenario BASE while editing scenario S."}},
      {"the add row without its region", kEdit, 0, 6, {"Add row is not yet complete."}},
  };
  // The cases below name rows 4 and 6 by number; these two checks make sure that they are the BASE
  // row and the add row.
  ASSERT_EQ(grid.CellText(1, 4), "BASE");
  ASSERT_EQ(AddRow(), 6);
  FillAddRow();
  // The one missing field, which makes the otherwise complete row unfit to be added.
  grid.SetCellText(4, AddRow(), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dataMode_ = c.mode;
    prompt.Clear();
    // A case without texts gets no answer queued: a click on a data cell or on the column headers
    // passes silently.
    if (!c.texts.empty()) prompt.Press(ui::Answer::OK);
    table.SpreadDblClick(c.col, c.row);
    EXPECT_EQ(prompt.Texts(), c.texts);
    EXPECT_EQ(CountOf("S"), 2);
  }
}

TEST_F(RowKeysTest, DeleteClearsValueCellsOfTheEditedScenario) {
  CTable& table = EditP1();
  ASSERT_EQ(grid.CellText(1, 1), "S");
  ASSERT_EQ(grid.CellText(1, 3), "BASE");

  dataMode_ = kBrowse;
  grid.ClearSelection();
  grid.SetActiveCell(k2005, 1);
  // The single OK of this test. The last line expects one message in total, so the deletes after
  // this one must run without asking.
  prompt.Press(ui::Answer::OK);
  Key(table, kDelete);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"You must be in edit mode to perform deletions."});
  dataMode_ = kEdit;

  // One cell without a block: stored empty.
  grid.ClearSelection();
  grid.SetActiveCell(k2005, 1);
  Key(table, kDelete);
  EXPECT_TRUE(StoredTs("T2005", "S", "ACT_BND", "REGION1").IsNull());
  // The same on a BASE row does nothing.
  grid.SetActiveCell(k2005, 3);
  Key(table, kDelete);
  EXPECT_EQ(StoredTs("T2005", "BASE", "NCAP_COST", "REGION1").ToDouble(), 1.0);

  // A block of year cells over rows of S and BASE empties those of S only.
  SelectBlocks({{k2005, 2, k2010, 4}});
  EXPECT_EQ(Key(table, kDelete), kDelete);
  EXPECT_TRUE(StoredTs("T2005", "S", "ACT_BND", "REGION2").IsNull());
  EXPECT_EQ(StoredTs("T2005", "BASE", "NCAP_COST", "REGION1").ToDouble(), 1.0);
  // Clearing values never removes the row, even when its 2005 value is gone.
  EXPECT_EQ(CountOf("S"), 2);
  EXPECT_TRUE(prompt.Messages().size() == 1);
}

TEST_F(RowKeysTest, PastedLinesBecomeRowsOfTheEditedScenarioAllOrNothing) {
  CTable& table = EditP1();
  // Fields follow the grid's columns, beginning with an empty one for the row header: scenario,
  // parameter, column 3, region, second region, six items, the I/E code, then the years from 2005
  // on. The scenario BASE in the text does not matter, as pasted rows go to S.
  const std::string lines =
      "\tBASE\tNCAP_COST\t4\tREGION1\t-\tP2\t-\t-\t-\t-\t-\t0\t7\r\n"
      "\tBASE\tACT_BND\t4\tREGION1\t-\tP2\t-\t-\t-\t-\t-\t0\t8\r\n";

  // Ctrl+V on a data row does nothing.
  clipboard.text = lines;
  SelectBlocks({{kAll, 1, kAll, 1}});
  // The code comes back unchanged, so the key is left to the grid.
  EXPECT_EQ(Key(table, kV, kCtrl), kV);
  EXPECT_EQ(CountOf("S"), 2);

  // On the add row selected whole: two rows of S, stamped and shown.
  SelectBlocks({{kAll, AddRow(), kAll, AddRow()}});
  EXPECT_EQ(Key(table, kV, kCtrl), 0);
  EXPECT_EQ(StoredTs("T2005", "S", "NCAP_COST", "REGION1", "P2").ToDouble(), 7.0);
  EXPECT_EQ(StoredTs("T2005", "S", "ACT_BND", "REGION1", "P2").ToDouble(), 8.0);
  // S now has its two old rows and the two pasted, 4 in all. The rest must be BASE, which shows
  // that nothing went to the scenario named in the text.
  EXPECT_EQ(CountOf("BASE"), Db().Scalar("SELECT Count(*) FROM tblTDATA").ToLong() - 4);
  EXPECT_TRUE(Stamped());
  // Five data rows before, and two pasted.
  EXPECT_EQ(grid.RecordCount(), 7);

  // A duplicate line: nothing written, the line listed.
  clipboard.text = "\tS\tNCAP_COST\t4\tREGION2\t-\tP1\t-\t-\t-\t-\t-\t0\t1\n" + lines.substr(lines.find('\n') + 1);
  prompt.Press(ui::Answer::OK);
  SelectBlocks({{kAll, AddRow(), kAll, AddRow()}});
  Key(table, kV, kCtrl);
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"Nothing was pasted. These lines were refused:\n\nLine 2: the row exists already\n"});
  EXPECT_EQ(CountOf("S"), 4);

  // LF-only lines paste alike.
  Db().Execute("DELETE FROM tblTDATA WHERE Item1 = 'P2' AND ScenarioName = 'S'");
  table.ChangeItem();
  // The scenario X does not exist and is ignored like BASE above. The second line ends after its
  // first item, without a line end, and still becomes a row.
  clipboard.text = "\tX\tNCAP_COST\t4\tREGION1\t-\tP2\t-\t-\t-\t-\t-\t0\t7\n\tX\tACT_BND\t4\tREGION1\t-\tP2";
  SelectBlocks({{kAll, AddRow(), kAll, AddRow()}});
  Key(table, kV, kCtrl);
  EXPECT_EQ(CountOf("S"), 4);

  // No text on the clipboard.
  prompt.Clear();
  clipboard.text.reset();
  prompt.Press(ui::Answer::OK);
  // Called directly and not through Ctrl+V, so neither the key nor the selected row plays a part.
  table.Rows().PasteClipboard();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "You can only paste text into the these rows");
  EXPECT_EQ(prompt.Messages()[0].title, "Clipboard does not contain text");
}

// The writer on a binding of its own, over the rows a controller loaded: a paste that writes rows
// reloads through the hook it is handed, and only then.
TEST_F(RowKeysTest, TheWriterReloadsThroughItsHookOnlyAfterAPasteThatWrote) {
  CTable& table = EditP1();
  // A second binding on the same grid and selector. The fields below are copied from the loaded
  // table, so the writer sees the same columns and cluster as the table's own.
  paramgrid::GridBinding binding(Inputs());
  binding.m_vasTable = &grid;
  binding.m_cselParent = selector_.get();
  binding.m_sComponent = "T";
  binding.m_sTablePrefix = "tblT";
  binding.m_nDataCols = table.DataCols();
  binding.m_nCluster = table.Cluster();
  binding.m_sClusterItemPos = table.ClusterItemPos();
  paramgrid::AddRowEditor addRow(binding, [](const std::string&, const std::string&) { return dao::BoundSql{}; });
  int reloads = 0;
  // The hook counts calls and loads nothing, so a new row appears in the database but not in this
  // grid.
  paramgrid::RowWriter writer(binding, addRow, {.reload = [&reloads] { ++reloads; }});
  writer.SetClipboard(&clipboard);
  struct Case {
    const char* what;
    std::optional<std::string> text;
    // The cases run in order on the same data. The one that writes comes last, so the first two
    // still find 2 rows of S.
    int reloads;
    long long rowsOfS;
  } cases[] = {
      {"no text", std::nullopt, 0, 2},
      {"a line the tab cannot show", "\tS\tNO_SUCH\t4\tREGION1\t-\tP2\t-\t-\t-\t-\t-\t0\t7", 0, 2},
      {"a new row", "\tS\tNCAP_COST\t4\tREGION2\t-\tP1\t-\t-\t-\t-\t-\t0\t7\n", 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompt.Clear();
    clipboard.text = c.text;
    // A paste that writes nothing ends in a message, here for the missing text and for the unknown
    // parameter.
    if (c.reloads == 0) prompt.Press(ui::Answer::OK);
    SelectBlocks({{kAll, AddRow(), kAll, AddRow()}});
    // Counts from zero for each case, so the expected number belongs to this paste alone.
    reloads = 0;
    writer.PasteClipboard();
    EXPECT_EQ(reloads, c.reloads);
    EXPECT_EQ(CountOf("S"), c.rowsOfS);
  }
}

// A row that names what no grid of the tab would show it under is refused, and the paste with it.
TEST_F(RowKeysTest, APasteNamingAParameterOrItemTheTabCannotShowIsRefusedWhole) {
  CTable& table = EditP1();
  const std::string known = "\tS\tNCAP_COST\t4\tREGION2\t-\tP1\t-\t-\t-\t-\t-\t0\t7\n";
  struct Case {
    const char* what;
    const char* line;
    // The first name that fails is the one reported. With REGION9 and P9 both unknown it is the
    // region, and with SUMMER at position 4 and UPPER at position 6 it is SUMMER.
    const char* reason;  // empty: pasted
  } cases[] = {
      {"a parameter the model lacks", "\tS\tNO_SUCH\t4\tREGION1\t-\tP2\t-\t-\t-\t-\t-\t0\t7",
       "parameter NO_SUCH, which this tab does not hold"},
      {"a parameter of another cluster", "\tS\tUC_ACT\t4\tREGION1\t-\tUC1\t-\tP1\t-\t-\t-\t0\t7",
       "parameter UC_ACT, which this tab does not hold"},
      {"a time-independent parameter", "\tS\tPRC_CAPACT\t4\tREGION1\t-\tP2\t-\t-\t-\t-\t-\t0\t7",
       "parameter PRC_CAPACT, which this tab does not hold"},
      {"an item the model lacks", "\tS\tNCAP_COST\t4\tREGION1\t-\tP9\t-\t-\t-\t-\t-\t0\t7",
       "item P9, which region REGION1 does not hold"},
      {"an item of another region", "\tS\tNCAP_COST\t4\tREGION2\t-\tP2\t-\t-\t-\t-\t-\t0\t7",
       "item P2, which region REGION2 does not hold"},
      {"an item of another component", "\tS\tNCAP_COST\t4\tREGION1\t-\tUC1\t-\t-\t-\t-\t-\t0\t7",
       "item UC1, which region REGION1 holds as no Process"},
      {"the first unknown name", "\tS\tACT_BND\t4\tREGION1\t-\tP2\t-\t-\tSUMMER\t-\tUPPER\t0\t7",
       "item SUMMER, which region REGION1 does not hold"},
      {"a region the model lacks", "\tS\tNCAP_COST\t4\tREGION9\t-\tP9\t-\t-\t-\t-\t-\t0\t7",
       "region REGION9, which the model does not have"},
      {"a bound type that the parameter does not take", "\tS\tACT_BND\t4\tREGION1\t-\tP2\t-\t-\tANNUAL\t-\tN\t0\t7",
       "item N, which parameter ACT_BND does not take at item position 6"},
      {"a time slice of the region and a bound type of the template", "\tS\tACT_BND\t4\tREGION1\t-\tP2\t-\t-\tANNUAL\t-\tUP\t0\t7",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes what a successful paste wrote, so that the next case starts from two rows of S again
    // and the line in known is not a duplicate.
    dao::TransactionGuard restore(Db());
    clipboard.text = known + c.line + "\r\n";
    prompt.Clear();
    // Tests the first character, which is the terminating zero for an empty reason.
    if (*c.reason) prompt.Press(ui::Answer::OK);
    SelectBlocks({{kAll, AddRow(), kAll, AddRow()}});
    Key(table, kV, kCtrl);
    if (*c.reason) {
      EXPECT_EQ(prompt.Texts(), std::vector<std::string>{std::string("Nothing was pasted. These lines were refused:\n\nLine 2: ") +
                                                         c.reason + "\n"});
      EXPECT_EQ(CountOf("S"), 2);
    } else {
      EXPECT_TRUE(prompt.Texts().empty());
      // Two rows to begin with, plus the known line and the accepted one.
      EXPECT_EQ(CountOf("S"), 4);
    }
    restore.Rollback();
    // The rollback changes the database alone; the grid needs a reload to drop the pasted rows and
    // to give the right number for the add row.
    table.ChangeItem();
  }
}

TEST(SplitOff, TakesThePartBeforeTheSeparator) {
  // The text is shortened in place, past the separator, so calling it again walks through the
  // fields. After "b" the closing tab is gone too, and the rest is empty just as after the last
  // field. Without a separator the whole text is returned, as for "c".
  std::string text = "a\tb\t";
  EXPECT_EQ(paramgrid::RowWriter::SplitOff(text, "\t"), "a");
  EXPECT_EQ(text, "b\t");
  EXPECT_EQ(paramgrid::RowWriter::SplitOff(text, "\t"), "b");
  EXPECT_EQ(text, "");
  text = "c";
  EXPECT_EQ(paramgrid::RowWriter::SplitOff(text, "\t"), "c");
  EXPECT_EQ(text, "");
}

}  // namespace
