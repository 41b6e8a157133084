/*
 * Passes the export's sheets and rows to a workbook writer, saves them to one path fixed at
 * construction, and opens that path on request.
 */
#include "exchange/export_workbook_file.h"

#include "platform/launcher/launcher.h"
#include "platform/workbook/errors.h"

namespace exchange {

// The members are initialized in their declared order, so path_ copies the path before writer_
// takes it by move.
ExportWorkbookFile::ExportWorkbookFile(std::string path, launcher::Launcher& launcher)
    : path_(path), launcher_(launcher), writer_(std::move(path)) {}

void ExportWorkbookFile::StartSheet(const std::string& name) { writer_.AddSheet(name); }

void ExportWorkbookFile::AppendRow(const std::vector<dao::Value>& cells) { writer_.AddRow(cells); }

bool ExportWorkbookFile::Save(const std::string& path, std::string& error) {
  if (path != path_) {
    error = "the workbook was started for " + path_ + ", not " + path;
    return false;
  }
  try {
    writer_.Save();
  } catch (const workbook::Error& failure) {
    error = "Error " + std::to_string(failure.Number()) + " - " + failure.Description();
    return false;
  }
  return true;
}

void ExportWorkbookFile::Show() { launcher_.OpenDocument(path_); }

}  // namespace exchange
