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
  std::optional<dao::Recordset> ParamData;          // tblParamData
  std::optional<dao::Recordset> InputOutputParams;  // tblINPUT_OUTPUT_PARAMS
  std::optional<dao::Recordset> ParamResults;       // tblParamResults
  std::optional<dao::Recordset> Universal;          // tblUniversal
};

// Flags read or derived when a database is opened, named after their settings key or subject.
struct CapabilityFlags {
  bool SameTimeSlicesInEveryRegion = false;
  bool FlexTSLAware = false;
  bool BiTradeTabAware = false;
  bool RATRULEAware = false;
  bool NewGroup = false;             // tblGroups has the field NewGroup
  bool IsGlobalParam = false;        // tblParamData has the field IsGlobalParam
  bool GlobalRegion = false;         // tblRegions holds the region _GLOBAL
  bool ExcelImportSettings = false;  // the remembered Excel import settings tables exist
  bool HideForSingleRegion = false;
  bool IEColumn = false;  // time-series rows carry an I/E option code
};

// Set flags of the other family's sets, read from tblGROUPS at open.
struct OtherFamilySetFlags {
  std::int32_t DMD = 0;
  std::int32_t PRC = 0;
  std::int32_t SRCENCP = 0;
  std::int32_t SEP_IMP = 0;
  std::int32_t SEP_EXP = 0;
  std::int32_t LTH = 0;
  std::int32_t ELC = 0;
};

// Model years of the time-series data and results tables ("T" + year columns).
struct PeriodColumns {
  std::int16_t FixedDataColumnCount = 12;
  std::int16_t LastFixedGridColumn = 11;
  std::int16_t PeriodCount = 0;
  std::vector<std::string> PeriodColumnNames;  // in table order
  std::vector<std::int32_t> PeriodYears;
  std::string PeriodColumnList;
  std::int16_t ResultsPeriodCount = 0;
  std::vector<std::string> ResultsPeriodColumnNames;
  std::vector<std::int32_t> ResultsPeriodYears;
  std::string ResultsPeriodColumnList;
};

struct AutoCompactSettings {
  std::int16_t AutoDBCompactFrequency = 7;  // days
  std::int16_t AutoDBCompactSize = 512;     // megabytes
  bool CreateRunModelTimingLog = false;
};

// The display options and limits that the main window keeps for the whole run, read from the user's
// settings at start-up and written back at shut-down (with the three per-database values of
// AutoCompactSettings they make the options of the Options dialog). Colours are 0x00BBGGRR.
struct ProgramOptions {
  std::int32_t GridColor = 0;
  std::int32_t BrowseColor = 0;
  std::int32_t AddColor = 0;
  std::int32_t AddSingleColor = 0;
  std::int32_t EditColor = 0;
  std::int32_t ProblemColor = 0;
  std::int32_t FilterColor = 0;
  std::int32_t GridFilterColor = 0;
  bool SpreadTextTipEnabled = false;
  std::int32_t SpreadTextTipDelay = 0;  // milliseconds
  std::int32_t MaxItemsToSelect = 0;
  std::int32_t MaxRecordsToDisplay = 0;
  bool AutoDBCompactEnabled = false;

  bool operator==(const ProgramOptions&) const = default;
};

// The texts the data-dictionary writer puts where a bound value is empty, one per bound type.
struct NullMappings {
  std::string NotBound;
  std::string UpperBound;
  std::string FixedBound;
  std::string LowerBound;
};

// How the run files are written: BAT or CMD relay files, new or old versions of them, new or old
// names of model variants.
struct RunFileOptions {
  bool RunModeIsBat = false;
  bool RunVersionIsNew = true;
  bool NameModelVariantsIsNew = false;
};

// The save subfolder of the GAMS work folder, spelled one way everywhere: the file system tells
// letter case apart.
inline constexpr const char* kGamsSaveSubfolder = "gamssave";

// The designed top of the time-series grid, the designed top of the time-independent grid and the
// designed height of the time-series grid, in twips: where a grid goes back to after an item change.
struct GridDesignGeometry {
  int TimeSeriesTop = 0;
  int TimeIndependentTop = 0;
  int TimeSeriesHeight = 0;
};

// Display mode of each of the 11 leading grid columns in extracts (0 leave out, 1 copy the
// value, 2 the code's description); entry 0 is unused so that entries keep their numbers 1 to 11.
using ExtractColumnModes = std::array<std::int16_t, 12>;

struct ProgramState {
  FamilyConstants Family;

  // The open database.
  std::unique_ptr<dao::Database> ModelDatabase;
  std::string ModelDatabasePath;
  // The template database, open read-only only while a version upgrade runs.
  std::unique_ptr<dao::Database> TemplateDatabase;
  GlobalRecordsets Recordsets;
  dao::KeyedCollection<dao::Value> TblUniversalCache;

  // Lookups loaded at open.
  dao::KeyedCollection<std::string> ComponentDescriptions;
  dao::KeyedCollection<std::string> ComponentPlurals;
  dao::KeyedCollection<std::string> ComponentTruePlurals;
  dao::KeyedCollection<std::int16_t> gcolDataParamIndexWidth;
  dao::KeyedCollection<std::string> gcolRegions;
  dao::KeyedCollection<std::string> gcolInternalRegions;
  dao::KeyedCollection<std::string> gcolExternalRegions;
  dao::KeyedCollection<std::string> gcolSelectedRegions;
  bool LibraryRegionExists = false;  // tblRegions holds the library region _LIBRARY
  // Scenario names but _DELETED, in name order (ListUtils::LoadScenarioNames).
  std::vector<std::string> ScenarioNameList;

  // Folders: names of folders under the program folder.
  std::string GamsSourceFolder;
  std::string GamsWorkFolder;
  std::string GamsSaveFolder;
  std::string WorkFolder;
  std::string DatabasesFolder;
  bool SageModelAvailable = false;

  // Flags and constants derived at open.
  CapabilityFlags Flags;
  std::array<std::int32_t, 3> StorageProcessSetFlags{};  // STGTSS, NST, STK
  std::int32_t RuleBasedConstraintSetFlag = 0;
  bool CaseMilestoneYearsInUse = false;
  std::int32_t SrcencpSetFlag = 0;
  OtherFamilySetFlags OtherFamilyFlags;
  std::array<std::int32_t, 5> OtherFamilyTimeSliceLevelFlags{};
  double ReservedSetFlag = 1073741824;  // magnitude of a reserved tblGROUPS row's flag
  bool LibraryRegionDatabase = false;
  bool RelatedCaseBatchesEnabled = false;
  bool DerivedEmissionsEnabled = false;
  std::string CurrentRowCompOption = "Show All Rows";
  std::int16_t BatchRunCount = 0;
  ExtractColumnModes ExtractColumnDisplayModes{};
  ExtractColumnModes ExtractColumnDisplayModesTrade{};  // the trade tab's

  // Widths and model years read at open.
  int ItemNameWidth = 16;
  int ScenarioNameWidth = 12;
  std::int16_t ScenarioNameColumnTwips = 0;
  // tblScenarios, tblCases, tblItems, tblParamData, tblParamResults descriptions and
  // tblGAMSTOZORVEL.GAMSParam.
  std::array<std::int16_t, 6> DescriptionWidths{};
  PeriodColumns Periods;
  AutoCompactSettings AutoCompact;

  // The standard model's name, description and optimizer: the defaults of the run and case dialogs.
  std::string DefaultModelName;
  std::string DefaultModelDescription;
  std::string DefaultModelOptimizer;
  // The interpolation and extrapolation option codes (tblInterExtrapolateOptions), in code order.
  std::vector<std::int16_t> IEOptCodes;

  // The technology library.
  std::string TechnologyLibraryFile;
  bool TechnologyLibraryLinked = false;
  std::string TechnologyLibraryRegion;  // the library's one region, while linked
  std::unique_ptr<dao::Database> TechnologyLibraryDatabase;

  // Start-up values.
  std::string ProgramVersion;
  std::string MinDatabaseVersion;
  std::string TextEditorPath;  // command of the user's text editor; empty: the desktop's default program
  std::string HelpFile;
  ProgramOptions Options;
  NullMappings NullMaps;
  RunFileOptions RunFiles;
  // Widths of the data grids' column kinds, in character widths (ListUtils::LoadGridColumnWidths).
  std::array<double, 18> gdColWidths{};

  // Run-time state shared across windows.
  // The destination regions ticked in the last bulk copy confirmed with OK (copies into the library
  // region aside); nothing before the first. Kept for the whole run, across databases.
  std::optional<std::vector<std::string>> gcolLastCopyDestinationRegions;
  // The selection of the home page's selected lists (ListUtils::BuildSelectedScenariosSqlLists and
  // BuildSelectedCasesSqlLists): the editable scenario ("" for none), the names in list order, and
  // the same names quoted and joined by ", " for an SQL IN list. A list without BASE begins with
  // the placeholder 'XXXXXXXXX' when the selected list begins with BASE and is that placeholder
  // alone when nothing is left.
  std::string EditScenarioName;
  std::vector<std::string> SelectedScenarioNames;
  std::string SelectedScenariosSqlList;
  std::string SelectedScenariosNoBaseSqlList;
  std::vector<std::string> SelectedCaseNames;
  std::string SelectedCasesSqlList;
  std::string SelectedCasesNoBaseSqlList;
  // 'BASE', then the quoted scenarios the selected cases run; empty while no case is selected.
  std::string SelectedCasesScenariosSqlList;
  int DataMode = 0;
  // The home page's lists: the scenario last clicked in the scenario list, and whether the
  // selected-scenarios and selected-cases lists have rows.
  std::string CurrentScenarioName;
  bool SelectedScenariosPresent = false;
  bool SelectedCasesPresent = false;
  // The designed places of the two data grids, recorded at start-up before any layout.
  GridDesignGeometry GridDesign;
  int ItemsDisplayOption = 1;  // 0 modified, 1 all, 2 BASE items
  std::string CurrentNamedFilterName;  // the named items filter an item list last applied
  int ParamsDisplayMode = 1;   // 0 non-BASE, 1 all, 2 BASE parameters
  // While set, the click handlers of the data page's combos and option buttons return at once.
  bool SuppressControlEvents = false;
  // Set only while the main window unloads the other windows at shut-down.
  bool ProgramClosing = false;
  // True only while a window's position is being saved and the window is put back to its normal
  // state; resize handlers return at once while it is set.
  bool SavingFormPosition = false;
};

// The one program-wide record.
ProgramState& State();

// The open model database; raises error 91 when none is open.
dao::Database& ModelDatabase();

// The long-lived tblParamData recordset; raises error 91 when it is not open.
dao::Recordset& ParamDataRecordset();

// True when the family switch has set the TIMES family.
bool IsTimesFamily();

}  // namespace core
