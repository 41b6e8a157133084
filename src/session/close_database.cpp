/*
 * Takes the program from an open model database to none. CloseDatabase first saves what needs the
 * database, then ReleaseDatabase closes the handles, empties the window and ends the model. Most
 * steps are guarded one by one, so that a failure in one does not keep the later ones from
 * running.
 */
#include "session/close_database.h"

#include "database/open_recordsets.h"
#include "database/universal_settings.h"

namespace session {

namespace {

// Swallows whatever the step throws. The rest of a failed step is skipped, so work that must
// happen regardless belongs in a step of its own.
template <class Step>
void IgnoringFailure(Step step) {
  try {
    step();
  } catch (...) {
  }
}

// The caller guards these writes as one step, so a write that throws also skips the ones after it.
void WriteBackSettings(ui::Prompt& prompt, database::OpenModel& state) {
  basGlob::SetTblUniversalValue(prompt, state, "TechnologyLibraryFilename",
                                dao::Value(state.TechnologyLibraryFile));
  basGlob::SetTblUniversalValue(prompt, state, "TechnologyLibraryInUse",
                                dao::Value(state.TechnologyLibraryLinked));
  basGlob::SetTblUniversalValue(prompt, state, "AutoDBCompactFrequency",
                                dao::Value(state.AutoCompact.AutoDBCompactFrequency));
  basGlob::SetTblUniversalValue(prompt, state, "AutoDBCompactSize",
                                dao::Value(state.AutoCompact.AutoDBCompactSize));
  basGlob::SetTblUniversalValue(prompt, state, "CreateRunModelTimingLog",
                                dao::Value(state.AutoCompact.CreateRunModelTimingLog));
}

}  // namespace

void CloseDatabase(MainWindowSession& session) {
  if (session.IsOpen()) {
    // Both saves come before the release because they need the model and the filled lists, which
    // it takes away.
    IgnoringFailure([&] { WriteBackSettings(session.Prompt(), session.Model()); });
    IgnoringFailure([&] { session.Home().SaveSelectedScenariosAndCases(); });
  }
  ReleaseDatabase(session);
}

void CloseModelHandles(MainWindowSession& session) {
  database::OpenModel* model = session.CurrentModel();
  if (!model) return;
  IgnoringFailure([&] { basGlob::CloseRecordsets(*model); });
  IgnoringFailure([&] {
    if (model->ModelDatabase) model->ModelDatabase->Close();
  });
  // The reset stands outside the guarded step, so the handle is dropped even when Close throws.
  model->ModelDatabase.reset();
  IgnoringFailure([&] {
    if (model->TechnologyLibraryDatabase) model->TechnologyLibraryDatabase->Close();
  });
  model->TechnologyLibraryDatabase.reset();
  model->TechnologyLibraryLinked = false;
  model->TechnologyLibraryRegion.clear();
}

void ReleaseDatabase(MainWindowSession& session) {
  MainWindowPort& home = session.Home();
  CloseModelHandles(session);
  IgnoringFailure([&] { home.CloseGridDataControls(); });
  IgnoringFailure([&] { home.SetCaption(""); });
  IgnoringFailure([&] { home.ClearDatabaseLists(); });
  // The lists are empty now, and so is what the selection takes from them.
  IgnoringFailure([&] {
    home.Selection().SetScenarios({}, {}, false);
    home.Selection().SetCases({}, {}, false);
  });
  IgnoringFailure([&] { home.DisableDatabaseCommands(); });
  // The model ends only after its handles are closed, since CloseModelHandles reaches them through
  // it. From here on a failure reaches the caller.
  session.End();
  home.Selection().SetEditScenarioName({});
  home.UpdateMenus();
}

}  // namespace session
