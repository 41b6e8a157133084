// zor_ddimport newdb on small model folders: each other file goes into a scenario of its own, and
// whatever refuses the model leaves nothing at the final name and no work folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/dao/database.h"
#include "small_model.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using newdbtest::DdImport;

bool Has(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

class NewdbFolders : public ::testing::Test {
 protected:
  void SetUp() override { newdbtest::WriteSmallModel(model); }
  testsupport::CommandOutput Newdb(const std::string& options = "") {
    return DdImport(work.Path() / "root", "newdb '" + target.string() + "' '" + model.string() + "'" + options);
  }
  // Nothing at the final name and no work folder beside it.
  void ExpectNothingMade() {
    EXPECT_FALSE(fs::exists(target));
    for (const fs::directory_entry& entry : fs::directory_iterator(work.Path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".zor_ddimport")) << entry.path();
    // The check file is left only when the refusal lists more names than it shows.
    EXPECT_FALSE(fs::exists(work.Path() / "DDCHECK.TXT"));
  }

  testsupport::TempDir work;
  const fs::path model = work.Path() / "model";
  const fs::path target = work.Path() / "model.mdb";
};

TEST_F(NewdbFolders, EveryOtherFileGoesIntoAScenarioOfItsOwn) {
  testsupport::WriteFile(model / "high-cost.dd", "PARAMETER NCAP_COST ' '/\n'REG1'.2010.'PP'.'MEUR' 2000\n/;\n");
  // A record on a process that no file declares is what GAMS drops: not held, and the rest imports.
  testsupport::WriteFile(model / "Bounds & more.dd",
                         "PARAMETER NCAP_COST ' '/\n'REG1'.2010.'GHOST'.'MEUR' 1\n'REG1'.2005.'PP'.'MEUR' 3\n/;\n");
  // A commodity group that the model lists only in COM_GRP and maps in COM_GMAP is a group of its
  // region.
  testsupport::WriteFile(model / "groups.dd",
                         "SET COM_GRP\n/\n'MYGRP'\n/;\nSET COM_GMAP\n/\n'REG1'.'MYGRP'.'ELC'\n/;\n");
  // A description over 100 characters is cut with a warning, and its file imports.
  testsupport::WriteFile(model / "texts.dd", "SET PRC_DESC\n/\n'REG1'.'PP' '" + std::string(120, 'd') + "'\n/;\n");
  // A file name too long for the description: the description is cut, as the scenario name is.
  const std::string longName = std::string(90, 'l') + ".dd";
  testsupport::WriteFile(model / longName, "PARAMETER NCAP_COST ' '/\n'REG1'.2010.'PP'.'MEUR' 7\n/;\n");
  const testsupport::CommandOutput made = Newdb();
  ASSERT_EQ(made.code, 0) << made.out;
  for (const char* line : {"scenario\tBOUNDS___MOR", "scenario\tHIGH-COST", "scenario\tTEXTS",
                           "WARNING\tITEMS\t1\tdescriptions cut to 100 characters",
                           "NOT HELD\tNCAP_COST\t1\tprocesses or commodities that no file of the model declares: GAMS "
                           "drops such entries with a warning",
                           "rows\tHIGH-COST\ttblTDATA\tNCAP_COST\t1"})
    EXPECT_TRUE(Has(made.out, line)) << line << "\n" << made.out;
  const auto db = dao::Database::Open(target.string(), dao::OpenMode::ReadOnly);
  EXPECT_EQ(testsupport::QueryRows(*db, "SELECT ScenarioName, Description FROM tblScenarios WHERE Description LIKE "
                                        "'Imported*' ORDER BY ScenarioName"),
            (std::vector<testsupport::TextRow>{{"BOUNDS___MOR", "Imported from Bounds & more.dd"},
                                               {"GROUPS", "Imported from groups.dd"},
                                               {"HIGH-COST", "Imported from high-cost.dd"},
                                               {"LLLLLLLLLLLL", ("Imported from " + longName).substr(0, 100)},
                                               {"TEXTS", "Imported from texts.dd"}}));
  EXPECT_EQ(testsupport::QueryRows(*db, "SELECT Component, Item2 FROM tblITEMS JOIN tblTIDDATA ON Item3 = Item "
                                        "WHERE Item = 'MYGRP' AND Parameter = 'COM_GMAP'"),
            (std::vector<testsupport::TextRow>{{"D", "ELC"}}));
  EXPECT_EQ(testsupport::QueryColumn(*db, "SELECT Description FROM tblITEMS WHERE Region = 'REG1' AND Item = 'PP'"),
            std::vector<std::string>{std::string(100, 'd')});
}

// The model's files give the new database its regions: nothing is told of a database without
// them, started as a user starts the tool (no build folder named), nothing of the program's folder.
TEST_F(NewdbFolders, TellsOnlyWhatHoldsAtTheEnd) {
  const testsupport::CommandOutput made = testsupport::RunCommand(
      "env -u ZORVEL_BUILD_DIR ZORVEL_HOME='" + (work.Path() / "root").string() + "' '" +
      std::getenv("ZORVEL_BUILD_DIR") + "/bin/zor_ddimport' newdb '" + target.string() + "' '" + model.string() +
      "' 2>&1");
  ASSERT_EQ(made.code, 0) << made.out;
  EXPECT_TRUE(Has(made.out, "database\t" + target.string())) << made.out;
  for (const char* untrue : {"without any Internal Regions", "contains only the ANNUAL TimeSlice", "QCoreApplication"})
    EXPECT_EQ(made.out.find(untrue), std::string::npos) << untrue << "\n" << made.out;
}

TEST_F(NewdbFolders, RefusalsLeaveNothing) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
    std::string message;  // the first line of the refusal
  };
  const Case cases[] = {
      {"a name over the widest width",
       [](const fs::path& folder) {
         testsupport::WriteFile(folder / "long.dd", "SET PRC\n/\n'A_PROCESS_NAME_OF_26_CHRS'\n/;\nSET PRC_MAP\n/\n"
                                                    "'REG1'.'ELE'.'A_PROCESS_NAME_OF_26_CHRS'\n/;\n");
       },
       "zor_ddimport: Names too long for the database: The TIMES GAMS DD holds 1 item name(s) longer than 24 "
       "characters:\r"},
      {"two currencies",
       [](const fs::path& folder) {
         testsupport::WriteFile(folder / "dollars.dd", "PARAMETER NCAP_COST ' '/\n'REG1'.2010.'PP'.'MUSD' 1\n/;\n");
       },
       "zor_ddimport: More than one currency: The TIMES GAMS DD holds 1 parameter entries in a currency other than "
       "MEUR, and a database holds one money unit:\r\nEntries per currency: MEUR 1 (the money unit), MUSD 1\r\n"
       "NCAP_COST REG1.2010.PP.MUSD\r"},
      {"a group name that the model never typed, over the widest width",
       [](const fs::path& folder) {
         testsupport::WriteFile(folder / "groups.dd", "SET COM_GRP\n/\n'PROCESS_OF_TWENTY_CH_NRGI'\n/;\n");
       },
       "zor_ddimport: Names too long for the database: The TIMES GAMS DD holds 1 item name(s) longer than 24 "
       "characters:\r\nPROCESS_OF_TWENTY_CH_NRGI 25 (a group name made from its process's name)\r"},
      {"a file that is not a data dictionary",
       [](const fs::path& folder) { testsupport::WriteFile(folder / "notes.dd", "PARAMETER X / 'A' 1\n"); },
       "zor_ddimport: " + (fs::path("MODEL") / "notes.dd").string() + " is not a data dictionary: "},
      {"an empty file", [](const fs::path& folder) { testsupport::WriteFile(folder / "empty.dd", ""); },
       "zor_ddimport: " + (fs::path("MODEL") / "empty.dd").string() + " holds no set or parameter."},
      {"a binary base.dd: its line cut",
       [](const fs::path& folder) {
         std::string bytes = "\n$";
         for (int i = 0; i < 20000; ++i) bytes += static_cast<char>('A' + i % 26);
         bytes += "\x01\x02\xff";
         testsupport::WriteFile(folder / "base.dd", bytes);
       },
       "zor_ddimport: " + (fs::path("MODEL") / "base.dd").string() + " is not a data dictionary: line 2: "},
      {"no base.dd", [](const fs::path& folder) { fs::remove(folder / "base.dd"); },
       "zor_ddimport: MODEL holds no base.dd\n"},
      {"no .dd file", [](const fs::path& folder) { fs::remove(folder / "base.dd"), fs::remove(folder / "ts.dd"); },
       "zor_ddimport: MODEL holds no .dd file\n"},
      {"a data year before 1900",
       [](const fs::path& folder) { testsupport::WriteFile(folder / "y.dd", "SET DATAYEAR\n/\n1800 '1800'\n/;\n"); },
       "zor_ddimport: " + (fs::path("MODEL") / "y.dd").string() +
           ": the year 1800 of DATAYEAR is not a year from 1900 to 2200.\n"},
      {"a data year of five digits",
       [](const fs::path& folder) { testsupport::WriteFile(folder / "y.dd", "SET DATAYEAR\n/\n12345\n/;\n"); },
       "zor_ddimport: " + (fs::path("MODEL") / "y.dd").string() +
           ": the year 12345 of DATAYEAR is not a year from 1900 to 2200.\n"},
      {"a milestone year after 2200",
       [](const fs::path& folder) { testsupport::WriteFile(folder / "milestonyr.dd", "SET MILESTONYR\n/\n'99999'\n/;\n"); },
       "zor_ddimport: " + (fs::path("MODEL") / "milestonyr.dd").string() +
           ": the year 99999 of MILESTONYR is not a year from 1900 to 2200.\n"},
      {"a negative milestone year",
       [](const fs::path& folder) { testsupport::WriteFile(folder / "milestonyr.dd", "SET MILESTONYR\n/\n'-5'\n/;\n"); },
       "zor_ddimport: " + (fs::path("MODEL") / "milestonyr.dd").string() +
           ": the year -5 of MILESTONYR is not a year from 1900 to 2200.\n"},
      {"a beginning year out of range",
       [](const fs::path& folder) { testsupport::WriteFile(folder / "b.dd", "PARAMETER B ' '/\n2005 1003\n/;\n"); },
       "zor_ddimport: " + (fs::path("MODEL") / "b.dd").string() +
           ": the year 1003 of B is not a year from 1900 to 2200.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(model);
    newdbtest::WriteSmallModel(model);
    c.plant(model);
    const testsupport::CommandOutput refused = Newdb();
    EXPECT_EQ(refused.code, 1) << refused.out;
    std::string message = c.message;
    if (const size_t at = message.find("MODEL"); at != std::string::npos) message.replace(at, 5, model.string());
    EXPECT_NE(refused.out.find(message), std::string::npos) << refused.out;
    EXPECT_LT(refused.out.size(), 1000u) << "a refusal says what is wrong in a few lines";
    ExpectNothingMade();
  }
}

TEST_F(NewdbFolders, AnExistingTargetIsReplacedOnlyWhenAsked) {
  testsupport::WriteFile(target, "an older database");
  const testsupport::CommandOutput refused = Newdb();
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(Has(refused.out, "zor_ddimport: " + target.string() + " exists")) << refused.out;
  EXPECT_EQ(testsupport::ReadFile(target), "an older database");

  // A work folder of a run that was killed goes with the next run; a user's folder of such a name,
  // without the mark of the command, stays with its files.
  const fs::path killed = work.Path() / ".zor_ddimport-newdb-999999999";
  fs::create_directory(killed);
  testsupport::WriteFile(killed / "ZOR_DDIMPORT_WORK.TXT", "zor_ddimport newdb work folder of process 999999999\n");
  const fs::path users = work.Path() / ".zor_ddimport-newdb-999999998";
  fs::create_directory(users);
  testsupport::WriteFile(users / "notes.txt", "the user's own");
  const testsupport::CommandOutput replaced = Newdb(" --replace");
  EXPECT_EQ(replaced.code, 0) << replaced.out;
  EXPECT_NE(testsupport::ReadFile(target), "an older database");
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_EQ(testsupport::ReadFile(users / "notes.txt"), "the user's own");

  // A folder at the target is refused before anything is read.
  fs::remove(target);
  fs::create_directory(target);
  const testsupport::CommandOutput folder = Newdb(" --replace");
  EXPECT_EQ(folder.code, 1);
  EXPECT_EQ(folder.out, "zor_ddimport: " + target.string() + " is a folder\n");
  EXPECT_TRUE(fs::is_empty(target));
}

// A file name is written into the converted file's header: a line break in it breaks no line there.
TEST_F(NewdbFolders, AFileWhoseNameHoldsALineBreakIsImported) {
  testsupport::WriteFile(model / "high\ncost.dd", "PARAMETER NCAP_COST ' '/\n'REG1'.2010.'PP'.'MEUR' 2000\n/;\n");
  const testsupport::CommandOutput made = Newdb();
  ASSERT_EQ(made.code, 0) << made.out;
  EXPECT_TRUE(Has(made.out, "rows\tHIGH_COST\ttblTDATA\tNCAP_COST\t1")) << made.out;
}

// A file that is not imported (a double quote inside a description refuses its item record) leaves
// its import's log beside the database that was not made, and what the tool tells names the log
// there, never the work folder it removes.
TEST_F(NewdbFolders, AFileNotImportedKeepsItsLogBesideTheTarget) {
  testsupport::WriteFile(model / "texts.dd", "SET PRC_DESC\n/\n'REG1'.'PP' 'power\"plant'\n/;\n");
  const testsupport::CommandOutput refused = Newdb();
  ASSERT_EQ(refused.code, 1) << refused.out;
  EXPECT_TRUE(Has(refused.out, "zor_ddimport: " + target.string() + " was not made: a file was not imported."))
      << refused.out;
  EXPECT_NE(testsupport::ReadFile(work.Path() / "ImportScenario.log").find("has error"), std::string::npos);
  EXPECT_EQ(refused.out.find(".zor_ddimport-newdb-"), std::string::npos) << refused.out;
  EXPECT_FALSE(fs::exists(target));
}

TEST_F(NewdbFolders, AFolderOfMoreThanTwentyLongNamesLeavesTheCheckFileBesideTheTarget) {
  std::string names;
  std::string map;
  for (int i = 0; i < 21; ++i) {
    const std::string name = "A_PROCESS_NAME_OF_25_" + std::to_string(1000 + i);
    names += "'" + name + "'\n";
    map += "'REG1'.'ELE'.'" + name + "'\n";
  }
  testsupport::WriteFile(model / "long.dd", "SET PRC\n/\n" + names + "/;\nSET PRC_MAP\n/\n" + map + "/;\n");
  const testsupport::CommandOutput refused = Newdb();
  EXPECT_EQ(refused.code, 1);
  const std::string check = (work.Path() / "DDCHECK.TXT").string();
  EXPECT_NE(refused.out.find("... and 1 more, listed in " + check), std::string::npos) << refused.out;
  EXPECT_TRUE(fs::exists(check));
}

}  // namespace
