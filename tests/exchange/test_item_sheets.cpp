// The item sheets read through the workbook import with the standard readers.

#include "exchange/excel_import/sheet_readers.h"
#include "support/query_rows.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using testsupport::BookRow;
using testsupport::WorkbookBuilder;

// Fixture that turns a few rows into a one-sheet workbook, imports it with the standard readers
// and reads back what reached the database. The items under test have names beginning with NEW
// because NewItems filters on that prefix; an item named otherwise could be written without
// showing up in the result.
class ItemSheets : public WorkbookImportTest {
 protected:
  DataImport::ExcelImportResult ImportSheet(const std::string& keyword, const std::string& b1,
                                            std::vector<BookRow> rows) {
    // The heading becomes record 1, so the first row a test passes is record 2. The record numbers
    // in the expected messages count this way: in {item, sets, units, sets} the second "Sets:" is
    // record 5.
    rows.insert(rows.begin(), BookRow{keyword, b1});
    WorkbookBuilder builder;
    builder.Sheet("Items", std::move(rows));
    return DataImport::ImportExcelData(prompt, TheModel(), Book(builder), options, lookups,
                                       DataImport::StandardSheetReaders());
  }
  // "<region> <component> <item>: <description>" of the items whose name begins with NEW.
  std::vector<std::string> NewItems() {
    std::vector<std::string> items;
    // Region '-' is left out, where the model keeps its time slices. The order is by region and
    // then by item, so an expected list has to name every item of REGION1 before the first one of
    // REGION2.
    for (auto row = Db().OpenReader("SELECT Region || ' ' || Component || ' ' || Item || ': ' || Description "
                                    "FROM tblITEMS WHERE substr(Item, 1, 3) = 'NEW' AND Region <> '-' ORDER BY Region, Item");
         row.Next();)
      items.push_back(row.Get(0).ToText());
    return items;
  }
  // An item without a comment reads as empty text. The query names no region, so for an item
  // written in several regions the result does not tell whose comment was found.
  std::string Comment(const std::string& item) {
    return Db().Scalar("SELECT Comment FROM tblItemsComments WHERE Item = '" + item + "'").TextOr();
  }
};

TEST_F(ItemSheets, OldLayoutGroupsFollowTheirKeywordSequence) {
  const BookRow item{"Item:", "E", "NEWE", "new energy"};
  const BookRow sets{"Sets:", "COM", "NRG"};
  const BookRow units{"Units:", "COMM=", "PJ"};
  // A case gives the rows below the heading, the lines NewItems must return and a piece of text
  // for the log. "Item:", "Sets:" and "Units:" must follow in this order and in this letter case.
  // A keyword out of turn ends the whole import, whereas a group with a text behind its
  // description, or one cut off by the end of the sheet, is refused alone.
  const struct {
    const char* name;
    std::vector<BookRow> rows;
    std::vector<std::string> written;
    // An empty text makes no demand on the log, since find() locates it at position 0 of whatever
    // the log holds.
    std::string inLog;
  } cases[] = {
      {"a whole group", {item, sets, units}, {"REGION1 E NEWE: new energy"}, ""},
      {"blanks around a keyword, comment and empty rows passed over",
       {{" Item: ", "E", "NEWE", "new energy"}, {"* note"}, {}, {"", "", "x"}, sets, units},
       {"REGION1 E NEWE: new energy"}, ""},
      {"a first Sets:", {sets, units}, {}, "Fatal error: record 2 expected to start with 'Item:'!"},
      {"Units: then Sets:", {item, sets, units, sets}, {}, "Fatal error: record 5 expected to start with 'Item:'!"},
      {"a lower-case keyword", {{"item:", "E", "NEWE", "x"}}, {}, "expected to start with 'Item:'!"},
      {"an empty first cell with text in B", {item, {"", "COM"}}, {}, "expected to start with 'Sets:'!"},
      {"a sheet ending after Sets:", {item, sets}, {},
       "Group of records (for Item NEWE in Region REGION1) incomplete at end of sheet\nSets:\tCOM\tNRG\n"},
      {"an empty description before text", {{"Item:", "E", "NEWE", "", "more"}, sets, units}, {}, "Group of records"},
      {"a blank cell after the description", {{"Item:", "E", "NEWE", "new energy", " "}, sets, units},
       {"REGION1 E NEWE: new energy"}, ""},
      // Each group stands on its own: a refused "Item:" record refuses neither the group before it
      // nor the one after it.
      {"a refused item before a correct one", {{"Item:", "E", "NEWA", "x", "y"}, sets, units,
       {"Item:", "E", "NEWB", "plain"}, sets, units}, {"REGION1 E NEWB: plain"},
       "Group of records (for Item NEWA in Region REGION1)"},
      {"an error value in the next item's record", {{"Item:", "E", "NEWA", "a"}, sets, units,
       {"Item:", "E", "NEWB", testsupport::BookCell::Error("#N/A")}, sets, units}, {"REGION1 E NEWA: a"},
       "Group of records (for Item NEWB in Region REGION1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one database. Without this, NewItems would also return what the case before
    // has written.
    Db().Execute("DELETE FROM tblITEMS WHERE substr(Item, 1, 3) = 'NEW' AND Region <> '-'");
    // The expected text itself marks a case as fatal, so a new fatal case must have "expected to
    // start" in its inLog, or no answers are queued for its boxes.
    const bool fatal = c.inLog.find("expected to start") != std::string::npos;
    prompt.Clear();
    using ui::Answer;
    // The answers have to be queued before the import starts, because the boxes open while it
    // runs. OK is meant for the warning box checked below, No for the question after it.
    if (fatal) prompt.Press(Answer::OK).Press(Answer::No);
    const auto result = ImportSheet("*** ITEMS ***", "REGION1", c.rows);
    // Both sides are booleans, so this also fails when a case that should only lose a group ends
    // as fatal.
    EXPECT_EQ(result.Outcome == "fatal", fatal) << result.Outcome << " " << result.ImportCount << " " << result.ErrorCount;
    EXPECT_EQ(NewItems(), c.written) << ImportLog();
    EXPECT_NE(ImportLog().find(c.inLog), std::string::npos) << ImportLog();
    // The record out of sequence is shown in a warning box too, as the log has it.
    if (fatal) {
      // An assertion and not an expectation, because the next lines read element 0.
      ASSERT_FALSE(prompt.Messages().empty());
      EXPECT_NE(prompt.Texts()[0].find(c.inLog), std::string::npos) << prompt.Texts()[0];
      EXPECT_TRUE(prompt.Texts()[0].ends_with("\nImport Model Data will be cancelled."));
      EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
    }
  }
}

// An error value in column A costs the group its record belongs to, and the reader goes on with the
// next "Item:" record: a group still waiting for its sets or units is refused, a complete one is
// written as it stands. The count is that of the records written.
TEST_F(ItemSheets, AnErrorValueInColumnACostsOnlyItsGroup) {
  const testsupport::BookCell kNA = testsupport::BookCell::Error("#N/A");
  const BookRow itemA{"Item:", "E", "NEWA", "a"}, sets{"Sets:", "COM", "NRG"}, units{"Units:", "COMM=", "PJ"};
  const std::vector<BookRow> groupC{{"Item:", "E", "NEWC", "c"}, sets, units};
  // Puts the complete NEWC group behind the rows of each case. Finding NEWC among the written
  // items proves that the reader picked up again at the next "Item:" after the error value.
  const auto rows = [&](std::vector<BookRow> first) {
    first.insert(first.end(), groupC.begin(), groupC.end());
    return first;
  };
  const struct {
    const char* name;
    std::vector<BookRow> rows;
    std::vector<std::string> written;
    // Records are counted, not items, and a complete group has 3. With the error in "Sets:", only
    // NEWC is good (3), and there are 2 errors because the open group is lost too. With the error
    // in an "Item:" record no group is open: 6 good and 1 bad, while the "Sets:" and "Units:" rows
    // under it count as neither. The comment line "kept" adds one more: 3 + 1 + 3 = 7.
    long good, bad;
    std::string comment;  // of NEWA
  } cases[] = {
      {"in an Item: record", rows({itemA, sets, units, {kNA, "E", "NEWB", "b"}, sets, units}),
       {"REGION1 E NEWA: a", "REGION1 E NEWC: c"}, 6, 1, ""},
      {"in a Sets: record", rows({itemA, {kNA, "COM", "NRG"}, units}), {"REGION1 E NEWC: c"}, 3, 2, ""},
      {"in a Units: record", rows({itemA, sets, {kNA, "COMM=", "PJ"}}), {"REGION1 E NEWC: c"}, 3, 2, ""},
      {"in a Comment: record", rows({itemA, sets, units, {kNA}, {"a line"}, {"End Comment:"}}),
       {"REGION1 E NEWA: a", "REGION1 E NEWC: c"}, 6, 1, ""},
      {"in a comment line", rows({itemA, sets, units, {"Comment:"}, {kNA}, {"kept"}, {"End Comment:"}}),
       {"REGION1 E NEWA: a", "REGION1 E NEWC: c"}, 7, 1, "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Db().Execute("DELETE FROM tblITEMS WHERE substr(Item, 1, 3) = 'NEW' AND Region <> '-'");
    const auto result = ImportSheet("*** ITEMS ***", "REGION1", c.rows);
    // Refused groups do not keep the import from committing the others.
    EXPECT_EQ(result.Outcome, "committed") << ImportLog();
    EXPECT_EQ(NewItems(), c.written) << ImportLog();
    EXPECT_EQ(result.ImportCount, c.good) << ImportLog();
    EXPECT_EQ(result.ErrorCount, c.bad) << ImportLog();
    // An error value inside a comment block loses that line alone, and the block goes on to
    // "kept". In the place of "Comment:" it opens no block, so "a line" is passed over and NEWA
    // has no comment.
    EXPECT_EQ(Comment("NEWA"), c.comment);
  }
}

// After "End Comment:" the reader accepts an "Item:" record again. The second block has no closing
// record, so the end of the sheet closes it, and NEWB is still written together with its comment.
TEST_F(ItemSheets, OldLayoutCommentBlocksEndAtEndCommentOrTheSheet) {
  ImportSheet("*** ITEMS ***", "REGION1",
              {{"Item:", "E", "NEWA", "a"}, {"Sets:", "COM", "NRG"}, {"Units:", "COMM=", "PJ"}, {"Comment:"},
               {"line 1"}, {"End Comment:"}, {"Item:", "E", "NEWB", "b"}, {"Sets:", "COM", "NRG"},
               {"Units:", "COMM=", "PJ"}, {"Comment:"}, {"to the end"}});
  EXPECT_EQ(NewItems(), (std::vector<std::string>{"REGION1 E NEWA: a", "REGION1 E NEWB: b"})) << ImportLog();
  EXPECT_EQ(Comment("NEWA"), "line 1");
  EXPECT_EQ(Comment("NEWB"), "to the end");
}

// In this layout one row holds a whole item. Column A lists its regions, and the list in B1
// applies where A is empty. REGION3 is not selected, so NEWA goes to REGION1 and REGION2 only.
// NEWB names REGION1 twice, in different letter case, and still appears there once.
TEST_F(ItemSheets, NewLayoutRowsAreWrittenForEachSelectedRegionOfTheirList) {
  const auto result = ImportSheet("ITEMS", "REGION1,REGION2,REGION3",
                                  {{"", "E", "NEWA", "from B1", "PJ", "COM,NRG", "one{/n}two"},
                                   {"REGION1,region1,REGION2", "E", "NEWB", "both", "", "COM,NRG"}, {"", "E", "NEWD", "no sets", "", ""},
                                   {"REGION3", "E", "NEWC", "unselected"},
                                   {"REGION2", "Q", "NEWQ", "refused"}});
  EXPECT_EQ(NewItems(), (std::vector<std::string>{"REGION1 E NEWA: from B1", "REGION1 E NEWB: both", "REGION2 E NEWA: from B1",
                                                  "REGION2 E NEWB: both"}))
      << ImportLog();
  // The mark {/n} in the cell is stored as a carriage return and a line feed.
  EXPECT_EQ(Comment("NEWA"), "one\r\ntwo");
  // NEWD is record 4 because the heading is 1, NEWA 2 and NEWB 3. Without sets it is reported and
  // not written.
  EXPECT_NE(ImportLog().find("Record 4 for Item NEWD in Region REGION2 has Set Membership problems"), std::string::npos);
  // A row whose regions are all unselected is passed over silently, while a refused row of a
  // selected region must be named in the log.
  EXPECT_EQ(ImportLog().find("NEWC"), std::string::npos) << ImportLog();
  EXPECT_NE(ImportLog().find("NEWQ"), std::string::npos) << ImportLog();
  EXPECT_GT(result.ErrorCount, 0);
}

}  // namespace
}  // namespace exchangetest

namespace exchangetest {
namespace {

// Runs item imports with the creation of compulsory parameters switched on, so that the items
// written also receive data rows from the definitions in tblPARAMDATA.
class CompulsoryParameters : public ItemSheets {
 protected:
  // TID tells where the rows are looked for: ACT_W with 0 in tblTDATA, NCAP_X with 1 in
  // tblTIDDATA. The 'E' in Component2 puts the imported commodity into Item2, and an 'X' leaves
  // its place at '-'. OTHER_Y has a 'Y' in the fourth place and must yield no rows.
  void SetUp() override {
    ItemSheets::SetUp();
    options.CreateCompulsoryParams = true;
    // ACT_W one row per time slice of bit 2, BAD_W a time slice of no list, NCAP_X one row.
    Exec("INSERT INTO tblPARAMDATA (Parameter, TID, Component1, Component2, Component3, Component4, GroupFlags2, "
         "GroupFlagsExcl2, GroupFlags4, [Default], Compulsory) VALUES "
         "('ACT_W', 0, 'X', 'E', 'X', 'W', -1, 0, 2, 1, 1), ('BAD_W', 1, 'X', 'E', 'X', 'W', -1, 0, 0, 2, 1), "
         "('NCAP_X', 1, 'X', 'E', 'X', 'X', -1, 0, 0, 7, 1), ('OTHER_Y', 1, 'X', 'E', 'X', 'Y', -1, 0, 0, 7, 1)");
  }
  // The table name is joined into the statement because SQL cannot bind one; the parameter name is
  // bound.
  long Count(const std::string& table, const std::string& parameter) {
    return Db().Scalar("SELECT count(*) FROM " + table + " WHERE ScenarioName = 'NEWS' AND Parameter = ?",
                       {dao::Value(parameter)}).ToLong();
  }
  // The second group is in correct order but names an unknown unit, so it is refused. It must get
  // no parameter rows and must not count among the items in the closing log line.
  std::vector<BookRow> Sheet() {
    return {{"Item:", "E", "NEWE", "e"},        {"Sets:", "COM", "NRG"}, {"Units:", "COMM=", "PJ"},
            {"Item:", "E", "NEWX", "refused"}, {"Sets:", "COM", "NRG"}, {"Units:", "COMM=", "NOSUCHUNIT"}};
  }
};

TEST_F(CompulsoryParameters, WrittenItemsGetTheirRowsOnceAndAFailingDefinitionIsWarned) {
  // Taken from the database, so the expected number follows the model's own time slices. DISTINCT
  // is needed because the join yields an item once for each matching row in tblSets.
  const long slices = Db().Scalar("SELECT count(*) FROM (SELECT DISTINCT tblItems.Item FROM tblItems INNER JOIN tblSets "
                                  "ON tblItems.Region = tblSets.Region AND tblItems.Item = tblSets.Item WHERE "
                                  "Component = 'W' AND tblItems.Region = '-' AND (GroupFlags & 2) > 0)").ToLong();
  // With no such time slice the comparison below would be 0 against 0 and prove nothing.
  ASSERT_GT(slices, 0);
  // The second pass imports the same sheet over existing rows, and the counts must not grow.
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    ImportSheet("*** ITEMS ***", "REGION1", Sheet());
    EXPECT_EQ(Count("tblTDATA", "ACT_W"), slices) << ImportLog();
    EXPECT_EQ(Count("tblTIDDATA", "NCAP_X"), 1);
    // BAD_W is defined before NCAP_X, so the row found for NCAP_X also shows that a failing
    // definition does not stop those after it.
    EXPECT_EQ(Count("tblTIDDATA", "BAD_W") + Count("tblTIDDATA", "OTHER_Y"), 0);
    EXPECT_EQ(Db().Scalar("SELECT Value FROM tblTIDDATA WHERE Parameter = 'NCAP_X' AND Item2 = 'NEWE' AND "
                          "Item1 = '-' AND Item4 = '-' AND Region = 'REGION1'").ToDouble(), 7);
    EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTIDDATA WHERE Item2 = 'NEWX'").ToLong(), 0);
    const std::string log = ImportLog();
    EXPECT_NE(log.find("Warning: compulsory parameter BAD_W not created for NEWE in region REGION1: "),
              std::string::npos) << log;
    EXPECT_NE(log.find("Created Compulsory Parameters for 1 Items."), std::string::npos) << log;
  }
}

TEST_F(CompulsoryParameters, TheCapacityRowTakesTheDefaultOfTheItemsOwnComponent) {
  // Three candidate values differ on purpose: 99 in the definition, 5 for component E and 3 for
  // component T. NEWT is a T item, so only 3 is right.
  Exec("UPDATE tblPARAMDATA SET TID = 1, Component1 = 'T', Component2 = 'X', Component3 = 'X', Component4 = 'X', "
       "GroupFlags1 = -1, GroupFlagsExcl1 = 0, [Default] = 99, Compulsory = 1 WHERE Parameter = 'PRC_CAPACT'");
  Exec("INSERT INTO tblCAPUNITDEFAULTS (Component, GroupFlags, CapUnitDefault) VALUES ('E', -1, 5), ('T', -1, 3)");
  ImportSheet("*** ITEMS ***", "REGION1",
              {{"Item:", "T", "NEWT", "t"}, {"Sets:", "PRC"}, {"Units:", "TACT=", "PJ", "TCAP=", "PJa"}});
  EXPECT_EQ(Db().Scalar("SELECT Value FROM tblTIDDATA WHERE Parameter = 'PRC_CAPACT' AND Item1 = 'NEWT' AND "
                        "ScenarioName = 'NEWS'").ToDouble(), 3) << ImportLog();
}

// COM_PROJ, compulsory for demand commodities, has no default: its row holds Null in every period,
// as a run reads an absent value, and no empty text.
TEST_F(CompulsoryParameters, ANullDefaultGivesNullValues) {
  ImportSheet("*** ITEMS ***", "REGION1",
              {{"Item:", "E", "NEWD", "demand"}, {"Sets:", "COM", "DEM"}, {"Units:", "COMM=", "PJ"}});
  std::string types, nulls;
  for (const std::string& column : TheModel().Periods.PeriodColumnNames) {
    // Builds one SELECT expression over all period columns, and beside it the answer expected. Two
    // columns A and B give typeof("A") || ' ' || typeof("B") and "null null". An empty text in a
    // column would read as "text" and fail.
    types += (types.empty() ? "typeof(\"" : " || ' ' || typeof(\"") + column + "\")";
    nulls += nulls.empty() ? "null" : " null";
  }
  // Without periods the SELECT below would have no column at all.
  ASSERT_FALSE(nulls.empty());
  // The list has a single element, so a second COM_PROJ row for the item would fail as well.
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT " + types + " FROM tblTDATA WHERE Parameter = 'COM_PROJ' AND "
                                           "Item2 = 'NEWD' AND ScenarioName = 'NEWS'"),
            std::vector<std::string>{nulls})
      << ImportLog();
}

}  // namespace
}  // namespace exchangetest
