#include "runs/timeslice_order.h"

#include <cstdint>
#include <exception>

#include "core/error_text.h"
#include "core/program_state.h"
#include "platform/dao/recordset.h"
#include "runs/dd_lines.h"
#include "runs/run_file_error.h"
#include "runs/whole_run_file.h"

namespace modRunModelUtils {

namespace {

constexpr const char* kLevels[] = {"TS_ORD_SEASON", "TS_ORD_WEEKLY", "TS_ORD_DAYNITE"};

bool IsOrderParameter(const std::string& parameter) {
  for (const char* level : kLevels)
    if (parameter == level) return true;
  return false;
}

void ShowLogicError(const char* procedure, const std::string& parameter) {
  core::ShowWarning(std::string("Logic error!! modRunModelUtils::") + procedure +
                    " has been called with strTS_ORD_Parameter = " + parameter + ".\nPlease contact Veltrane!");
}

// Appends the slices of the level to the list in order; failures reach the caller.
void ReadOrderedTimeSlices(const std::string& parameter, std::vector<std::string>& slices) {
  dao::Recordset rows = core::ModelDatabase().OpenSnapshot(
      "SELECT DISTINCT Item5, [Value] FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Parameter = ? "
      "AND ScenarioName = 'BASE' ORDER BY [Value], Item5",
      {dao::Value(parameter)});
  for (; !rows.Eof(); rows.MoveNext()) slices.push_back(rows.Get("Item5").ToText());
}

void StorePositions(const std::vector<std::string>& timeSlices, const std::string& parameter) {
  dao::Recordset orderRows = core::ModelDatabase().OpenTable("tblTIDDATA", "PrimaryKey");
  std::int16_t position = 0;
  for (const std::string& slice : timeSlices) {
    orderRows.Seek("=", {"_GLOBAL", "-", "-", "-", "-", "-", dao::Value(slice), "-", "BASE", dao::Value(parameter)});
    position = dao::Value(static_cast<int>(position) + 1).ToInt16();
    if (orderRows.NoMatch()) continue;
    orderRows.Edit();
    orderRows.Set("Value", position);
    orderRows.Update();
  }
}

}  // namespace

std::vector<std::string> BuildOrderedTimeSliceCollection(const std::string& parameter) {
  std::vector<std::string> slices;
  if (!IsOrderParameter(parameter)) {
    ShowLogicError("BuildOrderedTimeSliceCollection", parameter);
    return slices;
  }
  try {
    ReadOrderedTimeSlices(parameter, slices);
  } catch (const std::exception& error) {
    runs::ShowRunFileError("BuildOrderedTimeSliceCollection", error);
  }
  return slices;
}

bool SaveOrderedTimeSliceCollection(const std::vector<std::string>& timeSlices, const std::string& parameter) {
  if (!IsOrderParameter(parameter)) {
    ShowLogicError("SaveOrderedTimeSliceCollection", parameter);
    return false;
  }
  if (timeSlices.empty()) return false;
  try {
    dao::TransactionGuard level(core::ModelDatabase());
    StorePositions(timeSlices, parameter);
    level.Commit();
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError("SaveOrderedTimeSliceCollection", error);
    return false;
  }
}

bool CreateTIMES_ALL_TS_DDSFile(const std::string& path, const std::string& runName) {
  try {
    std::vector<std::string> slices;
    for (const char* level : kLevels) ReadOrderedTimeSlices(level, slices);
    runs::WholeRunFile file(path);
    runs::WriteSetHeader(file.Lines(), "ALL_TS");
    runs::WriteQuotedMember(file.Lines(), "ANNUAL");
    for (const std::string& slice : slices) runs::WriteQuotedMember(file.Lines(), slice);
    runs::WriteBlockEnd(file.Lines());
    file.Commit();
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError("CreateTIMES_ALL_TS_DDSFile", error);
    return false;
  }
}

}  // namespace modRunModelUtils
