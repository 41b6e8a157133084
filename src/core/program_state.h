#pragma once
// The program-wide record: the open model database and its long-lived recordsets, the family
// constants, folders, widths, model years, capability flags and the few values of run-time state
// that several windows share. One instance for the whole run, reached through State().

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/keyed_collection.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value.h"

namespace core {

inline constexpr const char* kTimesFamilyName = "ZAZUVAd6TIMES";
inline constexpr const char* kMarkalFamilyName = "ZAZUVAd6";

// Set once at start-up by modMARKAL_TIMES::SetModelFamily; only the four default folder names
// change later (from the user's settings and through the folder dialog).
struct FamilyConstants {
  std::string ModelFamilyName;
  std::string CapacityParameter;
  std::string CapacityParameterCaption;
  std::string RuleConstraintColumn;
  std::string RuleTechFilterColumn;
  std::string RuleParameterPrefix;
  std::string RuleParameterPattern;
  std::string DefaultGamsSourceFolder;
  std::string DefaultGamsWorkFolder;
  std::string DefaultWorkFolder;
  std::string DefaultDatabasesFolder;
};

// The four table recordsets that stay open while a database is open, each on "PrimaryKey".
struct GlobalRecordsets {
  std::optional<dao::Recordset> ParamData;        // tblParamData
  std::optional<dao::Recordset> InputOutputParams;  // tblINPUT_OUTPUT_PARAMS
  std::optional<dao::Recordset> ParamResults;     // tblParamResults
  std::optional<dao::Recordset> Universal;        // tblUniversal
};

struct ProgramState {
  FamilyConstants Family;

  // The open database.
  std::unique_ptr<dao::Database> ModelDatabase;
  std::string ModelDatabasePath;
  GlobalRecordsets Recordsets;
  dao::KeyedCollection<dao::Value> TblUniversalCache;

  // Lookups loaded at open.
  dao::KeyedCollection<std::string> ComponentDescriptions;
  dao::KeyedCollection<std::string> ComponentPlurals;
  dao::KeyedCollection<std::string> ComponentTruePlurals;
  dao::KeyedCollection<std::int16_t> gcolDataParamIndexWidth;
  dao::KeyedCollection<std::string> gcolRegions;
  dao::KeyedCollection<std::string> gcolInternalRegions;
  dao::KeyedCollection<std::string> gcolInternalRegionsExclLibrary;
  dao::KeyedCollection<std::string> gcolExternalRegions;
  dao::KeyedCollection<std::string> gcolSelectedRegions;
  bool LibraryRegionExists = false;

  // Folders: names of folders under the program folder.
  std::string GamsSourceFolder;
  std::string GamsWorkFolder;
  std::string GamsSaveFolder;
  std::string WorkFolder;
  std::string DatabasesFolder;
  bool SageModelAvailable = false;

  // Widths and model years read at open.
  int ItemNameWidth = 16;
  int ScenarioNameWidth = 12;

  // Start-up values.
  std::string ProgramVersion;
  std::string MinDatabaseVersion;
  std::string TextEditorPath;  // command of the user's text editor; empty: the desktop's default program

  // Run-time state shared across windows.
  std::string EditScenarioName;
  std::string SelectedScenariosSqlList;
  int DataMode = 0;
  // True only while a window's position is being saved and the window is put back to its normal
  // state; resize handlers return at once while it is set.
  bool SavingFormPosition = false;
};

// The one program-wide record.
ProgramState& State();

// True when the family switch has set the TIMES family.
bool IsTimesFamily();

}  // namespace core
