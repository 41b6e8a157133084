// The items filter file: export and import through the record engine, the refused lines and the
// user's decision, the fatal files, a file of the old program, and the deletion of every filter
// inside the import.

#include <QDateTime>
#include <QLocale>

#include <string>
#include <vector>

#include "core/settings.h"
#include "filters/file/items_filter_file.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"
#include "filters_file_test.h"

namespace {

using ui::Answer;

// Each test scripts its prompt answers first and then calls Import, which leaves its three results
// in the returned log text, outcome_ and the prompt's messages. The file and the log lie in a
// folder of the test's own, so no test meets another's files.
class ItemsFilterFile : public filterstest::FilterFileTest {
 protected:
  // The text replaces whatever file_ held, so one test can import several files in turn. The
  // result is what the log holds afterwards: an empty string means that no line was refused and no
  // error was logged. Answers for the questions must be queued before the call, because the import
  // asks while it runs.
  std::string Import(const std::string& text, bool deleteAll = false) {
    testsupport::WriteFile(file_, text);
    outcome_ = modItemsFilterManagement::ImportTechFilters(prompt, testsupport_launcher, TheModel(),
                                                           core::IsTimesFamily(settings.Family), file_, log_,
                                                           settings.TextEditorPath, deleteAll);
    return testsupport::ReadFile(log_);
  }
  // This queues the OK for the export's own message, so callers add no answer for it. A failed
  // export is noted with EXPECT because ASSERT needs a void function; the test then goes on with
  // whatever the file holds.
  std::string Exported() {
    prompt.Press(Answer::OK);
    EXPECT_TRUE(modItemsFilterManagement::ExportTechFilters(prompt, Db(), file_));
    return testsupport::ReadFile(file_);
  }

  // folder_ must stay declared above file_ and log_: members are initialised in the order of
  // declaration, and both paths are asked of it.
  testsupport::TempDir folder_;
  std::string file_ = folder_.File("filters.fil");
  std::string log_ = folder_.File("ImportTechnologyItemsFilters.log");
  modItemsFilterManagement::ImportOutcome outcome_{};
};

TEST_F(ItemsFilterFile, ExportedFiltersImportBackUnchangedAndMatchTheGoldenFile) {
  const std::string exported = Exported();
  const std::string golden = testsupport::SourceFolder() + "/tests/filters/golden/items_filters.fil";
  // With the variable set, the golden file is overwritten by the current export, so the comparison
  // below passes by construction. Such a run only records the new form; a run without the variable
  // is what tests it.
  if (std::getenv("ZORVEL_UPDATE_GOLDEN")) testsupport::WriteFile(golden, exported);
  EXPECT_EQ(exported, testsupport::ReadFile(golden));
  EXPECT_EQ(prompt.Messages().back().text, "Process Items Filters exported to disk as text file " + file_ + ".");

  // The exported text was taken before this line and still carries the dates, so the import writes
  // them back. The column is therefore emptied again before the second digest; otherwise the
  // tables would differ by ModifyDate alone.
  Db().Execute("UPDATE tblItemsFilters SET ModifyDate = NULL");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(Answer::OK);
  EXPECT_EQ(Import(exported), "");
  // The count is of records in both sections: 3 filters and 5 cells make 8.
  EXPECT_EQ(prompt.Messages().back().text, "All 8 Process Items Filters records were successfully imported.");
  Db().Execute("UPDATE tblItemsFilters SET ModifyDate = NULL");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  // Equal digests say only that nothing changed. This pins the comment to its known value after
  // its way through the text file and back.
  EXPECT_EQ(Column("SELECT Comment FROM tblItemsFilters WHERE Item = 'F1'"), std::vector<std::string>{filterstest::kComment});
}

TEST_F(ItemsFilterFile, ASecondDatabaseReceivesTheFiltersCellsItemsAndSets) {
  // The export has to come before the switch to the empty model, as it reads whichever database
  // Db() gives at that moment.
  const std::string exported = Exported();
  SwitchToEmptyModel();
  prompt.Press(Answer::OK);
  Import(exported);
  EXPECT_EQ(prompt.Messages().back().text, "All 8 Process Items Filters records were successfully imported.");
  EXPECT_EQ(Column("SELECT Item FROM tblItemsFilters ORDER BY Item"), (std::vector<std::string>{"_ALLPROC", "F1", "F2"}));
  EXPECT_EQ(Column("SELECT COUNT(*) FROM tblItemsFiltersCells"), std::vector<std::string>{"5"});
  // Every filter is an item, and a BASE set member, of every region of the database.
  const std::string everyRegion =
      "SELECT r.Region || ' ' || f.Item FROM tblRegions AS r, tblItemsFilters AS f ORDER BY 1";
  // This guards the comparisons below, which would also hold between two empty lists. With both
  // regions present, the cross join of regions and 3 filters gives at least 6 rows.
  ASSERT_EQ(Column("SELECT COUNT(*) FROM tblRegions WHERE Region IN ('R1', 'R2')"), std::vector<std::string>{"2"});
  // The lists must match in both directions: a region without one of the filters fails here, and
  // so does an item of this component that is no filter.
  EXPECT_EQ(Column("SELECT Region || ' ' || Item FROM tblITEMS WHERE Component = '1' ORDER BY 1"), Column(everyRegion));
  EXPECT_EQ(Column("SELECT Region || ' ' || Item FROM tblSETS WHERE ScenarioName = 'BASE' AND Item IN "
                   "('F1', 'F2', '_ALLPROC') ORDER BY 1"),
            Column(everyRegion));
  // The date comes from the file to the second, so an import that stamped its own time would fail
  // here.
  EXPECT_EQ(Column("SELECT ModifyDate FROM tblItemsFilters WHERE Item = 'F1'"),
            std::vector<std::string>{"2024-05-06 07:08:09"});
}

TEST_F(ItemsFilterFile, RefusedLinesAreLoggedAndTheUserDecides) {
  const std::string tab = "\t";
  // Five leading fields and ten nulls make the 15 that a filter line needs. The cases below cut
  // the last one off at its tab for 14, or add an x for 16.
  const std::string fifteen = "-\tF9\t1\tNine\t1\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull";
  struct Case {
    const char* what;
    std::string line;
    std::string entry;
  };
  // The entries say "Record 2" because the section heading counts as record 1. The lines fail for
  // different reasons: a name taken by a process, a wrong number of fields, and a field that
  // cannot be converted.
  const Case cases[] = {
      {"a new filter named as a process", "-\tP1\t1\tP\t1\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull",
       "Record 2 cannot be added to tblItemsFilters because the Filter Name is already being used in the database "
       "for components:\n    Process"},
      {"14 fields", fifteen.substr(0, fifteen.rfind('\t')), "Record 2 has wrong number of arguments"},
      {"16 fields", fifteen + "\tx", "Record 2 has wrong number of arguments"},
      {"a date in no known form", "-\tF9\t1\tNine\t1\tsoon\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull",
       "Record 2 has error: Type mismatch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompt.Clear();
    // The answers are used in order: No to seeing the log, No to going on with the import, then OK
    // to the notice that it was cancelled. Clearing first keeps the message indexes below counted
    // from this case.
    prompt.Press(Answer::No).Press(Answer::No).Press(Answer::OK);
    const std::string log = Import("ITEMS FILTERS\n" + c.line + "\nITEMS FILTERS CELLS\n");
    // The whole log is compared, so it must hold one entry, the refused line as it stood in the
    // file and an empty line, and nothing else.
    EXPECT_EQ(log, c.entry + "\n" + c.line + "\n\n");
    EXPECT_EQ(prompt.Messages().back().text, "Import Process Items Filters cancelled.");
    // Message 1 is the question whether to proceed. Its second button is the default, so pressing
    // Enter does not pick the first.
    EXPECT_EQ(prompt.Messages()[1].defaultButton, 2);
  }
  EXPECT_TRUE(Column("SELECT Item FROM tblItemsFilters WHERE Item = 'F9'").empty());

  // A filter refused, then its cells; a cell that exists; View opens the log; Yes keeps the rest.
  const std::string cells = "-\tP1\t1\t1\tTrue\t= \"P1\"\n-\tF1\t1\t1\tTrue\t= \"P1\"\n-\tF2\t3\t1\tFalse\t= \"P1\"\n";
  testsupport_launcher.Answer({});
  prompt.Clear();
  // This time the first Yes opens the log and the second goes on with the import; OK closes the
  // final message.
  prompt.Press(Answer::Yes).Press(Answer::Yes).Press(Answer::OK);
  const std::string log = Import("ITEMS FILTERS\n-\tP1\t1\tP\t1\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\n"
                                 "ITEMS FILTERS CELLS\n" + cells);
  EXPECT_NE(log.find("Record 4 cannot be added to tblItemsFiltersCells because the Filter Name is not present in "
                     "tblItemsFilters."),
            std::string::npos);
  // Only the start of this entry is compared, so the wording of the error behind it may change
  // without breaking the test.
  EXPECT_NE(log.find("Record 5 has error: "), std::string::npos);
  EXPECT_EQ(prompt.Messages()[0].text,
            "1 Process Items Filters records can be imported, but 3 records cannot be imported.\r\nDo you wish to see "
            "the error log before deciding whether or not to proceed with the import?");
  EXPECT_EQ(testsupport_launcher.Requests().size(), 1u);
  EXPECT_EQ(prompt.Messages().back().text, "1 Process Items Filters records were successfully imported.");
  // The accepted cell is really in the database, although three other lines of the same file were
  // refused.
  EXPECT_EQ(Column("SELECT Text FROM tblItemsFiltersCells WHERE Item = 'F2' AND Row = 3"),
            std::vector<std::string>{"= \"P1\""});
}

// A line is taken whole or refused once, however many of its fields are wrong: nothing of a refused
// line is written, the next line is read, and the counts are the lines written and refused.
TEST_F(ItemsFilterFile, ALineIsTakenWholeOrRefusedOnce) {
  const std::string good = "-\tF9\t1\tNine\t1\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\n";
  const std::string goodCell = "-\tF9\t2\t1\tTrue\t= \"P1\"\n";
  // NaN, 0x10 and inf are texts that the C library's strtod reads as numbers, and 1e309 overflows
  // a double to infinity, so a plain conversion would let them through. In the last case the
  // filter and the final cell are good, while the two cell lines between them are refused: 2
  // written and 2 refused.
  const struct {
    const char* what;
    std::string filters, cells;
    long refused;
    std::vector<std::string> written;  // F9's FilterFlags and its cells' rows (the one case that writes F9)
  } cases[] = {
      {"a filter line with a bad flag word and a bad date",
       "-\tF9\t1\tNine\tx\tnot a date\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\n", "", 1, {}},
      {"a flag word NaN", "-\tF9\t1\tNine\tNaN\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\n",
       "", 1, {}},
      {"a flag word 0x10", "-\tF9\t1\tNine\t0x10\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\n",
       "", 1, {}},
      {"a cell line with four bad fields, one with an infinite row", good,
       "-\tF9\tx\t1e309\tmaybe\tNaN\n-\tF9\tinf\t1\tTrue\tx\n" + goodCell, 2, {"flags 1", "row 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // F9 is removed before each case, so a row found afterwards comes from that case's file and
    // not from an earlier one.
    Db().Execute("DELETE FROM tblItemsFiltersCells WHERE Item = 'F9'");
    Db().Execute("DELETE FROM tblItemsFilters WHERE Item = 'F9'");
    prompt.Clear();
    // No skips the log, and Yes goes on even where nothing but refused lines was read; the import
    // then ends with a count of 0.
    prompt.Press(Answer::No).Press(Answer::Yes).Press(Answer::OK);
    const std::string log = Import("ITEMS FILTERS\n" + c.filters + "ITEMS FILTERS CELLS\n" + c.cells);
    // Each refused line is named once.
    long named = 0;
    // The entries are counted by their common phrase, with each search starting one character
    // after the last hit. A line with four bad fields must add 1 here, not 4.
    for (size_t at = log.find(" has error: "); at != std::string::npos; at = log.find(" has error: ", at + 1)) ++named;
    EXPECT_EQ(named, c.refused) << log;
    // Joining text to NULL gives NULL in SQL, so coalesce makes a missing flag word visible as
    // "flags null". Sorting by the text puts the filter before its cells, as "flags" comes before
    // "row".
    const std::vector<std::string> written =
        Column("SELECT 'flags ' || coalesce(FilterFlags, 'null') FROM tblItemsFilters WHERE Item = 'F9' UNION ALL "
               "SELECT 'row ' || Row FROM tblItemsFiltersCells WHERE Item = 'F9' ORDER BY 1");
    EXPECT_EQ(written, c.written);
    // Each expected entry stands for one written record, the filter line or a cell line, so the
    // size of the list is also the number that the messages must give.
    const std::string counted = std::to_string(c.written.size());
    EXPECT_EQ(prompt.Messages()[0].text,
              counted + " Process Items Filters records can be imported, but " + std::to_string(c.refused) +
                  " records cannot be imported.\r\nDo you wish to see the error log before deciding whether or not to "
                  "proceed with the import?");
    EXPECT_EQ(prompt.Messages().back().text, counted + " Process Items Filters records were successfully imported.");
  }
}

TEST_F(ItemsFilterFile, FatalFilesChangeNothing) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  const std::string missingFilters = "Fatal error: compulsory section 'ITEMS FILTERS' is missing!";
  const std::string missingCells = "Fatal error: compulsory section 'ITEMS FILTERS CELLS' is missing!";
  // The three files are an empty one, one with cells only, and one with a filter line but no cells
  // heading. The name in each pair is the section that must be reported; for the empty file that
  // is the filters section.
  for (const auto& [text, missing] :
       {std::pair<std::string, std::string>{"", "ITEMS FILTERS"},
        {"ITEMS FILTERS CELLS\n-\tF1\t1\t1\tTrue\tx\n", "ITEMS FILTERS"},
        {"ITEMS FILTERS\n-\tF1\t1\tOne\t1\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\n",
         "ITEMS FILTERS CELLS"}}) {
    SCOPED_TRACE(text);
    prompt.Clear();
    // Two messages are expected and each needs its OK. The second is the one that names the
    // section, without the quotes that the log puts round it.
    prompt.Press(Answer::OK).Press(Answer::OK);
    const std::string log = Import(text);
    EXPECT_NE(log.find("Fatal error: compulsory section '" + missing + "' is missing!"), std::string::npos);
    ASSERT_EQ(prompt.Messages().size(), 2u);
    EXPECT_EQ(prompt.Messages()[1].text, "Fatal error: compulsory section " + missing +
                                             " is missing!\r\nImport Process Items Filters will be cancelled.");
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  }
  prompt.Clear();
  prompt.Press(Answer::OK);
  // A filters heading with no line under it is no fatal file, although the cells heading is
  // missing here too. The same heading followed by a filter line was refused above.
  Import("ITEMS FILTERS\n");
  EXPECT_EQ(prompt.Messages().back().text, "All 0 Process Items Filters records were successfully imported.");

  prompt.Clear();
  prompt.Press(Answer::OK);
  // A heading framed in asterisks marks a file of an older version. It is turned down with a
  // single message and nothing in the log. The digest check below covers this file and the empty
  // import before it.
  EXPECT_EQ(Import("*** ITEMS FILTERS ***\n"), "");
  EXPECT_EQ(prompt.Messages().back().text,
            "This Process Items Filters File has been created by an older version of ZORVEL-TIMES and cannot be "
            "imported into the current ZORVEL-TIMES database.");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(ItemsFilterFile, AFileOfTheOldProgramImports) {
  SwitchToEmptyModel();
  // The time has no seconds because the short format leaves them out; the expected value therefore
  // ends in 05:06:00.
  const QDateTime when(QDate(2019, 3, 4), QTime(5, 6));
  // The date is written in the format of the machine running the test, so the test does not depend
  // on one locale.
  const std::string regional = QLocale::system().toString(when, QLocale::ShortFormat).toStdString();
  // The file has CRLF line ends, a single-byte e with acute accent (hex e9) and {/n} for a line
  // break inside the comment. After the import the letter must be the two UTF-8 bytes c3 a9, and
  // the comment must hold a real newline.
  const std::string text = "ITEMS FILTERS\r\n-\tOLD\t1\tCaf\xe9\t1\t" + regional +
                           "\tone{/n}two\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\r\nITEMS FILTERS CELLS\r\n"
                           "-\tOLD\t1\t1\tTrue\t= \"P1\"\r\n";
  prompt.Press(Answer::OK);
  EXPECT_EQ(Import(text), "");
  EXPECT_EQ(prompt.Messages().back().text, "All 2 Process Items Filters records were successfully imported.");
  EXPECT_EQ(Column("SELECT Description || '|' || Comment || '|' || ModifyDate FROM tblItemsFilters WHERE Item = 'OLD'"),
            std::vector<std::string>{"Caf\xc3\xa9|one\ntwo|2019-03-04 05:06:00"});
}

TEST_F(ItemsFilterFile, DeletingAllFirstIsUndoneWithTheImport) {
  // The line holding just x has the wrong number of fields. It is there to be refused, so that the
  // import stops to ask and the user can decline after the deletion has been done.
  const std::string exported = "ITEMS FILTERS\n-\tF3\t1\tThree\t1\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\tnull\n"
                               "x\nITEMS FILTERS CELLS\n-\tF3\t1\t1\tTrue\t= \"P1\"\n";
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // Declining the import must bring back the deleted filters as well, which shows that the
  // deletion and the import stand or fall together.
  prompt.Press(Answer::No).Press(Answer::No).Press(Answer::OK);
  Import(exported, true);
  EXPECT_EQ(outcome_, modItemsFilterManagement::ImportOutcome::NotImported);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");

  prompt.Clear();
  prompt.Press(Answer::OK).Press(Answer::OK);
  // A fatal file ends the import without a question, and the deletion must be undone on that path
  // too.
  Import("ITEMS FILTERS CELLS\n", true);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");

  prompt.Clear();
  // The same file is now accepted: F1 and F2 are gone, F3 has come in, and _ALLPROC stays although
  // the file does not name it. The UCRULE_ACT rows go with the deleted filters.
  prompt.Press(Answer::No).Press(Answer::Yes).Press(Answer::OK);
  Import(exported, true);
  EXPECT_EQ(outcome_, modItemsFilterManagement::ImportOutcome::Committed);
  EXPECT_EQ(Column("SELECT Item FROM tblItemsFilters ORDER BY Item"), (std::vector<std::string>{"_ALLPROC", "F3"}));
  EXPECT_TRUE(Column("SELECT Item3 FROM tblTDATA WHERE Parameter = 'UCRULE_ACT'").empty());
}

TEST_F(ItemsFilterFile, ADeletionThatFailsHalfWayReadsNothingAndKeepsEveryFilter) {
  // The rule rows go last; their deletion fails after the filters and cells are gone.
  Db().Execute("CREATE TRIGGER refuse_rule_deletion BEFORE DELETE ON tblTDATA BEGIN DELETE FROM tblGone; END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  testsupport::WriteFile(log_, "an older log\n");
  prompt.Press(Answer::OK);
  Import("ITEMS FILTERS\nITEMS FILTERS CELLS\n", true);
  EXPECT_EQ(outcome_, modItemsFilterManagement::ImportOutcome::DeletionFailed);
  // The deletion's own error is the one message: no question and no cancellation notice follow
  // from the import itself.
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Unexpected error in modItemsFilterManagement::DeleteItemsFilterAll", 0), 0u);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_EQ(testsupport::ReadFile(log_), "an older log\n");  // nothing was read
}

}  // namespace
