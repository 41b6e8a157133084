// The road of each DemoS model, read as GAMS reads it: the model made from its folder with
// `zor_ddimport newdb`, the run files of BASE (and, for a model with scenario files, of a case with
// all of them) written with `xchg run-files`. The model's own files and the run files are both read
// as GAMS compiles them after the TIMES declarations, and GAMS would refuse nothing in the run
// files, nor in the model's own files but the refusals listed below. Then every entry of the
// model's files must be in the run files: the same symbol, the same labels in the same order, the
// same value (the model's value text cut to 15 characters is the only difference allowed). The
// entries that are not are listed below, each with its reason. The test prints equal/total per run.
//
// One model per ctest entry (the entries run in parallel): --gtest_filter=*/<model>*.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>

#include "core/number_text.h"
#include "demo_models.h"
#include "fake_gams/gams_reading.h"
#include "platform/dao/database.h"
#include "support/command_output.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using newdb::dd::Entry;
using newdb::dd::Symbol;

// An entry of a model's files that the run files do not give back, and why.
struct AcceptedDifference {
  std::string symbol;
  bool onlyUnused;  // only a name that no entry of another symbol of the compared files uses
  std::string reason;
};

const std::vector<AcceptedDifference> kAcceptedDifferences = {
    {"MODLYEAR", false,
     "TIMES makes the model years from PASTYEAR and MILESTONYR; the database holds no set of its own for them"},
    // BASE's files declare every name of the model; the database holds an item in the scenario whose
    // data use it, so the run of BASE alone declares only the names that BASE's data use.
    {"COM_GRP", true, "a group that only a scenario file uses"},
    {"COM", true, "a commodity that only a scenario file uses"},
    {"UC_N", true, "a constraint that only a scenario file gives"},
};

// A refusal of GAMS in the model's own files, which nobody here wrote.
struct AcceptedViolation {
  std::string file;
  std::string symbol;
  std::string element;  // the label refused
  std::string reason;
};

const std::vector<AcceptedViolation> kAcceptedModelViolations = {
    {"syssettings.dd", "FLO_SHAR", "ELCBNGAB01",
     "the option code of a process that only the scenario file new-chp-dh.dd declares, which GAMS reads later; "
     "the import declares the process in BASE, whose files then hold the entry"},
};

bool IsAccepted(const gamscheck::Violation& violation) {
  return std::any_of(kAcceptedModelViolations.begin(), kAcceptedModelViolations.end(), [&](const AcceptedViolation& a) {
    return a.file == violation.file && a.symbol == violation.symbol &&
           violation.what.find("element '" + a.element + "'") != std::string::npos;
  });
}

// The labels that the entries of the model's symbols use, but those of the declarations above.
std::set<std::string> UsedNames(const newdb::dd::Data& model) {
  std::set<std::string> used;
  for (const Symbol& symbol : model.Symbols())
    if (symbol.Name() != "COM_GRP" && symbol.Name() != "COM" && symbol.Name() != "UC_N")
      for (const Entry& entry : symbol.Entries()) used.insert(entry.labels.begin(), entry.labels.end());
  return used;
}

const AcceptedDifference* AcceptedFor(const std::string& symbol, const Entry& entry, const std::set<std::string>& used) {
  for (const AcceptedDifference& accepted : kAcceptedDifferences)
    if (accepted.symbol == symbol && (!accepted.onlyUnused || !used.contains(entry.labels.at(0)))) return &accepted;
  return nullptr;
}

// The written value is the model's, or the model's value text cut to 15 characters.
bool SameValue(const newdb::dd::Value& model, const newdb::dd::Value& written) {
  if (model.IsInfinite() || written.IsInfinite()) return model.kind == written.kind;
  const double a = model.Number();
  const double b = written.Number();
  if (a == b) return true;
  const std::string text = core::ExactNumberText(a);
  if (text.size() <= 14) return false;
  const size_t point = text.find('.');
  if (text.find_first_of("Ee") != std::string::npos || point == std::string::npos || point > 13)
    return std::abs(a - b) <= 1e-13 * std::abs(a);
  // One unit in the last place that a 14-character text keeps, the blank before a value included.
  return std::abs(a - b) <= std::pow(10.0, -static_cast<double>(13 - point));
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class RunFilesAsGamsReads : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    folder = newdbtest::ModelsFolder() / GetParam();
    if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration model is not at " << folder;
  }

  testsupport::CommandOutput Run(const std::string& command) {
    return testsupport::RunCommand("ZORVEL_HOME=" + Quoted(home) + " " + command + " 2>&1");
  }

  // The model's files read as GAMS reads them: ts.dd, milestonyr.dd, base.dd, syssettings.dd, and
  // the scenario files given.
  gamscheck::GamsReading ModelFiles(const std::vector<std::string>& scenarioFiles) {
    gamscheck::GamsReading reading(declarations);
    std::vector<std::string> names = {"ts", "milestonyr", "base", "syssettings"};
    names.insert(names.end(), scenarioFiles.begin(), scenarioFiles.end());
    for (const std::string& name : names) reading.ReadFile((folder / (name + ".dd")).string(), name + ".dd");
    return reading;
  }

  // The run files of a case written with run-files into an empty GAMS work folder, read as GAMS
  // reads them: the files the run control file includes, in its order, then its own data lines.
  gamscheck::GamsReading RunFiles(const std::string& run, const std::string& scenarios) {
    gamscheck::GamsReading reading(declarations);
    const auto files = Run(std::string(std::getenv("ZORVEL_BUILD_DIR")) + "/tools/xchg/xchg " + Quoted(target) +
                           " run-files " + run + " --scenarios " + scenarios + " --in-place");
    EXPECT_EQ(files.code, 0) << files.out;
    std::smatch folderLine;
    if (!std::regex_search(files.out, folderLine, std::regex("folder: (.*)\n"))) {
      ADD_FAILURE() << files.out;
      return reading;
    }
    const fs::path gamsWork = folderLine[1].str();
    const fs::path gen = gamsWork / (run + ".GEN");
    for (const std::string& file : gamscheck::IncludedFiles(gen.string()))
      reading.ReadFile((gamsWork / file).string(), file);
    std::istringstream lines(testsupport::ReadFile(gen));
    std::string data;
    for (std::string line; std::getline(lines, line);)
      if (std::regex_match(line, std::regex("(SET|PARAMETER|SCALAR) .*;\r?", std::regex::icase))) data += line + "\n";
    reading.ReadText(data, run + ".GEN");
    return reading;
  }

  // Every entry of the model's files compared with the run files'; prints equal/total and returns
  // the differences that are not accepted.
  std::string Compare(const std::string& run, const newdb::dd::Data& model, const newdb::dd::Data& written) {
    size_t total = 0, equal = 0, accepted = 0;
    std::vector<std::string> differences;
    const std::set<std::string> used = UsedNames(model);
    for (const Symbol& symbol : model.Symbols()) {
      const Symbol* writtenSymbol = written.Find(symbol.Name());
      for (const Entry& entry : symbol.Entries()) {
        ++total;
        const Entry* writtenEntry = writtenSymbol ? writtenSymbol->Find(entry.labels) : nullptr;
        const bool same = writtenEntry && (symbol.Kind() == newdb::dd::SymbolKind::Set ||
                                           SameValue(entry.value, writtenEntry->value));
        if (same) {
          ++equal;
          continue;
        }
        if (AcceptedFor(symbol.Name(), entry, used)) {
          ++accepted;
          continue;
        }
        std::string text = symbol.Name() + " " + newdb::dd::JoinLabels(entry.labels);
        if (symbol.Kind() != newdb::dd::SymbolKind::Set)
          text += " " + core::ExactNumberText(entry.value.Number()) +
                  (writtenEntry ? " written " + core::ExactNumberText(writtenEntry->value.Number()) : " missing");
        differences.push_back(text);
      }
    }
    std::cout << GetParam() << " " << run << ": equal " << equal << " of " << total << " (" << accepted
              << " accepted differences)\n";
    std::string text;
    for (size_t i = 0; i < differences.size() && i < 80; ++i) text += differences[i] + "\n";
    if (differences.size() > 80) text += "... " + std::to_string(differences.size() - 80) + " more\n";
    return text;
  }

  // The violations, but those accepted when `accepted` says so.
  static std::string ViolationsText(const gamscheck::GamsReading& reading,
                                    const std::function<bool(const gamscheck::Violation&)>& accepted = {}) {
    std::string text;
    for (const gamscheck::Violation& violation : reading.Violations())
      if (!accepted || !accepted(violation)) text += violation.Text() + "\n";
    return text;
  }

  void Check(const std::string& run, const std::string& scenarios, const std::vector<std::string>& scenarioFiles) {
    const gamscheck::GamsReading model = ModelFiles(scenarioFiles);
    EXPECT_EQ(ViolationsText(model, IsAccepted), "") << "the model's own files";
    const gamscheck::GamsReading written = RunFiles(run, scenarios);
    EXPECT_EQ(ViolationsText(written), "") << "the run files of " << scenarios;
    EXPECT_EQ(Compare(run, model.Data(), written.Data()), "") << "the run files of " << scenarios;
  }

  const gamscheck::TimesDeclarations declarations = gamscheck::TimesDeclarations::OfSourceTree();
  testsupport::TempDir work;
  fs::path home = work.Path() / "root";
  fs::path target = work.Path() / "model.mdb";
  fs::path folder;
};

TEST_P(RunFilesAsGamsReads, EveryEntryOfTheModelComesBack) {
  const auto made = Run(std::string(std::getenv("ZORVEL_BUILD_DIR")) + "/bin/zor_ddimport newdb " + Quoted(target) +
                        " " + Quoted(folder));
  ASSERT_EQ(made.code, 0) << made.out;
  Check("RUN", "BASE", {});

  // A case of BASE and every scenario, in the order the import read their files.
  const std::vector<std::string> scenarioFiles = newdbtest::ScenarioFiles(folder);
  if (scenarioFiles.empty()) return;
  std::string scenarios = "BASE";
  {
    const auto db = dao::Database::Open(target.string(), dao::OpenMode::ReadOnly);
    for (const std::string& file : scenarioFiles)
      scenarios += "," + db->Scalar("SELECT ScenarioName FROM tblScenarios WHERE Description = ?",
                                    {dao::Value("Imported from " + file + ".dd")})
                             .TextOr();
  }
  Check("ALL", scenarios, scenarioFiles);
}

INSTANTIATE_TEST_SUITE_P(Models, RunFilesAsGamsReads, ::testing::ValuesIn(newdbtest::kDemoModels),
                         [](const auto& info) { return newdbtest::ModelTestName(info.param); });

}  // namespace
