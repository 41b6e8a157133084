/*
 * Checks how ReadRowFields turns one sheet row into an ImportRecord: its Fields, its tab-joined
 * Text, its Count and the columns with misplaced quotes. Each sheet is built in memory with
 * SheetOf and read by row number from 1, under one of three rules for empty cells. An error value
 * in a cell either throws dao::DbError or, when a handler is passed, goes to it and then counts as
 * an empty cell.
 */
#include <gtest/gtest.h>

#include "exchange/excel_import/row_fields.h"
#include "sheet_table.h"

namespace {

using modNewImportExcel::EmptyCell;
using modNewImportExcel::ReadRowFields;
using excel_import_testing::BookCell;
using excel_import_testing::BookRow;
using excel_import_testing::SheetOf;

// Element 0 is skipped, since fields are numbered from 1. The record must have been read before,
// as begin() + 1 needs an element there.
std::vector<std::string> FieldsOf(const exchange::ImportRecord& record) {
  return std::vector<std::string>(record.Fields.begin() + 1, record.Fields.end());
}

TEST(RowFields, FieldsFromTheCellsThemselvesUnderEachRuleForEmptyCells) {
  // Fields are trimmed and unquoted while text keeps outer blanks and quotes: a cell of two blanks
  // gives an empty field but stays two blanks in text. Under EmptyField, count ends at the last
  // filled cell, so A followed by two empty ones has three fields and a count of 1. misplaced
  // lists columns from 1: a"b in column 3 and "z in column 5.
  const struct {
    const char* what;
    BookRow row;
    int lastColumn;
    EmptyCell rule;
    std::vector<std::string> fields;
    const char* text;
    int count;
    std::vector<int> misplaced;
  } cases[] = {
      {"null", {"A", BookCell(), "", "  ", "x"}, 5, EmptyCell::Null, {"A", "null", "null", "", "x"}, "A\tnull\tnull\t  \tx", 5, {}},
      {"stop", {"A", "b", BookCell(), "x"}, 4, EmptyCell::Stop, {"A", "b"}, "A\tb", 2, {}},
      {"stop at empty text", {"A", "", "x"}, 3, EmptyCell::Stop, {"A"}, "A", 1, {}},
      {"empty fields", {"A", BookCell(), "", "  ", "x"}, 5, EmptyCell::EmptyField, {"A", "", "", "", "x"}, "A\t\t\t  \tx", 5, {}},
      {"trailing empties not counted", {"A", BookCell(), " "}, 3, EmptyCell::EmptyField, {"A", "", ""}, "A\t\t ", 1, {}},
      {"an empty first cell is no null", {BookCell(), "x"}, 2, EmptyCell::Null, {"", "x"}, "\tx", 2, {}},
      {"an empty row", {}, 3, EmptyCell::Stop, {""}, "", 0, {}},
      {"beyond the row's cells", {"A"}, 3, EmptyCell::Null, {"A", "null", "null"}, "A\tnull\tnull", 3, {}},
      {"short of the row's cells", {"A", "b", "c"}, 2, EmptyCell::Null, {"A", "b"}, "A\tb", 2, {}},
      {"a number and a Boolean", {"A", 1.5, true, 0}, 4, EmptyCell::Null, {"A", "1.5", "True", "0"}, "A\t1.5\tTrue\t0", 4, {}},
      {"quotes", {" \"x\" ", "x", "a\"b", " \" y \" ", "\"z"}, 5, EmptyCell::Null, {"x", "x", "a\"b", "y", "\"z"},
       " \"x\" \tx\ta\"b\t \" y \" \t\"z", 5, {3, 5}},
      {"a TAB inside a cell", {"R1", "it\tem", "v"}, 3, EmptyCell::Null, {"R1", "it\tem", "v"}, "R1\tit\tem\tv", 3, {}},
      // An office program's re-save leaves LF where the workbench wrote CR LF.
      {"line breaks as the workbench writes them", {"R1", "one\ntwo", "a\r\nb\rc"}, 3, EmptyCell::Null,
       {"R1", "one\r\ntwo", "a\r\nb\r\nc"}, "R1\tone\r\ntwo\ta\r\nb\r\nc", 3, {}},
  };
  exchange::ImportRecord record;
  for (const auto& c : cases) {
    const auto array = SheetOf(std::vector<BookRow>{{"previous", "row", "of", "many", "fields", "x"}, c.row});
    // Leaves six fields in the shared record first, so anything the second read does not reset
    // shows up in a shorter case.
    ReadRowFields(array, 1, 6, EmptyCell::Null, record);
    ReadRowFields(array, 2, c.lastColumn, c.rule, record);
    EXPECT_EQ(FieldsOf(record), c.fields) << c.what;
    EXPECT_EQ(record.Text, c.text) << c.what;
    EXPECT_EQ(record.Count, c.count) << c.what;
    EXPECT_EQ(record.MisplacedQuotes, c.misplaced) << c.what;
  }
}

TEST(RowFields, AnErrorValueRaisesItsFailureOrIsHandedToTheReader) {
  const auto array = SheetOf(std::vector<BookRow>{{}, {}, {"R1", BookCell::Error("#N/A"), "v"}});
  exchange::ImportRecord record;
  try {
    ReadRowFields(array, 3, 3, EmptyCell::Null, record);
    FAIL() << "an error value gave a field";
  } catch (const dao::DbError& e) {
    EXPECT_EQ(e.Description(), "Cell B3 holds the error value #N/A");
  }

  const struct {
    EmptyCell rule;
    std::vector<std::string> fields;
  } cases[] = {
      {EmptyCell::Null, {"R1", "null", "v"}},
      {EmptyCell::Stop, {"R1"}},
      {EmptyCell::EmptyField, {"R1", "", "v"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> failures;
    // One failure per read is expected, also under Stop, where the error cell ends the row.
    ReadRowFields(array, 3, 3, c.rule, record, [&](const dao::DbError& e) { failures.push_back(e.Description()); });
    EXPECT_EQ(failures, std::vector<std::string>{"Cell B3 holds the error value #N/A"});
    EXPECT_EQ(FieldsOf(record), c.fields);
  }
}

}  // namespace
