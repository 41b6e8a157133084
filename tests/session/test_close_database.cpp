/*
 * Closes a model database through the session and checks what is left: five settings in the file,
 * an emptied window and no open handle. Beside it stand the recent files list, the status text and
 * the File menu commands that replace or reopen a database. The fixture shares one session, prompt
 * and recording window, so a test clears home.calls where only later calls should count, and
 * queues the answers before the step that asks for them.
 */
#include <filesystem>
#include <string>

#include "database/database_status.h"
#include "database/universal_settings.h"
#include "open_test.h"
#include "platform/settings/user_settings.h"
#include "session/file_menu.h"
#include "session/recent_files.h"
#include "support/opened_model.h"

namespace {

namespace fs = std::filesystem;
using dao::Value;

// Whether the process holds a file open whose path begins with `path` (the database or its journal).
bool HeldOpen(const std::string& path) {
  // On Linux each entry here is a link to what one descriptor has open. An entry that cannot be
  // read is skipped through the error code instead of raising.
  for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const fs::path target = fs::read_symlink(fd.path(), error);
    // A match on the beginning also finds a file whose name continues the path, such as a journal.
    // The link gives the resolved path, so the caller has to pass a resolved one too.
    if (!error && target.string().starts_with(path)) return true;
  }
  return false;
}

// The fixture has the name of the function it tests, so the tests have to write
// session::CloseDatabase in full. The fixture's member called session does not get in the way, as
// a name before :: is looked up among namespaces and types only.
class CloseDatabase : public sessiontest::OpenTest {};

TEST_F(CloseDatabase, WritesTheFiveSettingsBackAndIsHarmlessASecondTime) {
  OpenFirstTime();
  database::OpenModel& openModel = TheModel();
  // These values are changed on the open model in memory only; it is the close that has to bring
  // them to the file.
  openModel.TechnologyLibraryFile = "/models/Library.mdb";
  openModel.AutoCompact = {.AutoDBCompactFrequency = 3, .AutoDBCompactSize = 100, .CreateRunModelTimingLog = true};
  home.selection.SetEditScenarioName("HIGH");
  home.calls.clear();

  session::CloseDatabase(session);
  ExpectNoDatabase();
  EXPECT_TRUE(home.Called("SaveSelectedScenariosAndCases"));
  EXPECT_TRUE(home.selection.EditScenarioName().empty());
  // StoredSetting() opens the file anew, so these values come from the disk. Numbers and flags are
  // stored as text: 3 as "3" and true as "True".
  EXPECT_EQ(StoredSetting("TechnologyLibraryFilename"), Value("/models/Library.mdb"));
  EXPECT_EQ(StoredSetting("TechnologyLibraryInUse"), Value("False"));
  EXPECT_EQ(StoredSetting("AutoDBCompactFrequency"), Value("3"));
  EXPECT_EQ(StoredSetting("AutoDBCompactSize"), Value("100"));
  EXPECT_EQ(StoredSetting("CreateRunModelTimingLog"), Value("True"));

  home.calls.clear();
  session::CloseDatabase(session);
  // With no model open there is no selection to save, but the window is still emptied again.
  EXPECT_FALSE(home.Called("SaveSelectedScenariosAndCases"));
  EXPECT_TRUE(home.Called("ClearDatabaseLists"));
  EXPECT_EQ(prompt.Messages().size(), 1u);  // the status message of the open, nothing since
}

TEST(RecentFiles, TheOpenedPathComesFirstAndTheOthersMoveDown) {
  struct Case {
    std::array<std::string, 4> before;
    std::string opened;
    std::array<std::string, 4> after;
  };
  const Case cases[] = {
      {{"A", "B", "C", "D"}, "C", {"C", "A", "B", "D"}},
      {{"A", "B", "C", "D"}, "A", {"A", "B", "C", "D"}},
      {{"A", "B", "C", "D"}, "E", {"E", "A", "B", "C"}},
      {{"A", "0", "C", "0"}, "E", {"E", "A", "C", "0"}},  // an empty entry stops the shift
      {{"A", "B", "0", "0"}, "a", {"a", "A", "B", "0"}},  // letter case counts
      {{"A", "B", "A", "D"}, "A", {"A", "B", "0", "D"}},  // a second listing is emptied
  };
  // Opening C from A, B, C, D moves A and B down one place and leaves D alone, while a new E
  // pushes D out. In the fourth row A moves into the "0" of the second place and the shift ends
  // there, so C keeps the third.
  for (const Case& c : cases) {
    // A store for each row keeps the entries of one case out of the next.
    testsupport::TempSettings store;
    for (int i = 0; i < 4; ++i) settings::SaveSetting("RecentFiles", std::to_string(i + 1), c.before[i]);
    EXPECT_EQ(session::UpdateRecentFiles(c.opened), c.after) << c.opened;
    // The returned list was checked above; this reads the store, whose keys run from 1 to 4.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(settings::GetSetting("RecentFiles", std::to_string(i + 1), "0"), c.after[i]) << c.opened << i;
  }
}

TEST_F(CloseDatabase, TheStatusMessageOfTheTimesFamily) {
  database::CapabilityFlags flags;
  flags.SameTimeSlicesInEveryRegion = true;
  EXPECT_EQ(database::DatabaseStatusText(flags, true, false),
            "This ZORVEL-TIMES database has TradeProcess tab facilities, Process Items Filter and Rule-based "
            "Constraint facilities, and (being TIMES) has Flexible TimeSlice facilities.\n\n"
            "This database has the Same TimeSlices in Every Region.");
  flags.SameTimeSlicesInEveryRegion = false;
  // The last argument now adds the note about the first open, which the full comparison above
  // shows to be absent without it. Only the end of the text is compared.
  EXPECT_TRUE(database::DatabaseStatusText(flags, true, true).ends_with(
      "This database has Different TimeSlices in Different Regions.\n\n"
      "NOTE: This status information is displayed the first time a database is opened with ZORVEL version 6.\n"
      "To subsequently check the status of this database, invoke 'Help, Status of Current Database' from the menu "
      "bar."));
}

TEST_F(CloseDatabase, ARecentFileEntryOpensThePathOfItsCaption) {
  OpenFirstTime();
  testsupport::ModelFixture other;
  other.Close();
  // The other file has not shown its status message yet, so its open needs an OK of its own.
  prompt.Press(ui::Answer::OK);
  session::OpenRecentFile(session, "&2 " + other.Path());
  // The "&2 " in front of the path belongs to the caption and must not reach the opened path.
  EXPECT_EQ(TheModel().ModelDatabasePath, other.Path());
  EXPECT_EQ(home.recentFiles, (std::array<std::string, 4>{other.Path(), model.Path(), "0", "0"}));
  database::OpenModel& state = TheModel();
  EXPECT_EQ(state.ModelDatabase->Path(), other.Path());
}

TEST_F(CloseDatabase, ASwitchToAnotherModelLetsGoOfEveryHandleOfTheFirst) {
  OpenFirstTime();
  // Resolved, because the descriptor links are: behind a linked temporary folder the plain path
  // would match nothing, and the later check would pass without proving anything.
  const std::string first = fs::canonical(model.Path()).string();
  // Shows that HeldOpen() does find the file while it is open, which gives the later false its
  // meaning.
  ASSERT_TRUE(HeldOpen(first));
  testsupport::ModelFixture other;
  other.Close();
  prompt.Press(ui::Answer::OK);
  session::OpenRecentFile(session, "&2 " + other.Path());
  ASSERT_EQ(TheModel().ModelDatabasePath, other.Path());

  EXPECT_FALSE(HeldOpen(first));
  testsupport::ModelFixture replacement;
  replacement.Close();
  // Linux lets an open file be removed, so this proves nothing about handles. It frees the path
  // for a different file, which then has to open under the same name.
  ASSERT_TRUE(fs::remove(first));
  fs::copy_file(replacement.Path(), first);
  EXPECT_TRUE(dao::Database::Open(first));
}

TEST_F(CloseDatabase, FileMenuCommandsKeepTheOpenDatabaseWhenCancelled) {
  OpenFirstTime();
  prompt.Text(std::nullopt);  // the open dialog cancelled
  session::mnuFileItem_Click(session, 1);
  ASSERT_EQ(prompt.FileDialogs().size(), 1u);
  EXPECT_EQ(prompt.FileDialogs()[0].title, "Open Database");
  EXPECT_EQ(prompt.FileDialogs()[0].folder, (programFolder.Path() / "Zorvel_Databases").string());
  // An empty result stands for the cancelled dialog, as changeMade = false does for the command
  // after it.
  home.newDatabase.reset();
  session::mnuFileItem_Click(session, 0);
  home.changeMade = false;
  session::mnuFileItem_Click(session, 3);
  EXPECT_TRUE(ModelIsOpen());
  // The calls were not cleared after the open, so this covers the open and all three commands.
  EXPECT_FALSE(home.Called("ClearDatabaseLists"));
}

TEST_F(CloseDatabase, AChangeOfPeriodsClosesWithoutTheOfferAndReopens) {
  OpenFirstTime();
  home.autoCompact = true;
  TheModel().AutoCompact.AutoDBCompactSize = 0;  // any size would be offered by the close command
  home.calls.clear();
  session::mnuFileItem_Click(session, 4);
  EXPECT_TRUE(home.Called("ShowDatabaseChangeDialog"));
  EXPECT_TRUE(home.Called("ClearDatabaseLists"));
  // The list was cleared before the command, so this call can only come from the reopening.
  EXPECT_TRUE(home.Called("SetupTabsAndCsels"));
  EXPECT_TRUE(ModelIsOpen());
  // The one message is that of the first open: the command brought neither an offer to compact nor
  // a second status message.
  EXPECT_EQ(prompt.Messages().size(), 1u);
}

}  // namespace
