/*
 * Tries filewrites::WritingRoads on two trees. The real one, found through ZORVEL_SOURCE_DIR, must
 * agree with the list file in both directions; a small one made in a temporary folder holds one
 * sample of code for each case, so that a change to the patterns or to the comment and string
 * handling shows up as a missing or an extra entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "build_check_testing.h"
#include "file_writes_check.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The list names the files that still write on their own; it only shrinks: a new road fails here,
// and one that has gone must leave the list.
TEST(FileWrites, OnlyTheListedFilesWriteOtherThanThroughTheWriter) {
  const fs::path listFile = buildcheck::SourceDir() / "tests" / "build" / "file_writes.txt";
  // Checked first because a wrong folder would otherwise pass: missing src and tools folders give
  // no roads, a missing list reads as empty, and two empty sets agree.
  ASSERT_TRUE(fs::exists(buildcheck::SourceDir() / "src" / "platform" / "folders" / "file_writer.h") &&
              fs::exists(listFile))
      << "no source tree under " << buildcheck::SourceDir();
  buildcheck::ExpectListed(filewrites::WritingRoads(buildcheck::SourceDir()), listFile,
                           "writes a file on its own: write it through folders::FileWriter or "
                           "folders::WriteWholeFile (platform/folders/file_writer.h)");
}

TEST(FileWrites, EveryWayOfOpeningAFileForWritingIsFoundAndReadingAndCommentsAreNot) {
  testsupport::TempDir root;
  fs::create_directories(root.Path() / "src" / "runs");
  fs::create_directories(root.Path() / "tools" / "zotgen");
  fs::create_directories(root.Path() / "src" / "platform" / "dao");
  // Seven lines, seven entries: the mode "ab" counts for its "a", and O_WRONLY with O_CREAT on one
  // line is still a single road.
  testsupport::WriteFile(root.Path() / "src" / "runs" / "writes.cpp",
                         "std::ofstream out(path, std::ios::binary);\n"
                         "std::FILE* log = std::fopen(path.c_str(), \"ab\");\n"
                         "QSaveFile file(name);\n"
                         "if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;\n"
                         "const int fd = ::open(path, O_WRONLY | O_CREAT, 0644);\n"
                         "fs::copy_file(from, to, fs::copy_options::overwrite_existing);\n"
                         "lxw_workbook* book = workbook_new(path.c_str());\n");
  // None of this may be found. The mode "rb" holds no "w", "a" or "+", the block comment must stay
  // open across its line break to hide O_WRONLY, and the names in the message vanish with the
  // string's text.
  testsupport::WriteFile(root.Path() / "tools" / "zotgen" / "reads.cpp",
                         "std::ifstream in(path);\n"
                         "std::FILE* file = std::fopen(path.c_str(), \"rb\");\n"
                         "QFile file(name); file.open(QIODevice::ReadOnly);\n"
                         "// std::ofstream in a comment\n"
                         "/* QSaveFile in a block\n"
                         "   that goes on: O_WRONLY */\n"
                         "Say(\"std::ofstream or O_CREAT in a message\");\n");
  // Opens for writing, but lies under src/platform/dao/, which is excepted.
  testsupport::WriteFile(root.Path() / "src" / "platform" / "dao" / "journal.cpp",
                         "const int fd = ::open(path, O_RDWR | O_CREAT, 0644);\n");
  // An ofstream without a variable name counts too.
  testsupport::WriteFile(root.Path() / "tools" / "zotgen" / "plants.cpp", "  std::ofstream(path) << text;\n");
  // TemporaryPath() among the arguments keeps this workbook out of the result.
  testsupport::WriteFile(root.Path() / "tools" / "zotgen" / "through.cpp",
                         "book = workbook_new_opt(file.TemporaryPath().c_str(), &options);\n");
  EXPECT_EQ(filewrites::WritingRoads(root.Path()),
            (std::set<std::string>{"src/runs/writes.cpp: QSaveFile", "src/runs/writes.cpp: a device opened for writing",
                                   "src/runs/writes.cpp: a workbook made by the xlsx library",
                                   "src/runs/writes.cpp: copy_file", "src/runs/writes.cpp: fopen for writing",
                                   "src/runs/writes.cpp: open for writing", "src/runs/writes.cpp: std::ofstream",
                                   "tools/zotgen/plants.cpp: std::ofstream"}));
}

}  // namespace
