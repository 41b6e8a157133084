#include "xchg/units_commands.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "exchange/units_file.h"
#include "platform/folders/file_writer.h"
#include "xchg/command_checks.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

// import-units FILE [--add-only]: the file read into the database in one transaction; the
// outcome is "fatal" when the log tells a fatal error (a compulsory section missing, a file that is
// no text), else committed or rolled back.
CommandResult ImportUnitsCommand(Context& context, const std::vector<std::string>& operands) {
  if (operands.size() != 1) throw std::invalid_argument("import-units takes one FILE");
  if (const auto refused = InputFileRefusal(operands[0])) return Refused(*refused);
  CommandResult result;
  result.counts = true;
  ListUtils::UnitsImportCounts counts;
  const std::string logPath = (fs::path(context.workFolder) / "ImportUnits.log").string();
  std::error_code ignored;
  fs::remove(logPath, ignored);
  context.progress.Event("begin");
  result.committed = ListUtils::ImportUnits(context.services.Prompt(), context.model, {.filePath = operands[0],
                                                            .logPath = logPath,
                                                            .addOnly = context.addOnly,
                                                            .counts = &counts,
                                                            .textEditor = context.settings.TextEditorPath,
                                                            .launcher = context.services.launcher});
  context.progress.Event("end");
  result.good = counts.good;
  result.bad = counts.bad;
  result.records = counts.records;
  std::ifstream in(logPath, std::ios::binary);
  result.log.assign(std::istreambuf_iterator<char>(in), {});
  const size_t fatalAt = result.committed ? std::string::npos : result.log.find("Fatal error: ");
  result.outcome = result.committed ? "committed" : fatalAt != std::string::npos ? "fatal" : "rolled back";
  if (fatalAt != std::string::npos)
    result.reason = operands[0] + ": " + result.log.substr(fatalAt, result.log.find_first_of("\r\n", fatalAt) - fatalAt);
  return result;
}

// export-units FILE: the database's unit tables written to FILE.
CommandResult ExportUnitsCommand(Context& context, const std::vector<std::string>& operands) {
  if (operands.size() != 1) throw std::invalid_argument("export-units takes one FILE");
  if (const auto refused = folders::WriteRefusal(operands[0], context.modelFiles)) return Refused(*refused);
  CommandResult result;
  result.committed = ListUtils::ExportUnits(context.services.Prompt(), context.model, 3, operands[0], {});
  result.outcome = result.committed ? "complete" : "failed";
  result.lines.push_back("file: " + operands[0]);
  return result;
}

}  // namespace

void RegisterUnitsCommands() {
  RegisterCommand("import-units", ImportUnitsCommand);
  RegisterCommand("export-units", ExportUnitsCommand);
}

}  // namespace xchg
