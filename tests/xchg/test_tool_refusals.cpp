// The headless tools refuse what their windows refuse: each bad input gives its exit code and a
// cause that names the input, and leaves the model database and every folder as they were.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "support/command_output.h"
#include "support/files.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "xchg_testing.h"

namespace {

namespace fs = std::filesystem;

using xchgtest::BuildDir;

// The bytes of a literal, NULs included.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

std::string Replaced(std::string text, const std::string& word, const std::string& by) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
    text.replace(at, word.size(), by);
  return text;
}

// Every file under the folder with its size and time of writing, and every folder (a folder's time
// changes when the program proves it may write there).
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Tree(const fs::path& folder) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> tree;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    tree[entry.path().string()] = entry.is_regular_file() ? std::pair(entry.file_size(), entry.last_write_time())
                                                          : std::pair(std::uintmax_t{0}, fs::file_time_type{});
  return tree;
}

std::string Listed(const std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>& before,
                   const std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>& after) {
  std::string changed;
  for (const auto& [path, stamp] : after)
    if (!before.contains(path) || before.at(path) != stamp) changed += path + "\n";
  for (const auto& [path, stamp] : before)
    if (!after.contains(path)) changed += "gone: " + path + "\n";
  return changed;
}

class ToolRefusals : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(BuildDir() + "/bin/DemoModel.mdb", database);
    // The first open brings the database up to date; RUN1 is a case whose results can be imported.
    Run("xchg", "run-files RUN1 --scenarios BASE");
    Run("scengen", BuildDir() + "/bin/DemoModel.mdb WORK/v.imp --seed 3");
    Run("scengen", BuildDir() + "/bin/DemoModel.mdb WORK/wb.xlsx --workbook new");
    std::string crOnly = testsupport::ReadFile(work.File("v.imp"));
    crOnly = Replaced(Replaced(crOnly, "\r\n", "\r"), "\n", "\r");
    testsupport::WriteFile(work.File("cr.imp"), crOnly);
    fs::create_directory(work.Path() / "adir");
    testsupport::WriteFile(work.File("junk.mdb"), Bytes("\x01\x02 not a database\0\x7F"));
    const std::string results = "OBJZ - 5\r\n*** END OF RESULTS\r\n";
    std::string utf16 = "\xFF\xFE";
    for (const char c : results) utf16 += std::string{c, '\0'};
    testsupport::WriteFile(work.File("u16.zot"), utf16);
    testsupport::WriteFile(work.File("bin.zot"), Bytes("OBJZ - 5\0\0\0\x05\r\n*** END OF RESULTS\r\n"));
    fs::copy_file(work.File("wb.xlsx"), work.File("wb.ZOT"));
  }

  // A tool with the shell in the work folder, WORK standing for its path; "xchg" runs on the model
  // database in place, "xchg-on" on the database its arguments name.
  testsupport::CommandOutput Run(const std::string& tool, const std::string& arguments) {
    const std::string command =
        tool == "xchg"      ? BuildDir() + "/tools/xchg/xchg '" + database + "' " + arguments + " --in-place"
        : tool == "xchg-on" ? BuildDir() + "/tools/xchg/xchg " + arguments
                            : BuildDir() + "/tools/" + tool + "/" + tool + " " + arguments;
    return testsupport::RunCommand("cd '" + work.Path().string() + "' && ZORVEL_HOME='" + root.string() +
                                   "' QT_QPA_PLATFORM=offscreen " + Replaced(command, "WORK", work.Path().string()) +
                                   " 2>&1");
  }

  testsupport::TempDir work;
  const std::string database = work.File("model.mdb");
  const fs::path root = work.Path() / "root";
};

TEST_F(ToolRefusals, EachBadInputIsRefusedWithItsCauseAndChangesNothing) {
  struct Refusal {
    std::string tool;
    std::string arguments;
    int code;
    std::string cause;  // the output holds it, WORK standing for the work folder
  };
  const std::string letters = "a run name holds only capital letters, digits, \"-\" and \"_\".";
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
       "Fatal error: the lines of the file end in a CR alone, where a line ends in LF or CR LF!"},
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
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.tool + " " + refusal.arguments);
    const testsupport::TableDigests digests = testsupport::DigestTables(database);
    const auto tree = Tree(work.Path());
    const testsupport::CommandOutput run = Run(refusal.tool, refusal.arguments);
    EXPECT_EQ(run.code, refusal.code) << run.out;
    EXPECT_NE(run.out.find(Replaced(refusal.cause, "WORK", work.Path().string())), std::string::npos) << run.out;
    for (const char* copy : {"/xchg-", "/dbinfo-", "/formview-"})
      EXPECT_EQ(run.out.find(copy), std::string::npos) << "a temporary copy named\n" << run.out;
    // A results file refused whole marks its case and is the entry of the case's error file.
    if (refusal.arguments.starts_with("import-results")) continue;
    EXPECT_EQ(testsupport::ChangedTables(digests, testsupport::DigestTables(database)), "");
    EXPECT_EQ(Listed(tree, Tree(work.Path())), "");
  }
}

// An export into a folder its user may not write names the file and why, and writes nothing.
TEST_F(ToolRefusals, AnExportIntoAReadOnlyFolderNamesTheFile) {
  const fs::perms everybody = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
  fs::permissions(work.Path(), everybody);
  fs::permissions(database, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const char* writable : {"tmp", "home"}) {
    fs::create_directory(work.Path() / writable);
    fs::permissions(work.Path() / writable, everybody);
  }
  const fs::path readOnly = work.Path() / "read-only";
  fs::create_directory(readOnly);
  const std::string environment = "TMPDIR='" + work.File("tmp") + "' ZORVEL_HOME='" + work.File("home") + "' ";
  const std::string target = (readOnly / "x.xlsx").string();
  const int code = testsupport::ExitCodeOfUnprivileged([&] {
    if (::access((BuildDir() + "/tools/xchg/xchg").c_str(), X_OK) != 0) return 77;
    const testsupport::CommandOutput run =
        testsupport::RunCommand(environment + BuildDir() + "/tools/xchg/xchg '" + database + "' export-scenario '" +
                                target + "' --scenario BASE --regions REGION1 --workbook 2>&1");
    const bool named = run.out.find("Cannot write " + target + ": the folder " + readOnly.string() +
                                    " cannot be written to") != std::string::npos;
    return named ? run.code : 99;
  });
  if (code == 77) GTEST_SKIP() << "the unprivileged user cannot reach the tools of this build";
  EXPECT_EQ(code, 1) << "99: the refusal did not name the file and why";
  EXPECT_TRUE(fs::is_empty(readOnly));
}

}  // namespace
