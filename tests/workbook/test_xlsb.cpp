// .xlsb workbooks built record by record: every kind of cell record, the sheet list with its hidden
// states, and damaged parts.

#include <gtest/gtest.h>

#include "platform/workbook/workbook.h"
#include "sheet_grid.h"
#include "support/files.h"
#include "support/office_csv.h"
#include "support/temp_dir.h"
#include "support/xlsb_builder.h"

namespace {

using namespace workbook_testing;
namespace bin = testsupport::xlsb;
using testsupport::XlsbBuilder;

// The upper 30 bits hold the integer, bit 1 marks it as one, and bit 0 says that it was stored
// times 100. So 1234 with times100 becomes 1234 << 2 | 3 = 4939 and reads as 12.34. The cast to
// unsigned comes before the shift, so that -3 gives 0xFFFFFFF6. Values beyond 30 signed bits would
// lose their top bits.
std::uint32_t RkInteger(std::int32_t value, bool times100 = false) {
  return static_cast<std::uint32_t>(value) << 2 | 2 | (times100 ? 1 : 0);
}

// Every kind of cell record, the kinds without a column among them.
std::string EveryKindOfCell() {
  // Rows and columns count from 1 here. 0x40040000 has neither low bit set, so it is the upper
  // half of a double, 0x4004000000000000, which is 2.5. A NextCell has no column and takes the one
  // after the cell before it: in row 5 the real number is in column 2, so the four that follow
  // fill 3 to 6, the empty one leaving column 5 blank.
  return bin::Row(1) + bin::Real(1, 1.5) + bin::Rk(2, RkInteger(7)) + bin::Rk(3, RkInteger(1234, true)) +
         bin::Rk(4, 0x40040000) + bin::Rk(5, RkInteger(-3)) +  //
         bin::Row(2) + bin::Text(1, "Z\xC3\xBCrich \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1") +
         bin::Shared(2, 1) + bin::Bool(3, true) + bin::Bool(4, false) + bin::Error(5, 0x2A) +
         // Rows may come out of order; row 3 stays empty.
         bin::Row(5) + bin::Real(2, 1) + bin::NextCell(5, bin::F64(2)) + bin::NextCell(7, bin::U32(0)) +
         bin::NextCell(1, "") + bin::NextCell(6, bin::WideText("n")) +  //
         bin::Row(4) + bin::FormulaNumber(1, 4.5) + bin::FormulaText(2, "7") + bin::FormulaBool(3, true) +
         bin::FormulaError(4, 0x07) + bin::Blank(5);
}

TEST(Xlsb, EveryCellRecordAndTheSheetListAreRead) {
  // A value record too short for its value, and an error code no error value has.
  const std::string damaged =
      bin::Row(1) + bin::Record(5, bin::U32(0) + bin::U32(0) + bin::U32(1)) + bin::Error(2, 0x99) + bin::Real(3, 9);
  testsupport::TempDir dir;
  const std::string path = dir.File("book.xlsb");
  // The last argument of Sheet is the hidden state: 1 is hidden, 2 very hidden, and the reader
  // reports both as hidden.
  XlsbBuilder()
      .Strings({"alpha", "beta"})
      .Sheet("Zahlen \xC3\x9C", EveryKindOfCell())
      .Sheet("Hidden", bin::Row(1) + bin::Real(1, 1), 1)
      .ChartSheet("Chart")
      .Sheet("Very", damaged, 2)
      .ActiveTab(3)
      .Date1904()
      .Save(path);

  auto book = workbook::Open(path);
  // The chart sheet is no worksheet and is left out, so indexes into Sheets differ from tab
  // numbers after it.
  ASSERT_EQ(book->Sheets().size(), 3u);
  const std::pair<std::string, bool> sheets[] = {{"Zahlen \xC3\x9C", false}, {"Hidden", true}, {"Very", true}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(book->Sheets()[i].name, sheets[i].first);
    EXPECT_EQ(book->Sheets()[i].hidden, sheets[i].second) << sheets[i].first;
  }
  // Tab 3 counts the chart sheet before it; among the worksheets alone, "Very" has index 2.
  EXPECT_EQ(book->ActiveSheet(), 2);
  EXPECT_TRUE(book->Date1904());

  const workbook::Sheet read = book->ReadSheet(0);
  // The rows appear in sheet order although row 5 was stored before row 4, and the missing row 3
  // is a row of blanks. The "7" a formula gave as text stays a text, unlike the number 7 in the
  // first row.
  EXPECT_EQ(GridOf(read), (Grid{{"1.5", "7", "12.34", "2.5", "-3", ""},
                                {"'Z\xC3\xBCrich \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", "'beta", "True",
                                 "False", "#N/A", ""},
                                {"", "", "", "", "", ""},
                                {"4.5", "'7", "True", "#DIV/0!", "", ""},
                                {"", "1", "2", "'alpha", "", "'n"}}));
  EXPECT_TRUE(read.Unread().empty());
  EXPECT_EQ(GridOf(book->ReadFirstRow(0)), (Grid{{"1.5", "7", "12.34", "2.5", "-3"}}));
  EXPECT_EQ(GridOf(book->ReadSheet(1)), (Grid{{"1"}}));

  const workbook::Sheet bad = book->ReadSheet(2);
  // A damaged cell costs only itself: the record too short for its value still gives its column,
  // and the 9 after both bad cells is read.
  EXPECT_EQ(GridOf(bad), (Grid{{"#VALUE!", "#VALUE!", "9"}}));
  ASSERT_EQ(bad.Unread().size(), 2u);
  EXPECT_EQ(bad.Unread()[0].reason, "its record is damaged: a record ends before its fields");
  // 153 is the stored code 0x99 in decimal.
  EXPECT_EQ(bad.Unread()[1].reason, "its error value has the unknown code 153");
}

TEST(Xlsb, ADamagedPartIsRefusedWithItsReason) {
  // A sound sheet part, taken from the builder to be cut short in the first case below. There,
  // Part puts the cut bytes in place of the part that Sheet made.
  const std::string sheet = XlsbBuilder().Sheet("S", bin::Row(1) + bin::Real(1, 1)).Parts().at("xl/worksheets/sheet1.bin");
  // A set high bit in a header byte asks for another byte: a lone 0x81 runs out of data, while
  // three in a row are longer than a header allows. Shared index 1 is the second text of a table
  // that has one. 16385 and 1048577 are one past the last column and the last row, so they pin
  // down the exact bounds.
  const struct {
    XlsbBuilder book;
    std::string reason;
  } cases[] = {
      {XlsbBuilder().Sheet("S", "").Part("xl/worksheets/sheet1.bin", sheet.substr(0, sheet.size() - 20)),
       "the part xl/worksheets/sheet1.bin is damaged (a record runs past the end of the part)."},
      {XlsbBuilder().Sheet("S", "").Part("xl/worksheets/sheet1.bin", "\x81"),
       "the part xl/worksheets/sheet1.bin is damaged (a record header runs past the end of the part)."},
      {XlsbBuilder().Sheet("S", "").Part("xl/worksheets/sheet1.bin", "\x81\x81\x81"),
       "the part xl/worksheets/sheet1.bin is damaged (a record header is malformed)."},
      {XlsbBuilder().Sheet("S", "").Part("xl/workbook.bin", bin::Record(156, bin::U32(0) + bin::U32(1) + bin::WideText("rId1"))),
       "the part xl/workbook.bin is damaged (a record ends before its fields)."},
      {XlsbBuilder().Strings({"a"}).Sheet("S", bin::Row(1) + bin::Shared(1, 1)),
       "sheet S refers to a shared string that is missing (1)."},
      {XlsbBuilder().Sheet("S", bin::Row(1) + bin::Real(16385, 1)),
       "sheet S has a cell reference outside the worksheet (column 16385)."},
      {XlsbBuilder().Sheet("S", bin::Row(1048577) + bin::Real(1, 1)),
       "sheet S has a cell reference outside the worksheet (row 1048577)."},
      {XlsbBuilder().Sheet("S", bin::Real(1, 1)), "sheet S has a cell before its first row."},
      {XlsbBuilder().Sheet("S", bin::Record(0, "\x01")), "sheet S has a damaged row record."},
  };
  testsupport::TempDir dir;
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = dir.File("book" + std::to_string(++n) + ".xlsb");
    c.book.Save(path);
    try {
      auto book = workbook::Open(path);
      // Damage in the workbook part shows on opening, damage in a sheet only when that sheet is
      // read, so every sheet is read before the case counts as accepted.
      for (int i = 0; i < static_cast<int>(book->Sheets().size()); ++i) book->ReadSheet(i);
      ADD_FAILURE() << c.reason << ": read";
    } catch (const workbook::Error& e) {
      // The whole message is compared, so the path must be in it as it was given to Open.
      EXPECT_EQ(e.what(), "The workbook " + path + " cannot be read: " + c.reason);
    }
  }
}

// LibreOffice, a reader of its own, reads the records as this reader does (a formula's Boolean
// result, which it computes anew, shows as 1).
TEST(Xlsb, LibreOfficeReadsTheBuiltWorkbookAlike) {
  const std::string soffice = testsupport::SofficeProgram();
  // The comparison needs an installed LibreOffice; without one the test counts as skipped, not as
  // failed.
  if (soffice.empty()) GTEST_SKIP() << "soffice is not on the PATH";
  testsupport::TempDir dir;
  const std::string path = dir.File("kinds.xlsb");
  XlsbBuilder().Strings({"alpha", "beta"}).Sheet("Kinds", EveryKindOfCell()).Save(path);
  // The returned text is empty on success, so a failure shows its reason in the test's output.
  ASSERT_EQ(testsupport::ConvertSheetsToCsv(soffice, {path}, dir.File("csv")), "");
  const Grid office = testsupport::ParseCsv(testsupport::ReadFile(dir.Path() / "csv" / "kinds-Kinds.csv"));
  // These are the same cells as in the reader's own grid, in CSV form: texts carry no apostrophe
  // mark and Booleans are in capitals. A change to EveryKindOfCell must be followed in both
  // expected grids.
  EXPECT_EQ(office, (Grid{{"1.5", "7", "12.34", "2.5", "-3", ""},
                          {"Z\xC3\xBCrich \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", "beta", "TRUE",
                           "FALSE", "#N/A", ""},
                          {"", "", "", "", "", ""},
                          {"4.5", "7", "1", "#DIV/0!", "", ""},
                          {"", "1", "2", "alpha", "", "n"}}));
}

}  // namespace
