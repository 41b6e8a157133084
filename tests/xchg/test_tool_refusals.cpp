// The headless tools refuse what their windows refuse: each bad input gives its exit code and a
// cause that names the input, and leaves the model database, every file it reads and every folder
// as they were, byte for byte.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "support/command_output.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "support/unprivileged.h"
#include "tool_inputs.h"
#include "xchg_testing.h"

namespace {

namespace fs = std::filesystem;

using xchgtest::BuildDir;
using xchgtest::Listed;
using xchgtest::Replaced;
using xchgtest::Tree;

// Runs the built command-line tools on input they must refuse, and judges them by exit code,
// output and what is left on disk. The first test walks a table of commands and compares the model
// database and the work folder before and after a command. The second runs its commands as a user
// without write access, since permission bits do not stop a superuser. The third is the
// counterpart: names in another letter case, which must be accepted. The tests share the work
// folder, the database path and the Run helper inherited from the base fixture, and GoogleTest
// builds a new fixture object for each test.
class ToolRefusals : public xchgtest::ToolInputs {};

// The commands run one after another on the same work folder and database, so anything a refusal
// left behind would become input of the next one. The checks are EXPECTs, so a failing entry does
// not keep the later ones from running.
TEST_F(ToolRefusals, EachBadInputIsRefusedWithItsCauseAndChangesNothing) {
  // One row of the table: a command and what is expected of it. A new refusal needs only a new
  // row, unless the refused command is meant to change the database or a file.
  struct Refusal {
    std::string tool;
    // Shell text, not an argument list: quotes and $(printf ...) are resolved by the shell before
    // the tool sees them. For the name with a line feed, C++ turns \\n into \n and printf turns
    // that into the character; the double quotes keep the name one argument. The line feed stands
    // in the middle because command substitution strips those at the end.
    std::string arguments;
    // Compared exactly, so 1 and 2 are not interchangeable. For scengen, --items -5 is a value the
    // option cannot take and gives 2, while --select NOPE is a well-formed name the database does
    // not have and gives 1.
    int code;
    // Matched as a part of the output, so a row may stop where the rest adds nothing: "The run
    // name 'R;Q' holds ';'" leaves out the rule that follows. WORK may occur twice, as in the
    // refusals to write over the model database.
    std::string cause;  // the output holds it, WORK standing for the work folder
  };
  // The end of the message for a bad character in a run name, spelled out in full by the row for
  // ../R. That row also shows that the first bad character is the one named: '.' comes before '/'.
  const std::string letters = "a run name holds only capital letters, digits, \"-\" and \"_\".";
  // Length limits are mostly probed one past the edge: 13 letters against 12 for a scenario name,
  // 17 against 16 in the DD conversion, 101 characters against 100 for a description. Rows on
  // overwriting reach one file by several paths, such as ./model.mdb, WORK/adir/../model.mdb,
  // link.mdb and hard.mdb, so comparing path texts would not be enough to refuse them. Several
  // rows give --answers though the refusal is expected first: if the check were lost, the import
  // would have its answers and could go through, and the comparisons after the run would show it.
  const Refusal refusals[] = {
      // Names go through the dialogs' own rules.
      {"xchg", "run-files ../R --scenarios BASE", 1, "The run name '../R' holds '.': " + letters},
      {"xchg", "run-files '' --scenarios BASE", 1, "The run name is empty."},
      {"xchg", "run-files \"R'Q\" --scenarios BASE", 1, "The run name 'R'Q' holds '''"},
      {"xchg", "run-files 'R;Q' --scenarios BASE", 1, "The run name 'R;Q' holds ';'"},
      {"xchg", "run-files \"$(printf 'R\\nQ')\" --scenarios BASE", 1,
       "The run name 'R?Q' holds the control character 10"},
      {"xchg", "run-files R --scenarios BASE,_DELETED", 1, "the scenario _DELETED is never part of a run"},
      {"xchg", "new-scenario \"O'Q\"", 1, "The scenario name 'O'Q' holds '''"},
      {"xchg", "new-scenario 'A;B'", 1, "The scenario name 'A;B' holds ';'"},
      {"xchg", "new-scenario A/B", 1, "The scenario name 'A/B' holds '/'"},
      {"xchg", "new-scenario ..", 1, "The scenario name '..' holds '.'"},
      {"xchg", "new-scenario ' '", 1, "The scenario name ' ' holds ' '"},
      {"xchg", "new-scenario \"$(printf 'A\\nB')\"", 1, "The scenario name 'A?B' holds the control character 10"},
      {"xchg", "new-scenario 'ÄÖ€'", 1, "The scenario name 'ÄÖ€' holds 'Ä'"},
      {"xchg", "new-scenario ab", 1,
       "The scenario name 'ab' holds 'a': a scenario name holds only capital letters, digits, \"-\" and \"_\"."},
      // Causes in the user's words, found before anything is written.
      {"xchg", "run-files R --scenarios BASE,", 1, "the list BASE, holds an empty name"},
      {"xchg", "run-files R --scenarios BASE,BASE", 1, "BASE is named twice"},
      {"xchg", "run-files R --scenarios BASE --regions NOSUCH", 1, "there is no region NOSUCH"},
      {"xchg", "run-files R --scenarios BASE --regions REGION1,REGION1", 1, "REGION1 is named twice"},
      {"xchg", "run-files ABCDEFGHIJKLMNOPQRST --scenarios BASE", 1,
       "The run name 'ABCDEFGHIJKLMNOPQRST' has 20 characters: a run name has at most 12."},
      // Nothing reported for nothing done.
      {"xchg", "export-scenario WORK/e.imp --scenario NOSUCH --regions REGION1", 1, "there is no scenario NOSUCH"},
      {"xchg", "export-scenario WORK/e.imp --scenario _DELETED --regions REGION1", 1,
       "the scenario _DELETED is never exported"},
      {"xchg", "export-scenario WORK/e.imp --scenario BASE --regions NOSUCH", 1, "there is no region NOSUCH"},
      {"xchg", "import-scenario WORK/v.imp --scenario BASE --regions NOSUCH", 1,
       "the file WORK/v.imp names no region NOSUCH"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario BASE --regions NOSUCH --answers ok", 1,
       "the workbooks name no region NOSUCH"},
      // Every refusal names the file and the cause.
      {"xchg", "sections WORK/none.imp", 1, "Could not open the file WORK/none.imp: No such file or directory"},
      {"xchg", "import-scenario WORK/none.imp --scenario BASE", 1,
       "Could not open the file WORK/none.imp: No such file or directory"},
      {"xchg", "import-units WORK/none.unt", 1, "Could not open the file WORK/none.unt: No such file or directory"},
      {"xchg", "import-units WORK/adir", 1, "WORK/adir is a folder, not a file"},
      {"xchg", "import-excel WORK/none.xlsx --scenario BASE", 1,
       "Could not open the file WORK/none.xlsx: No such file or directory"},
      {"xchg", "export-units WORK/no/such/u.unt", 1,
       "Cannot write WORK/no/such/u.unt: the folder WORK/no/such does not exist"},
      {"xchg", "export-scenario WORK/no/such/e.imp --scenario BASE --regions REGION1", 1,
       "Cannot write WORK/no/such/e.imp: the folder WORK/no/such does not exist"},
      {"xchg", "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --years abc", 2, "abc is no model year"},
      {"xchg", "transfer-region WORK/adir --scenario BASE --from REGION1 --into REGION1", 1,
       "WORK/adir is a folder, not a file"},
      {"xchg", "import-results RUN1 WORK/u16.zot", 1,
       "The results file WORK/u16.zot is not text in the expected encoding, UTF-8 or Windows-1252: it begins with the "
       "byte-order mark of UTF-16 or UTF-32 text."},
      {"xchg", "import-results RUN1 WORK/bin.zot", 1,
       "The results file WORK/bin.zot is not text in the expected encoding, UTF-8 or Windows-1252: byte 9 is the "
       "control character 0, which no text holds."},
      {"xchg", "import-results RUN1 WORK/wb.ZOT", 1, "The results file WORK/wb.ZOT is not text"},
      {"xchg", "import-scenario WORK/cr.imp --scenario BASE", 1,
       "WORK/cr.imp: Fatal error: the lines of the file end in a CR alone, where a line ends in LF or CR LF!"},
      {"xchg-on", "WORK/adir sections WORK/v.imp", 1, "WORK/adir is a folder, not a file"},
      {"xchg-on", "WORK/junk.mdb sections WORK/v.imp", 1, "Unable to open WORK/junk.mdb."},
      {"dbinfo", "WORK/adir", 1, "dbinfo: WORK/adir is a folder, not a file"},
      {"dbinfo", "WORK/junk.mdb", 1, "Unable to open WORK/junk.mdb."},
      {"formview", "frmScenarioDetails WORK/junk.mdb", 1, "Unable to open WORK/junk.mdb."},
      // No error after a commit: the log's folder is checked before the import.
      {"xchg", "import-excel WORK/wb.xlsx --scenario BASE --log WORK/no/such/l.log --answers ok,ok,ok", 1,
       "Cannot write WORK/no/such/l.log: the folder WORK/no/such does not exist"},
      // Numbers are numbers in their range.
      {"zotgen", "--case C1 --total-frac nan --out WORK/z", 2, "--total-frac: nan is outside 0 to 1"},
      {"zotgen", "--case C1 --regions 99999999 --lines 10 --out WORK/z", 2, "--regions: 99999999 is outside 1 to 9999"},
      {"scengen", "WORK/model.mdb WORK/g.imp --items -5", 2, "scengen: --items: -5 is not a whole number from 0 up"},
      {"scengen", "WORK/model.mdb WORK/g.imp --ts -1", 2, "scengen: --ts: -1 is not a whole number from 0 up"},
      {"scengen", "WORK/model.mdb WORK/g.imp --seed -1", 2, "scengen: --seed: -1 is not a whole number from 0 up"},
      {"scengen", "WORK/model.mdb WORK/g.xlsx --workbook v2 --columns 0", 2,
       "scengen: --columns: 0 is not a whole number from 1 up"},
      {"scengen", "WORK/model.mdb WORK/g.imp --comments 2", 2, "scengen: --comments: 2 is not a share from 0 to 1"},
      {"scengen", "WORK/model.mdb WORK/g.imp --nulls nan", 2, "scengen: --nulls: nan is not a share from 0 to 1"},
      {"scengen", "WORK/model.mdb WORK/g.imp --regions ''", 2,
       "scengen: --regions: the list '' is empty or holds an empty name"},
      {"scengen", "WORK/model.mdb WORK/g.imp --select NOPE", 1, "scengen: the database has no region NOPE to select"},
      {"xchg", "fuzz scenario --runs -1", 2, "usage: xchg"},
      // No file is written over the model database, in place or on a copy, by any of its names.
      {"xchg", "export-scenario WORK/model.mdb --scenario BASE --regions REGION1", 1,
       "Cannot write WORK/model.mdb: it is the model database WORK/model.mdb"},
      {"xchg", "export-units ./model.mdb", 1, "Cannot write ./model.mdb: it is the model database WORK/model.mdb"},
      {"xchg", "export-units WORK/adir/../model.mdb", 1,
       "Cannot write WORK/adir/../model.mdb: it is the model database WORK/model.mdb"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario BASE --log WORK/link.mdb --answers ok,ok,ok", 1,
       "Cannot write WORK/link.mdb: it is the model database WORK/model.mdb"},
      {"xchg-on", "WORK/model.mdb export-scenario WORK/hard.mdb --scenario BASE --regions REGION1 --workbook", 1,
       "Cannot write WORK/hard.mdb: it is the model database WORK/model.mdb"},
      {"xchg-on", "WORK/model.mdb import-excel WORK/wb.xlsx --scenario BASE --log WORK/model.mdb --answers ok,ok,ok", 1,
       "Cannot write WORK/model.mdb: it is the model database WORK/model.mdb"},
      {"xchg-on", "WORK/model.mdb transfer-region WORK/hard.mdb --scenario BASE --from REGION1 --into REGION2 --export",
       1, "Cannot write WORK/hard.mdb: it is the model database WORK/model.mdb"},
      // No output is written over a file the command reads.
      {"zor_ddimport", "convert WORK/dd/base.dd WORK/dd/base.dd", 1,
       "zor_ddimport: Cannot write WORK/dd/base.dd: it is the DD file WORK/dd/base.dd"},
      {"zor_ddimport", "convert WORK/dd/ts.dd WORK/dd/link.dd --with WORK/dd/base.dd", 1,
       "zor_ddimport: Cannot write WORK/dd/link.dd: it is the DD file WORK/dd/base.dd"},
      {"zor_ddimport", "convert dd/ts.dd ./dd/ts.dd", 1, "zor_ddimport: Cannot write ./dd/ts.dd: it is the DD file dd/ts.dd"},
      {"zor_ddimport", "newdb WORK/dd/base.dd WORK/dd/base.dd --replace", 1,
       "zor_ddimport: Cannot write WORK/dd/base.dd: it is the DD file WORK/dd/base.dd"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario BASE --log WORK/wb.xlsx --answers ok,ok,ok", 1,
       "Cannot write WORK/wb.xlsx: it is the workbook WORK/wb.xlsx"},
      {"xchg", "import-results RUN1 WORK/root/Gams_WrkTI/RUN1.ERR", 1,
       "RUN1.ERR: it is the results file WORK/root/Gams_WrkTI/RUN1.ERR"},
      // An import's target scenario is one the import dialog's list offers, or a name the scenario
      // dialog takes for a new one.
      {"xchg", "import-excel WORK/wb.xlsx --scenario 'a b' --answers ok,ok,ok", 1, "The scenario name 'a b' holds 'a'"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario ab --answers ok,ok,ok", 1, "The scenario name 'ab' holds 'a'"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario ../X --answers ok,ok,ok", 1, "The scenario name '../X' holds '.'"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario \"A'B\" --answers ok,ok,ok", 1, "The scenario name 'A'B' holds '''"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario 'A;B' --answers ok,ok,ok", 1, "The scenario name 'A;B' holds ';'"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario ABCDEFGHIJKLM --answers ok,ok,ok", 1,
       "The scenario name 'ABCDEFGHIJKLM' has 13 characters: a scenario name has at most 12."},
      {"xchg", "import-excel WORK/wb.xlsx --scenario _DELETED --answers ok,ok,ok", 1,
       "the scenario _DELETED is never imported into"},
      {"xchg", "import-scenario WORK/v.imp --scenario _DELETED --regions REGION1 --answers yes,yes,yes", 1,
       "the scenario _DELETED is never imported into"},
      {"xchg", "import-scenario WORK/v.imp --scenario _TMPSCEN --regions REGION1 --answers yes,yes,yes", 1,
       "the scenario _TMPSCEN is never imported into"},
      {"xchg", "new-scenario LONG --description " + std::string(101, 'D'), 1,
       "The scenario description '" + std::string(101, 'D') + "' has 101 characters: a scenario description has at "
                                                               "most 100."},
      // An empty region list imports nothing: refused, not committed.
      {"xchg", "import-scenario WORK/v.imp --scenario BASE --regions '' --answers yes,yes,yes", 1,
       "the list of --regions is empty"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario BASE --regions '' --answers ok,ok,ok", 1,
       "the list of --regions is empty"},
      // The cause is the input's own.
      {"xchg", "import-results RUN1 WORK/cr.zot", 1,
       "The results file WORK/cr.zot cannot be read: the lines of the file end in a CR alone, where a line ends in LF "
       "or CR LF."},
      {"xchg", "import-units WORK/cr.unt", 1, "WORK/cr.unt: Fatal error: the lines of the file end in a CR alone"},
      {"xchg", "sections WORK/cr.imp", 1, "WORK/cr.imp: Fatal error: the lines of the file end in a CR alone"},
      {"xchg", "run-files R --scenarios BASE,base", 1, "base is named twice"},
      {"xchg", "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --layout bogus", 2,
       "import-scenario: --layout takes old or new, not bogus"},
      {"xchg", "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --layout bogus", 2,
       "export-scenario: --layout takes old or new, not bogus"},
      {"zor_ddimport", "convert WORK/dd/ts.dd WORK/o.imp --with WORK/dd/base.dd --scenario 'a b'", 1,
       "zor_ddimport: The scenario name 'a b' holds 'a'"},
      {"zor_ddimport", "convert WORK/dd/ts.dd WORK/o.imp --with WORK/dd/base.dd --scenario ABCDEFGHIJKLMNOPQ", 1,
       "zor_ddimport: The scenario name 'ABCDEFGHIJKLMNOPQ' has 17 characters: a scenario name has at most 16."},
      {"zotgen", "--case C1 --out WORK/junk.mdb/z", 1, "zotgen: cannot make the folder WORK/junk.mdb/z: Not a directory"},
  };
  for (const Refusal& refusal : refusals) {
    // Adds the command to the message of any check that fails in this round; without it a failure
    // would not tell which row it belongs to.
    SCOPED_TRACE(refusal.tool + " " + refusal.arguments);
    // Taken anew in each round. The rows on unreadable results files may change the database, and
    // a single digest from before the loop would blame that change on the rows after them.
    const testsupport::TableDigests digests = testsupport::DigestTables(database);
    // Has to be taken before the run: a refused export that still created its output, such as
    // WORK/e.imp, shows up as a difference from this state.
    const auto tree = Tree(work.Path());
    const testsupport::CommandOutput run = Run(refusal.tool, refusal.arguments);
    EXPECT_EQ(run.code, refusal.code) << run.out;
    // The tool prints real paths, so WORK in the expected cause is exchanged for the work folder
    // before the search. A cause must therefore not use the capitals WORK for anything else.
    EXPECT_NE(run.out.find(Replaced(refusal.cause, "WORK", work.Path().string())), std::string::npos) << run.out;
    // Path parts that mark a tool's temporary copy. A message has to name the file the user gave,
    // not the copy the tool works on. The check searches the whole output, work folder paths
    // included, so the work folder's own name must not begin with one of these prefixes.
    for (const char* copy : {"/xchg-", "/dbinfo-", "/formview-"})
      EXPECT_EQ(run.out.find(copy), std::string::npos) << "a temporary copy named\n" << run.out;
    // A results file refused whole marks its case and is the entry of the case's error file.
    if (refusal.cause.starts_with("The results file ")) continue;
    // Not reached by rows whose cause begins with "The results file ", which are u16.zot, bin.zot,
    // wb.ZOT and cr.zot. The row that names RUN1.ERR as its own results file begins differently
    // and is compared. The result is a text naming the changed tables, so an empty text means that
    // none changed.
    EXPECT_EQ(testsupport::ChangedTables(digests, testsupport::DigestTables(database)), "");
    // Covers what the table digests cannot see: the input files, and outputs or folders that a
    // refused command might have made.
    EXPECT_EQ(Listed(tree, Tree(work.Path())), "");
  }
}

// A folder its user may not write into, or a file he may not write over, is refused before anything
// is read or written, naming the file and why; the file keeps its bytes.
TEST_F(ToolRefusals, WhatItsUserMayNotWriteIsRefusedNamingTheFile) {
  // These sets replace the old permission bits, as fs::permissions does unless told otherwise.
  // This one is mode 0777, the next one 0444.
  const fs::perms everybody = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
  const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  // The commands run as another user, who must be able to pass through the work folder. Otherwise
  // they would fail at the path and not at the file or folder under test.
  fs::permissions(work.Path(), everybody);
  // The other user can read the model but not write it, so the commands given this database
  // without --in-place must manage with reading it.
  fs::permissions(database, readable);
  // Scratch folders for the tools, handed over below as TMPDIR and ZORVEL_HOME. If the other user
  // could not write here, a command might fail for want of a temporary file before it came to the
  // refusal under test.
  for (const char* writable : {"tmp", "home"}) {
    fs::create_directory(work.Path() / writable);
    // Set explicitly because create_directory is subject to the umask: under the common 022 a new
    // folder gets mode 0755, which keeps other users from writing.
    fs::permissions(work.Path() / writable, everybody);
  }
  const fs::path readOnly = work.Path() / "read-only";
  // No permissions are set here, so the folder is read-only just for users other than its owner,
  // and only under a umask that takes the write bit from them, such as 022. The same holds for
  // model-folder below.
  fs::create_directory(readOnly);
  const std::string kept = work.File("kept.txt");
  testsupport::WriteFile(kept, "the user's own file");
  // Comes after the file is written, since an owner who is not a superuser could no longer open it
  // for writing.
  fs::permissions(kept, readable);
  // A model its user may write, in a folder he may not write into, where every change is written first.
  const fs::path modelFolder = work.Path() / "model-folder";
  fs::create_directory(modelFolder);
  const std::string inFolder = (modelFolder / "m.mdb").string();
  fs::copy_file(database, inFolder);
  // Mode 0666. The database was made read-only above and copy_file may carry that mode over, so
  // the write bits are given back. With the file itself writable, the folder is the one thing left
  // that can refuse the change.
  fs::permissions(inFolder, readable | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
  const std::string folderRefused =
      "The folder " + modelFolder.string() + " of " + inFolder + " cannot be written to";
  // Assignments in front of a command hold for that command alone, so the environment of the test
  // process stays as it is. The single quotes keep paths with spaces whole.
  const std::string environment = "TMPDIR='" + work.File("tmp") + "' ZORVEL_HOME='" + work.File("home") + "' ";
  // Names the database without --in-place. The cases on the model in model-folder spell out their
  // own command, because there the change in place is what must be refused.
  const std::string xchg = BuildDir() + "/tools/xchg/xchg '" + database + "' ";
  const std::string intoFolder = (readOnly / "x.xlsx").string();
  const std::string overFile = "Cannot write " + kept + ": the file cannot be written to";
  // Three kinds of obstacle: a new file in a folder closed to the user, an existing file closed to
  // him, and a model whose folder is closed. The zotgen case gives only a folder as --out, yet the
  // cause must name C1.ZOT, the file that would have been made from the case name C1.
  const struct {
    std::string command;
    std::string cause;
  } cases[] = {
      {xchg + "export-scenario '" + intoFolder + "' --scenario BASE --regions REGION1 --workbook",
       "Cannot write " + intoFolder + ": the folder " + readOnly.string() + " cannot be written to"},
      {xchg + "export-scenario '" + kept + "' --scenario BASE --regions REGION1", overFile},
      {xchg + "export-units '" + kept + "'", overFile},
      // The log is checked before the import: nothing is committed that ends in an error.
      {xchg + "import-excel '" + work.File("wb.xlsx") + "' --scenario BASE --log '" + kept + "' --answers ok,ok,ok",
       overFile},
      // Nothing is told committed that could not be written.
      {BuildDir() + "/tools/xchg/xchg '" + inFolder + "' import-excel '" + work.File("wb.xlsx") +
           "' --scenario POLICY --answers ok,ok,ok --in-place",
       folderRefused},
      {BuildDir() + "/tools/xchg/xchg '" + inFolder + "' new-scenario NEWS --in-place", folderRefused},
      {BuildDir() + "/tools/xchg/xchg '" + inFolder + "' import-scenario '" + work.File("v.imp") +
           "' --scenario POLICY --regions REGION1 --answers yes,yes,yes --in-place",
       folderRefused},
      {BuildDir() + "/tools/dbinfo/dbinfo --in-place '" + inFolder + "'", folderRefused},
      {BuildDir() + "/tools/zotgen/zotgen --case C1 --out '" + readOnly.string() + "'",
       "zotgen: Cannot write " + (readOnly / "C1.ZOT").string() + ": the folder " + readOnly.string() +
           " cannot be written to"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Only an int comes back from the function run as the other user, so two values are set aside
    // as signals: 77 when the tool cannot be reached, 99 when the output lacks the expected cause.
    // Otherwise it is the tool's own exit code.
    const int code = testsupport::ExitCodeOfUnprivileged([&] {
      // Must be asked inside the function, as the other user: the build may lie under a folder
      // that only its owner can enter, and then no command could run at all.
      if (::access((BuildDir() + "/tools/xchg/xchg").c_str(), X_OK) != 0) return 77;
      // Error output is merged into the captured output, so the cause is found whichever stream
      // the tool uses.
      const testsupport::CommandOutput run = testsupport::RunCommand(environment + c.command + " 2>&1");
      return run.out.find(c.cause) != std::string::npos ? run.code : 99;
    });
    // Must come before the comparison with 1, or an unreachable build would count as a failure.
    // GTEST_SKIP leaves the whole test, so the remaining cases and the final checks do not run
    // either.
    if (code == 77) GTEST_SKIP() << "the unprivileged user cannot reach the tools of this build";
    EXPECT_EQ(code, 1) << "99: the refusal did not name the file and why";
  }
  // Either refused output, x.xlsx or C1.ZOT, would lie here if a tool had created it before it
  // noticed the refusal.
  EXPECT_TRUE(fs::is_empty(readOnly));
  // The copy was made from this database before the cases ran, so equal bytes mean that none of
  // the commands with --in-place reached the model.
  EXPECT_EQ(testsupport::ReadFile(inFolder), testsupport::ReadFile(database));
  EXPECT_EQ(testsupport::ReadFile(kept), "the user's own file");
}

// A name given in another letter case than the database's is the database's name, as the
// database compares names: never a second scenario, never refused as one not offered.
TEST_F(ToolRefusals, NamesInAnyLetterCaseAreTakenAsTheDatabaseSpellsThem) {
  // Both the scenarios and the region are given in small letters; the code alone would not show
  // which spelling was then used.
  const testsupport::CommandOutput run = Run("xchg", "run-files R2 --scenarios base,policy --regions region1");
  EXPECT_EQ(run.code, 0) << run.out;
  // The file name is put together from scenario and region, so POLICY+REGION1 shows that the
  // database's spelling has replaced the one typed.
  EXPECT_TRUE(xchgtest::Has(run.out, "file: POLICY+REGION1.DDS")) << run.out;
  const testsupport::CommandOutput exported = Run("xchg", "export-scenario WORK/e.imp --scenario base --regions region1");
  EXPECT_EQ(exported.code, 0) << exported.out;
  // The spelling also has to reach the contents of the exported file, whose first line names the
  // region.
  EXPECT_TRUE(testsupport::ReadFile(work.File("e.imp")).starts_with("SCENARIO\tREGION1")) << exported.out;
  // The import roads are tried with a scenario that exists under another spelling. Taken as a new
  // name, policy would be refused for its small letters, as 'ab' is in the first test.
  const testsupport::CommandOutput scenarioFile =
      Run("xchg", "import-scenario WORK/v.imp --scenario policy --regions region2 --no-description-question");
  EXPECT_EQ(scenarioFile.code, 0) << scenarioFile.out;
  EXPECT_TRUE(xchgtest::Has(scenarioFile.out, "regions: REGION2")) << scenarioFile.out;
  const testsupport::CommandOutput workbook = Run("xchg", "import-excel WORK/wb.xlsx --scenario policy --answers ok,ok,ok");
  EXPECT_EQ(workbook.code, 0) << workbook.out;
  const auto db = dao::Database::Open(database, dao::OpenMode::ReadOnly);
  // A second scenario under the typed spelling would appear as an extra row. The expected order is
  // the database's own: by character code, the underscore would sort after the capital letters and
  // not before them.
  EXPECT_EQ(testsupport::QueryColumn(*db, "SELECT ScenarioName FROM tblScenarios ORDER BY ScenarioName"),
            (std::vector<std::string>{"_DELETED", "_TMPSCEN", "BASE", "POLICY"}));
}

}  // namespace
