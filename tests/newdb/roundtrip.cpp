// The whole road of a TIMES model imported from its data dictionary files, without a window: the
// model made with `zor_ddimport newdb`, the run files of its BASE written with `xchg run-files`,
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

struct Model {
  std::string folder;
  // Scenario files of the model hold the only declarations of some items its system settings use;
  // until a model folder imports whole, BASE takes its system settings without those records.
  bool settingsApart = false;
};

class RoundTrip : public ::testing::TestWithParam<Model> {
 protected:
  testsupport::CommandOutput Run(const std::string& command) {
    return testsupport::RunCommand("ZORVEL_HOME=" + Quoted(home) + " " + command + " 2>&1");
  }
  std::string Xchg(const std::string& arguments) {
    return BuildDir() + "/tools/xchg/xchg " + Quoted(target) + " " + arguments + " --in-place";
  }

  void MakeModel() {
    const std::string tool = BuildDir() + "/bin/zor_ddimport ";
    const std::string runSets = " --with " + Quoted(folder / "ts.dd") + " --with " + Quoted(folder / "milestonyr.dd");
    if (!GetParam().settingsApart) {
      const auto made = Run(tool + "newdb " + Quoted(target) + " " + Quoted(folder));
      ASSERT_EQ(made.code, 0) << made.out;
      return;
    }
    const auto made = Run(tool + "newdb " + Quoted(target) + " " + Quoted(folder / "base.dd") + runSets);
    ASSERT_EQ(made.code, 0) << made.out;
    const fs::path imp = work.Path() / "syssettings.IMP";
    const auto converted = Run(tool + "convert " + Quoted(folder / "syssettings.dd") + " " + Quoted(imp) + runSets +
                               " --with " + Quoted(folder / "base.dd") + " --merge-values");
    ASSERT_EQ(converted.code, 0) << converted.out;
    // Yes to importing the records that can be.
    const auto imported = Run(Xchg("import-scenario " + Quoted(imp) + " --scenario BASE --layout old "
                                   "--regions-from-first-line --no-description-question --answers yes,yes"));
    ASSERT_EQ(imported.code, 0) << imported.out;
  }

  // The model's files of BASE, in the order the import reads them.
  Data ModelFiles() {
    Data model;
    for (const char* name : {"ts.dd", "milestonyr.dd", "base.dd", "syssettings.dd"})
      newdb::dd::ReadFile((folder / name).string(), model);
    return model;
  }

  // Every data dictionary file of the run and the run control file.
  Data RunFiles() {
    Data written;
    for (const fs::directory_entry& file : fs::directory_iterator(gamsWork)) {
      const std::string extension = file.path().extension().string();
      if (extension == ".DD" || extension == ".DDS") newdb::dd::ReadFile(file.path().string(), written);
    }
    ReadRunControlFile(gamsWork / "RUN.GEN", written);
    return written;
  }

  testsupport::TempDir work;
  fs::path home = work.Path() / "root";
  fs::path target = work.Path() / "model.mdb";
  fs::path folder;
  fs::path gamsWork;
};

TEST_P(RoundTrip, RunFilesHoldTheModelAndResultsComeBack) {
  folder = newdbtest::ModelsFolder() / GetParam().folder;
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration model is not at " << folder;
  MakeModel();
  if (HasFatalFailure()) return;

  const auto files = Run(Xchg("run-files RUN --scenarios BASE"));
  ASSERT_EQ(files.code, 0) << files.out;
  std::smatch folderLine;
  ASSERT_TRUE(std::regex_search(files.out, folderLine, std::regex("folder: (.*)\n"))) << files.out;
  gamsWork = folderLine[1].str();

  const Data model = ModelFiles();
  const Data written = RunFiles();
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
  const roundtrip::LayoutMap map(testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6.mdb"), model);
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
  EXPECT_EQ(differences.size(), 0u) << [&] {
    std::string text;
    for (size_t i = 0; i < differences.size() && i < 60; ++i) text += differences[i] + "\n";
    return text;
  }();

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
}

INSTANTIATE_TEST_SUITE_P(Models, RoundTrip,
                         ::testing::Values(Model{"DemoS_001"}, Model{"DemoS_004"}, Model{"DemoS_007-all"},
                                           Model{"DemoS_012-all", true}),
                         [](const auto& info) {
                           std::string name = info.param.folder;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
