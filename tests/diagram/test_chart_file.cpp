// The chart file: what it keeps, what Open refuses quietly, and the file errors with their answers.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "diagram/chart_file.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

using dao::Value;

// The cells mix empty ones, texts and numbers, among them a carriage return inside a heading, a
// fraction and a negative value, so comparing a reopened chart with this one checks types as well
// as contents.
const diagram::ChartDocument kFileChart{{"Coal", "Reference run", "Years", "Petajoules", 53},
                                    {{Value(), Value("BASE\r2005"), Value(2010.0)},
                                     {Value("ACT_BND"), Value(1.5), Value()},
                                     {Value("HIGH"), Value(), Value(-2.0)}}};

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on to open it.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each error is one the test did not expect.
int NoErrors(int number) {
  // The answer 2 gives the step up, where 0 would run it again, so an unexpected error fails the
  // test without repeating the step.
  ADD_FAILURE() << "file error " << number;
  return 2;
}

TEST(ChartFile, KeepsTheFivePropertiesAndTypedCells) {
  testsupport::TempDir dir;
  const std::string path = dir.File("coal.cht");
  // The path already holds other bytes, so the save has to replace a file and not merely create
  // one.
  WriteBytes(path, "an older chart");
  ASSERT_TRUE(diagram::SaveChartFile(path, kFileChart, NoErrors));
  EXPECT_EQ(diagram::OpenChartFile(path, NoErrors), kFileChart);
}

TEST(ChartFile, FilesOfOtherFormatsOrVersionsHoldNoChart) {
  std::string later = diagram::ChartFileText(kFileChart);
  // Both replacements are as long as what they replace, 12 and 11 characters, so nothing else in
  // the text moves. If the searched text were absent, find would give npos and replace would
  // throw, so the test could not pass on an unchanged chart.
  later.replace(later.find("\"version\": 1"), 12, "\"version\": 2");
  std::string otherFormat = diagram::ChartFileText(kFileChart);
  otherFormat.replace(otherFormat.find("ZorvelChart"), 11, "OtherChart!");
  // The explicit length 9 keeps the zero byte at the end, where a plain C string would stop. The
  // last text has the right format and version but no chart contents, which must be refused too.
  for (const std::string& bytes : {later, otherFormat, std::string(), std::string("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1\x00", 9),
                                   std::string("{\"format\": \"ZorvelChart\", \"version\": 1}")})
    EXPECT_FALSE(diagram::ReadChartFileText(bytes)) << bytes;
}

TEST(ChartFile, FileErrorsTellTheCauseAndAnswerWhatToDo) {
  const std::string eof = "This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the "
                          "end-of-file marker.";
  // The result is what the file steps act on: 0 runs the step again and 2 ends it. Number 68
  // stands twice because it alone offers a choice, Retry giving 0 and Cancel 2.
  struct Case {
    int number;
    std::string text;
    ui::Answer press;
    int result;
  } cases[] = {
      {52, "That filename is illegal.", ui::Answer::OK, 2},
      {64, "That filename is illegal.", ui::Answer::OK, 2},
      {54, "Can't open your file for that type of access.", ui::Answer::OK, 2},
      {55, "That file is already open.", ui::Answer::OK, 2},
      {57, "The disk is full.", ui::Answer::OK, 2},
      {62, eof, ui::Answer::OK, 2},
      {68, "That device appears to be unavailable.", ui::Answer::Retry, 0},
      {68, "That device appears to be unavailable.", ui::Answer::Cancel, 2},
      {71, "The disk is not ready.", ui::Answer::OK, 2},
      {76, "That path doesn't exist.", ui::Answer::OK, 2},
  };
  for (const Case& c : cases) {
    testsupport::StrictPrompt prompt;
    prompt.Press(c.press);
    EXPECT_EQ(diagram::FileErrors(prompt, c.number), c.result) << c.number;
    ASSERT_EQ(prompt.Messages().size(), 1u);
    const ui::Message& shown = prompt.Messages()[0];
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.title, "File Error");
    EXPECT_EQ(shown.icon, ui::Icon::Exclamation);
    EXPECT_EQ(shown.buttons, c.number == 68 ? ui::Buttons::RetryCancel : ui::Buttons::OK);
  }
  testsupport::StrictPrompt quiet;
  // A number without a text of its own answers 3, distinct from both retry and give up, and no
  // answer is queued for it.
  EXPECT_EQ(diagram::FileErrors(quiet, diagram::kOtherFileError), 3);
  EXPECT_EQ(diagram::FileErrorNumber(ENOSPC), 57);
}

TEST(ChartFile, AFailedStepRunsAgainOnlyWhenTheAnswerIsRetry) {
  testsupport::TempDir dir;
  const std::string missingFolder = dir.File("gone/coal.cht");
  std::vector<int> asked;
  // The number is recorded before the size is tested, so the first call sees size 1, creates the
  // folder and answers 0. The second attempt then succeeds and the list stays {76}; a further
  // error would answer 2 and show up as a second entry.
  const auto retryOnce = [&](int number) {
    asked.push_back(number);
    if (asked.size() == 1) std::filesystem::create_directory(dir.File("gone"));
    return asked.size() == 1 ? 0 : 2;
  };
  EXPECT_TRUE(diagram::SaveChartFile(missingFolder, kFileChart, retryOnce));
  EXPECT_EQ(asked, std::vector<int>({76}));
  EXPECT_EQ(diagram::OpenChartFile(missingFolder, NoErrors), kFileChart);

  asked.clear();
  // Here the folder exists and only the file is missing, which gives 76 as well. The answer 2 must
  // end the step after one call.
  EXPECT_FALSE(diagram::OpenChartFile(dir.File("none.cht"), [&](int number) {
    asked.push_back(number);
    return 2;
  }));
  EXPECT_EQ(asked, std::vector<int>({76}));
}

TEST(ChartFile, ASaveIntoAFolderWithoutWritePermissionTellsOfTheAccess) {
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir.File("locked"));
  chmod(dir.Path().c_str(), 0755);
  // Mode 0555 lets the folder be entered and listed but no file be created in it. Root is not held
  // back by these bits, hence the unprivileged run, and the 0755 above lets another user reach the
  // folder.
  chmod(dir.File("locked").c_str(), 0555);
  const std::string path = dir.File("locked/coal.cht");
  const int code = testsupport::ExitCodeOfUnprivileged([&] {
    ui::ScriptedPrompt prompt;
    prompt.Press(ui::Answer::OK);
    const bool saved =
        diagram::SaveChartFile(path, kFileChart, [&prompt](int number) { return diagram::FileErrors(prompt, number); });
    const bool told = prompt.Texts() == std::vector<std::string>({"Can't open your file for that type of access."});
    // Only an exit code comes back from the run, so both conditions are folded into it: 0 when the
    // save failed and the one expected message was told.
    return !saved && told ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
