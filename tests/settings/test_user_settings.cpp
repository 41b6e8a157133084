/*
 * Checks the per-user settings store both through its own functions and by reading the file it
 * writes. Each test sets up a temporary store first, so the tests share no values. The application
 * name selects the store file, so changing it in the middle of a test switches to another set of
 * values, and an empty name makes reading raise.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/settings/user_settings.h"
#include "support/temp_settings.h"

namespace {

using settings::DeleteSection;
using settings::DeleteSetting;
using settings::GetAllSettings;
using settings::GetSetting;
using settings::SaveSetting;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Reads the file as it stands on disk, past the settings functions. A file that cannot be opened
// gives an empty text.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(UserSettings, KeepsTheStoreUnderTheApplicationNameInTheTestFolder) {
  testsupport::TempSettings store;
  SaveSetting("File Locations", "GAMS Work", "Gams_WrkTI");
  EXPECT_EQ(settings::StoreFile(), (store.Folder() / "ZAZUVAd6TIMES" / "ZAZUVAd6TIMES.ini").string());
  EXPECT_NE(FileText(settings::StoreFile()).find("Gams_WrkTI"), std::string::npos) << "written at once";

  settings::SetApplicationName("ZAZUVAd6");  // another family keeps its own store
  EXPECT_EQ(GetSetting("File Locations", "GAMS Work", "Gams_WrkPRD"), "Gams_WrkPRD");
  settings::SetApplicationName("ZAZUVAd6TIMES");
  // The default differs from the saved value, so the answer can only come from the first store,
  // which the change of name left intact.
  EXPECT_EQ(GetSetting("File Locations", "GAMS Work", "x"), "Gams_WrkTI");
}

TEST(UserSettings, ValuesComeBackAsTheyWereSaved) {
  testsupport::TempSettings store;
  // Texts that a plain ini file could alter on the way: the empty one, quotes, a comma, a leading
  // at sign, a line break, accented letters and outer blanks.
  const std::string values[] = {"&H808080",   "&H00C0FFFF&", "True",          "",
                                "C:\\Models\\Demo.mdb", "a, b",   "@Variant(x)", "\"quoted\"",
                                "Café ünits", "line\nbreak",  " padded "};
  for (const std::string& value : values) {
    SaveSetting("Color", "Grid", value);
    // No value in the list equals the default, so an empty value that got lost would show up as
    // "default".
    EXPECT_EQ(GetSetting("Color", "Grid", "default"), value);
  }
  EXPECT_EQ(GetSetting("Color", "Browse", "&HC0C0C0"), "&HC0C0C0") << "absent key gives the default";
  EXPECT_EQ(GetSetting("No Such Section", "Grid", "d"), "d");
}

TEST(UserSettings, NamesIgnoreLetterCaseAndKeepTheirFirstSpelling) {
  testsupport::TempSettings store;
  SaveSetting("Run Model Option", "Auto Import", "True");
  EXPECT_EQ(GetSetting("RUN MODEL OPTION", "auto import", "False"), "True");

  SaveSetting("run model option", "AUTO IMPORT", "False");
  EXPECT_EQ(GetAllSettings("Run Model Option"), (Pairs{{"Auto Import", "False"}}));
  const std::string file = FileText(settings::StoreFile());
  // Blanks in a section name are written as %20. The later save in lower case changed the value
  // but neither renamed the section nor added a second one.
  EXPECT_NE(file.find("[Run%20Model%20Option]"), std::string::npos) << file;
  EXPECT_EQ(file.find("run%20model%20option"), std::string::npos) << file;

  DeleteSetting("RUN model OPTION", "auto IMPORT");
  EXPECT_EQ(GetSetting("Run Model Option", "Auto Import", "gone"), "gone");
}

TEST(UserSettings, DeletesOnlyWhatIsNamed) {
  testsupport::TempSettings store;
  SaveSetting("RecentFiles", "1", "/m/a.mdb");
  SaveSetting("RecentFiles", "2", "/m/b.mdb");
  SaveSetting("frmHome", "Left", "10");

  // An empty key or section name deletes nothing; it does not stand for the whole section or the
  // whole store.
  DeleteSetting("RecentFiles", "");
  DeleteSection("");
  EXPECT_EQ(GetAllSettings("recentfiles"), (Pairs{{"1", "/m/a.mdb"}, {"2", "/m/b.mdb"}}));
  EXPECT_EQ(GetSetting("frmHome", "Left"), "10");

  DeleteSection("RECENTFILES");
  EXPECT_TRUE(GetAllSettings("RecentFiles").empty());
  EXPECT_EQ(GetSetting("frmHome", "Left"), "10");
}

TEST(UserSettings, NoApplicationNameIsAProgrammingError) {
  testsupport::TempSettings store;
  settings::SetApplicationName("");
  EXPECT_THROW(GetSetting("Color", "Grid"), std::logic_error);
}

}  // namespace
