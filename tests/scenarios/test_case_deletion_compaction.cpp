/*
 * Checks a deletion that ends with compaction, which closes the database file and opens it again.
 * A real session opens the model, its window port fills the home lists, and the delete command
 * then works through that same session. After the reopen the lists must be filled from the new
 * database, so the port and Db() ask the session for its model at each call instead of keeping a
 * reference.
 */
#include <gtest/gtest.h>

#include "home_page_double.h"
#include "scenario_dialogs_double.h"
#include "scenarios/delete_case_dialog.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "services/services.h"
#include "session/main_window_session.h"
#include "session/open_test.h"

namespace {

using Strings = std::vector<std::string>;

// The main window of the session, filling the home lists as the real one does at every open, from
// the database of the model its session opened.
class ListFillingPort : public sessiontest::RecordingPort {
 public:
  // The base class records the call first, which is what Called looks up later; then the lists are
  // really filled.
  void FillScenarioAndCaseLists() override {
    RecordingPort::FillScenarioAndCaseLists();
    scenarios::FillScenarioAndCaseLists(*prompt, *home, database::DatabaseOf(session->Model()), Selection());
  }
  session::MainWindowSession* session = nullptr;
  scenarios::HomePage* home = nullptr;  // whose lists it fills
  ui::Prompt* prompt = nullptr;         // through which the fill tells a failure
};

class CompactingDialog : public scenarios::DeleteCaseDialog {
 public:
  // Goes ahead, does not remember, and asks for compaction.
  scenarios::DeleteCaseChoice Show(const scenarios::DeleteCaseRequest&) override { return {false, false, true}; }
};

class CaseDeletionCompaction : public sessiontest::OpenTest {
 protected:
  // The session is built with the window as its port, so the window can be given the session only
  // once both exist.
  void SetUp() override {
    OpenTest::SetUp();
    window.session = &windowSession;
    window.home = &lists;
    window.prompt = &prompt;
  }
  dao::Database& Db() override { return database::DatabaseOf(windowSession.Model()); }

  scenariotest::HomePageDouble lists;
  ListFillingPort window;
  // Takes references to the prompt and the window, so the window is declared before it and is
  // destroyed after it.
  session::MainWindowSession windowSession{prompt, window};
  CompactingDialog dialog;
  scenariotest::ScenarioDialogsDouble dialogs{nullptr, nullptr, &dialog};
  services::Services services{
      .prompt = &prompt, .session = &windowSession, .homePage = &lists, .scenarioDialogs = &dialogs};
};

TEST_F(CaseDeletionCompaction, LeavesTheFileCompactedReopenedAndTheListsRefilledFromIt) {
  model.Case("RUN1", 0, {"BASE"}).Case("RUN2", 0, {"BASE"}).Case("RUN3", 0, {"BASE"}).SelectCase("RUN3");
  // The fixture lets go of the file before the session opens it.
  model.Close();
  window.settings = home.settings;
  prompt.Press(ui::Answer::OK);  // the status message of the first open
  session::OpenDatabase(windowSession, model.Path());
  ASSERT_EQ(lists.cases.Keys(), (Strings{"RUN1", "RUN2", "RUN3"}));
  for (const char* name : {"RUN1", "RUN2"}) lists.cases.SetHighlighted(*lists.cases.list.Find(name), true);
  // Opening has already filled the lists once. Clearing the calls makes the check below count only
  // a fill caused by the deletion.
  window.calls.clear();

  prompt.Press(ui::Answer::OK);
  scenarios::DeleteCases(services, database::DatabaseOf(windowSession.Model()), window.Selection(),
                         window.settings.Family);
  // The last text is taken because the message of the first open is still recorded before it.
  EXPECT_EQ(prompt.Texts().back(),
            "The selected Case(s) 'RUN1', 'RUN2' have been Deleted.\n\nThe database has been Repaired and Compacted.");
  EXPECT_TRUE(window.Called("FillScenarioAndCaseLists"));
  ASSERT_TRUE(windowSession.IsOpen());
  // Read through Db(), so the date comes from the reopened file.
  EXPECT_FALSE(Setting("DateLastCompacted").IsNullOrEmpty());
  EXPECT_EQ(lists.cases.Keys(), Strings{"RUN3"});
  EXPECT_EQ(lists.selectedCases.Keys(), Strings{"RUN3"});
}

}  // namespace
