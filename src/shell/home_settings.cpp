/*
 * Moves program options between the user's settings store, where they are text, and the fields of
 * core::Settings. Colours, null mappings and folder names are driven by tables that pair a key
 * with a pointer to the member it fills, so one loop handles each group. Booleans and numbers pass
 * through helpers that fall back to a default, and WriteHomeSettings uses the same section and key
 * names for the values it shares with the readers.
 */
#include "shell/home_settings.h"

#include <cstdint>
#include <string_view>

#include "core/colour_text.h"
#include "platform/dao/db_error.h"
#include "platform/dao/value.h"
#include "platform/launcher/text_editor.h"
#include "platform/settings/user_settings.h"

namespace shell {

namespace {

constexpr const char* kFileLocations = "File Locations";

// Binds one key of the "Color" section to the option it fills; the reader and the writer both walk
// the table, so an entry added there is covered both ways.
struct ColourSetting {
  const char* key;
  const char* defaultText;
  std::int32_t core::ProgramOptions::*value;
};

// In the order they are read and written.
constexpr ColourSetting kColours[] = {
    {"Grid", "&H808080", &core::ProgramOptions::GridColor},
    {"Browse", "&HC0C0C0", &core::ProgramOptions::BrowseColor},
    {"Add", "&HFFFFC0", &core::ProgramOptions::AddColor},
    {"AddSingle", "&HFF8000", &core::ProgramOptions::AddSingleColor},
    {"Edit", "&HFFFFFF", &core::ProgramOptions::EditColor},
    {"Problem", "&HC0C0FF", &core::ProgramOptions::ProblemColor},
    {"Filter", "&H0080FFFF&", &core::ProgramOptions::FilterColor},
    {"Grid Filter", "&H00C0FFFF&", &core::ProgramOptions::GridFilterColor},
};

// Binds one key of "Mapping Nulls" to its field, with the default for models outside the TIMES
// family.
struct NullMappingSetting {
  const char* key;
  const char* otherFamilyDefault;  // the TIMES family's default is " " for all four
  std::string core::NullMappings::*value;
};

constexpr NullMappingSetting kNullMappings[] = {
    {"Not Bound", " ", &core::NullMappings::NotBound},
    {"Upper Bound", "+INF", &core::NullMappings::UpperBound},
    {"Fixed Bound", "+INF", &core::NullMappings::FixedBound},
    {"Lower Bound", "EPS", &core::NullMappings::LowerBound},
};

struct FolderSetting {
  const char* key;
  std::string core::FamilyConstants::*name;
};

// These entries have no default text of their own: the name already in the field serves as one.
constexpr FolderSetting kDefaultFolders[] = {
    {"GAMS Source", &core::FamilyConstants::DefaultGamsSourceFolder},
    {"GAMS Work", &core::FamilyConstants::DefaultGamsWorkFolder},
    {"Zorvel Work", &core::FamilyConstants::DefaultWorkFolder},
    {"Zorvel Databases", &core::FamilyConstants::DefaultDatabasesFolder},
};

// The default is passed on as text, so a missing setting goes through the same conversion as a
// stored one. Only a dao::DbError is turned into the default; other exceptions reach the caller.
bool ReadBoolean(std::string_view section, std::string_view key, bool defaultValue) {
  try {
    return dao::Value(settings::GetSetting(section, key, defaultValue ? "True" : "False")).ToBool();
  } catch (const dao::DbError&) {
    return defaultValue;
  }
}

// Works as ReadBoolean does: with a default of 250, a missing setting is read as the text "250"
// and converted back.
std::int32_t ReadLong(std::string_view section, std::string_view key, std::int32_t defaultValue) {
  try {
    return dao::Value(settings::GetSetting(section, key, std::to_string(defaultValue))).ToInt32();
  } catch (const dao::DbError&) {
    return defaultValue;
  }
}

// The same two words that ReadBoolean uses for its defaults, so a written value can be read back.
const char* BooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace

void ReadDisplayOptions(core::ProgramOptions& options) {
  options.SpreadTextTipEnabled = ReadBoolean("Spread Text Tip", "Enabled", true);
  options.SpreadTextTipDelay = ReadLong("Spread Text Tip", "Delay", 250);
  options.MaxItemsToSelect = ReadLong("Listview Items To Select", "Max", 500);
  options.MaxRecordsToDisplay = ReadLong("Spread Records To Display", "Max", 1000);
  options.AutoDBCompactEnabled = ReadBoolean("Auto DB Compact", "Enabled", true);
}

bool ReadRunModeIsBat() { return ReadBoolean("Run Mode", "IsBAT", false); }

bool ReadNameModelVariantsIsNew() { return ReadBoolean("NameModelVariants", "IsNew", false); }

int ReadRunFileJobs() { return ReadLong("Run Files", "Jobs", 0); }

void ReadColours(core::ProgramOptions& options) {
  for (const ColourSetting& colour : kColours)
    options.*colour.value = core::ColourFromText(settings::GetSetting("Color", colour.key, colour.defaultText));
}

// The family matters only for a key that isn't stored: a missing "Upper Bound" becomes " " for
// TIMES and "+INF" otherwise, while a stored text is taken for either.
void ReadNullMappings(core::NullMappings& mappings, bool timesFamily) {
  for (const NullMappingSetting& mapping : kNullMappings)
    mappings.*mapping.value =
        settings::GetSetting("Mapping Nulls", mapping.key, timesFamily ? " " : mapping.otherFamilyDefault);
}

std::string ReadTextEditorPath() { return settings::GetSetting(kFileLocations, "Text Editor", ""); }

// The session's facts are gathered only when no editor is stored. The choice is returned, not
// saved here.
std::string TextEditorAtStart() {
  const std::string stored = ReadTextEditorPath();
  return stored.empty() ? launcher::ChooseTextEditor(launcher::SessionTextEditorFacts()) : stored;
}

// The fields must already hold the family's default names, because each is passed as the fallback
// for its own key.
void ReadDefaultFolderNames(core::FamilyConstants& family) {
  for (const FolderSetting& folder : kDefaultFolders)
    family.*folder.name = settings::GetSetting(kFileLocations, folder.key, family.*folder.name);
}

// Slots count from 1 and the array from 0, so slot 3 fills recent[2]. An unused slot leaves a gap;
// later paths don't move up.
std::array<std::string, 4> ReadRecentDatabases() {
  std::array<std::string, 4> recent;
  for (int slot = 1; slot <= 4; ++slot) {
    // "0" is also the default, so a slot that was never stored looks the same as one marked
    // unused.
    const std::string path = settings::GetSetting("RecentFiles", std::to_string(slot), "0");
    if (path != "0") recent[slot - 1] = path;
  }
  return recent;
}

void WriteHomeSettings(const core::Settings& programSettings) {
  const core::ProgramOptions& options = programSettings.Options;
  // Colours are saved as decimal numbers although the table's defaults are in &H form, so
  // core::ColourFromText has to accept both.
  for (const ColourSetting& colour : kColours)
    settings::SaveSetting("Color", colour.key, std::to_string(options.*colour.value));
  settings::SaveSetting("Spread Text Tip", "Enabled", BooleanText(options.SpreadTextTipEnabled));
  settings::SaveSetting("Spread Text Tip", "Delay", std::to_string(options.SpreadTextTipDelay));
  settings::SaveSetting("Listview Items To Select", "Max", std::to_string(options.MaxItemsToSelect));
  settings::SaveSetting("Spread Records To Display", "Max", std::to_string(options.MaxRecordsToDisplay));
  settings::SaveSetting("Auto DB Compact", "Enabled", BooleanText(options.AutoDBCompactEnabled));
  settings::SaveSetting("Run Mode", "IsBAT", BooleanText(programSettings.RunFiles.RunModeIsBat));
  settings::SaveSetting("Run Version", "IsNew", BooleanText(programSettings.RunFiles.RunVersionIsNew));
  settings::SaveSetting("NameModelVariants", "IsNew", BooleanText(programSettings.RunFiles.NameModelVariantsIsNew));
  for (const NullMappingSetting& mapping : kNullMappings)
    settings::SaveSetting("Mapping Nulls", mapping.key, programSettings.NullMaps.*mapping.value);
  settings::SaveSetting(kFileLocations, "Text Editor", programSettings.TextEditorPath);
}

}  // namespace shell
