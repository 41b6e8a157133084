/*
 * Builds workbooks with workbook::Writer in temporary folders and checks what Save leaves on disk.
 * Cell values and texts are read back through workbook::Open, while charts, column widths and
 * defined names are looked up as text in the package's XML parts with ZipEntry. The writer is
 * driven in one order: a sheet is added, then its rows and charts, then Save is called. Refusals
 * arrive as workbook::Error, and these tests also list the folder afterwards, so a leftover or
 * half-written file fails them too.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/workbook/chart_part_3d.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/writer.h"
#include "sheet_grid.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"
#include "three_sheets.h"

namespace {

using namespace workbook_testing;
using testsupport::ZipEntry;

TEST(Writer, ThreeSheetsReadBackEqualWithTheirNameAndChart) {
  testsupport::TempDir dir;
  const std::string path = dir.File("out.xlsx");
  // The target already exists, so the save has to replace it. The listing after it must show
  // out.xlsx alone, with no helper file left beside it.
  testsupport::WriteFile(path, "an older file");
  WriteThreeSheets(path);
  EXPECT_EQ(testsupport::FilesIn(dir.Path()), std::set<std::string>{"out.xlsx"});

  auto book = workbook::Open(path);
  ASSERT_EQ(book->Sheets().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const auto& [name, rows] = ThreeSheets()[static_cast<std::size_t>(i)];
    EXPECT_EQ(book->Sheets()[static_cast<std::size_t>(i)].name, name);
    EXPECT_EQ(GridOf(book->ReadSheet(i)), ExpectedGrid(rows)) << name;
  }
  EXPECT_NE(ZipEntry(path, "xl/workbook.xml").find("<definedName name=\"ChartData\">Numbers!$A$1:$D$3</definedName>"),
            std::string::npos);
  // The chart is checked by fragments of its XML, not as a whole, so the order of elements and
  // further attributes may change without breaking the test.
  const std::string chart = ZipEntry(path, "xl/charts/chart1.xml");
  for (const char* part : {"<c:grouping val=\"stacked\"/>", "<c:gapWidth val=\"0\"/>", "<c:legendPos val=\"b\"/>",
                           "Numbers!$B$2:$D$2", "<c:tx><c:strRef><c:f>Numbers!$A$3</c:f>", ">PJ<"})
    EXPECT_NE(chart.find(part), std::string::npos) << part;
}

// Only the charts asked for in 3-D are made 3-D, each by its number in the package, whatever sheet
// holds it; a part without a column chart is left as it is.
TEST(Writer, ThreeDChartsAreMadeSoInTheSavedPackage) {
  testsupport::TempDir dir;
  const std::string path = dir.File("3d.xlsx");
  workbook::Writer writer(path);
  writer.AddSheet("Data");
  writer.AddRow({1.0, 2.0});
  writer.AddRow({3.0, 4.0});
  const workbook::SheetRange values{"Data", {1, 1, 2, 1}};
  const auto chart = [&](workbook::ChartKind kind, bool threeD) {
    workbook::Chart spec;
    spec.kind = kind;
    spec.threeD = threeD;
    // The same range fills both range fields of the series, as only the chart's type is under
    // test.
    spec.series.push_back({std::nullopt, values, values});
    return spec;
  };
  writer.AddChart(chart(workbook::ChartKind::Column, false));
  writer.AddChart(chart(workbook::ChartKind::ColumnStacked, true), 20, 1);
  writer.AddSheet("More");
  // This chart sits on the second sheet but is the third of the package, so it must come out as
  // chart3.xml. Numbering the charts per sheet would make the wrong one 3-D.
  writer.AddChart(chart(workbook::ChartKind::Column, true));
  writer.Save();
  EXPECT_EQ(testsupport::FilesIn(dir.Path()), std::set<std::string>{"3d.xlsx"});
  const struct {
    const char* part;
    bool threeD;
  } parts[] = {{"xl/charts/chart1.xml", false}, {"xl/charts/chart2.xml", true}, {"xl/charts/chart3.xml", true}};
  for (const auto& p : parts) {
    const std::string chart = ZipEntry(path, p.part);
    EXPECT_EQ(chart.find("<c:bar3DChart>") != std::string::npos, p.threeD) << p.part;
    // "<c:barChart>" is no substring of "<c:bar3DChart>", so the two searches are independent: a
    // 3-D part must have gained the one element and lost the other.
    EXPECT_EQ(chart.find("<c:barChart>") != std::string::npos, !p.threeD) << p.part;
    EXPECT_EQ(chart.find("<c:view3D>") != std::string::npos, p.threeD) << p.part;
  }
  // The package must still open after its chart parts were changed. Row and column count from 1,
  // so (2, 2) is the 4.0 of the second row.
  EXPECT_EQ(workbook::Open(path)->ReadSheet(0).At(2, 2).number, 4.0);

  const std::string line = "<c:chart><c:plotArea><c:lineChart><c:axId val=\"1\"/></c:lineChart></c:plotArea></c:chart>";
  EXPECT_EQ(workbook::ChartPartIn3D(line), line);
}

TEST(Writer, ColumnsAreWidenedToTheirLongestText) {
  testsupport::TempDir dir;
  const std::string path = dir.File("w.xlsx");
  workbook::Writer writer(path);
  writer.AddSheet("S");
  // The second text has 32 characters in all, but its longest line has 30, and that line sets the
  // width.
  writer.AddRow({"short", std::string(30, 'x') + "\n" + "y", 1.0 / 3});
  writer.Save();
  const std::string sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
  EXPECT_EQ(sheet.find("<col min=\"1\""), std::string::npos);  // the default width holds "short"
  // The pattern has no closing quote after 31, so a fraction may follow the whole number. 30
  // characters give a width of 31 and something.
  EXPECT_NE(sheet.find("<col min=\"2\" max=\"2\" width=\"31"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<col min=\"3\" max=\"3\" width=\"19"), std::string::npos) << sheet;
}

TEST(Writer, ATextOverTheCellLimitIsCutAndReported) {
  testsupport::TempDir dir;
  const std::string path = dir.File("long.xlsx");
  workbook::Writer writer(path);
  writer.AddSheet("Long");
  // This makes 32766 + 2 = 32768 characters, one over the limit, but 32770 bytes in UTF-8. A cut
  // counted in bytes would split the first é; one counted in characters drops just the last é.
  writer.AddRow({1, std::string(32766, 'a') + "éé"});
  writer.Save();
  ASSERT_EQ(writer.Notes(), std::vector<std::string>{"The text of row 1, column 2 of sheet Long was cut to 32767 characters."});
  const workbook::Sheet sheet = workbook::Open(path)->ReadSheet(0);
  EXPECT_EQ(sheet.At(1, 2).text, std::string(32766, 'a') + "é");
}

TEST(Writer, RefusedSheetNamesAreErrorsAndLeaveNoFile) {
  const struct {
    std::vector<std::string> names;
    // Null where the wording is left open; the error must then still name the refused sheet.
    const char* reason;
  } cases[] = {
      {{""}, "Worksheet name exceeds Excel's limit of 31 characters."},
      {{std::string(32, 'n')}, "Worksheet name exceeds Excel's limit of 31 characters."},
      {{"a[b"}, "Worksheet name cannot contain invalid characters: '[ ] : * ? / \\'"},
      {{"a]b"}, nullptr}, {{"a:b"}, nullptr}, {{"a*b"}, nullptr}, {{"a?b"}, nullptr}, {{"a/b"}, nullptr}, {{"a\\b"}, nullptr},
      {{"'quoted'"}, "Worksheet name cannot start or end with an apostrophe."},
      {{"Data", "DATA"}, "Worksheet name is already in use."},
      {{"Ünïcode", "üNÏCODE"}, "Worksheet name is already in use."},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    const std::string path = dir.File("names.xlsx");
    try {
      workbook::Writer writer(path);
      // The last name of a case is the one to be refused, and those before it only set up the
      // clash. In the last two cases the names differ in letter case alone, once beyond ASCII.
      for (const auto& name : c.names) writer.AddSheet(name);
      writer.Save();
      ADD_FAILURE() << c.names.back() << " was taken";
    } catch (const workbook::Error& e) {
      if (c.reason) {
        EXPECT_EQ(e.Description(), c.reason) << c.names.back();
      }
      EXPECT_NE(std::string(e.what()).find("the sheet name \"" + c.names.back() + "\""), std::string::npos) << e.what();
    }
    // The writer is gone by now, as it lived inside the try block, so anything it leaves behind on
    // destruction would show here.
    EXPECT_TRUE(testsupport::FilesIn(dir.Path()).empty()) << c.names.back();
  }

  testsupport::TempDir dir;
  workbook::Writer writer(dir.File("fine.xlsx"));
  // 31 characters is the longest name taken, one less than the 32 refused above.
  EXPECT_NO_THROW(writer.AddSheet(std::string(31, 'n')));
  EXPECT_NO_THROW(writer.AddSheet("Zürich-TSData"));
}

TEST(Writer, AFailedSaveLeavesTheTargetAsItWas) {
  testsupport::TempDir dir;
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir.File("no such folder/out.xlsx"), "Error creating output xlsx file. Usually a permissions error."},
      {dir.File("a folder"), nullptr},
  };
  // The second target is a folder that is not empty, so a file cannot simply take its place.
  std::filesystem::create_directories(dir.Path() / "a folder" / "inside");
  for (const auto& c : cases) {
    workbook::Writer writer(c.path);
    writer.AddSheet("S");
    writer.AddRow({1});
    try {
      writer.Save();
      ADD_FAILURE() << c.path;
    } catch (const workbook::Error& e) {
      if (c.reason) {
        EXPECT_EQ(e.Description(), c.reason);
      }
      // rfind with position 0 matches at the start only, which makes this a test for the prefix;
      // the system's own wording may follow it.
      EXPECT_EQ(std::string(e.what()).rfind("The workbook " + c.path + " cannot be written: saving it: ", 0), 0u) << e.what();
    }
  }
  // The missing folder must not have been created either, so only the one made above remains.
  EXPECT_EQ(testsupport::FilesIn(dir.Path()), std::set<std::string>{"a folder"});
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "a folder" / "inside"));
}

}  // namespace
