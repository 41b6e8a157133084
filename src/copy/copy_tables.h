#pragma once
// What the copies need to know of the open database's data tables: the year columns of a
// time-series row, in table order, and whether such a row carries an I/E option code.

#include <string>
#include <vector>

namespace copyitems {

struct CopyTables {
  std::vector<std::string> periodColumns;  // "T<year>"
  bool ieColumn = false;                   // tblTDATA has IEOptCode
};

// The tables of the program's open database, as its open read them.
CopyTables OpenDatabaseCopyTables();

// The value columns of a data row: Value, or IEOptCode (when the table has it) and the years.
std::vector<std::string> ValueColumns(const CopyTables& tables, bool timeIndependent);

// "Item<n>" for the item position "1" .. "6"; any other position raises.
std::string ItemColumn(const std::string& itemPos);

}  // namespace copyitems
