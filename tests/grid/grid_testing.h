#pragma once
// Record sources shaped as the data grids' (the parameter table joined to the data table, ordered
// by the key columns) over a test model, and a listener that writes down the grid's events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/sheet_grid.h"
#include "grid/sheet_grid_listener.h"
#include "support/model_fixture.h"

namespace gridtest {

// The data grid's columns as the tests read them: the items, the I/E code, the first two years,
// the last year, the decimals, the operator and the comment mark; kAll every row.
inline constexpr int kDecimals = 3, kItem1 = 6, kIE = 12, k2005 = 13, k2010 = 14, kLastYear = 18, kOperator = 19;
inline constexpr int kHasComment = 20, kAll = -1;
// The back colours of an editable cell and of a cell with a problem.
inline constexpr grid::Colour kEditColour = 0xFFFFFF, kProblem = 0xC0C0FF;

// Grid columns of the time-series source: 1 Scenario, 2 Parameter, 3 Decimals, 4 Region,
// 5 Region2, 6..11 Item1..Item6, then I/E (when asked) and one column per year, then
// LibraryOperator and HasComment.
inline grid::RecordSource TimeSeriesSource(const std::vector<int>& years, bool withIE = true,
                                           const std::vector<std::string>& scenarios = {"BASE"}) {
  grid::RecordSource source;
  source.columns = {{"ScenarioName", "Scenario"}, {"tblTDATA.Parameter", "Parameter"}, {"Decimals", ""},
                    {"Region", ""}, {"Region2", ""}};
  for (int i = 1; i <= 6; ++i) source.columns.push_back({"Item" + std::to_string(i), ""});
  if (withIE) source.columns.push_back({"IEOptCode", "I/E"});
  for (int year : years) source.columns.push_back({"T" + std::to_string(year), std::to_string(year)});
  source.columns.push_back({"LibraryOperator", ""});
  source.columns.push_back({"HasComment", ""});
  source.from = "(tblPARAMDATA INNER JOIN tblTDATA ON tblPARAMDATA.Parameter = tblTDATA.Parameter)";
  source.where = "ScenarioName IN (";
  for (size_t i = 0; i < scenarios.size(); ++i) {
    source.where += i ? ", ?" : "?";
    source.whereParams.emplace_back(scenarios[i]);
  }
  source.where += ")";
  source.orderBy = {"tblTDATA.Parameter", "Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6",
                    "ScenarioName"};
  source.baseTable = "tblTDATA";
  source.readOnlyColumns = {"Decimals"};
  return source;
}

// 1 Scenario, 2 Parameter, 3 Decimals, 4 Region, 5 Region2, 6..11 items, 12 Value, 13
// LibraryOperator, 14 HasComment.
inline grid::RecordSource TimeIndependentSource() {
  grid::RecordSource source = TimeSeriesSource({}, false);
  source.columns.insert(source.columns.end() - 2, {"[Value]", ""});
  for (auto& part : source.orderBy)
    if (part == "tblTDATA.Parameter") part = "tblTIDDATA.Parameter";
  source.columns[1].expression = "tblTIDDATA.Parameter";
  source.from = "(tblPARAMDATA INNER JOIN tblTIDDATA ON tblPARAMDATA.Parameter = tblTIDDATA.Parameter)";
  source.baseTable = "tblTIDDATA";
  return source;
}

// Each event as one line, e.g. "Change 13 2", "KeyDown 46 0".
class RecordingListener : public grid::SheetGridListener {
 public:
  std::vector<std::string> events;
  int swallowKey = -1;     // a key code set to 0
  bool cancelLeave = false;
  std::string tipText;     // shown when not empty

  void Change(int col, int row) override { Add("Change", col, row); }
  void ComboSelChange(int col, int row) override { Add("ComboSelChange", col, row); }
  void Click(int col, int row) override { Add("Click", col, row); }
  void DblClick(int col, int row) override { Add("DblClick", col, row); }
  void RightClick(int clickType, int col, int row, int, int) override { Add("RightClick", col, row, clickType); }
  void KeyDown(int& keyCode, int shift) override {
    Add("KeyDown", keyCode, shift);
    if (keyCode == swallowKey) keyCode = 0;
  }
  void ColWidthChange(int col1, int col2) override { Add("ColWidthChange", col1, col2); }
  void TextTipFetch(int col, int row, bool&, int&, std::string& text, bool& show) override {
    Add("TextTipFetch", col, row);
    text = tipText;
    show = !tipText.empty();
  }
  void DataFill(int col, int row, int, bool getData, bool&) override { Add("DataFill", col, row, getData); }
  void LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) override {
    Add("LeaveCell", col, row, newCol, newRow);
    cancel = cancelLeave;
  }

 private:
  template <class... Numbers>
  void Add(const char* name, Numbers... numbers) {
    std::string line = name;
    ((line += " " + std::to_string(numbers)), ...);
    events.push_back(line);
  }
};

}  // namespace gridtest
