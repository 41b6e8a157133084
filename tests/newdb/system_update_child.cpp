// The child program of the kill test of "Update System Tables": applies the update workbook to the
// database as the dialog's OK does, its log in the work folder of the program folder given, the
// summary answered No. It tells "begin" before the update. Exit code 0 when the run completed, else
// 1 after the messages the run showed.
//
//   system_update_child DATABASE WORKBOOK PROGRAM_FOLDER

#include <filesystem>
#include <iostream>
#include <string>

#include "core/settings.h"
#include "newdb/zor_update.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/scripted_prompt.h"
#include "support/child_main.h"
#include "support/killed_child.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  return testsupport::RunChild(argv[0], [&] {
    core::Settings settings;
    settings.WorkFolder = "Zorvel_Work";
    settings.MinDatabaseVersion = "6.3";
    folders::SetProgramRoot(argv[3]);
    std::filesystem::create_directories(std::filesystem::path(argv[3]) / "Zorvel_Work");
    ui::ScriptedPrompt prompt;
    prompt.Press(ui::Answer::No);
    testsupport::TellPhase("begin");
    newdb::ZorUpdateRun run(prompt, nullptr);  // the log is declined
    if (run.UpdateSystemTables(argv[1], argv[2], settings) == newdb::UpdateOutcome::Completed) return 0;
    for (const ui::Message& message : prompt.Messages())
      std::cerr << argv[0] << ": " << argv[1] << ": " << message.text << "\n";
    return 1;
  });
}
