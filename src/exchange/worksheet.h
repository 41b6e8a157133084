#pragma once
// One visit of a worksheet of a workbook being imported. Its name and row 1 (the keyword in A1,
// the region cells) are read when the visit begins; its used range, the worksheet array that the
// checks and readers work on, is read at its first use and kept for the rest of the visit. The
// sheet's region list is read from row 1: the import reads it there, and so does the examination
// of the workbooks before an import.

#include <optional>
#include <string>

#include "platform/workbook/sheet.h"
#include "platform/workbook/workbook.h"

namespace exchange {

class Worksheet {
 public:
  // The sheet at that place (from 0) of the workbook's worksheets. Raises what the reader raises.
  Worksheet(workbook::Workbook& book, int index);

  const std::string& Name() const;
  // Cell A1's text trimmed of blanks; empty when A1 holds an error value, which is no keyword.
  const std::string& Keyword() const { return keyword_; }
  const workbook::Sheet& FirstRow() const { return firstRow_; }
  const workbook::Sheet& UsedRange();

 private:
  workbook::Workbook& book_;
  int index_;
  workbook::Sheet firstRow_;
  std::string keyword_;
  std::optional<workbook::Sheet> usedRange_;
};

}  // namespace exchange

namespace modNewImportExcel {

// The region list of an old-layout sheet: row 1 from column B up to the first blank cell, each
// trimmed and upper case, joined with ",". An error value ends the list.
std::string ReadRegionsFromRow1(const exchange::Worksheet& sheet);
// Cell B1 trimmed and upper case: the region list of a new-layout sheet. An error value gives "".
std::string SheetCellB1(const exchange::Worksheet& sheet);
std::string ArrayCellB1(const workbook::Sheet& array);

}  // namespace modNewImportExcel
