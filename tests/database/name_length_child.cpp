// The child program of the kill test of "Increase Scenario and Case Name Length": widens every
// scenario- and case-name column of the database to 16 characters, as OK of the dialog does. It
// tells "begin" before the widening. Exit code 0 when the widening committed.
//
//   name_length_child DATABASE

#include "database/name_widening.h"
#include "platform/dao/database.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/killed_child.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  return testsupport::RunChild(argv[0], [&] {
    auto db = dao::Database::Open(argv[1]);
    ui::ScriptedPrompt prompt;
    testsupport::TellPhase("begin");
    return modDatabase::IncreaseScenarioAndCaseNameLength(prompt, *db, 16, {}, false) ? 0 : 1;
  });
}
