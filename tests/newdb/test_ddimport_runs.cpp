// The two runs of the data dictionary import as the import dialog starts them: the work files made
// by the extraction routines, a relay in the work folder started through the run starter, the
// script of the GAMS source folder, and the installed helper it finds through ZORVEL_INSTALL.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/gams_source_files.h"
#include "newdb/dd_text_extraction.h"
#include "platform/folders/program_folders.h"
#include "platform/launcher/shell_word.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/run_root.h"
#include "support/temp_dir.h"
#include "support/temp_settings.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

fs::path DemoModel() { return fs::path(testsupport::SourceFolder()) / ".." / "shared" / "data" / "dd" / "DemoS_004"; }

class DdImportRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    folders::PublishInstallFolder();
    core::CopyGamsSourceFiles(root_.GamsSource().string());
  }

  // Writes the relay of a run (as the dialog's relay calls the script, with the arguments as shell
  // words), starts it in the work folder and waits for the run's marker.
  void RunScript(const std::string& relayName, const std::string& script, const std::vector<std::string>& arguments,
                 const std::string& marker) {
    std::string call = "/bin/sh " + launcher::ShellWord((root_.GamsSource() / script).string());
    for (const std::string& argument : arguments) call += " " + launcher::ShellWord(argument);
    const fs::path relay = root_.Work() / relayName;
    WriteFile(relay, "#!/bin/sh\n" + call + "\n");
    launcher::QtRunStarter starter;
    const launcher::RunStart run = starter.Start(relay.string(), root_.Work().string());
    ASSERT_TRUE(run.Ok()) << run.error;
    testsupport::RunGroup group(run.pid);
    ASSERT_TRUE(testsupport::WaitForFile(root_.Work() / marker, std::chrono::seconds(60)))
        << ReadFile(root_.Work() / launcher::kRunConsoleLog);
    EXPECT_TRUE(group.WaitUntilEnded());
  }

  // True when the marker was written after every other file of the list.
  bool WrittenLast(const std::string& marker, const std::vector<std::string>& files) const {
    const auto markerTime = fs::last_write_time(root_.Work() / marker);
    for (const std::string& file : files)
      if (!fs::exists(root_.Work() / file) || fs::last_write_time(root_.Work() / file) > markerTime) return false;
    return true;
  }

  std::string Read(const std::string& set, bool isSet, const std::string& file) const {
    std::string error;
    const std::string text = newdb::GetStringFromFile(root_.Work().string(), isSet, set, file, error);
    EXPECT_EQ(error, "") << file;
    return text;
  }

  testsupport::TempSettings settings_;
  testsupport::RunRoot root_;
  testsupport::TempDir files_;
};

TEST_F(DdImportRuns, RunOneAndADenseRunTwoThroughTheRelayAndTheRunStarter) {
  if (!fs::exists(DemoModel())) GTEST_SKIP() << "The demonstration model is not at " << DemoModel();
  const std::string dd = (DemoModel() / "base.dd").string();
  const fs::path runFile = files_.Path() / "demo.run";
  WriteFile(runFile, ReadFile(DemoModel() / "ts.dd") + ReadFile(DemoModel() / "milestonyr.dd") +
                         ReadFile(DemoModel() / "syssettings.dd"));
  const std::string work = root_.Work().string();
  std::string message;
  ASSERT_TRUE(newdb::ExtractSetToWorkFile(work, dd, "DATAYEAR", message)) << message;
  ASSERT_TRUE(newdb::ExtractSetToWorkFile(work, runFile.string(), "ALL_TS", message)) << message;
  ASSERT_TRUE(newdb::ExtractSetToWorkFile(work, runFile.string(), "MILESTONYR", message)) << message;
  ASSERT_TRUE(newdb::ExtractParameterToWorkFile(work, runFile.string(), "G_DYEAR", message)) << message;
  const std::string source = root_.GamsSource().string();
  const std::string ddFolder = DemoModel().string() + "/";

  RunScript("ZORIMPDD1.sh", core::kImportDDScript1, {dd, source, ddFolder}, "END_IMPDD1.TXT");
  EXPECT_TRUE(WrittenLast("END_IMPDD1.TXT",
                          {"MAXITEMLEN.TXT", "DATAYEAR.TXT", "MILESTONYR.TXT", "DDCHECK.TXT", "RUNIMPDD1.LST"}));
  EXPECT_EQ(Read("MAXITEMLEN", false, "MAXITEMLEN.TXT"), "10");
  EXPECT_EQ(Read("DATAYEAR", true, "DATAYEAR.TXT"), "2005,2006,2010,2015,2020,2025,2030,2035");
  EXPECT_EQ(Read("MILESTONYR", true, "MILESTONYR.TXT"), "2005,2006,2010,2015,2020");
  EXPECT_EQ(ReadFile(root_.Work() / "DDCHECK.TXT"), "MONEY\tMEURO05\nCURRENCY\tMEURO05\t43\n");
  EXPECT_TRUE(ReadFile(root_.Work() / "RUNIMPDD1.LST")
                  .starts_with("Import TIMES GAMS DD run 1\nArgument 1: " + dd + "\nArgument 2: " + source + "\n"));

  RunScript("ZORIMPDD2.sh", core::kImportDDScript2, {dd, "DEMO", "YES", "NO", "12", source, ddFolder},
            "END_IMPDD2.TXT");
  EXPECT_TRUE(WrittenLast("END_IMPDD2.TXT", {"DEMO.IMP", "DEMO.UNT", "RUNIMPDD2.LST"}));
  const std::string imp = ReadFile(root_.Work() / "DEMO.IMP");
  EXPECT_NE(imp.find("\nScenario:\tBASE\t"), std::string::npos);
  EXPECT_NE(imp.find("\nTime Periods:\t0\t2005\t2006\t2010\t2015\t2020\n"), std::string::npos);
  // COM_PROJ of TPSELC in 2010 is 10954.609436539; residual capacities after 2020 are at no milestone year.
  EXPECT_NE(imp.find("\nCOM_PROJ\t-\tTPSELC\t-\t-\t-\t-\t\t"), std::string::npos);
  EXPECT_NE(imp.find("\t10954.6094365\t"), std::string::npos);
  EXPECT_EQ(imp.find("10954.609436539"), std::string::npos);
  const std::string listing = ReadFile(root_.Work() / "RUNIMPDD2.LST");
  EXPECT_TRUE(listing.starts_with("Import TIMES GAMS DD run 2\nArgument 1: " + dd +
                                  "\nArgument 2: DEMO\n"
                                  "Argument 3: YES\nArgument 4: NO\nArgument 5: 12\n"))
      << listing;
  EXPECT_NE(listing.find("\nNOT HELD\tPRC_RESID\t5\tvalues at years that are not milestone years (dense import)\n"),
            std::string::npos)
      << listing;
  EXPECT_TRUE(ReadFile(root_.Work() / "DEMO.UNT").starts_with("*** UNIT COMPONENTS ***\n*** UNITS ***\n"));
}

// A failed run puts none of its files in the work folder, and removes none that is there: the
// dialog removes an earlier run's success file before it starts a run, so that no failure is taken
// for success.
TEST_F(DdImportRuns, ARunOverASyntaxErrorListsTheLineAndLeavesNoSuccessFile) {
  const fs::path dd = files_.Path() / "bad.dd";
  WriteFile(dd, "SET ALL_REG / 'R1' /;\nSET DATAYEAR / 2005 /;\nALIAS (REG, R);\n");
  WriteFile(root_.Work() / "MILESTONYR.ZOR", "SET MILESTONYR / 2005 /;\n");
  WriteFile(root_.Work() / "MAXITEMLEN.TXT", "MAXITEMLEN=12;\n");  // a file the run did not make

  RunScript("ZORIMPDD1.sh", core::kImportDDScript1, {dd.string(), root_.GamsSource().string(), files_.Path().string()},
            "END_IMPDD1.TXT");
  EXPECT_EQ(ReadFile(root_.Work() / "MAXITEMLEN.TXT"), "MAXITEMLEN=12;\n");
  for (const char* name : {"DATAYEAR.TXT", "MILESTONYR.TXT", "DDCHECK.TXT"})
    EXPECT_FALSE(fs::exists(root_.Work() / name)) << name;
  EXPECT_TRUE(WrittenLast("END_IMPDD1.TXT", {"RUNIMPDD1.LST"}));
  EXPECT_NE(ReadFile(root_.Work() / "RUNIMPDD1.LST").find("*** Error: " + dd.string() + " line 3: unexpected ALIAS\n"),
            std::string::npos)
      << ReadFile(root_.Work() / "RUNIMPDD1.LST");
}

TEST_F(DdImportRuns, TheScriptsAreCopiedIntoTheGamsSourceFolderButNeverOverAnExistingOne) {
  const fs::path installed = fs::path(folders::InstallFolder());
  EXPECT_EQ(ReadFile(root_.GamsSource() / core::kImportDDScript1), ReadFile(installed / core::kImportDDScript1));
  EXPECT_EQ(ReadFile(root_.GamsSource() / core::kImportDDScript2), ReadFile(installed / core::kImportDDScript2));
  fs::remove(root_.GamsSource() / core::kImportDDScript2);
  WriteFile(root_.GamsSource() / core::kImportDDScript1, "#!/bin/sh\necho the user's own\n");
  core::CopyGamsSourceFiles(root_.GamsSource().string());
  EXPECT_EQ(ReadFile(root_.GamsSource() / core::kImportDDScript1), "#!/bin/sh\necho the user's own\n");
  EXPECT_EQ(ReadFile(root_.GamsSource() / core::kImportDDScript2), ReadFile(installed / core::kImportDDScript2));
  EXPECT_EQ(std::string(getenv("ZORVEL_INSTALL")), folders::InstallFolder());
}

}  // namespace
