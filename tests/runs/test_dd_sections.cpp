/*
 * Runs the writers of a DD file's sections against a small database and compares the bytes they
 * produce with golden files or literal text, and the warnings shown with exact messages. SetUp
 * fills the database and only then opens the model; Context derives the settings a writer works
 * under, and Written hands the writer a file that collects its text in memory. A test that
 * provokes a failure takes its context first and renames a table afterwards, so that the failure
 * falls in the writer and not in the preparation. The answer to an expected warning is queued
 * before the writer runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "database/open_recordsets.h"
#include "runs/dd_section_writers.h"
#include "runs/dd_system_sets.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

namespace fs = std::filesystem;

// The condition starts with AND, so it can only continue a WHERE clause that already has one. The
// values bind to the question marks in order.
const runs::BoundSql kRegionAndGlobal{"AND (Region IN (?, ?)) ", {"RG", "_GLOBAL"}};

// The path starts at the source folder, so the golden files are found whatever directory the tests
// run in.
fs::path GoldenPath(const std::string& name) {
  return fs::path(testsupport::SourceFolder()) / "tests" / "runs" / "dd_golden" / name;
}

// Region RG of a TIMES model with its own items, sets, units and data, and the external region
// EXT1. The template's units of the four unit components are replaced by the test's.
class DdSections : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    dao::Database& db = model.Db();
    // Data and units that come with the template would otherwise appear in the sections and change
    // the expected bytes.
    for (const char* sql : {"DELETE FROM tblTIDDATA", "DELETE FROM tblTDATA",
                            "DELETE FROM tblUNITDEFAULTS WHERE UnitComponent IN ('COMM', 'TACT', 'TCAP', 'MONY')",
                            "DELETE FROM tblITEMSUNITS WHERE UnitComponent IN ('COMM', 'TACT', 'TCAP', 'MONY')",
                            "DELETE FROM tblUNITGROUPS WHERE UnitComponent IN ('COMM', 'TACT', 'TCAP', 'MONY')",
                            "UPDATE tblGROUPS SET GAMSArgs = 'SRCENCP' WHERE [Group] = 'SRCENCP'"})
      db.Execute(sql);
    // The description inserted next has 57 characters, so the column is widened to 80 to hold it
    // whole.
    db.ResizeTextField("tblRegions", "Description", 80);
    db.Execute(
        "INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', 'RG', ?, 3), "
        "('@', 'EXT1', 'External', 5)",
        {"Region with a description that runs past fifty characters"});
    // The two groups differ in RegionInDD: TCH has 0 and CG_R has 1, so both cases pass through
    // the sets section.
    db.Execute(
        "INSERT INTO tblGROUPS (Component, [Group], Description, Flag, RegionInDD, GAMSArgs, NewGroup) "
        "VALUES ('X', 'TCH', 'Technologies', 2, 0, 'TCH', 'TCH'), "
        "('D', 'CG_R', 'Regional groups', 512, 1, 'CG_R(R,3)', 'CG_R')");
    model.Scenario("S1");
    // The flags are sums of bits. CG1's 513 holds the 512 of group CG_R, the 3 of TCH1 and TCH2
    // holds the 2 of group TCH, and RULE1's 8193 holds the 8192 that Context sets as the flag of
    // rule-based constraints. OIL's description has both an apostrophe and double quotes, so
    // neither kind of quote can simply enclose it.
    model.Item("RG", "E", "ELC", 1, "Electricity generated and distributed in the region")
        .Item("RG", "E", "GAS", 5)
        .Item("RG", "E", "OIL", 1, "Crude oil's \"light\" share")
        .Item("RG", "E", "OPER", 1073741824, "Operator")
        .Item("RG", "D", "CG1", 513, "User group")
        .Item("RG", "T", "SUPPLY", 17, "Supply")
        .Item("RG", "T", "SUP1", 17, "Short supply")
        .Item("RG", "C", "UC1", 1, "Constraint")
        .Item("RG", "C", "RULE1", 8193, "Rule")
        .Item("RG", "X", "TCH1", 3, "Filtered")
        .Item("RG", "X", "TCH2", 3, "Filtered too");
    // A null description is a different case from the empty ones that the S1 rows below have.
    db.Execute("UPDATE tblITEMS SET Description = NULL WHERE Item = 'GAS'");
    model.Item("RG", "E", "ELC", 1, "", "S1").Item("RG", "E", "OIL", 1, "", "S1");
    model.Item("RG", "D", "CG1", 513, "", "S1").Item("RG", "T", "SUPPLY", 17, "", "S1");
    model.Unit("RG", "ELC", "COMM", "PJ").Unit("RG", "GAS", "COMM", "PJ").Unit("RG", "OIL", "COMM", "Mt");
    model.Unit("RG", "OPER", "COMM", "PJ").Unit("RG", "SUPPLY", "TACT", "PJ").Unit("RG", "SUPPLY", "TCAP", "GW");
    db.Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'MEUR')");
    // The years go in unsorted, and 985 has three digits: as text it sorts after 2000, as a number
    // before 1995. The byte comparison therefore also fixes the order in which past years are
    // written.
    for (const char* year : {"2000", "1995", "985"})
      model.TimeIndependent({.region = "RG", .parameter = "NCAP_PASTI", .items = {"SUPPLY", "-", "-", "-", "-", year}},
                            1.0);
    // This is the only past year of S1. A sets section of S1 must list 2001 alone, without the
    // three years of BASE.
    model.TimeIndependent(
        {.region = "RG", .parameter = "NCAP_PASTI", .items = {"SUPPLY", "-", "-", "-", "-", "2001"}, .scenario = "S1"},
        1.0);
    AddData();
    opened.emplace(model);
    // The expected bytes are laid out for this width: in the literal table below 'RG' fills 18
    // columns, 16 for the name and two for its quotes.
    TheModel().ItemNameWidth = 16;
  }

  // Parameters sharing a GAMSArgs, with entries "-" and "_", a capped value, an EPS value, scalars
  // with a long name, of 0, and one given in _GLOBAL and in RG; one time series.
  void AddData() {
    // PTWO_A and PTWO_B share the GAMSArgs PSHARED but take one and two items, so the shared name
    // alone does not tell how many labels a row has.
    model.Db().Execute(
        "INSERT INTO tblPARAMDATA (Parameter, GAMSArgs, GroupFlags, RegionInDD, Component1, Component2, Component3) "
        "VALUES ('PTWO_A', 'PSHARED', 1, 1, 'T', 'X', 'X'), ('PTWO_B', 'PSHARED', 1, 1, 'T', 'E', 'X'), "
        "('PDASH', 'PDASH', 1, 1, 'T', 'E', 'W'), ('PCAP', 'PCAP', 1, 1, 'T', 'X', 'X'), "
        "('G_ABCDEFGHIJK', 'G_ABCDEFGHIJK', 1, 0, 'X', 'X', 'X'), ('G_ZERO', 'G_ZERO', 1, 0, 'X', 'X', 'X'), "
        "('PTS', 'PTS', 1, 1, 'E', 'X', 'X')");
    const auto rg = [](const char* parameter, std::vector<std::string> items = {}) {
      return testsupport::DataKey{.region = "RG", .parameter = parameter, .items = std::move(items)};
    };
    // G_DYEAR's row of RG is added before that of _GLOBAL, yet the test of scalars expects RG's to
    // be the one left out: which value counts as first does not follow the order of insertion. The
    // null at the end of PTS leaves its 2010 cell blank.
    model.TimeIndependent(rg("PTWO_A", {"SUPPLY"}), 1.5)
        .TimeIndependent(rg("PTWO_B", {"SUPPLY", "ELC"}), 2.5)
        .TimeIndependent(rg("PDASH", {"-", "ELC", "_"}), 3)
        .TimeIndependent(rg("PCAP", {"SUPPLY"}), 2.5e14)
        .TimeIndependent(rg("PCAP", {"SUP1"}), 0)
        .TimeIndependent(rg("G_ABCDEFGHIJK"), 7.5)
        .TimeIndependent(rg("G_ZERO"), 0)
        .TimeIndependent(rg("G_DYEAR"), 2010)
        .TimeIndependent({.region = "_GLOBAL", .parameter = "G_DYEAR", .items = {}}, 2005)
        .TimeSeries(rg("PTS", {"ELC"}), {1.25, dao::Value::Null()});
  }

  // The context of the open database as the program keeps it, with two data years and the
  // external region.
  runs::DdContext Context() {
    // The model gets its flags, its parameter recordset and its argument counts before DdContextOf
    // reads it. The fields set afterwards are the inputs the expected bytes depend on. The context
    // is returned by value, so a test can change its own copy.
    TheModel().RuleBasedConstraintSetFlag = 8192;
    TheModel().SrcencpSetFlag = 1;
    TheModel().Recordsets.ParamData.emplace(Db().OpenTable("tblParamData"));
    basGlob::BuildDataParamArgCountCollection(prompt, TheModel(), core::IsTimesFamily(settings.Family));
    runs::DdContext context = runs::DdContextOf(TheModel(), settings);
    context.dataYears = {2005, 2010};
    context.nullTexts = {" ", " ", " ", " "};
    context.externalRegions = {"EXT1"};
    return context;
  }

  // What a writer puts into a file, and whether it completed.
  template <class Write>
  std::pair<std::string, bool> Written(const runs::DdContext& context, Write write) {
    // The text is returned while the line writer still exists, so a section has to pass all of it
    // on before it ends; anything held back until the writer's destruction would be lost. The
    // empty last field of the file means that there is no progress callback.
    std::string bytes;
    runs::RunFileWriter lines("RG.DD", [&](std::string_view text) { bytes += text; });
    runs::DdFile file{prompt, lines, Db(), context, {}};
    const bool complete = write(file);
    return {bytes, complete};
  }

  database::OpenModel& TheModel() { return opened->Model(); }
  dao::Database& Db() { return opened->Db(); }

  core::Settings settings;
  testsupport::ModelFixture model{{.years = {2005, 2010}}};
  // Optional because the model is opened only once SetUp has filled it. Declared after the
  // fixture, it is destroyed before the database it was opened from.
  std::optional<testsupport::HandedModel> opened;
  testsupport::StrictPrompt prompt;
};

TEST_F(DdSections, SetsSectionOfBaseAndOfAnotherScenario) {
  const runs::DdContext context = Context();
  for (const char* scenario : {"BASE", "S1"}) {
    const auto [bytes, complete] = Written(
        context, [&](runs::DdFile& file) { return modRunModelUtils::CreateSingleDDSFileSets(file, scenario, "RG"); });
    EXPECT_TRUE(complete);
    EXPECT_EQ(bytes, testsupport::ReadFile(GoldenPath(std::string("sets_") + scenario + ".dd"))) << scenario;
  }
}

// A scalar takes one value, but the condition matches both G_DYEAR rows, 2005 of _GLOBAL and 2010
// of RG. Leaving one out is told in a warning and does not count as a failure, so the section
// still completes.
TEST_F(DdSections, TimeIndependentSectionWritesTheFirstOfEachScalarAndWarnsOnce) {
  const runs::DdContext context = Context();
  prompt.Press(ui::Answer::OK);
  const auto [bytes, complete] = Written(context, [&](runs::DdFile& file) {
    return modRunModelUtils::CreateSingleDDSFileTID(file, "BASE", kRegionAndGlobal, "");
  });
  EXPECT_TRUE(complete);
  EXPECT_EQ(bytes, testsupport::ReadFile(GoldenPath("tid_BASE.dd")));
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{
                                "More than one value was given to a scalar in RG.DD. The first value of each scalar "
                                "was written; these were left out:\nG_DYEAR in region RG"});
}

TEST_F(DdSections, AFailedSectionWarnsAndTheNextOneStillRuns) {
  const runs::DdContext context = Context();
  Db().RenameTable("tblTIDDATA", "tblTIDDATA_OLD");
  prompt.Press(ui::Answer::OK);
  const auto [bytes, complete] = Written(context, [&](runs::DdFile& file) {
    const bool tid = modRunModelUtils::CreateSingleDDSFileTID(file, "BASE", kRegionAndGlobal, "");
    const bool ts = modRunModelUtils::CreateSingleDDSFileTS(file, "BASE", kRegionAndGlobal, "");
    // True only when the first section failed and the second succeeded, so the check of complete
    // below covers both results.
    return !tid && ts;
  });
  EXPECT_TRUE(complete);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Unexpected error in modRunModelUtils::CreateSingleDDSFileTID "
                                                     "3078 no such table: tblTIDData.\nPlease contact Veltrane!"});
  // The failed section has put nothing into the file. The 2010 column keeps its heading although
  // its only value is null.
  EXPECT_EQ(bytes,
            "       TABLE PTS\r\n"
            "                                          2005                     2010                     \r\n"
            "  'RG'              .'ELC'                1.25                     \r\n"
            ";\r\n");
}

// The writers of the system sets run independently: the units writer fails and makes the whole
// section return false, yet the past years, which come last, are still written.
TEST_F(DdSections, AFailedSystemSetWriterFailsTheSetsSectionButTheOthersRun) {
  const runs::DdContext context = Context();
  Db().RenameTable("tblITEMSUNITS", "tblITEMSUNITS_OLD");
  prompt.Press(ui::Answer::OK);
  const auto [bytes, complete] =
      Written(context, [&](runs::DdFile& file) { return modRunModelUtils::CreateSingleDDSFileSets(file, "S1", "RG"); });
  EXPECT_FALSE(complete);
  const std::string message =
      "Unexpected error in modRunModelUtils::PutOutUnitsSetsForTIMES: 3078 no such table: tblITEMSUNITS. Contact "
      "Veltrane!";
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{message}));
  EXPECT_TRUE(bytes.ends_with("SET PASTYEAR /\r\n  '2001'\r\n/;\r\n")) << bytes;
}

// ALL_REG takes the region's name from the argument and the external regions from the context, not
// from tblRegions, so it can be written for a region that the table lacks.
TEST_F(DdSections, ARegionMissingFromTheRegionsIsReportedAndAllRegStillWritten) {
  const runs::DdContext context = Context();
  prompt.Press(ui::Answer::OK);
  const auto [bytes, complete] = Written(
      context, [&](runs::DdFile& file) { return modRunModelUtils::CreateSingleDDSFileSets(file, "S1", "NOWHERE"); });
  EXPECT_FALSE(complete);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"modRunModelUtils::PutOutREGSetForTIMES: Unable to find Region "
                                                     "'NOWHERE' in tblRegions! Contact Veltrane!"});
  EXPECT_EQ(bytes, "SET ALL_REG /\r\n  'NOWHERE'\r\n  'EXT1'\r\n/;\r\n");
}

// ALL_REG still holds the region itself when there are no external regions, while DATAYEAR becomes
// a set with a heading and an end but no members. The second writer runs only if the first
// completed.
TEST_F(DdSections, AllRegAndDataYearAreWrittenEvenWithoutMembers) {
  runs::DdContext context = Context();
  context.externalRegions.clear();
  context.dataYears.clear();
  const auto [bytes, complete] = Written(context, [&](runs::DdFile& file) {
    return modRunModelUtils::PutOutALL_REGSetForTIMES(file, "RG") && modRunModelUtils::PutOutSetDATAYEARForTIMES(file);
  });
  EXPECT_TRUE(complete);
  EXPECT_EQ(bytes, "SET ALL_REG /\r\n  'RG'\r\n/;\r\nSET DATAYEAR /\r\n/;\r\n");
}

// Over 1200 rows the callback runs twice, so it is not called for each row. When it returns false
// the first call is also the last: the section returns false and its table stays without the
// closing semicolon.
TEST_F(DdSections, TheProgressCallbackIsCalledAsRowsGoByAndCanStopTheSection) {
  Db().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
      "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, T2005) "
      "SELECT 'RG', printf('I%04d', i), 'S1', 'PTS', i FROM n");
  const runs::DdContext context = Context();
  for (const bool goOn : {true, false}) {
    int calls = 0;
    std::string bytes;
    runs::RunFileWriter lines("RG.DDS", [&](std::string_view text) { bytes += text; });
    runs::DdFile file{prompt, lines, Db(), context, [&] {
                        ++calls;
                        return goOn;
                      }};
    EXPECT_EQ(modRunModelUtils::CreateSingleDDSFileTS(file, "S1", {"AND (Region = ?) ", {"RG"}}, ""), goOn);
    EXPECT_EQ(calls, goOn ? 2 : 1);
    EXPECT_EQ(bytes.ends_with(";\r\n"), goOn);
  }
}

// The other family's BASE sets section of a real region has no TIMES system sets and ends with the
// model years.
TEST_F(DdSections, TheOtherFamilyEndsItsBaseSetsWithTheModelYears) {
  runs::DdContext context = Context();
  // Only this copy of the context changes family; the settings and the argument counts stay those
  // of TIMES.
  context.timesFamily = false;
  const auto [bytes, complete] = Written(
      context, [&](runs::DdFile& file) { return modRunModelUtils::CreateSingleDDSFileSets(file, "BASE", "RG"); });
  EXPECT_TRUE(complete);
  EXPECT_EQ(bytes.find("ALL_REG"), std::string::npos);
  // The rules file alone declares the rule-based constraint.
  EXPECT_EQ(bytes.find("RULE1"), std::string::npos);
  // The years come from the context's data years, and VAL_YEAR gives each year label its own
  // number as value, such as 2005 for 2005.
  EXPECT_TRUE(
      bytes.ends_with("SET YEAR /\r\n   2005 \r\n   2010 \r\n/;\r\n"
                      "PARAMETER VAL_YEAR(YEAR) /\r\n   2005    2005 \r\n   2010    2010 \r\n/;\r\n"))
      << bytes;
}

}  // namespace
