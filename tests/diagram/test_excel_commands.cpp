// Chart With Excel and Analyze With Excel through the installed port: the column dialog, the
// remembered modes, the workbooks of the work folder and what ends the commands.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "chart_commands_fixture.h"
#include "diagram/forms/frm_extract.h"
#include "grid/forms/sheet_grid_view.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/workbook/workbook.h"
#include "support/files.h"
#include "ui_frmExtract.h"

namespace {

using diagramtest::ChartCommandsTest;

// Drives the two Excel menu commands from the click to the file. A test sets the grid selection
// and the column modes, arranges with WhenModalShows what happens in the modal dialog, queues any
// prompt answer and then calls the command. That order matters, since the command waits in the
// dialog until the arranged handler presses a button. Results are read from the workbooks in the
// work folder, the prompt's messages, the launcher's requests and the display modes kept in the
// open model.
class ExcelCommandsTest : public ChartCommandsTest {
 protected:
  std::set<std::string> Workbooks() const { return testsupport::FilesIn(work); }
};

TEST_F(ExcelCommandsTest, AnalyzeWithExcelWritesTheChosenColumns) {
  database::ExtractColumnModes& modes = Opened().ExtractColumnDisplayModes;
  modes.fill(1);
  modes[5] = 0;  // as a database open leaves them
  // Column -1 stands for whole rows, here 2 and 3, so the sheet has three rows with its headings.
  grid.SetSelection({-1, 2, -1, 3});
  std::vector<std::string> headings;
  testsupport::WhenModalShows<frmExtract>([&](frmExtract& dialog) {
    grid::SheetGrid& options = dialog.Controls().vasColDisplay->Grid();
    // The headings are copied out for a comparison after the dialog has closed. Region2 is offered
    // although its mode is 0, and the units column is not offered at all.
    for (int c = 1; c <= options.MaxCols(); ++c) headings.push_back(options.ColumnCaption(c));
    QFont bold = dialog.Controls().vasColDisplay->verticalHeader()->font();  // the active row's
    bold.setBold(true);
    EXPECT_EQ(options.RowHeaderText(1), "Option");
    EXPECT_GE(dialog.Controls().vasColDisplay->ColumnWidth(0), QFontMetrics(bold).horizontalAdvance("Option"));
    options.SetComboChoice(1, 1, 0);  // the scenario hidden
    dialog.Controls().cmdOK->click();
  });
  selector::mnuToolsExport_Click(prompt, page, port);
  EXPECT_EQ(headings, (std::vector<std::string>{"Scenario", "Parameter", "Region", "Region2", "Item1", "Item2",
                                                "Item3", "Item4", "Item5", "Item6"}));
  EXPECT_TRUE(prompt.Messages().empty());
  // OK writes the choice back: the hidden scenario's mode turns 0 while the untouched parameter
  // keeps 1.
  EXPECT_EQ(modes[1], 0);
  EXPECT_EQ(modes[2], 1);
  ASSERT_EQ(Workbooks().size(), 1u);
  const std::string path = (work / *Workbooks().begin()).string();
  EXPECT_EQ(path.rfind((work / "AnalyzeWithExcel_").string(), 0), 0u) << path;
  ASSERT_EQ(launcher.Requests().size(), 1u);
  EXPECT_EQ(launcher.Requests()[0].target, path);
  const workbook::Sheet sheet = workbook::Open(path)->ReadSheet(0);
  EXPECT_EQ(sheet.Rows(), 3);
  // With the scenario hidden the columns move left, so Parameter comes first and the units second.
  EXPECT_EQ(sheet.At(1, 1).text, "Parameter");
  EXPECT_EQ(sheet.At(2, 2).text, "PJ");
}

TEST_F(ExcelCommandsTest, CancelKeepsTheModesAndNoLeavesQuietly) {
  database::OpenModel& state = Opened();
  state.ExtractColumnDisplayModes.fill(1);
  testsupport::WhenModalShows<frmExtract>([](frmExtract& dialog) {
    // The parameter is set to 2 before Cancel, so a mode still at 1 proves that the change was
    // dropped.
    dialog.Controls().vasColDisplay->Grid().SetComboChoice(2, 1, 2);
    dialog.Controls().cmdCancel->click();
  });
  grid.SetSelection({12, 1, 13, 2});
  selector::mnuToolsExport_Click(prompt, page, port);
  EXPECT_EQ(state.ExtractColumnDisplayModes[2], 1);
  EXPECT_TRUE(Workbooks().empty());

  grid.ClearSelection();
  prompt.Press(ui::Answer::No);
  const QPointer<QTimer> poll =
      testsupport::WhenModalShows<frmExtract>([](frmExtract&) { ADD_FAILURE() << "column dialog shown"; });
  selector::mnuToolsExport_Click(prompt, page, port);
  // The handler's timer is still waiting, because no dialog came; left alive, it could act on a
  // dialog shown later.
  delete poll.data();
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"You have not made a selection, would you like to export the entire spread sheet?"});
  EXPECT_TRUE(Workbooks().empty());
}

TEST_F(ExcelCommandsTest, YesExportsTheWholeGrid) {
  prompt.Press(ui::Answer::Yes);
  testsupport::WhenModalShows<frmExtract>([](frmExtract& dialog) { dialog.Controls().cmdOK->click(); });
  selector::mnuToolsExport_Click(prompt, page, port);
  ASSERT_EQ(Workbooks().size(), 1u);
  // Four rows are the headings and the three grid rows.
  EXPECT_EQ(workbook::Open((work / *Workbooks().begin()).string())->ReadSheet(0).Rows(), 4);
}

TEST_F(ExcelCommandsTest, AnExportFailureIsShownOnceAndWritesNothing) {
  grid.SetSelection({-1, 1, -1, 3});
  // Mode 2 asks for descriptions, so the export has to look up the regions table dropped next.
  Opened().ExtractColumnDisplayModes.fill(2);
  Db().Execute("DROP TABLE tblRegions");
  prompt.Press(ui::Answer::OK);
  testsupport::WhenModalShows<frmExtract>([](frmExtract& dialog) { dialog.Controls().cmdOK->click(); });
  selector::mnuToolsExport_Click(prompt, page, port);
  // A single text means that the command adds no second report to the export's own.
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].rfind("Export Extraction Error: 3078  ", 0), 0u) << prompt.Texts()[0];
  EXPECT_TRUE(Workbooks().empty());
}

TEST_F(ExcelCommandsTest, ChartWithExcelWritesTheChartWorkbook) {
  grid.SetSelection({12, 1, 14, 3});
  testsupport::WhenModalShows<frmChartOptions>([](frmChartOptions& dialog) { dialog.Controls().cmdOK->click(); });
  selector::mnuToolsChartExcel_Click(prompt, page, port);
  EXPECT_TRUE(prompt.Messages().empty());
  ASSERT_EQ(Workbooks().size(), 1u);
  EXPECT_EQ(Workbooks().begin()->rfind("ChartWithExcel_", 0), 0u);
  EXPECT_EQ(launcher.Requests().size(), 1u);
}

}  // namespace
