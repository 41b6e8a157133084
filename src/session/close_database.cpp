#include "session/close_database.h"

#include "database/current_model.h"
#include "database/open_recordsets.h"
#include "database/universal_settings.h"

namespace session {

namespace {

template <class Step>
void IgnoringFailure(Step step) {
  try {
    step();
  } catch (...) {
  }
}

void WriteBackSettings() {
  database::OpenModel& state = database::Model();
  basGlob::SetTblUniversalValue(state, "TechnologyLibraryFilename", dao::Value(state.TechnologyLibraryFile));
  basGlob::SetTblUniversalValue(state, "TechnologyLibraryInUse", dao::Value(state.TechnologyLibraryLinked));
  basGlob::SetTblUniversalValue(state, "AutoDBCompactFrequency", dao::Value(state.AutoCompact.AutoDBCompactFrequency));
  basGlob::SetTblUniversalValue(state, "AutoDBCompactSize", dao::Value(state.AutoCompact.AutoDBCompactSize));
  basGlob::SetTblUniversalValue(state, "CreateRunModelTimingLog",
                                dao::Value(state.AutoCompact.CreateRunModelTimingLog));
}

}  // namespace

bool DatabaseIsOpen() { return database::ModelDatabaseIsOpen(); }

void CloseDatabase(MainWindowPort& home) {
  if (DatabaseIsOpen()) {
    IgnoringFailure(WriteBackSettings);
    IgnoringFailure([&] { home.SaveSelectedScenariosAndCases(); });
  }
  ReleaseDatabase(home);
}

void CloseModelHandles() {
  database::OpenModel* model = database::CurrentModel();
  if (!model) return;
  IgnoringFailure([&] { basGlob::CloseRecordsets(*model); });
  IgnoringFailure([&] {
    if (model->ModelDatabase) model->ModelDatabase->Close();
  });
  model->ModelDatabase.reset();
  IgnoringFailure([&] {
    if (model->TechnologyLibraryDatabase) model->TechnologyLibraryDatabase->Close();
  });
  model->TechnologyLibraryDatabase.reset();
  model->TechnologyLibraryLinked = false;
  model->TechnologyLibraryRegion.clear();
}

void ReleaseDatabase(MainWindowPort& home) {
  CloseModelHandles();
  IgnoringFailure([&] { home.CloseGridDataControls(); });
  IgnoringFailure([&] { home.SetCaption(""); });
  IgnoringFailure([&] { home.ClearDatabaseLists(); });
  IgnoringFailure([&] { home.DisableDatabaseCommands(); });
  database::SetCurrentModel(nullptr);
  home.Selection().SetEditScenarioName({});
  home.UpdateMenus();
}

}  // namespace session
