#pragma once
// What the copies need to know of a model's data tables: the year columns of a time-series row, in
// table order, whether such a row carries an I/E option code, whether a parameter says it is
// global, and the family and trade layout that tell which cluster column marks trade parameters.

#include <string>
#include <vector>

namespace database {
struct OpenModel;
}

namespace copyitems {

struct CopyTables {
  std::vector<std::string> periodColumns;  // "T<year>"
  bool ieColumn = false;                   // tblTDATA has IEOptCode
  bool isGlobalParam = false;              // tblPARAMDATA has IsGlobalParam
  bool timesFamily = true;
  bool biTradeTabAware = false;
};

// The tables of the model, as its open read them; the family is the TIMES family's.
CopyTables CopyTablesOf(const database::OpenModel& model);

// The value columns of a data row: Value, or IEOptCode (when the table has it) and the years.
std::vector<std::string> ValueColumns(const CopyTables& tables, bool timeIndependent);

// "Item<n>" for the item position "1" .. "6"; any other position raises.
std::string ItemColumn(const std::string& itemPos);

}  // namespace copyitems
