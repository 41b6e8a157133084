/*
 * Creates a library database from the TIMES library template through newdb::NewDatabase, then
 * opens the file through the session's open sequence and checks that the model carries the
 * milestone years, results years, name width and library flag given at creation. A missing backup
 * copy serves as the sign that opening ran no upgrade.
 */
#include <filesystem>

#include "database/backup_copy.h"
#include "newdb/new_database.h"
#include "session/open_test.h"

namespace {

class OpenNewDatabase : public sessiontest::OpenTest {};

TEST_F(OpenNewDatabase, ANewDatabaseOpensThroughTheOpenSequenceWithoutAnUpgrade) {
  const std::string path = (programFolder.Path() / "Fresh.mdb").string();
  newdb::NewDatabase creation(home.settings.Family);
  creation.SetTemplateFilename(testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6-Library.mdb"));
  creation.SetFilename(path);
  creation.SetIsLibraryDatabase(true);
  creation.SetScenCaseMaxLen(16);
  creation.SetMilestoneYears({"2005", "2010", "2020"});
  creation.SetMilestoneYearsResults({"2005", "2050"});
  prompt.Press(ui::Answer::OK);
  creation.CreateDatabase(prompt, home.settings.Family);

  // The messages of the creation are cleared first, so the single message counted below comes from
  // the open alone.
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  Open(path);
  const database::OpenModel& state = TheModel();
  ASSERT_TRUE(state.ModelDatabase);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Status of Current Database 'Fresh.mdb'");
  EXPECT_EQ(state.Periods.PeriodYears, (std::vector<std::int32_t>{2005, 2010, 2020}));
  EXPECT_EQ(state.Periods.ResultsPeriodYears, (std::vector<std::int32_t>{2005, 2050}));
  EXPECT_EQ(state.ScenarioNameWidth, 16);
  EXPECT_TRUE(state.LibraryRegionDatabase);
  EXPECT_EQ(home.calls.back(), "SetCaption");
  // An upgrade would first have made a backup copy.
  EXPECT_FALSE(std::filesystem::exists(modDatabase::BackupFilePath(path)));
}

}  // namespace
