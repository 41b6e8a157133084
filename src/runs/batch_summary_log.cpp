/*
 * Keeps the batch summary log by reading its present text, adding lines and writing the whole
 * back.
 */
#include "runs/batch_summary_log.h"

#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/text_files.h"

namespace runs {

namespace {

using dao::err::kPathFileAccessError;

}  // namespace

std::string BatchRunSummaryLogPath(const core::Settings& settings) {
  return folders::JoinPath(folders::ProgramPath(settings.WorkFolder), "BatchRunSummary.log");
}

void AppendToBatchSummary(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  std::string error;
  // A missing log counts as empty, but one that exists and cannot be read raises, so its earlier
  // text is not overwritten.
  if (folders::FileExists(path) && !folders::ReadTextFile(path, text, error))
    throw dao::DbError(kPathFileAccessError, error);
  // "a\r\nb" becomes "a\nb\n".
  for (const std::string& line : lines) text += modUtilities::ReplaceAll(line, "\r\n", "\n") + "\n";
  if (!folders::WriteWholeFile(path, text, error)) throw dao::DbError(kPathFileAccessError, error);
}

}  // namespace runs
