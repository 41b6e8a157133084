/*
 * Builds small .xlsx packages with WorkbookBuilder, opens them through the fixture's OpenBuilt and
 * compares what the reader returns with grids of text. The builder writes ordinary sheets from
 * values; where the exact XML matters, the tests pass raw cell text, a sheet's row markup or a
 * replacement part. In a grid a leading apostrophe marks a text, so the number 7 and the text "7"
 * stay apart. Sheets are addressed by their index among the worksheets, which differs from the tab
 * number once a chart or dialog sheet comes before them.
 */
#include <gtest/gtest.h>

#include "platform/workbook/workbook.h"
#include "sheet_grid.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"

namespace {

using testsupport::BookCell;
using testsupport::WorkbookBuilder;
using workbook_testing::Grid;
using workbook_testing::GridOf;
using Raw = BookCell;

class XlsxReader : public ::testing::Test {
 protected:
  // Saves the builder's package under a new name and opens it. The counter lets one test open
  // several books, as the loops below do, without writing over a file that an earlier book may
  // still be using.
  std::unique_ptr<workbook::Workbook> OpenBuilt(const WorkbookBuilder& builder, const workbook::Limits& limits = {}) {
    const std::string path = dir_.File("book" + std::to_string(++count_) + ".xlsx");
    builder.Save(path);
    return workbook::Open(path, limits);
  }

  // Belongs to the fixture, not to OpenBuilt, so the files outlast the call for books that read
  // their sheets later.
  testsupport::TempDir dir_;
  int count_ = 0;
};

TEST_F(XlsxReader, WorksheetsInOrderWithTheirHiddenFlagsOtherSheetKindsLeftOut) {
  // Makes a new builder for each form, so that Strict and AbsoluteTargets change only their own
  // copy.
  const auto layout = [] {
    WorkbookBuilder b;
    b.Sheet("Data", {{1}})
        .Sheet("Hid", {{2}}, "hidden")
        .OtherSheet("Chart1", "chartsheet")
        .Sheet("Very", {{3}}, "veryHidden")
        .OtherSheet("Dialog", "dialogsheet")
        .OtherSheet("Macro", "xlMacrosheet")
        .Sheet("Last", {{"last"}});
    return b;
  };
  const struct {
    const char* form;
    WorkbookBuilder builder;
  } forms[] = {
      {"transitional", layout()},
      {"strict", layout().Strict()},
      {"absolute targets", layout().AbsoluteTargets()},
  };
  for (const auto& f : forms) {
    auto book = OpenBuilt(f.builder);
    const auto& sheets = book->Sheets();
    // Four of the seven tabs are worksheets. Both "hidden" and "veryHidden" set the one flag.
    ASSERT_EQ(sheets.size(), 4u) << f.form;
    const std::pair<const char*, bool> expected[] = {{"Data", false}, {"Hid", true}, {"Very", true}, {"Last", false}};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(sheets[i].name, expected[i].first) << f.form;
      EXPECT_EQ(sheets[i].hidden, expected[i].second) << f.form;
    }
    // Index 2 is "Very", the fifth tab: the chart, dialog and macro sheets don't count.
    EXPECT_EQ(GridOf(book->ReadSheet(2)), Grid({{"3"}})) << f.form;
    EXPECT_EQ(GridOf(book->ReadSheet(3)), Grid({{"'last"}})) << f.form;
    EXPECT_TRUE(book->Notes().empty());
  }
}

TEST_F(XlsxReader, EveryCellFormWithItsKindAndText) {
  // The second text joins its runs but leaves out the phonetic reading. In the third,
  // _x000D__x000A_ stands for a carriage return and line feed, while _x005F_ is an escaped
  // underscore, so that _x005F_x0041_ gives the literal _x0041_ and not the letter A.
  const std::string sst =
      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<si><t>plain</t></si>"
      "<si><r><t>rich </t></r><r><rPr><b/></rPr><t>runs</t></r><rPh sb=\"0\" eb=\"1\"><t>PHONETIC</t></rPh>"
      "<phoneticPr fontId=\"1\"/></si>"
      "<si><t xml:space=\"preserve\">  a&amp;b &lt;c&gt; _x000D__x000A_tab&#9;end _x005F_x0041_ </t></si>"
      "</sst>";
  // A raw cell continues the opening tag of its c element: text starting with ">" closes the tag
  // at once and leaves the cell without a type. The last part replaces the table of shared strings
  // that the builder would write.
  auto book = OpenBuilt(WorkbookBuilder()
                            .Sheet("Cells",
                                   {
                                       {Raw::Raw("t=\"s\"><v>0</v>"), Raw::Raw("t=\"s\"><v>1</v>"), Raw::Raw("t=\"s\"><v>2</v>")},
                                       {Raw::Raw("t=\"inlineStr\"><is><t>in&quot;line</t></is>"),
                                        Raw::Raw("t=\"inlineStr\"><is><r><t>a</t></r><r><t>b</t></r><rPh><t>x</t></rPh></is>"),
                                        Raw::Raw("t=\"str\"><f>A1&amp;\"\"</f><v>formula text</v>")},
                                       {Raw::Raw("t=\"b\"><v>1</v>"), Raw::Raw("t=\"b\"><v>0</v>"), Raw::Raw("t=\"e\"><v>#N/A</v>"),
                                        Raw::Raw("t=\"e\"><f>1/0</f><v>#DIV/0!</v>")},
                                       {Raw::Raw("t=\"n\"><v>1.5</v>"), Raw::Raw("><v>-2E+20</v>"), Raw::Raw("><f>1+1</f><v>2</v>"),
                                        Raw::Raw("><f>1+1</f>"), Raw::Raw("><v>abc</v>"), Raw::Raw("><v>INF</v>"),
                                        Raw::Raw("t=\"d\"><v>2021-03-04T12:00:00</v>"), Raw::Raw("t=\"d\"><v>1900-02-28</v>"),
                                        Raw::Raw("t=\"d\"><v>1900-03-01</v>"), "used"},
                                   })
                            .Part("xl/sharedStrings.xml", sst));
  // A formula without a stored result is an empty cell, while "abc" and "INF" are no numbers and
  // become #NUM!. The dates become serial numbers: 1900-02-28 is 59 and 1900-03-01 is 61, because
  // the 1900 system counts a 29 February that year. The cell given as "used" reads as "plain"
  // because it points at the first text of a table that was replaced.
  const Grid expected = {
      {"'plain", "'rich runs", "'  a&b <c> \r\ntab\tend _x0041_ ", "", "", "", "", "", "", ""},
      {"'in\"line", "'ab", "'formula text", "", "", "", "", "", "", ""},
      {"True", "False", "#N/A", "#DIV/0!", "", "", "", "", "", ""},
      {"1.5", "-2E+20", "2", "", "#NUM!", "#NUM!", "44259.5", "59", "61", "'plain"},
  };
  EXPECT_EQ(GridOf(book->ReadSheet(0)), expected);
}

TEST_F(XlsxReader, TheActiveSheetIsTheWindowsTabAmongTheWorksheets) {
  const auto layout = [] {
    WorkbookBuilder b;
    b.Sheet("First", {{1}}).OtherSheet("Chart1", "chartsheet").Sheet("Second", {{2}});
    return b;
  };
  const struct {
    const char* what;
    WorkbookBuilder builder;
    // Tab 2 is the third tab, but the chart sheet before it doesn't count, which leaves index 1. A
    // tab that is no worksheet or doesn't exist gives 0.
    int active;
  } cases[] = {{"no window", layout(), 0},
               {"the second worksheet, third tab", layout().ActiveTab(2), 1},
               {"a chart sheet", layout().ActiveTab(1), 0},
               {"a tab past the last", layout().ActiveTab(7), 0}};
  for (const auto& c : cases) {
    auto book = OpenBuilt(c.builder);
    EXPECT_EQ(book->ActiveSheet(), c.active) << c.what;
    EXPECT_FALSE(book->Date1904()) << c.what;
  }
  EXPECT_TRUE(OpenBuilt(WorkbookBuilder().Date1904().Sheet("D", {{1}}))->Date1904());
}

TEST_F(XlsxReader, DatesOfA1904Workbook) {
  auto book = OpenBuilt(WorkbookBuilder().Date1904().Sheet("D", {{Raw::Raw("t=\"d\"><v>2021-03-04T12:00:00</v>"),
                                                                   Raw::Raw("t=\"d\"><v>1904-01-02</v>")}}));
  // The 1904 system starts 1462 days later: 44259.5 - 1462 = 42797.5. Its day 0 is 1904-01-01, so
  // 2 January is 1.
  EXPECT_EQ(GridOf(book->ReadSheet(0)), Grid({{"42797.5", "1"}}));
}

TEST_F(XlsxReader, UsedRangeFromA1ToTheLastValueWhateverTheReferencesAndFormats) {
  // A cell without a reference takes the column after the one before it, so the 6 behind E1 lands
  // in F1, and a row without a number takes the next one. Formats alone don't widen the range, nor
  // does the formula in C9, which has no stored result: the range ends at F5, not at Z9.
  const std::string data =
      "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E1\"><v>5</v></c><c><v>6</v></c></row>"  // cells without r
      "<row><c t=\"inlineStr\"><is><t>r2</t></is></c></row>"                                // a row without r
      "<row r=\"5\"><c r=\"B5\"><v>7</v></c><c r=\"Z5\" s=\"3\"/></row>"                     // a gap, a formatted tail
      "<row r=\"6\" s=\"2\" customFormat=\"1\"><c r=\"A6\" s=\"1\"/></row>"
      "<row r=\"9\"><c r=\"C9\" s=\"4\"><f>A1</f></c></row>";
  auto book = OpenBuilt(WorkbookBuilder().SheetXml("S", data));
  const Grid expected = {
      {"1", "2", "", "", "5", "6"},
      {"'r2", "", "", "", "", ""},
      {"", "", "", "", "", ""},
      {"", "", "", "", "", ""},
      {"", "7", "", "", "", ""},
  };
  const workbook::Sheet sheet = book->ReadSheet(0);
  EXPECT_EQ(GridOf(sheet), expected);
  // C9 lies outside the used range, and row 0 doesn't exist; asking for either gives an empty cell
  // and does not throw.
  EXPECT_TRUE(sheet.At(9, 3).IsEmpty());
  EXPECT_TRUE(sheet.At(0, 1).IsEmpty());
}

TEST_F(XlsxReader, ARowGivenTwiceOrOutOfOrderKeepsEveryValue) {
  auto book = OpenBuilt(WorkbookBuilder().SheetXml(
      "S", "<row r=\"3\"><c r=\"A3\"><v>1</v></c></row><row r=\"1\"><c r=\"B1\"><v>2</v></c></row>"
           "<row r=\"3\"><c r=\"C3\"><v>3</v></c></row>"));
  // The two parts of row 3 are merged although row 1 stands between them, so the second doesn't
  // replace the first.
  EXPECT_EQ(GridOf(book->ReadSheet(0)), Grid({{"", "2", ""}, {"", "", ""}, {"1", "", "3"}}));
}

TEST_F(XlsxReader, TheFirstRowReadStopsAfterRowOne) {
  // The rest of the part is unreadable: a full read refuses it, the read of row 1 never gets there.
  auto book = OpenBuilt(WorkbookBuilder().SheetXml(
      "S", "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>TS DATA</t></is></c><c r=\"B1\"><v>7</v></c></row>"
           "<row r=\"2\"><c r=\"XFE2\"><v>1</v></c></row><broken"));
  EXPECT_EQ(GridOf(book->ReadFirstRow(0)), Grid({{"'TS DATA", "7"}}));
  // XFE is column 16385, one past the last column XFD, and the markup after it breaks off.
  EXPECT_THROW(book->ReadSheet(0), workbook::Error);

  auto noRowOne = OpenBuilt(WorkbookBuilder().SheetXml("S", "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row>"));
  // A missing row 1 gives no rows at all; row 2 must not be taken for the first.
  EXPECT_EQ(noRowOne->ReadFirstRow(0).Rows(), 0);
}

TEST_F(XlsxReader, ALargeReadAsksItsCancelQuery) {
  std::string data;
  // The sheet has to be long enough for the reader to ask at least once; how often it asks is not
  // fixed by the test.
  for (int r = 1; r <= 5000; ++r) data += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>1</v></c></row>";
  auto book = OpenBuilt(WorkbookBuilder().SheetXml("S", data));
  int asked = 0;
  // The query counts its calls and answers false, since the count is above 0 from the first call
  // on. Asking must not change the result, so all 5000 rows are expected.
  EXPECT_EQ(book->ReadSheet(0, [&] { return ++asked < 0; }).Rows(), 5000);
  EXPECT_GT(asked, 0);
  // A query that answers true ends the read with Cancelled, so the caller gets no partly filled
  // sheet.
  EXPECT_THROW(book->ReadSheet(0, [] { return true; }), workbook::Cancelled);
}

}  // namespace
