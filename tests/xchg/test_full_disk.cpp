// The tools on a full disk: a file that cannot be written whole is a failure that names the disk,
// the older file stays whole, nothing is told committed, and an intact model is not called damaged.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/command_output.h"
#include "support/files.h"
#include "support/small_disk.h"
#include "support/table_digests.h"
#include "tool_inputs.h"

namespace {

namespace fs = std::filesystem;

using xchgtest::BuildDir;
using xchgtest::Replaced;

class FullDisk : public xchgtest::ToolInputs {};

TEST_F(FullDisk, NoToolReportsSuccessOrLosesAFileWhenTheDiskIsFull) {
  const fs::path disk = work.Path() / "disk";
  const fs::path report = work.Path() / "report";
  fs::create_directories(disk);
  fs::create_directories(report);
  const std::string xchg = BuildDir() + "/tools/xchg/xchg ";
  const std::string inPlace = xchg + "WORK/model.mdb ";
  const struct {
    const char* name;
    std::string command;  // WORK the work folder, DISK the full disk
    std::string cause;    // the output names it
  } cases[] = {
      {"a scenario file over an older one", inPlace + "export-scenario DISK/keep.imp --scenario BASE --regions REGION1 --in-place",
       "No space left on device"},
      {"a units file over an older one", inPlace + "export-units DISK/keep.unt --in-place", "No space left on device"},
      {"a new scenario file", inPlace + "export-scenario DISK/new.imp --scenario BASE --regions REGION1 --in-place",
       "No space left on device"},
      {"a workbook over an older one",
       inPlace + "export-scenario DISK/keep.xlsx --scenario BASE --regions REGION1 --workbook --in-place",
       "No space left on device"},
      {"the log of a workbook import",
       inPlace + "import-excel WORK/wb.xlsx --scenario POLICY --log DISK/import.log --answers ok,ok,ok --in-place",
       "log file not written: Cannot write DISK/import.log: No space left on device"},
      {"the run files of a root on the disk", "ZORVEL_HOME=DISK/home " + xchg + "WORK/model.mdb run-files R2 --scenarios BASE",
       "No space left on device"},
      {"a command on a model on the disk", xchg + "DISK/m.mdb new-scenario NEWS --in-place", "database or disk is full"},
      {"dbinfo on a model on the disk", BuildDir() + "/tools/dbinfo/dbinfo --in-place DISK/m.mdb",
       "database or disk is full"},
  };
  const std::string older = "the user's own older file\n";
  const testsupport::TableDigests model = testsupport::DigestTables(database);
  const int code = testsupport::ExitCodeOnASmallDisk(disk.string(), 4096, [&] {
    for (const char* name : {"keep.imp", "keep.unt", "keep.xlsx"}) testsupport::WriteFile(disk / name, older);
    fs::copy_file(BuildDir() + "/bin/DemoModel.mdb", disk / "m.mdb");
    fs::create_directories(disk / "home");
    testsupport::FillDisk(disk.string());
    const std::set<std::string> files = testsupport::FilesIn(disk);
    const std::string demo = testsupport::ReadFile(disk / "m.mdb");
    for (size_t i = 0; i < std::size(cases); ++i) {
      const std::string command = Replaced(Replaced(cases[i].command, "DISK", disk.string()), "WORK", work.Path().string());
      // The model's own program root, under which its earlier opens stored their folders.
      const testsupport::CommandOutput run = testsupport::RunCommand(
          "cd '" + work.Path().string() + "' && export QT_QPA_PLATFORM=offscreen ZORVEL_HOME='" + root.string() +
          "' && " + command + " 2>&1");
      std::string found = "exit " + std::to_string(run.code) + "\n";
      if (testsupport::FilesIn(disk) != files) found += "the files of the disk changed\n";
      for (const char* name : {"keep.imp", "keep.unt", "keep.xlsx"})
        if (testsupport::ReadFile(disk / name) != older) found += std::string(name) + " changed\n";
      if (testsupport::ReadFile(disk / "m.mdb") != demo) found += "m.mdb changed\n";
      if (fs::exists(disk / "home" / "Gams_WrkTI"))
        for (const fs::directory_entry& entry : fs::directory_iterator(disk / "home" / "Gams_WrkTI"))
          if (entry.is_regular_file()) found += "run files left\n";
      testsupport::WriteFile(report / std::to_string(i), found + run.out);
    }
    return 0;
  });
  if (code == testsupport::kNoSmallDisk) GTEST_SKIP() << "this machine lets no test mount a small disk";
  ASSERT_EQ(code, 0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::string found = testsupport::ReadFile(report / std::to_string(i));
    EXPECT_NE(found.substr(0, 7), "exit 0\n") << found;
    EXPECT_EQ(found.find(" changed\n"), std::string::npos) << found;
    EXPECT_EQ(found.find("run files left\n"), std::string::npos) << found;
    EXPECT_NE(found.find(Replaced(cases[i].cause, "DISK", disk.string())), std::string::npos) << found;
    EXPECT_EQ(found.find("I can't recognise"), std::string::npos) << found;
    EXPECT_EQ(found.find("outcome: committed"), std::string::npos) << found;
    EXPECT_EQ(found.find("\nreason: \n"), std::string::npos) << "a failure without its reason\n" << found;
  }
  EXPECT_EQ(testsupport::ChangedTables(model, testsupport::DigestTables(database)), "") << "nothing committed";
}

}  // namespace
