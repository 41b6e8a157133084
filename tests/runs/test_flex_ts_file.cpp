// The other family's time-slice file of a region, in a database with flexible time-slice levels.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runs/flex_ts_file.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"

namespace {

// Region R with season S, times of day D and N and their season-time-of-day slices; region Q with a
// season only. The template's time-slice sets are not written.
class FlexTsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Region("R").Region("Q");
    model.Db().Execute("UPDATE tblGROUPS SET GAMSArgs = NULL WHERE Component = 'W'");
    model.Db().Execute(
        "INSERT INTO tblGROUPS (Component, [Group], Flag, GAMSArgs, NewGroup) VALUES "
        "('W', 'Z', 1024, 'Z', 'Z'), ('W', 'Y', 2048, 'Y', 'Y'), ('W', 'ZY', 4096, 'ZY(Z,Y)', 'ZY'), "
        "('W', 'YNITE', 8192, 'YNITE', 'YNITE'), ('W', 'YBAS', 16384, 'YBAS', 'YBAS')");
    // An item's number is the sum of its groups' flags: 2048 + 16384 puts D in Y and YBAS, 2048 +
    // 8192 puts N in Y and YNITE. This is why D and N each come up in two of these sets in the
    // written file.
    model.Item("R", "W", "S", 1024, "Summer").Item("R", "W", "D", 2048 + 16384, "Day");
    model.Item("R", "W", "N", 2048 + 8192, "Night").Item("R", "W", "S-D", 4096, "Summer day");
    model.Item("R", "W", "S-N", 4096, "Summer night").Item("Q", "W", "S", 1024, "Summer");
    // Opened last, once all groups and items are stored.
    opened.emplace(model);
    // Labels are padded to this width plus two quotes, with a blank after them: 'S' takes 3
    // characters and 8 blanks, 'S-D' takes 5 and 6, so the descriptions start in one column.
    context.itemNameWidth = 8;
  }

  // Success is expected even where messages come up, as for region Q.
  std::string Written(const std::string& region) {
    EXPECT_TRUE(modRunModelUtils::CreateFlexTSDDSFile(prompt, opened->Db(), context, dir.File("F.DDS"), "RUN1",
                                                      region));
    return testsupport::ReadFile(dir.File("F.DDS"));
  }

  testsupport::ModelFixture model;
  std::optional<testsupport::HandedModel> opened;
  testsupport::TempDir dir;
  testsupport::StrictPrompt prompt;
  runs::DdContext context;
};

// Each ZY slice is split into its season and its time of day: S-D gives S and D, which TD pairs
// under the slice's description, TDV under the two names joined as SD, and ZY_TO_Z_Y lists with
// the slice itself. The two SETGLOBAL lines name the item of YNITE and of YBAS.
TEST_F(FlexTsFile, SetsSettingsAndTheSplitOfEachSlice) {
  EXPECT_EQ(Written("R"),
            "SET Z /\r\n"
            "  'S'        'Summer                                            '\r\n"
            "/;\r\n"
            "SET Y /\r\n"
            "  'D'        'Day                                               '\r\n"
            "  'N'        'Night                                             '\r\n"
            "/;\r\n"
            "SET ZY /\r\n"
            "  'S-D'      'Summer day                                        '\r\n"
            "  'S-N'      'Summer night                                      '\r\n"
            "/;\r\n"
            "SET YNITE /\r\n"
            "  'N'        'Night                                             '\r\n"
            "/;\r\n"
            "SET YBAS /\r\n"
            "  'D'        'Day                                               '\r\n"
            "/;\r\n"
            "$SETGLOBAL YNITE 'N'\r\n"
            "$SETGLOBAL YBAS 'D'\r\n"
            "SET TD(Z,Y) /\r\n"
            "  'S'  .'D'    'Summer day'\r\n"
            "  'S'  .'N'    'Summer night'\r\n"
            "/;\r\n"
            "SET TDV(Z,Y) /\r\n"
            "  'S'  .'D'    'SD'\r\n"
            "  'S'  .'N'    'SN'\r\n"
            "/;\r\n"
            "SET ZY_TO_Z_Y(ZY,Z,Y) /\r\n"
            "  'S-D'    .'S'  .'D'\r\n"
            "  'S-N'    .'S'  .'N'\r\n"
            "/;\r\n");
}

TEST_F(FlexTsFile, MissingSlicesAreReportedAndTheFileCompleted) {
  // One answer is queued for each of the three messages before the writer runs.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  // Only Z has a member in region Q. Sets without members are left out altogether, and so are the
  // settings and the split that would have used them.
  EXPECT_EQ(Written("Q"),
            "SET Z /\r\n"
            "  'S'        'Summer                                            '\r\n"
            "/;\r\n");
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"There is no YNITE timeslice for region 'Q'!",
                                                      "There is no YBAS timeslice for region 'Q'!",
                                                      "There are no Season-Time of Day timeslices for region 'Q'!"}));
}

}  // namespace
