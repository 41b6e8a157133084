/*
 * Has LibreOffice convert the written three-sheet workbook to one CSV per sheet, then compares
 * each field with the value that was written. The test is skipped where soffice is not found.
 */
#include <gtest/gtest.h>

#include "support/files.h"
#include "support/office_csv.h"
#include "support/workbook_builder.h"
#include "support/temp_dir.h"
#include "three_sheets.h"

namespace {

using namespace workbook_testing;

TEST(LibreOffice, OpensTheWrittenWorkbookWithEveryCellAsWritten) {
  const std::string soffice = testsupport::SofficeProgram();
  if (soffice.empty()) GTEST_SKIP() << "soffice is not on the PATH, so LibreOffice cannot read the workbook back";

  testsupport::TempDir dir;
  const std::string book = dir.File("three.xlsx");
  WriteThreeSheets(book);

  const std::string failure = testsupport::ConvertSheetsToCsv(soffice, {book}, dir.File("csv"));
  ASSERT_EQ(failure, "");

  for (const auto& [name, rows] : ThreeSheets()) {
    const std::string csv = testsupport::ReadFile(dir.Path() / "csv" / ("three-" + name + ".csv"));
    ASSERT_FALSE(csv.empty()) << name;
    const auto fields = testsupport::ParseCsv(csv);
    const Grid expected = ExpectedGrid(rows);
    // The sizes are asserted before any indexing, since a shorter CSV would otherwise be read past
    // its end.
    ASSERT_EQ(fields.size(), expected.size()) << name;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      ASSERT_EQ(fields[r].size(), expected[r].size()) << name << " row " << r + 1;
      // A row may hold fewer values than the sheet is wide; the fields beyond them are compared
      // with an empty Value.
      for (std::size_t c = 0; c < fields[r].size(); ++c)
        testsupport::ExpectSameCell(c < rows[r].size() ? rows[r][c] : dao::Value(), fields[r][c],
                                    name + " " + testsupport::CellName(static_cast<int>(r + 1), static_cast<int>(c + 1)));
    }
  }
}

}  // namespace
