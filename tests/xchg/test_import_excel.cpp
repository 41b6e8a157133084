// The driver's workbook import: an unreadable file, mutated workbooks fed to the fuzz target, and
// a child killed while it imports a workbook with merge/delete option 2, or a long data sheet.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "../exchange/engine_test.h"
#include "core/settings.h"
#include "database/model_family.h"
#include "support/files.h"
#include "support/import_kill.h"
#include "support/kill_moments.h"
#include "support/killed_child.h"
#include "support/model_fixture.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"
#include "xchg/fuzz.h"

namespace {

namespace fs = std::filesystem;

std::string Xchg() { return std::string(std::getenv("ZORVEL_BUILD_DIR")) + "/tools/xchg/xchg"; }

struct ExcelToolRun {
  int code = -1;
  std::string out;
};

ExcelToolRun RunXchg(const std::string& arguments) {
  ExcelToolRun run;
  FILE* pipe = ::popen((Xchg() + " " + arguments + " 2>/dev/null").c_str(), "r");
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A model whose target NEWS holds `rows` time-series rows, half in each of two regions.
void BuildTarget(testsupport::ModelFixture& model, int rows) {
  model.Region("REGION2").Scenario("NEWS");
  model.Db().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
      "INSERT INTO tblTDATA (ScenarioName, Region, Region2, Parameter, Item1, Item2, Item3, Item4, Item5, Item6, "
      "T2005) SELECT 'NEWS', CASE WHEN i % 2 = 0 THEN 'REGION1' ELSE 'REGION2' END, '-', 'COM_PROJ', 'P' || i, "
      "'-', '-', '-', '-', '-', i FROM n",
      {dao::Value(rows)});
  model.Close();
}

struct KillCounts {
  int before = 0;
  int after = 0;
};

// Children of `command` (testsupport::KillCount of them), each on its own copy of the model, killed
// at a random moment up to 1.1 times `took` after their "begin": every copy must be intact and hold
// the tables as `before` or as `after`. `afterKill` checks and clears what a killed child leaves
// besides the database.
KillCounts KillAtRandomMoments(const std::string& modelPath, const testsupport::TempDir& dir,
                           const std::function<std::string(const std::string&)>& command,
                           std::chrono::steady_clock::duration took, const testsupport::TableDigests& before,
                           const testsupport::TableDigests& after, unsigned seed,
                           const std::function<void()>& afterKill) {
  KillCounts counts;
  std::mt19937 random(seed);
  const int kills = testsupport::KillCount(3);
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(kill);
    const std::string copy = dir.File("kill" + std::to_string(kill) + ".mdb");
    fs::copy_file(modelPath, copy);
    testsupport::KilledChild child("/bin/sh", {"-c", command(copy)});
    if (!child.WaitForPhase("begin")) {
      ADD_FAILURE() << "the child never began";
      return counts;
    }
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(took) *
                                std::uniform_real_distribution<double>(0, 1.1)(random));
    child.Kill();

    EXPECT_EQ(testsupport::IntegrityCheck(copy), "ok");
    const testsupport::TableDigests digests = testsupport::DigestsWithoutStamps(copy);
    EXPECT_TRUE(digests == before || digests == after);
    digests == before ? ++counts.before : ++counts.after;
    afterKill();
  }
  return counts;
}

// The first open of a database by the program completes it (the reserved scenarios and their
// rows); a read-only command does that before the digests are taken.
void OpenOnce(const std::string& database, const testsupport::TempDir& dir) {
  ASSERT_EQ(RunXchg(database + " export-units " + dir.File("units.unt") + " --in-place").code, 0);
}

std::string OneSheetBook(const testsupport::TempDir& dir) {
  const std::string path = dir.File("one.xlsx");
  testsupport::WorkbookBuilder().Sheet("TS", {{"TS DATA", "REGION1,REGION2"}, {"REGION1", "COM_PROJ"}}).Save(path);
  return path;
}

TEST(ImportExcel, RandomBytesAreRefusedByTheExaminationWithTheDatabaseUnchanged) {
  testsupport::TempDir dir;
  testsupport::ModelFixture model;
  BuildTarget(model, 10);
  OpenOnce(model.Path(), dir);
  const testsupport::TableDigests before = testsupport::DigestTables(model.Path());
  const std::string random = dir.File("random.xlsx");
  std::mt19937 bytes(7);
  std::ofstream out(random, std::ios::binary);
  for (int i = 0; i < 5000; ++i) out.put(static_cast<char>(bytes()));
  out.close();

  const ExcelToolRun run = RunXchg(model.Path() + " import-excel " + random + " --scenario NEWS --merge 2 --in-place");

  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_NE(run.out.find("outcome: rolled back\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("dialog: Unexpected Error while examining XLS File | Unexpected error while examining file '" +
                         random + "' in position 1 !"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(model.Path())), "");
}

TEST(ImportExcel, TheLogGoesToTheFileGivenByLog) {
  testsupport::TempDir dir;
  testsupport::ModelFixture model;
  BuildTarget(model, 4);
  const std::string log = dir.File("mine.log");
  const ExcelToolRun run =
      RunXchg(model.Path() + " import-excel " + OneSheetBook(dir) + " --scenario NEWS --log " + log + " --in-place");
  EXPECT_EQ(run.out.find("does not know"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("log file: " + log + "\n"), std::string::npos) << run.out;
  const std::string written = testsupport::ReadFile(log);
  EXPECT_NE(written.find("Time taken for Import Model Data from Excel = "), std::string::npos) << written;
  EXPECT_NE(run.out.find("log: " + written.substr(0, written.find_first_of("\r\n"))), std::string::npos) << run.out;
}

// Two workbooks with the dialog's error option 1: the one with an error is rolled back, the other
// kept, and the summary log is the command's log.
TEST(ImportExcel, SeveralWorkbooksRunAsTheDialogRunsThem) {
  testsupport::TempDir dir;
  testsupport::ModelFixture model;
  model.Scenario("NEWS").NumberedCommodities("REGION1", 2).Close();
  OpenOnce(model.Path(), dir);
  const auto book = [&](const std::string& name, const std::string& commodity) {
    const std::string path = dir.File(name);
    testsupport::WorkbookBuilder()
        .Sheet(name, {{"TS DATA", "REGION1"}, {"", "COM_PROJ", "-", commodity, "-", "-", "-", "-", 1, 2}})
        .Save(path);
    return path;
  };
  const std::string good = book("good.xlsx", "C0"), bad = book("bad.xlsx", "NOSUCH");

  const ExcelToolRun run =
      RunXchg(model.Path() + " import-excel " + good + " " + bad + " --scenario NEWS --errors 1 --in-place " +
              "--answers no");

  EXPECT_EQ(run.code, 0) << run.out;
  for (const std::string& line : std::vector<std::string>{
           "workbook: committed\nformat: 3\nskipped: 0\nworkbook: rolled back\nformat: 3\nskipped: 0\n"
           "outcome: committed\n",
        "log: Excel Import File 2: " + bad + "\nlog:     bad.xlsx: Import was cancelled. No records were imported. 0 "
        "records could have been imported. There were 1 errors.\n",
        "dialog:  | 1 of the Excel Files selected for Import were imported; of these 0 had errors.\\n1 of the Excel "
           "Files selected for Import were processed but their import was cancelled.\\n\\nDo you wish to see the "
           "summary logfile? | no\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST(ImportExcel, AKilledImportLeavesTheTargetAsBeforeOrAsAfter) {
  testsupport::TempDir dir;
  testsupport::ModelFixture model;
  BuildTarget(model, 50000);
  OpenOnce(model.Path(), dir);
  const std::string book = OneSheetBook(dir);
  const testsupport::TableDigests before = testsupport::DigestsWithoutStamps(model.Path());
  const auto command = [&](const std::string& database) {
    return "TMPDIR=" + dir.Path().string() + " exec " + Xchg() + " " + database + " import-excel " + book +
           " --scenario NEWS --merge 2 --answers ok --in-place --progress-fd \"$ZORVEL_PHASE_FD\" " +
           "2>/dev/null >/dev/null";
  };

  const std::string finished = dir.File("finished.mdb");
  fs::copy_file(model.Path(), finished);
  testsupport::KilledChild whole("/bin/sh", {"-c", command(finished)});
  ASSERT_TRUE(whole.WaitForPhase("begin"));
  const auto began = std::chrono::steady_clock::now();
  ASSERT_EQ(whole.Wait(), 0);
  const auto took = std::chrono::steady_clock::now() - began;
  const testsupport::TableDigests after = testsupport::DigestsWithoutStamps(finished);
  ASSERT_NE(after, before);
  testsupport::ExpectWorkOfAtLeast(before, after, 50000);

  const KillCounts killed = KillAtRandomMoments(model.Path(), dir, command, took, before, after, 68, [&] {
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
      if (entry.path().filename() == "ImportDataExcel.log") {
        EXPECT_TRUE(testsupport::ReadFile(entry.path().string()).ends_with(" secs\n"));
      }
    }
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      if (entry.path().filename().string().starts_with("xchg-")) fs::remove_all(entry.path());
  });
  RecordProperty("killed before the commit", killed.before);
  RecordProperty("killed after the commit", killed.after);
}

// A new-layout "TS DATA" sheet of 5,000 rows, each of its own commodity, imported into an empty
// target: a kill leaves all of the sheet's rows or none.
TEST(ImportExcel, AKilledDataSheetImportLeavesAllOfItsRowsOrNone) {
  constexpr int kRows = 5000;
  testsupport::TempDir dir;
  testsupport::ModelFixture model;
  model.Scenario("NEWS").NumberedCommodities("REGION1", kRows).Close();
  OpenOnce(model.Path(), dir);
  std::vector<testsupport::BookRow> rows{{"TS DATA", "REGION1"}};
  for (int i = 0; i < kRows; ++i)
    rows.push_back({"", "COM_PROJ", "-", "C" + std::to_string(i), "-", "-", "-", "-", i, i + 1, {}, {}, {}, {}, "c"});
  const std::string book = dir.File("data.xlsx");
  testsupport::WorkbookBuilder().Sheet("TS", rows).Save(book);
  const testsupport::TableDigests before = testsupport::DigestsWithoutStamps(model.Path());
  const auto command = [&](const std::string& database) {
    return "exec " + Xchg() + " " + database + " import-excel " + book + " --scenario NEWS --regions REGION1 " +
           "--in-place --progress-fd \"$ZORVEL_PHASE_FD\" 2>/dev/null >/dev/null";
  };

  const std::string finished = dir.File("finished.mdb");
  fs::copy_file(model.Path(), finished);
  testsupport::KilledChild whole("/bin/sh", {"-c", command(finished)});
  ASSERT_TRUE(whole.WaitForPhase("begin"));
  const auto began = std::chrono::steady_clock::now();
  ASSERT_EQ(whole.Wait(), 0);
  const auto took = std::chrono::steady_clock::now() - began;
  const testsupport::TableDigests after = testsupport::DigestsWithoutStamps(finished);
  ASSERT_EQ(after.at("tblTDATA").rows, before.at("tblTDATA").rows + kRows);

  KillAtRandomMoments(model.Path(), dir, command, took, before, after, 69, [] {});
}

// Three workbooks of a long "TS DATA" sheet each, the run killed while it reads the second: the
// run's one transaction leaves every table as it was. Each kill comes as the run reports a record
// count of the second workbook, with the whole third still to be read before the run may commit.
TEST(ImportExcel, ARunOfThreeWorkbooksKilledAtTheSecondLeavesEveryTableAsBefore) {
  constexpr int kRows = 1500;
  testsupport::TempDir dir;
  testsupport::ModelFixture model;
  model.Scenario("NEWS").NumberedCommodities("REGION1", kRows).Close();
  OpenOnce(model.Path(), dir);
  std::string books;
  for (const std::string name : {"One", "Two", "Three"}) {
    std::vector<testsupport::BookRow> rows{{"TS DATA", "REGION1"}};
    for (int i = 0; i < kRows; ++i)
      rows.push_back({"", "COM_PROJ", "-", "C" + std::to_string(i), "-", "-", "-", "-", i,
                      i + static_cast<int>(name.size()), {}, {}, {}, {}, "c"});
    const std::string book = dir.File(name + ".xlsx");
    testsupport::WorkbookBuilder().Sheet(name, rows).Save(book);
    books += " " + book;
  }
  const testsupport::TableDigests before = testsupport::DigestsWithoutStamps(model.Path());
  const auto command = [&](const std::string& database) {
    return "TMPDIR=" + dir.Path().string() + " exec " + Xchg() + " " + database + " import-excel" + books +
           " --scenario NEWS --answers no --in-place --progress-fd \"$ZORVEL_PHASE_FD\" 2>/dev/null >/dev/null";
  };
  // The record counts the import reports of a sheet: the first record, then every hundredth.
  const auto secondAt = [](int record) {
    return "caption: Importing TS data from worksheet Two Record count = " + std::to_string(record);
  };

  const std::string finished = dir.File("finished.mdb");
  fs::copy_file(model.Path(), finished);
  testsupport::KilledChild whole("/bin/sh", {"-c", command(finished)});
  ASSERT_TRUE(whole.WaitForPhase(secondAt(kRows)));
  ASSERT_EQ(whole.Wait(), 0);
  ASSERT_EQ(testsupport::DigestsWithoutStamps(finished).at("tblTDATA").rows, before.at("tblTDATA").rows + kRows);

  std::mt19937 random(74);
  for (int kill = 0; kill < 5; ++kill) {
    const int record = std::uniform_int_distribution<int>(0, kRows / 100)(random) * 100;
    const std::string phase = secondAt(std::max(record, 1));
    SCOPED_TRACE(phase);
    const std::string copy = dir.File("kill" + std::to_string(kill) + ".mdb");
    fs::copy_file(model.Path(), copy);
    testsupport::KilledChild child("/bin/sh", {"-c", command(copy)});
    ASSERT_TRUE(child.WaitForPhase(phase));
    child.Kill();

    EXPECT_EQ(testsupport::IntegrityCheck(copy), "ok");
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestsWithoutStamps(copy)), "");
  }
}

// The fuzz target "excel" on the test's model.
class ExcelFuzz : public exchangetest::ProgramEngineTest {
 protected:
  void SetUp() override {
    exchangetest::ProgramEngineTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    xchg::SetFuzzModel(&TheModel());
    xchg::SetFuzzSettings(&settings);
    target = xchg::FindFuzzTarget("excel");
    ASSERT_TRUE(target);
  }
  void TearDown() override {
    xchg::SetFuzzModel(nullptr);
    xchg::SetFuzzSettings(nullptr);
    EXPECT_EQ(Db().TransactionDepth(), 0);
    exchangetest::ProgramEngineTest::TearDown();
  }
  void Feed(const std::string& bytes) {
    EXPECT_NO_THROW(target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }

  core::Settings settings;
  xchg::FuzzTarget target = nullptr;
};

// Bytes flipped, runs of bytes overwritten, the text cut short.
std::string Mutate(std::string bytes, std::mt19937& random) {
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits && !bytes.empty(); ++e) {
    const std::size_t at = random() % bytes.size();
    switch (random() % 3) {
      case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); break;
      case 1: bytes.replace(at, std::min<std::size_t>(8, bytes.size() - at), 8, static_cast<char>(random())); break;
      default: bytes.resize(at);
    }
  }
  return bytes;
}

// The builder's workbooks with one part's XML mutated, or the archive's bytes mutated.
TEST_F(ExcelFuzz, MutatedWorkbooksNeverBreakTheRun) {
  const std::vector<testsupport::WorkbookBuilder> books = {
      testsupport::WorkbookBuilder()
          .Sheet("Items", {{"ITEMS", "REGION1"}, {"REGION1", "Item:", "PP1"}})
          .Sheet("TS", {{"TS DATA", "REGION1,REGION2"}, {"REGION1", "COM_PROJ", "ELC", 1, 2}}),
      testsupport::WorkbookBuilder()
          .Sheet("Regions", {{"*** REGIONS ***", "REGION1"}})
          .Sheet("Trade", {{"*** TS TRADE ***", "REGION1", "REGION2"}, {"x", "y"}}),
  };
  std::mt19937 random(68);
  const std::string path = logFolder.File("mutated.xlsx");
  int runs = 0;
  for (const testsupport::WorkbookBuilder& book : books) {
    const std::map<std::string, std::string> parts = book.Parts();
    for (int i = 0; i < 60; ++i, ++runs) {
      SCOPED_TRACE(runs);
      testsupport::WorkbookBuilder mutated = book;
      if (i % 2 == 0) {
        auto part = parts.begin();
        std::advance(part, random() % parts.size());
        mutated.Part(part->first, Mutate(part->second, random));
      }
      mutated.Save(path);
      std::string bytes = testsupport::ReadFile(path);
      if (i % 2 == 1) bytes = Mutate(bytes, random);
      Feed(bytes);
    }
  }
  EXPECT_EQ(runs, 120);
}

// Workbooks whose records cannot all be read, as the fuzz target replays them: the run keeps its
// invariants (counts not negative among them) and raises nothing.
TEST_F(ExcelFuzz, RecordsThatCannotBeReadKeepTheRunWhole) {
  const testsupport::BookCell kNA = testsupport::BookCell::Error("#N/A");
  std::vector<testsupport::BookRow> procData(7, testsupport::BookRow(8));
  procData[0][0] = "ProcData";
  procData[0][1] = "REGION1";
  procData[3][7] = "NCAP_COST";
  procData[6][7] = "2010";
  procData.push_back({"REGION1", kNA, "", "", "", "", "", 1});
  const std::vector<testsupport::WorkbookBuilder> books = {
      testsupport::WorkbookBuilder().Sheet("Proc", procData),
      testsupport::WorkbookBuilder().Sheet(
          "Regions", {{"*** REGIONS ***", "REGION1"}, {kNA, "OLDR", "r"}, {"Sets:", "ALL_REG", "REG"}}),
      testsupport::WorkbookBuilder().Sheet(
          "Regions", {{"*** REGIONS ***", "REGION1"}, {"Region:", "OLDR", "r"}, {"Sets:", "ALL_REG", "REG"},
                      {"Comment:"}, {kNA}, {kNA}, {"End Comment:"}, {"Region:", "OLDS", "s"}, {"Sets:", "ALL_REG", "REG"}}),
      testsupport::WorkbookBuilder().Sheet(
          "Items", {{"*** ITEMS ***", "REGION1"}, {"Item:", "E", "NEWA", "a"}, {kNA, "COM"}, {"Units:", "COMM=", "PJ"},
                    {"Item:", "E", "NEWB", "b", "x"}, {"Sets:", "COM"}, {"Units:", "COMM=", "PJ"}, {kNA}}),
  };
  const std::string path = logFolder.File("unreadable.xlsx");
  for (std::size_t i = 0; i < books.size(); ++i) {
    SCOPED_TRACE(i);
    books[i].Save(path);
    Feed(testsupport::ReadFile(path));
  }
}

}  // namespace
