/*
 * Describes small workbooks in memory, each a name paired with a builder holding its sheets. The
 * cells mix plain values with raw cell XML for formulas, errors and dates, and Repeated supplies
 * the very long texts. XlsOriginals builds the whole list afresh on each call.
 */
#include "xls_originals.h"

namespace workbook_testing {

using testsupport::BookCell;
using testsupport::WorkbookBuilder;

namespace {

// A text of that many characters (not bytes) made of the UTF-8 piece repeated.
std::string Repeated(const std::string& piece, std::size_t characters) {
  std::string text;
  // The piece must not be empty, since its size is the divisor.
  for (std::size_t count = 0, i = 0; count < characters; i = (i + 1) % piece.size()) {
    text += piece[i];
    // A character counts only at its last byte, when no continuation byte (10xxxxxx) follows
    // within the piece. The first byte of a two-byte ü adds nothing and the second adds one, so
    // the text never ends inside a character.
    const bool goesOn = i + 1 < piece.size() && (static_cast<unsigned char>(piece[i + 1]) & 0xC0) == 0x80;
    if (!goesOn) ++count;
  }
  return text;
}

// Texts longer than one record: 30,000 characters of one byte each, 20,000 of two.
std::string LongAsciiText() { return Repeated("Coal power plant, built 2030; ", 30000); }
std::string LongWideText() { return Repeated("Zürich Ελλάδα ", 20000); }

}  // namespace

std::vector<XlsOriginal> XlsOriginals() {
  // Raw text starts inside the cell's opening tag, so it gives the type attribute, if any, then
  // the closing bracket and the content, with XML escapes already in place. Each formula carries
  // its stored result, here 5.
  const BookCell numberFormula = BookCell::Raw("><f>2+3</f><v>5</v>");
  const BookCell textFormula = BookCell::Raw("t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v>");
  const BookCell boolFormula = BookCell::Raw("t=\"b\"><f>1&gt;2</f><v>0</v>");
  const BookCell errorFormula = BookCell::Raw("t=\"e\"><f>1/0</f><v>#DIV/0!</v>");
  const BookCell dateTime = BookCell::Raw("t=\"d\"><v>2021-03-04T12:00:00</v>");
  const BookCell date = BookCell::Raw("t=\"d\"><v>1999-12-31</v>");
  // The same noon appears in "kinds" and "dates1904" because its serial depends on the date
  // system: 44259.5 counted from 1900, 42797.5 from 1904. In "long", short cells and a second
  // sheet follow the long texts, so a reader that loses its place there misses them.
  return {
      {"kinds", WorkbookBuilder()
                    .Sheet("Values",
                           {
                               {"TS DATA", "REG1,REG2", 2020, 2030},
                               {"Coal", 0.1, -2.5e-7, 2e20},
                               {"Zürich Ελλάδα", "two\nlines", 123456789, 1.0 / 3},
                               {},
                               {true, false, BookCell::Error("#N/A"), "after the gap"},
                               {numberFormula, textFormula, boolFormula, errorFormula},
                               {dateTime, date},
                           })
                    .Sheet("Hidden", {{"hidden sheet"}}, "hidden")
                    .Sheet("Empty", {})},
      {"dates1904", WorkbookBuilder().Date1904().Sheet("D", {{BookCell::Raw("t=\"d\"><v>2021-03-04T12:00:00</v>"), 7}})},
      {"long", WorkbookBuilder()
                   .Sheet("Long", {{"DESC", LongAsciiText()}, {"WIDE", LongWideText()}, {"after", 3}})
                   .Sheet("Next", {{"still read"}})},
      {"import_values",
       WorkbookBuilder()
           .Sheet("Notes", {{"Notes", LongAsciiText()}})
           .Sheet("Data", {{"TS DATA", "REGION1"},
                           {{}, "COM_PROJ", "-", "ELC", "-", "-", "-", "-", BookCell::Raw("><f>4+0.5</f><v>4.5</v>"),
                            BookCell::Raw("t=\"str\"><f>\"7\"</f><v>7</v>"), {}, {}, {}, {}, "first\nsecond"},
                           {{}, "NCAP_TLIFE", "PP1", "-", "-", "-", "-", "-", errorFormula, 8}})},
  };
}

}  // namespace workbook_testing
