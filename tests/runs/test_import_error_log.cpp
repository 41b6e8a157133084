// The error file: written whole with LF line ends, and a file that cannot be written can be given up.

#include <gtest/gtest.h>

#include <filesystem>

#include "runs/import_error_log.h"
#include "support/files.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"

namespace {

TEST(ImportErrorLog, AFileThatCannotBeWrittenIsRetriedUntilGivenUp) {
  testsupport::TempDir dir;
  testsupport::StrictPrompt prompt;
  const std::filesystem::path blocked = dir.Path() / "C1.ERR";
  std::filesystem::create_directories(blocked / "inside");  // a folder of the name, which no rename replaces
  prompt.Press(ui::Answer::Retry).Press(ui::Answer::Cancel);
  EXPECT_FALSE(runs::WriteImportErrorLog(prompt, blocked.string(), "reason\nLine: x\n", {}));
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with("Error creating the error log : 75 Path/File access error (" +
                                                    blocked.string()));
  EXPECT_EQ(prompt.Messages()[1].icon, ui::Icon::Critical);
  EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));

  const std::filesystem::path file = dir.Path() / "C2.ERR";
  testsupport::WriteFile(file, "older");
  EXPECT_TRUE(runs::WriteImportErrorLog(prompt, file.string(), "reason\nLine: x\n", {}));
  EXPECT_EQ(testsupport::ReadFile(file), "reason\nLine: x\n\n");
}

}  // namespace
