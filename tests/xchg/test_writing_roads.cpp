// The tools' writing roads against targets that are the model, an input or a link to one: nothing
// is written over them, and what a command refuses it tells with a non-zero exit.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/unprivileged.h"
#include "tool_inputs.h"
#include "xchg_testing.h"

namespace {

namespace fs = std::filesystem;

using xchgtest::Replaced;

// Adds to the shared inputs the means to plant a target. The work folder is built anew for each
// test, but the roads inside one test share it and its model, so a name may still hold what an
// earlier road left there. Both helpers therefore clear the name before they make it.
class WritingRoads : public xchgtest::ToolInputs {
 protected:
  // Lies under the root that Run hands the tools as ZORVEL_HOME. The fixture has already put a
  // RUN1.ERR here, so that name is taken before the first road.
  fs::path WorkFolder() const { return root / "Gams_WrkTI"; }
  void Link(const fs::path& to, const fs::path& at) {
    // create_symlink throws when the name is taken. fs::remove takes away a link and not the file
    // it points to, so a link to the model can be replaced without touching the model; a name that
    // does not exist is no error.
    fs::remove(at);
    fs::create_symlink(to, at);
  }
  // A file of WORK whatever an earlier road left at its name.
  void Put(const std::string& name, const std::string& bytes) {
    // Without this the write would follow a link left at the name: one road links MAXITEMLEN.TXT
    // to the model and later ones put a file there, which would go straight into the model.
    fs::remove(work.File(name));
    testsupport::WriteFile(work.File(name), bytes);
  }
};

// The model, the workbook and the DD file are read once before the roads and compared after each
// of them, so damage is reported under the road that did it. The roads run in the order of the
// table on one folder, and a later one relies on the names an earlier one used being free or
// replaceable.
TEST_F(WritingRoads, NoRoadWritesOverTheModelOrAnInputByAnyName) {
  // Read after the fixture's own run-files has opened the database and brought it up to date, so
  // the size compared below is that of the updated model and not of the demo file it was copied
  // from.
  const std::string model = testsupport::ReadFile(database);
  const std::string workbook = testsupport::ReadFile(work.File("wb.xlsx"));
  const std::string dd = testsupport::ReadFile(work.File("dd/base.dd"));
  struct Road {
    std::string name;
    std::function<void()> plant;  // the target made before the command
    std::string tool;
    std::string arguments;
    int code;           // -1: any exit, the files alone are checked
    std::string cause;  // "" when the output need not name one
    std::vector<std::string> kept;  // files of WORK made by `plant` whose bytes stay, whatever the exit
  } roads[] = {
      {"a run file linked to the model", [&] { Link(database, WorkFolder() / "R1.GEN"); }, "xchg",
       "run-files R1 --scenarios BASE", -1, "", {}},
      {"a DD file linked to the model", [&] { Link(database, WorkFolder() / "BASE+REGION1.DD"); }, "xchg",
       "run-files R2 --scenarios BASE", -1, "", {}},
      {"the relay script linked to the model", [&] { Link(database, WorkFolder() / "ZORRUN.sh"); }, "xchg",
       "run-files R3 --scenarios BASE", -1, "", {}},
      {"the relay scripts hard links of the model",
       [&] {
         // create_hard_link fails on a name in use, and the road before left ZORRUN.sh as a
         // symbolic link. A hard link has no target path to resolve: it is the model's file under
         // a second name, so comparing paths cannot tell that they are the same.
         for (const char* name : {"ZORRUN.sh", "ZORRUN.CMD"}) {
           fs::remove(WorkFolder() / name);
           fs::create_hard_link(database, WorkFolder() / name);
         }
       },
       "xchg", "run-files R4 --scenarios BASE", 1, "", {}},
      {"the case's error file linked to the model", [&] { Link(database, WorkFolder() / "RUN1.ERR"); }, "xchg",
       "import-results RUN1 WORK/cr.zot", 1, "RUN1.ERR: it is the model database", {}},
      {"the case's error file linked to a workbook", [&] { Link(work.File("wb.xlsx"), WorkFolder() / "RUN1.ERR"); },
       "xchg", "import-results RUN1 WORK/cr.zot", 1, "", {}},
      {"progress into a descriptor the tool did not start with", [] {}, "xchg",
       "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --progress-fd 3 --answers yes,yes,yes 3>&-", 2,
       "--progress-fd 3: the descriptor 3 is not open", {}},
      {"progress into the model", [] {}, "xchg",
       "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --progress-fd 3 --answers yes,yes,yes "
       "3>>WORK/model.mdb",
       2, "--progress-fd 3: it is open on WORK/model.mdb", {}},
      {"a generated file's sidecar that is the database",
       [&] { fs::copy_file(database, work.File("x.imp.expect.json")); }, "scengen", "WORK/x.imp.expect.json WORK/x.imp",
       1, "Cannot write WORK/x.imp.expect.json: it is the database", {}},
      {"a generated file's fixed temporary names linked to the model",
       [&] {
         // The command must succeed here: these links lie at names beside the output, not at the
         // output itself. Writing through either one would replace the start of the model, which
         // the header check after the run would show.
         Link(database, work.File("g.imp.part"));
         Link(database, work.File("g.imp.expect.json.part"));
       },
       "scengen", "WORK/model.mdb WORK/g.imp --seed 3", 0, "", {}},
      {"a generated workbook at a link to another workbook", [&] { Link(work.File("wb.xlsx"), work.File("w2.xlsx")); },
       "scengen", "WORK/model.mdb WORK/w2.xlsx --workbook new --seed 3", 0, "", {}},
      {"the sidecar as an exported units file", [&] { fs::copy_file(work.File("v.imp.expect.json"), work.File("s.json")); },
       "xchg", "export-units WORK/s.json --expect WORK/s.json", 1, "Cannot write WORK/s.json: it is the sidecar", {"s.json"}},
      {"the sidecar as an exported scenario file",
       [&] { fs::copy_file(work.File("v.imp.expect.json"), work.File("s.json")); }, "xchg",
       "export-scenario WORK/s.json --scenario BASE --regions REGION1 --expect WORK/s.json", 1,
       "Cannot write WORK/s.json: it is the sidecar", {"s.json"}},
      {"the sidecar as a workbook import's log",
       [&] {
         // copy_file throws when s.json exists, so this works only because the loop removes the
         // kept files of the two roads before. The log is a link to the sidecar, and the refusal
         // must name the log as it was given, not the file behind it.
         fs::copy_file(work.File("v.imp.expect.json"), work.File("s.json"));
         Link(work.File("s.json"), work.File("s.log"));
       },
       "xchg", "import-excel WORK/wb.xlsx --scenario BASE --log WORK/s.log --expect WORK/s.json --answers ok,ok,ok", 1,
       "Cannot write WORK/s.log: it is the sidecar", {"s.json"}},
      {"a units file that is the converted scenario file", [] {}, "zor_ddimport", "convert WORK/dd/base.dd WORK/out.UNT",
       1, "Cannot write WORK/out.UNT: it is the scenario file WORK/out.UNT", {}},
      {"a helper's output that is its input", [&] { fs::copy_file(work.File("dd/base.dd"), work.File("X.IMP")); },
       "zor_ddimport", "run2 X.IMP X NO YES 17", 1, "", {"X.IMP"}},
      {"a helper's listing that is its input", [&] { fs::copy_file(work.File("dd/base.dd"), work.File("RUNIMPDD1.LST")); },
       "zor_ddimport", "run1 RUNIMPDD1.LST", 1, "", {"RUNIMPDD1.LST"}},
      {"a helper's fixed output name linked to the model", [&] { Link(database, work.File("MAXITEMLEN.TXT")); },
       "zor_ddimport", "run1 WORK/dd/base.dd", -1, "", {}},
      {"a helper's input at its success name", [&] { Put("MAXITEMLEN.TXT", dd); },
       "zor_ddimport", "run1 MAXITEMLEN.TXT", 1, "", {"MAXITEMLEN.TXT"}},
      {"a failed helper run over a user's file at its success name",
       [&] { Put("MAXITEMLEN.TXT", "MAXITEMLEN=99;\n"); }, "zor_ddimport",
       "run1 WORK/dd/none.dd", 1, "", {"MAXITEMLEN.TXT"}},
      {"a failed helper run over a user's scenario and units files",
       [&] {
         // The input dd/none.dd does not exist, so the run has nothing to convert. Both names it
         // would have written hold a user's text, and clearing either of them on failure would
         // lose it.
         Put("base.IMP", "a user's scenario file\n");
         Put("base.UNT", "a user's units file\n");
       },
       "zor_ddimport", "run2 WORK/dd/none.dd base NO YES 17", 1, "", {"base.IMP", "base.UNT"}},
      {"a failed helper run whose input has its units file's name",
       [&] { Put("X.UNT", dd); }, "zor_ddimport", "run2 X.UNT X NO YES 99", 1,
       "", {"X.UNT"}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // Must come before the kept bytes are read, since it makes those files, and both must come
    // before the run.
    road.plant();
    std::map<std::string, std::string> kept;
    for (const std::string& name : road.kept) kept[name] = testsupport::ReadFile(work.File(name));
    const testsupport::CommandOutput run = Run(road.tool, road.arguments);
    // A code of -1 leaves the exit open: a tool may refuse the target or put its own file in the
    // place of the link, and either way the model stays whole.
    if (road.code >= 0) EXPECT_EQ(run.code, road.code) << run.out;
    if (!road.cause.empty())
      EXPECT_NE(run.out.find(Replaced(road.cause, "WORK", work.Path().string())), std::string::npos) << run.out;
    // An SQLite file begins with this text, so a file written over the model is noticed even where
    // the command was expected to succeed.
    EXPECT_TRUE(testsupport::ReadFile(database).starts_with("SQLite format 3")) << run.out;
    // The roads with -1 count here too; those expected to exit 0 are held to the header check
    // alone.
    if (road.code != 0) EXPECT_EQ(testsupport::ReadFile(database).size(), model.size());
    EXPECT_EQ(testsupport::ReadFile(work.File("wb.xlsx")), workbook);
    EXPECT_EQ(testsupport::ReadFile(work.File("dd/base.dd")), dd);
    for (const auto& [name, bytes] : kept) {
      EXPECT_EQ(testsupport::ReadFile(work.File(name)), bytes) << name;
      // Frees the name for the next road: s.json is planted by three of them with copy_file, which
      // does not overwrite.
      fs::remove(work.File(name));
    }
  }
}

// The tools' own outputs over an older file, written where the write fails: in a folder their user
// may not write into (refused before writing), and with every file limited to a few bytes (the
// write fails half way). Each exits non-zero, and the older file keeps its bytes with nothing left
// beside it.
TEST_F(WritingRoads, AWriteThatFailsLeavesTheOlderFileWholeAndFails) {
  // A command that writes two files has two rows, so that each of its outputs is in turn the one
  // with an older file in its place: scengen has one row for keep.imp and one for
  // keep.imp.expect.json.
  const struct Road {
    std::string tool;
    std::string arguments;  // OUT standing for the folder written into
    std::string file;       // the file written there
  } roads[] = {
      {"scengen", "WORK/model.mdb OUT/keep.imp", "keep.imp"},
      {"scengen", "WORK/model.mdb OUT/keep.imp", "keep.imp.expect.json"},
      {"scengen", "WORK/model.mdb OUT/keep.unt --units", "keep.unt"},
      {"zotgen", "--case C1 --out OUT", "C1.ZOT"},
      {"zotgen", "--case C1 --out OUT", "case.sql"},
      {"zor_ddimport", "convert WORK/dd/base.dd OUT/keep.imp", "keep.imp"},
      {"zor_ddimport", "convert WORK/dd/base.dd OUT/keep.imp", "keep.UNT"},
  };
  const fs::path readOnly = work.Path() / "ro";
  fs::create_directory(readOnly);
  fs::permissions(work.Path(), fs::perms::all, fs::perm_options::add);  // the unprivileged user reads the inputs
  for (const Road& road : roads)
    for (const bool limited : {false, true}) {
      SCOPED_TRACE(road.tool + " " + road.arguments + " " + road.file + (limited ? ", files limited" : ", read-only"));
      // The limited runs write into the work folder, which stays writable, so the size limit and
      // not a permission makes them fail.
      const fs::path folder = limited ? work.Path() : readOnly;
      // Opened again because the previous pass closed it, and the older file must still be planted
      // inside.
      fs::permissions(readOnly, fs::perms::all);
      testsupport::WriteFile(folder / road.file, "an older file\n");
      // The file itself may be written by anyone; only its folder is closed. A tool that opened
      // the older file in place would get through and change its bytes, which the check below
      // would catch.
      fs::permissions(folder / road.file, fs::perms::all);
      // Others may list and enter the folder but not create, rename or remove a name in it, which
      // is what a temporary file and its rename need.
      fs::permissions(readOnly, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
      // Listed once the older file is in place, so a temporary file left by the run shows up as a
      // difference.
      const auto before = testsupport::FilesIn(folder);
      const std::string arguments = Replaced(road.arguments, "OUT", folder.string());
      int code = 0;
      if (limited) {
        // The limit's scope ends with this block. The older file of the next pass is 14 bytes
        // long, more than the 8 allowed here.
        const testsupport::FileSizeLimit limit(8);
        code = Run(road.tool, arguments).code;
      } else {
        // Root is not held back by a folder's permission bits, so as root the run would write into
        // the closed folder and the case would prove nothing.
        code = testsupport::ExitCodeOfUnprivileged([&] { return Run(road.tool, arguments).code; });
      }
      EXPECT_NE(code, 0);
      EXPECT_EQ(testsupport::ReadFile(folder / road.file), "an older file\n");
      EXPECT_EQ(testsupport::FilesIn(folder), before);
    }
}

// A units file is named after the scenario file: a name that is all extension gets one of its own.
TEST_F(WritingRoads, AConvertedFileWithoutAnExtensionKeepsItsUnitsFileBeside) {
  // std::filesystem sees .hidden as a stem without an extension. The units file is thus
  // .hidden.UNT, while a name cut at its last dot would come out as .UNT, which the last check
  // rules out.
  const testsupport::CommandOutput run = Run("zor_ddimport", "convert WORK/dd/base.dd WORK/.hidden");
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_NE(testsupport::ReadFile(work.File(".hidden")).find("SCENARIO"), std::string::npos);
  EXPECT_TRUE(testsupport::ReadFile(work.File(".hidden.UNT")).starts_with("*** UNIT COMPONENTS ***"));
  EXPECT_FALSE(fs::exists(work.File(".UNT")));
}

}  // namespace
