/*
 * Checks the .xls reader on stored fixture files. The expected values are not written out here:
 * XlsOriginals describes each workbook, the test saves that description as .xlsx, and both files
 * are read through workbook::Open and compared sheet by sheet. Further tests cover refusal of
 * protected and truncated files and the limit on cells.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/workbook/workbook.h"
#include "sheet_grid.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "xls_originals.h"

namespace {

using namespace workbook_testing;

// Fixtures are found from the source folder, so the tests don't depend on the directory they are
// started in.
std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(testsupport::SourceFolder()) / "tests/workbook/fixtures" / name;
}

// Every value as the original holds it: formulas by their stored results, Booleans, error values,
// texts longer than one record, hidden sheets.
TEST(Xls, EachFixtureGivesItsOriginalsArray) {
  testsupport::TempDir dir;
  for (const auto& original : XlsOriginals()) {
    const std::string xlsx = dir.File(original.name + ".xlsx");
    // The expected side passes through the .xlsx reader, so a difference below can come from
    // either reader.
    original.book.Save(xlsx);
    auto fromXlsx = workbook::Open(xlsx);
    auto fromXls = workbook::Open(Fixture(original.name + ".xls").string());
    EXPECT_EQ(fromXls->Notes(), std::vector<std::string>{}) << original.name;
    ASSERT_EQ(fromXls->Sheets().size(), fromXlsx->Sheets().size()) << original.name;
    for (int i = 0; i < static_cast<int>(fromXls->Sheets().size()); ++i) {
      const auto& sheet = fromXls->Sheets()[static_cast<std::size_t>(i)];
      EXPECT_EQ(sheet.name, fromXlsx->Sheets()[static_cast<std::size_t>(i)].name);
      EXPECT_EQ(sheet.hidden, fromXlsx->Sheets()[static_cast<std::size_t>(i)].hidden) << sheet.name;
      const workbook::Sheet read = fromXls->ReadSheet(i);
      EXPECT_EQ(GridOf(read), GridOf(fromXlsx->ReadSheet(i))) << original.name << " " << sheet.name;
      // An unread cell would still have some value in the grid, so the list of unread cells is
      // checked apart from it.
      EXPECT_TRUE(read.Unread().empty()) << original.name << " " << sheet.name;
    }
    EXPECT_EQ(GridOf(fromXls->ReadFirstRow(0)), GridOf(fromXlsx->ReadFirstRow(0))) << original.name;
  }
}

TEST(Xls, ProtectedAndTruncatedFilesAreRefused) {
  testsupport::TempDir dir;
  const std::string whole = testsupport::ReadFile(Fixture("kinds.xls"));
  const std::string truncated = dir.File("truncated.xls");
  // The first 3000 bytes keep the start of the file but lose sectors that its chains still lead
  // to.
  testsupport::WriteFile(truncated, whole.substr(0, 3000));
  const std::string protectedFile = Fixture("protected.xls").string();
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {protectedFile, "The workbook " + protectedFile + " cannot be read: it is protected by a password."},
      {truncated, "The workbook " + truncated + " cannot be read: it is damaged or no .xls workbook (a sector chain runs past the file)."},
  };
  for (const auto& c : cases) {
    try {
      workbook::Open(c.path);
      ADD_FAILURE() << c.path << " was opened";
    } catch (const workbook::Error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(Xls, TheUsedRangeLimitHolds) {
  workbook::Limits limits;
  // The limit applies to the sheet being read: opening succeeds, the first sheet exceeds 20 cells
  // and throws, and the one-row second sheet can still be read from the same book.
  limits.cells = 20;
  auto book = workbook::Open(Fixture("kinds.xls").string(), limits);
  EXPECT_THROW(book->ReadSheet(0), workbook::Error);
  EXPECT_EQ(book->ReadSheet(1).Rows(), 1);
}

}  // namespace
