// The demonstration model's BASE exported to a workbook in each layout, its year columns then
// moved as a modeller may move them (two swapped, one deleted) on every time-series sheet, and
// imported: each value comes back under the year its heading names, the deleted year as an empty
// cell gives it, compared with the unchanged workbook imported into another scenario.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "exchange/excel_import/import_lookups.h"
#include "exchange/excel_import/sheet_readers.h"
#include "exchange/excel_import/workbook_import_run.h"
#include "exchange/export_data_xl.h"
#include "exchange/export_workbook_file.h"
#include "exchange/scenario_export.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/workbook/workbook.h"
#include "session/open_test.h"
#include "support/workbook_builder.h"

namespace exchangetest {
namespace {

using testsupport::BookCell;
using testsupport::BookRow;

// The sheets of a workbook as builder rows (the export writes numbers and texts only).
std::vector<std::pair<std::string, std::vector<BookRow>>> SheetsOf(const std::string& path) {
  std::vector<std::pair<std::string, std::vector<BookRow>>> sheets;
  auto book = workbook::Open(path);
  for (int index = 0; index < static_cast<int>(book->Sheets().size()); ++index) {
    const workbook::Sheet sheet = book->ReadSheet(index);
    std::vector<BookRow> rows;
    for (int r = 1; r <= sheet.Rows(); ++r) {
      BookRow row;
      for (int c = 1; c <= sheet.Columns(); ++c) {
        const workbook::Cell cell = sheet.At(r, c);
        if (cell.kind == workbook::CellKind::Number) row.emplace_back(cell.number);
        else if (cell.kind == workbook::CellKind::Text) row.emplace_back(std::string(cell.text));
        else row.emplace_back();
      }
      rows.push_back(std::move(row));
    }
    sheets.emplace_back(book->Sheets()[static_cast<size_t>(index)].name, std::move(rows));
  }
  return sheets;
}

// The column (from 0) whose heading in the row is the year; -1 when none is.
int YearColumn(const BookRow& heading, int year) {
  for (size_t c = 0; c < heading.size(); ++c)
    if (heading[c].form == BookCell::Form::Number && heading[c].number == year) return static_cast<int>(c);
  return -1;
}

class WorkbookYearColumns : public sessiontest::HandedOpenTest {
 protected:
  void SetUp() override {
    HandedOpenTest::SetUp();
    demo.Scenario("PLAIN").Scenario("MOVED");
    demo.Close();
    prompt.Press(ui::Answer::OK);
    Open(demo.Path());
    ASSERT_TRUE(ModelIsOpen());
    prompt.Clear();
  }

  std::string Export(bool oldLayout) {
    const std::string path = work.File(oldLayout ? "old.xlsx" : "new.xlsx");
    exchange::ExcelExportChoices choices;
    choices.ScenarioName = "BASE";
    choices.Regions = TheModel().gcolRegions.Items();
    choices.OldLayout = oldLayout;
    choices.FinalIndex = static_cast<int>(TheModel().Periods.PeriodYears.size()) - 1;
    exchange::ExportScenarioSettings settings = exchange::ExcelExportSettings(TheModel(), home.settings, choices, path);
    launcher::ScriptedLauncher launcher;
    exchange::ExportWorkbookFile file(path, launcher);
    settings.Workbook = &file;
    prompt.Press(ui::Answer::OK);
    EXPECT_TRUE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));
    return path;
  }

  // The workbook with, on every sheet whose heading row names years, the first and third year's
  // columns swapped and the second year's deleted.
  std::string MoveYearColumns(const std::string& path, int& movedSheets) {
    const std::vector<std::int32_t>& years = TheModel().Periods.PeriodYears;
    testsupport::WorkbookBuilder builder;
    for (auto [name, rows] : SheetsOf(path)) {
      const bool timeSeries = name.ends_with("-TSData") && rows.size() > 1;
      const int first = timeSeries ? YearColumn(rows[1], years[0]) : -1;
      const int second = timeSeries ? YearColumn(rows[1], years[1]) : -1;
      const int third = timeSeries ? YearColumn(rows[1], years[2]) : -1;
      EXPECT_EQ(first >= 0 && second > first && third > second, timeSeries) << name;
      if (first >= 0 && second > first && third > second) {
        ++movedSheets;
        for (BookRow& row : rows) {
          row.resize(std::max<size_t>(row.size(), static_cast<size_t>(third) + 1));
          std::swap(row[static_cast<size_t>(first)], row[static_cast<size_t>(third)]);
          row.erase(row.begin() + second);
        }
      }
      builder.Sheet(name, rows);
    }
    const std::string moved = work.File("moved.xlsx");
    builder.Save(moved);
    return moved;
  }

  DataImport::ExcelImportResult Import(const std::string& path, const std::string& scenario) {
    DataImport::ExcelImportOptions options;
    options.LogPath = work.File(scenario + ".log");
    options.TargetScenario = scenario;
    options.SelectedRegions = TheModel().gcolRegions.Items();
    options.IEOptCodeSpecified = TheModel().Flags.IEColumn;
    options.Family = home.settings.Family;
    modNewImportExcel::ImportLookups lookups;
    lookups.OpenImportLookupRecordsets(Db());
    DataImport::ExcelImportResult result =
        DataImport::ImportExcelData(prompt, TheModel(), path, options, lookups, DataImport::StandardSheetReaders());
    lookups.CloseImportLookupRecordsets();
    return result;
  }

  // The scenario's time-series rows by key: the I/E code and each year's value.
  std::map<std::string, std::vector<std::string>> TimeSeries(const std::string& scenario) {
    std::string columns = "IEOptCode";
    for (const std::string& year : TheModel().Periods.PeriodColumnNames) columns += ", " + year;
    std::map<std::string, std::vector<std::string>> rows;
    for (auto row = Db().OpenReader("SELECT Region || ' ' || Region2 || ' ' || Parameter || ' ' || Item1 || ' ' || "
                                    "Item2 || ' ' || Item3 || ' ' || Item4 || ' ' || Item5 || ' ' || Item6, " +
                                        columns + " FROM tblTDATA WHERE ScenarioName = ?",
                                    {dao::Value(scenario)});
         row.Next();) {
      std::vector<std::string>& values = rows[row.Get(0).ToText()];
      for (int i = 1; i < row.FieldCount(); ++i) values.push_back(row.Get(i).TextOr("null"));
    }
    return rows;
  }

  testsupport::ModelFixture demo{{.templateFile = "DemoModel.mdb", .years = {}}};
  testsupport::TempDir work;
};

TEST_F(WorkbookYearColumns, EveryValueLandsUnderTheYearItsHeadingNames) {
  for (const bool oldLayout : {false, true}) {
    SCOPED_TRACE(oldLayout ? "old layout" : "new layout");
    Db().Execute("DELETE FROM tblTDATA WHERE ScenarioName IN ('PLAIN', 'MOVED')");
    const std::string exported = Export(oldLayout);
    int movedSheets = 0;
    const std::string moved = MoveYearColumns(exported, movedSheets);
    EXPECT_GT(movedSheets, 1);

    const DataImport::ExcelImportResult plain = Import(exported, "PLAIN");
    const DataImport::ExcelImportResult result = Import(moved, "MOVED");
    EXPECT_EQ(result.Outcome, "committed");
    EXPECT_EQ(result.SkippedSheets, plain.SkippedSheets);
    EXPECT_EQ(result.ErrorCount, plain.ErrorCount);
    EXPECT_EQ(result.ImportCount, plain.ImportCount);

    std::map<std::string, std::vector<std::string>> expected = TimeSeries("PLAIN");
    ASSERT_EQ(expected, TimeSeries("BASE"));
    for (auto& [key, values] : expected) values[2] = "null";  // the second year: the deleted column
    EXPECT_EQ(TimeSeries("MOVED"), expected);
  }
}

}  // namespace
}  // namespace exchangetest
