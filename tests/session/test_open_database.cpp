/*
 * Drives whole database opens through the session and checks what they leave in the model, in
 * tblUniversal and on disk. Answers are queued on prompt before Open, in the order the messages
 * will come; afterwards the tests look at prompt.Messages(), at the main-window calls recorded in
 * home and at the globals behind TheModel(). A refused or abandoned open must end with no model
 * open. Stored settings carry state from one open to the next, which is why some tests open the
 * same file more than once.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "database/universal_settings.h"
#include "open_test.h"
#include "support/opened_model.h"
#include "support/query_rows.h"
#include "support/file_size_limit.h"
#include "support/table_digests.h"
#include "support/unprivileged.h"

namespace {

using dao::Value;
using testsupport::QueryColumn;

class OpenDatabase : public sessiontest::OpenTest {};

TEST_F(OpenDatabase, ATemplateDatabaseOpensWithItsGlobals) {
  OpenFirstTime();
  const core::Settings& state = home.settings;
  const database::OpenModel& openModel = TheModel();
  ASSERT_TRUE(openModel.ModelDatabase);
  EXPECT_EQ(openModel.ModelDatabasePath, model.Path());
  EXPECT_EQ(openModel.ItemNameWidth, 16);
  EXPECT_EQ(openModel.ScenarioNameWidth, 12);
  // The column width is derived from the name width at 156 twips a character, so 12 characters
  // give 1872.
  EXPECT_EQ(openModel.ScenarioNameColumnTwips, 12 * 156);
  EXPECT_EQ(openModel.DescriptionWidths, (std::array<std::int16_t, 6>{100, 255, 100, 100, 100, 20}));

  EXPECT_TRUE(openModel.Flags.IEColumn);
  EXPECT_EQ(openModel.IEOptCodes.size(), 12u);
  EXPECT_EQ(openModel.Periods.FixedDataColumnCount, 13);
  EXPECT_EQ(openModel.Periods.PeriodYears, (std::vector<std::int32_t>{2005, 2010, 2015, 2020, 2025, 2030}));
  EXPECT_EQ(openModel.Periods.ResultsPeriodColumnNames.front(), "T2005");
  EXPECT_TRUE(openModel.Flags.NewGroup && openModel.Flags.IsGlobalParam && openModel.Flags.GlobalRegion &&
              openModel.Flags.ExcelImportSettings && openModel.Flags.RATRULEAware && openModel.Flags.FlexTSLAware);
  EXPECT_FALSE(openModel.Flags.HideForSingleRegion || openModel.Flags.SameTimeSlicesInEveryRegion);
  EXPECT_FALSE(openModel.LibraryRegionDatabase);
  EXPECT_EQ(openModel.gcolSelectedRegions.Items(), (std::vector<std::string>{"_GLOBAL", "REGION1"}));

  EXPECT_EQ(openModel.AutoCompact.AutoDBCompactFrequency, 7);
  EXPECT_EQ(openModel.AutoCompact.AutoDBCompactSize, 512);
  EXPECT_FALSE(openModel.AutoCompact.CreateRunModelTimingLog);
  EXPECT_EQ(openModel.DefaultModelName, "TIMES");
  EXPECT_EQ(openModel.DefaultModelDescription, "Standard TIMES");
  EXPECT_EQ(openModel.DefaultModelOptimizer, "LP");
  EXPECT_EQ(state.GamsWorkFolder, "Gams_WrkTI");
  EXPECT_FALSE(openModel.TechnologyLibraryLinked);

  // Comparing the whole vector pins the order as well as the calls: StopUpload comes before
  // anything else is touched, and SetCaption runs twice, near the start and again at the end.
  EXPECT_EQ(home.calls,
            (std::vector<std::string>{"StopUpload", "SetCaption", "ResetDataPage", "FillScenarioAndCaseLists",
                                      "EnableDatabaseCommands", "SetupTabsAndCsels", "UpdateMenus", "ShowRecentFiles",
                                      "SetCaption"}));
  EXPECT_TRUE(home.commands.ratRuleAware);
  EXPECT_FALSE(home.commands.libraryRegionDatabase);
  // Unused slots of the four recent files hold "0", not an empty string.
  EXPECT_EQ(home.recentFiles, (std::array<std::string, 4>{model.Path(), "0", "0", "0"}));
  // Zero means that each busy state begun during the open was also ended; a leftover level would
  // show here.
  EXPECT_EQ(prompt.BusyDepth(), 0);

  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Status of Current Database 'Model.mdb'");
  // The open stores this flag after showing the status message, and later opens read it to stay
  // silent.
  EXPECT_EQ(Setting("DatabaseStatusMessageDisplayed"), Value("True"));
  EXPECT_EQ(Setting("ImportDataFromExcelPath"), Value((programFolder.Path() / "Zor_WrkTI").string()));
  EXPECT_EQ(QueryColumn(Db(), "SELECT Description FROM tblScenarios WHERE ScenarioName = '_TMPSCEN'"),
            (std::vector<std::string>{"Temporary Work Scenario for Library Database"}));
}

// The first open leaves DatabaseStatusMessageDisplayed at True, so the message count stays at one
// after the second. The path must not be listed twice: opening it again keeps it in the first slot
// and the other three stay "0".
TEST_F(OpenDatabase, ASecondOpenIsSilentAndKeepsThePathFirstAmongTheRecentFiles) {
  OpenFirstTime();
  Open();
  EXPECT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(home.recentFiles, (std::array<std::string, 4>{model.Path(), "0", "0", "0"}));
  EXPECT_TRUE(ModelIsOpen());
}

TEST_F(OpenDatabase, SettingsOfTheDatabaseAreReadIntoTheGlobals) {
  // Neither '' nor 'big' is a number, so both compact settings fall back to their defaults of 7
  // and 512, while a lower-case 'yes' counts as true. The status flag is stored as True
  // beforehand, which is why no message is expected and no answer is queued.
  model.Db().Execute(
      "INSERT INTO tblUniversal ([Key], [Value]) VALUES ('AutoDBCompactFrequency', ''), ('AutoDBCompactSize', 'big'), "
      "('CreateRunModelTimingLog', 'yes'), ('HideForSingleRegion', 'True'), ('DatabaseStatusMessageDisplayed', "
      "'True'), "
      "('Password', '')");
  Open();
  const database::OpenModel& state = TheModel();
  EXPECT_EQ(state.AutoCompact.AutoDBCompactFrequency, 7);
  EXPECT_EQ(state.AutoCompact.AutoDBCompactSize, 512);
  EXPECT_TRUE(state.AutoCompact.CreateRunModelTimingLog);
  EXPECT_TRUE(state.Flags.HideForSingleRegion);
  EXPECT_FALSE(home.Called("AskLogonPassword"));  // an empty password asks for nothing
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(OpenDatabase, ADatabaseOfTheOtherFamilyIsRefused) {
  // Removing this one row is enough to make the file count as a MARKAL database; the rest of the
  // template is untouched.
  model.Db().Execute("DELETE FROM tblUniversal WHERE [Key] = 'IsTIMESDatabase'");
  prompt.Press(ui::Answer::OK);
  Open();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            model.Path() + " is an ZORVEL-MARKAL database. You cannot open it with an ZORVEL-TIMES exe!");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  ExpectNoDatabase();
}

TEST_F(OpenDatabase, AFileThatIsNoDatabaseIsRefusedAndLeftUnchanged) {
  const std::string path = programFolder.File("Notes.mdb");
  std::ofstream(path) << "Not a database at all.\n";
  // The bytes are taken before the open and compared after it, because a refusal alone would not
  // show that nothing had been written into the file.
  const std::string before = FileBytes(path);
  prompt.Press(ui::Answer::OK);
  Open(path);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Unable to open " + path + ". Perhaps it is not an Access database, or it is already in use?");
  EXPECT_EQ(FileBytes(path), before);
  ExpectNoDatabase();
}

// Every change is written beside the database first: a file its user may not write, or one in a
// folder he may not write into, is refused before the open's first write, naming the cause.
TEST_F(OpenDatabase, AFileOrFolderThatCannotBeWrittenIsRefusedBeforeAnyWrite) {
  namespace fs = std::filesystem;
  model.Close();
  const std::string path = model.Path();
  const std::string folder = fs::path(path).parent_path().string();
  const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // Anyone may write the file in the second case, so only the folder can be the cause of that
  // refusal.
  const fs::perms writable =
      readable | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const struct {
    const char* name;
    fs::perms file;
    std::string message;
  } cases[] = {
      {"a read-only file", readable,
       path + " is read-only: ZORVEL cannot write to it. Copy it to a folder where you may write, or change its "
              "permissions, and open it again."},
      {"a file its user may write in a folder he may not write into", writable,
       "The folder " + folder + " of " + path +
           " cannot be written to: ZORVEL writes each change beside the database first. Copy it to a folder where "
           "you may write, or change the folder's permissions, and open it again."},
  };
  // Only the owner may write into the folder; group and others may list and enter it. The second
  // case therefore depends on its body running as a user who is not the owner.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(path, c.file);
    const std::string before = FileBytes(path);
    // The body reports through its return value, which comes back as an exit code, with a number
    // for each way to fail. Both cases expect exactly one message although prompt is not cleared
    // between them, so messages raised in the body must not carry over to the next case.
    const int code = testsupport::ExitCodeOfUnprivileged([&] {
      prompt.Press(ui::Answer::OK);
      Open(path);
      if (prompt.Messages().size() != 1) return 1;
      if (prompt.Messages()[0].text != c.message) return 2;
      return ModelIsOpen() ? 3 : 0;
    });
    EXPECT_EQ(code, 0) << "1: not one message, 2: another message, 3: the database stayed open";
    EXPECT_EQ(FileBytes(path), before);
  }
}

// A disk that fails the open's first writes (full, or failing) is named as the cause: the file is
// intact and no other message says it is no database.
TEST_F(OpenDatabase, ADiskThatFailsTheOpensWritesIsTheCauseNotTheFile) {
  const std::string demo = (programFolder.Path() / "DemoModel.mdb").string();
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo);
  const std::string before = FileBytes(demo);
  prompt.Press(ui::Answer::OK);
  {
    // A limit of zero bytes makes writes to files fail as they would on a full disk. The inner
    // block lifts the limit again before the checks below run.
    testsupport::FileSizeLimit noWrite(0);
    Open(demo);
  }
  ASSERT_FALSE(prompt.Messages().empty());
  // The last message is compared, not the first, since others may come before it; the loop below
  // then makes sure that none of them blames the file's format.
  EXPECT_EQ(prompt.Messages().back().text,
            "Unable to open " + demo + ": it could not be written (disk I/O error). Free space on its disk and open "
                                       "it again.");
  for (const ui::Message& message : prompt.Messages())
    EXPECT_EQ(message.text.find("I can't recognise"), std::string::npos) << message.text;
  EXPECT_EQ(FileBytes(demo), before);
  EXPECT_FALSE(ModelIsOpen());
}

TEST_F(OpenDatabase, TheDemonstrationModelOpensAsItIsStored) {
  const std::string demo = (programFolder.Path() / "DemoModel.mdb").string();
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), demo);
  // The digests are taken from the file before the open and from the open database after it, so a
  // changed row in a table not excluded below is reported by the table's name.
  testsupport::TableDigests before = testsupport::DigestTables(demo);
  prompt.Press(ui::Answer::OK);
  Open(demo);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_NE(prompt.Messages()[0].text.find("\n\nThis database has the Same TimeSlices in Every Region.\n\n"),
            std::string::npos);
  // The open adds only its settings and its work scenario: the model's rows, the default items
  // filter among them, stay as they were.
  testsupport::TableDigests after = testsupport::DigestTables(Db());
  for (const char* table : {"tblScenarios", "tblUniversal"}) {
    before.erase(table);
    after.erase(table);
  }
  EXPECT_EQ(testsupport::ChangedTables(before, after), "");
}

TEST_F(OpenDatabase, VersionsAreComparedAsNumbers) {
  // Compared as text, "10.0" would sort before "6.9.22" and the database would look older than the
  // program. Compared part by part as numbers, 10 is greater than 6 and the open goes through.
  model.Db().Execute("UPDATE tblUniversal SET [Value] = '10.0' WHERE [Key] = 'DbValue'");
  OpenFirstTime();
  EXPECT_TRUE(ModelIsOpen());
}

// Every way an open can end after the file was opened leaves no database open.
struct Abandoned {
  const char* what;
  const char* setting;  // SQL run on the fixture before the open
  const char* failOn;   // the main-window call that fails
  // Matters only when a password is stored, as in the logon case; the others never ask for one.
  bool logonGiven;
  // 1 lets the open go on, 2 cancels it.
  int stopUploadReply;
  const char* message;  // "" when none
};

class AbandonedOpen : public sessiontest::OpenTest, public ::testing::WithParamInterface<Abandoned> {};

TEST_P(AbandonedOpen, LeavesNoDatabaseAndWritesNoStaleSettings) {
  const Abandoned& c = GetParam();
  if (*c.setting) model.Db().Execute(c.setting);
  home.failOn = c.failOn;
  home.logonGiven = c.logonGiven;
  home.stopUploadReply = c.stopUploadReply;
  // Another model is opened in the session first and its library name is set to a marker. The open
  // under test replaces that model and is then abandoned; if it saved settings on its way out, the
  // marker would land in the new file, and the last check of this test would find it there.
  testsupport::ModelFixture before;  // the database open until this one opens
  before.Close();
  testsupport::OpenModelFile(session, before.Path()).TechnologyLibraryFile = "left from the database closed before";
  // The floor of 6.10 is above 6.9.22 only when the parts are compared as numbers, 10 against 9.
  // As text "6.10" would sort lower and the open would wrongly go on.
  home.settings.MinDatabaseVersion = std::string(c.what) == "floor" ? "6.10" : "6.3";
  if (*c.message) prompt.Press(ui::Answer::OK);
  Open();
  if (*c.message) {
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text, c.message);
  }
  ExpectNoDatabase();
  EXPECT_TRUE(StoredSetting("TechnologyLibraryFilename").IsEmpty());
}

// The first field also becomes the test's name, so it must be unique and made of letters, digits
// or underscores. The word "floor" is compared in the test body too: renaming that case alone
// would bring back the 6.3 minimum, and its message would no longer appear.
INSTANTIATE_TEST_SUITE_P(
    Cases, AbandonedOpen,
    ::testing::Values(
        Abandoned{"floor", "", "", true, 1,
                  "This version of ZORVEL requires version 6.10 databases (or higher).\n"
                  "However, this database is version 6.9.22"},
        Abandoned{"logon", "INSERT INTO tblUniversal ([Key], [Value]) VALUES ('Password', 'secret')", "", false, 1, ""},
        Abandoned{"cancel", "", "", true, 2, ""},
        Abandoned{"failure", "", "SetupTabsAndCsels", true, 1,
                  "I can't recognise this as an ZORVEL version 6.3 (or greater) database!"}),
    [](const auto& info) { return std::string(info.param.what); });

// An older schema goes through the upgrade from the template: declined, the database closes;
// accepted, it opens at the program's version with a backup copy beside it.
TEST_F(OpenDatabase, AnOlderSchemaIsUpgradedOnlyWhenTheUserAgrees) {
  model.Db().Execute("UPDATE tblUniversal SET [Value] = '6.9.10' WHERE [Key] = 'DbValue'");
  // Cancel answers the upgrade question and OK the notice that follows it, which is why the title
  // is checked on the second message.
  prompt.Press(ui::Answer::Cancel).Press(ui::Answer::OK);
  Open();
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[1].title, "User Cancelled Database Update to version 6.9.22");
  ExpectNoDatabase();

  // Drops the messages of the declined round, so that the accepted round starts from an empty
  // list.
  prompt.Clear();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  OpenFirstTime();
  ASSERT_TRUE(ModelIsOpen());
  EXPECT_EQ(Setting("DbValue"), Value("6.9.22"));
  // The backup takes the database's own name with the extension replaced, so Model.mdb gives
  // Model.bak in the same folder.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(model.Path()).replace_extension(".bak")));
}

TEST_F(OpenDatabase, AnOlderDatabaseGetsWhatItLacksOnceAndIsRepaired) {
  {
    dao::Database& db = model.Db();
    // Each table, index, field, width and item taken away here has a matching check after the
    // open, so a new repair step needs a line in both places.
    for (const char* table : {"tblBatchesCases", "tblBatches", "tblItemsFilterApplyTemp", "tblRulesTemp",
                              "tblTDataENV_ENTSummaryOutputTemp"})
      db.DropTable(table);
    db.DropIndex("tblInputCommoditiesTemp", "Description2");
    db.DeleteField("tblInputCommoditiesTemp", "Description2");
    db.ResizeTextField("tblCases", "Description", 50);
    db.Execute("DELETE FROM tblITEMS WHERE Item = '<ProcPCG>'");
    // These three rows, one each for 2010, 2015 and 2020, are the ones counted in the first
    // message, "updated for 3".
    for (const char* year : {"2010", "2015", "2020"})
      db.Execute(
          "INSERT INTO tblTIDDATA (Region, Item1, Item2, Item5, ScenarioName, Parameter, Value) "
          "VALUES ('REGION1', ?, 'ELC', '2030', 'BASE', 'COM_CUMNET', 1)",
          {Value(year)});
  }
  // One answer for each of the four expected messages: index order, batch management, the
  // enhancement notice and the status message.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  Open();
  ASSERT_EQ(prompt.Messages().size(), 4u);
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with("The index order has been updated for 3 "));
  EXPECT_EQ(prompt.Messages()[1].text, "This ZORVEL database has been updated to have Batch Management facilities.");
  EXPECT_TRUE(
      prompt.Messages()[2].text.starts_with("The current ZORVEL-TIMES database has been updated to provide Enhanced"));
  EXPECT_TRUE(prompt.Messages()[3].title.starts_with("Status of Current Database"));

  dao::Database& db = Db();
  for (const char* table : {"tblBatchesCases", "tblBatches", "tblItemsFilterApplyTemp", "tblRulesTemp"})
    EXPECT_TRUE(db.TableExists(table)) << table;
  EXPECT_TRUE(db.FieldExists("tblInputCommoditiesTemp", "Description2"));
  // T2030 belongs to the last period of the model, so this checks that the table was built again
  // with the period columns and not merely created.
  EXPECT_TRUE(db.FieldExists("tblTDataENV_ENTSummaryOutputTemp", "T2030"));
  EXPECT_EQ(db.FieldSize("tblCases", "Description"), 255);
  EXPECT_EQ(QueryColumn(db, "SELECT Region FROM tblITEMS WHERE Item = '<ProcPCG>'"),
            (std::vector<std::string>{"REGION1"}));

  // The second open finds the repairs already in the file. The list was not cleared, so a count
  // still at four means that no repair was announced twice.
  Open();
  EXPECT_EQ(prompt.Messages().size(), 4u);  // nothing more to do, nothing more to say
  EXPECT_TRUE(ModelIsOpen());
}

// Runs the library question through one database that is opened and closed once per case. The
// stored file name and in-use flag choose the question: no name asks nothing, "False" offers to
// re-establish the link and "True" offers a first link. In none of the cases does the model end up
// linked.
TEST_F(OpenDatabase, TheTechnologyLibraryIsAskedForOnlyWhenItWasNotInUse) {
  testsupport::ModelFixture library;
  library.Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('IsLibraryDatabase', 'True')");
  library.Close();
  const std::string missing = programFolder.File("Gone.mdb");
  struct Case {
    std::string file;
    const char* inUse;
    std::vector<ui::Answer> answers;
    std::vector<std::string> titles;  // of every message, in order
    std::string outcome;              // the last message
  };
  const Case cases[] = {
      // No library named: nothing is asked or told.
      {"", "True", {}, {}, ""},
      // Not in use and not re-established: the library is not even looked at.
      {library.Path(),
       "False",
       {ui::Answer::No},
       {"Re-establish Link to Technology Library Database?"},
       "Do you wish to re-establish the link to the Technology Library Database '" + library.Path() + "'?"},
      {missing,
       "False",
       {ui::Answer::Yes, ui::Answer::OK},
       {"Re-establish Link to Technology Library Database?", "Unable to find Technology Data Library"},
       "Unable to find Technology Data Library '" + missing +
           "'!\r\nYou will still be able to use this ZORVEL database, but only with existing local Library "
           "Technologies.\r\nPlease check with your administrator regarding the location of the library!"},
      // Never linked before: the first link is declined.
      {library.Path(),
       "True",
       {ui::Answer::No, ui::Answer::OK},
       {"Link to Technology Library Database?", "Not Linked to Technology Library Database"},
       "You are not linked to the Technology Library Database '" + library.Path() + "'."},
  };
  // The rows must exist before the loop, because an UPDATE of a missing key would change nothing.
  // Storing the status flag as True keeps the status message out of the titles compared below.
  model.Db().Execute(
      "INSERT INTO tblUniversal ([Key], [Value]) VALUES ('DatabaseStatusMessageDisplayed', 'True'), "
      "('TechnologyLibraryFilename', ''), ('TechnologyLibraryInUse', '')");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " " + c.inUse);
    model.Db().Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = 'TechnologyLibraryFilename'",
                       {Value(c.file)});
    model.Db().Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = 'TechnologyLibraryInUse'", {Value(c.inUse)});
    prompt.Clear();
    for (const ui::Answer answer : c.answers) prompt.Press(answer);
    Open();
    std::vector<std::string> titles;
    for (const ui::Message& message : prompt.Messages()) titles.push_back(message.title);
    EXPECT_EQ(titles, c.titles);
    if (!c.titles.empty()) EXPECT_EQ(prompt.Messages().back().text, c.outcome);
    // The library's name is kept although the link was declined or the file was not found, so a
    // later open can ask about it again.
    EXPECT_EQ(TheModel().TechnologyLibraryFile, c.file);
    EXPECT_FALSE(TheModel().TechnologyLibraryLinked);
    // Closing ends the round, so the next case opens afresh. The flag then reads False even in the
    // first case, which started at True with no library named.
    session::CloseDatabase(session);
    EXPECT_EQ(StoredSetting("TechnologyLibraryInUse"), Value("False"));  // asked again at the next open
  }
}

}  // namespace
