#pragma once
// The logs of an Excel import over a list of workbooks, in the work folder: the old import logs
// deleted before a run, and ImportDataExcelSummary.log, which a run over two or more workbooks
// writes. The summary is held in memory and the file rewritten whole at every addition, so the
// name never holds half a file.

#include <string>
#include <vector>

namespace ui {
class Prompt;
}

namespace exchange {

inline constexpr const char* kSummaryLogName = "ImportDataExcelSummary.log";

// Deletes every ImportDataExcel*.log of the folder (letter case ignored). A failure is shown and
// the run goes on.
void DeleteExistingImportFromExcelLogFiles(ui::Prompt& prompt, const std::string& workFolder);

// The files of the folder that a run deletes or writes over: every ImportDataExcel*.log there and
// the dependency check's log.
std::vector<std::string> ImportLogFilesReplaced(const std::string& workFolder);

class ImportSummaryLog {
 public:
  explicit ImportSummaryLog(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  // Replaces any older summary by these lines. False, with the failure shown, when it cannot be written.
  bool Create(ui::Prompt& prompt, const std::vector<std::string>& lines);
  // One line more (CR LF inside become line ends). A failure is kept for the final summary.
  void PrintToSummaryLog(const std::string& line);
  // Why a write failed, or "" while every write succeeded.
  const std::string& Failure() const { return failure_; }

 private:
  bool Write();

  std::string path_;
  std::string text_;
  std::string failure_;
};

}  // namespace exchange
