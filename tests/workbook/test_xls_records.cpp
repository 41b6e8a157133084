// .xls workbooks built record by record, for what LibreOffice never writes: damaged cells and text
// tables, BIFF5 workbooks and workbook streams small enough for the compound file's mini stream.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/workbook/workbook.h"
#include "compound_file_bytes.h"
#include "sheet_grid.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"

namespace {

using namespace workbook_testing;

// The low half goes first, as the records hold it: 1.5 has the bits 0x3FF8000000000000 and becomes
// U32(0) + U32(0x3FF80000).
std::string F64(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  return U32(static_cast<std::uint32_t>(bits)) + U32(static_cast<std::uint32_t>(bits >> 32));
}
// The length is taken from the data, so a record built here is consistent in itself. A test that
// needs a wrong length patches the finished bytes. The field has 16 bits, so the data must stay
// below 65536 bytes.
std::string Record(unsigned id, const std::string& data) {
  return U16(id) + U16(static_cast<unsigned>(data.size())) + data;
}
// A BIFF8 text of one-byte characters with a 16-bit count (an 8-bit one for sheet names).
std::string Text8(const std::string& text, bool shortCount = false) {
  return (shortCount ? std::string(1, static_cast<char>(text.size())) : U16(static_cast<unsigned>(text.size()))) +
         std::string(1, '\0') + text;
}
// Row and column count from 0, unlike in Sheet::At, so A1 is (0, 0). The third field is the cell's
// format index, left at 0.
std::string Cell(unsigned id, unsigned row, unsigned column, const std::string& rest) {
  return Record(id, U16(row) + U16(column) + U16(0) + rest);
}
// A formula whose stored result is `result` (8 bytes); its tokens are left out, as no reader
// looks at them.
std::string Formula(unsigned row, unsigned column, const std::string& result) {
  return Cell(0x0006, row, column, result + U16(0) + U32(0) + U16(0));
}
// The stored result of a formula of another kind than a number: 0 text, 1 Boolean, 2 error.
std::string Special(unsigned kind, unsigned value = 0) { return U16(kind) + U16(value) + U16(0) + U16(0xFFFF); }

struct BiffSheet {
  std::string name;
  // Holds the cell records alone; WorkbookStream puts the opening and closing records around them.
  std::string records;
  bool hidden = false;
};

// A workbook stream: the globals with the sheets' BOUNDSHEET records pointing at their records.
std::string WorkbookStream(unsigned version, const std::string& globals, const std::vector<BiffSheet>& sheets) {
  // The filler brings the data to the length of the version: 2 + 2 + 12 = 16 bytes in BIFF8 and 2
  // + 2 + 4 = 8 in BIFF5. 0x0005 marks the globals, 0x0010 below a worksheet.
  const std::string bof = Record(0x0809, U16(version) + U16(0x0005) + std::string(version == 0x0600 ? 12 : 4, '\0'));
  const std::string sheetBof =
      Record(0x0809, U16(version) + U16(0x0010) + std::string(version == 0x0600 ? 12 : 4, '\0'));
  // Each BOUNDSHEET holds its sheet's offset from the start of the stream, and the sheets follow
  // all of these records. Their total size must therefore be known before the first one is
  // written.
  std::size_t boundSize = 0;
  // 4 bytes of record header, 6 of offset and flags, then the name with its length byte and, in
  // BIFF8, one more byte for its flags. A BIFF8 sheet "S" takes 4 + 6 + 2 + 1 = 13. This sum must
  // follow any change to the record built below, or the offsets go wrong.
  for (const BiffSheet& sheet : sheets) boundSize += 4 + 6 + (version == 0x0600 ? 2 : 1) + sheet.name.size();
  // The last 4 bytes are the empty record that closes the globals. With no further globals and the
  // one BIFF8 sheet "S", its records start at 20 + 0 + 13 + 4 = 37.
  std::size_t offset = bof.size() + globals.size() + boundSize + 4;
  std::string bound, bodies;
  for (const BiffSheet& sheet : sheets) {
    const std::string body = sheetBof + sheet.records + Record(0x000A, "");
    const std::string& name = sheet.name;
    bound += Record(
        0x0085, U32(static_cast<std::uint32_t>(offset)) + U16(sheet.hidden ? 1 : 0) +
                    (version == 0x0600 ? Text8(name, true) : std::string(1, static_cast<char>(name.size())) + name));
    // The bodies are joined in the order of their BOUNDSHEET records, so the next sheet starts
    // where this one ends.
    offset += body.size();
    bodies += body;
  }
  return bof + globals + bound + Record(0x000A, "") + bodies;
}

// Returns the path, so that a call can stand directly inside workbook::Open.
std::string Save(const testsupport::TempDir& dir, const std::string& name, const std::string& bytes) {
  const std::string path = dir.File(name);
  testsupport::WriteFile(path, bytes);
  return path;
}

TEST(XlsRecords, EachCellRecordIsReadAndACellThatCannotBeIsNamedWithItsReason) {
  // The table of texts says three, but holds two.
  const std::string texts = Record(0x00FC, U32(3) + U32(3) + Text8("alpha") + Text8("beta"));
  // A LABEL whose text goes on in a CONTINUE record in two-byte characters.
  const std::string split = Record(0x0204, U16(5) + U16(0) + U16(0) + U16(5) + std::string(1, '\0') + "ab") +
                            Record(0x003C, std::string(1, '\1') + U16('c') + U16('d') + U16(0xE9));
  // 0x00FD cells point into the table of texts: 0 is there, 2 is counted but absent, 7 is beyond
  // the count. A formula with a text result needs a 0x0207 record after it; the first has a number
  // cell there instead, the second has its text behind a 0x04BC record, which must not end the
  // search. In the packed numbers bit 1 marks an integer and bit 0 a division by 100, so 123 << 2
  // | 3 is 1.23. The 0x00BD record holds two such numbers, for columns 2 to 3.
  const std::string cells =
      Cell(0x00FD, 0, 0, U32(0)) + Cell(0x00FD, 0, 1, U32(2)) + Cell(0x00FD, 0, 2, U32(7)) + Formula(1, 0, Special(0)) +
      Cell(0x0203, 1, 1, F64(1.5)) +  // the text result never comes
      Formula(1, 2, Special(0)) + Record(0x04BC, std::string(8, '\0')) + Record(0x0207, Text8("late")) +
      Cell(0x027E, 2, 0, U32(7 << 2 | 2)) + Cell(0x027E, 2, 1, U32(123 << 2 | 3)) +
      Record(0x00BD, U16(2) + U16(2) + U16(0) + U32(1 << 2 | 2) + U16(0) + U32(2 << 2 | 2) + U16(3)) +
      Cell(0x0205, 3, 0, "\x2A\x01") + Cell(0x0205, 3, 1, std::string("\x01\x00", 2)) + Cell(0x0205, 3, 2, "\x99\x01") +
      Formula(3, 3, Special(1, 1)) + Formula(3, 4, Special(2, 0x07)) + Formula(3, 5, F64(-2.25)) +
      Cell(0x0203, 4, 0, U32(0)) + split;
  testsupport::TempDir dir;
  const std::string path =
      Save(dir, "cells.xls",
           CompoundFile("Workbook",
                        WorkbookStream(0x0600, texts, {{"Cells", cells}, {"Other", Cell(0x0203, 0, 0, F64(9))}})));
  auto book = workbook::Open(path);
  ASSERT_EQ(book->Sheets().size(), 2u);
  const workbook::Sheet sheet = book->ReadSheet(0);
  // Cells that cannot be read appear as #VALUE!, and a leading apostrophe marks a text. The rows
  // are padded to six columns because row 4 reaches F. The last text joins "ab" from its own
  // record with "cdé" from the CONTINUE record.
  EXPECT_EQ(GridOf(sheet), (Grid{{"'alpha", "#VALUE!", "#VALUE!", "", "", ""},
                                 {"#VALUE!", "1.5", "'late", "", "", ""},
                                 {"7", "1.23", "1", "2", "", ""},
                                 {"#N/A", "True", "#VALUE!", "True", "#DIV/0!", "-2.25"},
                                 {"#VALUE!", "", "", "", "", ""},
                                 {"'abcd\xC3\xA9", "", "", "", "", ""}}));
  std::vector<std::string> unread;
  for (const auto& cell : sheet.Unread())
    unread.push_back(testsupport::CellName(cell.row, cell.column) + ": " + cell.reason);
  // Places and numbers in the reasons count from 1: the stored index 7 is reported as text 8. The
  // number in A5 has 4 of its 8 bytes, so its place is known but not its value.
  EXPECT_EQ(unread,
            (std::vector<std::string>{
                "B1: the workbook's table of texts cannot be read past text 2 (a record ends before its fields)",
                "C1: it names text 8 of a table of 3",
                "A2: the text result of its formula is missing",
                "C4: its error value has the unknown code 153",
                "A5: its record is damaged: a record ends before its fields",
            }));
  // Damaged cells in the first sheet don't keep the second from being read.
  EXPECT_EQ(GridOf(book->ReadSheet(1)), (Grid{{"9"}}));
  // The first row read alone is as wide as its own last value, three columns, not the six of the
  // whole sheet.
  EXPECT_EQ(GridOf(book->ReadFirstRow(0)), (Grid{{"'alpha", "#VALUE!", "#VALUE!"}}));
}

TEST(XlsRecords, ABiff5WorkbookReadsItsTextsInItsCodePage) {
  // Streams below 4096 bytes go into the mini stream, so 5000 bytes of filler force this one into
  // ordinary sectors. Its record id is one the reader has no use for, so it must also be skipped
  // without a note.
  const std::string filler = Record(0x1234, std::string(5000, 'x'));  // past the mini stream's size
  // BIFF5 texts have no flags byte after their length, so these are joined by hand and Text8 is
  // not used. The second sheet has no records of its own and is there for its hidden flag.
  const auto book = [&](unsigned codePage, const std::string& name, const std::string& text) {
    const std::string globals = Record(0x0042, U16(codePage)) + filler;
    const std::string cells =
        Cell(0x0204, 0, 0, U16(static_cast<unsigned>(text.size())) + text) + Cell(0x0203, 0, 1, F64(2));
    return CompoundFile("Book", WorkbookStream(0x0500, globals, {{name, cells}, {"Hidden", "", true}}));
  };
  const struct {
    unsigned codePage;
    std::string name, text;  // as the file holds them
    std::string nameRead, textRead;
    // Stays empty when the code page is known. For 4711 the texts are still read, as Windows-1252,
    // and the substitution is reported here.
    std::vector<std::string> notes;
  } cases[] = {
      {1252, "Bl\xE4tter", "\x80uro", "Bl\xC3\xA4tter", "\xE2\x82\xACuro", {}},
      {1251, "\xCB\xE8\xF1\xF2", "\xCF\xF0\xE8\xE2\xE5\xF2", "\xD0\x9B\xD0\xB8\xD1\x81\xD1\x82",
       "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", {}},
      {1250, "\x8Alo", "\xB9\xE8", "\xC5\xA0lo", "\xC4\x85\xC4\x8D", {}},
      // Two bytes a character: the count is of bytes.
      {932, "\x93\xFA\x96\x7B", "\x83\x65\x83\x58\x83\x67", "\xE6\x97\xA5\xE6\x9C\xAC",
       "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88", {}},
      {10007, "\x8F\xE0", "\xE4\xE0", "\xD0\x9F\xD0\xB0", "\xD0\xB4\xD0\xB0", {}},
      {32768, "Caf\x8E", "\xA5", "Caf\xC3\xA9", "\xE2\x80\xA2", {}},
      {4711, "Bl\xE4tter", "\x80uro", "Bl\xC3\xA4tter", "\xE2\x82\xACuro",
       {"Texts of this .xls workbook are in code page 4711; they are read as Windows-1252."}},
  };
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    auto read = workbook::Open(Save(dir, std::to_string(c.codePage) + ".xls", book(c.codePage, c.name, c.text)));
    ASSERT_EQ(read->Sheets().size(), 2u);
    EXPECT_EQ(read->Sheets()[0].name, c.nameRead);
    EXPECT_FALSE(read->Sheets()[0].hidden);
    EXPECT_TRUE(read->Sheets()[1].hidden);
    // In code page 932 the three characters of the text take six bytes, and the count in the cell
    // is 6. A reader taking it for characters would run on into the next record.
    EXPECT_EQ(GridOf(read->ReadSheet(0)), (Grid{{"'" + c.textRead, "2"}}));
    EXPECT_EQ(read->Notes(), c.notes);
  }
}

TEST(XlsRecords, TheActiveSheetIsTheFirstWindowsTabAmongTheWorksheets) {
  // The tab index stands behind ten bytes of window position, size and options, which are left at
  // zero.
  const auto window = [](unsigned tab) {
    return Record(0x003D, std::string(10, '\0') + U16(tab) + U16(0) + U16(1) + U16(600));
  };
  const std::vector<BiffSheet> sheets = {{"First", Cell(0x0203, 0, 0, F64(1))}, {"Second", Cell(0x0203, 0, 0, F64(2))}};
  testsupport::TempDir dir;
  const struct {
    const char* what;
    std::string globals;
    // With two windows the first decides, so window(1) + window(0) gives 1. Tab 5 of a two-sheet
    // book falls back to 0, and without a note.
    int active;
  } cases[] = {{"no window", "", 0}, {"the second sheet", window(1) + window(0), 1}, {"a tab past the last", window(5), 0}};
  for (const auto& c : cases) {
    auto book = workbook::Open(Save(dir, "active.xls", CompoundFile("Workbook", WorkbookStream(0x0600, c.globals, sheets))));
    EXPECT_EQ(book->ActiveSheet(), c.active) << c.what;
    EXPECT_TRUE(book->Notes().empty()) << c.what;
  }
}

TEST(XlsRecords, ADamagedFileIsRefusedWithItsReason) {
  const std::string sound = CompoundFile("Workbook", WorkbookStream(0x0600, "", {{"S", Cell(0x0203, 0, 0, F64(1))}}));
  std::string loop = sound;  // the directory's sector chain points back at itself
  // The sector table follows the 512-byte header, with 4 bytes an entry. Entry 1 now names sector
  // 1 as its own successor, so a reader that merely follows the chain would not come to an end.
  loop.replace(512 + 4, 4, U32(1));
  std::string cutSheet = sound;  // the sheet's NUMBER record says more bytes than the stream holds
  // Looks for the record's header: the id and the length 14, made of 2 bytes each for row, column
  // and format and 8 for the value.
  const auto number = cutSheet.find(U16(0x0203) + U16(14));
  // Without this stop, npos + 2 would wrap round to 1 and the patch would hit the file's
  // signature.
  ASSERT_NE(number, std::string::npos);
  // The length follows the 2-byte id. Only 14 bytes of data and the 4-byte closing record remain
  // in the stream, far fewer than 200.
  cutSheet.replace(number + 2, 2, U16(200));
  const struct {
    const char* name;
    std::string bytes;
    std::string message;  // from the open, or else from reading the sheet
  } cases[] = {
      {"loop", loop, "it is damaged or no .xls workbook (a sector chain is broken or runs in a loop)"},
      {"no workbook stream", CompoundFile("Other", std::string(100, 'x')),
       "it is damaged or no .xls workbook (it holds no workbook stream)"},
      {"a version before Excel 5", CompoundFile("Book", Record(0x0809, U16(0x0400) + U16(5))),
       "it is an .xls workbook of a version before Excel 5"},
      {"a cut record", cutSheet, "sheet S cannot be read: a record runs past the end of the workbook stream"},
  };
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Save(dir, "damaged.xls", c.bytes);
    try {
      // Opening and reading share one expression because the cut record shows up only when the
      // sheet is read, while the other cases fail on opening.
      workbook::Open(path)->ReadSheet(0);
      ADD_FAILURE() << "read";
    } catch (const workbook::Error& e) {
      // Description gives the reason alone; the path stands only in what().
      EXPECT_EQ(e.Description(), c.message);
    }
  }
}

}  // namespace
