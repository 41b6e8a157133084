// A battery of bad inputs to the headless tools, typed as a user types them: files to write that are
// the model database or a file the command reads, under each of their names (the path, "./", "..",
// a link, a hard link), in place and on a copy; names, regions and options the windows never take;
// files that are no database or no text. Every command is refused or fails, and none changes a byte
// of a database or of an input, or leaves a file behind; the report counts them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "tool_inputs.h"

namespace {

namespace fs = std::filesystem;
using xchgtest::Listed;
using xchgtest::Tree;

class ToolBattery : public xchgtest::ToolInputs {};

struct BadInput {
  std::string tool;  // as ToolInputs::Run takes it
  std::string arguments;
};

// What writes a file: each command with the file it writes as FILE.
const char* const kWriters[] = {
    "export-scenario FILE --scenario BASE --regions REGION1",
    "export-scenario FILE --scenario BASE --regions REGION1 --workbook",
    "export-units FILE",
    "import-excel WORK/wb.xlsx --scenario BASE --log FILE --answers ok,ok,ok",
    "transfer-region FILE --scenario BASE --from REGION1 --into REGION2 --export",
};

// The model database's names, and those of the DD file dd/ts.dd.
const char* const kDatabaseNames[] = {"WORK/model.mdb", "./model.mdb", "WORK/adir/../model.mdb", "WORK/link.mdb",
                                      "WORK/hard.mdb"};
const char* const kDdNames[] = {"WORK/dd/ts.dd", "./dd/ts.dd", "WORK/adir/../dd/ts.dd", "WORK/dd/hard.dd"};

std::vector<BadInput> Battery() {
  std::vector<BadInput> battery;
  for (const std::string writer : kWriters)
    for (const std::string name : kDatabaseNames) {
      const std::string arguments = xchgtest::Replaced(writer, "FILE", name);
      battery.push_back({"xchg", arguments});
      battery.push_back({"xchg-on", "WORK/model.mdb " + arguments});
    }
  for (const std::string name : kDdNames) {
    battery.push_back({"zor_ddimport", "convert WORK/dd/ts.dd " + name});
    battery.push_back({"zor_ddimport", "convert WORK/dd/base.dd " + name + " --with WORK/dd/ts.dd"});
    battery.push_back({"zor_ddimport", "newdb " + name + " WORK/dd/ts.dd --replace"});
  }
  const std::vector<BadInput> others = {
      {"zor_ddimport", "convert WORK/dd/ts.dd WORK/dd/link.dd --with WORK/dd/base.dd"},
      {"zor_ddimport", "convert WORK/dd/ts.dd WORK/o.imp --with WORK/dd/base.dd --scenario 'a b'"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario BASE --log ./wb.xlsx --answers ok,ok,ok"},
      {"xchg", "import-results RUN1 WORK/root/Gams_WrkTI/RUN1.ERR"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario 'a b' --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario ab --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario ../X --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario \"A'B\" --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario 'A;B' --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario ABCDEFGHIJKLM --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario 2020 --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario _DELETED --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario _tmpscen --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario BASE --regions '' --answers ok,ok,ok"},
      {"xchg", "import-excel WORK/wb.xlsx --scenario BASE --regions region1,REGION1 --answers ok,ok,ok"},
      {"xchg", "import-scenario WORK/v.imp --scenario _DELETED --regions REGION1 --answers yes,yes,yes"},
      {"xchg", "import-scenario WORK/v.imp --scenario _TMPSCEN --regions REGION1 --answers yes,yes,yes"},
      {"xchg", "import-scenario WORK/v.imp --scenario 'a b' --regions REGION1 --answers yes,yes,yes"},
      {"xchg", "import-scenario WORK/v.imp --scenario BASE --regions '' --answers yes,yes,yes"},
      {"xchg", "import-scenario WORK/v.imp --scenario BASE --regions REGION1 --layout bogus --answers yes,yes,yes"},
      {"xchg", "import-scenario WORK/cr.imp --scenario BASE --regions REGION1 --answers yes,yes,yes"},
      {"xchg", "new-scenario LONG --description " + std::string(101, 'D')},
      {"xchg", "new-scenario 'a b'"},
      {"xchg", "export-scenario WORK/e.imp --scenario BASE --regions REGION1 --layout bogus"},
      {"xchg", "export-scenario WORK/e.imp --scenario _deleted --regions REGION1"},
      {"xchg", "run-files R --scenarios BASE,base"},
      {"xchg", "run-files R --scenarios BASE --regions ''"},
      {"xchg", "import-units WORK/cr.unt"},
      {"xchg", "sections WORK/cr.imp"},
      {"xchg", "transfer-region WORK/link.mdb --scenario BASE --from REGION1 --into REGION2"},
      {"xchg-on", "WORK/junk.mdb export-units WORK/junk.mdb"},
      {"dbinfo", "--in-place WORK/junk.mdb"},
      {"dbinfo", "WORK/adir"},
      {"formview", "frmScenarioDetails WORK/junk.mdb"},
      {"zotgen", "--case C1 --out WORK/junk.mdb/z"},
  };
  battery.insert(battery.end(), others.begin(), others.end());
  return battery;
}

TEST_F(ToolBattery, NoBadInputChangesADatabaseOrAnInput) {
  int succeeded = 0;
  int changed = 0;
  const std::vector<BadInput> battery = Battery();
  for (const BadInput& input : battery) {
    const auto before = Tree(work.Path());
    const testsupport::CommandOutput run = Run(input.tool, input.arguments);
    const std::string written = Listed(before, Tree(work.Path()));
    if (run.code == 0) {
      ++succeeded;
      ADD_FAILURE() << "succeeded: " << input.tool << " " << input.arguments << "\n" << run.out;
    }
    if (!written.empty()) {
      ++changed;
      ADD_FAILURE() << "changed by " << input.tool << " " << input.arguments << ":\n" << written << run.out;
      // The next input meets the inputs whole.
      for (const fs::directory_entry& entry : fs::directory_iterator(work.Path())) fs::remove_all(entry.path());
      SetUp();
    }
  }
  std::cout << "battery: " << battery.size() << " bad inputs, " << battery.size() - succeeded
            << " refused or failed, " << succeeded << " succeeded, " << changed
            << " changed a database or an input\n";
}

}  // namespace
