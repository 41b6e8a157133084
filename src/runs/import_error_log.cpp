/*
 * Writes the error log of an import and, when that fails, lets the user retry as often as wanted.
 * The result tells the caller whether the file was written.
 */
#include "runs/import_error_log.h"

#include "platform/dao/db_error.h"
#include "platform/folders/file_writer.h"
#include "platform/prompt/prompt.h"

namespace runs {

namespace {

using dao::err::kPathFileAccessError;

}  // namespace

bool WriteImportErrorLog(ui::Prompt& prompt, const std::string& fileName, const std::string& text,
                         const std::vector<folders::FileInUse>& kept) {
  // Each pass is one attempt, and success ends the loop without a message. The reason is cleared
  // between attempts, so a message shows only the latest one.
  for (std::string error; !folders::WriteWholeFile(fileName, text + "\n", error, kept); error.clear()) {
    const std::string message = "Error creating the error log : " + std::to_string(kPathFileAccessError) +
                                " Path/File access error (" + fileName + ": " + error + ")";
    // Tested only after a failed write, to tell a refused name from a passing fault such as a
    // locked file.
    if (folders::KeptFileRefusal(fileName, kept)) {  // no retry makes it another file
      prompt.Say(message, ui::Buttons::OK, ui::Icon::Critical);
      return false;
    }
    if (prompt.Say(message, ui::Buttons::RetryCancel, ui::Icon::Critical) != ui::Answer::Retry) return false;
  }
  return true;
}

}  // namespace runs
