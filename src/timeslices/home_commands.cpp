/*
 * Runs the checks, writes their log to a file and then offers to open it. The log is collected in
 * memory and reaches the disk after the checks have ended, so an exception during them leaves the
 * older file alone. A database that fails its checks is an ordinary result, with its log and its
 * question; the two warnings are for errors of the run itself.
 */
#include "timeslices/home_commands.h"

#include <exception>
#include <string>

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "timeslices/integrity_check.h"

namespace modNewTimeSliceTIMES {

namespace {

constexpr const char* kWhere = "modNewTimeSliceTIMES::CheckTimeSliceIntegrity";
constexpr long kFileAccessError = 75;  // a log that cannot be written

std::string LogText(const IntegrityLog& log) {
  std::string text;
  for (const std::string& line : log) text += line + "\n";
  return text;
}

}  // namespace

void CheckTimeSliceIntegrity(ui::Prompt& prompt, launcher::Launcher& launcher, const database::OpenModel& model,
                             const core::Settings& settings) {
  const std::string path = folders::JoinPath(folders::ProgramPath(settings.WorkFolder), "TimeSliceIntegrityCheck.log");
  bool passed = false;
  {
    // The block ends the busy cursor before the question appears, and the early returns end it
    // too.
    ui::BusyCursor busy(prompt);
    IntegrityLog log;
    try {
      passed = RunTimeSliceIntegrityChecks(prompt, model, log);
    } catch (const std::exception& error) {
      core::ShowWarning(prompt, core::UnexpectedErrorText(kWhere, error));
      return;
    }
    std::string error;
    if (!folders::WriteWholeFile(path, LogText(log), error)) {
      core::ShowWarning(prompt, core::UnexpectedErrorText(kWhere, kFileAccessError, error));
      return;
    }
  }
  const std::string question = "\r\n\r\nDo you wish to see the TimeSliceIntegrityCheck logfile?";
  const ui::Answer answer =
      passed ? prompt.Say("This database passes all the TimeSlice Integrity Checks." + question, ui::Buttons::YesNo,
                          ui::Icon::Question, "All TimeSlice Integrity Checks Passed", 2)
             : prompt.Say("This database fails some of the TimeSlice Integrity Checks." + question, ui::Buttons::YesNo,
                          ui::Icon::Question, "Some TimeSlice Integrity Checks Failed", 1);
  // With another answer the command simply ends, and the log file stays on disk for later reading.
  if (answer == ui::Answer::Yes) modFormUtilities::DisplayTextEditor(prompt, launcher, settings.TextEditorPath, path);
}

}  // namespace modNewTimeSliceTIMES
