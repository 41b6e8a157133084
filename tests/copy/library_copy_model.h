#pragma once
// A library model for the copies out of _LIBRARY, built into a fixture by BuildLibraryCopyModel and
// opened by LibraryCopyTest: regions REGION1 to REGION4, _GLOBAL and _LIBRARY; scenarios BASE and
// S1. Each library process of kLibraryProcesses has a time-series NCAP_COST row in BASE and its own
// operator parameters mapped to NCAP_COST, with the items filter "F_" + process; PADD also has a
// time-independent PRC_CAPACT row and an operator for it, and a FLO_COST row of the library
// commodity LC. The operators have values for REGION1 and REGION2 in BASE and decoy values for
// REGION1 in S1. Every process passes its own filter but POUT: tblRulesTempOperatorParams holds
// them as the filters resolve.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "copy/copy_log.h"
#include "copy/copy_tables.h"
#include "copy/copy_to_regions.h"
#include "copy/operator_pass.h"
#include "copy_setup.h"
#include "core/settings.h"
#include "library/operator_work_tables.h"
#include "platform/dao/database.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"

namespace copytest {

using dao::Value;

struct OperatorParameter {
  const char* name;
  const char* kind;  // "+", "×" or "O"
  const char* process;
  std::vector<Value> region1;  // BASE values for REGION1 (one: time-independent)
};

inline const char* kAdd = copyitems::kOperatorAdd;
inline const char* kMultiply = copyitems::kOperatorMultiply;
inline const char* kOverride = copyitems::kOperatorOverride;

// The library processes with their NCAP_COST values, in the order the copy lists them.
inline const std::vector<std::pair<std::string, std::vector<Value>>> kLibraryProcesses = {
    {"PADD", {10.0, 20.0}},  {"PMUL", {10.0, 20.0}},     {"PAMB", {10.0, 20.0}},   {"POVR", {10.0, 20.0}},
    {"POVR2", {10.0, 20.0}}, {"POEMPTY", {10.0, 20.0}},  {"PNOPARENT", {Value::Null(), 20.0}},
    {"POUT", {10.0, 20.0}},  {"PITEM5", {10.0, 20.0}},   {"PNOVAL", {10.0, 20.0}},
};

// In the order they are stored: of POVR2's two overrides the later by name is stored first.
inline const std::vector<OperatorParameter> kOperatorParameters = {
    {"OPADD1", kAdd, "PADD", {1.0, 2.0}},
    {"OPADD2", kAdd, "PADD", {3.0, 4.0}},
    {"OPADDTID", kAdd, "PADD", {0.5}},
    {"OPMUL1", kMultiply, "PMUL", {2.0, 2.0}},
    {"OPMUL2", kMultiply, "PMUL", {3.0, 5.0}},
    {"OPAMBA", kAdd, "PAMB", {1.0, 1.0}},
    {"OPAMBM", kMultiply, "PAMB", {2.0, 2.0}},
    {"OPOVR", kOverride, "POVR", {7.0, 8.0}},
    {"OPOVR2B", kOverride, "POVR2", {6.0, 6.0}},
    {"OPOVR2A", kOverride, "POVR2", {5.0, 5.0}},
    {"OPOEMPTY", kOverride, "POEMPTY", {Value::Null(), 9.0}},
    {"OPNOPAR", kAdd, "PNOPARENT", {1.0, 1.0}},
    {"OPOUT", kAdd, "POUT", {1.0, 1.0}},
    {"OPITEM5", kAdd, "PITEM5", {1.0, 1.0}},
    {"OPNOVAL", kAdd, "PNOVAL", {Value::Null(), 2.0}},
};

// Compares the text with the golden file of tests/copy/golden; a differing text is left in the
// build folder for a look.
inline void ExpectGolden(const std::string& name, const std::string& text) {
  namespace fs = std::filesystem;
  const std::string golden = testsupport::ReadFile(fs::path(testsupport::SourceFolder()) / "tests/copy/golden" / name);
  if (text != golden) {
    const fs::path actual = fs::path(testsupport::BuildFolder()) / "golden-actual" / name;
    fs::create_directories(actual.parent_path());
    testsupport::WriteFile(actual, text);
    ADD_FAILURE() << name << " differs; written: " << actual;
  }
}

// The model described at the top of this file, built into the fixture.
inline void BuildLibraryCopyModel(testsupport::ModelFixture& model) {
  model.Region("REGION2").Region("REGION3").Region("REGION4").Scenario("S1");
  dao::Database& db = model.Db();
  for (const auto& [process, values] : kLibraryProcesses) {
    model.Item("_LIBRARY", "T", process, 1, "Library " + process);
    db.Execute("INSERT INTO tblItemsFilters (Region, Item, Component, Description, FilterFlags) "
               "VALUES ('-', ?, '1', ?, 1)",
               {"F_" + process, "Filter of " + process});
    db.Execute("INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) VALUES ('-', ?, 1, 1, 1, ?)",
               // POUT's filter selects no process (a pattern: no criterion names a missing item).
               {"F_" + process, process == "POUT" ? std::string("Like \"NONE*\"") : "= \"" + process + "\""});
    if (process != "PITEM5")
      model.TimeSeries({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {process}}, values);
    if (process != "POUT")
      db.Execute("INSERT INTO tblRulesTempOperatorParams (Region, TechFilter, Technology) VALUES ('_LIBRARY', ?, ?)",
                 {"F_" + process, process});
  }
  model.TimeSeries({.region = "_LIBRARY", .parameter = "NCAP_COST", .items = {"PITEM5", "-", "-", "-", "X5"}},
                   {10.0, 20.0});
  model.TimeIndependent({.region = "_LIBRARY", .parameter = "PRC_CAPACT", .items = {"PADD"}}, 5.0);
  model.Item("_LIBRARY", "E", "LC", 5, "Library commodity")
      .TimeSeries({.region = "_LIBRARY", .parameter = "FLO_COST", .items = {"PADD", "LC"}}, {0.5, 0.5})
      .TimeSeries({.region = "_LIBRARY", .parameter = "COM_PROJ", .items = {"-", "LC"}}, {40.0, 50.0});
  for (const OperatorParameter& op : kOperatorParameters) {
    const bool tid = op.region1.size() == 1;
    // The definition as a copy of the parameter it acts on, under its own name.
    db.Execute("CREATE TEMP TABLE twin AS SELECT * FROM tblPARAMDATA WHERE Parameter = ?",
               {tid ? "PRC_CAPACT" : "NCAP_COST"});
    db.Execute("UPDATE twin SET Parameter = ?", {op.name});
    db.Execute("INSERT INTO tblPARAMDATA SELECT * FROM twin");
    db.Execute("INSERT INTO tblParamOperatorParams SELECT * FROM twin");
    db.Execute("DROP TABLE twin");
    db.Execute(
        "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
        "TechFilter) VALUES (?, ?, ?, ?, 'T', ?)",
        {op.name, tid ? "PRC_CAPACT" : "NCAP_COST", op.kind, tid, std::string("F_") + op.process});
    const auto values = [&](const std::string& region, const std::string& scenario, const std::vector<Value>& v) {
      if (tid) model.TimeIndependent({.region = region, .parameter = op.name, .scenario = scenario}, v[0]);
      else model.TimeSeries({.region = region, .parameter = op.name, .scenario = scenario}, v);
    };
    values("REGION1", "BASE", op.region1);
    values("REGION1", "S1", std::vector<Value>(op.region1.size(), Value(1000.0)));
    values("REGION2", "BASE", std::vector<Value>(op.region1.size(), Value(100.0)));
  }
}

class LibraryCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.Family.ModelFamilyName = core::kTimesFamilyName;
    model_ = std::make_unique<testsupport::ModelFixture>(
        testsupport::FixtureOptions{.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}});
    BuildLibraryCopyModel(*model_);
    handed_.emplace(*model_);
    SetUpForCopy(prompt, TheModel(), core::IsTimesFamily(settings.Family));
  }

  database::OpenModel& TheModel() const { return handed_->Model(); }
  dao::Database& Db() { return handed_->Db(); }
  copyitems::CopyTables Tables() const { return copyitems::CopyTablesOf(TheModel()); }

  // The library work tables as the bulk copy builds them (the rules table is the fixture's).
  void BuildWorkTables() {
    ASSERT_TRUE(modOperatorParameter::BuildTableLibraryItemsTemp(prompt, Db()));
    ASSERT_TRUE(
        modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(prompt, Db(), {"T2005", "T2010"}, true));
    ASSERT_TRUE(
        modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp(prompt, Db(), {"T2005", "T2010"}, false));
  }

  // Every library process from _LIBRARY (BASE) into the regions (BASE).
  static copyitems::CopyToRegions FromLibrary(std::vector<std::string> regions) {
    copyitems::CopyToRegions copy{.originScenario = "BASE", .destinationScenario = "BASE",
                                  .originRegion = "_LIBRARY", .destinationRegions = std::move(regions),
                                  .cluster = 31, .itemPos = "1"};
    for (const auto& [process, values] : kLibraryProcesses) copy.items.push_back(process);
    return copy;
  }

  // A clock that gives the readings in turn.
  static copyitems::CopyClock Readings(std::vector<double> readings) {
    auto next = std::make_shared<size_t>(0);
    return [readings = std::move(readings), next] { return readings.at((*next)++); };
  }

  core::Settings settings;  // of the TIMES family
  testsupport::StrictPrompt prompt;

 private:
  std::unique_ptr<testsupport::ModelFixture> model_;
  std::optional<testsupport::HandedModel> handed_;
};

}  // namespace copytest
