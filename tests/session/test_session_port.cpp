/*
 * Drives the port through which a subsystem asks the main window's session to reopen, compact,
 * switch or briefly close its model database. The fixture opens a model first and forgets the
 * calls recorded so far, and the tests then go through the port and check what it returns against
 * the session's current model. The scripted prompt carries state across a test: the first open has
 * already left one message, so message counts and indexes start from there.
 */
#include <stdexcept>

#include "database/session_port.h"
#include "database/universal_settings.h"
#include "open_test.h"
#include "session/main_window_session.h"

namespace {

using dao::Value;

TEST(SessionPortGiven, ASubsystemWithoutASessionRaisesNamingIt) {
  try {
    database::RequiredSession(nullptr);
    ADD_FAILURE() << "no session raised nothing";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "No Session is provided");
  }
  testsupport::StrictPrompt prompt;
  sessiontest::RecordingPort home;
  session::MainWindowSession given(prompt, home);
  EXPECT_EQ(&database::RequiredSession(&given), &given);
}

// What a subsystem asks through the port happens to the main window's database as the File menu
// would do it, and it gets the model the session opened again.
class SessionPort : public sessiontest::OpenTest {
 protected:
  void SetUp() override {
    OpenTest::SetUp();
    OpenFirstTime();
    home.autoCompact = true;
    TheModel().AutoCompact.AutoDBCompactSize = 0;  // every close command would offer compaction
    // Forgets what the first open recorded, so that a later Called check can be met only by what
    // the test itself sets off.
    home.calls.clear();
  }
  // The session as a subsystem is handed it.
  database::SessionPort& Port() { return session; }
};

TEST_F(SessionPort, AReopenReadsTheDatabaseAfreshWithoutTheOffer) {
  // The value goes to the database's settings table while the open model keeps its old flag, as
  // the next line asserts, so only a fresh read can turn the flag on.
  basGlob::SetTblUniversalValue(prompt, TheModel(), "HideForSingleRegion", Value("True"));
  ASSERT_FALSE(TheModel().Flags.HideForSingleRegion);
  const database::OpenModel* reopened = Port().ReopenDatabase();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened, session.CurrentModel());
  EXPECT_TRUE(home.Called("ClearDatabaseLists") && home.Called("SetupTabsAndCsels"));
  EXPECT_TRUE(reopened->Flags.HideForSingleRegion);
  EXPECT_EQ(reopened->ModelDatabasePath, model.Path());
  EXPECT_EQ(prompt.Messages().size(), 1u);  // the status message of the first open, nothing since
}

TEST_F(SessionPort, ACompactionReopensTheDatabaseSilently) {
  const database::Compaction compaction = Port().CompactAndReopen();
  EXPECT_TRUE(compaction.compacted);
  ASSERT_TRUE(ModelIsOpen());
  EXPECT_EQ(compaction.model, session.CurrentModel());
  EXPECT_EQ(TheModel().ModelDatabasePath, model.Path());
  EXPECT_FALSE(Setting("DateLastCompacted").IsNullOrEmpty());
  EXPECT_EQ(prompt.Messages().size(), 1u);
}

TEST_F(SessionPort, ASwitchClosesWithTheOfferAndOpensTheOtherDatabase) {
  testsupport::ModelFixture other;
  other.Close();
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);  // no compaction; the other's status message
  const database::OpenModel* opened = Port().SwitchMainDatabase(other.Path());
  ASSERT_EQ(prompt.Messages().size(), 3u);
  // Index 0 is the status message of the first open, 1 the offer made on closing it and 2 the
  // status message of the other database.
  EXPECT_EQ(prompt.Messages()[1].title, "Repair and Compact Database?");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened, session.CurrentModel());
  EXPECT_EQ(opened->ModelDatabasePath, other.Path());
  EXPECT_EQ(Db().Path(), other.Path());
}

TEST_F(SessionPort, ASwitchToAFileTheOpenRefusesGivesNoModel) {
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);  // no compaction; the refusal
  // The current database is closed before the new path is tried, so a refused switch leaves no
  // model open instead of going back to the previous one.
  EXPECT_EQ(Port().SwitchMainDatabase((programFolder.Path() / "missing.mdb").string()), nullptr);
  EXPECT_EQ(session.CurrentModel(), nullptr);
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_TRUE(prompt.Messages()[2].text.starts_with("Unable to open "));
}

TEST_F(SessionPort, WorkRunsWithTheDatabaseClosedAndTheDatabaseOpensAgainAlsoAfterAFailure) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the work raises" : "the work ends");
    // Without this the second round could pass on calls recorded in the first.
    home.calls.clear();
    bool ran = false;
    const auto work = [&] {
      ran = true;
      EXPECT_FALSE(ModelIsOpen());
      EXPECT_TRUE(home.Called("ProcessEvents"));
      EXPECT_NO_THROW(dao::Database::Open(model.Path()));  // nothing of the main window holds the file
      if (fails) throw std::runtime_error("failed");
    };
    // The exception of the work must reach the caller, and the checks after it still find the
    // model open again.
    if (fails)
      EXPECT_THROW(Port().RunWithModelDatabaseClosed(work), std::runtime_error);
    else
      EXPECT_EQ(Port().RunWithModelDatabaseClosed(work), session.CurrentModel());
    EXPECT_TRUE(ran);
    EXPECT_TRUE(home.Called("ClearDatabaseLists") && home.Called("SetupTabsAndCsels"));
    ASSERT_TRUE(ModelIsOpen());
    EXPECT_EQ(Db().Path(), model.Path());
  }
  EXPECT_EQ(prompt.Messages().size(), 1u);
}

}  // namespace
