#pragma once
// The scenario export's workbook as a real .xlsx file, written through the program's workbook
// writer. The writer streams its rows, so the file's name is known from the start; Save puts the
// finished file there and Show opens it with the desktop's default program, through `launcher`.

#include <memory>
#include <string>

#include "exchange/scenario_export.h"
#include "platform/workbook/writer.h"

namespace launcher {
class Launcher;
}

namespace exchange {

class ExportWorkbookFile : public ExportWorkbook {
 public:
  ExportWorkbookFile(std::string path, launcher::Launcher& launcher);

  void StartSheet(const std::string& name) override;
  void AppendRow(const std::vector<dao::Value>& cells) override;
  // False, with "Error <number> - <description>" of the writer, when the file could not be
  // written; a path other than the one given at the start is refused.
  bool Save(const std::string& path, std::string& error) override;
  void Show() override;

 private:
  std::string path_;
  launcher::Launcher& launcher_;
  workbook::Writer writer_;
};

}  // namespace exchange
