// Each demonstration model through the data dictionary import end to end, as a modeller brings it
// in: the dialog's step 1 and step 2 run by the shipped scripts (each run ends before its step
// returns, the wait ticked directly), the preset new-database dialog answered, then every scenario
// file into a scenario of its name and the system settings into BASE through File, Import Scenario.
// Every parameter entry of the files is found again as a row and every set member as a membership
// or a row, but for the entries no database holds; and a case of BASE and every scenario, written
// by the DD driver and read back, gives the same rows again.
//
// One model per ctest entry (the entries run in parallel): --gtest_filter=*/<model>*.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "../scenarios/home_page_double.h"
#include "../scenarios/scenario_dialogs_double.h"
#include "../scenarios/scripted_scenario_dialog.h"
#include "core/collections.h"
#include "database/schema_queries.h"
#include "ddimport/definitions.h"
#include "ddimport/entries.h"
#include "exchange/forms/frm_import_scenario.h"
#include "gamsdd_model_test.h"
#include "newdb/dd_reader.h"
#include "newdb/forms/frm_import_times_gams_dd.h"
#include "newdb/forms/frm_new_database_times.h"
#include "platform/dao/database.h"
#include "runs/dd_driver.h"
#include "support/command_output.h"
#include "support/modal_dialog.h"
#include "support/model_fixture.h"
#include "support/qt_application.h"
#include "ui_frmImportScenario.h"
#include "ui_frmImportTIMESGAMSDD.h"
#include "ui_frmNewDatabaseTIMES.h"

namespace {

namespace fs = std::filesystem;
namespace dd = newdb::dd;

using newdbtest::ModelsFolder;
using testsupport::QueryRows;

const ddimport::Definitions& Definitions() {
  static const ddimport::Definitions definitions =
      ddimport::Definitions::Load(testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6.mdb"));
  return definitions;
}

dd::Data Read(const std::vector<fs::path>& files) {
  dd::Data data;
  for (const fs::path& file : files) dd::ReadFile(file.string(), data);
  return data;
}

std::vector<std::string> Members(const dd::Data& data, const std::string& set) {
  std::vector<std::string> members;
  if (const dd::Symbol* symbol = data.Find(set))
    for (const dd::Entry& entry : symbol->Entries()) members.push_back(dd::JoinLabels(entry.labels));
  return members;
}

template <typename Number>
std::vector<std::string> Texts(const std::vector<Number>& numbers) {
  std::vector<std::string> texts;
  for (const Number n : numbers) texts.push_back(std::to_string(n));
  return texts;
}

struct Totals {
  long count = 0;
  double sum = 0;
};
using TotalsByParameter = std::map<std::string, Totals>;

// The beginning and ending years of the milestones: no scenario holds them.
const std::set<std::string> kNotHeld = {"B", "E"};

// A region the import makes gets the template region's year fraction of ANNUAL, 1: whether the DD
// gives it or not, both sides leave it out.
bool IsWholeYearFraction(const std::string& parameter, const std::string& timeSlice, double value) {
  return parameter == "G_YRFR" && timeSlice == "ANNUAL" && value == 1;
}

// The last label of an entry's tuple; "" for a scalar.
std::string LastLabel(const std::vector<std::string>& labels) { return labels.empty() ? "" : labels.back(); }

// Sets whose members are memberships, and sets that describe the model's regions, items and units.
bool IsMembershipOrDescriptiveSet(const std::string& name) {
  static const std::set<std::string> kDescriptive = {"ALL_REG", "REG",      "ALL_TS",   "COM_GRP",   "PRC_DESC",
                                                     "COM_DESC", "COM_UNIT", "UNITS",    "UNITS_COM", "UNITS_ACT",
                                                     "UNITS_CAP", "UNITS_MONY", "CUR"};
  return kDescriptive.contains(name) || ddimport::IsMembershipSet(Definitions(), name);
}

// The years of the model: DATAYEAR and MILESTONYR are the database's periods (compared apart);
// MODLYEAR and PASTYEAR follow from them and from the years of the data.
bool IsYearSet(const std::string& name) {
  return name == "DATAYEAR" || name == "MILESTONYR" || name == "MODLYEAR" || name == "PASTYEAR";
}

// Per stored parameter, the entries of DD data over distinct tuples and the sum of their values
// (EPS as 0): a parameter's entries, and the members of a set that the template keeps as rows of
// value 1 (TOP, PRC_ACTUNT, ...). An interpolation code of 0 is no code, as in the rows.
TotalsByParameter DDTotals(const dd::Data& data) {
  TotalsByParameter totals;
  for (const dd::Symbol& symbol : data.Symbols()) {
    const std::string& name = symbol.Name();
    const bool isSet = symbol.Kind() == dd::SymbolKind::Set;
    if (kNotHeld.contains(name) || (isSet && (IsMembershipOrDescriptiveSet(name) || IsYearSet(name)))) continue;
    for (const dd::Entry& entry : symbol.Entries()) {
      const ddimport::PlacedEntry placed = ddimport::PlaceParameterEntry(Definitions(), name, entry.labels);
      if (!placed.reason.empty()) {
        ADD_FAILURE() << name << "(" << dd::JoinLabels(entry.labels) << "): " << placed.reason;
        continue;
      }
      const double value = isSet ? 1.0 : entry.value.Number();
      if ((placed.year == 0 && value == 0) ||
          IsWholeYearFraction(placed.definition->parameter, LastLabel(entry.labels), value))
        continue;
      Totals& t = totals[placed.definition->parameter];
      ++t.count;
      t.sum += value;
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

// The rows that the time-slice maintenance keeps after an import and no DD entry gives: the time
// slices of the template region "-" (their parents and empty year fractions) and the order rows of
// each level in _GLOBAL.
constexpr const char* kModelRows =
    " AND Region <> '-' AND NOT (Region = '_GLOBAL' AND Parameter IN ('TS_ORD_SEASON', 'TS_ORD_WEEKLY', "
    "'TS_ORD_DAYNITE'))";

// Per parameter, the values of the scenario's rows but the maintained ones: each year cell and
// interpolation code that is set, and each time-independent value.
TotalsByParameter DatabaseTotals(const database::OpenModel& model, const std::string& scenario) {
  dao::Database& db = database::DatabaseOf(model);
  TotalsByParameter totals;
  std::string cells = "IEOptCode";
  for (const std::string& column : model.Periods.PeriodColumnNames) cells += ", " + column;
  for (const auto& row :
       QueryRows(db, "SELECT Parameter, " + cells + " FROM tblTDATA WHERE ScenarioName = ?" + kModelRows,
                 {dao::Value(scenario)}))
    for (size_t i = 1; i < row.size(); ++i)
      if (row[i] != "<null>" && !(i == 1 && row[i] == "0")) {
        ++totals[row[0]].count;
        totals[row[0]].sum += Number(row[i]);
      }
  for (const auto& row :
       QueryRows(db, std::string("SELECT Parameter, Value, Item5 FROM tblTIDDATA WHERE ScenarioName = ?") + kModelRows,
                 {dao::Value(scenario)})) {
    if (IsWholeYearFraction(row[0], row[2], Number(row[1]))) continue;
    ++totals[row[0]].count;
    totals[row[0]].sum += Number(row[1]);
  }
  return totals;
}

TotalsByParameter Minus(TotalsByParameter totals, const TotalsByParameter& less) {
  for (const auto& [parameter, t] : less) {
    totals[parameter].count -= t.count;
    totals[parameter].sum -= t.sum;
    if (totals[parameter].count == 0) totals.erase(parameter);
  }
  return totals;
}

// The totals of the stored parameters under the names of their GAMS symbols (TOP-IN and TOP-OUT
// are TOP).
TotalsByParameter BySymbol(const TotalsByParameter& totals, dao::Database& db) {
  std::map<std::string, std::string> symbolOf;
  for (const auto& row : QueryRows(db, "SELECT Parameter, GAMSArgs FROM tblPARAMDATA"))
    symbolOf[row[0]] = row[1] == "<null>" ? row[0] : core::ParseGamsTemplate(row[1]).symbol;
  TotalsByParameter bySymbol;
  for (const auto& [parameter, t] : totals) {
    Totals& s = bySymbol[symbolOf.contains(parameter) ? symbolOf.at(parameter) : parameter];
    s.count += t.count;
    s.sum += t.sum;
  }
  return bySymbol;
}

// The symbols of the parameters that the database holds as rows of value 1 and TIMES declares as
// sets (the members of the parameter set P_SET).
std::set<std::string> SetsHeldAsRows(dao::Database& db) {
  std::set<std::string> symbols;
  for (const auto& row : QueryRows(db, "SELECT GAMSArgs FROM tblPARAMDATA WHERE GAMSArgs IS NOT NULL AND "
                                       "MOD(IDIV(GroupFlags, (SELECT Flag FROM tblGROUPS WHERE Component = 'P' AND "
                                       "[Group] = 'P_SET')), 2) = 1"))
    symbols.insert(core::ParseGamsTemplate(row[0]).symbol);
  return symbols;
}

// Per symbol, the parameter entries of DD data over distinct tuples and the sum of their values,
// whatever the order of their indices; a member of a set held as rows counts as a value 1.
TotalsByParameter ParameterTotals(const dd::Data& data, const std::set<std::string>& setsHeldAsRows) {
  TotalsByParameter totals;
  for (const dd::Symbol& symbol : data.Symbols()) {
    const bool set = symbol.Kind() == dd::SymbolKind::Set;
    if ((set && !setsHeldAsRows.contains(symbol.Name())) || kNotHeld.contains(symbol.Name())) continue;
    for (const dd::Entry& entry : symbol.Entries()) {
      const double value = set ? 1 : entry.value.Number();
      if (IsWholeYearFraction(symbol.Name(), LastLabel(entry.labels), value)) continue;
      Totals& t = totals[symbol.Name()];
      ++t.count;
      t.sum += value;
    }
  }
  return totals;
}

void ExpectSameTotals(const TotalsByParameter& expected, const TotalsByParameter& actual) {
  std::set<std::string> parameters;
  for (const auto* side : {&expected, &actual})
    for (const auto& [parameter, t] : *side) parameters.insert(parameter);
  for (const std::string& parameter : parameters) {
    const Totals e = expected.contains(parameter) ? expected.at(parameter) : Totals{};
    const Totals a = actual.contains(parameter) ? actual.at(parameter) : Totals{};
    EXPECT_EQ(a.count, e.count) << parameter;
    EXPECT_NEAR(a.sum, e.sum, 1e-9 * std::max(1.0, std::abs(e.sum))) << parameter;
  }
}

// The members of the data's membership and descriptive sets that the database holds neither as a
// membership nor as a row, as "<set>(<member>)". Memberships belong to an item in its region,
// whichever scenario declared it.
std::vector<std::string> SetMembersNotHeld(const dd::Data& data, dao::Database& db) {
  const auto held = [&](const std::string& sql, const dao::Params& params) {
    return db.Scalar("SELECT COUNT(*) FROM " + sql, params).ToLong() > 0;
  };
  const auto item = [&](const std::string& region, const std::string& name) {
    return held("tblITEMS WHERE Region = ? AND Item = ?", {dao::Value(region), dao::Value(name)});
  };
  const auto anyItem = [&](const std::string& name, const std::string& component) {
    return held("tblITEMS WHERE Item = ? AND Component = ?", {dao::Value(name), dao::Value(component)});
  };
  const auto unit = [&](const std::string& name) { return held("tblUNITS WHERE UnitID = ?", {dao::Value(name)}); };
  std::vector<std::string> missing;
  for (const dd::Symbol& symbol : data.Symbols()) {
    const std::string& set = symbol.Name();
    if (symbol.Kind() != dd::SymbolKind::Set || !IsMembershipOrDescriptiveSet(set)) continue;
    for (const dd::Entry& entry : symbol.Entries()) {
      const std::vector<std::string>& l = entry.labels;
      bool found = false;
      if (set == "ALL_REG" || set == "REG") {
        found = held("tblRegions WHERE Region = ?", {dao::Value(l[0])});
      } else if (set == "ALL_TS") {
        found = anyItem(l[0], "W");
      } else if (set == "COM_GRP") {
        found = anyItem(l[0], "E") || anyItem(l[0], "D");
      } else if (set == "PRC_DESC" || set == "COM_DESC" || set == "COM_UNIT") {
        found = item(l[0], l[1]);
      } else if (set == "CUR") {
        found = held("tblUNITGROUPS WHERE UnitComponent = 'MONY' AND UnitID = ?", {dao::Value(l[0])});
      } else if (set.starts_with("UNITS")) {
        found = unit(l[0]);
      } else {
        ddimport::Membership m;
        std::string why;
        found = ddimport::PlaceMembership(Definitions(), set, l, m, why) &&
                held("tblSETS WHERE Item = ? AND (Region = ? OR ? = '') AND (GroupFlags & ?) <> 0",
                     {dao::Value(m.name), dao::Value(m.region), dao::Value(m.region),
                      dao::Value(static_cast<long>(m.flag))});
      }
      if (!found) missing.push_back(set + "(" + dd::JoinLabels(l) + ")");
    }
  }
  return missing;
}

struct Demo {
  std::string folder;
  int itemWidth;  // of the template the model needs
};

class GamsDDDemo : public gamsddtest::GamsDDModelTest, public ::testing::WithParamInterface<Demo> {
 protected:
  void SetUp() override {
    folder = ModelsFolder() / GetParam().folder;
    if (!fs::exists(folder)) GTEST_SKIP() << "The demonstration model is not at " << folder;
    // The templates the new-database dialog offers, in the program folder.
    for (const char* name : {"TemplateTIMESMultiV6.mdb", "TemplateTIMESMultiV6-24.mdb"})
      fs::copy_file(testsupport::BuiltDatabaseFile(name), root.Root() / name);
  }

  // Step 1 with the new-database dialog answered as a modeller would (the template of the model's
  // item width, scenario names of 16 characters), then step 2 into BASE with Yes to the import.
  void ImportThroughTheDialog() {
    frmImportTIMESGAMSDD form(prompt, settings, [this] { return session.CurrentModel(); }, &session, nullptr, starter);
    form.Form_Load();
    Ui::frmImportTIMESGAMSDD& ui = form.Controls();
    ui.txtGAMSDD->setText(QString::fromStdString((folder / "base.dd").string()));
    ui.txtRunFile->setText(QString::fromStdString(RunFile(folder)));
    ASSERT_TRUE(ui.cmdStep1->isEnabled());

    const bool wide = GetParam().itemWidth > 16;
    std::string preset;
    testsupport::WhenModalShows<frmNewDatabaseTIMES>([&](frmNewDatabaseTIMES& dialog) {
      preset = dialog.Controls().lstModel->currentItem()->text().toStdString();
      dialog.Controls().lstModel->setCurrentRow(wide ? 1 : 0);
      dialog.Controls().opt16->setChecked(true);
      dialog.cmdOK_Click();
    });
    prompt.Text(files.File("model.mdb"));  // the new database's file
    form.cmdStep1_Click();
    form.tmrImport_Timer();
    ASSERT_TRUE(form.Import().Step1Done()) << ::testing::PrintToString(prompt.Texts());
    EXPECT_EQ(preset, wide ? "TIMESv6 Library Region - Max. Item Length = 24"
                           : "TIMESv6 Library Region - Max. Item Length = 16");
    EXPECT_EQ(session.Model().ModelDatabasePath, files.File("model.mdb"));
    EXPECT_EQ(basGlob::CurrentFieldSize(prompt, database::DatabaseOf(session.Model()), "tblItems", "Item"),
              GetParam().itemWidth);
    templateRows = DatabaseTotals(session.Model(), "BASE");

    ASSERT_TRUE(ui.cmdStep2->isEnabled());
    ui.cboNumSignificantDigits->setCurrentText("14");
    form.cmdStep2_Click();
    form.tmrImport_Timer();
    EXPECT_TRUE(Shown("Not imported"));
    EXPECT_TRUE(Shown("Proceed with import?"));
  }

  // A DD file of the model made a scenario file in the work folder, and imported through File,
  // Import Scenario into the scenario. A scenario file has the model's other files as its context:
  // an item's memberships belong to it in every scenario, and an import replaces them with those
  // the file declares, so each declaration carries the memberships the whole model gives. Strong set
  // checking is off: a trade link names its process in the exporting region, while the DD gives the
  // process its memberships in its own region.
  void ImportScenarioFile(const std::string& name, const std::string& scenario) {
    SCOPED_TRACE(name);
    const std::string imp = name + ".imp";
    std::string command = std::string(std::getenv("ZORVEL_BUILD_DIR")) + "/bin/zor_ddimport convert '" +
                          (folder / (name + ".dd")).string() + "' '" + WorkFile(imp) + "' --digits 14 --scenario " +
                          scenario;
    for (const std::string& context : ContextOf(name)) command += " --with '" + (folder / context).string() + "'";
    if (scenario == "BASE") command += " --merge-values";
    const auto converted = testsupport::RunCommand(command + " 2>&1");
    ASSERT_EQ(converted.code, 0) << converted.out;

    frmImportScenario dialog{services, session.Model(), settings, selection};
    dialog.FormLoad();
    const auto listed = dialog.Controls().filScenarios->findItems(QString::fromStdString(imp), Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1);
    listed.front()->setSelected(true);
    dialog.Controls().cboScenario->setEditText(QString::fromStdString(scenario));
    dialog.Controls().chkStrongChecking->setChecked(false);
    const size_t shown = prompt.Texts().size();
    dialog.cmdOK_Click();
    ASSERT_GT(prompt.Texts().size(), shown);
    EXPECT_TRUE(prompt.Texts().back().ends_with("scenario records were successfully imported."))
        << prompt.Texts().back();
  }

  // The RUN file's sets and the base; for a scenario file the model's other files too. The system
  // settings take the base's values where they leave years empty, and no other file's; they declare
  // only what they give sets (none), so the memberships the scenario files gave stay.
  std::vector<std::string> ContextOf(const std::string& name) const {
    std::vector<std::string> context = {"ts.dd", "milestonyr.dd", "base.dd"};
    if (name == "syssettings") return context;
    for (const std::string& other : newdbtest::ScenarioFiles(folder))
      if (other != name) context.push_back(other + ".dd");
    context.push_back("syssettings.dd");
    return context;
  }

  // The files the DD driver writes of a case of BASE and every scenario, read back per scenario.
  std::map<std::string, dd::Data> WrittenByTheDDDriver(const std::vector<std::string>& scenarios) {
    std::string list = "BASE";
    for (const std::string& scenario : scenarios) list += "+" + scenario;
    const std::vector<std::string> regions = Members(Read({folder / "base.dd"}), "REG");
    EXPECT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, session.Model(), settings, false, {{"DEMO", false, "All scenarios", list, regions}}, {},
                                                    nullptr));
    std::map<std::string, dd::Data> written;
    for (const auto& entry : fs::directory_iterator(root.GamsWork())) {
      const std::string name = entry.path().filename().string();
      const size_t plus = name.find('+');
      if (plus != std::string::npos) dd::ReadFile(entry.path().string(), written[name.substr(0, plus)]);
    }
    return written;
  }

  fs::path folder;
  TotalsByParameter templateRows;  // BASE of the new database before the import
  scenariotest::HomePageDouble page;
  scenariotest::ScriptedScenarioDialog scenarioDialog{prompt};
  scenariotest::ScenarioDialogsDouble dialogs{&scenarioDialog};
  services::Services services{.prompt = &prompt, .homePage = &page, .scenarioDialogs = &dialogs};
  scenarios::Selection selection;  // what the home page's lists select, in the main window's place
};

TEST_P(GamsDDDemo, ComesInThroughTheDialogsAndGoesOutThroughTheDDDriverWithEveryEntry) {
  ImportThroughTheDialog();
  if (HasFatalFailure()) return;
  const std::vector<std::string> files = newdbtest::ScenarioFiles(folder);
  std::vector<std::string> scenarios;
  for (const std::string& file : files) scenarios.push_back(newdbtest::ScenarioOf(file));
  for (const std::string& file : files) ImportScenarioFile(file, newdbtest::ScenarioOf(file));
  ImportScenarioFile("syssettings", "BASE");

  dao::Database& db = database::DatabaseOf(session.Model());
  EXPECT_EQ(db.Scalar("SELECT UnitID FROM tblUNITGROUPS WHERE UnitComponent = 'MONY'").TextOr(), "MEURO05");
  const dd::Data base = Read({folder / "base.dd", folder / "syssettings.dd"});
  EXPECT_EQ(Texts(session.Model().Periods.PeriodYears), Members(base, "DATAYEAR"));
  EXPECT_EQ(Texts(session.Model().Periods.ResultsPeriodYears), Members(Read({folder / "milestonyr.dd"}), "MILESTONYR"));

  std::map<std::string, dd::Data> byScenario;
  byScenario["BASE"] = base;
  for (const std::string& file : files) byScenario[newdbtest::ScenarioOf(file)] = Read({folder / (file + ".dd")});
  std::map<std::string, TotalsByParameter> rows;
  for (const auto& [scenario, data] : byScenario) {
    SCOPED_TRACE(scenario);
    rows[scenario] = DatabaseTotals(session.Model(), scenario);
    ExpectSameTotals(DDTotals(data), scenario == "BASE" ? Minus(rows[scenario], templateRows) : rows[scenario]);
    EXPECT_EQ(SetMembersNotHeld(data, db), std::vector<std::string>{});
  }

  std::map<std::string, dd::Data> written = WrittenByTheDDDriver(scenarios);
  for (const auto& [scenario, totals] : rows) {
    SCOPED_TRACE("written " + scenario);
    ExpectSameTotals(BySymbol(totals, db), ParameterTotals(written[scenario], SetsHeldAsRows(db)));
  }
}

INSTANTIATE_TEST_SUITE_P(Models, GamsDDDemo,
                         ::testing::Values(Demo{"DemoS_001", 16}, Demo{"DemoS_004", 16}, Demo{"DemoS_007-all", 24},
                                           Demo{"DemoS_012-all", 24}),
                         [](const auto& info) { return info.param.folder.substr(0, info.param.folder.find('-')); });

}  // namespace
