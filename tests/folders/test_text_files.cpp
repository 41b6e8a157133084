// Text files as the program reads and writes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/folders/file_writer.h"
#include "platform/folders/text_files.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

TEST(TextFiles, ReadsUtf8OrWindows1252WithEitherLineEnd) {
  struct Case {
    // Bytes that are not valid UTF-8 are read as Windows-1252: C3 before "(" starts no valid
    // sequence, so it becomes the letter that UTF-8 writes as C3 83.
    std::string bytes;
    // The expected lines in UTF-8, without their line ends. A line end at the close of the text
    // starts no further line, so "a\n\nb\r\n" has three, and an empty file has none.
    std::vector<std::string_view> lines;
  } cases[] = {
      {"a\r\nb\nc", {"a", "b", "c"}},
      {"a\n\nb\r\n", {"a", "", "b"}},
      {"\xEF\xBB\xBFK\xC3\xB6ln\n", {"K\xC3\xB6ln"}},  // UTF-8 with its byte-order mark
      {"K\xF6ln \x80 \x93x\x94\r\n", {"K\xC3\xB6ln \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"}},  // Windows-1252
      {"\xC3(", {"\xC3\x83("}},  // a broken sequence is no UTF-8
      {"", {}},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    WriteFile(dir.Path() / "t.txt", c.bytes);
    std::string text;
    std::string error;
    ASSERT_TRUE(folders::ReadTextFile(dir.File("t.txt"), text, error)) << error;
    EXPECT_EQ(folders::SplitLines(text), c.lines) << c.bytes;
  }
}

TEST(TextFiles, AFileThatCannotBeReadOrWrittenGivesTheReason) {
  testsupport::TempDir dir;
  std::string text;
  std::string error;
  EXPECT_FALSE(folders::ReadTextFile(dir.File("missing.txt"), text, error));
  EXPECT_FALSE(error.empty());
  // Cleared so that the message of the failed read cannot pass for that of the failed write.
  error.clear();
  EXPECT_FALSE(folders::WriteWholeFile(dir.File("no folder/out.txt"), "x", error));
  EXPECT_FALSE(error.empty());
}

TEST(TextFiles, AWholeWriteReplacesTheFileAndLeavesNothingBeside) {
  testsupport::TempDir dir;
  // Longer than the new text, so that a write over the old bytes without cutting the file would
  // leave a tail.
  WriteFile(dir.Path() / "out.txt", "an older and longer text\n");
  std::string error;
  ASSERT_TRUE(folders::WriteWholeFile(dir.File("out.txt"), "new\n", error)) << error;
  EXPECT_EQ(ReadFile(dir.Path() / "out.txt"), "new\n");
  // The exact listing also catches a temporary file left behind.
  EXPECT_EQ(testsupport::FilesIn(dir.Path()), std::set<std::string>{"out.txt"});
}

TEST(TextFiles, AWriteCutShortLeavesTheOlderFile) {
  testsupport::TempDir dir;
  WriteFile(dir.Path() / "out.txt", "older\n");
  std::string error;
  {
    // The text of 29 characters goes past the limit of 8, so the write fails. The scope lifts the
    // limit before the results are read.
    testsupport::FileSizeLimit limit(8);
    EXPECT_FALSE(folders::WriteWholeFile(dir.File("out.txt"), "a text longer than the limit\n", error));
  }
  EXPECT_FALSE(error.empty());
  // The older content must survive whole, which a write straight into the file would not achieve.
  EXPECT_EQ(ReadFile(dir.Path() / "out.txt"), "older\n");
  EXPECT_EQ(testsupport::FilesIn(dir.Path()), std::set<std::string>{"out.txt"});
}

}  // namespace
