#pragma once
// The model that is open: the database handles, the long-lived recordsets and caches, the lookups,
// flags, widths and model years read at open, and the library link. The open sequence makes one and
// the close sequence ends it; none exists while no model is open. The window or tool that opened it
// owns it through its session (session/main_window_session.h) and hands it down.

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

namespace database {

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

// Display mode of each of the 11 leading grid columns in extracts (0 leave out, 1 copy the
// value, 2 the code's description); entry 0 is unused so that entries keep their numbers 1 to 11.
using ExtractColumnModes = std::array<std::int16_t, 12>;

// The time-slice relabel maps of the optional table tblMapTimeSlice, which pairs the time-slice names
// the user sees (UserTimeSlice) with those used towards GAMS (GamsTimeSlice); read by nothing yet:
// user names by GAMS name, GAMS names by user name; `loaded` tells that the database has the table.
struct RelabelMaps {
  dao::KeyedCollection<std::string> gamsToUser;
  dao::KeyedCollection<std::string> userToGams;
  bool loaded = false;
};

// The name widths of a model whose database does not say.
inline constexpr int kDefaultItemNameWidth = 16;
inline constexpr int kDefaultScenarioNameWidth = 12;

struct OpenModel {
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
  RelabelMaps TimeSliceRelabel;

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
  int ItemNameWidth = kDefaultItemNameWidth;
  int ScenarioNameWidth = kDefaultScenarioNameWidth;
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
};

// The model pointed to; raises error 91 for none.
OpenModel& Required(OpenModel* model);
// True when there is a model and its database is open.
bool HasOpenDatabase(const OpenModel* model);
// The model's database; raises error 91 when it is not open.
dao::Database& DatabaseOf(const OpenModel& model);
// The model's long-lived tblParamData recordset; raises error 91 when it is not open.
dao::Recordset& ParamDataOf(OpenModel& model);

}  // namespace database
