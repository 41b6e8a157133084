/*
 * Checks how folder settings stored in tblUniversal turn into the folder names in settings and
 * into folders on disk. A test arranges rows with Store, runs Load and then SetFileLocations, and
 * compares the settings with what Stored reads back. Where a test goes round again on the same
 * open model, it closes the recordsets first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/file_locations.h"
#include "database/universal_settings.h"
#include "open_globals_test.h"

namespace {

using dao::Value;
namespace fs = std::filesystem;

class FileLocations : public coretest::OpenGlobalsTest {
 protected:
  void SetFileLocations() { basGlob::SetFileLocations(prompt, TheModel(), settings, true); }
  Value Stored(const char* key) { return Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = ?", {Value(key)}); }
  // Deleting first lets a second Store of a key replace its value instead of adding another row.
  // The key is spliced into the SQL, so it must hold no quote; the value is bound and may hold
  // anything.
  void Store(const char* key, const std::string& value) {
    Exec({"DELETE FROM tblUniversal WHERE [Key] = '" + std::string(key) + "'"});
    Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES (?, ?)", {Value(key), Value(value)});
  }
};

TEST_F(FileLocations, MissingKeysAreWrittenAsDefaultFoldersUnderTheProgramFolder) {
  Load();
  SetFileLocations();
  EXPECT_EQ(settings.GamsSourceFolder, "Gams_SrcTI");
  EXPECT_EQ(settings.GamsWorkFolder, "Gams_WrkTI");
  EXPECT_EQ(settings.GamsSaveFolder, "Gams_WrkTI/gamssave");
  EXPECT_EQ(settings.WorkFolder, "Zor_WrkTI");
  EXPECT_EQ(settings.DatabasesFolder, "Zorvel_Databases");
  EXPECT_EQ(Stored("GamsWorkPath"), Value(ProgramPath("Gams_WrkTI").string()));
  EXPECT_EQ(Stored("ZorvelMDBPath"), Value(ProgramPath("Zorvel_Databases").string()));
  EXPECT_EQ(Stored("GamsCodeVersion"), Value("STD-TIMES"));
  EXPECT_TRUE(fs::is_directory(ProgramPath("Gams_WrkTI/gamssave")));
  EXPECT_FALSE(settings.SageModelAvailable);
}

TEST_F(FileLocations, AnExistingStoredFolderGivesOnlyItsLastNameAndStaysAsStored) {
  testsupport::TempDir elsewhere;
  fs::create_directories(elsewhere.Path() / "Models" / "MyWork");
  const std::string base = elsewhere.Path().string();
  OpenModel();
  struct Case {
    std::string stored;
    std::string folder;  // the folder name that results
    bool rewritten;
  };
  // A trailing backslash must not give an empty last name, so both spellings yield MyWork. The
  // third folder does not exist: the name falls back to Zor_WrkTI and the row is rewritten.
  for (const Case& c :
       {Case{base + "/Models/MyWork", "MyWork", false}, Case{base + "\\Models\\MyWork\\", "MyWork", false},
        Case{"C:\\Gone\\OldWork", "Zor_WrkTI", true}}) {
    Store("ZorvelWorkPath", c.stored);
    Load();
    SetFileLocations();
    EXPECT_EQ(settings.WorkFolder, c.folder) << c.stored;
    EXPECT_EQ(Stored("ZorvelWorkPath"), Value(c.rewritten ? ProgramPath("Zor_WrkTI").string() : c.stored)) << c.stored;
    basGlob::CloseRecordsets(TheModel());
  }
}

TEST_F(FileLocations, TheSageVariantIsDroppedFromTheDefaultModelOnlyWithoutAnMtsFile) {
  OpenModel();
  Store("DefaultModel", "STD-TIMES-SAGE");
  Store("GamsCodeVersion", "R-MARKAL");
  Load();
  SetFileLocations();
  EXPECT_EQ(Stored("DefaultModel"), Value("STD-TIMES"));
  EXPECT_EQ(Stored("GamsCodeVersion"), Value("STD-TIMES"));
  basGlob::CloseRecordsets(TheModel());

  Store("DefaultModel", "STD-TIMES-SAGE");
  fs::create_directories(ProgramPath("Gams_SrcTI"));
  // This one file turns SageModelAvailable on, so the value cut to STD-TIMES above now survives.
  std::ofstream(ProgramPath("Gams_SrcTI/stochastic.mts")) << "*\n";
  Load();
  SetFileLocations();
  EXPECT_TRUE(settings.SageModelAvailable);
  EXPECT_EQ(Stored("DefaultModel"), Value("STD-TIMES-SAGE"));
}

}  // namespace
