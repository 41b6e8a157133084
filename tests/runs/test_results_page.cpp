// After a results import, the Results page's grids show the case's rows.

#include <gtest/gtest.h>

#include "core/settings.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/sheet_grid.h"
#include "results_test_model.h"
#include "runs/results_import.h"
#include "selector/selector_state.h"
#include "support/grid_inputs.h"
#include "support/temp_settings.h"

namespace {

// Imports one time-series line and one single-value line for case C1, then fills a grid for each
// kind and compares its only row with the expected text. The import goes through the database
// before the model is opened; periods, region and case selection are then set by hand. The
// selector and the grids share one data mode, and each grid is constructed, given the selector and
// only then loaded by the change calls.
TEST(ResultsPage, TheImportedRowsOfTheCaseAreShown) {
  core::Settings settings;
  settings.Family.ModelFamilyName = core::kTimesFamilyName;
  testsupport::TempSettings settingsStore;
  runstest::ResultsModel model;
  const runs::ImportOutcome outcome = runs::ImportResults(
      model.Db(), model.Write("C1.ZOT", runstest::Whole("VAR_CAP REG1 PRC1 1.5 2.5 3.5\nREG_OBJ REG1 42\n")), runs::ImportTarget{"C1", {}},
      runstest::kC1Years, nullptr);
  ASSERT_EQ(outcome.imported, 2);
  model.Open();
  database::OpenModel& openModel = model.Model();
  int dataMode = 3;
  scenarios::Selection selection;
  const services::Services services{};  // loading the grids reaches none
  selection.SetSelectedCaseNames({"C1"});
  openModel.Periods.ResultsPeriodColumnNames = {"T2010", "T2020", "T2030"};
  openModel.Periods.ResultsPeriodYears = {2010, 2020, 2030};
  openModel.Periods.ResultsPeriodCount = 3;
  openModel.gcolSelectedRegions.Add("REG1", "REG1");

  // The results selector on the parameter tab, with both parameters selected.
  selector::SelectorState results("R", settings.Family, false, 8, [&dataMode] { return dataMode; });
  results.GetOrAddRegionCollection("").insert(results.GetOrAddRegionCollection("").end(), {"VAR_CAP", "REG_OBJ"});
  // Must agree with the two parameters inserted above; the item list on the next line is built
  // from that selection.
  results.miNumItemsSelected = 2;
  results.msSQLRegionItemsForSpreadRecordSource = results.BuildSelectedItemsInList(results.ClusterItemPos());
  struct Grid {
    bool tid;
    std::vector<std::string> row;  // case, parameter, region, item1, the values (Decimals 2)
  } grids[] = {{false, {"C1", "VAR_CAP", "REG1", "PRC1", "1.50", "2.50", "3.50"}},
               {true, {"C1", "REG_OBJ", "REG1", "-", "42.00"}}};
  // Both parameters stay selected in both passes, so a single row shows that the tid flag alone
  // decides which one a grid takes. A new sheet each time keeps the earlier row out.
  for (const Grid& each : grids) {
    grid::SheetGrid sheet;
    CTable table(testsupport::HandedGridInputs(openModel, settings, selection, services, dataMode));
    table.Construct(each.tid, &sheet, &sheet);
    table.AddToSelector("R", &results);
    table.ChangeDatabase();
    table.ChangeCluster(0);
    EXPECT_FALSE(table.ChangeItem());
    ASSERT_EQ(sheet.MaxRows(), 1);
    std::vector<std::string> row = {sheet.CellText(1, 1), sheet.CellText(2, 1), sheet.CellText(4, 1),
                                    sheet.CellText(6, 1)};
    // Values start at column 12, so VAR_CAP must end at column 14 and REG_OBJ at 12; a surplus
    // column would lengthen the row and fail the comparison.
    for (int c = 12; c <= sheet.MaxCols(); ++c) row.push_back(sheet.CellText(c, 1));
    EXPECT_EQ(row, each.row);
    EXPECT_EQ(sheet.ColumnCaption(1), "Case");
  }
}

}  // namespace
