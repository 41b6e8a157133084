#pragma once
// The dependency check that the Excel import run makes before it examines the workbooks, when the
// dialog asks for it: the run has already made sure that a dependency workbook is named and
// exists, then reads its child and parent pairs and checks the workbooks' file times against
// them. The run makes one check object per run and calls the two steps in this order on it, so
// the pairs read by the first are what the second checks.

#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace launcher {
class Launcher;
}
namespace ui {
class Prompt;
}

namespace exchange {

struct XlsDependencyInputs {
  std::string DependencyText;      // the dialog's dependency workbook name, trimmed
  std::string DependencyWorkbook;  // the database folder followed by that name
  std::string DatabaseFolder;      // where the child and parent workbooks are looked for; ends in a separator
  std::string WorkFolder;          // where the check writes its log
  std::string TextEditor;          // the user's text editor, which shows the log when asked
  ui::Prompt* Prompt = nullptr;    // the messages and questions of the check
  launcher::Launcher* Launcher = nullptr;  // opens the log when the user asks to see it
  std::function<std::tm()> LocalNow;       // the date and time of the log's first line
};

class XlsDependencyCheck {
 public:
  virtual ~XlsDependencyCheck() = default;
  // Reads the pairs of the dependency workbook. False when it has no dependency sheet, the sheet
  // names no pair, or the read failed (that failure has been shown); the run then stops with its
  // own message.
  virtual bool GetChildAndParentXLSInfo(const XlsDependencyInputs& inputs) = 0;
  // Checks the pairs read, writes the check's log and, when it found problems, asks whether to go
  // on. True when the import may go on.
  virtual bool CheckXLSDependencyAndProceed(const XlsDependencyInputs& inputs) = 0;
};

// A check for one run.
std::unique_ptr<XlsDependencyCheck> NewXlsDependencyCheck();

}  // namespace exchange
