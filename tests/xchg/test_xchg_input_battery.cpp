// Bad and tricky inputs to xchg's commands: files to write that are the model, an input, a folder, a link or a name
// that cannot be made, in place and on a copy; names, regions and option values the windows never take; input files
// that are missing, empty, no text, cut short or of another kind. Each runs in a child of the test as xchg's main runs
// it (input_battery.h judges them).

#include <map>
#include <string>
#include <vector>

#include "input_battery.h"

namespace inputbattery {
namespace {

// The inputs of xchg, crossed from small tables.
std::vector<Input> XchgInputs() {
  // Each input is a tool and its words. With xchg the words are a command run on the model; with
  // xchg-on they name the file to open themselves, as in WORK/model.mdb export-units WORK/out.txt.
  // WORK is left standing in the words, to be replaced when they are run.
  std::vector<Input> battery;
  // Takes the input by value and moves it in, so the short braced lists below build each entry in
  // one place.
  const auto add = [&](Input input) { battery.push_back(std::move(input)); };

  // Files to write: each writing command of xchg against each kind of target, in place and on a copy.
  const char* const writers[] = {
      "export-scenario FILE --scenario BASE --regions REGION1",
      "export-scenario FILE --scenario BASE --regions REGION1,REGION2 --layout old --workbook",
      "export-units FILE",
      "import-excel WORK/wb.xlsx --scenario BASE --log FILE --answers ok,ok,ok",
      "transfer-region FILE --scenario BASE --from REGION1 --into REGION2 --export",
  };
  // Names a command may have to write to: a plain one, one with a space, which the quotes keep a
  // single word, one with UTF-8 letters outside ASCII, and one that starts with a dash as an
  // option does. The hex escapes end before the t because t is no hex digit.
  const char* const writableTargets[] = {"WORK/out.txt", "'WORK/a b.out'", "WORK/\xC3\xA9t\xC3\xA9.out",
                                         "WORK/old.out", "WORK/dangle",    "WORK/linkout",
                                         "-dash.out"};
  // The loop variable is a std::string made from the table's pointer, which starts_with and
  // Replaced need. The five writers meet the refused targets first and then the seven writable
  // ones.
  for (const std::string writer : writers) {
    // True for the last writer alone, whose FILE is a database and not a text or log file.
    const bool transfer = writer.starts_with("transfer");
    // The model's names on a copy too, where the model is not the file the command opened.
    for (const std::string& target : RefusedTargets()) {
      // FILE stands once in each writer, so export-units FILE with the target WORK/out.txt becomes
      // export-units WORK/out.txt.
      const std::string words = Replaced(writer, "FILE", target);
      add({"xchg", words});
      if (target.find("mdb") != std::string::npos) add({"xchg-on", "WORK/model.mdb " + words});
    }
    // The target is a copy, so the change made for the transfer does not reach the table or the
    // other writers.
    for (std::string target : writableTargets) {
      // A transfer gets the name other.mdb instead of the plain text name: WORK/out.txt becomes
      // WORK/other.mdb, while WORK/old.out and the others have no out.txt in them and stay as they
      // are.
      if (transfer) target = Replaced(target, "out.txt", "other.mdb");
      // Every writable target is tried both ways, which gives 5 writers x 7 targets x 2 = 70
      // inputs. A new writer adds 14 here, besides those for the refused targets.
      add({"xchg-on", "WORK/model.mdb " + Replaced(writer, "FILE", target)});
      add({"xchg", Replaced(writer, "FILE", target)});
    }
  }

  // Names and lists the windows never take, in each command that takes them.
  const char* const scenarios[] = {"''",      "'a b'",    "_deleted", "_TMPSCEN", "NOPE", "ABCDEFGHIJKLMNOPQRSTU",
                                   "\"A'B\"", "\xC3\x89", "'\t'",     "'BASE '",  "../X", "BASE,POLICY"};
  // The capital S after a space is the place of the scenario name. A command added here must not
  // have another word that begins with a capital S, or that word would be replaced as well.
  const char* const scenarioCommands[] = {
      "export-scenario WORK/e.imp --scenario S --regions REGION1",
      "import-scenario WORK/v.imp --scenario S --regions REGION1 --answers yes,yes,yes",
      "import-excel WORK/wb.xlsx --scenario S --answers ok,ok,ok",
      "transfer-region WORK/other.mdb --scenario S --from REGION1 --into REGION2",
      "run-files R9 --scenarios S",
      "new-scenario S",
  };
  // The space before S keeps the replacement off letters inside a word, and no space is asked for
  // after it because new-scenario S ends there. With the name NOPE that command becomes
  // new-scenario NOPE. Replaced goes on behind the text it put in, so a name is never searched
  // again. The 6 commands and 12 names give 72 inputs.
  for (const std::string command : scenarioCommands)
    for (const std::string scenario : scenarios) add({"xchg", Replaced(command, " S", " " + scenario)});
  // The quotes keep the empty list and the one with a leading space as words of their own;
  // REGION1,region1 names one region twice but for the case of its letters.
  const char* const regionLists[] = {"''",      "','", "REGION1,",   "REGION1,region1", "NOPE",
                                     "_GLOBAL", "-",   "' REGION1'", "REGION1;REGION2"};
  const char* const regionCommands[] = {
      "export-scenario WORK/e.imp --scenario BASE --regions R",
      "import-scenario WORK/v.imp --scenario BASE --regions R --answers yes,yes,yes",
      "import-excel WORK/wb.xlsx --scenario BASE --regions R --answers ok,ok,ok",
      "run-files R9 --scenarios BASE --regions R",
      "transfer-region WORK/other.mdb --scenario BASE --from R --into REGION2",
      "transfer-region WORK/other.mdb --scenario BASE --from REGION1 --into R --export",
  };
  for (const std::string command : regionCommands)
    for (const std::string regions : regionLists) add({"xchg", Replaced(command, " R ", " " + regions + " ")});

  // Option values out of their range, options without their value, unknown options and operands.
  const char* const optionCases[] = {
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --layout bogus",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --layout ''",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --layout OLD",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --years 2020-2010",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --years abc",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --years 1-2",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --years 2005-",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --years -",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --years ''",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --years 99999999999999999999-1",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --years",
      "export-scenario WORK/e.imp --scenario BASE --regions",
      "export-scenario WORK/e.imp --scenario",
      "export-scenario WORK/e.imp --regions REGION1",
      "export-scenario --scenario BASE --regions REGION1",
      "export-scenario WORK/e.imp WORK/f.imp --scenario BASE --regions REGION1",
      "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --bogus",
      "export-units",
      "export-units WORK/e.unt WORK/f.unt",
      "export-units WORK/e.unt --add-only --bogus",
      "import-excel WORK/wb.xlsx --scenario BASE --merge 3 --answers ok,ok,ok",
      "import-excel WORK/wb.xlsx --scenario BASE --merge -1 --answers ok,ok,ok",
      "import-excel WORK/wb.xlsx --scenario BASE --merge x --answers ok,ok,ok",
      "import-excel WORK/wb.xlsx --scenario BASE --merge '' --answers ok,ok,ok",
      "import-excel WORK/wb.xlsx --scenario BASE --errors 3 --answers ok,ok,ok",
      "import-excel WORK/wb.xlsx --scenario BASE --errors -1 --answers ok,ok,ok",
      "import-excel WORK/wb.xlsx --scenario BASE --errors 1e9 --answers ok,ok,ok",
      "import-excel WORK/wb.xlsx --scenario BASE --log --answers ok,ok,ok",
      "import-excel WORK/wb.xlsx --answers ok,ok,ok",
      "import-excel --scenario BASE --answers ok,ok,ok",
      "import-excel WORK/wb.xlsx WORK/wb.xlsx --scenario BASE --answers ok,ok,ok",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --layout bogus --answers yes,yes,yes",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --regions-from-first-line --answers yes,yes,yes",
      "import-scenario WORK/v.imp --scenario BASE --answers yes,yes,yes",
      "import-scenario WORK/v.imp --regions REGION1 --answers yes,yes,yes",
      "import-scenario --scenario BASE --regions REGION1 --answers yes,yes,yes",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers maybe",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers ''",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers yes, --cancel-at x",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers yes,yes,yes --cancel-at -1",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers yes,yes,yes --progress-fd -1",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers yes,yes,yes --progress-fd 999",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers yes,yes,yes --progress-fd x",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers yes,yes,yes --expect WORK/nothere.json",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers yes,yes,yes --expect WORK/v.imp",
      "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --answers yes,yes,yes --expect WORK/adir",
      "import-units",
      "import-units WORK/u.unt WORK/u.unt",
      "sections",
      "run-files --scenarios BASE",
      "run-files '' --scenarios BASE",
      "run-files r9 --scenarios BASE",
      "run-files 'R 9' --scenarios BASE",
      "run-files R/9 --scenarios BASE",
      "run-files ../R9 --scenarios BASE",
      "run-files ABCDEFGHIJKLMNOPQRSTU --scenarios BASE",
      "run-files R9",
      "run-files R9 --scenarios",
      "run-files R9 --scenarios BASE --milestones bogus",
      "run-files R9 R10 --scenarios BASE",
      "import-results",
      "import-results NOPE",
      "import-results ''",
      "import-results run1 WORK/nothere.zot",
      "import-results RUN1 WORK/cr.zot WORK/cr.zot",
      "new-scenario",
      "new-scenario NEW1 --description",
      "new-scenario NEW1 NEW2",
      "transfer-region WORK/other.mdb --scenario BASE --from REGION1",
      "transfer-region WORK/other.mdb --scenario BASE --into REGION2",
      "transfer-region --scenario BASE --from REGION1 --into REGION2",
      "transfer-region WORK/other.mdb --scenario BASE --from REGION1 --into REGION2 --export --export",
      "bogus",
      "''",
      "fuzz sections --runs -1",
      "fuzz sections --runs 0",
      "fuzz sections --runs x",
      "fuzz nope --runs 1",
      "fuzz",
  };
  // These are whole commands, run as they stand and crossed with nothing, because each is wrong in
  // its own way. One takes a year of twenty nines, which is more than a 64-bit integer holds, so a
  // conversion that does not check its range would show here.
  for (const std::string words : optionCases) add({"xchg", words});

  // Input files that cannot be read as the command reads them.
  const char* const badFiles[] = {
      "WORK/nothere", "WORK/adir",    "WORK/empty.txt", "WORK/junk.mdb", "WORK/u16.zot",
      "WORK/bin.zot", "WORK/cr.imp",  "WORK/cr.zot",    "WORK/link.mdb", "/dev/null",
      "WORK/nul.txt", "WORK/cut.imp", "WORK/dangle",    "WORK/long.txt", "WORK/wb.ZOT",
  };
  // The commands read different kinds of file: scenario text, units text, a workbook, results and
  // a database. A file that is the right kind for one is therefore the wrong kind for the others,
  // as with wb.ZOT, which the fixture of tool_inputs.h makes as a workbook under the extension of
  // a results file.
  const char* const readers[] = {
      "import-scenario F --scenario BASE --regions-from-first-line --answers yes,yes,yes",
      "import-units F --answers yes,yes,yes",
      "import-excel F --scenario BASE --answers ok,ok,ok",
      "import-results RUN1 F",
      "transfer-region F --scenario BASE --from REGION1 --into REGION2",
  };
  for (const std::string reader : readers)
    for (const std::string file : badFiles)
      add({"xchg-on", "WORK/model.mdb " + Replaced(reader, " F ", " " + file + " ")});
  // Three more inputs for each of the 15 files, 45 in all, put together directly since the file is
  // the last word or the first.
  for (const std::string file : badFiles) {
    add({"xchg-on", "WORK/model.mdb sections " + file});
    // No database stands before this command: the file is its one operand.
    add({"xchg-on", "workbook " + file});
    // Here the bad file takes the place of the database to open, so the failure comes before the
    // export has anything to read. The exception is WORK/link.mdb, which the fixture of
    // tool_inputs.h makes as a link to the model.
    add({"xchg-on", file + " export-units WORK/e.unt"});
  }

  return battery;
}


// Adds nothing to the base and gives these inputs a suite name of their own in the test list.
class XchgBattery : public InputBattery {};

// The whole battery goes through one call of Judge, so an input added to a table above is judged
// by the same rules without a test of its own.
TEST_F(XchgBattery, NoCommandOfXchgDestroysAFileChangesRowsOnARefusalOrSucceedsForNothing) {
  Judge(XchgInputs());
}

}  // namespace
}  // namespace inputbattery
