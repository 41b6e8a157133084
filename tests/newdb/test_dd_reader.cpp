// Reading data dictionary files: the forms other front ends write, and what stops a read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "newdb/dd_reader.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

using newdb::dd::Data;
using newdb::dd::Entry;
using newdb::dd::SymbolKind;

// The entries of a symbol as "TUPLE=value" (parameters) or "TUPLE 'text'" (sets).
std::vector<std::string> Shown(const Data& data, const std::string& symbol) {
  std::vector<std::string> shown;
  const newdb::dd::Symbol* s = data.Find(symbol);
  // A missing symbol becomes a line of its own, so the comparison fails with a readable text and
  // no null pointer is followed.
  if (!s) return {"<no " + symbol + ">"};
  for (const Entry& e : s->Entries()) {
    std::string line = newdb::dd::JoinLabels(e.labels);
    if (s->Kind() == SymbolKind::Set) {
      if (!e.text.empty()) line += " '" + e.text + "'";
    } else {
      // The special values are shown by name, so an EPS entry reads "A=EPS" and cannot be mistaken
      // for a number such as zero.
      switch (e.value.kind) {
        case newdb::dd::Value::Kind::Number:
          // to_string writes six decimals, so 0.05 shows as 0.050000. An entry without indices has
          // no labels before the sign and shows as "=2005.000000".
          line += "=" + std::to_string(e.value.number);
          break;
        case newdb::dd::Value::Kind::Eps:
          line += "=EPS";
          break;
        case newdb::dd::Value::Kind::Inf:
          line += "=INF";
          break;
        case newdb::dd::Value::Kind::MinusInf:
          line += "=-INF";
          break;
      }
    }
    shown.push_back(line);
  }
  return shown;
}

// A ReadError is not caught here, so a text that is refused fails the calling test.
Data Read(const std::string& text) {
  Data data;
  newdb::dd::ReadText(text, "test.dd", data);
  return data;
}

// Rows look at the one symbol they name, even where the text defines more. Labels come back in
// upper case and without quotes, as with reg1.p2, which becomes REG1.P2, while texts keep their
// case. In the table with empty cells the 7 of P3 stands within the width of 2005, though not
// under its first digit, and so becomes R1.P3.UP.2005, with no entry for 2010.
TEST(DdReader, ReadsTheFormsOfDataDictionaries) {
  struct Case {
    std::string name;
    std::string text;
    std::string symbol;
    std::vector<std::string> entries;
  } cases[] = {
      {"set with domain, text and member texts",
       "SET PRC_DESC(REG,PRC) 'Process descriptions'\n/\n'REG1'.'P1' 'Plant one'\nreg1.p2 second plant\n/;\n",
       "PRC_DESC",
       {"REG1.P1 'Plant one'", "REG1.P2 'second plant'"}},
      {"parameter whose name follows on a later line",
       "PARAMETER\n\nACT_BND ' '/\n'REG1'.2005.'P1'.ANNUAL.UP 1147.069\n/;\n",
       "ACT_BND",
       {"REG1.2005.P1.ANNUAL.UP=1147.069000"}},
      {"values",
       "PARAMETER V / a EPS\nb INF\nc -INF\nd 1.5E+07\ne -3\nf +.5 /;",
       "V",
       {"A=EPS", "B=INF", "C=-INF", "D=15000000.000000", "E=-3.000000", "F=0.500000"}},
      {"a parameter without indices", "PARAMETER\nG_DYEAR ' '/\n2005\n\n/;\n", "G_DYEAR", {"=2005.000000"}},
      {"a scalar", "SCALAR DISC 'rate' / 0.05 /;", "DISC", {"=0.050000"}},
      {"entries separated by commas on one line",
       "SET DATAYEAR / 2005,2010, 2015 /;",
       "DATAYEAR",
       {"2005", "2010", "2015"}},
      {"lists over lines with blank and comment lines",
       "SET ALL_TS\n\n/\n* slices\nANNUAL\n\n s\n/;",
       "ALL_TS",
       {"ANNUAL", "S"}},
      {"a symbol in several blocks is merged",
       "SET UNITS / 'PJ' /;\nSET UNITS\n/\n'MT'\n'pj' 'Petajoules'\n/;",
       "UNITS",
       {"PJ 'Petajoules'", "MT"}},
      {"a later value replaces an earlier one",
       "PARAMETER P / 'a'.1 5 /;\nPARAMETER P / 'A'.1 6 /;",
       "P",
       {"A.1=6.000000"}},
      {"control lines and comments",
       "$ONEMPTY\n$ONEPS\n$ONWARNING\n$SET RUN_NAME 'X'\n* note\nSET CUR / 'MEuro05' /;",
       "CUR",
       {"MEURO05"}},
      {"several symbols in one statement", "SETS A / x /\n B 'text' / y, z /;", "B", {"Y", "Z"}},
      {"an empty list", "SET COM_PEAK\n/\n/;", "COM_PEAK", {}},
      {"double quotes", "SET TOP / \"REG1\".\"P1\".\"ELC\".OUT /;", "TOP", {"REG1.P1.ELC.OUT"}},
      {"blanks around the dots of a tuple", "PARAMETER P /\n  'RG'     .'P1'   . 2005     1.5\n/;", "P",
       {"RG.P1.2005=1.500000"}},
      // A table's value belongs to the column label it shares a character with; an empty cell is no entry.
      {"a table with an interpolation column and empty cells",
       "       TABLE ACT_BND\n"
       "                          0     2005            2010            \n"
       "  'R1'    .'P1'   .'UP'         1147.069        12              \n"
       "  'R1'    .'P2'   .'UP'   5                     EPS\n"
       "  'R1'    .'P3'   .'UP'           7\n"
       ";\n",
       "ACT_BND",
       {"R1.P1.UP.2005=1147.069000", "R1.P1.UP.2010=12.000000", "R1.P2.UP.0=5.000000", "R1.P2.UP.2010=EPS",
        "R1.P3.UP.2005=7.000000"}},
      {"a table with a text, comment lines and its end after the last value",
       "TABLE T(r,y) 'Costs'\n   2005   2010\n* none in 2005\nr1        2.5;\nSET A / x /;", "T",
       {"R1.2010=2.500000"}},
      {"statements after a table", "TABLE T\n   a\nx  1\n;\nSET A / y /;", "A", {"Y"}},
  };
  for (const Case& c : cases) {
    // A new object per row, because a read adds to the data it is given: entries from an earlier
    // row could otherwise merge with a symbol of the same name.
    Data data;
    try {
      newdb::dd::ReadText(c.text, "test.dd", data);
    } catch (const newdb::dd::ReadError& error) {
      // Reports the refused row by name and goes on, so one bad row does not hide the rest.
      ADD_FAILURE() << c.name << ": " << error.what();
      continue;
    }
    EXPECT_EQ(Shown(data, c.symbol), c.entries) << c.name;
  }
}

TEST(DdReader, LabelsAndNamesCompareWithoutLetterCase) {
  const Data data = Read("set Prc / 'p1', P2 /;\nparameter act_bnd / 'reg1'.2005.'p1'.annual.up 5 /;");
  ASSERT_NE(data.Find("PRC"), nullptr);
  // Compares pointers: both spellings must lead to the same stored symbol, not to two with equal
  // content.
  EXPECT_EQ(data.Find("prc"), data.Find("PRC"));
  EXPECT_EQ(data.Find("ACT_BND")->Kind(), SymbolKind::Parameter);
  // Labels are text, also where they look like numbers, so the year is passed as "2005".
  const Entry* entry = data.Find("act_bnd")->Find({"REG1", "2005", "P1", "ANNUAL", "UP"});
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->value.number, 5);
}

TEST(DdReader, RefusedFormsStopTheReadWithTheFileAndLine) {
  struct Case {
    std::string text;
    int line;
    std::string what;
  } cases[] = {
      {"SET A / x /;\nTABLE T(a,b)\n  x y\nr 1 2\n", 3, "the table T is not ended by ';'"},
      {"TABLE T\n      2005\nr  1\n;", 3, "the value '1' stands under no column label"},
      {"TABLE T\n  a\nr abc\n;", 3, "'abc' is not a value"},
      {"TABLE T;", 1, "the table T has no column labels"},
      // A file that ends inside a statement is refused at its last line, not at one after it.
      {"SET A / x /;\nTABLE NCAP_AF(REG,PRC)\n    \n", 3, "the table NCAP_AF has no column labels"},
      {"TABLE T\n  a\nr 1\n+ b\nr 2\n;", 4, "continued table headings are not read"},
      {"ALIAS (R, R2);", 1, "unexpected ALIAS"},
      {"$ONEMPTY\n$INCLUDE other.dd\n", 2, "the control line $INCLUDE is not understood"},
      {"SET A / x /;\nSET B\n/\n'y'\n\n", 3, "the list of B is not closed"},
      {"PARAMETER P\n/\n'a' abc\n/;", 3, "'abc' is not a value"},
      // Only INF and EPS are words for values; no other text is taken for a number in part or in silence.
      {"PARAMETER P / 'a' nan /;", 1, "'nan' is not a value"},
      {"PARAMETER P / 'a' infinity /;", 1, "'infinity' is not a value"},
      {"PARAMETER P / 'a' 1e309 /;", 1, "'1e309' is not a value"},
      {"PARAMETER P / 'a' &H10 /;", 1, "'&H10' is not a value"},
      {"PARAMETER P / 'a' 0x10 /;", 1, "'0x10' is not a value"},
      {"PARAMETER P / 'a' 1 2 /;", 1, "unexpected '2'"},
      {"SET A\n/\n'x.y\n/;", 3, "a quote is not closed"},
      {"SET A / x.(y,z) /;", 1, "unexpected '('"},
      {"SET A / x. /;", 1, "unexpected '/'"},
      {"SET A / x.\ny /;", 1, "a label is missing after '.'"},
      {"SET ( / x /;", 1, "a symbol name is missing before '('"},
      {"x = 5;", 1, "unexpected X"},
  };
  for (const Case& c : cases) {
    Data data;
    try {
      // The path serves as a name in the error and no file is opened; the text comes from the row.
      newdb::dd::ReadText(c.text, "/models/base.dd", data);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const newdb::dd::ReadError& error) {
      EXPECT_EQ(error.File(), "/models/base.dd");
      EXPECT_EQ(error.Line(), c.line) << c.text;
      EXPECT_EQ(std::string(error.what()), "/models/base.dd line " + std::to_string(c.line) + ": " + c.what) << c.text;
    }
  }
}

TEST(DdReader, ReadsFilesOfWindowsLineEndsAndCodePage) {
  testsupport::TempDir dir;
  // The byte E9 is é in the Windows code page 1252 and is expected back as the two UTF-8 bytes C3
  // A9. The carriage returns must not end up in a label or text.
  testsupport::WriteFile(dir.Path() / "base.dd", "SET COM_DESC\r\n/\r\n'REG1'.'ELC' 'Electricit\xe9'\r\n/;\r\n");
  Data data;
  newdb::dd::ReadFile(dir.File("base.dd"), data);
  EXPECT_EQ(Shown(data, "COM_DESC"), std::vector<std::string>{"REG1.ELC 'Electricit\xc3\xa9'"});
  try {
    newdb::dd::ReadFile(dir.File("missing.dd"), data);
    ADD_FAILURE();
  } catch (const newdb::dd::ReadError& error) {
    // A file that cannot be opened has no line to blame, so the error carries 0.
    EXPECT_EQ(error.Line(), 0);
  }
}

}  // namespace
