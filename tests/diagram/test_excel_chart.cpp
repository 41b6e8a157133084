// The workbooks of Chart With Excel and Analyze With Excel: names, sheets, cells, the defined
// names, the bold headings, the chart of each chart-type code (the 3-D ones as 3-D charts), and the
// opening of the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "diagram/excel_chart.h"
#include "platform/dao/db_error.h"
#include "platform/launcher/scripted_launcher.h"
#include "platform/workbook/workbook.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"
#include "value_cells.h"

namespace {

using testsupport::ZipEntry;
using diagramtest::E;

using diagramtest::T;

// Checks the workbooks that ExcelChart writes by reading them back two ways: cells and sheet names
// through the workbook reader, and headings, defined names and chart markup as text searched in
// the XML parts of the zip. The fixture's Excel() gives a writer with a temporary folder, a
// launcher that records its requests and a fixed time stamp. A test calls CreateSheet or
// CreateChart and finds the file with LastWorkbook. The launcher is asked to open the file only if
// Show was called first.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Three rows of Excel export and a kind-0 chart table.
const selector::ExportTable kExport = {{T("Scenario"), T("Parameter"), T("Units"), 2005.0, E},
                                       {T("BASE"), T("ACT_BND"), T("PJ"), 1.5, E},
                                       {T("HIGH"), T("ACT_BND"), T("PJ"), 2.5, E},
                                       {T("HIGH"), T("NCAP_COST"), T("MEUR/GW"), E, E},
                                       {2010.0, T("NCAP_COST"), T("MEUR/GW"), 4.0, E}};
// The first row holds the category labels, year and scenario parted by a carriage return, and the
// fourth column stands between the BASE and HIGH groups. Three rows by six columns give the range
// $A$1:$F$3 expected below.
const selector::ChartData kChart = {{E, T("2005\rBASE"), T("2010\rBASE"), E, T("2005\rHIGH"), T("2010\rHIGH")},
                                    {T("ACT_BND: PP1"), 1.0, 2.0, E, 3.0, 4.0},
                                    {T("ACT_BND: PP2"), 5.0, E, E, 6.0, 7.0}};

class ExcelWorkbooks : public ::testing::Test {
 protected:
  // The stamp is a fixed string, so file names are known in advance and two workbooks of the same
  // kind must clash.
  diagram::ExcelChart Excel() {
    return diagram::ExcelChart(launcher, dir.Path().string(), [] { return std::string("20261213-190000"); });
  }
  testsupport::TempDir dir;
  launcher::ScriptedLauncher launcher;
};

TEST_F(ExcelWorkbooks, TheSheetHoldsTheTableNamedZorvelDataWithBoldHeadings) {
  diagram::ExcelChart excel = Excel();
  EXPECT_FALSE(excel.Visible());
  excel.Show();
  excel.CreateSheet(kExport);
  const std::string path = dir.File("AnalyzeWithExcel_20261213-190000.xlsx");
  EXPECT_EQ(excel.LastWorkbook(), path);
  EXPECT_EQ(launcher.Requests(),
            (std::vector<launcher::ScriptedLauncher::Request>{{launcher::ScriptedLauncher::Kind::Document, path}}));
  auto book = workbook::Open(path);
  ASSERT_EQ(book->Sheets().size(), 1u);
  EXPECT_EQ(book->Sheets()[0].name, "Zorvel Export");
  const workbook::Sheet sheet = book->ReadSheet(0);
  ASSERT_EQ(sheet.Rows(), 5);
  EXPECT_EQ(sheet.At(1, 4).kind, workbook::CellKind::Number);
  EXPECT_EQ(sheet.At(1, 4).number, 2005.0);
  EXPECT_EQ(sheet.At(2, 2).kind, workbook::CellKind::Text);
  EXPECT_EQ(sheet.At(2, 2).text, "ACT_BND");
  EXPECT_EQ(sheet.At(5, 1).number, 2010.0);
  EXPECT_TRUE(sheet.At(4, 4).IsEmpty());
  // The five rows and five columns of kExport give A1 to E5; the sheet name has a space and
  // therefore stands in quotes.
  EXPECT_TRUE(Has(ZipEntry(path, "xl/workbook.xml"),
                  "<definedName name=\"ZorvelData\">'Zorvel Export'!$A$1:$E$5</definedName>"));
  const std::string rows = ZipEntry(path, "xl/worksheets/sheet1.xml");
  // Each row's XML is cut from its own opening tag up to the next row's, so a style on row 1
  // cannot be taken for one on row 2.
  const std::string row1 = rows.substr(rows.find("<row r=\"1\""), rows.find("<row r=\"2\"") - rows.find("<row r=\"1\""));
  const std::string row2 = rows.substr(rows.find("<row r=\"2\""), rows.find("<row r=\"3\"") - rows.find("<row r=\"2\""));
  EXPECT_TRUE(Has(row1, "customFormat=\"1\"")) << row1;
  EXPECT_TRUE(Has(row1, " s=\"")) << row1;
  EXPECT_FALSE(Has(row2, " s=\"")) << row2;
  EXPECT_TRUE(Has(ZipEntry(path, "xl/styles.xml"), "<b/>"));

  // A second workbook of the same second takes a suffix; a 30-column table's address.
  selector::ExportTable wide(2, std::vector<dao::Value>(30, 1.0));
  excel.CreateSheet(wide);
  EXPECT_EQ(excel.LastWorkbook(), dir.File("AnalyzeWithExcel_20261213-190000-2.xlsx"));
  // Column 30 is AD: the first 26 columns take A to Z, and the remaining four run from AA to AD.
  EXPECT_TRUE(Has(ZipEntry(excel.LastWorkbook(), "xl/workbook.xml"), "'Zorvel Export'!$A$1:$AD$2"));
}

TEST_F(ExcelWorkbooks, AFolderThatCannotBeWrittenFailsWithoutAFile) {
  diagram::ExcelChart excel(launcher, dir.File("missing/folder"), [] { return std::string("20261213-190000"); });
  excel.Show();
  EXPECT_THROW(excel.CreateSheet(kExport), dao::DbError);
  // Show was called, so only the failure keeps the launcher from being asked.
  EXPECT_TRUE(launcher.Requests().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

TEST_F(ExcelWorkbooks, EachChartTypeCodeHasItsChart) {
  // The markup expected for one code: noGap means a gap width of 0, markersOnly a line without a
  // stroke.
  struct Case {
    int code;
    std::string kind, grouping;
    bool noGap, markersOnly;
  } cases[] = {
      {3, "barChart", "clustered", false, false},   {4, "lineChart", "standard", false, false},
      {-4169, "lineChart", "standard", false, true}, {53, "barChart", "stacked", true, false},
      {-4100, "bar3DChart", "clustered", false, false}, {55, "bar3DChart", "stacked", true, false},
      {12345, "barChart", "clustered", false, false},
  };
  // Code 12345 expects the same chart as code 3, which shows the fallback for a code that is not
  // known.
  for (const Case& c : cases) {
    diagram::ExcelChart excel = Excel();
    excel.SetChartType(static_cast<std::int16_t>(c.code));
    // An empty title must still give a title line: a single space, then the carriage return and
    // the subtitle, as checked below.
    excel.SetChartTitle(c.code == 3 ? "" : "Untitled");
    excel.SetChartSubTitle("Reference");
    excel.SetXLabel("Cases and Years");
    excel.SetYLabel("Petajoules");
    excel.CreateChart(kChart);
    const std::string path = excel.LastWorkbook();
    auto book = workbook::Open(path);
    ASSERT_EQ(book->Sheets().size(), 2u);
    EXPECT_EQ(book->Sheets()[0].name, "Sheet1");
    EXPECT_EQ(book->Sheets()[1].name, "Sheet2");
    EXPECT_EQ(book->ReadSheet(0).At(1, 2).text, "2005\rBASE");
    EXPECT_TRUE(Has(ZipEntry(path, "xl/workbook.xml"), "<definedName name=\"ChartData\">Sheet1!$A$1:$F$3</definedName>"));
    const std::string chart = ZipEntry(path, "xl/charts/chart1.xml");
    EXPECT_TRUE(Has(chart, "<c:" + c.kind + ">")) << c.code;
    // A 3-D chart is seen from above and the right, and holds nothing of a flat chart's.
    const bool threeD = c.kind == "bar3DChart";
    // Compared with threeD rather than simply expected, so a flat chart must lack the 3-D view
    // just as a 3-D one must have it.
    EXPECT_EQ(Has(chart, "<c:view3D><c:rotX val=\"15\"/><c:rotY val=\"20\"/><c:rAngAx val=\"1\"/></c:view3D><c:plotArea>"),
              threeD) << c.code;
    if (threeD) {
      EXPECT_FALSE(Has(chart, "<c:barChart>") || Has(chart, "<c:overlap")) << c.code;
      EXPECT_TRUE(Has(chart, "<c:gapDepth val=\"150\"/><c:shape val=\"box\"/><c:axId ")) << c.code;
      EXPECT_TRUE(Has(chart, "</c:bar3DChart>")) << c.code;
    }
    EXPECT_TRUE(Has(chart, "<c:grouping val=\"" + c.grouping + "\"/>")) << c.code;
    EXPECT_EQ(Has(chart, "<c:gapWidth val=\"0\"/>"), c.noGap) << c.code;
    EXPECT_EQ(Has(chart, "<a:ln><a:noFill/></a:ln>"), c.markersOnly) << c.code;
    EXPECT_TRUE(Has(chart, "<c:legendPos val=\"b\"/>")) << c.code;
    EXPECT_TRUE(Has(chart, c.code == 3 ? "> \rReference<" : ">Untitled\rReference<")) << c.code;
    // Labels stand in column A and categories in row 1, so the series names are A2 and A3 and the
    // second series runs from B3 to F3, with the dividing column D inside the range.
    for (const char* part : {"Sheet1!$A$2", "Sheet1!$A$3", "Sheet1!$B$1:$F$1", "Sheet1!$B$3:$F$3", ">Petajoules<",
                             ">Cases and Years<"})
      EXPECT_TRUE(Has(chart, part)) << c.code << " " << part;
  }
  EXPECT_TRUE(launcher.Requests().empty());  // not shown
}

TEST_F(ExcelWorkbooks, NeverSetChartsAre3DColumnsTitledNoTitle) {
  diagram::ExcelChart excel = Excel();
  EXPECT_EQ(excel.ChartType(), -4100);
  EXPECT_EQ(excel.ChartTitle(), "No Title");
  excel.CreateChart(kChart);
  const std::string chart = ZipEntry(excel.LastWorkbook(), "xl/charts/chart1.xml");
  EXPECT_TRUE(Has(chart, "<c:bar3DChart>"));
  // With no subtitle set, the title ends at the carriage return.
  EXPECT_TRUE(Has(chart, ">No Title\r<"));
}

}  // namespace
