#pragma once
// The library parameter editor's fixture: REGION1 of a ten-period model linked to a library whose
// LIBTECH has rows for FLO_DELIV (commodity LIBC), NCAP_COST and PRC_CAPACT (time-independent);
// T1 of REGION1 copies LIBTECH in the editable scenario S1 with three map rows:
//   FLO_DELIV  LIBTECH LIBC -> T1 ELC  "x" 2 in every period (local row "×")
//   NCAP_COST  LIBTECH -    -> T1 -    "L" (no local row)
//   PRC_CAPACT LIBTECH -    -> T1 -    "+" 1.5 (local row "+", 33)
// Candidate commodities of REGION1 for FLO_DELIV: ELC, GAS and the template's TOTAL_COM (energy), not
// COAL (set 2 only).
// The editor works on a grid of its own; the data grid of modes 2 and 3 is a second one.

#include <string>
#include <vector>

#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "library/attached_tables.h"
#include "library/editor/library_editor.h"
#include "library_model.h"
#include "scenarios/selection/selection.h"
#include "support/library_fixture.h"

namespace librarytest {

inline const std::vector<int> kTenYears = {2005, 2010, 2015, 2020, 2025, 2030, 2035, 2040, 2045, 2050};

class LibraryEditorTest : public LibraryModelTest {
 protected:
  void SetUp() override {
    LibraryModelTest::SetUp();
    std::vector<dao::Value> series;
    for (int j = 1; j <= 10; ++j) series.emplace_back(j == 3 ? dao::Value::Null() : dao::Value(10.0 * j));
    library.TimeSeries({.region = "LIBREG", .parameter = "FLO_DELIV", .items = {"LIBTECH", "LIBC"}}, series)
        .TimeSeries({.region = "LIBREG", .parameter = "NCAP_COST", .items = {"LIBTECH"}}, {5.0, 6.0})
        .TimeIndependent({.region = "LIBREG", .parameter = "PRC_CAPACT", .items = {"LIBTECH"}}, 31.5);
    library.Close();
    Model({.years = kTenYears})
        .Scenario("S1")
        .Item("REGION1", "T", "T1", 1)
        .Item("REGION1", "E", "ELC", 1)
        .Item("REGION1", "E", "GAS", 1)
        .Item("REGION1", "E", "COAL", 2)
        .TimeSeries({.parameter = "FLO_DELIV", .items = {"T1", "ELC"}, .scenario = "S1"}, {20.0, 40.0})
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"T1"}, .scenario = "S1"}, 33.0);
    model().Db().Execute("UPDATE tblTDATA SET LibraryOperator = '×' WHERE ScenarioName = 'S1'");
    model().Db().Execute("UPDATE tblTIDDATA SET LibraryOperator = '+' WHERE ScenarioName = 'S1'");
    Map("FLO_DELIV", "LIBC", "ELC", "x", std::vector<dao::Value>(10, 2.0));
    Map("NCAP_COST", "-", "-", "L", {});
    Map("PRC_CAPACT", "-", "-", "+", {1.5});
    Open();
    database::OpenModel& openModel = TheModel();
    selection.SetEditScenarioName("S1");
    selection.SetSelectedScenarioNames({"BASE", "S1"});
    openModel.TechnologyLibraryRegion = testsupport::kLibraryRegion;
    for (double& width : settings.gdColWidths) width = 9;
    editor.Subject = {&prompt, &openModel, &selection, settings.gdColWidths};
    library::RepointAttachedTables(Db(), library.Path());
    editor.AttachGrid(&grid);
  }

  // A map row of T1 in REGION1 and S1 with its numbers from the first period on.
  void Map(const std::string& parameter, const std::string& item2Library, const std::string& item2,
           const dao::Value& operation, const std::vector<dao::Value>& numbers) {
    std::string columns, marks;
    dao::Params params = {parameter, item2Library, item2, operation};
    for (size_t j = 0; j < numbers.size(); ++j) {
      columns += ", T" + std::to_string(kTenYears[j]);
      marks += ", ?";
      params.push_back(numbers[j]);
    }
    model().Db().Execute(
        "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, "
        "Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation" + columns +
            ") VALUES (?, 'LIBTECH', ?, '-', '-', 'S1', 'REGION1', 'T1', ?, '-', '-', ?" + marks + ")",
        params);
  }

  // A new use of the editor in the mode, activated as the window does.
  void Load(int mode, const std::string& item = "T1", const std::string& region = "REGION1") {
    editor.BeforeShow();
    editor.EditLibTechParamMode = mode;
    editor.ItemSelected = item;
    editor.RegionSelected = region;
    editor.VasUsed = &data;
    editor.AttachGrid(&grid);
    editor.Form_Activate();
  }

  // A user's committed edit or drop-down choice in the cell (the grid's events reach its listener).
  void Enter(int col, int row, const std::string& text) {
    grid.SetActiveCell(col, row);
    grid.Model().setData(grid.Model().index(row - 1, col - 1), QString::fromStdString(text));
  }

  // The row's texts from `first` to `last` column.
  std::vector<std::string> RowTexts(int row, int first, int last) const {
    std::vector<std::string> texts;
    for (int col = first; col <= last; ++col) texts.push_back(grid.CellText(col, row));
    return texts;
  }

  scenarios::Selection selection;
  testsupport::LibraryFixture library{kTenYears};
  grid::SheetGrid grid;  // vasELP
  grid::SheetGrid data;  // the data grid of modes 2 and 3
  library::LibraryEditor editor;
};

}  // namespace librarytest
