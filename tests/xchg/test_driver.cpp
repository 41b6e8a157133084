/*
 * Drives the xchg program and its companion tools, mostly as separate processes, over generated,
 * damaged and hand-written files, and checks exit codes, printed lines and what is left on disk. A
 * typical test has scengen write an import file with its sidecar, hands both to xchg and looks for
 * lines such as outcome, records, dialog and log. Driver gives a test its temporary folder;
 * ImportScenarioDriver adds a copy of the demo database, which SetUp updates before any table
 * digests are taken. Runs with --in-place change that copy, so later runs in the same test build
 * on earlier ones.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "support/command_output.h"
#include "support/files.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "xchg/driver.h"
#include "xchg_testing.h"

namespace {

namespace fs = std::filesystem;

using xchgtest::BuildDir;
using xchgtest::Demo;

using ToolRun = testsupport::CommandOutput;

// Runs one of the tools with the shell; standard error is dropped.
ToolRun Tool(const std::string& tool, const std::string& arguments) {
  // The arguments reach the shell unquoted, so a path with a space would split in two. In return a
  // caller can put shell syntax in them, as the progress test does with its redirection of
  // descriptor 3.
  return testsupport::RunCommand(BuildDir() + "/tools/" + tool + "/" + tool + " " + arguments + " 2>/dev/null");
}

using xchgtest::Has;

// The refusal of a file of these bytes as no text: where its first control character stands.
std::string NotText(const std::string& bytes) {
  // The bytes must hold at least one refused control character, because the iterator found here is
  // dereferenced below without a check against the end.
  const auto at = std::find_if(bytes.begin(), bytes.end(), [](char c) {
    // Where char is signed, a byte such as 151 would be negative and count as below 32; the cast
    // keeps bytes from 128 up out of the control range.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 && byte != '\t' && byte != '\n' && byte != '\f' && byte != '\r' && byte != 26;
  });
  // The distance counts from zero and the message from one, hence the added 1. For a file starting
  // with 0x7F, the letters ELF and a 2, the result names byte 5 and control character 2: 127 is
  // not below 32, and the letters are not either.
  return "the file is not text in the expected encoding, UTF-8 or Windows-1252: byte " +
         std::to_string(at - bytes.begin() + 1) + " is the control character " +
         std::to_string(static_cast<unsigned char>(*at)) + ", which no text holds!";
}

class Driver : public ::testing::Test {
 protected:
  // Writes an import file with scengen and returns its full path. Callers rely on the sidecar
  // lying beside it under the same path plus .expect.json, so two files of one test need different
  // names.
  std::string Generate(const std::string& name, const std::string& options) {
    const std::string path = folder.File(name);
    // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function that returns
    // void. A failed generation is therefore recorded here, and the caller still goes on with the
    // path.
    EXPECT_EQ(Tool("scengen", Demo() + " " + path + " " + options).code, 0);
    return path;
  }
  // GoogleTest builds a new fixture object for each test, so no two tests share this folder.
  testsupport::TempDir folder;
};

TEST_F(Driver, SectionsOfGeneratedFilesOfBothLayouts) {
  const ToolRun fresh = Tool("xchg", Demo() + " sections " + Generate("new.imp", "--seed 3 --regions REGION1,REGION2"));
  // The sections command ends with outcome complete rather than committed, yet shares the exit
  // code kCommitted; success has one code whether or not a command writes to the database.
  EXPECT_EQ(fresh.code, xchg::kCommitted) << fresh.out;
  EXPECT_TRUE(fresh.out.starts_with("section: 1 0 SCENARIO\nsection: 8 1 REGIONS\n")) << fresh.out;
  EXPECT_TRUE(Has(fresh.out, "outcome: complete")) << fresh.out;
  const ToolRun old = Tool("xchg", Demo() + " sections " + Generate("old.imp", "--layout old --seed 3"));
  EXPECT_EQ(old.code, xchg::kCommitted) << old.out;
  EXPECT_TRUE(old.out.starts_with("section: 1 0 *** SCENARIO ***\n")) << old.out;
  EXPECT_TRUE(Has(old.out, "section: 11 1 *** REGIONS ***")) << old.out;
}

TEST_F(Driver, RefusalsAndTheSidecar) {
  std::string noise(3000, '\0');
  // A fixed formula instead of a random source, so the refused position is the same in every run.
  // The bytes begin 13, 151, 38, 176, 63, 201, 88, 226, 113, 0: the first is a carriage return,
  // which text may hold, so the message names byte 10 and control character 0.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  const std::string random = folder.File("random.imp");
  testsupport::WriteFile(random, noise);
  const std::string before = testsupport::ReadFile(Demo());
  const ToolRun refused = Tool("xchg", Demo() + " sections " + random);
  EXPECT_EQ(refused.code, xchg::kNotCommitted);
  // Random bytes are no text: the refusal says so rather than miss the first section.
  const std::string notText = "Fatal error: " + NotText(noise);
  EXPECT_TRUE(Has(refused.out, "log: " + notText)) << refused.out;
  // The doubled backslash is meant: the driver prints a line break inside a dialog as a backslash
  // and the letter n, which keeps each dialog on one line of output.
  EXPECT_TRUE(Has(refused.out, "dialog:  | " + notText + "\\nImport Scenario will be cancelled. | ok")) << refused.out;
  EXPECT_EQ(testsupport::ReadFile(Demo()), before);  // the driver works on a copy

  const std::string cut = Generate("cut.imp", "--variant end-after-scenario");
  // A sidecar that foretells the fatal end does not turn the run into a success: the code stays
  // kNotCommitted, and only a difference from the sidecar gives kMismatch.
  const ToolRun expected = Tool("xchg", Demo() + " sections " + cut + " --expect " + cut + ".expect.json");
  EXPECT_EQ(expected.code, xchg::kNotCommitted) << expected.out;
  EXPECT_TRUE(Has(expected.out, "log: Fatal error: compulsory section 'REGIONS' is missing!")) << expected.out;
  const std::string valid = Generate("valid.imp", "");
  // The sidecar of a valid file is paired with the cut file on purpose. This shows that the
  // comparison can fail, without which the passing --expect runs elsewhere would prove little.
  const ToolRun planted = Tool("xchg", Demo() + " sections " + cut + " --expect " + valid + ".expect.json");
  EXPECT_EQ(planted.code, xchg::kMismatch) << planted.out;
  EXPECT_TRUE(Has(planted.out, "difference: outcome: expected not fatal, got fatal")) << planted.out;
}

TEST_F(Driver, FatalVariantsGiveTheirSidecarsRefusal) {
  for (const std::string layout : {"new", "old"}) {
    for (const std::string variant : {"empty", "first-field-case", "end-after-scenario", "items-after-scenario"}) {
      SCOPED_TRACE(layout + " " + variant);
      // The name carries both variant and layout, so the eight rounds never write over each
      // other's file or sidecar.
      const std::string file = Generate(variant + layout + ".imp", "--layout " + layout + " --variant " + variant);
      // If the outcome differed from the sidecar the code would be kMismatch, so the check for
      // kNotCommitted also confirms that the sidecar was met.
      const ToolRun run = Tool("xchg", Demo() + " sections " + file + " --expect " + file + ".expect.json");
      EXPECT_EQ(run.code, xchg::kNotCommitted) << run.out;
      EXPECT_TRUE(Has(run.out, "outcome: fatal")) << run.out;
    }
  }
}

TEST_F(Driver, ProgressEventsAndCancel) {
  const std::string file = Generate("long.imp", "--ts 200");
  const std::string progress = folder.File("progress.txt");
  // The shell opens descriptor 3 on the progress file, and --progress-fd names the same number.
  // The cancel asked for at 150 takes effect at 200: captions come at 100 and 200, and the run
  // reports 200 records.
  const ToolRun run = Tool("xchg", Demo() + " sections " + file + " --progress-fd 3 --cancel-at 150 3>" + progress);
  EXPECT_EQ(run.code, xchg::kNotCommitted) << run.out;
  EXPECT_TRUE(Has(run.out, "outcome: cancelled")) << run.out;
  EXPECT_TRUE(Has(run.out, "records: 200")) << run.out;
  // The whole text is compared, not searched, so an additional caption after the cancel or a
  // missing end line fails the test as well.
  EXPECT_EQ(testsupport::ReadFile(progress),
            "begin\ncaption: Reading sections Record count = 100\ncaption: Reading sections Record count = 200\nend\n");
  // Two ways to misuse the command line: the file left out, and an answer that is no button. Both
  // must give kUsage rather than a refusal of the import.
  EXPECT_EQ(Tool("xchg", Demo() + " sections").code, xchg::kUsage);
  EXPECT_EQ(Tool("xchg", Demo() + " sections " + file + " --answers maybe").code, xchg::kUsage);
}

TEST_F(Driver, QuestionsTakeTheScriptedAnswers) {
  // The program folder has to be set in this process, because the command below runs through
  // xchg::Main here and not in a child. The setting stays in the environment after the test, and
  // children started later inherit it unless their command line says otherwise.
  testsupport::TempDir home;
  ::setenv("ZORVEL_HOME", home.Path().c_str(), 1);
  // The command is registered in the test's own process. The separate xchg program would not know
  // it, which is why this test calls xchg::Main directly instead of going through Tool.
  xchg::RegisterCommand("ask", [](xchg::Context& context, const std::vector<std::string>&) {
    xchg::CommandResult result;
    // Any answer but Yes, Cancel included, counts as rolled back, so the printed dialog line and
    // the exit code together show which answer the prompt gave.
    result.committed = context.services.Prompt().Say("Go on?", ui::Buttons::YesNoCancel, ui::Icon::Question, "Ask") ==
                       ui::Answer::Yes;
    result.outcome = result.committed ? "committed" : "rolled back";
    return result;
  });
  std::ostringstream unscripted;
  // Without --answers the question is answered no, and the run ends with kUnscripted instead of
  // kNotCommitted. A script that forgot an answer can so be told from one that chose to refuse.
  EXPECT_EQ(xchg::Main({Demo(), "ask"}, unscripted), xchg::kUnscripted);
  EXPECT_TRUE(Has(unscripted.str(), "dialog: Ask | Go on? | no")) << unscripted.str();
  std::ostringstream scripted;
  EXPECT_EQ(xchg::Main({Demo(), "ask", "--answers", "yes"}, scripted), xchg::kCommitted);
  EXPECT_TRUE(Has(scripted.str(), "dialog: Ask | Go on? | yes")) << scripted.str();
}

TEST_F(Driver, UnitsFilesExportedAndImported) {
  const std::string exported = folder.File("demo.unt");
  const ToolRun run = Tool("xchg", Demo() + " export-units " + exported);
  EXPECT_EQ(run.code, xchg::kCommitted) << run.out;
  EXPECT_TRUE(Has(run.out, "outcome: complete")) << run.out;
  EXPECT_TRUE(Has(run.out, "dialog:  | Units Settings information exported to disk as text file " + exported + ". | ok"))
      << run.out;
  const std::string units = testsupport::ReadFile(exported);
  // Fatal, because the files made below are cut from this text and would mean nothing if its
  // format were different.
  ASSERT_TRUE(units.starts_with("*** UNIT COMPONENTS ***\n")) << units;
  // A line of three fields added to the UNITS section: one record rejected.
  std::string rejected = units;
  // The 14 is the length of the heading with its line break: 13 characters and one more, so the
  // new line becomes the first of the section. The heading must be present, since a failed find
  // plus 14 would wrap round to position 13. The UNIT COMPONENTS heading above does not match the
  // search.
  rejected.insert(rejected.find("*** UNITS ***\n") + 14, "XX\tthree\tfields\n");
  testsupport::WriteFile(folder.File("rejected.unt"), rejected);
  testsupport::WriteFile(folder.File("cut.unt"), "*** UNIT COMPONENTS ***\n");
  // The start of a program file: no text.
  const std::string binary("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0", 24);
  testsupport::WriteFile(folder.File("binary.unt"), binary);
  const std::string before = testsupport::ReadFile(Demo());

  const std::string good = "good: 61", imported = "dialog:  | 61 units settings records were successfully imported. | ok";
  // The two question texts end just before the answer, so a case appends the answer it expects:
  // see + "no" stands for a log that was declined.
  const std::string see = "dialog:  | 61 units settings records can be imported, but 1 records cannot be imported.\\n"
                          "Do you wish to see the error log before deciding whether or not to proceed with the import? | ";
  const std::string proceed = "dialog:  | Proceed with Import Units Settings? | ";
  // One import and what its output must and must not hold. The line added to the rejected file
  // moves records from 66 to 67 and bad from 0 to 1 while good stays 61. With --add-only the valid
  // file raises no dialog at all, while the rejected one still asks whether to proceed but does
  // not announce success. The forbidden "\nlog: " includes the line break so that only a line
  // beginning with log counts.
  struct Case {
    std::string file, options;
    int code;
    std::vector<std::string> lines, absent;
  } cases[] = {
      {"demo.unt", "", xchg::kCommitted, {"outcome: committed", good, "bad: 0", "records: 66", imported}, {"\nlog: "}},
      {"demo.unt", " --add-only", xchg::kCommitted, {"outcome: committed", good, "bad: 0"}, {"dialog: ", "\nlog: "}},
      {"rejected.unt", " --answers no,yes", xchg::kCommitted,
       {"outcome: committed", good, "bad: 1", "records: 67", see + "no", proceed + "yes",
        "dialog:  | 61 units records were successfully imported. | ok"}, {}},
      {"rejected.unt", " --answers no,no", xchg::kNotCommitted,
       {"outcome: rolled back", "bad: 1", proceed + "no", "dialog:  | Import Units Settings cancelled. | ok"}, {}},
      {"rejected.unt", " --add-only --answers no,yes", xchg::kCommitted, {"outcome: committed", "bad: 1", proceed + "yes"},
       {"dialog:  | 61 units records were successfully imported. | ok"}},
      {"rejected.unt", "", xchg::kUnscripted, {"outcome: rolled back", see + "no", proceed + "no"}, {}},
      {"cut.unt", "", xchg::kNotCommitted,
       {"outcome: fatal", "reason: " + folder.File("cut.unt") + ": Fatal error: compulsory section '*** UNITS ***' is missing!", "records: 1",
        "log: Fatal error: compulsory section '*** UNITS ***' is missing!"}, {}},
      {"binary.unt", "", xchg::kNotCommitted,
       {"outcome: fatal", "reason: " + folder.File("binary.unt") + ": Fatal error: " + NotText(binary), "log: Fatal error: " + NotText(binary),
        "dialog:  | Fatal error: " + NotText(binary) + "\\nImport Units Settings will be cancelled. | ok"},
       {"is missing"}},
      {"missing.unt", "", xchg::kNotCommitted,
       {"outcome: refused",
        "reason: Could not open the file " + folder.File("missing.unt") + ": No such file or directory", "records: 0"},
       {}},
  };
  // Each round starts from the demo as it was, since none of them uses --in-place; the order of
  // the cases therefore does not matter, and one that commits leaves no trace for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + c.options);
    const ToolRun result = Tool("xchg", Demo() + " import-units " + folder.File(c.file) + c.options);
    EXPECT_EQ(result.code, c.code) << result.out;
    for (const std::string& line : c.lines) EXPECT_TRUE(Has(result.out, line)) << line << "\n" << result.out;
    for (const std::string& text : c.absent)
      EXPECT_EQ(result.out.find(text), std::string::npos) << text << "\n" << result.out;
  }
  // A declined import must still log why the record was rejected. The table above checks only its
  // counts and dialogs, so the run is repeated here for the text of the log.
  const std::string logged = Tool("xchg", Demo() + " import-units " + folder.File("rejected.unt") + " --answers no,no").out;
  EXPECT_NE(logged.find("log: Record 12 has wrong number of arguments"), std::string::npos) << logged;
  EXPECT_EQ(Tool("xchg", Demo() + " import-units").code, xchg::kUsage);
  EXPECT_EQ(Tool("xchg", Demo() + " export-units").code, xchg::kUsage);
  EXPECT_EQ(testsupport::ReadFile(Demo()), before);  // every import went to a copy
}

TEST_F(Driver, ADatabaseThatDoesNotOpenIsRefusedWithItsCause) {
  const std::string text = folder.File("notes.mdb");
  testsupport::WriteFile(text, "Not a database at all.\n");
  const std::string held = folder.File("held.mdb");
  fs::copy_file(Demo(), held);
  // Keeps the file open until the end of the test. Were the pointer released before the loop, the
  // third case would find a free database and the expected refusal would not come.
  const std::unique_ptr<dao::Database> holder = dao::Database::Open(held);
  struct Case {
    std::string database, reason;
  } cases[] = {
      {folder.File("missing.mdb"), folder.File("missing.mdb") + ": no such file"},
      {text, text + " is not a model database"},
      {held, held + " is held by another program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database);
    // With --in-place the tool opens the named file itself, not a copy of it, which is what the
    // held case depends on.
    const ToolRun run = Tool("xchg", c.database + " export-units " + folder.File("u.unt") + " --in-place");
    EXPECT_EQ(run.code, xchg::kNotCommitted) << run.out;
    EXPECT_TRUE(Has(run.out, "reason: " + c.reason)) << run.out;
  }
}

TEST_F(Driver, AProgramFolderThatCannotBeMadeIsNamedAndTheToolsEndWithOne) {
  const std::string file = folder.File("plain-file");
  testsupport::WriteFile(file, "");
  // A folder below a plain file cannot be made by any user, the superuser included, so the failure
  // does not depend on who runs the test. The trailing space ends the assignment, which holds only
  // for the one command that follows it.
  const std::string home = "ZORVEL_HOME=" + file + "/ZorvelTIMES ";
  const std::string message = "The program folder " + file + "/ZorvelTIMES cannot be used: Not a directory. Set "
                              "ZORVEL_HOME to a folder you may write to.";
  // RunCommand is called directly, not Tool, because the message may come on either stream and
  // Tool would drop standard error.
  const ToolRun xchg = testsupport::RunCommand(home + BuildDir() + "/tools/xchg/xchg " + Demo() + " export-units " +
                                               folder.File("u.unt") + " 2>&1");
  EXPECT_EQ(xchg.code, 1) << xchg.out;
  EXPECT_TRUE(Has(xchg.out, "reason: " + message)) << xchg.out;
  // The same cause must be told by both tools, though each puts its own label in front: reason for
  // xchg, its own name for dbinfo.
  const ToolRun dbinfo = testsupport::RunCommand(home + BuildDir() + "/tools/dbinfo/dbinfo " + Demo() + " 2>&1");
  EXPECT_EQ(dbinfo.code, 1) << dbinfo.out;
  EXPECT_TRUE(Has(dbinfo.out, "dbinfo: " + message)) << dbinfo.out;
}

TEST_F(Driver, DbinfoTellsAnOpenThatFailedAndLeavesNothingBehind) {
  const fs::path temporary = folder.Path() / "tmp";
  fs::create_directory(temporary);
  testsupport::WriteFile(folder.File("text.mdb"), "Not a database at all.\n");
  testsupport::WriteFile(folder.File("empty.mdb"), "");
  for (const char* name : {"text.mdb", "empty.mdb"}) {
    SCOPED_TRACE(name);
    // ZORVEL_HOME is removed from the child's environment, as a value set by the caller or an
    // earlier test would otherwise be inherited. TMPDIR points to a folder used for nothing else,
    // so whatever is found there afterwards was left by dbinfo.
    const ToolRun run = testsupport::RunCommand("env -u ZORVEL_HOME TMPDIR='" + temporary.string() + "' " + BuildDir() +
                                                "/tools/dbinfo/dbinfo '" + folder.File(name) + "' 2>&1");
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_NE(run.out.find(std::string(name)), std::string::npos) << "the open's message names the file\n" << run.out;
    // The C++ runtime usually prints this word when an exception goes uncaught; its absence shows
    // that the failed open was handled and reported.
    EXPECT_EQ(run.out.find("terminate"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ModelDatabasePath"), std::string::npos) << "no values of a model that did not open";
    // The message is built only when the check fails, that is when the folder holds something, so
    // the iterator then has a first entry to name.
    EXPECT_TRUE(fs::is_empty(temporary)) << fs::directory_iterator(temporary)->path();
  }
}

// The tools work on a copy of a database that its owner may write, also when the file itself is
// read-only: as an unprivileged user, since the superuser writes any file.
TEST_F(Driver, AReadOnlyDatabaseIsWorkedOnAsAWritableCopy) {
  const fs::perms everybody = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
  // The unprivileged user has to pass through this folder to reach the database and the two
  // writable subfolders, whatever rights the folder was made with.
  fs::permissions(folder.Path(), everybody);
  const std::string readOnly = folder.File("read-only.mdb");
  fs::copy_file(Demo(), readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const char* writable : {"tmp", "home"}) {
    fs::create_directory(folder.Path() / writable);
    // Set apart from the creation because the process's umask takes rights away from a new folder.
    fs::permissions(folder.Path() / writable, everybody);
  }
  const std::string environment = "TMPDIR='" + folder.File("tmp") + "' ZORVEL_HOME='" + folder.File("home") + "' ";
  // The callback reports by number instead of by assertion: 77 when a tool cannot be executed by
  // that user, 1 for dbinfo, 2 for xchg and 0 when both worked. Only 77 leads to a skip, since an
  // unreachable build folder says nothing about the tools.
  const int code = testsupport::ExitCodeOfUnprivileged([&] {
    for (const char* tool : {"dbinfo", "xchg"})
      if (::access((BuildDir() + "/tools/" + tool + "/" + tool).c_str(), X_OK) != 0) return 77;
    if (testsupport::RunCommand(environment + BuildDir() + "/tools/dbinfo/dbinfo '" + readOnly + "' >/dev/null 2>&1")
            .code != 0)
      return 1;
    if (testsupport::RunCommand(environment + BuildDir() + "/tools/xchg/xchg '" + readOnly + "' export-units '" +
                                folder.File("tmp") + "/u.unt' >/dev/null 2>&1")
            .code != 0)
      return 2;
    return 0;
  });
  if (code == 77) GTEST_SKIP() << "the unprivileged user cannot reach the tools of this build";
  EXPECT_EQ(code, 0) << "1: dbinfo did not open the copy, 2: xchg did not";
  // Guards against a tool that makes the original writable in order to open it: the owner's write
  // bit must still be off.
  EXPECT_EQ(fs::status(readOnly).permissions() & fs::perms::owner_write, fs::perms::none) << "the file stays as it was";
}

TEST_F(Driver, AFuzzRunLeavesNothingInTheTemporaryFolder) {
  const fs::path temporary = folder.Path() / "tmp";
  fs::create_directory(temporary);
  for (const char* target : {"chart", "sections", "import-scenario", "excel", "workbook"}) {
    SCOPED_TRACE(target);
    // The run starts in the test's folder, so files written to the current directory land there
    // and not where the test was started. Only the folder named by TMPDIR has to be empty
    // afterwards.
    const ToolRun run = testsupport::RunCommand("cd '" + folder.Path().string() + "' && TMPDIR='" + temporary.string() +
                                                "' ZORVEL_HOME='" + folder.File("home") + "' " + BuildDir() +
                                                "/tools/xchg/xchg " + Demo() + " fuzz " + target + " --runs 4 2>&1");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(fs::is_empty(temporary)) << fs::directory_iterator(temporary)->path();
  }
}

// The dd target gives each input, a model folder, to the whole road of `zor_ddimport newdb`: here a
// stand-in that notes what it was given and aborts, which fails the input.
TEST_F(Driver, TheDdTargetTakesEveryInputDownTheNewDatabaseRoad) {
  const fs::path bin = folder.Path() / "build" / "bin";
  fs::create_directories(bin);
  // Builds a second build folder whose programs are links to the real ones, all but zor_ddimport,
  // whose place is left free for the script below. ZORVEL_BUILD_DIR then leads xchg to this
  // folder.
  for (const fs::directory_entry& entry : fs::directory_iterator(BuildDir() + "/bin"))
    if (entry.path().filename() != "zor_ddimport") fs::create_symlink(entry.path(), bin / entry.path().filename());
  const std::string calls = folder.File("calls");
  // The script writes its arguments one to a line, adds a listing of the folder given as the
  // third, and then sends itself the abort signal. The first redirection starts the file anew and
  // the second appends, so it describes the last call alone.
  testsupport::WriteFile(bin / "zor_ddimport", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + calls +
                                                   "'\nls \"$3\" >> '" + calls + "'\nkill -ABRT $$\n");
  // The file must be executable to be started as a program.
  fs::permissions(bin / "zor_ddimport", fs::perms::owner_all);
  const std::string input = folder.File("model.txt");
  // Each line of the form ==> name <== begins a new file of the model folder; this input gives
  // base.dd and ts.dd, the two names that the listing must show.
  testsupport::WriteFile(input, "==> base.dd <==\nSET REG\n/\n'R1'\n/;\n==> ts.dd <==\nSET ALL_TS / ANNUAL /;\n");
  const ToolRun run = testsupport::RunCommand("cd '" + folder.Path().string() + "' && ZORVEL_BUILD_DIR='" +
                                              (folder.Path() / "build").string() + "' ZORVEL_HOME='" +
                                              folder.File("home") + "' " + BuildDir() + "/tools/xchg/xchg " + Demo() +
                                              " fuzz dd --replay '" + input + "' 2>&1");
  EXPECT_EQ(run.code, 1) << run.out;
  EXPECT_TRUE(Has(run.out, "outcome: failed")) << run.out;
  // A program ended by a signal has no exit code of its own and appears here as -1, which breaks
  // the rule that newdb either makes the database or refuses the input.
  EXPECT_NE(run.out.find("reason: broken invariant: newdb makes the database or refuses it, exit -1"), std::string::npos)
      << run.out;
  const std::string given = testsupport::ReadFile(calls);
  EXPECT_TRUE(given.starts_with("newdb\n")) << given;
  // The recorded text must end with the last argument, a path ending in /model, followed by the
  // listing of exactly the two files.
  EXPECT_TRUE(given.ends_with("/model\nbase.dd\nts.dd\n")) << given;
}

TEST_F(Driver, AFolderGivenAsTheFileIsRefusedAsAFolder) {
  const std::string given = folder.File("a-folder");
  fs::create_directory(given);
  for (const std::string& command : {"import-units " + given, "import-scenario " + given + " --scenario BASE"}) {
    SCOPED_TRACE(command);
    const ToolRun run = Tool("xchg", Demo() + " " + command);
    // The test asks only that nothing was committed and leaves the particular code open, as two
    // different commands are run.
    EXPECT_NE(run.code, xchg::kCommitted) << run.out;
    EXPECT_NE(run.out.find(given + " is a folder, not a file"), std::string::npos) << run.out;
    // A folder read as though it were an empty file would be reported as lacking its first
    // section, which would hide the real cause.
    EXPECT_EQ(run.out.find("compulsory section"), std::string::npos) << run.out;
  }
}

}  // namespace

namespace {

// The driver's scenario import on a database that the open has brought up to date: refusals leave
// it unchanged.
class ImportScenarioDriver : public Driver {
 protected:
  // Opening the database in place brings it up to date. Without this first run the update would
  // fall within a test's first import, and the digests would show changed tables even for a
  // refused file. The empty file imports nothing, and the run's exit code is left unchecked
  // because such a file is refused.
  void SetUp() override {
    fs::copy_file(Demo(), database);
    testsupport::WriteFile(folder.File("empty.imp"), "");
    Tool("xchg", database + " sections " + folder.File("empty.imp") + " --in-place");
  }
  // Works on the database itself, so that the digests afterwards show what the import did. The
  // scenario is fixed to BASE; tests that need another scenario or a copy call Tool directly.
  ToolRun Import(const std::string& file, const std::string& options) {
    return Tool("xchg", database + " import-scenario " + file + " --scenario BASE --in-place " + options);
  }
  // Initialized from folder, which as a member of the base class is already built; SetUp runs
  // after both and can use the path.
  const std::string database = folder.File("model.mdb");
};

TEST_F(ImportScenarioDriver, FatalVariantsAreRefusedUnchanged) {
  // Taken once before all eight rounds, so a change slipped in by any of them shows in that
  // round's comparison and in those after it.
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  for (const std::string layout : {"new", "old"}) {
    for (const std::string variant : {"empty", "first-field-case", "end-after-scenario", "items-after-scenario"}) {
      SCOPED_TRACE(layout + " " + variant);
      const std::string file = Generate(variant + layout + ".imp", "--layout " + layout + " --variant " + variant);
      const ToolRun run = Import(file, "--regions REGION1 --no-description-question --expect " + file + ".expect.json");
      EXPECT_EQ(run.code, xchg::kNotCommitted) << run.out;
      EXPECT_TRUE(Has(run.out, "outcome: fatal")) << run.out;
      // The dialog names the file without its folder, and the check stops after "See file " and
      // leaves the rest of the sentence open.
      EXPECT_NE(run.out.find("| Fatal error: Import Scenario for " + variant + layout + ".imp cancelled.\\nSee file "),
                std::string::npos)
          << run.out;
      EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "");
    }
  }
}

TEST_F(ImportScenarioDriver, AScenarioThatDoesNotExistIsRefusedBeforeAnythingIsRead) {
  const std::string file = Generate("valid.imp", "--regions REGION1");
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  const ToolRun run = Tool("xchg", database + " import-scenario " + file + " --scenario NOPE --in-place --regions REGION1");
  EXPECT_EQ(run.code, xchg::kNotCommitted) << run.out;
  // No record was counted, although the file is valid: the scenario is looked up before reading
  // starts.
  EXPECT_TRUE(Has(run.out, "records: 0")) << run.out;
  EXPECT_TRUE(Has(run.out, "dialog:  | Import Scenario for valid.imp cancelled: the scenario NOPE does not exist in this "
                           "database. | ok"))
      << run.out;
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "");
}

TEST_F(ImportScenarioDriver, RandomBytesAreRefusedAsNoTextAndChangeNothing) {
  std::string noise(3000, '\0');
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
  const std::string random = folder.File("random.imp");
  testsupport::WriteFile(random, noise);
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  const ToolRun run = Import(random, "--regions-from-first-line");
  EXPECT_EQ(run.code, xchg::kNotCommitted) << run.out;
  EXPECT_TRUE(Has(run.out, "log: Fatal error: " + NotText(noise))) << run.out;
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "");

  // The fixed seed makes the sixty inputs the same in every run, so a failure can be repeated.
  const ToolRun fuzz = Tool("xchg", database + " fuzz import-scenario --runs 60 --seed 7");
  EXPECT_EQ(fuzz.code, 0) << fuzz.out;
}

TEST_F(ImportScenarioDriver, AUtf16FileIsRefusedAsNoTextInTheExpectedEncoding) {
  const std::string text = testsupport::ReadFile(Generate("utf8.imp", ""));
  std::string wide = "\xFF\xFE";
  // Each byte is followed by a zero, so S becomes 53 00. This is proper little-endian UTF-16 as
  // long as the text is ASCII, and it matches the mark FF FE put in front. The braces pass two
  // characters, so the zero is appended and does not end a string.
  for (const char c : text) wide.append({c, '\0'});
  const std::string file = folder.File("utf16.imp");
  testsupport::WriteFile(file, wide);
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  const ToolRun run = Import(file, "--regions-from-first-line");
  EXPECT_EQ(run.code, xchg::kNotCommitted) << run.out;
  // The mark must be recognised before the search for control characters, which would otherwise
  // stop at a zero byte and give a less helpful reason.
  EXPECT_TRUE(Has(run.out, "log: Fatal error: the file is not text in the expected encoding, UTF-8 or Windows-1252: it "
                           "begins with the byte-order mark of UTF-16 or UTF-32 text!"))
      << run.out;
  EXPECT_EQ(run.out.find("is missing"), std::string::npos) << run.out;
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "");
}

TEST_F(ImportScenarioDriver, RegionsFromTheFirstLineAndTheSidecarsCounts) {
  const std::string file = Generate("two.imp", "--regions REGION1,REGION2 --seed 9");
  const ToolRun run = Import(file, "--regions-from-first-line --answers yes --expect " + file + ".expect.json");
  EXPECT_EQ(run.code, xchg::kCommitted) << run.out;
  EXPECT_TRUE(Has(run.out, "regions: REGION1,REGION2")) << run.out;
  EXPECT_EQ(run.out.find("difference:"), std::string::npos) << run.out;
  // Here --layout ends the command line and has no value, which is an error of usage and not a
  // refusal of the file.
  EXPECT_EQ(Import(file, "--layout").code, xchg::kUsage);
}

TEST_F(ImportScenarioDriver, ACancelFromTheProgressSinkRollsBack) {
  const std::string file = Generate("long.imp", "--ts 300 --regions REGION1");
  const testsupport::TableDigests before = testsupport::DigestTables(database);
  // As in the sections test, the cancel at 150 is acted on at record 200. Since the import is in
  // place, the unchanged digests show that the records read before it were rolled back.
  const ToolRun run = Import(file, "--regions REGION1 --no-description-question --cancel-at 150");
  EXPECT_EQ(run.code, xchg::kNotCommitted) << run.out;
  EXPECT_TRUE(Has(run.out, "outcome: cancelled")) << run.out;
  EXPECT_TRUE(Has(run.out, "records: 200")) << run.out;
  EXPECT_TRUE(Has(run.out, "log: Import Scenario cancelled by the user near record 200.")) << run.out;
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(database)), "");
}

}  // namespace

namespace {

TEST_F(ImportScenarioDriver, TheHeaderAndRegionsCatalogueGivesItsSidecars) {
  for (const std::string layout : {"new", "old"}) {
    for (const std::string variant :
         {"under-five-lines", "scenario-out-of-order", "scenario-comment-misplaced", "shifted-years",
          "region-after-region", "region-fields-short", "region-sets-not-region", "region-10-fields", "region-9-sets",
          "region-name-illegal", "unselected-region", "combined-section"}) {
      SCOPED_TRACE(layout + " " + variant);
      const std::string file = folder.File(variant + layout + ".imp");
      // Items and both kinds of data are set to zero, which keeps the files down to the header and
      // regions that these variants damage.
      const ToolRun generated = Tool("scengen", database + " " + file + " --layout " + layout + " --variant " +
                                                    variant + " --items 0 --ts 0 --tid 0");
      // scengen ends with 1 for a variant that the layout does not have: region-9-sets and
      // combined-section have no old form, region-after-region no new one. The code is checked
      // before the round is skipped, so a variant gained or lost by a layout is noticed.
      const bool otherLayout = layout == "old" ? variant == "region-9-sets" || variant == "combined-section"
                                               : variant == "region-after-region";
      EXPECT_EQ(generated.code, otherLayout ? 1 : 0);
      if (otherLayout) continue;
      // Yes to the years, to seeing the log, and to proceeding.
      const ToolRun run = Import(file, "--regions-from-first-line --no-description-question --answers yes,yes --expect " +
                                           file + ".expect.json");
      // Some variants are refused and others imported, and the sidecar knows which. Both codes are
      // therefore accepted, while kMismatch, kUnscripted and kUsage fail.
      EXPECT_TRUE(run.code == xchg::kCommitted || run.code == xchg::kNotCommitted) << run.out;
      EXPECT_EQ(run.out.find("difference:"), std::string::npos) << run.out;
    }
  }
}

// Full files of both layouts (two regions, trade, comments, library operators, I/E codes, Null
// values, strong checking) and the record-level variants that the item and data readers find.
TEST_F(ImportScenarioDriver, FullFilesAndTheirRecordVariantsGiveTheirSidecars) {
  for (const std::string layout : {"new", "old"}) {
    for (const std::string variant :
         {"", "unknown-unit", "description-101", "unknown-parameter", "e-named-as-t", "value-abc",
          "value-decimal-comma", "tid-in-ts-data", "ts-in-tid-data", "unknown-unit-component", "unit-pair",
          "units-even-fields", "units-over-7-fields", "sets-not-leaf", "sets-extra-not-allowed", "sets-unknown-name",
          "fields-110",
          "misplaced-quote-value", "ie-code-99", "value-field-missing", "comment-before-record",
          "trade-unknown-region", "trade-empty-region2", "item-group-cut-off", "units-before-sets"}) {
      SCOPED_TRACE(layout + " " + variant);
      const std::string file = folder.File("full" + variant + layout + ".imp");
      // The empty variant gives the undamaged file, for which the --variant option is left out
      // altogether. The seed is the same for all rounds, so a variant is compared against the same
      // base content.
      const ToolRun generated =
          Tool("scengen", database + " " + file + " --layout " + layout + " --regions REGION1,REGION2 --trade 3 "
                          "--libop --comments 0.5 --nulls 0.2 --seed 11" + (variant.empty() ? "" : " --variant " + variant));
      // These six variants exist only in the old layout; every other one must be generated in
      // both.
      const bool otherLayout =
          layout == "new" && (variant == "item-group-cut-off" || variant == "units-before-sets" ||
                              variant == "comment-before-record" || variant == "unknown-unit-component" ||
                              variant == "units-even-fields" || variant == "units-over-7-fields");
      ASSERT_EQ(generated.code, otherLayout ? 1 : 0) << generated.out;
      if (otherLayout) continue;
      // On a copy of the database; no to seeing the log, yes to proceeding.
      const ToolRun run = Tool("xchg", database + " import-scenario " + file + " --scenario BASE --regions-from-first-line "
                                       "--no-description-question --strong --answers no,yes --expect " + file +
                                       ".expect.json");
      // Only units-before-sets spoils the whole file. The other variants cost single records at
      // most, and answering yes to the second question commits the rest.
      EXPECT_EQ(run.code, variant == "units-before-sets" ? xchg::kNotCommitted : xchg::kCommitted) << run.out;
      EXPECT_EQ(run.out.find("difference:"), std::string::npos) << run.out;
    }
  }
  // With _GLOBAL: its items and the records of global parameters, which belong there alone.
  for (const std::string layout : {"new", "old"}) {
    SCOPED_TRACE("global, " + layout);
    const std::string file = folder.File("global" + layout + ".imp");
    ASSERT_EQ(Tool("scengen", database + " " + file + " --layout " + layout + " --regions REGION1,REGION2,_GLOBAL "
                   "--trade 3 --libop --comments 0.5 --nulls 0.2 --ts 10 --tid 10 --seed 11").code, 0);
    const std::string text = testsupport::ReadFile(file);
    // Makes sure that the file really holds _GLOBAL items and, below, names beginning with G_.
    // Without them the import would pass and show nothing about global records.
    EXPECT_NE(text.find(layout == "new" ? "\nITEMS\t_GLOBAL\r\n\tC\t" : "\n*** ITEMS ***\t_GLOBAL\r\nItem:\tN\tC\t"),
              std::string::npos) << text;
    EXPECT_NE(text.find("\tG_"), std::string::npos) << text;
    const ToolRun run = Tool("xchg", database + " import-scenario " + file + " --scenario BASE --regions-from-first-line "
                                     "--no-description-question --strong --answers no,yes --expect " + file +
                                     ".expect.json");
    EXPECT_EQ(run.code, xchg::kCommitted) << run.out;
    EXPECT_EQ(run.out.find("difference:"), std::string::npos) << run.out;
  }
  // Three regions in the file, two selected: the third's sections and trade records are skipped.
  const std::string periods = "Time Periods:\t0\t2005\t2010\t2015\t2020\t2030\t2040";
  const std::string third = folder.File("third.imp");
  // The smallest file that brings in REGION3: a header, the periods and one region. It goes
  // through Import and thus into the database itself, because the files of three regions generated
  // next are built from that database.
  testsupport::WriteFile(third, "SCENARIO\tREGION3\r\nCreation Date:\t2026/01/01\t00:00:00\r\nCreated By:\tx\r\n"
                                "ZORVEL Version:\t6.0.0\r\nScenario:\tBASE\tx\t\r\n" + periods +
                                "\r\n\r\nREGIONS\tREGION3\r\nREGION3\tRegion 3\tALL_REG,REG\t\r\n\r\n");
  ASSERT_EQ(Import(third, "--regions-from-first-line --no-description-question").code, xchg::kCommitted);
  for (const std::string layout : {"new", "old"}) {
    SCOPED_TRACE("two of three, " + layout);
    const std::string file = folder.File("select" + layout + ".imp");
    // The selection is given to scengen too, so that the sidecar counts only what REGION1 and
    // REGION2 bring; it has to name the same regions as the import's --regions.
    ASSERT_EQ(Tool("scengen", database + " " + file + " --layout " + layout + " --regions REGION1,REGION2,REGION3 "
                   "--select REGION1,REGION2 --trade 4 --libop --comments 0.5 --nulls 0.2 --seed 11").code, 0);
    const ToolRun run = Tool("xchg", database + " import-scenario " + file + " --scenario BASE --regions REGION1,REGION2 "
                                     "--no-description-question --strong --answers no,yes --expect " + file +
                                     ".expect.json");
    EXPECT_EQ(run.code, xchg::kCommitted) << run.out;
    EXPECT_NE(run.out.find("log: Skipped over "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("difference:"), std::string::npos) << run.out;
  }
  // A sidecar expecting one item more is told its difference.
  const std::string file = folder.File("fullnew.imp");
  std::string sidecar = testsupport::ReadFile(file + ".expect.json");
  // The 12 is the length of the quoted name with its colon and space, so the position is that of
  // the number's first digit. The file is the undamaged one of the new layout from the first loop,
  // whose empty variant gives the name fullnew.imp.
  const size_t at = sidecar.find("\"tblITEMS\": ") + 12;
  // Replaces everything up to the next comma with 99, whatever the number was; the count therefore
  // has to be followed by a comma and must not itself be 99.
  sidecar.replace(at, sidecar.find(',', at) - at, "99");
  testsupport::WriteFile(file + ".planted.json", sidecar);
  const ToolRun planted = Tool("xchg", database + " import-scenario " + file + " --scenario BASE --regions-from-first-line "
                                       "--no-description-question --strong --answers no,yes --expect " + file +
                                       ".planted.json");
  EXPECT_EQ(planted.code, xchg::kMismatch) << planted.out;
  EXPECT_NE(planted.out.find("difference: rows: tblITEMS expected 99 more, got "), std::string::npos) << planted.out;
}

}  // namespace

// The demo's POLICY exported in each layout and imported back into POLICY changes no table but
// the scenario's modification date.
TEST_F(ImportScenarioDriver, BaseExportedToAWorkbookImportsBackUnchanged) {
  const std::string book = folder.File("base.xlsx");
  // Exports BASE, with _GLOBAL among its regions, and writes in place, so the digests are taken
  // only afterwards and changes made by the export do not count against the import.
  const ToolRun exported = Tool("xchg", database + " export-scenario " + book +
                                            " --scenario BASE --regions REGION1,REGION2,_GLOBAL --workbook --in-place");
  ASSERT_EQ(exported.code, xchg::kCommitted) << exported.out;
  testsupport::TableDigests before = testsupport::DigestTables(database);
  const ToolRun imported = Tool("xchg", database + " import-excel " + book + " --scenario BASE --ie --in-place");
  EXPECT_EQ(imported.code, xchg::kCommitted) << imported.out;
  testsupport::TableDigests after = testsupport::DigestTables(database);
  // These tables are left out on both sides, as the import may write to them even when the model's
  // data stays the same. Nothing in them is compared, so a wrong change there would pass unseen.
  for (const char* stamped : {"tblScenarios", "tblImportFromExcelFiles", "tblImportFromExcelSettings"}) {
    before.erase(stamped);
    after.erase(stamped);
  }
  EXPECT_EQ(testsupport::ChangedTables(before, after), "") << imported.out;
}

TEST_F(ImportScenarioDriver, ExportedScenarioImportsBackUnchanged) {
  for (const std::string layout : {"new", "old"}) {
    SCOPED_TRACE(layout);
    const std::string file = folder.File("policy-" + layout + ".imp");
    const ToolRun exported = Tool("xchg", database + " export-scenario " + file +
                                              " --scenario POLICY --regions REGION1,REGION2 --library --in-place "
                                              "--layout " + layout);
    ASSERT_EQ(exported.code, xchg::kCommitted) << exported.out;
    EXPECT_TRUE(Has(exported.out, "file: " + file)) << exported.out;
    // Taken anew in each round, since both export and import work in place and the old layout
    // starts from what the new one left.
    testsupport::TableDigests before = testsupport::DigestTables(database);
    const ToolRun imported = Tool("xchg", database + " import-scenario " + file +
                                              " --scenario POLICY --in-place --regions REGION1,REGION2 "
                                              "--no-description-question --answers ok");
    EXPECT_EQ(imported.code, xchg::kCommitted) << imported.out;
    // Unchanged tables alone would not be enough: records rejected on the way in could leave the
    // old rows standing, so the count of bad records must be zero as well.
    EXPECT_TRUE(Has(imported.out, "bad: 0")) << imported.out;
    testsupport::TableDigests after = testsupport::DigestTables(database);
    before.erase("tblScenarios");
    after.erase("tblScenarios");
    EXPECT_EQ(testsupport::ChangedTables(before, after), "") << imported.out;
  }
}
