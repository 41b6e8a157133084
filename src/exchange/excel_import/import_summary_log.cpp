/*
 * Clears the old import logs from the work folder and holds the summary text of a run, which is
 * written out again in full whenever a line is added. Deleting has to come before Create, because
 * the summary's own name matches the ImportDataExcel*.log pattern and would be removed with the
 * others. Create shows a write failure at once, while a later one is only stored for the caller to
 * read.
 */
#include "exchange/excel_import/import_summary_log.h"

#include <filesystem>
#include <system_error>

#include "core/text_helpers.h"
#include "exchange/xls_dependency_check.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"

namespace exchange {

namespace {

constexpr const char* kImportLogPattern = "ImportDataExcel*.log";

void SayFailure(ui::Prompt& prompt, const std::string& procedure, const std::string& description,
                const std::string& consequence) {
  prompt.Say(
      "Unexpected error in frmImportDataXL::" + procedure + "\r\nError No. 0 - " + description + "\r\n" + consequence,
      ui::Buttons::OK, ui::Icon::Exclamation);
}

}  // namespace

void DeleteExistingImportFromExcelLogFiles(ui::Prompt& prompt, const std::string& workFolder) {
  const std::string pattern = folders::JoinPath(workFolder, kImportLogPattern);
  if (!folders::FileExists(pattern)) return;
  std::string failures;
  for (const std::string& name : folders::MatchingFileNames(pattern)) {
    // The error_code form does not throw, so one locked file does not keep the others from being
    // deleted; the failures are gathered into a single message.
    std::error_code error;
    std::filesystem::remove(folders::FromStoredPath(folders::JoinPath(workFolder, name)), error);
    if (error) failures += (failures.empty() ? "" : "; ") + name + ": " + error.message();
  }
  if (!failures.empty())
    SayFailure(prompt, "DeleteExistingImportFromExcelLogFiles", failures,
               "Unable to delete old ImportDataExcel*.log files prior to creating new ones.\r\n"
               "Perhaps some old ImportDataExcel*.log files are still open?");
}

std::vector<std::string> ImportLogFilesReplaced(const std::string& workFolder) {
  std::vector<std::string> files;
  for (const std::string& name : folders::MatchingFileNames(folders::JoinPath(workFolder, kImportLogPattern)))
    files.push_back(folders::JoinPath(workFolder, name));
  files.push_back(folders::JoinPath(workFolder, kDependencyLogName));
  return files;
}

bool ImportSummaryLog::Create(ui::Prompt& prompt, const std::vector<std::string>& lines) {
  text_.clear();
  for (const std::string& line : lines) text_ += line + "\n";
  if (Write()) return true;
  SayFailure(prompt, "CreateImportDataExcelSummaryLog", failure_, "Unable to create ImportDataExcelSummary.log file!");
  return false;
}

void ImportSummaryLog::PrintToSummaryLog(const std::string& line) {
  text_ += modUtilities::ReplaceAll(line, "\r\n", "\n") + "\n";
  // The result is ignored because the line stays in text_: the next write that succeeds also
  // brings the lines that an earlier one missed.
  Write();
}

bool ImportSummaryLog::Write() {
  std::string error;
  if (folders::WriteWholeFile(path_, text_, error)) return true;
  // The first failure is kept and later ones are dropped; a later success does not clear it.
  if (failure_.empty()) failure_ = error;
  return false;
}

}  // namespace exchange
