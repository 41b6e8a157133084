// The Results mode's "Hide Identical Rows": which instances of the compared cases a reload shows,
// in both grids; and the test of an added row against the column filters.

#include <algorithm>

#include "database/filter_criterion.h"
#include "database/period_columns.h"
#include "grid_controller_testing.h"

namespace {

using gridtest::kEdit;
using gridtest::kResults;
using gridtest::SetFilterRows;

// A year without a value, as opposed to a stored 0.
const dao::Value kNull = dao::Value::Null();

// One results row of VAR_ACT in REGION1: its case, its process and its values from the first
// results year on (the time-independent grid takes the last as its value).
struct ResultRow {
  std::string caseName;
  std::string process;
  // May be shorter than the list of years; the remaining columns are then not named in the insert.
  // It must not be empty, because the time-independent insert takes back().
  std::vector<dao::Value> values;
};

class RowComparison : public gridtest::GridControllerTest {
 protected:
  void SetUp() override {
    GridControllerTest::SetUp();
    dataMode_ = kResults;
    // The default for this fixture. The filter test further down switches to "Show All Rows", so
    // that the filter alone decides what is displayed.
    Model().CurrentRowCompOption = "Hide Identical Rows";
  }
  void AddCase(const std::string& name) {
    // Called for each result row, so the same case comes by many times; the conflict clause turns
    // the repeats into no-ops.
    Db().Execute(
        "INSERT INTO tblCases (CaseName, ModelDesc, Status) VALUES (?, 'Standard TIMES', 0) "
        "ON CONFLICT DO NOTHING",
        {name});
  }
  void AddResult(bool tid, const ResultRow& row) {
    AddCase(row.caseName);
    // Column names, marks and values grow side by side and must keep the same order. The first two
    // values fill the marks of CaseName and Item1, and the year values or the single Value follow.
    dao::Params values = {row.caseName, row.process};
    std::string columns = "CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6";
    std::string marks = "?, 'VAR_ACT', 'REGION1', '-', ?, '-', '-', '-', '-', '-'";
    if (tid) {
      columns += ", Value";
      marks += ", ?";
      values.push_back(row.values.back());
    } else {
      const auto& names = Model().Periods.ResultsPeriodColumnNames;
      // values may not be longer than the model's list of results years, since names[i] is read
      // without a check. Rows with more values need ResultsYears first.
      for (size_t i = 0; i < row.values.size(); ++i) {
        columns += ", " + names[i];
        marks += ", ?";
        values.push_back(row.values[i]);
      }
    }
    Db().Execute(
        std::string("INSERT INTO ") + (tid ? "tblTIDRESULTS" : "tblTRESULTS") + " (" + columns + ") VALUES (" +
            marks + ")",
        values);
  }
  // Adds results years up to `count` in all.
  void ResultsYears(int count) {
    database::PeriodColumns& periods = Model().Periods;
    std::vector<int> years;
    // New years follow the last one in steps of one. The size is read again on each pass because
    // the body lengthens the list. With count 60 and 8 years present, for instance, 52 are added.
    for (int year = periods.ResultsPeriodYears.back() + 1; static_cast<int>(periods.ResultsPeriodYears.size()) < count;
         ++year) {
      years.push_back(year);
      periods.ResultsPeriodYears.push_back(year);
      periods.ResultsPeriodColumnNames.push_back("T" + std::to_string(year));
    }
    // The columns must exist in the tables before AddResult names them in an insert. The model's
    // years, column names and count are kept in step with them, as the loading of the grid relies
    // on the model.
    database::AppendPeriodColumns(Db(), {}, years);
    periods.ResultsPeriodCount = static_cast<std::int16_t>(periods.ResultsPeriodYears.size());
  }
  // Rows as "case process".
  std::vector<std::string> Shown() const {
    std::vector<std::string> rows;
    // Column 1 holds the case and column 6 the first item, which is the process on this tab.
    for (int r = 1; r <= grid.RecordCount(); ++r) rows.push_back(grid.CellText(1, r) + " " + grid.CellText(6, r));
    return rows;
  }
};

std::vector<dao::Value> Same(size_t years, double value) { return std::vector<dao::Value>(years, value); }

// A row is hidden when all compared cases hold it with equal values. P1 held by C1 alone out of
// three cases is shown, while P2, equal in all three, is not. An empty year against a value does
// not count as a difference, and a single case has nothing to differ from, so both of these expect
// an empty grid.
TEST_F(RowComparison, OnlyInstancesThatDifferOrThatACaseLacksAreShown) {
  struct Case {
    const char* what;
    std::vector<std::string> selected;
    std::vector<ResultRow> rows = {};
    std::vector<std::string> shown = {};
    // With 0 the rows of BASE are left out of the display. C1 is then shown although its value
    // equals that of BASE.
    int displayMode = 1;
    long sortColumn = 0;
    // The filter also narrows what is compared. With "C*" the 7 of D3 drops out, C1 and C2 agree
    // on 1, and nothing is shown; if D3 still counted, the rows of C1 and C2 would appear.
    std::string caseFilter = {};  // a criterion of the case column
    int years = 0;           // results years in all; 0: the model's
  } cases[] = {
      {.what = "two equal cases", .selected = {"C1", "C2"}, .rows = {{"C1", "P1", {1, 2}}, {"C2", "P1", {1, 2}}}},
      {.what = "one year differs",
       .selected = {"C1", "C2"},
       .rows = {{"C1", "P1", {1, 2}}, {"C2", "P1", {1, 3}}, {"C1", "P2", {1, 2}}, {"C2", "P2", {1, 2}}},
       .shown = {"C1 P1", "C2 P1"}},
      {.what = "an instance of one of three cases",
       .selected = {"C1", "C2", "C3"},
       .rows = {{"C1", "P1", {1}}, {"C1", "P2", {5}}, {"C2", "P2", {5}}, {"C3", "P2", {5}}},
       .shown = {"C1 P1"}},
      {.what = "a single case", .selected = {"C1"}, .rows = {{"C1", "P1", {1}}, {"C1", "P2", {2}}}},
      {.what = "empty against a value",
       .selected = {"C1", "C2"},
       .rows = {{"C1", "P1", {1, kNull}}, {"C2", "P1", {1, 2}}}},
      {.what = "Cases: Non-BASE with BASE selected",
       .selected = {"BASE", "C1"},
       .rows = {{"BASE", "P1", {1}}, {"C1", "P1", {1}}},
       .shown = {"C1 P1"},
       .displayMode = 0},
      {.what = "sorted by case",
       .selected = {"C1", "C2"},
       .rows = {{"C1", "P1", {1}}, {"C2", "P1", {1}}, {"C1", "P2", {2}}, {"C2", "P2", {3}}},
       .shown = {"C1 P2", "C2 P2"},
       .sortColumn = 1},
      {.what = "the case filter counts the compared cases",
       .selected = {"C1", "C2", "D3"},
       .rows = {{"C1", "P1", {1}}, {"C2", "P1", {1}}, {"D3", "P1", {7}}},
       .caseFilter = "C*"},
      {.what = "twelve cases equal",
       .selected = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12"}},
      {.what = "sixty years, the last differs",
       .selected = {"C1", "C2"},
       .rows = {{"C1", "P1", Same(60, 1)}, {"C2", "P1", Same(59, 1)}},
       .shown = {"C1 P1", "C2 P1"},
       .years = 60},
  };
  // Cases 8 and 9 are completed here by index, so a case inserted above them in the table shifts
  // both numbers.
  auto& twelve = cases[8];
  for (const std::string& name : twelve.selected) twelve.rows.push_back({name, "P1", {4, 4}});
  // C2 has 59 ones so far; this 2 becomes its sixtieth year, against a 1 in C1. A comparison that
  // stopped short of the last year would hide both rows.
  cases[9].rows[1].values.push_back(2);

  // The same cases serve both grids, because each difference in them lies in the last value given,
  // which is the one the time-independent table stores.
  for (bool tid : {false, true})
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(each.what) + (tid ? ", time independent" : ", time series"));
      // Results of the previous case would join the comparison. The entries in tblCases may stay,
      // since only the selected cases are compared.
      Db().Execute("DELETE FROM tblTRESULTS; DELETE FROM tblTIDRESULTS");
      // The added years stay in the model and the database, so the second pass, for the
      // time-independent grid, finds 60 and adds none.
      if (each.years > 0 && static_cast<int>(Model().Periods.ResultsPeriodYears.size()) < each.years)
        ResultsYears(each.years);
      for (const ResultRow& row : each.rows) AddResult(tid, row);
      selection_.SetSelectedCaseNames(each.selected);
      selection_.SetParamsDisplayMode(each.displayMode);
      CTable& table = Table("T", tid, 31);
      Select({{"REGION1", {"P1", "P2"}}});
      // One filter row with one criterion, or no rows at all. The typed pattern goes through
      // FilterExpressionToSql first, as the filter holds its criteria as SQL.
      SetFilterRows(table, each.caseFilter.empty()
                               ? std::vector<std::map<std::string, std::string>>{}
                               : std::vector<std::map<std::string, std::string>>{
                                     {{"CaseScenario", modUtilities::FilterExpressionToSql(each.caseFilter, 0)}}});
      table.SetFilterApplied(true);
      // Set before ChangeItem so that the load sorts by it. Sorting by case must not disturb the
      // comparison.
      table.Source().SetSortColumn(each.sortColumn);
      table.ChangeItem();
      std::vector<std::string> shown = Shown();
      // Which rows are shown is what counts here; sorting both sides alike keeps the grid's order
      // out of the check.
      std::sort(shown.begin(), shown.end());
      EXPECT_EQ(shown, each.shown);
    }
}

TEST_F(RowComparison, ARowOutsideTheFilterIsSavedWithANote) {
  database::OpenModel& openModel = Model();
  dataMode_ = kEdit;
  selection_.SetEditScenarioName("S");
  openModel.CurrentRowCompOption = "Show All Rows";
  const std::string note =
      "The record you entered in the Add Row has been saved to the database.\n\nNote: It is not displayed in the "
      "data spread because it does not satisfy the current Filter.";
  struct Case {
    const char* what;
    // The criteria within one map must all hold, while one matching map is enough. The new row is
    // NCAP_COST of P2 in S, so it passes {ACT_BND} or {S} through the second map.
    std::vector<std::map<std::string, std::string>> filter;
    bool noted;
  } cases[] = {
      {"another parameter", {{{"Parameter", "ACT_BND"}}}, true},
      {"its parameter and item", {{{"Parameter", "NCAP_COST"}, {"Item1", "P2"}}}, false},
      {"its scenario in a second row", {{{"Parameter", "ACT_BND"}}, {{"CaseScenario", "S"}}}, false},
      {"another second region", {{{"Region2", "R*"}}}, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Removes the row added by the previous case; otherwise the next one would be refused as a
    // duplicate and no note would appear.
    Db().Execute("DELETE FROM tblTDATA WHERE ScenarioName = 'S' AND Parameter = 'NCAP_COST'");
    CTable& table = Table("T", false, 31);
    std::vector<std::map<std::string, std::string>> stored = each.filter;
    for (auto& row : stored)
      for (auto& [key, criterion] : row) criterion = modUtilities::FilterExpressionToSql(criterion, 0);
    SetFilterRows(table, stored);
    table.SetFilterApplied(true);
    Select({{"REGION1", {"P1", "P2"}}});
    // Built after Select, because the list is made from the items selected at that moment.
    selector_->msSQLRegionItemsWithoutSpecificItemNumber = selector_->BuildSelectedItemsInList("");
    openModel.CurrentRowCompOption = "Show All Rows";
    table.ChangeItem();
    // The add row is the grid's last row, so its number is known once ChangeItem has loaded the
    // data.
    const int row = grid.MaxRows();
    grid.SetCellText(2, row, "NCAP_COST");
    // Setting a cell's text does not count as an edit, so the editor is told of each change in
    // turn. The region is not entered: REGION1 is the only one selected, and the row is stored
    // under it.
    table.AddRow().ChangeAddRow(2, row, false);
    grid.SetCellText(6, row, "P2");
    table.AddRow().ChangeAddRow(6, row, true);
    prompt.Clear();
    // An OK is queued just for the cases that expect the note.
    if (each.noted) prompt.Press(ui::Answer::OK);
    table.SpreadDblClick(0, row);
    // The row is saved whether or not the filter would show it; the filter decides about the note
    // alone.
    EXPECT_EQ(StoredTs("COUNT(*)", "S", "NCAP_COST", "REGION1", "P2").ToLong(), 1);
    EXPECT_EQ(prompt.Texts(), each.noted ? std::vector<std::string>{note} : std::vector<std::string>{});
  }
}

}  // namespace
