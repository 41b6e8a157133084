#include "timeslices/time_slice_order.h"

#include <cstdint>
#include <exception>

#include "core/error_text.h"
#include "platform/dao/recordset.h"
#include "timeslices/attribute_rows.h"
#include "timeslices/time_slice_levels.h"

namespace modNewTimeSliceTIMES {

void ReadTimeSliceOrder(dao::Database& db, const std::string& parameter, std::vector<std::string>& timeSlices) {
  for (dao::Reader rows =
           db.OpenReader("SELECT DISTINCT Item5, [Value] FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Parameter = ? "
                         "AND ScenarioName = 'BASE' ORDER BY [Value], Item5",
                         {dao::Value(parameter)});
       rows.Next();)
    timeSlices.push_back(rows.Get(0).ToText());
}

void StoreTimeSliceOrder(dao::Database& db, const std::vector<std::string>& timeSlices, const std::string& parameter,
                         bool addMissingRows) {
  dao::Recordset orderRows = db.OpenTable("tblTIDDATA", "PrimaryKey");
  std::int16_t position = 0;
  for (const std::string& slice : timeSlices) {
    position = dao::Value(static_cast<int>(position) + 1).ToInt16();
    const std::vector<dao::Value> key = {"_GLOBAL", "-", "-", "-", "-", "-", dao::Value(slice), "-", "BASE",
                                         dao::Value(parameter)};
    orderRows.Seek("=", key);
    if (!orderRows.NoMatch())
      orderRows.Edit();
    else if (addMissingRows)
      AddNewAttributeRow(orderRows, key);
    else
      continue;
    orderRows.Set("Value", position);
    orderRows.Update();
  }
}

bool ShuffleUpTS_ORDValues(dao::Database& db, const std::string& parameter) {
  try {
    dao::TransactionGuard level(db);
    std::vector<std::string> timeSlices;
    ReadTimeSliceOrder(db, parameter, timeSlices);
    StoreTimeSliceOrder(db, timeSlices, parameter);
    level.Commit();
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(core::UnexpectedErrorText("modNewTimeSliceTIMES::ShuffleUpTS_ORDValues", error));
    return false;
  }
}

bool ShuffleUpAllTSOrders(dao::Database& db) {
  for (const char* parameter : kOrderParameters)
    if (!ShuffleUpTS_ORDValues(db, parameter)) return false;
  return true;
}

}  // namespace modNewTimeSliceTIMES
