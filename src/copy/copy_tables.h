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

}  // namespace copyitems
