/*
 * Checks the text file that lists the commodities flowing into and out of each process. A test
 * puts regions, scenarios and flow rows into the fixture model, hands the model over with Open,
 * and then compares the text from Written exactly. Open must come before Written, which uses the
 * opened database without checking that there is one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runs/vdt_file.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"

namespace {

using Names = std::vector<std::string>;

class VdtFile : public ::testing::Test {
 protected:
  // Kept out of the set-up so that a test can fill the model, or rename a table in it, before it
  // is handed over.
  void Open() { opened.emplace(model); }
  // A flow row of the process and commodity; a trade row names the commodity in Item6 as well.
  void Flow(const char* parameter, const char* region, const char* process, const char* commodity,
            const std::string& scenario = "BASE", const std::string& region2 = "-") {
    const std::string commodity2 = region2 == "-" ? "-" : commodity;
    model.TimeIndependent({.region = region,
                           .parameter = parameter,
                           .items = {process, commodity, "-", "-", "-", commodity2},
                           .scenario = scenario,
                           .region2 = region2},
                          1.0);
  }
  std::string Written(const std::string& description, const Names& scenarios, const Names& regions) {
    modRunModelUtils::CreateViraVDTFileTIMES(prompt, opened->Db(), dir.File("RUN1.VDT"), description, scenarios, regions);
    // Read whatever the call above did, so the test of a failing step sees what was still written.
    return testsupport::ReadFile(dir.File("RUN1.VDT"));
  }

  testsupport::ModelFixture model;
  std::optional<testsupport::HandedModel> opened;
  testsupport::TempDir dir;
  testsupport::StrictPrompt prompt;
};

TEST_F(VdtFile, OneProcessWithAnInputAndAnOutput) {
  model.Region("REG1");
  // The output is planted before the input, so the IN line can come first only through sorting.
  Flow("TOP-OUT", "REG1", "COALPP", "ELC");
  Flow("TOP-IN", "REG1", "COALPP", "COAL");
  Open();
  EXPECT_EQ(Written("Base case", {"BASE"}, {"REG1"}),
            "*ScenDesc=Base case\r\n"
            "\"REG1\",\"COALPP\",\"COAL\",\"IN\"\r\n"
            "\"REG1\",\"COALPP\",\"ELC\",\"OUT\"\r\n");
}

// Inputs come before outputs; only the run's scenarios and regions count, a trade flow by its
// second region; an earlier file is replaced.
TEST_F(VdtFile, FlowsOfTheRunsScenariosAndRegions) {
  model.Region("R1").Region("R2").Region("R3").Scenario("S1").Scenario("S2");
  // AAA is planted first and sorts first by name, yet it is expected after both inputs. Among the
  // inputs, ZZZ in R1 comes before PP in R2, so the region counts before the process.
  Flow("TOP-OUT", "R1", "AAA", "ELC");
  Flow("TOP-IN", "R2", "PP", "GAS", "S1");
  Flow("TOP-IN", "R1", "ZZZ", "GAS");
  // OTHER drops out by its scenario alone and OUTSIDE by its region alone, so each row tests one
  // filter.
  Flow("TOP-IN", "R1", "OTHER", "GAS", "S2");
  Flow("TOP-IN", "R3", "OUTSIDE", "GAS");
  // IMPORT ends in R1 and gives an OUT line there; EXPORT ends in R3, outside the run, and gives
  // none although it starts in R1.
  Flow("TOP_IRE", "R3", "IMPORT", "OIL", "BASE", "R1");
  Flow("TOP_IRE", "R1", "EXPORT", "OIL", "BASE", "R3");
  Open();
  testsupport::WriteFile(dir.File("RUN1.VDT"), "stale");
  EXPECT_EQ(Written("", {"BASE", "S1"}, {"R1", "R2"}),
            "*ScenDesc=\r\n"
            "\"R1\",\"ZZZ\",\"GAS\",\"IN\"\r\n"
            "\"R2\",\"PP\",\"GAS\",\"IN\"\r\n"
            "\"R1\",\"AAA\",\"ELC\",\"OUT\"\r\n"
            "\"R1\",\"IMPORT\",\"OIL\",\"OUT\"\r\n");
}

TEST_F(VdtFile, AFailedStepIsShownAndTheOthersStillRun) {
  model.Db().RenameTable("tblINPUT_OUTPUT_PARAMS", "tblINPUT_OUTPUT_PARAMS_OLD");
  Open();
  // Two steps need the renamed table, and each shows its own message, so two answers must be ready
  // before the call.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_EQ(Written("Base case", {"BASE"}, {"REGION1"}), "*ScenDesc=Base case\r\n");
  const std::string message =
      "Unexpected error in modRunModelUtils::CreateViraVDTFileTIMES 3078 no such table: "
      "tblINPUT_OUTPUT_PARAMS.\nPlease contact Veltrane!";
  EXPECT_EQ(prompt.Texts(), (Names{message, message}));
}

}  // namespace
