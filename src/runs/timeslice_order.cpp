/*
 * Reads and stores the order of the time slices one level at a time, and writes the slices of the
 * levels together as the members of the set ALL_TS. The list functions first check the parameter
 * name against kOrderParameters, the same array that the file writer loops over. Exceptions of the
 * database and file work are caught here and shown, so callers learn of a failure from the result
 * or from a short list.
 */
#include "runs/timeslice_order.h"

#include <exception>

#include "core/error_text.h"
#include "database/overwrite_refusal.h"
#include "runs/dd_lines.h"
#include "runs/run_file_error.h"
#include "runs/whole_run_file.h"
#include "timeslices/time_slice_levels.h"
#include "timeslices/time_slice_order.h"

namespace modRunModelUtils {

namespace {

// Compares the text exactly, so a name that differs in letter case is refused.
bool IsOrderParameter(const std::string& parameter) {
  for (const char* level : modNewTimeSliceTIMES::kOrderParameters)
    if (parameter == level) return true;
  return false;
}

void ShowLogicError(ui::Prompt& prompt, const char* procedure, const std::string& parameter) {
  core::ShowWarning(prompt, std::string("Logic error!! modRunModelUtils::") + procedure +
                                " has been called with strTS_ORD_Parameter = " + parameter +
                                ".\nPlease contact Veltrane!");
}

}  // namespace

std::vector<std::string> BuildOrderedTimeSliceCollection(ui::Prompt& prompt, dao::Database& db,
                                                         const std::string& parameter) {
  std::vector<std::string> slices;
  if (!IsOrderParameter(parameter)) {
    ShowLogicError(prompt, "BuildOrderedTimeSliceCollection", parameter);
    return slices;
  }
  try {
    // The reader fills the caller's list in place, which is why the slices read before an
    // exception are still returned.
    modNewTimeSliceTIMES::ReadTimeSliceOrder(db, parameter, slices);
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "BuildOrderedTimeSliceCollection", error);
  }
  return slices;
}

bool SaveOrderedTimeSliceCollection(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& timeSlices,
                                    const std::string& parameter) {
  if (!IsOrderParameter(parameter)) {
    ShowLogicError(prompt, "SaveOrderedTimeSliceCollection", parameter);
    return false;
  }
  if (timeSlices.empty()) return false;
  try {
    // An exception in the store skips Commit, and the guard then undoes the positions already
    // written, so a level never keeps a mix of old and new positions.
    dao::TransactionGuard level(db);
    modNewTimeSliceTIMES::StoreTimeSliceOrder(db, timeSlices, parameter);
    level.Commit();
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "SaveOrderedTimeSliceCollection", error);
    return false;
  }
}

bool CreateTIMES_ALL_TS_DDSFile(ui::Prompt& prompt, dao::Database& db, const std::string& path,
                                const std::string& runName) {
  try {
    std::vector<std::string> slices;
    // The levels are gathered in one list, in the sequence of kOrderParameters, and before the
    // file is begun, so a failed read leaves no file work to undo.
    for (const char* level : modNewTimeSliceTIMES::kOrderParameters)
      modNewTimeSliceTIMES::ReadTimeSliceOrder(db, level, slices);
    runs::WholeRunFile file(path, database::FilesInUse(db));
    runs::WriteSetHeader(file.Lines(), "ALL_TS");
    runs::WriteQuotedMember(file.Lines(), "ANNUAL");
    for (const std::string& slice : slices) runs::WriteQuotedMember(file.Lines(), slice);
    runs::WriteBlockEnd(file.Lines());
    file.Commit();
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "CreateTIMES_ALL_TS_DDSFile", error);
    return false;
  }
}

}  // namespace modRunModelUtils
