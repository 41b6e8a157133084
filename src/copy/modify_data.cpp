/*
 * Reads one parameter row of a region with a single query and turns its columns into a list of
 * numbers for the caller.
 */
#include "copy/modify_data.h"

#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace copyitems {

bool GetModifyData(dao::Database& db, const std::vector<std::string>& periodColumns, bool blnTID,
                   const std::string& sParameter_Operator, const std::string& sDestRegion,
                   std::vector<dao::Value>& dModifyData) {
  std::string columns;
  if (blnTID) {
    columns = "[Value]";
  } else {
    for (const std::string& column : periodColumns) columns += (columns.empty() ? "" : ", ") + dao::QuoteIdent(column);
  }
  dao::Reader row = db.OpenReader("SELECT " + columns + " FROM " + (blnTID ? "tblTIDData" : "tblTData") +
                                      " WHERE (Parameter = ?) AND (Region = ?)",
                                  {dao::Value(sParameter_Operator), dao::Value(sDestRegion)});
  // With no row the function leaves before the clear, so the caller's vector keeps what it held.
  if (!row.Next()) return false;
  dModifyData.clear();
  // The fields come in SELECT order, so element k belongs to periodColumns[k] in a time series.
  for (int k = 0; k < row.FieldCount(); ++k)
    dModifyData.push_back(row.IsNull(k) ? dao::Value::Null() : dao::Value(row.GetDouble(k)));
  return true;
}

}  // namespace copyitems
