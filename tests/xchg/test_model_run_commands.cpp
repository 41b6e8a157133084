// The driver's commands of a model run: a new scenario as the scenario dialog's OK makes it, a
// case's run files as Run Model writes them when told not to run, and the import of its results.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/command_output.h"
#include "platform/dao/database.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"
#include "xchg/driver.h"
#include "xchg_testing.h"

namespace {

namespace fs = std::filesystem;

using xchgtest::BuildDir;

using xchgtest::Has;

// Runs the command-line driver as a separate process against a fresh copy of the demonstration
// model, and judges it by exit code, printed lines, files written and rows read back. The database
// and the program root both lie in the fixture's temporary folder, so the tests share no state.
// Commands go through Xchg, and Column reads the database once a command has ended. Tests that
// compare table digests first let the driver open the database once, because that first open
// itself changes tables.
class ModelRunCommands : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(BuildDir() + "/bin/DemoModel.mdb", database); }

  // The driver on the database itself, with a program root of its own.
  testsupport::CommandOutput Xchg(const std::string& arguments) {
    // The paths stand in single quotes but the arguments do not, so a test must quote its own
    // values that hold spaces or are empty. Standard error is dropped: expected lines are looked
    // for in standard output only.
    return testsupport::RunCommand("ZORVEL_HOME='" + root.string() + "' " + BuildDir() + "/tools/xchg/xchg '" +
                                   database + "' " + arguments + " --in-place 2>/dev/null");
  }
  // Lies under the root handed over in ZORVEL_HOME. The fixture creates neither folder, so a test
  // that writes a file here must let run-files create the folder first.
  fs::path GamsWork() const { return root / "Gams_WrkTI"; }
  std::vector<std::string> Column(const std::string& sql) {
    // The handle lives only for this call, so the test holds none while a later command writes the
    // database.
    auto db = dao::Database::Open(database, dao::OpenMode::ReadOnly);
    return testsupport::QueryColumn(*db, sql);
  }

  // Must stay declared before the two paths: members are initialised in order of declaration, and
  // both paths are built from the folder.
  testsupport::TempDir folder;
  const std::string database = folder.File("model.mdb");
  const fs::path root = folder.Path() / "root";
};

TEST_F(ModelRunCommands, NewScenarioTakesTheDialogsRules) {
  struct Case {
    std::string arguments;
    int code;
    // Empty where only the exit code is checked.
    std::string line;
  };
  // ABCDEFGHIJKLM has 13 letters, one above the limit. An empty quoted name still reaches the
  // driver as an argument and is refused with a reason, while no name at all is a usage error. The
  // dialog's line break is printed as a backslash and an n, which keeps the message on one line.
  const Case refused[] = {
      {"new-scenario BASE", xchg::kNotCommitted, "dialog:  | This Name is already being used.\\nEnter another Name. | ok"},
      {"new-scenario ABCDEFGHIJKLM", xchg::kNotCommitted,
       "reason: The scenario name 'ABCDEFGHIJKLM' has 13 characters: a scenario name has at most 12."},
      {"new-scenario ''", xchg::kNotCommitted, "reason: a scenario needs a name and a description"},
      {"new-scenario", xchg::kUsage, ""},
  };
  // The first open brings the database up to date.
  testsupport::WriteFile(folder.File("empty.imp"), "");
  Xchg("sections " + folder.File("empty.imp"));
  // Taken after that first open, or the tables it updates would count as changed by the refused
  // commands.
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  for (const Case& c : refused) {
    SCOPED_TRACE(c.arguments);
    const testsupport::CommandOutput run = Xchg(c.arguments);
    EXPECT_EQ(run.code, c.code) << run.out;
    if (!c.line.empty()) EXPECT_TRUE(Has(run.out, c.line)) << run.out;
  }
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "");

  const testsupport::CommandOutput made = Xchg("new-scenario POLICY2 --description 'A second policy'");
  EXPECT_EQ(made.code, xchg::kCommitted) << made.out;
  EXPECT_TRUE(Has(made.out, "scenario: POLICY2")) << made.out;
  EXPECT_EQ(Column("SELECT Description FROM tblScenarios WHERE ScenarioName = 'POLICY2'"),
            std::vector<std::string>{"A second policy"});
}

// The steps build on each other: run-files creates the work folder, the test puts a results file
// there, and the import reads it.
TEST_F(ModelRunCommands, RunFilesAreWrittenAndTheirResultsImported) {
  const testsupport::CommandOutput files = Xchg("run-files RUN1 --scenarios BASE,POLICY --milestones default");
  ASSERT_EQ(files.code, xchg::kCommitted) << files.out;
  EXPECT_TRUE(Has(files.out, "folder: " + GamsWork().string())) << files.out;
  // Each scenario gives one file per region, so two scenarios and two regions make four: BASE as
  // DD files, POLICY as DDS files.
  for (const char* file : {"RUN1.GEN", "ZORRUN.CMD", "ZORRUN.sh", "BASE+REGION1.DD", "BASE+REGION2.DD",
                           "POLICY+REGION1.DDS", "POLICY+REGION2.DDS", "RUN1_TS.DDS", "RUN1.VDT"}) {
    EXPECT_TRUE(Has(files.out, std::string("file: ") + file)) << file << "\n" << files.out;
    EXPECT_TRUE(fs::exists(GamsWork() / file)) << file;
  }
  EXPECT_TRUE(fs::exists(root / "Gams_SrcTI" / "Template.GEN"));  // a fresh root gets the shipped template

  // One line stored, one with too few values and one of no mapped result refused with their reasons.
  testsupport::WriteFile(GamsWork() / "RUN1.ZOT",
                         "VAR_CAP REGION1 P1 1 2 3 4 5 134.364\nVAR_CAP REGION1 P2 1 2 3\nNOSUCH REGION1 P1 1\n"
                         "*** END OF RESULTS\n");
  // No path is given, so the driver itself finds RUN1.ZOT in the work folder.
  const testsupport::CommandOutput results = Xchg("import-results RUN1");
  EXPECT_EQ(results.code, xchg::kCommitted) << results.out;
  // The closing line is not counted: 3 lines are 1 stored and 2 bad. Bad lines are logged and do
  // not stop the good one from being committed.
  for (const char* line : {"lines: 3", "rows: 1", "bad: 2", "log: Incorrect number of arguments for VAR_CAP",
                           "log: Line: VAR_CAP REGION1 P2 1 2 3", "log: Could not find GAMS parameter NOSUCH"})
    EXPECT_TRUE(Has(results.out, line)) << line << "\n" << results.out;
  // Values go to milestone years by position: 134.364 is the sixth value of its line and is read
  // back from T2040.
  EXPECT_EQ(Column("SELECT T2040 FROM tblTRESULTS WHERE CaseName = 'RUN1'"), std::vector<std::string>{"134.364"});

  const testsupport::CommandOutput absent = Xchg("import-results NORUN");
  EXPECT_EQ(absent.code, xchg::kNotCommitted) << absent.out;
  EXPECT_TRUE(Has(absent.out, "reason: there is no case NORUN")) << absent.out;
}

// A workbook's new demand commodity gets the compulsory COM_PROJ row, whose parameter has no
// default: the scenario's run files are written all the same.
TEST_F(ModelRunCommands, RunFilesTakeCompulsoryRowsWithoutADefault) {
  const std::string book = folder.File("items.xlsx");
  testsupport::WorkbookBuilder()
      .Sheet("Items", {{"*** ITEMS ***", "REGION1"}, {"Item:", "E", "NEWDEM", "New demand"}, {"Sets:", "COM", "DEM"},
                       {"Units:", "COMM=", "PJ"}})
      .Save(book);
  const testsupport::CommandOutput imported =
      Xchg("import-excel " + book + " --scenario POLICY --regions REGION1 --compulsory");
  ASSERT_EQ(imported.code, xchg::kCommitted) << imported.out;
  // Proves that the compulsory row is there. Without it the run below would succeed without
  // meeting the case under test.
  EXPECT_EQ(Column("SELECT count(*) FROM tblTDATA WHERE Parameter = 'COM_PROJ' AND Item2 = 'NEWDEM'"),
            std::vector<std::string>{"1"});
  const testsupport::CommandOutput files = Xchg("run-files RUN1 --scenarios BASE,POLICY --milestones default");
  EXPECT_EQ(files.code, xchg::kCommitted) << files.out;
  EXPECT_TRUE(fs::exists(GamsWork() / "POLICY+REGION1.DDS")) << files.out;
}

// A results file cut short, as a full disk or a killed run leaves it, or ending without the closing
// line of a complete run, replaces nothing: the case keeps its earlier rows and is marked not
// imported, and the refusal says why.
TEST_F(ModelRunCommands, AResultsFileCutShortReplacesNoResults) {
  const fs::path generated = folder.Path() / "z";
  // Standard error is kept here, so that a failure of the generator shows its message.
  const testsupport::CommandOutput zotgen =
      testsupport::RunCommand(BuildDir() + "/tools/zotgen/zotgen --case C1 --lines 22000 --items 300 --values mixed --out '" +
                              generated.string() + "' 2>&1");
  ASSERT_EQ(zotgen.code, 0) << zotgen.out;
  {
    // The case and the result mappings must be in the database before the import. The block ends
    // the handle before the driver opens the file.
    auto db = dao::Database::Open(database);
    db->Execute(testsupport::ReadFile(generated / "case.sql"));
    db->Execute(testsupport::ReadFile(generated / "mapping.sql"));
  }
  const std::string whole = (generated / "C1.ZOT").string();
  const testsupport::CommandOutput first = Xchg("import-results C1 '" + whole + "'");
  ASSERT_EQ(first.code, xchg::kCommitted) << first.out;
  // Results are spread over two tables, so the sum covers both.
  const std::string count = "SELECT (SELECT COUNT(*) FROM tblTRESULTS WHERE CaseName = 'C1') + "
                            "(SELECT COUNT(*) FROM tblTIDRESULTS WHERE CaseName = 'C1')";
  const std::vector<std::string> rows = Column(count);
  // Makes sure there are earlier rows to lose; with none, the comparisons below would prove
  // nothing.
  ASSERT_GT(std::stol(rows.at(0)), 20000);

  const std::string text = testsupport::ReadFile(whole);
  // Both cut texts come from these 80000 bytes. The second also drops the unfinished last line but
  // keeps the line feed before it: in AB, line feed, CD, the line feed is at 2 and the first 3
  // characters stay.
  const std::string cutText = text.substr(0, 80000);
  struct Case {
    const char* name;
    std::string text;
    std::string reason;
  } cases[] = {
      {"cut in the middle of a line", cutText,
       "ends in the middle of a line: it was cut short before the run wrote it whole."},
      {"cut after a whole line", cutText.substr(0, cutText.rfind('\n') + 1),
       "does not end with the line \"*** END OF RESULTS\" that a complete run writes last."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cut = folder.File("cut.ZOT");
    testsupport::WriteFile(cut, c.text);
    const testsupport::CommandOutput refused = Xchg("import-results C1 '" + cut + "'");
    EXPECT_EQ(refused.code, xchg::kNotCommitted) << refused.out;
    EXPECT_TRUE(Has(refused.out, "outcome: rolled back")) << refused.out;
    EXPECT_TRUE(Has(refused.out, "reason: The results file " + cut + " " + c.reason)) << refused.out;
    EXPECT_TRUE(Has(refused.out, "rows: 0")) << refused.out;
    EXPECT_EQ(Column(count), rows);
    // Status 1 marks the case as not imported, and is expected even though the import was rolled
    // back.
    EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'C1'"), std::vector<std::string>{"1"});
  }
}

TEST_F(ModelRunCommands, RefusalsNameTheirCauseBeforeAnythingIsWritten) {
  testsupport::WriteFile(folder.File("empty.imp"), "");
  Xchg("sections " + folder.File("empty.imp"));  // the first open brings the database up to date
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  const std::set<std::string> files = testsupport::FilesIn(GamsWork());
  // BASE exists and comes first, so files written before all scenarios are checked would show up
  // in the comparison below.
  const testsupport::CommandOutput unknown = Xchg("run-files RUNX --scenarios BASE,NOSUCH");
  EXPECT_EQ(unknown.code, xchg::kNotCommitted) << unknown.out;
  EXPECT_TRUE(Has(unknown.out, "reason: there is no scenario NOSUCH")) << unknown.out;
  EXPECT_EQ(testsupport::FilesIn(GamsWork()), files) << "no run file written";
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "");

  // BASE_RUN is a case of the model, so the missing file is the only cause for refusal.
  const testsupport::CommandOutput missing = Xchg("import-results BASE_RUN '" + folder.File("none.ZOT") + "'");
  EXPECT_EQ(missing.code, xchg::kNotCommitted) << missing.out;
  EXPECT_TRUE(Has(missing.out, "reason: Could not open the results file " + folder.File("none.ZOT") +
                                   ": No such file or directory"))
      << missing.out;

  // The name looks like an export file's; only its being a folder can refuse it.
  const std::string aFolder = folder.File("a-folder.imp");
  fs::create_directory(aFolder);
  const testsupport::CommandOutput toFolder = Xchg("export-scenario '" + aFolder + "' --scenario BASE --regions REGION1");
  EXPECT_EQ(toFolder.code, xchg::kNotCommitted) << toFolder.out;
  EXPECT_TRUE(Has(toFolder.out, "reason: " + aFolder + " is a folder, not a file")) << toFolder.out;
}

// A results file refused whole changes no table: not the case's results, not its status, and not
// the database's default milestone years, which a case without its own would be given.
TEST_F(ModelRunCommands, ARefusedResultsFileChangesNoTable) {
  testsupport::WriteFile(folder.File("empty.imp"), "");
  Xchg("sections " + folder.File("empty.imp"));  // the first open brings the database up to date
  // With both year tables empty, an import that filled in default years before refusing the file
  // would show in the digests.
  ASSERT_EQ(Column("SELECT COUNT(*) FROM tblDefaultMilestoneYears"), std::vector<std::string>{"0"});
  ASSERT_EQ(Column("SELECT COUNT(*) FROM tblCasesMilestoneYears WHERE CaseName = 'BASE_RUN'"),
            std::vector<std::string>{"0"});
  const std::string end = "*** END OF RESULTS\r\n";
  fs::create_directory(folder.File("a-folder.ZOT"));
  // The length is given because the text holds two null characters: 8 characters, 2 nulls and the
  // line end make 12. Without it the string would stop after 8.
  testsupport::WriteFile(folder.File("binary.ZOT"), std::string("OBJZ - 5\0\0\r\n", 12) + end);
  // Carriage returns alone end these lines; there is no line feed in the file.
  testsupport::WriteFile(folder.File("cr.ZOT"), "* a comment\rOBJZ - 5\r*** END OF RESULTS\r");
  testsupport::WriteFile(folder.File("cut.ZOT"), "* a comment\r\nOBJZ - 5");
  // Complete and well ended, but its only data line names no mapped result. With nothing to store
  // the whole file is refused, unlike a file with one good line.
  testsupport::WriteFile(folder.File("rejected.ZOT"), "NOSUCH REGION1 5\r\n" + end);
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  // none.ZOT is not created above: it stands for the missing file.
  for (const char* file : {"none.ZOT", "a-folder.ZOT", "binary.ZOT", "cr.ZOT", "cut.ZOT", "rejected.ZOT"}) {
    SCOPED_TRACE(file);
    const testsupport::CommandOutput refused = Xchg("import-results BASE_RUN '" + folder.File(file) + "'");
    EXPECT_EQ(refused.code, xchg::kNotCommitted) << refused.out;
    EXPECT_TRUE(Has(refused.out, "rows: 0")) << refused.out;
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "");
  }
}

// Rows that TIMES would not read refuse the run files, and the warning that names them is the reason.
TEST_F(ModelRunCommands, RunFilesRefusedForTheirLabelsGiveTheWarningAsTheReason) {
  {
    // The block ends this handle before the driver opens the database.
    auto db = dao::Database::Open(database);
    db->Execute("INSERT INTO tblTIDDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, "
                "Item6, Value) VALUES ('BASE', 'REGION1', '-', 'PRC_ACTUNT', 'PPCOAL', '-', '<ProcPCG>', '-', '-', '-', 1)");
  }
  const testsupport::CommandOutput files = Xchg("run-files RUN1 --scenarios BASE");
  EXPECT_EQ(files.code, xchg::kNotCommitted) << files.out;
  // The match runs across the line break, so the reason must follow the outcome directly. The
  // label joins the filled items with a dot and leaves out the '-' between them.
  EXPECT_TRUE(Has(files.out, "outcome: refused\nreason: The files of the run RUN1 were not written: TIMES would not "
                             "read labels of these rows. Rows that still hold a placeholder: PRC_ACTUNT in region "
                             "REGION1: PPCOAL.<ProcPCG>."))
      << files.out;
  EXPECT_FALSE(Has(files.out, "unexpected error")) << files.out;
}

// An unknown scenario is refused with a reason, but these fail as usage errors: BASE not among the
// scenarios, a milestone choice that is not known, and no scenarios at all.
TEST_F(ModelRunCommands, ARunWithoutScenarioBaseOrWithAnUnknownOptionIsAUsageError) {
  EXPECT_EQ(Xchg("run-files RUN1 --scenarios POLICY").code, xchg::kUsage);
  EXPECT_EQ(Xchg("run-files RUN1 --scenarios BASE --milestones mine").code, xchg::kUsage);
  EXPECT_EQ(Xchg("run-files RUN1").code, xchg::kUsage);
}

}  // namespace
