#include "runs/import_error_log.h"

#include "platform/dao/db_error.h"
#include "platform/folders/file_writer.h"
#include "platform/prompt/prompt.h"

namespace runs {

namespace {

using dao::err::kPathFileAccessError;

}  // namespace

bool WriteImportErrorLog(ui::Prompt& prompt, const std::string& fileName, const std::string& text) {
  for (std::string error; !folders::WriteWholeFile(fileName, text + "\n", error); error.clear()) {
    const ui::Answer answer = prompt.Say(
        "Error creating the error log : " + std::to_string(kPathFileAccessError) + " Path/File access error (" +
            fileName + ": " + error + ")",
        ui::Buttons::RetryCancel, ui::Icon::Critical);
    if (answer != ui::Answer::Retry) return false;
  }
  return true;
}

}  // namespace runs
