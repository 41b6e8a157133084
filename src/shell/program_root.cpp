/*
 * Copies files from the install folder to the program folder: the templates by name pattern and
 * the demonstration model by its own name. Each file that could not be copied gets a warning of
 * its own through the prompt, and the start goes on, since neither function returns a result.
 */
#include "shell/program_root.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/folders/file_copy.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"

namespace shell {

namespace {

constexpr const char* kDemoModel = "DemoModel.mdb";

void ReportCopyFailure(ui::Prompt& prompt, const std::string& path) {
  prompt.Say("The file " + path + " could not be copied from the installation.", ui::Buttons::OK,
             ui::Icon::Exclamation);
}

}  // namespace

void SeedTemplates(ui::Prompt& prompt) {
  for (const std::string& failed : folders::SeedProgramRoot({"Template*.mdb", "NewTblGroups.mdb"}).failed)
    ReportCopyFailure(prompt, failed);
}

void SeedDemoModel(ui::Prompt& prompt, const std::string& databasesFolder) {
  namespace fs = std::filesystem;
  const fs::path source = folders::JoinPath(folders::InstallFolder(), kDemoModel);
  const fs::path folder = folders::ProgramPath(databasesFolder);
  const fs::path target = folder / kDemoModel;
  std::error_code error;
  // A missing source is no failure and stays silent, and an existing target is left untouched. The
  // error argument keeps the file tests from throwing.
  if (!fs::exists(source, error) || fs::exists(target, error)) return;
  // A failed copy never stands under the real name.
  fs::create_directories(folder, error);
  std::string failure;
  // If the folder could not be made, the copy is not tried and the warning below follows; a copy
  // that succeeds returns here.
  if (!error && folders::CopyWholeFile(source.string(), target.string(), failure)) return;
  ReportCopyFailure(prompt, target.string());
}

}  // namespace shell
