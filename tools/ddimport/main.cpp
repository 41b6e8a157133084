// zor_ddimport: the GAMS-side steps of the data dictionary import, in place of GAMS. See runs.h.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ddimport/newdb_command.h"
#include "platform/folders/program_folders.h"
#include "ddimport/runs.h"

// The first word picks the mode and the rest are passed on to it. A missing or unknown mode
// returns 2; otherwise the exit code is the one the mode returns.
int main(int argc, char* argv[]) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) {
    std::cerr << "usage: zor_ddimport run1|run2 <arguments>, or zor_ddimport convert <DD file> <IMP file> [options], "
                 "or zor_ddimport newdb <new database> <DD file or model folder>... [--with FILE]...\n";
    return 2;
  }
  // The template databases are installed beside the program.
  std::error_code error;
  // On Linux this link leads to the running program, so its folder is found whatever the working
  // directory is. The error code keeps a failed read from throwing.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const ddimport::Installation installation{(self.parent_path() / "TemplateTIMESMultiV6.mdb").string(), ZORVEL_VERSION};
  // Done before the mode is chosen, so each of them starts with the folder set.
  folders::SetInstallFolder(self.parent_path().string());
  // The check for an empty list above is what makes begin() + 1 valid.
  const std::vector<std::string> arguments(words.begin() + 1, words.end());
  const std::string work = std::filesystem::current_path(error).string();
  if (words[0] == "run1") return ddimport::Run1(arguments, work, installation);
  if (words[0] == "run2") return ddimport::Run2(arguments, work, installation);
  if (words[0] == "newdb") return ddimport::NewDatabaseCommand(arguments, installation, std::cout, std::cerr);
  if (words[0] == "convert") return ddimport::ConvertCommand(arguments, installation, std::cout, std::cerr);
  std::cerr << "zor_ddimport: unknown mode " << words[0] << '\n';
  return 2;
}
