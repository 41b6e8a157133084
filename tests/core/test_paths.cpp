/*
 * Checks path texts, file and folder searches, the list of number ranges and the naming of
 * spreadsheet ranges. The path functions work on text alone and accept both separators, even mixed
 * in one path. The file tests run in a temporary folder filled anew for each test. Folder creation
 * also reads the folder names from the global program state and reports through a scripted prompt,
 * so both are set before the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/excel_range.h"
#include "core/paths.h"
#include "core/program_state.h"
#include "core/range_list.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using namespace modUtilities;

TEST(PathParts, BothSeparatorsAndTheLastSegment) {
  // Folder and file joined give the path again in each case. A trailing separator leaves the file
  // empty, but the last folder is still named. A colon splits after a drive letter, as in C:x.mdb,
  // but not inside a later segment such as a:b.mdb. The base name loses only the last extension,
  // so x.tar.gz gives x.tar.
  const struct {
    const char* path;
    const char* lastFolder;
    const char* folder;
    const char* file;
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

TEST(PathParts, ExtensionsComeFromTheLastSegment) {
  // The dot in My.Models belongs to a folder and must not be taken for the start of the extension.
  EXPECT_EQ(ChangeExtension(R"(C:\My.Models\x.mdb)", ".tmp"), R"(C:\My.Models\x.tmp)");
  EXPECT_EQ(ChangeExtension("/m/My.Models/x", ".bak"), "/m/My.Models/x.bak");
  EXPECT_EQ(ChangeExtension("x.y.mdb", ".bak"), "x.y.bak");
  // Blanks around the name are removed as well.
  EXPECT_EQ(RemoveExtension("  Units.unt "), "Units");
  EXPECT_EQ(RemoveExtension(R"(C:\My.Models\x.mdb)"), R"(C:\My.Models\x)");
  EXPECT_EQ(RemoveExtension(".mdb"), "");
  EXPECT_EQ(RemoveExtension("README"), "README");
}

TEST(PathParts, CombineAddsOneSeparator) {
  EXPECT_EQ(CombinePath("", "x.mdb"), "x.mdb");
  // A blank folder counts as none; adding a separator would turn the name into a path from the
  // root.
  EXPECT_EQ(CombinePath("  ", "x.mdb"), "x.mdb");
  EXPECT_EQ(CombinePath(R"(C:\Models\)", "x.mdb"), R"(C:\Models\x.mdb)");
  EXPECT_EQ(CombinePath("/m/Models/", "x.mdb"), "/m/Models/x.mdb");
  EXPECT_EQ(CombinePath("/m/Models", "x.mdb"), "/m/Models/x.mdb");
  EXPECT_EQ(NativePath(R"(Gams_WrkTI\Gamssave)"), "Gams_WrkTI/Gamssave");
}

class FileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(dir_.File("Models.d"));
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a test looks for them.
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
  // The pattern matches a.MTS and b.mts, since case is ignored. Two matches make the answer false,
  // although the first name is still handed out.
  EXPECT_FALSE(FindSingleFile(In("*.MTS"), found));
  EXPECT_EQ(found, "a.MTS");
  EXPECT_TRUE(FindSingleFile(In("m?del.*"), found));
  EXPECT_EQ(found, "model.mdb");
  // As on Windows, *.* also accepts a name without a dot.
  EXPECT_TRUE(FindSingleFile(In("not*.*"), found));
  EXPECT_EQ(found, "notes");
  // No match leaves the output untouched, which tells this false from the one for several matches.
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

TEST_F(FileSearch, GamsWorkAndSaveFoldersAreMadeOnceEach) {
  auto& state = core::State();
  state.GamsWorkFolder = "Gams_WrkTI";
  // The save folder lies inside the work folder and is written with a backslash, which must become
  // a native separator when the folder is made.
  state.GamsSaveFolder = R"(Gams_WrkTI\Gamssave)";
  ui::ScriptedPrompt prompt;
  // One answer for each of the two messages. The second call finds both folders and shows nothing,
  // so the count stays at 2.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  CreateGamsWorkAndSaveFolders(dir_.Path().string(), true);
  EXPECT_TRUE(FolderExists(In("Gams_WrkTI/Gamssave")));
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{
                                "Folder " + In("Gams_WrkTI") + " created for GAMS work files.",
                                "Folder " + In("Gams_WrkTI/Gamssave") + " created for GAMS save files.",
                            }));
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  CreateGamsWorkAndSaveFolders(dir_.Path().string(), true);
  EXPECT_EQ(prompt.Texts().size(), 2u);
}

TEST(RangeList, TouchingRangesMergeOthersAreInserted) {
  using Ranges = std::vector<std::pair<int, int>>;
  // Ranges touch when one ends at the number just before the other starts. 4-7 touches 1-3 and 8-9
  // and joins them into 1-9, while 4-5 touches only 1-3 and gives 1-5.
  const struct {
    Ranges list;
    int first, last;
    Ranges expected;
  } cases[] = {
      {{{1, 3}, {8, 9}}, 4, 7, {{1, 9}}},
      {{{1, 3}, {8, 9}}, 5, 6, {{1, 3}, {5, 6}, {8, 9}}},
      {{{1, 3}, {8, 9}}, 2, 5, {{1, 3}, {2, 5}, {8, 9}}},  // overlapping: not merged
      {{{1, 3}, {8, 9}}, 4, 5, {{1, 5}, {8, 9}}},
      {{{1, 3}, {8, 9}}, 10, 12, {{1, 3}, {8, 12}}},
      {{{1, 3}}, 1, 2, {{1, 3}, {1, 2}}},  // the same start goes after
      {{}, 5, 6, {{5, 6}}},
  };
  for (const auto& c : cases) {
    // The list is kept as two parallel vectors: the same index in both describes one range.
    std::vector<int> starts, ends;
    for (const auto& [s, e] : c.list) starts.push_back(s), ends.push_back(e);
    // Copies, because the function writes the resulting bounds back into its arguments.
    int first = c.first, last = c.last;
    AddRangeToRangeList(first, last, starts, ends);
    Ranges result;
    for (size_t i = 0; i < starts.size(); ++i) result.emplace_back(starts[i], ends[i]);
    EXPECT_EQ(result, c.expected) << c.first << "-" << c.last;
    // The bounds come back as those of the range that now holds the added one.
    EXPECT_TRUE(std::find(c.expected.begin(), c.expected.end(), std::pair{first, last}) != c.expected.end() &&
                first <= c.first && last >= c.last)
        << "bounds " << first << "-" << last;
  }
}

TEST(ExcelRange, ColumnLetters) {
  // Column letters count in 26s without a zero: Z is 26 and AA is 27, and 702 = 26 * 26 + 26 is
  // ZZ, so 703 needs a third letter.
  const std::pair<int, const char*> cases[] = {{1, "A"}, {2, "B"}, {26, "Z"}, {27, "AA"}, {52, "AZ"},
                                               {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
  for (const auto& [columns, letters] : cases)
    EXPECT_EQ(modCharts::GetExcelRangeForArray(3, columns), std::string("A1:") + letters + "3") << columns;
  EXPECT_EQ(modCharts::GetExcelRangeForArray(12345, 2), "A1:B12345");
  // No rows means no range, not one ending in row 0.
  EXPECT_EQ(modCharts::GetExcelRangeForArray(0, 2), "");
}

}  // namespace
