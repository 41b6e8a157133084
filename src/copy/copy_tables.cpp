/*
 * Takes from the open model what the copy writers need and gives them the column names for their
 * SQL.
 */
#include "copy/copy_tables.h"

#include <stdexcept>

#include "database/open_model.h"

namespace copyitems {

CopyTables CopyTablesOf(const database::OpenModel& model) {
  return {.periodColumns = model.Periods.PeriodColumnNames,
          .ieColumn = model.Flags.IEColumn,
          .isGlobalParam = model.Flags.IsGlobalParam,
          .biTradeTabAware = model.Flags.BiTradeTabAware};
}

std::vector<std::string> ValueColumns(const CopyTables& tables, bool timeIndependent) {
  if (timeIndependent) return {"Value"};
  std::vector<std::string> columns;
  // Writers select and store by this one list, so its order holds on both sides.
  if (tables.ieColumn) columns.push_back("IEOptCode");
  columns.insert(columns.end(), tables.periodColumns.begin(), tables.periodColumns.end());
  return columns;
}

std::string ItemColumn(const std::string& itemPos) {
  // The length is tested first, so an empty text is never indexed and "10" is refused.
  if (itemPos.size() != 1 || itemPos[0] < '1' || itemPos[0] > '6')
    throw std::invalid_argument("Item position '" + itemPos + "' is not 1 to 6");
  return "Item" + itemPos;
}

}  // namespace copyitems
