// The data dictionary import of the demonstration models through the steps of the import dialog,
// with the shipped scripts run to their end and the wait polled directly: a new database made from
// the model's periods, the model's units and BASE imported, every parameter's entries found again
// as rows; and the models refused before anything changes.

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "core/model_family.h"
#include "core/program_state.h"
#include "core/schema_queries.h"
#include "gamsdd_test.h"
#include "newdb/dd_reader.h"
#include "newdb/dialog_settings.h"
#include "newdb/gamsdd/dd_scenario_import.h"
#include "newdb/gamsdd/times_gams_dd_import.h"
#include "newdb/new_database.h"
#include "platform/dao/database.h"
#include "session/close_database.h"
#include "session/main_window_session.h"
#include "session/open_database.h"
#include "support/command_output.h"
#include "support/environment.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "xchg/quiet_port.h"

namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;
using testsupport::WriteFile;

fs::path ModelsFolder() { return fs::path(testsupport::SourceFolder()) / ".." / "shared" / "data" / "dd"; }

struct Totals {
  long count = 0;
  double sum = 0;
};

// A region the import makes gets the template region's year fraction of ANNUAL, 1: whether the DD
// gives it or not, both sides leave it out.
bool IsWholeYearFraction(const std::string& parameter, const std::string& timeSlice, double value) {
  return parameter == "G_YRFR" && timeSlice == "ANNUAL" && value == 1;
}

// Per parameter, the entries of the DD files and the sum of their values (EPS as 0).
std::map<std::string, Totals> DDTotals(const std::vector<fs::path>& files) {
  newdb::dd::Data data;
  for (const fs::path& file : files) newdb::dd::ReadFile(file.string(), data);
  std::map<std::string, Totals> totals;
  for (const newdb::dd::Symbol& symbol : data.Symbols()) {
    if (symbol.Kind() == newdb::dd::SymbolKind::Set) continue;
    for (const auto& entry : symbol.Entries()) {
      if (IsWholeYearFraction(symbol.Name(), entry.labels.back(), entry.value.Number())) continue;
      ++totals[symbol.Name()].count;
      totals[symbol.Name()].sum += entry.value.Number();
    }
  }
  return totals;
}

double Number(const std::string& text) {
  try {
    return std::stod(text);
  } catch (const std::exception&) {
    ADD_FAILURE() << "not a number: '" << text << "'";
    return 0;
  }
}

// Per parameter, the values of the scenario's rows: each year cell and option code that is set,
// and each time-independent value.
std::map<std::string, Totals> DatabaseTotals(dao::Database& db, const std::string& scenario) {
  std::map<std::string, Totals> totals;
  const auto& periods = core::State().Periods;
  std::string cells = "IEOptCode";
  for (const std::string& column : periods.PeriodColumnNames) cells += ", " + column;
  for (const auto& row : testsupport::QueryRows(db, "SELECT Parameter, " + cells + " FROM tblTDATA WHERE ScenarioName = ?",
                                                 {dao::Value(scenario)}))
    for (size_t i = 1; i < row.size(); ++i)
      if (row[i] != "<null>" && !(i == 1 && row[i] == "0")) {
        ++totals[row[0]].count;
        totals[row[0]].sum += Number(row[i]);
      }
  for (const auto& row : testsupport::QueryRows(
           db, "SELECT Parameter, Value, Item5 FROM tblTIDDATA WHERE ScenarioName = ?", {dao::Value(scenario)})) {
    if (IsWholeYearFraction(row[0], row[2], Number(row[1]))) continue;
    ++totals[row[0]].count;
    totals[row[0]].sum += Number(row[1]);
  }
  return totals;
}

class GamsDDModels : public gamsddtest::GamsDDTest {
 protected:
  GamsDDModels() {
    modMARKAL_TIMES::SetModelFamily(false);
    core::State().MinDatabaseVersion = "6.3";
    prompt.OnUnexpected([](const std::string&) {});  // every other message answered by its default button
  }
  ~GamsDDModels() override { session::CloseDatabase(home); }

  void Open(const std::string& path) {
    core::State().ModelDatabasePath = path;
    session::OpenDatabase(home, path);
  }

  // The new database as the preset dialog makes it when its OK is pressed, from the template of the
  // model's item width.
  std::optional<std::string> Create(const newdb::NewDatabaseRequest& request) {
    ++creations;
    newdb::NewDatabase creation;
    creation.SetTemplateFilename(testsupport::BuiltDatabaseFile(request.maxItemLen > 16 ? "TemplateTIMESMultiV6-24.mdb"
                                                                                        : "TemplateTIMESMultiV6.mdb"));
    creation.SetFilename(files.File(request.initialDescription + ".mdb"));
    creation.SetDescription(request.initialDescription);
    creation.SetMilestoneYears(newdb::ListedYears(request.dataTimePeriods));
    creation.SetMilestoneYearsResults(newdb::ListedYears(request.resultsTimePeriods));
    creation.SetCreateInitialRegion(false);
    creation.SetSameTimeSlicesInEveryRegion(true);
    creation.CreateDatabase();
    return creation.Filename();
  }

  // The RUN file of a model: its time slices, milestone years and system settings.
  std::string RunFile(const fs::path& model) {
    const fs::path run = files.Path() / "model.run";
    WriteFile(run, ReadFile(model / "ts.dd") + ReadFile(model / "milestonyr.dd") + ReadFile(model / "syssettings.dd"));
    return run.string();
  }

  // Step 1 and its wait.
  void StepOne(const std::string& dd, const std::string& run) {
    import.SetDDText(dd);
    import.SetRunText(run);
    ASSERT_EQ(import.Step1(), newdb::InputFocus::None);
    ASSERT_TRUE(import.Poll());
  }

  // The rows of the model's data, item and unit tables.
  static std::map<std::string, std::vector<testsupport::TextRow>> Rows() {
    std::map<std::string, std::vector<testsupport::TextRow>> rows;
    for (const char* table : {"tblUNITS", "tblUNITGROUPS", "tblITEMSUNITS", "tblTDATA", "tblTIDDATA", "tblITEMS",
                              "tblRegions", "tblScenarios"})
      rows[table] = testsupport::QueryRows(core::ModelDatabase(), std::string("SELECT * FROM ") + table);
    return rows;
  }

  bool Shown(const std::string& title) const {
    for (const ui::Message& m : prompt.Messages())
      if (m.title == title) return true;
    return false;
  }

  xchg::QuietPort home;
  session::MainWindowSession session{home};
  int creations = 0;
  newdb::ImportTIMESGAMSDD import{starter, [this](const newdb::NewDatabaseRequest& r) { return Create(r); }};
};

TEST_F(GamsDDModels, EachModelComesInWithEveryParameterEntryAsARow) {
  for (const auto& [model, width] : std::vector<std::pair<std::string, int>>{
           {"DemoS_001", 16}, {"DemoS_004", 16}, {"DemoS_007-all", 24}}) {
    SCOPED_TRACE(model);
    const fs::path folder = ModelsFolder() / model;
    if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration models are not at " << ModelsFolder();
    prompt.Clear();
    StepOne((folder / "base.dd").string(), RunFile(folder));
    ASSERT_TRUE(import.Step1Done()) << ::testing::PrintToString(prompt.Texts());
    ASSERT_TRUE(import.Step2Enabled());
    const auto made = DatabaseTotals(core::ModelDatabase(), "BASE");  // the new database's own rows
    import.SetDigits(14);
    EXPECT_EQ(import.Step2(), newdb::InputFocus::None);
    ASSERT_TRUE(import.Poll());
    EXPECT_TRUE(Shown("Not imported"));
    EXPECT_TRUE(Shown("Proceed with import?"));
    dao::Database& db = core::ModelDatabase();
    EXPECT_EQ(core::State().ModelDatabasePath, files.File("base.mdb"));
    EXPECT_EQ(db.Scalar("SELECT UnitID FROM tblUNITGROUPS WHERE UnitComponent = 'MONY'").TextOr(), "MEURO05");
    EXPECT_EQ(basGlob::CurrentFieldSize("tblItems", "Item"), width);
    // A changed file box makes step 1 not done.
    import.SetRunText(import.WorkPath());
    EXPECT_FALSE(import.Step1Done());
    EXPECT_FALSE(import.Step2Enabled());

    // The system settings into BASE after the base, as File, Import Scenario would bring them.
    const std::string imp = files.File("syssettings.IMP");
    const auto converted = testsupport::RunCommand(
        std::string(std::getenv("ZORVEL_BUILD_DIR")) + "/bin/zor_ddimport convert '" + (folder / "syssettings.dd").string() +
        "' '" + imp + "' --with '" + (folder / "base.dd").string() + "' --with '" + (folder / "ts.dd").string() +
        "' --with '" + (folder / "milestonyr.dd").string() + "' --merge-values --digits 14");
    ASSERT_EQ(converted.code, 0) << converted.out;
    ASSERT_TRUE(newdb::ImportDDScenarioFile({imp, "BASE", files.Path().string(), ""}));

    const auto dd = DDTotals({folder / "base.dd", folder / "syssettings.dd"});
    const auto rows = DatabaseTotals(db, "BASE");
    static const std::set<std::string> kNotHeld = {"B", "E"};
    for (const auto& [parameter, expected] : dd) {
      SCOPED_TRACE(parameter);
      const auto found = rows.find(parameter);
      if (kNotHeld.contains(parameter)) {
        EXPECT_EQ(found, rows.end());
        continue;
      }
      ASSERT_NE(found, rows.end());
      const Totals own = made.contains(parameter) ? made.at(parameter) : Totals{};
      EXPECT_EQ(found->second.count - own.count, expected.count);
      EXPECT_NEAR(found->second.sum - own.sum, expected.sum, 1e-9 * std::max(1.0, std::abs(expected.sum)));
    }
    session::CloseDatabase(home);
  }
}

TEST_F(GamsDDModels, AModelWhoseNamesDoNotFitTheOpenDatabaseIsRefusedBeforeAnyChange) {
  const fs::path folder = ModelsFolder() / "DemoS_007-all";
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration models are not at " << ModelsFolder();
  testsupport::ModelFixture narrow;
  narrow.Close();
  Open(narrow.Path());
  const auto before = Rows();
  import.SetCreateNewDatabase(false);
  prompt.Clear();
  StepOne((folder / "base.dd").string(), RunFile(folder));
  EXPECT_FALSE(import.Step1Done());
  const ui::Message& refusal = prompt.Messages().back();
  EXPECT_EQ(refusal.title, "Names too long for the database");
  EXPECT_TRUE(refusal.text.starts_with("The TIMES GAMS DD holds 3 item name(s) longer than 16 characters:\r\n"))
      << refusal.text;
  for (const char* name : {"UC_GROWTHOFNEWCARS 18\r\n", "TB_ELC_REG1_REG2_01 19\r\n", "TU_GAS_REG2_REG1_01 19\r\n"})
    EXPECT_NE(refusal.text.find(name), std::string::npos) << name;
  EXPECT_TRUE(refusal.text.ends_with("Use a template with item names of 24 characters."));
  EXPECT_EQ(Rows(), before);
}

TEST_F(GamsDDModels, ALongRegionNameOrASecondCurrencyRefusesTheModelBeforeADatabaseIsMade) {
  const std::string run = (files.Path() / "model.run").string();
  WriteFile(run, "SET ALL_TS / ANNUAL /;\nSET MILESTONYR / 2005 /;\nPARAMETER G_DYEAR / 2005 /;\n");
  struct Case {
    const char* what;
    std::string dd;
    std::string title;
  };
  const std::string years = "SET DATAYEAR / 2005 /;\n";
  for (const Case& c : std::vector<Case>{
           {"an 11-character region", "SET ALL_REG / REGIONELEVN /;\nSET REG / REGIONELEVN /;\n" + years,
            "Names too long for the database"},
           {"two currencies",
            "SET ALL_REG / R1 /;\nSET REG / R1 /;\n" + years + "SET CUR / MEURO05, MUSD /;\nSET PRC / P1 /;\n"
            "PARAMETER ACT_COST / R1.2005.P1.MEURO05 1, R1.2005.P1.MUSD 2 /;\n",
            "More than one currency"},
       }) {
    SCOPED_TRACE(c.what);
    const std::string dd = (files.Path() / "model.dd").string();
    WriteFile(dd, c.dd);
    prompt.Clear();
    StepOne(dd, run);
    EXPECT_FALSE(import.Step1Done());
    EXPECT_EQ(prompt.Messages().back().title, c.title) << prompt.Messages().back().text;
    EXPECT_EQ(creations, 0);
  }
}

TEST_F(GamsDDModels, NoAtTheEndOfTheScenarioImportOrACancelLeavesBaseAndTheUnitsAsBefore) {
  const fs::path folder = ModelsFolder() / "DemoS_004";
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration models are not at " << ModelsFolder();
  testsupport::ModelFixture model;
  model.Close();
  Open(model.Path());
  const std::string imp = files.File("base.IMP");
  const auto converted = testsupport::RunCommand(std::string(std::getenv("ZORVEL_BUILD_DIR")) +
                                                 "/bin/zor_ddimport convert '" + (folder / "base.dd").string() +
                                                 "' '" + imp + "'");
  ASSERT_EQ(converted.code, 0) << converted.out;
  // A record the model cannot take makes the import ask whether to proceed.
  std::string text = ReadFile(imp);
  text.replace(text.find("*** TID DATA ***"), 0, "NO_SUCH_PARAMETER\t-\t-\t-\t-\t-\t-\t1\n");
  WriteFile(imp, text);
  const auto before = Rows();

  prompt.Clear();
  prompt.Press(ui::Answer::No).Press(ui::Answer::No);  // no log; do not proceed
  EXPECT_FALSE(newdb::ImportDDScenarioFile({imp, "BASE", files.Path().string(), "MEURO05"}));
  EXPECT_EQ(Rows(), before);

  struct Cancel : core::Progress {
    void Show(const std::string&, double) override {}
    bool CancelRequested() override { return true; }
  } cancel;
  EXPECT_FALSE(newdb::ImportDDScenarioFile({imp, "BASE", files.Path().string(), "MEURO05", &cancel}));
  EXPECT_EQ(Rows(), before);
}

TEST(GamsDDNewDatabaseCommand, MakesADatabaseFromAModelFolder) {
  const fs::path folder = ModelsFolder() / "DemoS_004";
  if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration models are not at " << ModelsFolder();
  testsupport::TempDir out;
  const std::string target = out.File("DemoS_004.mdb");
  const auto made = testsupport::RunCommand(std::string(std::getenv("ZORVEL_BUILD_DIR")) + "/bin/zor_ddimport newdb '" +
                                            target + "' '" + folder.string() + "' 2>&1");
  ASSERT_EQ(made.code, 0) << made.out;
  EXPECT_NE(made.out.find("import\tcommitted\n"), std::string::npos) << made.out;
  EXPECT_NE(made.out.find("rows\ttblTDATA\tCOM_PROJ\t"), std::string::npos) << made.out;
  const auto db = dao::Database::Open(target, dao::OpenMode::ReadOnly);
  EXPECT_GT(db->Scalar("SELECT COUNT(*) FROM tblTDATA WHERE ScenarioName = 'BASE'").ToLong(), 0);

  // A model of two currencies is refused, and no database is made.
  const std::string dd = out.File("two.dd");
  WriteFile(dd, "SET ALL_REG / R1 /;\nSET REG / R1 /;\nSET DATAYEAR / 2005 /;\nSET CUR / MEURO05, MUSD /;\n"
                "SET PRC / P1 /;\nPARAMETER ACT_COST / R1.2005.P1.MEURO05 1, R1.2005.P1.MUSD 2 /;\n");
  const auto refused = testsupport::RunCommand(std::string(std::getenv("ZORVEL_BUILD_DIR")) +
                                               "/bin/zor_ddimport newdb '" + out.File("two.mdb") + "' '" + dd + "' 2>&1");
  EXPECT_NE(refused.code, 0);
  EXPECT_NE(refused.out.find("More than one currency"), std::string::npos) << refused.out;
  EXPECT_FALSE(fs::exists(out.File("two.mdb")));
}

}  // namespace
