#include <stdexcept>

#include "database/session_port.h"
#include "database/universal_settings.h"
#include "open_test.h"
#include "session/main_window_session.h"

namespace {

using dao::Value;

TEST(SessionPortInstall, ASubsystemFindsNoSessionBeforeStartUpOrAfterTheWindowCloses) {
  EXPECT_THROW(database::CurrentSession(), std::logic_error);
  sessiontest::RecordingPort home;
  {
    session::MainWindowSession installed(home);
    EXPECT_EQ(&database::CurrentSession(), &installed);
  }
  EXPECT_THROW(database::CurrentSession(), std::logic_error);
}

// What a subsystem asks through the port happens to the main window's database as the File menu
// would do it.
class SessionPort : public sessiontest::OpenTest {
 protected:
  void SetUp() override {
    OpenTest::SetUp();
    OpenFirstTime();
    home.autoCompact = true;
    TheModel().AutoCompact.AutoDBCompactSize = 0;  // every close command would offer compaction
    home.calls.clear();
  }
};

TEST_F(SessionPort, AReopenReadsTheDatabaseAfreshWithoutTheOffer) {
  basGlob::SetTblUniversalValue(TheModel(), "HideForSingleRegion", Value("True"));
  ASSERT_FALSE(TheModel().Flags.HideForSingleRegion);
  database::CurrentSession().ReopenDatabase();
  EXPECT_TRUE(home.Called("ClearDatabaseLists") && home.Called("SetupTabsAndCsels"));
  EXPECT_TRUE(TheModel().Flags.HideForSingleRegion);
  EXPECT_EQ(TheModel().ModelDatabasePath, model.Path());
  EXPECT_EQ(prompt.Messages().size(), 1u);  // the status message of the first open, nothing since
}

TEST_F(SessionPort, ACompactionReopensTheDatabaseSilently) {
  EXPECT_TRUE(database::CurrentSession().CompactAndReopen());
  EXPECT_TRUE(ModelIsOpen());
  EXPECT_EQ(TheModel().ModelDatabasePath, model.Path());
  EXPECT_FALSE(Setting("DateLastCompacted").IsNullOrEmpty());
  EXPECT_EQ(prompt.Messages().size(), 1u);
}

TEST_F(SessionPort, ASwitchClosesWithTheOfferAndOpensTheOtherDatabase) {
  testsupport::ModelFixture other;
  other.Close();
  prompt.Press(ui::Answer::No).Press(ui::Answer::OK);  // no compaction; the other's status message
  database::CurrentSession().SwitchMainDatabase(other.Path());
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_EQ(prompt.Messages()[1].title, "Repair and Compact Database?");
  EXPECT_EQ(TheModel().ModelDatabasePath, other.Path());
  EXPECT_EQ(Db().Path(), other.Path());
}

TEST_F(SessionPort, WorkRunsWithTheDatabaseClosedAndTheDatabaseOpensAgainAlsoAfterAFailure) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the work raises" : "the work ends");
    home.calls.clear();
    bool ran = false;
    const auto work = [&] {
      ran = true;
      EXPECT_FALSE(ModelIsOpen());
      EXPECT_TRUE(home.Called("ProcessEvents"));
      EXPECT_NO_THROW(dao::Database::Open(model.Path()));  // nothing of the main window holds the file
      if (fails) throw std::runtime_error("failed");
    };
    if (fails)
      EXPECT_THROW(database::CurrentSession().RunWithModelDatabaseClosed(work), std::runtime_error);
    else
      database::CurrentSession().RunWithModelDatabaseClosed(work);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(home.Called("ClearDatabaseLists") && home.Called("SetupTabsAndCsels"));
    ASSERT_TRUE(ModelIsOpen());
    EXPECT_EQ(Db().Path(), model.Path());
  }
  EXPECT_EQ(prompt.Messages().size(), 1u);
}

}  // namespace
