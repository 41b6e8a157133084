// A run's files hold every row its scenarios give, or the run names what it left out: the files a
// run includes are those it would write whatever ran before, every label is declared before GAMS
// reads it, a flow takes one direction, one entry one value, and an empty value no entry; a row
// whose labels TIMES would not read refuses the run before any file is written.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "dd_run_state.h"
#include "fake_gams/gams_reading.h"
#include "runs/dd_driver.h"
#include "runs/run_control_texts.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"

namespace {

using testsupport::ModelFixture;

// REGION1 with the process P and the commodity ELC; scenarios BASE, S1 and S2; the money unit
// MEUR and P's activity unit PJ.
void BuildModel(ModelFixture& model) {
  model.Scenario("S1").Scenario("S2");
  model.Item("REGION1", "T", "P", 1, "Process").Item("REGION1", "E", "ELC", 1, "Electricity");
  model.Unit("REGION1", "P", "TACT", "PJ");
  model.Db().Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('MEUR', 'MEUR') ON CONFLICT DO NOTHING");
  model.Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'MEUR') ON CONFLICT DO NOTHING");
}

class DdRunLabels : public ::testing::Test {
 protected:
  // Opens the model for runs after `change` has added to it.
  void Open(ModelFixture& model, const std::function<void(ModelFixture&)>& change) {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    BuildModel(model);
    change(model);
    opened.emplace(model);
    ddtest::SetUpForRuns(prompt, opened->Model());
  }

  bool WriteRun(const std::string& scenarios) {
    const runs::DdRun run{"RUN1", false, "Run", scenarios, {"REGION1"}};
    return modRunModelUtils::CreateDDSFilesNew(prompt, opened->Model(), settings, false, {run},
                                               {true, true, true}, nullptr);
  }

  // The files of the run (run n of a batch) as GAMS reads them after the TIMES declarations, in
  // the order its run control file includes them.
  gamscheck::GamsReading ReadRun(const runs::DdRun& run, int batchNumber = 0) {
    gamscheck::GamsReading reading(declarations);
    std::vector<std::string> scenarios;
    for (size_t at = 0, plus = 0; plus != std::string::npos; at = plus + 1) {
      plus = run.scenarioList.find('+', at);
      scenarios.push_back(run.scenarioList.substr(at, plus == std::string::npos ? plus : plus - at));
    }
    std::vector<std::string> files{run.name + "_TS.DDS"};
    std::istringstream lines(modRunModelUtils::GetDDLinesTIMES(prompt, scenarios, run.regions).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      std::string file = line.substr(std::string("$INCLUDE ").size());
      if (!file.empty() && file.back() == '\r') file.pop_back();
      if (const size_t trade = file.find("+TRADE."); trade != std::string::npos && batchNumber > 0)
        file.insert(trade + 6, std::to_string(batchNumber));
      files.push_back(file);
    }
    for (const std::string& file : files) reading.ReadFile((root.GamsWork() / file).string(), file);
    return reading;
  }

  static std::string ViolationsOf(const gamscheck::GamsReading& reading) {
    std::string text;
    for (const gamscheck::Violation& violation : reading.Violations()) text += violation.Text() + "\n";
    return text;
  }

  // The value of the entry the files give, or nullopt when they give none.
  static std::optional<double> ValueOf(const gamscheck::GamsReading& reading, const std::string& symbol,
                                       const std::vector<std::string>& labels) {
    const newdb::dd::Symbol* found = reading.Data().Find(symbol);
    const newdb::dd::Entry* entry = found ? found->Find(labels) : nullptr;
    return entry ? std::optional(entry->value.Number()) : std::nullopt;
  }

  // The warnings shown, each answered with OK.
  std::vector<std::string> Warnings(size_t expected) {
    std::vector<std::string> texts = prompt.Texts();
    prompt.Clear();
    EXPECT_EQ(texts.size(), expected) << testing::PrintToString(texts);
    return texts;
  }

  std::set<std::string> WorkFiles() const {
    std::set<std::string> names = testsupport::FilesIn(root.GamsWork());
    names.erase(core::kGamsSaveSubfolder);
    return names;
  }

  ModelFixture model;
  std::optional<testsupport::HandedModel> opened;
  testsupport::RunRoot root;
  core::Settings settings = ddtest::RunSettings(root);
  testsupport::StrictPrompt prompt;
  const gamscheck::TimesDeclarations declarations = gamscheck::TimesDeclarations::OfSourceTree();
};

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The flow P-ELC is an input only in S2: BASE's region file leaves the NCAP_COM row to the run's
// trade file of BASE, which writes it in a run with S2 and names it in a run without.
TEST_F(DdRunLabels, AFlowTakesItsDirectionFromTheRunsScenariosElseItsRowIsNamed) {
  Open(model, [](ModelFixture& m) {
    m.TimeSeries({.parameter = "NCAP_COM", .items = {"P", "ELC"}}, {2.0})
        .TimeIndependent({.parameter = "TOP-IN", .items = {"P", "ELC"}, .scenario = "S2"}, 1.0);
  });
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(WriteRun("BASE+S1"));
  const std::string file = (root.GamsWork() / "BASE+TRADE.DD").string();
  EXPECT_EQ(testsupport::ReadFile(root.GamsWork() / "BASE+REGION1.DD").find("'P'.'ELC'"), std::string::npos);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{
                                "The topology of the run's scenarios gives no direction (IN or OUT) to the flow of "
                                "these rows, so they were left out of " + file +
                                ":\nNCAP_COM in region REGION1, process P, commodity ELC"});
  EXPECT_EQ(testsupport::ReadFile(file).find("'P'.'ELC'"), std::string::npos);

  ASSERT_TRUE(WriteRun("BASE+S1+S2"));
  EXPECT_NE(testsupport::ReadFile(file).find("  'REGION1'.'2005'.'P'.'ELC'.'IN' 2\r\n"), std::string::npos);
}

TEST_F(DdRunLabels, ALabelTimesWouldNotReadRefusesTheRunBeforeAnyFileNamingTheRows) {
  const std::string refused = "The files of the run RUN1 were not written: TIMES would not read labels of these rows.\n";
  const struct {
    const char* what;
    std::function<void(ModelFixture&)> change;
    std::string warning;
  } cases[] = {
      {"no money unit for a CUR",
       [](ModelFixture& m) {
         m.Db().Execute("DELETE FROM tblITEMSUNITS WHERE UnitComponent = 'MONY'");
         m.Db().Execute("DELETE FROM tblUNITGROUPS WHERE UnitComponent = 'MONY'");
         m.TimeSeries({.parameter = "ACT_COST", .items = {"P"}}, {0.5});
       },
       refused + "Parameters whose currency is the money unit (a unit of MONY), which the model lacks: ACT_COST."},
      {"an item without the unit of its U: token",
       [](ModelFixture& m) {
         m.Db().Execute("DELETE FROM tblITEMSUNITS WHERE Item = 'P'");
         m.TimeIndependent({.parameter = "PRC_ACTUNT", .items = {"P", "-", "NRG"}}, 1.0);
       },
       refused + "Items without the unit that their rows name: P in region REGION1 (TACT)."},
      {"a primary group still the placeholder",
       [](ModelFixture& m) { m.TimeIndependent({.parameter = "PRC_ACTUNT", .items = {"P", "-", "<ProcPCG>"}}, 1.0); },
       refused + "Rows that still hold a placeholder: PRC_ACTUNT in region REGION1: P.<ProcPCG>."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModelFixture fresh;
    Open(fresh, c.change);
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(WriteRun("BASE"));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.warning});
    EXPECT_EQ(WorkFiles(), std::set<std::string>{});
    prompt.Clear();
    opened.reset();
  }
}

// The direction of BASE's NCAP_COM row comes only from S1's topology. Each run gets the files it
// would write on its own, whichever ran before and also when one batch writes both: the run of BASE
// alone names the row and leaves it out, the run with S1 holds it, and names nothing.
TEST_F(DdRunLabels, EachRunIncludesTheFilesItWouldWriteWhateverRanBefore) {
  Open(model, [](ModelFixture& m) {
    m.TimeSeries({.parameter = "NCAP_COM", .items = {"P", "ELC"}}, {0.7})
        .TimeIndependent({.parameter = "TOP-IN", .items = {"P", "ELC"}, .scenario = "S1"}, 1.0);
    m.Db().Execute("UPDATE tblScenarios SET ModifyDate = '2000-01-01 00:00:00'");
  });
  const runs::DdRun baseOnly{"RUNB", false, "BASE", "BASE", {"REGION1"}};
  const runs::DdRun withS1{"RUNS", false, "BASE and S1", "BASE+S1", {"REGION1"}};
  const std::vector<std::string> entry{"REGION1", "2005", "P", "ELC", "IN"};
  const struct {
    const char* what;
    std::vector<std::vector<runs::DdRun>> calls;  // one call of the driver each, a batch when it holds two
  } cases[] = {
      {"BASE alone, then with S1", {{baseOnly}, {withS1}}},
      {"with S1, then BASE alone", {{withS1}, {baseOnly}}},
      {"a batch of both", {{baseOnly, withS1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : WorkFiles()) std::filesystem::remove(root.GamsWork() / name);
    for (const std::vector<runs::DdRun>& call : c.calls) {
      const bool batch = call.size() > 1;
      // The run of BASE alone names the row, the run with S1 nothing.
      const size_t named = call.front().name == "RUNB" ? 1 : 0;
      // A later call uses BASE's region file of the earlier one, and tells it last.
      const bool keeps = &call != &c.calls.front();
      for (size_t answer = 0; answer < named + keeps; ++answer) prompt.Press(ui::Answer::OK);
      ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, opened->Model(), settings, batch, call, {}, nullptr));
      std::vector<std::string> warnings = Warnings(named + keeps);
      if (keeps && !warnings.empty()) {
        EXPECT_EQ(ddtest::KeptFileFate(warnings, (root.GamsWork() / "BASE+REGION1.DD").string()), "left unchanged");
        warnings.pop_back();
      }
      if (!warnings.empty())
        EXPECT_TRUE(Holds(warnings[0], "no direction") &&
                    Holds(warnings[0], "NCAP_COM in region REGION1, process P, commodity ELC"))
            << testing::PrintToString(warnings);
      for (size_t n = 0; n < call.size(); ++n) {
        SCOPED_TRACE(call[n].name);
        const gamscheck::GamsReading reading = ReadRun(call[n], batch ? static_cast<int>(n + 1) : 0);
        EXPECT_EQ(ViolationsOf(reading), "");
        EXPECT_EQ(ValueOf(reading, "NCAP_COM", entry),
                  call[n].name == "RUNS" ? std::optional(0.7) : std::nullopt);
      }
    }
  }
}

// BASE's rows name UCS1, which only S1 declares: the run's trade file of BASE writes them, after
// S1's region file, whose rows of the same keys must keep their values: a year, and an entry, that
// S1 gives are left to S1.
TEST_F(DdRunLabels, ARowOfTheTradeFileLeavesToALaterScenarioWhatItsRowGives) {
  Open(model, [](ModelFixture& m) {
    m.Item("REGION1", "C", "UCS1", 1, "Constraint", "S1");
    const std::vector<std::string> act{"UCS1", "-", "P", "ANNUAL", "-", "LHS"};
    const std::vector<std::string> rhs{"UCS1", "-", "-", "-", "-", "UP"};
    m.TimeSeries({.parameter = "UC_ACT", .items = act}, {1.0, 1.0})
        .TimeSeries({.parameter = "UC_ACT", .items = act, .scenario = "S1"}, {dao::Value::Null(), 5.0})
        .TimeIndependent({.parameter = "UC__RHSR", .items = rhs}, 100.0)
        .TimeIndependent({.parameter = "UC__RHSR", .items = rhs, .scenario = "S1"}, 200.0);
  });
  ASSERT_TRUE(WriteRun("BASE+S1"));
  const gamscheck::GamsReading reading = ReadRun({"RUN1", false, "Run", "BASE+S1", {"REGION1"}});
  EXPECT_EQ(ViolationsOf(reading), "");
  EXPECT_EQ(ValueOf(reading, "UC_ACT", {"UCS1", "LHS", "REGION1", "2005", "P", "ANNUAL"}), 1.0);
  EXPECT_EQ(ValueOf(reading, "UC_ACT", {"UCS1", "LHS", "REGION1", "2010", "P", "ANNUAL"}), 5.0);
  EXPECT_EQ(ValueOf(reading, "UC_RHSR", {"REGION1", "UCS1", "UP"}), 200.0);
}

// A flow that the commodity a direction follows takes both ways, a storage's or a trade process's
// auxiliary commodity's: its row would be written twice, as an input and as an output. It is left
// out and named, whether BASE gives both directions (the region's file) or two other scenarios of
// the run do (the run's trade file).
TEST_F(DdRunLabels, AFlowGivenBothDirectionsLeavesItsRowOutAndNamesIt) {
  const auto storage = [](const char* parameter) {
    return [=](ModelFixture& m) { m.TimeSeries({.parameter = parameter, .items = {"P", "ELC"}}, {0.7}); };
  };
  const struct {
    const char* what;
    std::function<void(ModelFixture&)> rows;
    const char* symbol;
    std::string named;
    std::string inScenario, outScenario;  // those of the TOP-IN and TOP-OUT rows
  } cases[] = {
      {"a storage flow", storage("NCAP_COM"), "NCAP_COM", "NCAP_COM in region REGION1, process P, commodity ELC",
       "BASE", "BASE"},
      {"a storage flow's lag", storage("NCAP_CLAG"), "NCAP_CLAG",
       "NCAP_CLAG in region REGION1, process P, commodity ELC", "BASE", "BASE"},
      {"an auxiliary commodity",
       [](ModelFixture& m) {
         m.Item("REGION1", "E", "COA", 1, "Coal");
         m.TimeSeries({.parameter = "IRE_FLOSUM", .items = {"P", "COA", "ELC", "ANNUAL", "-", "IMP"}}, {0.1});
       },
       "IRE_FLOSUM", "IRE_FLOSUM in region REGION1, process P, commodity ELC", "BASE", "BASE"},
      {"a flow that two other scenarios of the run give", storage("NCAP_COM"), "NCAP_COM",
       "NCAP_COM in region REGION1, process P, commodity ELC", "S1", "S2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModelFixture fresh;
    Open(fresh, [&](ModelFixture& m) {
      m.TimeIndependent({.parameter = "TOP-IN", .items = {"P", "ELC"}, .scenario = c.inScenario}, 1.0)
          .TimeIndependent({.parameter = "TOP-OUT", .items = {"P", "ELC"}, .scenario = c.outScenario}, 1.0);
      c.rows(m);
    });
    prompt.Press(ui::Answer::OK);
    const runs::DdRun run{"RUN1", false, "Run", "BASE+S1+S2", {"REGION1"}};
    ASSERT_TRUE(WriteRun(run.scenarioList));
    const std::vector<std::string> warnings = Warnings(1);
    EXPECT_TRUE(!warnings.empty() && Holds(warnings[0], "both directions") && Holds(warnings[0], c.named))
        << testing::PrintToString(warnings);
    const gamscheck::GamsReading reading = ReadRun(run);
    EXPECT_EQ(ViolationsOf(reading), "");
    const newdb::dd::Symbol* symbol = reading.Data().Find(c.symbol);
    EXPECT_TRUE(!symbol || symbol->Entries().empty()) << c.symbol;
    opened.reset();
  }
}

// A constraint of _GLOBAL is declared in the trade file of its scenario, which GAMS reads after the
// regions' files and the trade files of the earlier scenarios; one that S2 alone declares exists
// only in a run with S2. A row naming one is written where GAMS has read its declaration (BASE's row
// naming UCGS2 of S2's _GLOBAL in S2's trade file), or, in a run whose scenarios declare it nowhere,
// named and left out.
TEST_F(DdRunLabels, EveryLabelIsDeclaredBeforeTheRowThatNamesIt) {
  const auto entry = [](const char* constraint) {
    return std::vector<std::string>{constraint, "LHS", "REGION1", "2005", "P", "ANNUAL"};
  };
  // Each model holds the three rows: UCS2's and UCGS2's are named in every run without S2.
  const struct {
    const char* what;
    std::string scenarios;
    std::vector<std::string> entry;
    bool written;
    size_t warnings;
  } cases[] = {
      {"a constraint of _GLOBAL", "BASE", entry("UCGLOB"), true, 1},
      {"a constraint of a scenario of the run", "BASE+S2", entry("UCS2"), true, 0},
      {"a constraint of _GLOBAL that a later scenario of the run declares", "BASE+S1+S2", entry("UCGS2"), true, 0},
      {"a constraint of a scenario outside the run", "BASE+S1", entry("UCS2"), false, 1},
      {"a constraint of _GLOBAL of a scenario outside the run", "BASE+S1", entry("UCGS2"), false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModelFixture fresh;
    Open(fresh, [](ModelFixture& m) {
      m.Item("_GLOBAL", "C", "UCGLOB", 1, "Global constraint")
          .Item("REGION1", "C", "UCS2", 1, "Constraint", "S2")
          .Item("_GLOBAL", "C", "UCGS2", 1, "Global constraint", "S2");
      for (const char* constraint : {"UCGLOB", "UCS2", "UCGS2"})
        m.TimeSeries({.parameter = "UC_ACT", .items = {constraint, "-", "P", "ANNUAL", "-", "LHS"}}, {1.0});
    });
    for (const std::string& name : WorkFiles()) std::filesystem::remove(root.GamsWork() / name);  // of another model
    for (size_t n = 0; n < c.warnings; ++n) prompt.Press(ui::Answer::OK);
    const runs::DdRun run{"RUN1", false, "Run", c.scenarios, {"REGION1"}};
    ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, opened->Model(), settings, false, {run}, {}, nullptr));
    const std::vector<std::string> warnings = Warnings(c.warnings);
    if (!warnings.empty())
      EXPECT_TRUE(Holds(warnings[0], "no scenario of the run declares") &&
                  Holds(warnings[0], "UC_ACT in region REGION1: UCS2.LHS.P.ANNUAL") &&
                  Holds(warnings[0], "UC_ACT in region REGION1: UCGS2.LHS.P.ANNUAL"))
          << testing::PrintToString(warnings);
    const gamscheck::GamsReading reading = ReadRun(run);
    EXPECT_EQ(ViolationsOf(reading), "");
    EXPECT_EQ(ValueOf(reading, "UC_ACT", c.entry), c.written ? std::optional(1.0) : std::nullopt);
    opened.reset();
    prompt.Clear();
  }
}

// UC_RHS and UC_RHST have no region index: the rows of one constraint in two regions give the trade
// file one entry. The first is written; the other is named with both values.
TEST_F(DdRunLabels, TwoRowsOfOneEntryWriteTheFirstAndNameTheOther) {
  const struct {
    const char* parameter;
    bool timeSeries;
    const char* symbol;
    std::vector<std::string> labels;
    std::string entry;
  } cases[] = {
      {"UC__RHS", false, "UC_RHS", {"AU_CO2_BND", "UP"}, "'AU_CO2_BND'.'UP'"},
      {"UC__RHST", true, "UC_RHST", {"AU_CO2_BND", "2005", "UP"}, "'AU_CO2_BND'.'2005'.'UP'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    ModelFixture twoRegions;
    Open(twoRegions, [&](ModelFixture& m) {
      m.Region("REGION2");
      for (const auto& [region, value] : {std::pair{"REGION1", 10.0}, std::pair{"REGION2", 20.0}}) {
        m.Item(region, "C", "AU_CO2_BND", 1, "CO2 bound");
        const testsupport::DataKey row{.region = region, .parameter = c.parameter,
                                       .items = {"AU_CO2_BND", "-", "-", "-", "-", "UP"}};
        if (c.timeSeries)
          m.TimeSeries(row, {value});
        else
          m.TimeIndependent(row, value);
      }
    });
    prompt.Press(ui::Answer::OK);
    const runs::DdRun run{"RUN1", false, "Run", "BASE", {"REGION1", "REGION2"}};
    ASSERT_TRUE(
        modRunModelUtils::CreateDDSFilesNew(prompt, opened->Model(), settings, false, {run}, {true, true, true}, nullptr));
    const std::vector<std::string> warnings = Warnings(1);
    EXPECT_TRUE(!warnings.empty() &&
                Holds(warnings[0], std::string(c.parameter) + " in region REGION2: " + c.entry + " 20") &&
                Holds(warnings[0], "10 of region REGION1 written"))
        << testing::PrintToString(warnings);
    const std::string trade = testsupport::ReadFile(root.GamsWork() / "BASE+TRADE.DD");
    EXPECT_TRUE(Holds(trade, c.entry)) << trade;
    EXPECT_FALSE(Holds(trade, " 20\r\n")) << trade;
    const gamscheck::GamsReading reading = ReadRun(run);
    EXPECT_EQ(ViolationsOf(reading), "");
    EXPECT_EQ(ValueOf(reading, c.symbol, c.labels), 10.0);
    opened.reset();
  }
}

// An empty value is written as the null text of its bound type; where that text is empty too the
// row would be an entry without a value: it is named and left out.
TEST_F(DdRunLabels, AnEmptyValueGivesNoEntryWithoutAValue) {
  Open(model, [](ModelFixture& m) {
    m.TimeIndependent({.parameter = "ACT_CUM", .items = {"P", "-", "-", "2010", "2020", "FX"}}, dao::Value::Null());
  });
  const std::vector<std::string> entry{"REGION1", "P", "2010", "2020", "FX"};
  const struct {
    const char* what;
    std::string fixedBoundText;
    std::optional<double> written;
  } cases[] = {
      {"the null text of a fixed bound is a blank, read as 0", " ", 0.0},
      {"the null text is empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    settings.NullMaps.FixedBound = c.fixedBoundText;
    const size_t named = c.written ? 0 : 1;
    if (named) prompt.Press(ui::Answer::OK);
    ASSERT_TRUE(WriteRun("BASE"));
    const std::vector<std::string> warnings = Warnings(named);
    if (!warnings.empty())
      EXPECT_TRUE(Holds(warnings[0], "ACT_CUM in region REGION1: P.2010.2020.FX")) << testing::PrintToString(warnings);
    const gamscheck::GamsReading reading = ReadRun({"RUN1", false, "Run", "BASE", {"REGION1"}});
    EXPECT_EQ(ViolationsOf(reading), "");
    EXPECT_EQ(ValueOf(reading, "ACT_CUM", entry), c.written);
  }
}

}  // namespace

namespace {

// The faults a run's files once had, one row each: a global parameter's entry written twice, or
// in a region's file and the trade file; a label outside a set that TIMES fixes written. The files
// read as GAMS reads them hold each entry once with the value the warnings call written, and a row
// they call left out is in no file.
TEST_F(DdRunLabels, EachStoredRowIsWrittenOnceOrNamedAndInNoFile) {
  const auto rhs = [](const char* region, const char* constraint, double value) {
    return [=](ModelFixture& m) {
      m.TimeIndependent({.region = region, .parameter = "UC__RHS", .items = {constraint, "-", "-", "-", "-", "UP"}},
                        value);
    };
  };
  const struct {
    const char* fault;
    std::vector<std::function<void(ModelFixture&)>> rows;
    std::vector<std::string> named;  // in the one warning; none: no warning
    std::string symbol;
    std::vector<std::string> labels;
    std::optional<double> value;
    std::string file, line;  // the one file that holds the line, once; none: no file holds it
  } cases[] = {
      {"a global constraint's right-hand side in _GLOBAL and in a region",
       {rhs("_GLOBAL", "UCGLOB", 5), rhs("REGION1", "UCGLOB", 7)},
       {"UC__RHS in region REGION1: 'UCGLOB'.'UP' 7 (5 of region _GLOBAL written)"},
       "UC_RHS", {"UCGLOB", "UP"}, 5.0, "BASE+TRADE.DD", "'UCGLOB'.'UP' 5"},
      {"a global constraint's right-hand side in a region only", {rhs("REGION1", "UCGLOB", 7)}, {}, "UC_RHS",
       {"UCGLOB", "UP"}, 7.0, "BASE+TRADE.DD", "'UCGLOB'.'UP' 7"},
      {"a scalar in _GLOBAL and in a region",
       {[](ModelFixture& m) {
          m.TimeIndependent({.region = "_GLOBAL", .parameter = "G_DYEAR", .items = {"-", "_"}}, 2005.0)
              .TimeIndependent({.region = "REGION2", .parameter = "G_DYEAR", .items = {"-", "_"}}, 2010.0);
        }},
       {"G_DYEAR in region REGION2"}, "G_DYEAR", {}, 2005.0, "BASE+TRADE.DD", "G_DYEAR"},
      {"a bound type N where TIMES takes LO, UP or FX",
       {[](ModelFixture& m) {
          m.TimeSeries({.parameter = "ACT_BND", .items = {"P", "-", "-", "ANNUAL", "-", "N"}}, {100.0});
        }},
       {"no member of the set TIMES fixes", "ACT_BND in region REGION1: P.ANNUAL.N"}, "ACT_BND",
       {"REGION1", "2005", "P", "ANNUAL", "N"}, std::nullopt, "", "'P'.'ANNUAL'.'N'"},
      {"a side EXP where TIMES takes LHS or RHS",
       {[](ModelFixture& m) {
          m.Item("REGION1", "C", "UCR1", 1, "Constraint");
          m.TimeSeries({.parameter = "UC_ACT", .items = {"UCR1", "-", "P", "ANNUAL", "-", "EXP"}}, {1.0});
        }},
       {"no member of the set TIMES fixes", "UC_ACT in region REGION1: UCR1.EXP.P.ANNUAL"}, "UC_ACT",
       {"UCR1", "EXP", "REGION1", "2005", "P", "ANNUAL"}, std::nullopt, "", "'UCR1'.'EXP'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    ModelFixture fresh;
    Open(fresh, [&](ModelFixture& m) {
      m.Region("REGION2").Item("_GLOBAL", "C", "UCGLOB", 1, "Global constraint");
      for (const auto& row : c.rows) row(m);
    });
    if (!c.named.empty()) prompt.Press(ui::Answer::OK);
    const runs::DdRun run{"RUN1", false, "Run", "BASE", {"REGION1", "REGION2"}};
    ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, opened->Model(), settings, false, {run}, {true, true, true},
                                                    nullptr));
    const std::vector<std::string> warnings = Warnings(c.named.empty() ? 0 : 1);
    for (const std::string& part : c.named)
      EXPECT_TRUE(!warnings.empty() && Holds(warnings[0], part)) << part << "\n" << testing::PrintToString(warnings);
    const gamscheck::GamsReading reading = ReadRun(run);
    EXPECT_EQ(ViolationsOf(reading), "");
    EXPECT_EQ(ValueOf(reading, c.symbol, c.labels), c.value);
    for (const std::string& file : WorkFiles()) {
      const std::string text = testsupport::ReadFile(root.GamsWork() / file);
      size_t count = 0;
      for (size_t at = text.find(c.line); at != std::string::npos; at = text.find(c.line, at + 1)) ++count;
      EXPECT_EQ(count, file == c.file ? 1u : 0u) << file << "\n" << text;
    }
    opened.reset();
  }
}

}  // namespace
