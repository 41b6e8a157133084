/*
 * Checks that files which are no readable workbook, or exceed a limit, are refused with a message
 * naming the file and the reason. Each test makes its files through the fixture, lists them in a
 * table with the expected reason, and passes each path to Refusal, which opens the file and reads
 * its sheets. The bad files come from raw bytes, from a cut archive, or from the workbook builder
 * with parts dropped, replaced or malformed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "compound_file_bytes.h"
#include "platform/workbook/workbook.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"

namespace {

using testsupport::WorkbookBuilder;

class Refusals : public ::testing::Test {
 protected:
  // The counter gives every file its own name, so a table can hold many paths at once without one
  // file overwriting another.
  std::string Built(const WorkbookBuilder& builder) {
    const std::string path = dir_.File("book" + std::to_string(++count_) + ".xlsx");
    builder.Save(path);
    return path;
  }
  // The name ends in .xlsx whatever the bytes are, so the expected reasons have to come from the
  // content.
  std::string Written(const std::string& bytes) {
    const std::string path = dir_.File("file" + std::to_string(++count_) + ".xlsx");
    testsupport::WriteFile(path, bytes);
    return path;
  }
  // The message of the error raised by opening the file and reading all its sheets.
  static std::string Refusal(const std::string& path, const workbook::Limits& limits = {}) {
    // Sheets are read as well as opened, so that a fault met only in a sheet's part is caught too.
    // Only workbook::Error counts as a refusal; another exception escapes and fails the test.
    // "read" stands for success and matches no expected message.
    try {
      auto book = workbook::Open(path, limits);
      for (int i = 0; i < static_cast<int>(book->Sheets().size()); ++i) book->ReadSheet(i);
    } catch (const workbook::Error& e) {
      return e.what();
    }
    return "read";
  }

  testsupport::TempDir dir_;
  int count_ = 0;
};

// The fixed seed gives the same bytes on every run. The first byte is forced to 'X' so that chance
// can't produce the opening of a zip archive (P) or a compound file (0xD0). The size must be at
// least 1.
std::string RandomBytes(std::size_t size) {
  std::mt19937 random(66);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  bytes[0] = 'X';
  return bytes;
}

TEST_F(Refusals, FilesThatAreNoWorkbook) {
  const std::string docx =
      "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"word/document.xml\"/></Relationships>";
  // The relationship names xl/workbook.bin, which the builder's .xlsx does not contain, so the
  // lookup of the main part has to fail.
  const std::string binaryWithoutItsPart =
      "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"xl/workbook.bin\"/></Relationships>";
  // An encrypted .xlsx: a compound file whose stream "EncryptedPackage" holds the package.
  const std::string encryptedPackage = workbook_testing::CompoundFile("EncryptedPackage", std::string(5000, 'x'));

  // Half of a good archive still begins as a zip but has lost the directory at its end, so it is
  // reported as damaged rather than as no workbook.
  const std::string whole = testsupport::ReadFile(Built(WorkbookBuilder().Sheet("A", {{1}})));
  // The out-of-range references lie one step past the sheet's edge: XFE is column 16385 where XFD,
  // 16384, is the last, and row 1048577 follows the last row, 1048576. A reason ending in an open
  // bracket leaves the detail after it unchecked.
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {Written(RandomBytes(4096)), "it is no .xlsx, .xlsm, .xlsb or .xls workbook."},
      {Written("Region\tItem\r\nREG1\tCOAL\r\n"), "it is no .xlsx, .xlsm, .xlsb or .xls workbook."},
      {Written(""), "it is no .xlsx, .xlsm, .xlsb or .xls workbook."},
      {dir_.File("missing.xlsx"), "it cannot be opened (No such file or directory)."},
      {Written(whole.substr(0, whole.size() / 2)), "the archive is damaged ("},
      {Built(WorkbookBuilder().Sheet("A", {{1}}).Sheet("B", {{2}}).WithoutPart(WorkbookBuilder::SheetPart(2))),
       "the part xl/worksheets/sheet2.xml of sheet B is missing."},
      {Built(WorkbookBuilder().Sheet("A", {{1}}).Part("_rels/.rels", docx).Part("word/document.xml", "<document/>")),
       "it holds no workbook (word/document.xml)."},
      {Built(WorkbookBuilder().Sheet("A", {{1}}).Part("_rels/.rels", binaryWithoutItsPart)),
       "the part xl/workbook.bin is missing."},
      {Built(WorkbookBuilder().Sheet("A", {{1}}).WithoutPart("_rels/.rels")), "it holds no workbook (no _rels/.rels)."},
      {Built(WorkbookBuilder().Sheet("A", {{1}}).Encrypted(WorkbookBuilder::SheetPart(1))), "it is encrypted."},
      {Written(encryptedPackage), "it is encrypted."},
      {Built(WorkbookBuilder().SheetXml("S", "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")),
       "sheet S has a cell reference outside the worksheet (XFE1)."},
      {Built(WorkbookBuilder().SheetXml("S", "<row r=\"1048577\"><c><v>1</v></c></row>")),
       "sheet S has a cell reference outside the worksheet (1048577)."},
      {Built(WorkbookBuilder().SheetXml("S", "<row r=\"1\"><c r=\"1A\"><v>1</v></c></row>")),
       "sheet S has a malformed cell reference (1A)."},
      {Built(WorkbookBuilder().SheetXml("S", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>4</v></c></row>")),
       "sheet S refers to a shared string that is missing (4)."},
      {Built(WorkbookBuilder().SheetXml("S", "<row r=\"1\"><c r=\"A1\"><v>1</v></c>")),
       "the part xl/worksheets/sheet1.xml is damaged ("},
  };
  for (const auto& c : cases) {
    const std::string message = Refusal(c.path);
    // Finding the text at position 0 makes this a test of how the message starts.
    EXPECT_EQ(message.rfind("The workbook " + c.path + " cannot be read: " + c.reason, 0), 0u) << message;
  }
}

TEST_F(Refusals, PastALimitTheWorkbookIsTooLarge) {
  // 16 MiB of blanks inflated from a few KiB: refused at the limit, long before its end.
  const std::string bomb = Built(WorkbookBuilder().SheetXml("S", std::string(16 << 20, ' ')));
  // Either sheet's 60000 blanks would fit in the 100000 bytes allowed below; the two together,
  // 120000, do not.
  const std::string twoSheets = Built(WorkbookBuilder().SheetXml("A", std::string(60000, ' ')).SheetXml("B", std::string(60000, ' ')));
  // Only 6 cells are filled, but the used range is 3 rows by 4 columns, 12 cells, which passes the
  // limit of 10: the range counts, not the filled cells.
  const std::string wide = Built(WorkbookBuilder().Sheet("S", {{1, 2, 3, 4}, {1}, {1}}));

  workbook::Limits partLimit;
  partLimit.partBytes = 64 << 10;
  workbook::Limits bookLimit;
  bookLimit.workbookBytes = 100000;
  workbook::Limits entryLimit;
  entryLimit.entries = 3;
  workbook::Limits cellLimit;
  cellLimit.cells = 10;
  const struct {
    std::string path;
    workbook::Limits limits;
    std::string limit;
  } cases[] = {
      {bomb, partLimit, "the part xl/worksheets/sheet1.xml inflates to more than 64 KiB"},
      {twoSheets, bookLimit, "its parts inflate to more than 100000 bytes in all"},
      {wide, entryLimit, "more than 3 entries in its archive"},
      {wide, cellLimit, "a used range of more than 10 cells"},
  };
  for (const auto& c : cases) {
    // The time limit guards against a reader that finds the excess only after doing all the work.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Refusal(c.path, c.limits), "The workbook " + c.path + " is too large to read: " + c.limit);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.limit;
  }
  // Under the default limits the same file reads, so its refusals above came from the lowered
  // limits alone.
  EXPECT_EQ(Refusal(wide, {}), "read");
}

}  // namespace
