// The run control file <run>.GEN made from the template, and the texts that fill its placeholders.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "milestone_test_model.h"
#include "runs/model_defaults.h"
#include "runs/run_control_file.h"
#include "runs/run_control_texts.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Test data is found from the source folder, so the tests do not depend on the directory they are
// started in.
fs::path FakeGamsFile(const std::string& name) { return fs::path(testsupport::SourceFolder()) / "tests" / "fake_gams" / name; }
fs::path RunControlGolden(const std::string& name) { return fs::path(testsupport::SourceFolder()) / "tests" / "runs" / "gen_golden" / name; }

// The inputs behind the golden files; a test takes a fresh copy and changes only what it is about.
// A milestone entry is twelve digits, the year and then the first and last year of its period:
// 200520032007 is 2005 with 2003 to 2007. The closing 990100000000 entry is not written out as a
// year.
modRunModelUtils::RunInputs GoldenRun() {
  return {.runName = "RUN1",
          .runDescription = "Golden run",
          .scenarios = {"BASE", "S1"},
          .modelDescription = "Standard TIMES+Time-Stepped",
          .importResults = "YES",
          .suppressPureZeroResults = "NO",
          .milestoneYears = {"200520032007", "201020082012", "202020132027", "990100000000"},
          .startWord = "START",
          .regions = {"R1", "R2"},
          .savepointLoadpointLines = "* No Restart or Save, so no SPOINT or LPOINT",
          .fixboh = "",
          .timeStep = "5",
          .overlap = "",
          .objSetting = " AUTO ",
          .discountSetting = "0"};
}

// Each test gets its own temporary run folders, an open model with the standard defaults loaded,
// and a private copy of the template.
class RunControlFile : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Db().Execute(
        "INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
        "Value) VALUES ('REGION1', '-', '-', '-', '-', '-', '-', '-', 'BASE', 'G_DYEAR', 2005)");
    // Fills the model's default name, description and optimizer. The test of the defaults below
    // checks values that were read here, before its own body starts.
    modRunModelUtils::GetTIMESModelDefaults(model.prompt, model.Model());
    // The template is copied into the temporary source folder, so tests may rename, overwrite or
    // remove it without touching the one in the source tree.
    fs::copy_file(FakeGamsFile("Template.GEN"), root.GamsSource() / "Template.GEN");
  }
  // RUN1 is the run name in GoldenRun, and the two have to change together.
  fs::path Gen() const { return root.GamsWork() / "RUN1.GEN"; }

  testsupport::RunRoot root;
  // Built from root, so root has to stay declared above it: members are initialized in the order
  // of their declaration.
  core::Settings settings = root.FolderSettings();
  runstest::OpenModel model;
};

// The discount setting is the only input that differs between the two golden files. The second
// round writes over the output of the first, so the ASSERT on creation matters: without it, a
// failed second run would be compared using the first round's file.
TEST_F(RunControlFile, TheTemplateGivesTheGoldenFiles) {
  for (const char* discount : {"0", "1"}) {
    modRunModelUtils::RunInputs run = GoldenRun();
    run.discountSetting = discount;
    ASSERT_TRUE(modRunModelUtils::CreateTIMESGenFile(model.prompt, model.Model(), settings, run)) << discount;
    EXPECT_EQ(ReadFile(Gen()), ReadFile(RunControlGolden(std::string("RUN1_discount") + discount + ".GEN"))) << discount;
  }
}

TEST_F(RunControlFile, MakingTheFileAgainReplacesIt) {
  // Longer than a finished file is likely to be, so text left over from an unreplaced file would
  // show up as x characters after the new text.
  WriteFile(Gen(), std::string(10000, 'x'));
  ASSERT_TRUE(modRunModelUtils::CreateTIMESGenFile(model.prompt, model.Model(), settings, GoldenRun()));
  modRunModelUtils::RunInputs other = GoldenRun();
  other.runDescription = "Second";
  ASSERT_TRUE(modRunModelUtils::CreateTIMESGenFile(model.prompt, model.Model(), settings, other));
  const std::string text = ReadFile(Gen());
  // Works only as long as the template and the run's texts contain no lower-case x of their own.
  EXPECT_EQ(text.find('x'), std::string::npos);
  EXPECT_NE(text.find("$TITLE TIMES run RUN1 -- Second\r\n"), std::string::npos);
}

// Two stages. First only the default twin exists: it is copied to Template.GEN, the user is told,
// and the run goes on to the usual golden result. Then both are gone, and the command fails with a
// critical message and writes nothing.
TEST_F(RunControlFile, AMissingTemplateIsMadeFromItsDefaultTwinOrTheRunStops) {
  // Renaming supplies the default twin and removes the template in one step.
  fs::rename(root.GamsSource() / "Template.GEN", root.GamsSource() / "DefaultTemplate.GEN");
  model.prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(modRunModelUtils::CreateTIMESGenFile(model.prompt, model.Model(), settings, GoldenRun()));
  ASSERT_EQ(model.prompt.Messages().size(), 1u);
  EXPECT_EQ(model.prompt.Messages()[0].text,
            "Your Template.GEN file was missing from the current Gams Source folder Gams_SrcTI! A new version has "
            "been created by copying the default Template.GEN file.");
  EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(ReadFile(Gen()), ReadFile(RunControlGolden("RUN1_discount0.GEN")));

  // The first stage left a finished file behind; without this removal the last check, that no file
  // exists, would fail whatever the second call did. Both templates have to go as well, since the
  // first stage made Template.GEN anew.
  fs::remove(Gen());
  fs::remove(root.GamsSource() / "Template.GEN");
  fs::remove(root.GamsSource() / "DefaultTemplate.GEN");
  model.prompt.Clear();
  model.prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modRunModelUtils::CreateTIMESGenFile(model.prompt, model.Model(), settings, GoldenRun()));
  ASSERT_EQ(model.prompt.Messages().size(), 1u);
  EXPECT_EQ(model.prompt.Messages()[0].text,
            "Your Template.GEN and default Template.GEN files are both missing from the current Gams Source folder "
            "Gams_SrcTI. Check your current File Location settings. If unable to resolve problem, contact Veltrane!");
  EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Critical);
  EXPECT_FALSE(fs::exists(Gen()));
}

// The search for $TITLE respects case, so the "$title" line does not count. The template is
// refused before the output is touched, and the file of an earlier run keeps its content.
TEST_F(RunControlFile, ATemplateWithoutAnUpperCaseTitleIsRefusedAndAnOlderFileStays) {
  WriteFile(root.GamsSource() / "Template.GEN", "* no title\r\n$title lower case\r\n$SET RUN <Run>\r\n");
  WriteFile(Gen(), "older\r\n");
  model.prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modRunModelUtils::CreateTIMESGenFile(model.prompt, model.Model(), settings, GoldenRun()));
  const std::string templatePath = (root.GamsSource() / "Template.GEN").string();
  EXPECT_EQ(model.prompt.Texts(), std::vector<std::string>{"Corrupt template file " + templatePath +
                                                           ": $TITLE is missing! Cannot create output file " +
                                                           Gen().string() + "!"});
  EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Critical);
  EXPECT_EQ(ReadFile(Gen()), "older\r\n");
}

// Each case spoils one text that goes into the file. Creation then fails with exactly one message,
// and the older file is still there, so the texts have to be complete before the output is
// replaced.
TEST_F(RunControlFile, ATextThatCannotBeMadeStopsTheFileAfterItsMessage) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(modRunModelUtils::RunInputs&);
    std::string message;
    ui::Icon icon;
  };
  const Case cases[] = {
      {"an unknown model variant",
       [](modRunModelUtils::RunInputs& run) { run.modelDescription = "Standard TIMES+DiscreteInvest+Quantum"; },
       "The model variant 'Quantum' of the model description 'Standard TIMES+DiscreteInvest+Quantum' is not in "
       "tblSingleVariants. The run control file <gen> was not written.",
       ui::Icon::Exclamation},
      {"more than 100 scenarios",
       [](modRunModelUtils::RunInputs& run) {
         // BASE and S1 to S100 make 101 scenarios, one above the limit of 100.
         run.scenarios = {"BASE"};
         for (int i = 1; i <= 100; ++i) run.scenarios.push_back("S" + std::to_string(i));
       },
       "Error in frmGAMS::GetDDLinesTIMES: 9 Subscript out of range", ui::Icon::Exclamation},
      {"no milestone year", [](modRunModelUtils::RunInputs& run) { run.milestoneYears = {"990100000000"}; },
       "Error in modRunModelUtils::GetParameterBandParameterE: 9 Subscript out of range", ui::Icon::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew in each round, so that every case starts from the same older file.
    WriteFile(Gen(), "older\r\n");
    modRunModelUtils::RunInputs run = GoldenRun();
    c.change(run);
    model.prompt.Clear();
    model.prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(modRunModelUtils::CreateTIMESGenFile(model.prompt, model.Model(), settings, run));
    std::string expected = c.message;
    // The temporary folder is known only at run time, so the table holds <gen> where the message
    // names the output path.
    if (const size_t at = expected.find("<gen>"); at != std::string::npos) expected.replace(at, 5, Gen().string());
    ASSERT_EQ(model.prompt.Messages().size(), 1u);
    EXPECT_EQ(model.prompt.Messages()[0].text, expected);
    EXPECT_EQ(model.prompt.Messages()[0].icon, c.icon);
    EXPECT_EQ(ReadFile(Gen()), "older\r\n");
  }
}

// The description is split at the plus signs and blanks around the parts are ignored. "Standard
// TIMES" alone adds no line, and the other parts are joined by line breaks with none at the end.
// An unknown part empties the whole text: "Standard TIMES+DiscreteInvest+Quantum" gives no DSC
// line although DiscreteInvest is known, and unknownPart names the part for the caller's message.
TEST_F(RunControlFile, ModelVariantLinesComeFromTheVariantsTable) {
  EXPECT_EQ(modRunModelUtils::GetModelVariantLinesTIMES(model.prompt, model.Model(), "Standard TIMES").text, "");
  const modRunModelUtils::ModelVariantLines discrete =
      modRunModelUtils::GetModelVariantLinesTIMES(model.prompt, model.Model(), "Standard TIMES+DiscreteInvest");
  EXPECT_TRUE(discrete.Ok());
  EXPECT_EQ(discrete.text, "$SET DSC YES");
  EXPECT_EQ(
      modRunModelUtils::GetModelVariantLinesTIMES(model.prompt, model.Model(), "Standard TIMES + DiscreteInvest + ETL")
          .text,
      "$SET DSC YES\r\n$SET ETL YES");
  const modRunModelUtils::ModelVariantLines unknown =
      modRunModelUtils::GetModelVariantLinesTIMES(model.prompt, model.Model(), "Standard TIMES+DiscreteInvest+Quantum");
  EXPECT_EQ(unknown.unknownPart, "Quantum");
  EXPECT_EQ(unknown.text, "");
}

TEST_F(RunControlFile, TheStandardModelsDefaultsAreReadOrTheirAbsenceTold) {
  EXPECT_EQ(model.Model().DefaultModelName, "TIMES");
  EXPECT_EQ(model.Model().DefaultModelDescription, "Standard TIMES");
  EXPECT_EQ(model.Model().DefaultModelOptimizer, "LP");

  // First the row is removed and then the whole table, since the two have different messages. The
  // prompt is not cleared in between, which is why two messages are counted at the end.
  model.Db().Execute("DELETE FROM tblSingleVariants WHERE VariantName = 'TIMES'");
  model.prompt.Press(ui::Answer::OK);
  modRunModelUtils::GetTIMESModelDefaults(model.prompt, model.Model());
  model.Db().Execute("DROP TABLE tblSingleVariants");
  model.prompt.Press(ui::Answer::OK);
  modRunModelUtils::GetTIMESModelDefaults(model.prompt, model.Model());
  ASSERT_EQ(model.prompt.Messages().size(), 2u);
  EXPECT_EQ(model.prompt.Messages()[0].text,
            "Error in modRunModelUtils::GetTIMESModelDefaults: tblSingleVariants does not contain TIMESModel "
            "information.");
  EXPECT_EQ(model.prompt.Messages()[1].text,
            "Error in modRunModelUtils::GetTIMESModelDefaults: The current database does not contain "
            "tblSingleVariants.");
  for (const ui::Message& message : model.prompt.Messages()) EXPECT_EQ(message.icon, ui::Icon::Exclamation);
  // A failed read leaves the earlier defaults in the model instead of blanking them.
  EXPECT_EQ(model.Model().DefaultModelDescription, "Standard TIMES");  // kept
}

// Apart from a prompt for errors, these functions work on their arguments alone, so the test needs
// neither the fixture nor a database.
TEST(RunControlTexts, IncludeLinesYearsAndPeriodBounds) {
  testsupport::StrictPrompt prompt;
  // Files are grouped by region, with the scenarios in run order inside a region, and the TRADE
  // files follow the last region. BASE has the ending DD, the other scenarios DDS. There is no
  // line break after the last line.
  EXPECT_EQ(*modRunModelUtils::GetDDLinesTIMES(prompt, {"BASE", "S1"}, {"R1", "R2"}),
            "$INCLUDE BASE+R1.DD\r\n$INCLUDE S1+R1.DDS\r\n$INCLUDE BASE+R2.DD\r\n$INCLUDE S1+R2.DDS\r\n"
            "$INCLUDE BASE+TRADE.DD\r\n$INCLUDE S1+TRADE.DDS");
  EXPECT_EQ(*modRunModelUtils::GetDDLinesTIMES(prompt, {"BASE"}, {"R1"}),
            "$INCLUDE BASE+R1.DD\r\n$INCLUDE BASE+TRADE.DD");
  // A name is written as it stands, a comma or a quote in it included.
  EXPECT_EQ(*modRunModelUtils::GetDDLinesTIMES(prompt, {"BASE", "O'NEIL,X"}, {"R1"}),
            "$INCLUDE BASE+R1.DD\r\n$INCLUDE O'NEIL,X+R1.DDS\r\n$INCLUDE BASE+TRADE.DD\r\n$INCLUDE O'NEIL,X+TRADE.DDS");
  // The rule files are named after the run and not after a scenario, one for each region.
  EXPECT_EQ(modRunModelUtils::GetRATRULEDDLinesTIMES("RUN1", {"R1", "R2"}),
            "$INCLUDE RUN1_RULES+R1.DDS\r\n$INCLUDE RUN1_RULES+R2.DDS");

  // Entry 201020082012 gives "2010 2008" in B, the start of its period, and "2010 2012" in E, its
  // end. The 9901 entry appears in neither the year list nor the parameters.
  const modRunModelUtils::MilestoneYearList years = {"200520032007", "201020082012", "990100000000"};
  EXPECT_EQ(modRunModelUtils::GetMilestoneYears(years), "2005, 2010");
  EXPECT_EQ(*modRunModelUtils::GetParameterBandParameterE(prompt, years),
            "PARAMETER B / 2005 2003, 2010 2008 /;\r\nPARAMETER E / 2005 2007, 2010 2012 /;");

  // Blanks around both settings are trimmed. A discount setting of 0 adds no line after the OBJ
  // line, while 1 adds the DISCSHIFT line.
  EXPECT_EQ(modRunModelUtils::GetObjectiveFunctionLinesTIMES(" AUTO ", "0"), "$SET OBJ 'AUTO'\r\n");
  EXPECT_EQ(modRunModelUtils::GetObjectiveFunctionLinesTIMES("MOD", " 1 "), "$SET OBJ 'MOD'\r\nSET DISCSHIFT 1");
}

}  // namespace
