// The Excel export dialog's workbooks as LibreOffice reads them: every sheet of each layout holds
// the rows the export wrote.

#include <filesystem>

#include "exchange/export_data_xl.h"
#include "exchange/forms/frm_export_data_xl.h"
#include "export_dialog_test.h"
#include "platform/launcher/scripted_launcher.h"
#include "scenarios/home_commands.h"
#include "support/files.h"
#include "support/office_csv.h"
#include "support/qt_application.h"
#include "support/workbook_builder.h"
#include "ui_frmExportDataXL.h"

namespace exchangetest {
namespace {

using SheetRows = std::vector<std::vector<dao::Value>>;

// The sheets and rows the export writes, in order.
class RecordedWorkbook : public exchange::ExportWorkbook {
 public:
  // Kept in call order, since AppendRow writes to whichever sheet was started last.
  std::vector<std::pair<std::string, SheetRows>> sheets;

  void StartSheet(const std::string& name) override { sheets.push_back({name, {}}); }
  // A sheet must have been started first, because back() on an empty list is undefined behaviour.
  void AppendRow(const std::vector<dao::Value>& cells) override { sheets.back().second.push_back(cells); }
  // Reports success without touching the disk, so the second export leaves the dialog's book.xlsx
  // as it was.
  bool Save(const std::string&, std::string&) override { return true; }
  void Show() override {}
};

// The rows as a worksheet keeps them: up to the last row with a value.
SheetRows Stored(SheetRows rows) {
  // A row counts as filled if at least one cell is neither Null nor empty text. Blank rows are
  // dropped from the end alone: filled, blank, filled, blank keeps the first three, so the rows
  // below a gap hold their positions.
  const auto hasValue = [](const std::vector<dao::Value>& row) {
    return std::any_of(row.begin(), row.end(), [](const dao::Value& v) { return !v.IsNullOrEmpty(); });
  };
  while (!rows.empty() && !hasValue(rows.back())) rows.pop_back();
  return rows;
}

class ExportDataXLLibreOffice : public ExportDialogTest {
 protected:
  void SetUp() override {
    ExportDialogTest::SetUp();
    const std::vector<std::string>& years = TheModel().Periods.PeriodColumnNames;
    // Two rows differing in Region2, the second a trade row between regions. The values cover a
    // fraction, a Null year and a number with many digits. HasComment is 1 just where the insert
    // below adds a comment with the same keys.
    Exec("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
         "HasComment, " + years[0] + ", " + years[1] + ") VALUES "
         "('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', 1, 0.1, NULL), "
         "('REGION1', 'REGION2', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', 0, 123456.789, 3)");
    // The line break, comma and quotes are characters CSV has to quote, so this comment shows
    // whether such a cell comes back as one field. It is bound as a parameter to spare escaping it
    // in the SQL.
    Exec("INSERT INTO tblTDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
         "Parameter, Comment) VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'BASE', 'NCAP_TLIFE', ?)",
         {dao::Value("two\r\nlines, \"quoted\"")});
  }
};

TEST_F(ExportDataXLLibreOffice, EverySheetHoldsTheRowsWritten) {
  const std::string soffice = testsupport::SofficeProgram();
  if (soffice.empty()) GTEST_SKIP() << "soffice is not on the PATH, so LibreOffice cannot read the workbooks back";
  for (const bool oldLayout : {false, true}) {
    SCOPED_TRACE(oldLayout ? "old" : "new");
    launcher::ScriptedLauncher launcher;
    frmExportDataXL dialog{prompt, launcher, TheModel(), home.settings, home.selection};
    dialog.FormLoad();
    Ui::frmExportDataXL& ui = dialog.Controls();
    ui.cboScenario->setCurrentIndex(ui.cboScenario->findText("BASE"));
    ui.txtScenarioDisk->setText("BOOK");
    (oldLayout ? ui.optOldFormat : ui.optNewFormat)->setChecked(true);
    const std::string book = WorkFile("book.xlsx");
    // Both passes use the same file name, so the first layout's book must go before the second is
    // exported, or a failed export would leave the old one to be read.
    std::filesystem::remove(book);
    prompt.Press(ui::Answer::OK);
    dialog.cmdOK_Click();

    // The same export again, its rows kept.
    exchange::ExcelExportChoices choices;
    choices.ScenarioName = "BASE";
    choices.Regions = TheModel().gcolRegions.Items();
    choices.OldLayout = oldLayout;
    // Taken from the dialog, so that the recorded export ends at the same year as the one on disk.
    choices.FinalIndex = ui.cboFinalYear->currentIndex();
    exchange::ExportScenarioSettings settings = exchange::ExcelExportSettings(TheModel(), home.settings, choices, book);
    RecordedWorkbook written;
    // The settings hold a plain pointer, so the recorder has to outlive the ExportScenario call.
    settings.Workbook = &written;
    prompt.Press(ui::Answer::OK);
    ASSERT_TRUE(exchange::clsExportScenario().ExportScenario(prompt, TheModel(), settings));

    const std::string csvFolder = (programFolder.Path() / (oldLayout ? "csv-old" : "csv-new")).string();
    ASSERT_EQ(testsupport::ConvertSheetsToCsv(soffice, {book}, csvFolder), "");
    for (const auto& [name, all] : written.sheets) {
      const SheetRows rows = Stored(all);
      const auto fields = testsupport::ParseCsv(testsupport::ReadFile(csvFolder + "/book-" + name + ".csv"));
      // Stops the test on a mismatch, because the loops below use one row index for both lists.
      ASSERT_EQ(fields.size(), rows.size()) << name;
      // A CSV line can have more fields than the row had cells: with 2 cells and 5 fields, the
      // last three are compared with a default Value.
      for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < fields[r].size(); ++c)
          testsupport::ExpectSameCell(c < rows[r].size() ? rows[r][c] : dao::Value(), fields[r][c],
                                      name + " " + testsupport::CellName(static_cast<int>(r + 1), static_cast<int>(c + 1)));
    }
  }
}

}  // namespace
}  // namespace exchangetest
