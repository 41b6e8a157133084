// The command engine of the system table update: every command, every log line with its kind and
// row, and the summary.

#include "newdb/system_table_update.h"
#include "support/query_rows.h"
#include "zor_update_test.h"

namespace {

using testsupport::BookCell;
using testsupport::BookRow;
using testsupport::QueryRows;

struct Case {
  const char* what;
  std::vector<BookRow> rows;
  std::string log;
  std::string rowsAfter;  // the rows of tblKeys, "name code flag note ratio|..."; "" unchanged
  newdb::UpdateCounts counts;
};

class SystemTableUpdate : public ::testing::Test {
 protected:
  void SetUp() override { newdbtest::AddKeysTable(model.Db()); }
  std::string KeyRows() {
    std::string text;
    for (const auto& row : QueryRows(model.Db(), "SELECT Name, Code, Flag, Note, Ratio FROM tblKeys ORDER BY Code, Name"))
      text += (text.empty() ? "" : "|") + row[0] + " " + row[1] + " " + row[2] + " " + row[3] + " " + row[4];
    return text;
  }
  // Each case on the table as the fixture made it.
  void Run(const std::vector<Case>& cases) {
    const std::string before = KeyRows();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      dao::TransactionGuard undone(model.Db());
      const workbook::Sheet sheet = newdbtest::SheetOf(c.rows);
      newdb::SystemTableUpdate update(model.Db(), sheet);
      update.ProcessCommands();
      EXPECT_EQ(update.LogText(), c.log);
      EXPECT_EQ(KeyRows(), c.rowsAfter.empty() ? before : c.rowsAfter);
      const newdb::UpdateCounts& counts = update.Counts();
      EXPECT_EQ(counts.errors, c.counts.errors);
      EXPECT_EQ(counts.warnings, c.counts.warnings);
      EXPECT_EQ(counts.operations, c.counts.operations);
      EXPECT_EQ(counts.added, c.counts.added);
      EXPECT_EQ(counts.edited, c.counts.edited);
      EXPECT_EQ(counts.renamed, c.counts.renamed);
    }
  }

  testsupport::ModelFixture model;
};

const std::string kBefore = "alpha 1 1 first 1.5|beta 2 0 second 2.5|O'Neil 3 0 third <null>";

TEST_F(SystemTableUpdate, CommandWordsAndTheEndOfTheCommands) {
  Run({
      {"an empty A1 runs nothing", {{}, {"AddNew", "tblKeys"}}, "", "", {}},
      {"other letter case and a trailing blank are no commands",
       {{"addnew", "tblKeys"}, {}, {"AddNew ", "tblKeys"}, {}},
       "Error in row 1: Invalid Command.  Found 'addnew'. Must be AddNew or Edit or Rename.\n"
       "Error in row 3: Invalid Command.  Found 'AddNew '. Must be AddNew or Edit or Rename.\n",
       "",
       {.errors = 2}},
  });
}

TEST_F(SystemTableUpdate, AddNew) {
  const BookRow delta = {{}, {}, "delta", 4, true, "fourth", 4.5};
  Run({
      {"a new record", {{"AddNew", "tblKeys"}, delta},
       "Update Operation in row 1: Add new record to table tblKeys.\n",
       kBefore + "|delta 4 1 fourth 4.5",
       {.operations = 1, .added = 1}},
      {"an existing key counts without a warning", {{"AddNew", "tblKeys"}, {{}, {}, "alpha", 1, false, "other"}},
       "Update Operation in row 1: Add new record to table tblKeys.\n", "", {.operations = 1, .added = 1}},
      {"no table", {{"AddNew"}, delta}, "Error in row 1: Missing table for AddNew. Skipping over row 2.\n", "",
       {.errors = 1}},
      {"an unknown table", {{"AddNew", "tblNone"}, delta},
       "Update Operation in row 1: Add new record to table tblNone.\n"
       "Error in row 1: Could not open table 'tblNone' for AddNew. Skipping over row 2.\n",
       "", {.errors = 1, .operations = 1}},
      {"a field refusing its value", {{"AddNew", "tblKeys"}, {{}, {}, "delta", "four", true, "fourth"}},
       "Update Operation in row 1: Add new record to table tblKeys.\n"
       "Error in row 2: Error in inserting value in field 'Code' of table 'tblKeys'. Error 13 - Type mismatch\n"
       "Error in row 2: Error inserting values in fields for table 'tblKeys'. Error 13 - Type mismatch\n",
       "", {.errors = 2, .operations = 1}},
      {"text right after the last field", {{"AddNew", "tblKeys"}, {{}, {}, "delta", 4, true, "fourth", 4.5, {}, "x"}},
       "Update Operation in row 1: Add new record to table tblKeys.\n"
       "Error in row 2: Too many fields in AddNew for table 'tblKeys'.\n",
       "", {.errors = 1, .operations = 1}},
      {"text four cells after it is not looked at",
       {{"AddNew", "tblKeys"}, {{}, {}, "delta", 4, true, "fourth", 4.5, {}, {}, {}, {}, "x"}},
       "Update Operation in row 1: Add new record to table tblKeys.\n", kBefore + "|delta 4 1 fourth 4.5",
       {.operations = 1, .added = 1}},
      {"a required number left empty", {{"AddNew", "tblKeys"}, {{}, {}, "delta", {}, true, "fourth"}},
       "Update Operation in row 1: Add new record to table tblKeys.\n"
       "Warning in row 2: Could not add new record to table 'tblKeys'. Error 3314 - NOT NULL constraint failed: "
       "tblKeys.Code\n",
       "", {.warnings = 1, .operations = 1}},
  });
}

TEST_F(SystemTableUpdate, EditAndRename) {
  const BookRow alphaKeys = {"Edit", "tblKeys", "Name", "alpha", "Code", 1};
  const auto renamed = [](BookRow row) {
    row[0] = "Rename";
    return row;
  };
  const std::string editAlpha =
      "Update Operation in row 1: Edit record in table tblKeys for which field(s) Name+Code has/have value(s) "
      "'alpha+1'.\n";
  Run({
      {"an empty cell gives Null, the empty text in a required text field",
       {alphaKeys, {{}, {}, "alpha", 1, false, {}, {}}}, editAlpha,
       "alpha 1 0  <null>|beta 2 0 second 2.5|O'Neil 3 0 third <null>", {.operations = 1, .edited = 1}},
      {"a key changed by Edit", {alphaKeys, {{}, {}, "alpha", 5, true, "first"}},
       editAlpha + "Error in row 2: Attempt to change 'Code' for table 'tblKeys' not allowed in Edit mode.\n", "",
       {.errors = 1, .operations = 1}},
      {"the same rows as Rename", {renamed(alphaKeys), {{}, {}, "alpha", 5, true, "first"}},
       "Update Operation in row 1: Rename record in table tblKeys for which field(s) Name+Code has/have value(s) "
       "'alpha+1'.\n",
       "beta 2 0 second 2.5|O'Neil 3 0 third <null>|alpha 5 1 first <null>", {.operations = 1, .renamed = 1}},
      {"a key in another letter case is found but refused",
       {{"Edit", "tblKeys", "Name", "ALPHA"}, {{}, {}, "alpha", 1, true, "first"}},
       "Update Operation in row 1: Edit record in table tblKeys for which field(s) Name has/have value(s) 'ALPHA'.\n"
       "Error in row 2: Attempt to change 'Name' for table 'tblKeys' not allowed in Edit mode.\n",
       "", {.errors = 1, .operations = 1}},
      {"a Yes/No key True", {{"Edit", "tblKeys", "Flag", true}, {{}, {}, "alpha", 1, true, "flagged"}},
       "Update Operation in row 1: Edit record in table tblKeys for which field(s) Flag has/have value(s) 'True'.\n",
       "alpha 1 1 flagged <null>|beta 2 0 second 2.5|O'Neil 3 0 third <null>",
       {.operations = 1, .edited = 1}},
      {"a Yes/No key False edits the first record that has it",
       {{"Edit", "tblKeys", "Flag", "False", "Code", 3}, {{}, {}, "O'Neil", 3, false, "cleared"}},
       "Update Operation in row 1: Edit record in table tblKeys for which field(s) Flag+Code has/have value(s) "
       "'False+3'.\n",
       "alpha 1 1 first 1.5|beta 2 0 second 2.5|O'Neil 3 0 cleared <null>", {.operations = 1, .edited = 1}},
      {"a Long key takes the leading number", {{"Rename", "tblKeys", "Code", "2abc"}, {{}, {}, "beta", 12, false, "b"}},
       "Update Operation in row 1: Rename record in table tblKeys for which field(s) Code has/have value(s) '2abc'.\n",
       "alpha 1 1 first 1.5|O'Neil 3 0 third <null>|beta 12 0 b <null>", {.operations = 1, .renamed = 1}},
      {"a key with an apostrophe", {{"Edit", "tblKeys", "Name", "O'Neil"}, {{}, {}, "O'Neil", 3, true, "t", 7}},
       "Update Operation in row 1: Edit record in table tblKeys for which field(s) Name has/have value(s) "
       "'O'Neil'.\n",
       "alpha 1 1 first 1.5|beta 2 0 second 2.5|O'Neil 3 1 t 7.0", {.operations = 1, .edited = 1}},
      {"a cell with LF and one with CR LF", {alphaKeys, {{}, {}, "alpha", 1, true, "a\nb", {}, {}}},
       editAlpha, "alpha 1 1 a\r\nb <null>|beta 2 0 second 2.5|O'Neil 3 0 third <null>",
       {.operations = 1, .edited = 1}},
      {"no such record", {{"Edit", "tblKeys", "Name", "zeta"}, {{}, {}, "zeta"}},
       "Update Operation in row 1: Edit record in table tblKeys for which field(s) Name has/have value(s) 'zeta'.\n"
       "Warning in row 1: There is no record in table tblKeys for which field(s) Name has/have value(s) 'zeta' for "
       "Edit. Skipping over row 2.\n",
       "", {.warnings = 1, .operations = 1}},
      {"an unknown table", {{"Edit", "tblNone", "Name", "alpha"}, {}},
       "Update Operation in row 1: Edit record in table tblNone for which field(s) Name has/have value(s) 'alpha'.\n"
       "Error in row 1: Could not open table 'tblNone' for Edit. Skipping over row 2.\n",
       "", {.errors = 1, .operations = 1}},
      {"an unknown key field", {{"Rename", "tblKeys", "Nom", "alpha"}, {}},
       "Update Operation in row 1: Rename record in table tblKeys for which field(s) Nom has/have value(s) "
       "'alpha'.\n"
       "Error in row 1: Could not open table 'tblKeys' for Rename. Skipping over row 2.\n",
       "", {.errors = 1, .operations = 1}},
      {"a key of another type", {{"Edit", "tblKeys", "Ratio", 1.5}, {}},
       "Update Operation in row 1: Edit record in table tblKeys for which field(s) Ratio has/have value(s) '1.5'.\n"
       "Error in row 1: Could not open table 'tblKeys' for Edit because Key Ratio is neither Text nor Integer nor "
       "Boolean.\n",
       "", {.errors = 1, .operations = 1}},
      {"a field refusing its value", {alphaKeys, {{}, {}, "alpha", 1, "yes?", "first"}},
       editAlpha +
           "Error in row 2: Error editing value in field 'Flag' of table 'tblKeys'. Error 13 - Type mismatch\n"
           "Error in row 2: Error editing values in fields of table 'tblKeys'. Error 13 - Type mismatch\n",
       "", {.errors = 2, .operations = 1}},
      {"text right after the last field", {alphaKeys, {{}, {}, "alpha", 1, true, "first", 1.5, {}, {}, "x"}},
       editAlpha + "Error in row 2: Too many fields in Edit for table 'tblKeys'.\n", "", {.errors = 1, .operations = 1}},
      {"a Rename onto an existing key", {renamed(alphaKeys), {{}, {}, "beta", 2, true, "first"}},
       "Update Operation in row 1: Rename record in table tblKeys for which field(s) Name+Code has/have value(s) "
       "'alpha+1'.\n"
       "Error in row 2: Could not Rename record for table 'tblKeys'.\n",
       "", {.errors = 1, .operations = 1}},
  });
}

TEST_F(SystemTableUpdate, MissingPartsOfTheCommandRow) {
  BookRow eleven = {"Edit", "tblKeys"};
  for (int pair = 1; pair <= 11; ++pair) {
    eleven.push_back("Name");
    eleven.push_back("alpha");
  }
  Run({
      {"no table", {{"Edit"}, {}}, "Error in row 1: Missing table entry for Edit. Skipping over row 2.\n", "",
       {.errors = 1}},
      {"no key", {{"Rename", "tblKeys"}, {}},
       "Error in row 1: Missing 'key' entry for Rename. Skipping over row 2.\n", "", {.errors = 1}},
      {"no first value", {{"Edit", "tblKeys", "Name"}, {}},
       "Error in row 1: Missing 'value(1)' entry for Edit. Skipping over row 2.\n", "", {.errors = 1}},
      {"no second value", {{"Edit", "tblKeys", "Name", "alpha", "Code"}, {}},
       "Error in row 1: Missing 'value(2)' entry for Edit. Skipping over row 2.\n", "", {.errors = 1}},
      {"an eleventh pair", {eleven, {}},
       "Error in row 1: More than 10 key pairs for Edit. Skipping over row 2.\n", "", {.errors = 1}},
  });
}

TEST_F(SystemTableUpdate, NumbersIntoADateFieldAreSerialDatesAndTextsKeepTheirCarriageReturns) {
  const workbook::Sheet sheet = newdbtest::SheetOf({{"AddNew", "tblKeys"},
                                                    {{}, {}, "d1", 4, true, "a\r\nb", {}, 43831.5},
                                                    {"AddNew", "tblKeys"},
                                                    {{}, {}, "d2", 5, true, "a\rb", {}, 61}});
  newdb::SystemTableUpdate update(model.Db(), sheet);
  update.ProcessCommands();
  EXPECT_EQ(update.Counts().added, 2);
  EXPECT_EQ(QueryRows(model.Db(), "SELECT Note, Stamp FROM tblKeys WHERE Code >= 4 ORDER BY Code"),
            (std::vector<testsupport::TextRow>{{"a\r\nb", "2020-01-01 12:00:00"}, {"a\rb", "1900-03-01 00:00:00"}}));
}

TEST(UpdateSummary, TellsTheCountsAndOffersTheLog) {
  EXPECT_EQ(newdb::UpdateSummaryText({.added = 2, .edited = 1}, 6),
            "Update Completed.\r\n\r\n    Last record found on row: 6\r\n\r\n"
            "    2 record(s) added/already present\r\n    1 record(s) edited\r\n    0 record(s) renamed\r\n"
            "    0 warnings found\r\n    0 error(s) found\r\n\r\n"
            "Do you wish to view the file UpdateSystemTables.log?");
  EXPECT_EQ(newdb::UpdateSummaryDefaultButton({.added = 2}), 2);
  for (const newdb::UpdateCounts& findings : {newdb::UpdateCounts{.errors = 1}, newdb::UpdateCounts{.warnings = 1}}) {
    EXPECT_TRUE(newdb::UpdateSummaryText(findings, 2).ends_with("Do you wish to view the Error/Warning messages?"));
    EXPECT_EQ(newdb::UpdateSummaryDefaultButton(findings), 1);
  }
}

}  // namespace
