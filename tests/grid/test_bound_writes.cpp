// A bound grid writes what it is asked to, by the row's original key, and nothing when a write fails.

#include <functional>

#include "grid_testing.h"
#include "support/error_of.h"

namespace {

using gridtest::k2005;
using gridtest::k2010;
using gridtest::kDecimals;
using gridtest::kHasComment;
using gridtest::kItem1;
using gridtest::kOperator;
using dao::Value;
using grid::SheetGrid;

// This number has to agree with the literal 15 in the DataFill events expected below. The column
// after it is the first year column without a stored value.
constexpr int k2015 = 15;

class BoundWrites : public ::testing::Test {
 protected:
  // The rows are read in the order P1, P2, P3, so row n shows item "P" + n. The tests address rows
  // on that assumption.
  void SetUp() override {
    model.Item("REGION1", "T", "P1", 1).Item("REGION1", "T", "P2", 1).Item("REGION1", "T", "P3", 1);
    model.TimeSeries({.parameter = "ACT_BND", .items = {"P1"}}, {1.0, 2.0, 3.0});
    model.TimeSeries({.parameter = "ACT_BND", .items = {"P2"}}, {4.0, 5.0, 6.0});
    model.TimeSeries({.parameter = "ACT_BND", .items = {"P3"}}, {7.0, 8.0, 9.0});
    Bind(gridtest::TimeSeriesSource(model.Years()));
  }

  // On the first call the listener is attached after the refresh, so the initial load adds nothing
  // to its events. A later call refreshes with the listener already in place.
  void Bind(grid::RecordSource source) {
    grid.SetRecordSource(model.Db(), std::move(source));
    grid.Refresh();
    grid.SetListener(&listener);
  }

  // Reads the table directly instead of asking the grid, so a value that changed just on screen
  // cannot pass for a stored one.
  Value Stored(const std::string& item, const std::string& field) {
    return model.Db().Scalar("SELECT " + field + " FROM tblTDATA WHERE Item1 = ?", {item});
  }

  // Setting the text does not mark the cell for saving; the change flag does. Passing false makes
  // an edit that SaveRow has to skip.
  void Edit(int col, int row, const std::string& text, bool flag = true) {
    grid.SetCellText(col, row, text);
    if (flag) grid.SetChangeFlag(col, row, true);
  }

  // Declared before the grid and so destroyed after it: the database stays alive as long as the
  // grid bound to it.
  testsupport::ModelFixture model;
  SheetGrid grid;
  gridtest::RecordingListener listener;
};

TEST_F(BoundWrites, SaveWritesOnlyTheFlaggedCellsByTheRowsKey) {
  ASSERT_EQ(grid.MaxRows(), 3);
  EXPECT_EQ(grid.CellText(k2005, 1), "1.0000");
  EXPECT_EQ(grid.CellText(kHasComment, 1), "False");
  EXPECT_EQ(grid.CellText(kOperator, 1), "N");
  EXPECT_EQ(grid.CellText(k2015 + 1, 1), "");  // Null

  // The cases share one grid and one database and run in order, so row 1 already holds 7.5 for
  // 2010 when the last case saves it again.
  struct Case {
    const char* what;
    int row;
    std::function<void()> before;  // edits and changes made meanwhile
    std::vector<std::pair<std::string, Value>> stored;
  } cases[] = {
      {"a flagged value", 1, [&] { Edit(k2010, 1, "7.5"); }, {{"T2005", 1.0}, {"T2010", 7.5}}},
      {"an edited cell without its flag stays unwritten", 2,
       [&] {
         // Row 2 keeps 4.0 in T2005 while 60.25 goes to T2015, because the save takes its columns
         // from the flags and not from a comparison of texts.
         Edit(k2005, 2, "40", false);
         Edit(k2015, 2, "60.25");
       },
       {{"T2005", 4.0}, {"T2015", 60.25}}},
      {"a column changed in the database meanwhile is kept", 3,
       [&] {
         // The grid has read this row already and still holds 8 for 2010. A save that wrote the
         // whole row would put 8 back over 88; LibraryOperator is flagged, so there the grid's "U"
         // replaces 'L'.
         model.Db().Execute("UPDATE tblTDATA SET T2010 = 88, LibraryOperator = 'L' WHERE Item1 = 'P3'");
         Edit(k2005, 3, "70");
         Edit(kOperator, 3, "U");
       },
       {{"T2005", 70.0}, {"T2010", 88.0}, {"LibraryOperator", "U"}}},
      {"an emptied cell writes Null, a read-only cell nothing", 1,
       [&] {
         Edit(k2015, 1, "");
         Edit(kDecimals, 1, "9");
         Edit(kHasComment, 1, "True");
       },
       {{"T2015", Value::Null()}, {"HasComment", true}}},
  };
  for (const Case& c : cases) {
    const std::string item = "P" + std::to_string(c.row);
    c.before();
    // Drops whatever the edits raised, so that after the loop the list holds the events of the
    // last save alone.
    listener.events.clear();
    grid.SaveRow(c.row);
    for (const auto& [field, value] : c.stored) EXPECT_EQ(Stored(item, field), value) << c.what << ": " << field;
    for (int col = 1; col <= grid.MaxCols(); ++col) EXPECT_FALSE(grid.ChangeFlag(col, c.row)) << c.what << col;
  }
  // The unflagged edit still shows; DataFill came for each flagged cell, before nothing else.
  EXPECT_EQ(grid.CellText(k2005, 2), "40");
  // The last case edited column 15 first, yet the events come as 3, 15, 20: the save goes through
  // the flagged cells by column, not in the order of editing.
  EXPECT_EQ(listener.events, (std::vector<std::string>{"DataFill 3 1 0", "DataFill 15 1 0", "DataFill 20 1 0"}));
  EXPECT_EQ(grid.CellText(kHasComment, 1), "True");
  EXPECT_EQ(grid.CellText(k2015, 1), "");
}

TEST_F(BoundWrites, AKeyCellWriteMovesTheRowsKeyAndTheRowKeepsItsPlace) {
  Edit(kItem1, 1, "P9");
  grid.SaveRow(1);
  EXPECT_EQ(Stored("P9", "T2005").ToDouble(), 1.0);
  EXPECT_TRUE(Stored("P1", "T2005").IsEmpty());
  // There has been no refresh, so P9 stays in row 1 although it sorts after P3. The refresh below
  // moves it to row 3.
  EXPECT_EQ(grid.BlockText(kItem1, 1, kItem1, 3), "P9\r\nP2\r\nP3");
  // A later save of the row finds it by its new key.
  Edit(k2010, 1, "12");
  grid.SaveRow(1);
  EXPECT_EQ(Stored("P9", "T2010").ToDouble(), 12.0);
  grid.SetCellKind({kItem1, 3, kItem1, 3}, grid::CellKind::ComboList);  // a direct edit's cell
  grid.Refresh();
  EXPECT_EQ(grid.BlockText(kItem1, 1, kItem1, 3), "P2\r\nP3\r\nP9");
  EXPECT_EQ(grid.CellKindAt(kItem1, 3), grid::CellKind::Edit);  // read afresh, without it

  // A row deleted by other means is not written as if it were there.
  model.Db().Execute("DELETE FROM tblTDATA WHERE Item1 = 'P2'");
  // After the refresh row 1 is P2, which the grid still shows although its record is gone. The
  // failed save must keep the flag, or the edit would look as if it had been stored.
  Edit(k2010, 1, "5");
  EXPECT_EQ(testsupport::ErrorOf([&] { grid.SaveRow(1); }), 3167);
  EXPECT_TRUE(grid.ChangeFlag(k2010, 1));
}

TEST_F(BoundWrites, InsertMapsCaptionsToFieldsAndLeavesTheRestToTheTableDefaults) {
  // A null operand makes a whole || expression null, so ifnull turns an unset year into the
  // visible word 'null'.
  const char* tsFields = "IEOptCode || '|' || ifnull(T2005, 'null') || '|' || ifnull(T2010, 'null')";
  auto stored = [&](const std::string& table, const std::string& item) {
    return model.Db()
        .Scalar("SELECT ScenarioName || '|' || Parameter || '|' || Region || '|' || LibraryOperator || '|' || "
                "HasComment || '|' || " + std::string(table == "tblTDATA" ? tsFields : "Value") + " FROM " + table +
                    " WHERE Item1 = ?",
                {item})
        .TextOr();
  };
  // A value may be named by its caption or its field: "2005" and "T2010" both reach their columns.
  // Text "2.5" is stored as 2.5 and the integer 3 as 3.0. LibraryOperator N and HasComment 0 are
  // not among the values given, so they come from the table's defaults, as does the 0 for I/E in
  // the second case.
  struct Case {
    const char* what;
    grid::RecordSource source;
    std::string item;
    grid::NamedValues values;
    std::string stored;
  } cases[] = {
      {"with the I/E column", gridtest::TimeSeriesSource(model.Years(), true), "N1",
       {{"I/E", 3}, {"2005", 1.5}, {"2010", Value::Null()}}, "BASE|ACT_BND|REGION1|N|0|3|1.5|null"},
      {"without it", gridtest::TimeSeriesSource(model.Years(), false), "N2", {{"2005", "2.5"}, {"T2010", 3}},
       "BASE|ACT_BND|REGION1|N|0|0|2.5|3.0"},
      {"time-independent", gridtest::TimeIndependentSource(), "N3", {{"Value", 31.5}}, "BASE|ACT_BND|REGION1|N|0|31.5"},
  };
  for (Case& c : cases) {
    Bind(c.source);
    grid::NamedValues values = {{"Scenario", "BASE"}, {"Parameter", "ACT_BND"}, {"Decimals", 2},
                                {"Region", "REGION1"}, {"Region2", "-"},      {"Item1", c.item}};
    for (int i = 2; i <= 6; ++i) values.emplace_back("Item" + std::to_string(i), "-");
    values.insert(values.end(), c.values.begin(), c.values.end());
    const int rows = grid.MaxRows();
    // AddNew writes the record but adds no row to the grid; the count goes up by one at the next
    // Refresh.
    grid.AddNew(values);
    EXPECT_EQ(stored(c.source.baseTable, c.item), c.stored) << c.what;
    EXPECT_EQ(grid.MaxRows(), rows) << c.what << ": shown after the next refresh";
    grid.Refresh();
    EXPECT_EQ(grid.MaxRows(), rows + 1) << c.what;
  }
  EXPECT_EQ(testsupport::ErrorOf([&] { grid.AddNew({{"NoSuchColumn", 1}}); }), 3265);
}

TEST_F(BoundWrites, AFailedWriteOrRefreshLeavesTheGridAsItWas) {
  const std::string rest = grid.BlockText(-1, 2, -1, 3);
  struct Case {
    const char* what;
    int col;  // an edit of row 1 made before the failure, besides 2010 = 22
    const char* text;
    std::function<void()> fail;
    int error;
  } cases[] = {
      {"duplicate key", kItem1, "P2", [&] { grid.SaveRow(1); }, 3022},
      {"missing related row", 4, "NOWHERE", [&] { grid.SaveRow(1); }, 3201},
      {"text that is no number", k2005, "abc", [&] { grid.SaveRow(1); }, 13},
      {"unknown table", k2015, "33",
       [&] {
         auto source = gridtest::TimeSeriesSource(model.Years());
         source.baseTable = "tblNoSuchTable";
         grid.SetRecordSource(model.Db(), source);
         grid.Refresh();
       },
       3078},
      {"expression too deep", k2015, "33",
       [&] {
         auto source = gridtest::TimeSeriesSource(model.Years());
         // The added text begins with AND, so it needs the condition that the source already has
         // in its where clause. The 1100 chained comparisons then make the expression too deep for
         // the database.
         for (int i = 0; i < 1100; ++i) source.where += " AND T2005 > " + std::to_string(-i);
         grid.SetRecordSource(model.Db(), source);
         grid.Refresh();
       },
       3360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Edit(k2010, 1, "22");
    Edit(c.col, 1, c.text);
    EXPECT_EQ(testsupport::ErrorOf(c.fail), c.error);
    EXPECT_EQ(grid.MaxRows(), 3);
    EXPECT_EQ(grid.CellText(k2010, 1), "22");
    EXPECT_EQ(grid.CellText(c.col, 1), c.text);
    EXPECT_TRUE(grid.ChangeFlag(k2010, 1) && grid.ChangeFlag(c.col, 1));
    EXPECT_EQ(grid.BlockText(-1, 2, -1, 3), rest);
    // The 22 for 2010 would be valid by itself, yet T2010 still reads 2.0: one bad cell keeps the
    // whole row from being written.
    EXPECT_EQ(model.Db().Scalar("SELECT Region || Item1 || T2005 || T2010 FROM tblTDATA WHERE rowid = 1").TextOr(),
              "REGION1P11.02.0");
    // The bad text stays in the cell, but without its flag the next save passes over it. Otherwise
    // "P2" in the key would raise 3022 again where the next case expects 3201.
    grid.SetChangeFlag(c.col, 1, false);
  }
}

}  // namespace
