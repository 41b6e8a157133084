// The workbooks of Analyze With Excel and Chart With Excel as LibreOffice reads them: every sheet
// holds the table written, and the chart of each chart-type code prints as a page that is drawn.
// The pages are kept as PNG files in <build folder>/excel-charts for a look at the charts.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "diagram/excel_chart.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/office_csv.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"
#include "value_cells.h"

namespace {

using CellTable = std::vector<std::vector<dao::Value>>;
using diagramtest::E;

using diagramtest::T;

const CellTable kExportRows = {{T("Scenario"), T("Parameter"), T("Units"), T("Item1"), 2005.0, 2010.0},
                       {T("BASE"), T("ACT_BND"), T("PJ"), T("PP1, \"coal\""), 1.5, E},
                       {T("HIGH"), T("NCAP_COST"), T("MEUR/GW"), 2030.0, 123456.789, 4.0}};
const CellTable kChartRows = {{E, T("2005\rBASE"), T("2010\rBASE"), T("2005\rHIGH"), T("2010\rHIGH")},
                      {T("ACT_BND: PP1"), 1.0, 2.0, 3.0, 4.0},
                      {T("ACT_BND: PP2"), 5.0, 0.5, 6.0, 7.0},
                      {T("ACT_BND: PP3"), 2.0, 3.0, E, 1.0}};
const std::vector<int> kChartCodes = {3, 4, -4169, 53, -4100, 55, 12345};

std::string Program(const char* name) { return QStandardPaths::findExecutable(name).toStdString(); }

// Every cell of the sheet as written: the CSV has no more rows or filled columns than the table.
void ExpectSheet(const CellTable& written, const std::string& csvFile) {
  const auto fields = testsupport::ParseCsv(testsupport::ReadFile(csvFile));
  ASSERT_EQ(fields.size(), written.size()) << csvFile;
  for (std::size_t r = 0; r < written.size(); ++r) {
    const std::size_t columns = std::max(fields[r].size(), written[r].size());
    for (std::size_t c = 0; c < columns; ++c)
      testsupport::ExpectSameCell(c < written[r].size() ? written[r][c] : E, c < fields[r].size() ? fields[r][c] : "",
                                  csvFile + " " + testsupport::CellName(static_cast<int>(r + 1), static_cast<int>(c + 1)));
  }
}

// Some pixel of the page is not white.
bool Drawn(const QImage& page) {
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

TEST(ExcelWorkbooksInLibreOffice, EverySheetHoldsItsTableAndEveryChartIsDrawn) {
  const std::string soffice = Program("soffice");
  if (soffice.empty()) GTEST_SKIP() << "soffice is not on the PATH, so LibreOffice cannot read the workbooks back";
  const std::string pdftoppm = Program("pdftoppm");
  if (pdftoppm.empty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not on the PATH, so no chart can be drawn";

  testsupport::TempDir dir;
  int written = 0;
  launcher::ScriptedLauncher launcher;  // the workbooks are not shown
  diagram::ExcelChart excel(launcher, dir.Path().string(), [&written] { return "book" + std::to_string(++written); });
  excel.CreateSheet(kExportRows);
  std::vector<std::string> books = {excel.LastWorkbook()}, charts;
  for (const int code : kChartCodes) {
    excel.SetChartType(static_cast<std::int16_t>(code));
    excel.SetChartTitle("Activity of code " + std::to_string(code));
    excel.SetChartSubTitle("BASE and HIGH");
    excel.SetXLabel("Cases and Years");
    excel.SetYLabel("Petajoules");
    excel.CreateChart(kChartRows);
    books.push_back(excel.LastWorkbook());
    charts.push_back(excel.LastWorkbook());
  }

  // One run of the converter for all the workbooks, one for the charts: each start is slow.
  ASSERT_EQ(testsupport::ConvertSheetsToCsv(soffice, books, dir.File("out")), "");
  ExpectSheet(kExportRows, dir.File("out/AnalyzeWithExcel_book1-Zorvel Export.csv"));
  for (std::size_t i = 1; i < books.size(); ++i) {
    const std::string stem = std::filesystem::path(books[i]).stem().string();
    ExpectSheet(kChartRows, dir.File("out/" + stem + "-Sheet1.csv"));
  }

  ASSERT_EQ(testsupport::ConvertWithOffice(soffice, "pdf", charts, dir.File("out")), "");
  const std::filesystem::path pages = std::filesystem::path(testsupport::BuildFolder()) / "excel-charts";
  std::filesystem::remove_all(pages);
  std::filesystem::create_directories(pages);
  for (std::size_t i = 0; i < charts.size(); ++i) {
    const std::string stem = std::filesystem::path(charts[i]).stem().string();
    // Page 1 holds the data sheet, page 2 the chart sheet.
    const std::string png = (pages / ("code " + std::to_string(kChartCodes[i]))).string();
    ASSERT_EQ(QProcess::execute(QString::fromStdString(pdftoppm),
                                {"-png", "-r", "60", "-f", "2", "-l", "2", "-singlefile",
                                 QString::fromStdString(dir.File("out/" + stem + ".pdf")), QString::fromStdString(png)}),
              0);
    const QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull()) << png;
    EXPECT_TRUE(Drawn(page)) << png;
  }
}

}  // namespace
