/*
 * Runs whole imports and single clean-up calls against a test database and checks which rows went,
 * what the log says and whether the transaction held. Most tests plant rows with SQL, swap a sheet
 * reader for a lambda that reports what a real sheet might, import a small workbook and query the
 * tables. Presses are queued on the prompt before the call that will ask for them. Where nothing
 * may change, digests of the tables taken before and after are compared, so a stray change in
 * another table fails the test too.
 */
#include "exchange/excel_import/import_cleanups.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "workbook_import_test.h"

namespace exchangetest {
namespace {

using testsupport::WorkbookBuilder;

class ImportCleanUps : public WorkbookImportTest {
 protected:
  // Data rows of `scenario` in both regions, one of each with Item2 "_".
  void AddDataRows(const std::string& scenario) {
    // Two regions times two Item2 values give four keys, and each goes into both tables: eight
    // rows for one call, four of them with "_".
    for (const char* region : {"REGION1", "REGION2"})
      for (const char* item2 : {"-", "_"}) {
        // One parameter list serves both INSERTs because their placeholders stand in the same
        // order: scenario, region, Item2. A new placeholder in either statement has to keep that
        // order or get its own list.
        const dao::Params key{dao::Value(scenario), dao::Value(region), dao::Value(item2)};
        Exec("INSERT INTO tblTDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, "
             "Item6, T2005) VALUES (?, ?, '-', 'RESID', 'PP1', ?, '-', '-', '-', '-', 1)",
             key);
        Exec("INSERT INTO tblTIDDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, "
             "Item6, Value) VALUES (?, ?, '-', 'LIFE', 'PP1', ?, '-', '-', '-', '-', 30)",
             key);
      }
  }
  std::vector<std::string> Column(const std::string& sql) { return testsupport::QueryColumn(Db(), sql); }
  // The count comes back as text, so the tests compare it with "0" or "1" and not with a number.
  std::string Count(const std::string& sql) { return Db().Scalar(sql).ToText(); }

  void OptionTwoForOneWorkbook() {
    // Both settings go into the fixture's options, which later imports in the same test reuse, so
    // one call before the first import is enough.
    options.MergeDeleteOption = DataImport::kDeleteAllScenarioDataBeforeImport;
    options.DeleteAllTargetScenarioDataForSingleWorkbook = true;
  }
};

// Four imports that end without a commit must leave every table as it was, and a fifth that
// commits must show the deletion. Without the fifth, a clean-up that never ran would pass as well.
TEST_F(ImportCleanUps, OptionTwoDeletesOnlyWhenTheWorkbookIsCommitted) {
  AddDataRows(kTarget);
  OptionTwoForOneWorkbook();
  // The header in A1 and the region in B1 are enough to make this a TS sheet of REGION1, while the
  // sheet in the next workbook has no header that is recognized.
  const std::string book = Book(WorkbookBuilder().Sheet("TS", {{"TS DATA", "REGION1"}}));
  const std::string refused = Book(WorkbookBuilder().Sheet("Notes", {{"nothing"}}));
  // Asks to cancel at the first query, so the import stops at its earliest check for it.
  struct Cancelling : core::Progress {
    void Show(const std::string&, double) override {}
    bool CancelRequested() override { return true; }
  } cancelling;
  // Taken once for all four cases: as none of them may change a table, the same digests stay valid
  // from one pass to the next.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  const struct {
    const char* what;
    std::string book;
    FakeEffect effect;
    int errorOption;
    std::vector<ui::Answer> answers;
    // The declined case combines one bad record with error option 2 and needs two presses, the
    // others one. The presses must match the questions that the import asks, as they are answered
    // from this queue.
    core::Progress* progress;
  } cases[] = {
      {"refused", refused, {}, 0, {ui::Answer::No}, nullptr},
      {"fatal", book, {.fatal = true}, 0, {ui::Answer::No}, nullptr},
      {"declined", book, {.bad = 1}, 2, {ui::Answer::No, ui::Answer::No}, nullptr},
      {"cancelled", book, {}, 0, {ui::Answer::OK}, &cancelling},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Assigned in every pass, so the fatal effect of the second case does not carry over into the
    // third.
    effects["TSDataNew"] = c.effect;
    options.ErrorOption = c.errorOption;
    options.Progress = c.progress;
    for (const ui::Answer answer : c.answers) prompt.Press(answer);
    EXPECT_FALSE(Import(c.book).Committed);
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  }

  // The last case left the cancelling progress in the options. It and the planted effects have to
  // go, or this import would not commit either.
  options.Progress = nullptr;
  effects.clear();
  EXPECT_TRUE(Import(book).Committed);
  // Of the eight planted rows the four with Item2 "-" are gone and the four with "_" remain, two
  // from each table. REGION2 lost its "-" rows too, although the sheet names REGION1.
  EXPECT_EQ(Column("SELECT Item2 FROM tblTDATA WHERE ScenarioName = 'NEWS' UNION ALL "
                   "SELECT Item2 FROM tblTIDDATA WHERE ScenarioName = 'NEWS'"),
            (std::vector<std::string>{"_", "_", "_", "_"}));
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE ScenarioName = 'NEWS'"), "0");
  EXPECT_EQ(Count("SELECT count(*) FROM tblTDATA WHERE ScenarioName = 'BASE'"), "0");
  // PP1 is still declared in BASE, so the deletion kept to the target scenario.
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE ScenarioName = 'BASE' AND Item = 'PP1'"), "1");
}

// The same call is made for BASE and for NEWS with SLICE declared in "-" and in REGION1. For BASE
// the REGION1 declaration stays because BASE also declares SLICE in "-"; for NEWS it goes. Rows in
// "-" itself are outside the selected region and stay in both.
TEST_F(ImportCleanUps, DeletingAllInformationKeepsWhatBaseDeclaresInRegionDash) {
  Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('W', '-', 'SLICE'), ('W', 'REGION1', 'SLICE')");
  for (const char* scenario : {"BASE", "NEWS"})
    Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES (?, '-', 'SLICE', 1), "
         "(?, 'REGION1', 'SLICE', 1)",
         {dao::Value(scenario), dao::Value(scenario)});
  exchange::ImportLog log(logFolder.File("delete.log"));

  // The region is passed in lower case while the tables hold REGION1, so the call must match
  // regions without regard to case.
  for (const char* scenario : {"BASE", "NEWS"})
    modNewImportExcel::DeleteAllTargetScenarioData(
        prompt, Db(), nullptr, [&](const std::string& line) { log.Write(line); }, scenario, {"region1"});

  // PP1 is part of the query so that its absence is checked: it has no declaration in "-" to
  // protect it, and a PP1 row left in REGION1 would add a line to the result.
  EXPECT_EQ(Column("SELECT ScenarioName || ' ' || Region || ' ' || Item FROM tblSETS WHERE Region IN ('-', 'REGION1') "
                   "AND ScenarioName IN ('BASE', 'NEWS') AND Item IN ('SLICE', 'PP1') ORDER BY ScenarioName, Region, Item"),
            (std::vector<std::string>{"BASE - SLICE", "BASE REGION1 SLICE", "NEWS - SLICE"}));
}

TEST_F(ImportCleanUps, AnEmptySelectionDeletesNothingAndStillLogsItsLines) {
  AddDataRows(kTarget);
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  exchange::ImportLog log(logFolder.File("delete.log"));

  modNewImportExcel::DeleteAllTargetScenarioData(prompt, Db(), nullptr,
                                                 [&](const std::string& line) { log.Write(line); }, kTarget, {});
  std::string error;
  // The log is closed before its file is read below, so that all lines are on disk; a failed close
  // ends the test here.
  ASSERT_TRUE(log.Close(error));

  // Only the items that nothing declared before (NOSET) go: the orphan clean-up still runs.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "tblITEMS");
  const std::string text = FileBytes(log.Path());
  // One search for the whole block fixes the order of the lines and that nothing stands between
  // them. With no region selected, the row of X takes the place of the region names, and the three
  // scenario tables each report 0 records.
  EXPECT_NE(text.find("\n** Deleting All Information in Target Scenario NEWS and Region(s) 'XXXXXXXXXXXXXXXXX'.\n\n"
                      "Deleted 0 records from tblSETS for Scenario 'NEWS' and Region(s) 'XXXXXXXXXXXXXXXXX'.\n"
                      "Deleted 0 records from tblTDATA for Scenario 'NEWS' and Region(s) 'XXXXXXXXXXXXXXXXX'.\n"
                      "Deleted 0 records from tblTIDDATA for Scenario 'NEWS' and Region(s) 'XXXXXXXXXXXXXXXXX'.\n"
                      "Deleted 1 records from tblITEMS that are no longer needed for Data (or Results).\n"),
            std::string::npos)
      << text;
}

TEST_F(ImportCleanUps, EveryTechnologyWithFirstPeriodRESIDZeroIsDeletedAndCounted) {
  // The recursion starts at 1 and adds a row while i is below 1200, so it yields exactly T1 to
  // T1200.
  Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
       "INSERT INTO tblITEMS (Component, Region, Item) SELECT 'T', 'REGION1', 'T' || i FROM n");
  // The pattern asks for a digit after the T, which picks the generated items and passes over
  // other names that begin with T.
  Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'NEWS', 'REGION1', Item, 1 FROM tblITEMS "
       "WHERE Region = 'REGION1' AND Item GLOB 'T[0-9]*'");
  const std::string book = Book(WorkbookBuilder().Sheet("TS", {{"TS DATA", "REGION1"}}));
  options.IgnoreTechnologyWhereFPRESID0 = true;
  auto readers = FakeReaders();
  // Reports each technology twice and in lower case, 2400 calls in all. The run has to fold the
  // repeats and match the upper-case names in the tables, or the log would not say 1200.
  readers.ProcessExcelTSDataNew = [](DataImport::WorkbookRun& shared, DataImport::SheetVisit&) {
    for (int repeat = 0; repeat < 2; ++repeat)
      for (int i = 1; i <= 1200; ++i) shared.Run.AddFPRESID0("region1", "t" + std::to_string(i));
  };

  EXPECT_TRUE(DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers).Committed);

  EXPECT_NE(ImportLog().find("\n1200 Technologies in the XLS have first period RESID=0 and have been ignored (deleted).\n"),
            std::string::npos);
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item GLOB 'T[0-9]*'"), "0");
  // The declarations went from tblSETS, and the items that nothing declares any more must then go
  // from tblITEMS as well.
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item GLOB 'T[0-9]*'"), "0");
}

TEST_F(ImportCleanUps, AFailingCleanUpIsUndoneWarnedAndCountedAsOneError) {
  AddDataRows(kTarget);
  // The trigger fires for each row about to be deleted, so it needs the PP1 rows planted above to
  // act on. ABORT undoes just the failing statement and leaves the transaction open; deletions
  // made earlier in the clean-up have to be undone by the code under test.
  Exec("CREATE TEMP TRIGGER planted BEFORE DELETE ON tblTIDDATA BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  const std::string book = Book(WorkbookBuilder().Sheet("TS", {{"TS DATA", "REGION1"}}));
  options.IgnoreTechnologyWhereFPRESID0 = true;
  auto readers = FakeReaders();
  readers.ProcessExcelTSDataNew = [](DataImport::WorkbookRun& shared, DataImport::SheetVisit&) {
    shared.Run.AddFPRESID0("REGION1", "PP1");
  };
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // Emptied so that the single message expected below can only be the warning of this import.
  prompt.Clear();
  prompt.Press(ui::Answer::OK);

  const auto result = DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers);

  // A failing clean-up does not cost the user the import: the workbook is committed and the
  // failure is counted as one error.
  EXPECT_TRUE(result.Committed);
  EXPECT_EQ(result.ErrorCount, 1);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  const std::string& warning = prompt.Messages()[0].text;
  // Only the start and the end are fixed, as the middle carries the error text of the database.
  EXPECT_TRUE(warning.starts_with("Unexpected error in modNewImportExcel::DeleteIgnoreTechnologyWhereFPRESID0: "));
  EXPECT_TRUE(warning.ends_with(" Please contact Veltrane!"));
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_NE(ImportLog().find(warning), std::string::npos);
}

// Both imports share the same lookups, so a row read inside the first transaction could still be
// found after its rollback. The second import must not see it.
TEST_F(ImportCleanUps, AUnitGroupOfARolledBackWorkbookIsNotFoundByTheNext) {
  const std::string book = Book(WorkbookBuilder().Sheet("TS", {{"TS DATA", "REGION1"}}));
  options.ErrorOption = DataImport::kImportErrorFreeFiles;
  std::vector<bool> found;
  auto readers = FakeReaders();
  readers.ProcessExcelTSDataNew = [&](DataImport::WorkbookRun& shared, DataImport::SheetVisit&) {
    exchange::ImportRun& run = shared.Run;
    // The list of results also tells the runs apart: it is empty in the first import, which plants
    // the unit group, and holds one entry in the second, which just searches.
    if (found.empty()) {
      run.Db.Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('GJX', 'GJX') ON CONFLICT DO NOTHING");
      run.Db.Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('COMM', 'GJX')");
      // The lookup was read before the INSERT and finds the new row only after a requery.
      run.UnitGroups().Requery();
      // One bad record is enough to have the workbook rolled back under the error option set
      // above.
      ++run.BadRecordCount;
    }
    run.UnitGroups().FindFirst("(UnitComponent = ?) AND (UnitID = ?)", {dao::Value("COMM"), dao::Value("GJX")});
    found.push_back(!run.UnitGroups().NoMatch());
  };

  EXPECT_FALSE(DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers).Committed);
  EXPECT_TRUE(DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers).Committed);

  EXPECT_EQ(found, (std::vector<bool>{true, false}));
}

TEST_F(ImportCleanUps, TimeSliceListsByTheirBits) {
  Exec("DELETE FROM tblSETS WHERE Region = '-' AND Item IN (SELECT Item FROM tblITEMS WHERE Component = 'W')");
  modNewImportExcel::ImportLookups timeSlices;  // opened after the template's time slices went
  timeSlices.OpenImportLookupRecordsets(Db());
  EXPECT_EQ(timeSlices.TimeSlicesWithFlag2(), std::vector<std::string>{});  // built when opened
  // False means that no time slices were found; both lists are then empty and not left unset.
  EXPECT_FALSE(timeSlices.LoadTimeSliceCollections());
  EXPECT_EQ(timeSlices.TimeSlicesWithFlag2(), std::vector<std::string>{});
  EXPECT_EQ(timeSlices.TimeSlicesWithFlag4(), std::vector<std::string>{});

  const struct {
    const char* item;
    // The bits are 2 and 4, and bit 2 goes first: SLICE_B with 2 | 4 = 6 is listed under 2 and not
    // under 4. NONE with 1 has neither bit and is in no list.
    int flags;
  } slices[] = {{"NONE", 1}, {"SLICE_B", 2 | 4}, {"SLICE_D", 4}, {"SLICE_W", 2}};
  for (const auto& slice : slices) {
    Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('W', '-', ?)", {dao::Value(slice.item)});
    Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', '-', ?, ?)",
         {dao::Value(slice.item), dao::Value(slice.flags)});
  }
  // The records were opened before these rows existed, so they are read again before the lists are
  // built.
  timeSlices.RequeryLookupRecordsets();
  EXPECT_TRUE(timeSlices.LoadTimeSliceCollections());
  EXPECT_EQ(timeSlices.TimeSlicesWithFlag2(), (std::vector<std::string>{"SLICE_B", "SLICE_W"}));
  EXPECT_EQ(timeSlices.TimeSlicesWithFlag4(), (std::vector<std::string>{"SLICE_D"}));
}

TEST_F(ImportCleanUps, AFRowsGoOnlyWhereTheSameTechnologyHasAFZYRowsInTheSameRegion) {
  home.settings.Family.ModelFamilyName = core::kMarkalFamilyName;
  // The assignment copies the family, so the name has to be set in the settings first.
  options.Family = home.settings.Family;
  Exec("INSERT INTO tblPARAMDATA (Parameter, TID, Component1, Component1RegionNum, GroupFlags1) "
       "VALUES ('AF', 0, 'T', 1, 1), ('AF(Z)(Y)', 0, 'T', 1, 1)");
  // In NEWS and REGION1, PP1 has AF(Z)(Y), so both of its AF rows go, whatever their Item2. The AF
  // row of PP2 stays because it is in REGION2 and the AF(Z)(Y) row in REGION1. PP3 has no AF row
  // to lose, and BASE is not the target.
  const struct {
    const char* scenario;
    const char* region;
    const char* parameter;
    const char* item1;
    const char* item2;
  } rows[] = {
      {"NEWS", "REGION1", "AF", "PP1", "-"},      {"NEWS", "REGION1", "AF", "PP1", "D"},
      {"NEWS", "REGION1", "AF(Z)(Y)", "PP1", "-"}, {"NEWS", "REGION2", "AF", "PP2", "-"},
      {"NEWS", "REGION1", "AF(Z)(Y)", "PP2", "-"}, {"NEWS", "REGION1", "AF(Z)(Y)", "PP3", "-"},
      {"BASE", "REGION1", "AF", "PP1", "-"},
  };
  for (const auto& row : rows)
    Exec("INSERT INTO tblTDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, Item6) "
         "VALUES (?, ?, '-', ?, ?, ?, '-', '-', '-', '-')",
         {dao::Value(row.scenario), dao::Value(row.region), dao::Value(row.parameter), dao::Value(row.item1),
          dao::Value(row.item2)});
  const std::string book = Book(WorkbookBuilder().Sheet("TS", {{"TS DATA", "REGION1"}}));

  EXPECT_TRUE(Import(book).Committed);

  EXPECT_EQ(Column("SELECT ScenarioName || ' ' || Region || ' ' || Parameter || ' ' || Item1 FROM tblTDATA "
                   "WHERE Parameter LIKE 'AF*' ORDER BY ScenarioName, Region, Parameter, Item1"),
            (std::vector<std::string>{"BASE REGION1 AF PP1", "NEWS REGION1 AF(Z)(Y) PP1", "NEWS REGION1 AF(Z)(Y) PP2",
                                      "NEWS REGION1 AF(Z)(Y) PP3", "NEWS REGION2 AF PP2"}));
  // The count is of rows, not technologies: PP1 alone accounts for both, with Item2 "-" and "D".
  EXPECT_NE(ImportLog().find("seconds.\n    2 AF parameter instances will be deleted if you proceed with the Import.\n"),
            std::string::npos)
      << ImportLog();
}

TEST_F(ImportCleanUps, AnUnexpectedFailureRollsBackLogsAndReachesTheCaller) {
  const std::string book = Book(WorkbookBuilder().Sheet("TS", {{"TS DATA", "REGION1"}}));
  auto readers = FakeReaders();
  // Changes a row first and throws afterwards, so the test can tell a rollback from an import that
  // had nothing to undo.
  readers.ProcessExcelTSDataNew = [](DataImport::WorkbookRun& shared, DataImport::SheetVisit&) {
    shared.Run.Db.Execute("UPDATE tblScenarios SET Description = 'changed' WHERE ScenarioName = 'NEWS'");
    throw std::runtime_error("the disk went away");
  };

  EXPECT_THROW(DataImport::ImportExcelData(prompt, TheModel(), book, options, lookups, readers), std::runtime_error);

  // No transaction may stay open after the exception, or later work on this connection would run
  // inside it.
  EXPECT_EQ(Db().TransactionDepth(), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblScenarios WHERE Description = 'changed'"), "0");
  // The error has to be the last line, which shows that the log was written out although the
  // exception goes on to the caller.
  EXPECT_TRUE(ImportLog().ends_with("\nUnexpected error in DataImport::ImportExcelData: the disk went away\n"))
      << ImportLog();
}

}  // namespace
}  // namespace exchangetest
