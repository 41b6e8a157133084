/*
 * Pins down how paths are split, changed and joined as strings, then how files and folders are
 * looked up on disk. The string tests compare literal paths, with backslashes, slashes or both,
 * against results written out in full. The lookup tests share a fixture that puts the same few
 * files and one folder into a temporary folder before each test, so their answers depend on
 * nothing else on the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/folders/paths.h"
#include "support/temp_dir.h"

namespace {

using namespace folders;

TEST(PathParts, BothSeparatorsAndTheLastSegment) {
  const struct {
    const char* path;
    // A closing separator is passed over here, so a path ending in "Gams_WrkTI\" still gives
    // "Gams_WrkTI", while its file and base are empty.
    const char* lastFolder;
    // Keeps its final separator, so that folder and file put together give the path again: "C:"
    // and "x.mdb" for "C:x.mdb". A colon further on does not split: "/data/a:b.mdb" has the file
    // "a:b.mdb".
    const char* folder;
    const char* file;
    // Cut at the last dot of the file name: "x.tar.gz" gives "x.tar".
    const char* base;
  } cases[] = {
      {R"(C:\Models\x.mdb)", "x.mdb", R"(C:\Models\)", "x.mdb", "x"},
      {"/home/m/Models/x.mdb", "x.mdb", "/home/m/Models/", "x.mdb", "x"},
      {R"(C:\My.Models\x.mdb)", "x.mdb", R"(C:\My.Models\)", "x.mdb", "x"},
      {R"(C:/Mixed\Models/x.tar.gz)", "x.tar.gz", R"(C:/Mixed\Models/)", "x.tar.gz", "x.tar"},
      {"C:x.mdb", "C:x.mdb", "C:", "x.mdb", "x"},
      {"x.mdb", "x.mdb", "", "x.mdb", "x"},
      {R"(C:\Models\Gams_WrkTI\)", "Gams_WrkTI", R"(C:\Models\Gams_WrkTI\)", "", ""},
      {"/data/Gams_WrkTI", "Gams_WrkTI", "/data/", "Gams_WrkTI", "Gams_WrkTI"},
      {"/data/a:b.mdb", "a:b.mdb", "/data/", "a:b.mdb", "a:b"},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetLastFolderName(c.path), c.lastFolder) << c.path;
    EXPECT_EQ(GetFolderOfPath(c.path), c.folder) << c.path;
    EXPECT_EQ(GetFileName(c.path), c.file) << c.path;
    EXPECT_EQ(GetFileBaseName(c.path), c.base) << c.path;
  }
}

TEST(PathParts, ABaseNameIsCutAtTheFirstDotOfTheLastSegment) {
  EXPECT_EQ(GetFileBaseNameToFirstDot(R"(C:\Models\utopia.2020.dd)"), "utopia");
  EXPECT_EQ(GetFileBaseNameToFirstDot("/m/My.Models/base.dd"), "base");
  EXPECT_EQ(GetFileBaseNameToFirstDot("/m/My.Models/README"), "README");
  // A leading dot is the first dot too, so nothing is left of the name.
  EXPECT_EQ(GetFileBaseNameToFirstDot("/m/.hidden"), "");
}

TEST(PathParts, OnlyTheFileNameIsLowerCased) {
  EXPECT_EQ(LowerCaseFileName("/Home/Me/Gams_WrkTI/gamssave/Run1.GDX"), "/Home/Me/Gams_WrkTI/gamssave/run1.gdx");
  EXPECT_EQ(LowerCaseFileName(R"(C:\Model\RUN1.g01)"), R"(C:\Model\run1.g01)");
  EXPECT_EQ(LowerCaseFileName("RUN1.GDX"), "run1.gdx");
}

TEST(PathParts, ExtensionsComeFromTheLastSegment) {
  EXPECT_EQ(ChangeExtension(R"(C:\My.Models\x.mdb)", ".tmp"), R"(C:\My.Models\x.tmp)");
  // With no extension to replace, the new one is appended; the dot in the folder's name must not
  // be taken for one.
  EXPECT_EQ(ChangeExtension("/m/My.Models/x", ".bak"), "/m/My.Models/x.bak");
  EXPECT_EQ(ChangeExtension("x.y.mdb", ".bak"), "x.y.bak");
  // Blanks around the name are trimmed along with the extension.
  EXPECT_EQ(RemoveExtension("  Units.unt "), "Units");
  EXPECT_EQ(RemoveExtension(R"(C:\My.Models\x.mdb)"), R"(C:\My.Models\x)");
  EXPECT_EQ(RemoveExtension(".mdb"), "");
  EXPECT_EQ(RemoveExtension("README"), "README");
}

TEST(PathParts, CombineAddsOneSeparator) {
  EXPECT_EQ(CombinePath("", "x.mdb"), "x.mdb");
  // A blank folder counts as none. A separator added here would turn the relative name into one at
  // the file system's root.
  EXPECT_EQ(CombinePath("  ", "x.mdb"), "x.mdb");
  EXPECT_EQ(CombinePath(R"(C:\Models\)", "x.mdb"), R"(C:\Models\x.mdb)");
  EXPECT_EQ(CombinePath("/m/Models/", "x.mdb"), "/m/Models/x.mdb");
  EXPECT_EQ(CombinePath("/m/Models", "x.mdb"), "/m/Models/x.mdb");
  EXPECT_EQ(FromStoredPath(R"(Gams_WrkTI\Gamssave)"), "Gams_WrkTI/Gamssave");
}

class FileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dot makes the folder's name look like a file's, so a test by name alone would give the
    // wrong answer.
    std::filesystem::create_directory(dir_.File("Models.d"));
    // Two extensions differ only in case, so a pattern that ignores case matches both; "notes" has
    // no dot at all. Each stream is a temporary and closes its file before the next one opens.
    for (const char* name : {"a.MTS", "b.mts", "model.mdb", "notes"}) std::ofstream(dir_.File(name)) << "x";
  }
  std::string In(const std::string& name) const { return dir_.File(name); }
  testsupport::TempDir dir_;
};

TEST_F(FileSearch, FilesAndPatterns) {
  EXPECT_TRUE(FileExists(In("model.mdb")));
  EXPECT_FALSE(FileExists(In("Models.d")));  // a folder is no file
  EXPECT_FALSE(FileExists(In("missing.mdb")));
  EXPECT_TRUE(FileExists(In("*.mts")));
  EXPECT_FALSE(FileExists(In("*.xls")));
  EXPECT_FALSE(FileExists(In("nofolder/*.mdb")));
  std::string windowsStyle = In("model.mdb");
  std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
  EXPECT_TRUE(FileExists(windowsStyle));

  std::string found;
  // Two files match, so the answer is false, yet the first name is still handed back.
  EXPECT_FALSE(FindSingleFile(In("*.MTS"), found));
  EXPECT_EQ(found, "a.MTS");
  EXPECT_TRUE(FindSingleFile(In("m?del.*"), found));
  EXPECT_EQ(found, "model.mdb");
  // "*.*" also takes a name without a dot, as Windows patterns do.
  EXPECT_TRUE(FindSingleFile(In("not*.*"), found));
  EXPECT_EQ(found, "notes");
  // A known value shows that a search without a match leaves the caller's string alone.
  found = "unchanged";
  EXPECT_FALSE(FindSingleFile(In("*.xls"), found));
  EXPECT_EQ(found, "unchanged");
}

TEST_F(FileSearch, AFolderTestAnswersForFoldersOnly) {
  EXPECT_TRUE(FolderExists(In("Models.d")));
  EXPECT_TRUE(FolderExists(In("Models.d") + "/"));
  EXPECT_FALSE(FolderExists(In("model.mdb")));
  EXPECT_FALSE(FolderExists(In("missing")));
  EXPECT_FALSE(FolderExists("  "));
}

}  // namespace
