// Generated workbooks of all three formats, with and without a home sheet, imported through the
// driver's workbook import as their sidecars say; the driver's workbook listing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "support/command_output.h"
#include "support/files.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"
#include "support/xlsb_builder.h"
#include "xchg/driver.h"
#include "xchg_testing.h"

namespace {

using xchgtest::BuildDir;
using xchgtest::Demo;

// Checks the workbook import of the command-line driver against generated workbooks. Generate lets
// scengen write a workbook and, beside it, a sidecar with the expected counts; RunTool then starts
// xchg, which gets the sidecar through --expect, and the test reads the exit code and the printed
// lines. Generation must therefore come before the import. Other tests compare two models or the
// tables of one model before and after. RunTool drops error output, so the checks see standard
// output alone, and it passes arguments to the shell unquoted, so paths must hold no spaces.
testsupport::CommandOutput RunTool(const std::string& tool, const std::string& arguments) {
  return testsupport::RunCommand(BuildDir() + "/tools/" + tool + "/" + tool + " " + arguments + " 2>/dev/null");
}

using xchgtest::Has;

// Gives each test its own folder, so file names need to differ only within one test.
class WorkbookRoad : public ::testing::Test {
 protected:
  // Returns the path even if scengen failed: GoogleTest's ASSERT macros need a function returning
  // void, so a failure is recorded by EXPECT and the import that follows fails too.
  std::string Generate(const std::string& name, const std::string& options) {
    const std::string path = folder.File(name);
    EXPECT_EQ(RunTool("scengen", Demo() + " " + path + " " + options).code, 0) << options;
    return path;
  }
  testsupport::TempDir folder;
};

// Rows, tables and counts of the import equal the sidecar's (the demo keeps I/E codes).
TEST_F(WorkbookRoad, GeneratedWorkbooksImportAsTheirSidecarsSay) {
  for (const std::string format : {"new", "old"}) {
    // The option carries its own leading space, so it can be appended to the format as it is, and
    // the empty text adds nothing. With two formats this makes four workbooks.
    for (const std::string home : {"", " --home-sheet"}) {
      SCOPED_TRACE(format + home);
      // Gives new.xlsx, new-home.xlsx, old.xlsx and old-home.xlsx, so no round overwrites
      // another's workbook or sidecar.
      const std::string book = Generate(format + (home.empty() ? "" : "-home") + ".xlsx",
                                        "--workbook " + format + home + " --seed 5 --items 3 --ts 6 --tid 6 --trade 3 "
                                        "--comments 0.5 --nulls 0.2");
      // The sidecar's name is the full workbook name plus .expect.json, for example
      // new-home.xlsx.expect.json.
      const auto run = RunTool("xchg", Demo() + " import-excel " + book + " --scenario POLICY --ie --expect " + book +
                                        ".expect.json");
      EXPECT_EQ(run.code, xchg::kCommitted) << run.out;
      EXPECT_TRUE(Has(run.out, "bad: 0")) << run.out;
    }
  }
  const std::string options = "--workbook new --home-sheet --seed 5 --trade 3";
  // The same seed and options must give the same bytes under two names, so neither the file name
  // nor the time of writing may enter the workbook.
  EXPECT_EQ(testsupport::ReadFile(Generate("once.xlsx", options)), testsupport::ReadFile(Generate("twice.xlsx", options)));
}

// The declarations a fresh model holds after an import into GENSCEN: items, memberships, units,
// item comments and regions, the scenario left out of the keys.
std::vector<testsupport::TextRow> Declarations(testsupport::ModelFixture& model) {
  // Rows of five tables go into one list; the literal in their first column keeps them apart and
  // lets a caller pick out one kind.
  std::vector<testsupport::TextRow> rows;
  for (const std::string sql :
       {"SELECT 'item', Component, Region, Item, Description, IsLibraryTechnology FROM tblITEMS",
        "SELECT 'sets', Region, Item, GroupFlags FROM tblSETS WHERE ScenarioName = 'GENSCEN'",
        "SELECT 'unit', Region, Item, UnitComponent, UnitID FROM tblITEMSUNITS",
        "SELECT 'comment', Region, Item, Comment FROM tblItemsComments WHERE ScenarioName = 'GENSCEN'",
        "SELECT 'region', Component, Region, Description, GroupFlags, Comment FROM tblRegions"}) {
    // The two lists are later compared row by row, and SQL promises no order without ORDER BY. The
    // positions skip the literal in column 1, so a query added here needs at least four columns.
    const auto table = testsupport::QueryRows(model.Db(), sql + " ORDER BY 2, 3, 4");
    rows.insert(rows.end(), table.begin(), table.end());
  }
  return rows;
}

// A workbook declares in a fresh model, with the scenario's regions selected, what the scenario file
// of the same seed declares there, and counts as its sidecar says.
TEST_F(WorkbookRoad, GeneratedWorkbooksDeclareWhatTheScenarioFileDeclares) {
  // One text for both generators, so that seed, regions and sizes cannot drift apart. The high
  // share of comments serves the last check of the test.
  const std::string options = " --seed 11 --regions REGION1,REGION2 --items 4 --ts 0 --tid 0 --comments 0.6";
  for (const std::string format : {"new", "old"}) {
    SCOPED_TRACE(format);
    const testsupport::FixtureOptions demoYears{.years = {2005, 2010, 2015, 2020, 2030, 2040}};
    // One model for each road, set up alike, so a difference at the end can only come from the
    // imports.
    testsupport::ModelFixture fromFile(demoYears), fromBook(demoYears);
    // Close comes before the tools run, because they are separate processes that change these
    // files in place.
    for (testsupport::ModelFixture* model : {&fromFile, &fromBook}) model->Region("REGION2").Scenario("GENSCEN", "Generated").Close();
    const std::string file = Generate(format + ".imp", "--layout " + format + options);
    const std::string book = Generate(format + ".xlsx", "--workbook " + format + options);

    // Needs --in-place, since the declarations are read from this very model afterwards.
    const auto imported = RunTool("xchg", fromFile.Path() + " import-scenario " + file + " --scenario GENSCEN " +
                                           "--regions REGION1,REGION2 --in-place --expect " + file + ".expect.json");
    // ASSERT, because comparing the models makes no sense once one import has failed.
    ASSERT_EQ(imported.code, xchg::kCommitted) << imported.out;
    const auto read = RunTool("xchg", fromBook.Path() + " import-excel " + book + " --scenario GENSCEN " +
                                       "--regions REGION1,REGION2 --in-place --expect " + book + ".expect.json");
    ASSERT_EQ(read.code, xchg::kCommitted) << read.out;
    EXPECT_TRUE(Has(read.out, "bad: 0")) << read.out;

    const auto declared = Declarations(fromBook);
    EXPECT_EQ(declared, Declarations(fromFile));
    // Two lists without any comments would also be equal, so at least one comment row must be
    // there for the comparison to cover them.
    EXPECT_NE(std::find_if(declared.begin(), declared.end(),
                           [](const testsupport::TextRow& row) { return row[0] == "comment"; }),
              declared.end());
  }
}

// Second-new-format workbooks of several seeds, sizes and column counts: data rows per table and
// parameter (the topology, PRC_ACTUNT and COM_GMAP rows among them), sums and counts as the sidecar says.
TEST_F(WorkbookRoad, GeneratedSecondNewFormatWorkbooksImportAsTheirSidecarsSay) {
  // All rounds write v2.xlsx; that works because each import has ended before the next workbook is
  // generated.
  for (const std::string options : {"--seed 1 --items 30 --columns 20 --nulls 0.2", "--seed 2 --items 8 --columns 6",
                                    "--seed 3 --items 25 --columns 30 --home-sheet --comments 0.5",
                                    "--seed 4 --items 40 --regions REGION2"}) {
    SCOPED_TRACE(options);
    const std::string book = Generate("v2.xlsx", "--workbook v2 " + options);
    const auto run = RunTool("xchg", Demo() + " import-excel " + book + " --scenario POLICY --expect " + book + ".expect.json");
    EXPECT_EQ(run.code, xchg::kCommitted) << run.out;
    // The command line names no format, so the number shows what the import recognised by itself.
    EXPECT_TRUE(Has(run.out, "format: 4")) << run.out;
    EXPECT_TRUE(Has(run.out, "bad: 0")) << run.out;
  }
}

// Each planted fault gives the sidecar's log entries and counts, and costs at least one error.
TEST_F(WorkbookRoad, EachSecondNewFormatVariantGivesItsEntriesAndCounts) {
  // Asks the generator for its own list, one variant to a line, with dashes in place of the model
  // and the output. A variant added there is tested here without a change.
  const auto listed = RunTool("scengen", "- - --workbook v2 --variant list");
  std::istringstream variants(listed.out);
  int planted = 0;
  for (std::string variant; std::getline(variants, variant); ++planted) {
    SCOPED_TRACE(variant);
    const std::string book = Generate(variant + ".xlsx", "--workbook v2 --seed 7 --items 12 --variant " + variant);
    const auto run = RunTool("xchg", Demo() + " import-excel " + book + " --scenario POLICY --expect " + book + ".expect.json");
    // Without --errors 1 an import with refused entries is still committed; the rollback test
    // below shows the other case.
    EXPECT_EQ(run.code, xchg::kCommitted) << run.out;
    EXPECT_FALSE(Has(run.out, "bad: 0")) << run.out;
  }
  // If the listing failed or came back empty, the loop would not run once and the test would pass
  // without having tested anything.
  EXPECT_GT(planted, 0);
}

// Under error option 1 a workbook whose only fault is one refused cell is rolled back whole; only
// the import settings remembered for the scenario stay.
TEST_F(WorkbookRoad, OneBadCellRollsBackAWorkbookThatMustBeFreeOfErrors) {
  const std::string model = folder.File("model.mdb");
  // The import runs in place, so it gets a copy and the demo shared by the other tests stays as it
  // is.
  std::filesystem::copy_file(Demo(), model);
  // Comes before the digests: whatever a mere run in place may change in the file is then part of
  // the starting state and not charged to the import.
  ASSERT_EQ(RunTool("xchg", model + " export-units " + folder.File("units.unt") + " --in-place").code, 0);
  const testsupport::TableDigests before = testsupport::DigestTables(model);
  const std::string book = Generate("bad-cell.xlsx", "--workbook v2 --seed 8 --items 10 --variant row-without-name");

  const auto run = RunTool("xchg", model + " import-excel " + book + " --scenario POLICY --errors 1 --in-place");

  EXPECT_EQ(run.code, xchg::kNotCommitted) << run.out;
  EXPECT_TRUE(Has(run.out, "bad: 1")) << run.out;
  // The text must match exactly: a further table would mean an incomplete rollback, a missing one
  // that the settings were rolled back too.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(model)),
            "tblImportFromExcelFiles, tblImportFromExcelSettings");
}

TEST_F(WorkbookRoad, TheListingOfAWorkbook) {
  const std::string book = Generate("listed.xlsx", "--workbook new --home-sheet --seed 2 --regions REGION1");
  const auto listed = RunTool("xchg", "workbook " + book + " --cells");
  EXPECT_EQ(listed.code, 0) << listed.out;
  // Cell lines do not name their sheet, so A1 can occur once for each sheet and two different
  // values are expected for it here.
  for (const std::string line : {"sheet: Home\thidden: no\trows: 1\tcolumns: 1", "cell: A1\tText\tZORv6-Home",
                                 "cell: A1\tText\tREGIONS", "cell: B1\tText\tREGION1", "cell: A8\tText\tREGION1"})
    EXPECT_TRUE(Has(listed.out, line)) << line << "\n" << listed.out;
  EXPECT_NE(listed.out.find("\tNumber\t"), std::string::npos) << listed.out;
  const auto sheetsOnly = RunTool("xchg", "workbook " + book);
  // Without --cells only the sheet lines may be printed.
  EXPECT_EQ(sheetsOnly.out.find("cell: "), std::string::npos) << sheetsOnly.out;
  EXPECT_TRUE(Has(sheetsOnly.out, "sheet: REGION1-Items\thidden: no\trows: 16\tcolumns: 7")) << sheetsOnly.out;

  const std::string binary = folder.File("listed.xlsb");
  // Built by hand to fix every cell. Rows and columns count from 1, so row 2 with column 2 is
  // listed as B2, and the sheet's size runs to that cell although it is the only one filled. The 1
  // after the second sheet's content is what makes it hidden.
  testsupport::XlsbBuilder()
      .Sheet("Shown", testsupport::xlsb::Row(2) + testsupport::xlsb::Real(2, 1.5))
      .Sheet("Kept", testsupport::xlsb::Row(1) + testsupport::xlsb::Text(1, "x"), 1)
      .Save(binary);
  const auto binaryListed = RunTool("xchg", "workbook " + binary + " --cells");
  // Compares the whole output, so order, number format and the absence of further lines are
  // checked too.
  EXPECT_EQ(binaryListed.out, "sheet: Shown\thidden: no\trows: 2\tcolumns: 2\ncell: B2\tNumber\t1.5\n"
                              "sheet: Kept\thidden: yes\trows: 1\tcolumns: 1\ncell: A1\tText\tx\n");

  const std::string noise = folder.File("noise.xlsx");
  // The ending says workbook but the contents do not, so the refusal has to come from reading the
  // file.
  testsupport::WriteFile(noise, "not a workbook at all");
  const auto refused = RunTool("xchg", "workbook " + noise);
  EXPECT_EQ(refused.code, 1);
  // The reason must be on standard output, as RunTool throws error output away.
  EXPECT_TRUE(refused.out.starts_with("reason: The workbook " + noise + " cannot be read")) << refused.out;
  // A missing file name is a wrong call, with a code of its own, and not an unreadable workbook.
  EXPECT_EQ(RunTool("xchg", "workbook").code, xchg::kUsage);
}

}  // namespace
