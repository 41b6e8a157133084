#pragma once
// The program's settings: the family constants, folders, options, null mappings, run-file options
// and start-up values. Read at start-up and by the Options dialog; nothing else writes them.

#include <array>
#include <cstdint>
#include <string>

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

// True when the family switch has set the TIMES family.
inline bool IsTimesFamily(const FamilyConstants& family) { return family.ModelFamilyName == kTimesFamilyName; }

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
// names of model variants, and how many at the same time.
struct RunFileOptions {
  bool RunModeIsBat = false;
  bool RunVersionIsNew = true;
  bool NameModelVariantsIsNew = false;
  // How many of a run's files that do not depend on each other are written at the same time; 0:
  // as many as the cores there are.
  int Jobs = 0;
};

// The save subfolder of the GAMS work folder, spelled one way everywhere: the file system tells
// letter case apart.
inline constexpr const char* kGamsSaveSubfolder = "gamssave";

struct Settings {
  FamilyConstants Family;

  // Folders: names of folders under the program folder.
  std::string GamsSourceFolder;
  std::string GamsWorkFolder;
  std::string GamsSaveFolder;
  std::string WorkFolder;
  std::string DatabasesFolder;
  bool SageModelAvailable = false;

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
};

}  // namespace core
