// The relay files that hand a run's arguments to the GAMS-side script: the Windows relay as it
// always was, and beside it the sh relay that the run starter starts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/launcher/shell_word.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "runs/relay_files.h"
#include "support/files.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace fs = std::filesystem;

namespace {

using launcher::ShellWord;
using modRunModelUtils::RelayRun;
using testsupport::ReadFile;
using testsupport::WriteFile;

TEST(WindowsRelay, TheCommandFileOfASingleRunAsItAlwaysWas) {
  const std::string source = modRunModelUtils::WindowsFolderText("C:\\Model", "Gams_SrcTI");
  // The forward slash inside the folder setting must come out as a backslash, while the letters of
  // the folder keep their case.
  const std::string saveFolder = modRunModelUtils::WindowsFolderText("C:\\Model", "Gams_WrkTI/Gamssave");
  // The blank after the run name is dropped and the whole path is put in lower case, which gives
  // c:\model\gams_wrkti\gamssave\run1.gdx.
  const std::string saveFile = modRunModelUtils::WindowsSaveFileText(saveFolder, "RUN1 ", "gdx");
  // The last argument asks for the closing @exit line. Line ends are CR LF, as the Windows command
  // processor expects them.
  EXPECT_EQ(modRunModelUtils::ZorRunBatfileText(
                source, "ZOR_RUN.CMD", source + " START RUN1 " + saveFolder + " " + saveFile + " '' ''", true),
            "@echo off\r\n"
            "CALL C:\\Model\\Gams_SrcTI\\ZOR_RUN.CMD C:\\Model\\Gams_SrcTI START RUN1 C:\\Model\\Gams_WrkTI\\Gamssave "
            "c:\\model\\gams_wrkti\\gamssave\\run1.gdx '' ''\r\n"
            "@exit\r\n");
}

// Writes relays into a temporary folder tree and compares them with texts built from the same
// program folder. A test changes settings or the run first, then calls Write and reads the files
// back.
class RelayFiles : public ::testing::Test {
 protected:
  static std::string Program() { return modRunModelUtils::WindowsProgramFolderText(); }
  static std::string SourceText() { return Program() + "\\Gams_SrcTI"; }
  // The expected text spells the folders out instead of taking them from the settings, so a wrong
  // conversion in SingleRun cannot hide in both sides of a comparison.
  static std::string SaveText() { return Program() + "\\Gams_WrkTI\\gamssave"; }

  // A single run as the run launch hands it over.
  RelayRun SingleRun(const std::string& name, bool stochastic = false) const {
    // The extensions follow the run mode in the settings, so a test that switches RunModeIsBat
    // must do so before it calls SingleRun.
    const modRunModelUtils::RunModeFileExtensions extensions = modRunModelUtils::RunModeExtensions(settings);
    RelayRun run;
    run.relayFileName = "ZORRUN." + extensions.RelayFileExtension;
    run.stochastic = stochastic;
    run.runName = name;
    run.regions = {"REGION1"};
    run.sourcePath = modRunModelUtils::WindowsFolderText(Program(), settings.GamsSourceFolder);
    run.saveFolder = modRunModelUtils::WindowsFolderText(Program(), settings.GamsSaveFolder);
    run.saveFile = modRunModelUtils::WindowsSaveFileText(run.saveFolder, name, extensions.BasisFileExtension);
    return run;
  }
  // Expects success and returns the path of the sh relay. The checks are EXPECT and not ASSERT,
  // since an ASSERT of GoogleTest cannot stand in a function that returns a value.
  std::string Write(const RelayRun& run) {
    std::string error, shellRelay;
    EXPECT_TRUE(modRunModelUtils::CreateRunBatchFiles(prompt, settings, run, error, shellRelay, {}));
    EXPECT_EQ(error, "");
    return shellRelay;
  }

  // Must be declared before settings, which is initialised from it; members are initialised in the
  // order of their declaration.
  testsupport::RunRoot root;
  core::Settings settings = root.FolderSettings();
  testsupport::StrictPrompt prompt;
};

TEST_F(RelayFiles, TheWindowsRelayByRunModeModelAndName) {
  struct Case {
    const char* name;
    bool bat;
    bool stochastic;
    std::string runName;
    std::string callTail;  // the CALL line after the source path
  };
  // The save folder appears twice in a call: as it is spelled for the folder argument, and in
  // lower case as the start of the save file's path.
  const std::string save = SaveText(), lowerSave = modUtilities::LowerCase(SaveText());
  const Case cases[] = {
      {"CMD", false, false, "RUN1", "\\ZOR_RUN.CMD " + SourceText() + " START RUN1 " + save + " " + lowerSave +
                                        "\\run1.gdx '' ''"},
      {"CMD, stochastic", false, true, "RUN1", "\\ZOR_RUN.CMD " + SourceText() + " START RUN1 " + save + " " +
                                                   lowerSave + "\\run1.gdx '' STOCH"},
      {"BAT: the empty restart file after a blank", true, false, "RUN1", "\\ZOR_RUN.BAT " + SourceText() +
                                                                             " START RUN1 " + save + " " + lowerSave +
                                                                             "\\run1.g01 "},
      {"the run name keeps its letters", false, false, "Run1", "\\ZOR_RUN.CMD " + SourceText() + " START Run1 " +
                                                                   save + " " + lowerSave + "\\run1.gdx '' ''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before SingleRun, which picks the extensions by it: gdx for CMD and g01 for BAT.
    settings.RunFiles.RunModeIsBat = c.bat;
    const RelayRun run = SingleRun(c.runName, c.stochastic);
    const std::string shellRelay = Write(run);
    EXPECT_EQ(ReadFile(root.GamsWork() / run.relayFileName),
              "@echo off\r\nCALL " + SourceText() + c.callTail + "\r\n@exit\r\n");
    // The sh relay has the same name in both modes; only the extension of the Windows relay
    // changes.
    EXPECT_EQ(shellRelay, (root.GamsWork() / "ZORRUN.sh").string());
    const std::string shellText = ReadFile(shellRelay);
    // The run name keeps its letters while the save file is put in lower case: Run1 is passed as
    // 'Run1' beside a path that ends in /run1.gdx.
    EXPECT_NE(shellText.find(" " + ShellWord(c.runName) + " "), std::string::npos) << shellText;
    // The sh relay passes the restart file and the stochastic word as two quoted words in both
    // modes, even when they are empty, whereas the Windows BAT call ends in a blank after the save
    // file.
    EXPECT_NE(shellText.find(std::string("/run1.") + (c.bat ? "g01" : "gdx") + "' '' '" +
                             (c.stochastic ? "STOCH" : "") + "'\nexit $?\n"),
              std::string::npos)
        << shellText;
  }
}

TEST_F(RelayFiles, ABatchRunsRelaysHaveNoExitAndReplaceOlderFiles) {
  // The older files are far longer than the new relays, so a write that did not cut them off would
  // leave a tail of x and fail the comparisons below.
  WriteFile(root.GamsWork() / "ZORRUN12.CMD", std::string(5000, 'x'));
  WriteFile(root.GamsWork() / "ZORRUN12.sh", std::string(5000, 'x'));
  RelayRun run = SingleRun("RUN1");
  run.batchNumber = "12";
  run.relayFileName = "ZORRUN12.CMD";
  // This path reaches the sh relay only; the Windows relay is expected to keep '' in that place.
  run.restartFile = "c:\\restart\\base.gdx";
  // Drops the last line of both relays: @exit in the Windows file and exit $? in the sh file.
  run.exitLine = false;
  const std::string shellRelay = Write(run);
  EXPECT_EQ(ReadFile(root.GamsWork() / "ZORRUN12.CMD"),
            "@echo off\r\nCALL " + SourceText() + "\\ZOR_RUN.CMD " + SourceText() + " START RUN1 " + SaveText() + " " +
                modUtilities::LowerCase(SaveText()) + "\\run1.gdx '' ''\r\n");
  const std::string save = root.GamsSave().string();
  // Compared from 'START' to the end of the file, which leaves out the lines before it but would
  // still show an exit line or remains of the older file.
  EXPECT_EQ(ReadFile(shellRelay).substr(ReadFile(shellRelay).find(" 'START'")),
            " 'START' 'RUN1' " + ShellWord(save) + " " + ShellWord(save + "/run1.gdx") + " 'c:\\restart\\base.gdx' ''\n");
  EXPECT_EQ(shellRelay, (root.GamsWork() / "ZORRUN12.sh").string());
}

TEST_F(RelayFiles, AFolderThatCannotBeWrittenIsTold) {
  // A plain file stands where the work folder should be, so no relay can be created below it.
  WriteFile(root.Root() / "NotAFolder", "a file");
  settings.GamsWorkFolder = "NotAFolder";
  prompt.Press(ui::Answer::OK);
  std::string error, shellRelay;
  EXPECT_FALSE(modRunModelUtils::CreateRunBatchFiles(prompt, settings, SingleRun("RUN1"), error, shellRelay, {}));
  // The error text starts with a blank and "because", so that it can be joined to the sentence of
  // a caller. The prompt gets a message of its own, with the error number 75.
  EXPECT_EQ(error, " because unable to create batch/command file ZORRUN.CMD needed for running model!");
  EXPECT_EQ(shellRelay, "");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Error in modRunModelUtils::CreateZorRunBatfile: 75 ", 0), 0u)
      << prompt.Messages()[0].text;
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.BeepCount(), 1);
}

// A multi-region run is refused with the names of the two files it would need, the batch number 3
// set before the extension. No answer is queued, and no relay of a single run may appear in its
// stead.
TEST_F(RelayFiles, TheOtherFamilysMultiRegionRunIsNotProvided) {
  RelayRun run = SingleRun("RUN1");
  run.multiRegion = true;
  run.batchNumber = "3";
  std::string error, shellRelay;
  EXPECT_FALSE(modRunModelUtils::CreateRunBatchFiles(prompt, settings, run, error, shellRelay, {}));
  EXPECT_EQ(error,
            " because unable to create batch/command files ZORREG_MG3.CMD and ZORREG_RW3.CMD needed for running "
            "model!");
  EXPECT_FALSE(fs::exists(root.GamsWork() / "ZORRUN.CMD"));
}

TEST(ShellRelay, QuotesAnAwkwardRootAndRunsTheStandInThroughTheRunStarter) {
  testsupport::TempSettings userSettings;
  // The apostrophe, the blank and the dollar sign each break a path that is not quoted for the
  // shell.
  testsupport::RunRoot root("it's a $root");
  const core::Settings settings = root.FolderSettings();
  testsupport::StrictPrompt prompt;
  // The source path and the save folder stay unset, yet the sh relay below names both: it takes
  // its folders from the settings and not from the Windows texts of the run.
  RelayRun run;
  run.relayFileName = "ZORRUN.CMD";
  run.runName = "RUN1";
  run.saveFile = modRunModelUtils::WindowsSaveFileText(
      modRunModelUtils::WindowsFolderText(modRunModelUtils::WindowsProgramFolderText(), settings.GamsSaveFolder),
      "RUN1", "gdx");
  std::string error, shellRelay;
  ASSERT_TRUE(modRunModelUtils::CreateRunBatchFiles(prompt, settings, run, error, shellRelay, {}));

  const std::string source = root.GamsSource().string(), save = root.GamsSave().string();
  // The relay goes to the work folder first and stops with 1 if it cannot. Its last line hands on
  // the exit code of the script it called.
  EXPECT_EQ(ReadFile(shellRelay), "#!/bin/sh\ncd " + ShellWord(root.GamsWork().string()) + " || exit 1\n/bin/sh " +
                                      ShellWord(source + "/ZOR_RUN.sh") + " " + ShellWord(source) + " 'START' 'RUN1' " +
                                      ShellWord(save) + " " + ShellWord(save + "/run1.gdx") + " '' ''\nexit $?\n");
  // With -n the shell only parses the relay, so a quoting error shows here before the relay is
  // started.
  EXPECT_EQ(std::system(("/bin/sh -n " + ShellWord(shellRelay)).c_str()), 0);

  WriteFile(root.GamsWork() / "RUN1.GEN", "$TITLE RUN1\r\n$INCLUDE BASE+REGION1.DD\r\n");
  WriteFile(root.GamsWork() / "BASE+REGION1.DD", "* data\r\n");
  launcher::QtRunStarter starter;
  // The start folder is not the one the relay works in; the files awaited below appear in the GAMS
  // work folder because of the relay's own cd.
  const launcher::RunStart started = starter.Start(shellRelay, root.Work().string());
  ASSERT_TRUE(started.Ok()) << started.error;
  testsupport::RunGroup group(started.pid);
  // The end file is awaited first and the end of the processes after it, so the record of the call
  // is read only when nothing is left to write to it.
  ASSERT_TRUE(testsupport::WaitForFile(root.GamsWork() / "END_GAMS"));
  EXPECT_TRUE(group.WaitUntilEnded());
  // These are the words as the called script received them. The two empty ones must arrive as
  // words of their own, or the number of arguments would shift.
  EXPECT_EQ(ReadFile(root.GamsWork() / "ZOR_RUN.calls"),
            ShellWord(source) + " 'START' 'RUN1' " + ShellWord(save) + " " + ShellWord(save + "/run1.gdx") + " '' ''\n");
}

}  // namespace
