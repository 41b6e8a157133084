#pragma once
// The libxlsxwriter side of the Writer, shared by its files.

#include <xlsxwriter.h>

#include <string>
#include <vector>

#include "platform/folders/file_writer.h"
#include "platform/workbook/writer.h"

namespace workbook {

struct Writer::Impl {
  std::string path;
  folders::FileWriter file;  // the library writes the workbook into its temporary file
  std::string refused;       // why the writer refused the target, told when the workbook is saved
  lxw_workbook* book = nullptr;
  lxw_worksheet* sheet = nullptr;
  lxw_format* dateFormat = nullptr;
  lxw_format* boldFormat = nullptr;
  std::vector<std::string> sheetNames;
  lxw_row_t row = 0;                 // the next row of the last sheet, from 0
  std::vector<std::size_t> widths;   // the longest text of each column of the last sheet
  int charts = 0;                    // the charts added so far, numbered from 1 in the package
  std::vector<int> threeDCharts;     // the numbers of those to be made 3-D once saved

  // Raises Error for a libxlsxwriter failure, naming what was being done.
  void Check(lxw_error error, const std::string& doing) const;
  void FitColumns();
};

// "='Sheet name'!$A$1:$C$5"
std::string RangeFormula(const SheetRange& where);

// The chart drawn on the sheet with its top left corner in (row, column), both from 0.
void InsertChart(Writer::Impl& writer, const Chart& chart, lxw_row_t row, lxw_col_t column);

}  // namespace workbook
