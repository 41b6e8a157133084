#include "session/close_database.h"

#include "core/open_recordsets.h"
#include "core/program_state.h"
#include "core/universal_settings.h"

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
  const core::ProgramState& state = core::State();
  basGlob::SetTblUniversalValue("TechnologyLibraryFilename", dao::Value(state.TechnologyLibraryFile));
  basGlob::SetTblUniversalValue("TechnologyLibraryInUse", dao::Value(state.TechnologyLibraryLinked));
  basGlob::SetTblUniversalValue("AutoDBCompactFrequency", dao::Value(state.AutoCompact.AutoDBCompactFrequency));
  basGlob::SetTblUniversalValue("AutoDBCompactSize", dao::Value(state.AutoCompact.AutoDBCompactSize));
  basGlob::SetTblUniversalValue("CreateRunModelTimingLog", dao::Value(state.AutoCompact.CreateRunModelTimingLog));
}

}  // namespace

bool DatabaseIsOpen() {
  const auto& database = core::State().ModelDatabase;
  return database && database->IsOpen();
}

void CloseDatabase(MainWindowPort& home) {
  if (DatabaseIsOpen()) {
    IgnoringFailure(WriteBackSettings);
    IgnoringFailure([&] { home.SaveSelectedScenariosAndCases(); });
  }
  ReleaseDatabase(home);
}

void ReleaseDatabase(MainWindowPort& home) {
  core::ProgramState& state = core::State();
  IgnoringFailure(basGlob::CloseRecordsets);
  IgnoringFailure([&] {
    if (state.ModelDatabase) state.ModelDatabase->Close();
  });
  state.ModelDatabase.reset();
  IgnoringFailure([&] {
    if (state.TechnologyLibraryDatabase) state.TechnologyLibraryDatabase->Close();
  });
  state.TechnologyLibraryDatabase.reset();
  state.TechnologyLibraryLinked = false;
  state.TechnologyLibraryRegion.clear();
  IgnoringFailure([&] { home.CloseGridDataControls(); });
  IgnoringFailure([&] { home.SetCaption(""); });
  IgnoringFailure([&] { home.ClearDatabaseLists(); });
  IgnoringFailure([&] { home.DisableDatabaseCommands(); });
  state.EditScenarioName.clear();
  home.UpdateMenus();
}

}  // namespace session
