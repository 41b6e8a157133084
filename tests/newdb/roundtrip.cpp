// The whole road of a TIMES model imported from its data dictionary files, without a window: the
// model made from its folder with `zor_ddimport newdb`, the run files of its BASE (and of a case
// with its first scenario) written with `xchg run-files`,
// read back with the DD reader and compared with the model's own files through the layout map
// (roundtrip_map.h); then a results file made from the model's own names imported with
// `xchg import-results`, every line stored with its values.
//
// One model per ctest entry (the entries run in parallel): --gtest_filter=*/<model>*.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "demo_models.h"
#include "model_results_file.h"
#include "newdb/dd_calendar.h"
#include "platform/dao/recordset.h"
#include "roundtrip_map.h"
#include "support/command_output.h"
#include "support/files.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"
#include "way_back.h"

namespace {

namespace fs = std::filesystem;
using newdb::dd::Data;
using roundtrip::Labels;
using roundtrip::WrittenKey;

std::string BuildDir() { return std::getenv("ZORVEL_BUILD_DIR"); }
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The value of an entry as a number (EPS and an explicit 0 are both 0: the workbench writes EPS).
double NumberOf(const newdb::dd::Entry& entry) { return entry.value.Number(); }

// The entries of the run files, by written key, with their values.
using WrittenEntries = std::map<WrittenKey, double>;

WrittenEntries EntriesOf(const Data& data) {
  WrittenEntries entries;
  for (const newdb::dd::Symbol& symbol : data.Symbols())
    for (const newdb::dd::Entry& entry : symbol.Entries()) entries[{symbol.Name(), entry.labels}] = NumberOf(entry);
  return entries;
}

// The statements of the run control file that carry data, read as data dictionary text.
void ReadRunControlFile(const fs::path& path, Data& data) {
  std::istringstream lines(testsupport::ReadFile(path));
  std::string text;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("SET MILESTONYR") || line.starts_with("PARAMETER ")) text += line + "\n";
  }
  newdb::dd::ReadText(text, path.filename().string(), data);
}

// What the run files hold other than the model's entries say through the layout map: entries not
// placed, missing or of another value, and entries the map does not let the workbench add; "" when
// they agree.
std::string Differences(const Data& model, const Data& written, const roundtrip::LayoutMap& map) {
  const WrittenEntries writtenEntries = EntriesOf(written);
  std::set<WrittenKey> expected;
  std::vector<std::string> differences;
  for (const newdb::dd::Symbol& symbol : model.Symbols()) {
    if (roundtrip::kCheckedApart.contains(symbol.Name())) continue;
    for (const newdb::dd::Entry& entry : symbol.Entries()) {
      std::string why;
      const std::vector<roundtrip::Expected> places = map.Written(symbol, entry, why);
      if (places.empty() && why == roundtrip::kNotPlaced)
        differences.push_back("not placed: " + symbol.Name() + " " + newdb::dd::JoinLabels(entry.labels));
      for (const roundtrip::Expected& place : places) {
        expected.insert(place.key);
        const auto found = writtenEntries.find(place.key);
        const std::string text = symbol.Name() + " " + newdb::dd::JoinLabels(entry.labels);
        if (found == writtenEntries.end())
          differences.push_back("missing: " + text + " as " + place.key.symbol + " " +
                                newdb::dd::JoinLabels(place.key.labels));
        else if (place.compareValue && found->second != NumberOf(entry))
          differences.push_back("value: " + text + " " + roundtrip::ExactText(NumberOf(entry)) + " written " +
                                roundtrip::ExactText(found->second));
      }
    }
  }
  // And nothing more than the map lets the workbench add.
  for (const auto& [key, value] : writtenEntries)
    if (!expected.contains(key) && !roundtrip::kCheckedApart.contains(key.symbol) && key.symbol != "G_DYEAR" &&
        !map.WrittenByTheWorkbench(key, value))
      differences.push_back("added: " + key.symbol + " " + newdb::dd::JoinLabels(key.labels));
  std::string text;
  for (size_t i = 0; i < differences.size() && i < 60; ++i) text += differences[i] + "\n";
  return text;
}

class RoundTrip : public ::testing::TestWithParam<std::string> {
 protected:
  testsupport::CommandOutput Run(const std::string& command) {
    return testsupport::RunCommand("ZORVEL_HOME=" + Quoted(home) + " " + command + " 2>&1");
  }
  std::string Xchg(const std::string& arguments) {
    return BuildDir() + "/tools/xchg/xchg " + Quoted(target) + " " + arguments + " --in-place";
  }

  // The model made from its folder whole: BASE and a scenario per scenario file.
  void MakeModel() {
    const auto made = Run(BuildDir() + "/bin/zor_ddimport newdb " + Quoted(target) + " " + Quoted(folder));
    ASSERT_EQ(made.code, 0) << made.out;
    const std::vector<std::string> files = newdbtest::ScenarioFiles(folder);
    const auto db = dao::Database::Open(target.string(), dao::OpenMode::ReadOnly);
    EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM tblScenarios WHERE Description LIKE 'Imported from *'").ToLong(),
              static_cast<long>(files.size()));
  }

  // The model's files of BASE, in the order the import reads them, and a scenario file after them.
  Data ModelFiles(const std::string& scenarioFile = "") {
    Data model;
    for (const char* name : {"ts.dd", "milestonyr.dd", "base.dd", "syssettings.dd"})
      newdb::dd::ReadFile((folder / name).string(), model);
    if (!scenarioFile.empty()) newdb::dd::ReadFile((folder / (scenarioFile + ".dd")).string(), model);
    return model;
  }

  Data WholeModel() {
    Data model = ModelFiles();
    for (const std::string& name : newdbtest::ScenarioFiles(folder))
      newdb::dd::ReadFile((folder / (name + ".dd")).string(), model);
    return model;
  }

  // The run files of a case written with run-files into an empty GAMS work folder: every data
  // dictionary file and the run control file.
  Data RunFiles(const std::string& run, const std::string& scenarios) {
    if (!gamsWork.empty()) fs::remove_all(gamsWork);
    const auto files = Run(Xchg("run-files " + run + " --scenarios " + scenarios));
    EXPECT_EQ(files.code, 0) << files.out;
    std::smatch folderLine;
    EXPECT_TRUE(std::regex_search(files.out, folderLine, std::regex("folder: (.*)\n"))) << files.out;
    gamsWork = folderLine[1].str();
    Data written;
    for (const fs::directory_entry& file : fs::directory_iterator(gamsWork)) {
      const std::string extension = file.path().extension().string();
      if (extension == ".DD" || extension == ".DDS") newdb::dd::ReadFile(file.path().string(), written);
    }
    ReadRunControlFile(gamsWork / (run + ".GEN"), written);
    return written;
  }

  testsupport::TempDir work;
  fs::path home = work.Path() / "root";
  fs::path target = work.Path() / "model.mdb";
  fs::path folder;
  fs::path gamsWork;
};

TEST_P(RoundTrip, RunFilesHoldTheModelAndResultsComeBack) {
  folder = newdbtest::ModelsFolder() / GetParam();
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration model is not at " << folder;
  MakeModel();
  if (HasFatalFailure()) return;

  const Data model = ModelFiles();
  const Data written = RunFiles("RUN", "BASE");
  if (HasFailure()) return;
  const newdb::dd::ModelCalendar calendar = newdb::dd::CalendarOf({&model});

  // The time slices in the model's order, and its milestone years with their periods.
  std::vector<std::string> allTs;
  for (const auto& entry : written.Find("ALL_TS")->Entries()) allTs.push_back(entry.labels[0]);
  EXPECT_EQ(allTs, calendar.timeSliceOrder);
  std::vector<int> milestoneYears;
  for (const auto& entry : written.Find("MILESTONYR")->Entries()) milestoneYears.push_back(std::stoi(entry.labels[0]));
  EXPECT_EQ(milestoneYears, calendar.milestoneYears);
  const WrittenEntries writtenEntries = EntriesOf(written);
  for (const char* bound : {"B", "E"})
    for (const auto& entry : model.Find(bound)->Entries()) {
      const auto found = writtenEntries.find({bound, entry.labels});
      ASSERT_NE(found, writtenEntries.end()) << bound << " " << entry.labels[0];
      EXPECT_EQ(found->second, NumberOf(entry)) << bound << " " << entry.labels[0];
    }

  // Every entry of the model, where the map puts it, with its value.
  const Data wholeModel = WholeModel();
  const roundtrip::LayoutMap map(testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6.mdb"), model, wholeModel);
  EXPECT_EQ(Differences(model, written, map), "");

  // A results file of the run, imported: every line stored with its values.
  std::vector<std::string> regions;
  for (const auto& entry : model.Find("REG")->Entries()) regions.push_back(entry.labels[0]);
  std::unique_ptr<dao::Database> db = dao::Database::Open(target.string(), dao::OpenMode::ReadOnly);
  const roundtrip::ModelResultsFile results(*db, model, regions, calendar.milestoneYears);
  db.reset();
  testsupport::WriteFile(gamsWork / "RUN.ZOT", results.Text());
  const auto imported = Run(Xchg("import-results RUN"));
  ASSERT_EQ(imported.code, 0) << imported.out;
  EXPECT_NE(imported.out.find("\nrows: " + std::to_string(results.Rows().size()) + "\n"), std::string::npos)
      << imported.out;
  db = dao::Database::Open(target.string(), dao::OpenMode::ReadOnly);
  std::string years;
  for (const int year : calendar.milestoneYears) years += ", T" + std::to_string(year);
  std::map<std::vector<std::string>, roundtrip::ResultRow> stored;
  for (const auto& [table, values] : {std::pair{"tblTRESULTS", years.substr(2)}, {"tblTIDRESULTS", "Value"}})
    for (auto rows = db->OpenReader(std::string("SELECT Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
                                                "Item6, ") +
                                    values + " FROM " + table + " WHERE CaseName = 'RUN'");
         rows.Next();) {
      roundtrip::ResultRow row;
      for (int i = 0; i < 9; ++i) row.key.push_back(rows.Get(i).ToText());
      for (int i = 9; i < rows.FieldCount(); ++i) row.values.push_back(rows.GetDouble(i));
      stored[row.key] = row;
    }
  EXPECT_TRUE(stored == results.Rows()) << stored.size() << " rows stored of " << results.Rows().size();
  db.reset();

  // A case of BASE and the scenario of the model's first scenario file: its run files hold the
  // entries of both, the scenario's where both give one.
  const std::vector<std::string> scenarioFiles = newdbtest::ScenarioFiles(folder);
  if (scenarioFiles.empty()) return;
  const std::string scenario =
      dao::Database::Open(target.string(), dao::OpenMode::ReadOnly)
          ->Scalar("SELECT ScenarioName FROM tblScenarios WHERE Description = ?",
                   {dao::Value("Imported from " + scenarioFiles.front() + ".dd")})
          .TextOr();
  const Data caseModel = ModelFiles(scenarioFiles.front());
  const Data caseWritten = RunFiles("RUN2", "BASE," + scenario);
  const roundtrip::LayoutMap caseMap(testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6.mdb"), caseModel,
                                     wholeModel);
  EXPECT_EQ(Differences(caseModel, caseWritten, caseMap), "") << scenario;
}

// The way back: the model's database written to its BASE run files and made into a database again
// holds the same rows (one model suffices: the templates are the same for all).
TEST_P(RoundTrip, TheDatabaseReadBackFromItsRunFilesHoldsTheSameRows) {
  if (GetParam() != "DemoS_004") GTEST_SKIP() << "the way back is taken with DemoS_004";
  folder = newdbtest::ModelsFolder() / GetParam();
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration model is not at " << folder;
  MakeModel();
  if (HasFatalFailure()) return;
  EXPECT_EQ(newdbtest::WayBackDifferences(target, work.Path() / "back"), "");
}

INSTANTIATE_TEST_SUITE_P(Models, RoundTrip,
                         ::testing::Values("DemoS_001", "DemoS_004", "DemoS_007-all", "DemoS_012-all"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
