// The child program of the kill test of copies and moves across scenarios: copies (or moves) every
// process of REGION1 with its memberships and process data from scenario BASE into S1, as OK of
// "Copy Item(s) to Scenario..." (or "Move ...") does: in one transaction, the destination stamped.
// It tells "begin" before the work. Exit code 0 when the work committed without a message.
//
//   across_scenarios_child DATABASE copy|move

#include <memory>
#include <string>
#include <vector>

#include "copy/across_scenarios.h"
#include "database/scenario_lookups.h"
#include "items/command_transaction.h"
#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/killed_child.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string mode = argv[2];
  if (mode != "copy" && mode != "move") return 2;
  return testsupport::RunChild(argv[0], [&] {
    const std::unique_ptr<dao::Database> opened = dao::Database::Open(argv[1], dao::OpenMode::Exclusive);
    dao::Database& db = *opened;
    ui::ScriptedPrompt prompt;
    std::vector<std::string> processes;
    for (dao::Reader rows = db.OpenReader("SELECT Item FROM tblITEMS WHERE Region = 'REGION1' AND Component = 'T'");
         rows.Next();)
      processes.push_back(rows.Get(0).TextOr());
    dao::BoundSql selection{"((Region=?AND (Item1 IN (", {dao::Value("REGION1")}};
    selection.text += dao::BindInList(processes, selection.params) + "))))";
    const copyitems::CopyTables tables{{"T2005", "T2010"}, true};
    // A move takes whole items: the process tab's further clusters and trade attributes too.
    const copyitems::ScenarioCopyTab tab{.itemPos = "1",
                                         .cluster = 31,
                                         .furtherClusters = {{"1", 32}, {"3", 33}},
                                         .wholeItems = mode == "move"};
    testsupport::TellPhase("begin");
    const bool kept = items::InOneTransaction(prompt, db, "CSelector::QuickCopyItemAcrossScenarios", [&](std::string&) {
      return copyitems::QuickCopyItemAcrossScenarios(prompt, db, tables, tab, "BASE", "S1", selection, false) &&
             (mode == "copy" || copyitems::QuickDeleteItemFromScenario(prompt, db, tab, "BASE", selection)) &&
             basGlob::StampScenarioModified(db, "S1");
    });
    return kept && prompt.Messages().empty() ? 0 : 1;
  });
}
