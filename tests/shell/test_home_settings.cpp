/*
 * Checks how the program's settings are read from and written to the store: the defaults for an
 * empty store, the conversion of stored texts, and a write followed by a read. The tests put texts
 * into the store with SaveSetting, and ReadAll then fills a core::Settings through the shell
 * readers. The defaults of the null mappings depend on the model family, so the family has to be
 * set before they are read. Colours are kept as numbers, and ColourFromText is also tested alone.
 */
#include <gtest/gtest.h>

#include "core/colour_text.h"
#include "core/settings.h"
#include "database/model_family.h"
#include "platform/settings/user_settings.h"
#include "shell/home_settings.h"
#include "shell_testing.h"

namespace {

using shelltest::ShellTest;
using HomeSettings = ShellTest;

// The family in settings must be set before the call, since it selects the defaults of the null
// mappings. The readers fill separate parts of the object; the display options and the colours
// share Options but are read by two calls.
void ReadAll(core::Settings& settings) {
  shell::ReadDisplayOptions(settings.Options);
  settings.RunFiles.RunModeIsBat = shell::ReadRunModeIsBat();
  settings.RunFiles.NameModelVariantsIsNew = shell::ReadNameModelVariantsIsNew();
  shell::ReadColours(settings.Options);
  shell::ReadNullMappings(settings.NullMaps, core::IsTimesFamily(settings.Family));
  settings.TextEditorPath = shell::ReadTextEditorPath();
  shell::ReadDefaultFolderNames(settings.Family);
}

TEST_F(HomeSettings, AnEmptyStoreGivesTheDefaults) {
  ReadAll(settings);
  const core::Settings& state = settings;
  const core::ProgramOptions& o = state.Options;
  EXPECT_TRUE(o.SpreadTextTipEnabled);
  EXPECT_EQ(o.SpreadTextTipDelay, 250);
  EXPECT_EQ(o.MaxItemsToSelect, 500);
  EXPECT_EQ(o.MaxRecordsToDisplay, 1000);
  EXPECT_TRUE(o.AutoDBCompactEnabled);
  EXPECT_FALSE(state.RunFiles.RunModeIsBat);
  EXPECT_FALSE(state.RunFiles.NameModelVariantsIsNew);
  EXPECT_EQ(o.GridColor, 0x808080);
  EXPECT_EQ(o.BrowseColor, 0xC0C0C0);
  EXPECT_EQ(o.AddColor, 0xFFFFC0);
  EXPECT_EQ(o.AddSingleColor, 0xFF8000);
  EXPECT_EQ(o.EditColor, 0xFFFFFF);
  EXPECT_EQ(o.ProblemColor, 0xC0C0FF);
  EXPECT_EQ(o.FilterColor, 0x80FFFF);
  EXPECT_EQ(o.GridFilterColor, 0xC0FFFF);
  // In this family the default is a single space for all four mappings, not an empty text.
  for (const std::string* text : {&state.NullMaps.NotBound, &state.NullMaps.UpperBound, &state.NullMaps.FixedBound,
                                  &state.NullMaps.LowerBound})
    EXPECT_EQ(*text, " ");
  EXPECT_EQ(state.TextEditorPath, "");
  EXPECT_EQ(state.Family.DefaultGamsSourceFolder, "Gams_SrcTI");
  EXPECT_EQ(state.Family.DefaultGamsWorkFolder, "Gams_WrkTI");
  EXPECT_EQ(state.Family.DefaultWorkFolder, "Zor_WrkTI");
  EXPECT_EQ(state.Family.DefaultDatabasesFolder, "Zorvel_Databases");
  EXPECT_EQ(shell::ReadRecentDatabases(), (std::array<std::string, 4>{}));
}

TEST_F(HomeSettings, TheOtherFamilyMapsNullBoundsToItsOwnDefaults) {
  // Set before the read, because the mappings take their defaults from the family: three of them
  // change to +INF and EPS, while NotBound is a space in both families.
  modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  shell::ReadNullMappings(settings.NullMaps, core::IsTimesFamily(settings.Family));
  const core::NullMappings& nulls = settings.NullMaps;
  EXPECT_EQ(nulls.NotBound, " ");
  EXPECT_EQ(nulls.UpperBound, "+INF");
  EXPECT_EQ(nulls.FixedBound, "+INF");
  EXPECT_EQ(nulls.LowerBound, "EPS");
}

TEST(ColourFromText, ReadsHexadecimalAndDecimalAndNothingElse) {
  struct Case {
    const char* text;
    std::int32_t colour;
  };
  // The prefix may be in either case, a closing ampersand is allowed and spaces around a decimal
  // number are ignored. Eight F digits fill all 32 bits and give -1 as a signed number. Nine
  // digits, a G among the digits, a bare prefix or a decimal number too large for 32 bits give 0,
  // so 0 can mean a stored zero as well as a text that could not be read.
  const Case cases[] = {
      {"&H808080", 0x808080},  {"&H0080FFFF&", 0x80FFFF}, {"&hc0c0c0", 0xC0C0C0}, {"8421504", 8421504},
      {" 255 ", 255},          {"&HFFFFFFFF", -1},        {"&H", 0},             {"&H12G4", 0},
      {"&H123456789", 0},      {"red", 0},                {"", 0},               {"99999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(core::ColourFromText(c.text), c.colour) << c.text;
}

TEST_F(HomeSettings, StoredTextsAreReadAndTextsThatDoNotConvertGiveTheDefault) {
  settings::SaveSetting("Spread Text Tip", "Enabled", "false");
  // The fraction is dropped and 12 is expected. Rounding half to even would give 12 as well, so
  // this value does not tell the two apart.
  settings::SaveSetting("Spread Text Tip", "Delay", "12.5");
  settings::SaveSetting("Listview Items To Select", "Max", "many");
  // Spaces around a number do no harm: this reads as 2500, whereas "many" above falls back to 500.
  settings::SaveSetting("Spread Records To Display", "Max", " 2500 ");
  settings::SaveSetting("Auto DB Compact", "Enabled", "maybe");
  // Flags may be stored as numbers too: -1 reads as true and 0 as false.
  settings::SaveSetting("Run Mode", "IsBAT", "-1");
  settings::SaveSetting("NameModelVariants", "IsNew", "0");
  settings::SaveSetting("Color", "Grid", "&H0000FF");
  settings::SaveSetting("Color", "Filter", "16711680");
  settings::SaveSetting("Color", "Edit", "white");
  settings::SaveSetting("Mapping Nulls", "Upper Bound", "INF");
  settings::SaveSetting("File Locations", "Text Editor", "/usr/bin/gedit");
  settings::SaveSetting("File Locations", "Zorvel Work", "MyWork");
  // A stored 0 reads as an empty slot. Slots count from 1 and the array from 0, so slot 3 below is
  // element 2.
  settings::SaveSetting("RecentFiles", "2", "0");
  settings::SaveSetting("RecentFiles", "3", "/models/Utopia.mdb");
  ReadAll(settings);
  const core::Settings& state = settings;
  EXPECT_FALSE(state.Options.SpreadTextTipEnabled);
  EXPECT_EQ(state.Options.SpreadTextTipDelay, 12);
  EXPECT_EQ(state.Options.MaxItemsToSelect, 500);
  EXPECT_EQ(state.Options.MaxRecordsToDisplay, 2500);
  EXPECT_TRUE(state.Options.AutoDBCompactEnabled);
  EXPECT_TRUE(state.RunFiles.RunModeIsBat);
  EXPECT_FALSE(state.RunFiles.NameModelVariantsIsNew);
  EXPECT_EQ(state.Options.GridColor, 0x0000FF);
  EXPECT_EQ(state.Options.FilterColor, 16711680);
  // Unlike the counts and flags, a colour text that does not convert gives 0 and not the default
  // 0xFFFFFF.
  EXPECT_EQ(state.Options.EditColor, 0);
  EXPECT_EQ(state.NullMaps.UpperBound, "INF");
  EXPECT_EQ(state.TextEditorPath, "/usr/bin/gedit");
  EXPECT_EQ(state.Family.DefaultWorkFolder, "MyWork");
  EXPECT_EQ(shell::ReadRecentDatabases(), (std::array<std::string, 4>{"", "", "/models/Utopia.mdb", ""}));
}

TEST_F(HomeSettings, WrittenValuesReadBackUnchangedWithColoursAsDecimalText) {
  // Read first, so that the fields not changed below hold the defaults when everything is written.
  ReadAll(settings);
  core::Settings& state = settings;
  state.Options.SpreadTextTipEnabled = false;
  state.Options.MaxItemsToSelect = 42;
  state.RunFiles.RunModeIsBat = true;
  state.NullMaps.LowerBound = "EPS";
  state.TextEditorPath = "/opt/editor";
  const core::ProgramOptions written = state.Options;
  shell::WriteHomeSettings(state);
  // 0x808080 is 8421504 in decimal, and 0x80FFFF below is 8454143.
  EXPECT_EQ(settings::GetSetting("Color", "Grid"), "8421504");
  EXPECT_EQ(settings::GetSetting("Color", "Filter"), "8454143");
  EXPECT_EQ(settings::GetSetting("Spread Text Tip", "Enabled"), "False");

  core::Settings readBack;
  // The fixture prepares only its own settings object, so this one needs its family set before
  // ReadAll.
  modMARKAL_TIMES::SetModelFamily(readBack.Family, false);
  ReadAll(readBack);
  EXPECT_EQ(readBack.Options, written);
  EXPECT_EQ(readBack.NullMaps.LowerBound, "EPS");
  EXPECT_EQ(readBack.NullMaps.NotBound, " ");
  EXPECT_TRUE(readBack.RunFiles.RunModeIsBat);
  EXPECT_EQ(readBack.TextEditorPath, "/opt/editor");
}

}  // namespace
