#pragma once
// The region checks that decide whether a sheet is read: the regions named per row in column A,
// and per data column in row 1 of a data sheet of the second new layout, must lie within the
// sheet's own region list (cell B1), and a row's column-A list must agree with the row-1 region of
// every data column it fills. Bilateral-trade columns (row 4 of a "ProcData" sheet) take the
// opposite rule: their region must not be in the row's list.
//
// The checks never fail on a cell holding an error value: where they need its text (column A, row
// 1), its row or column is listed as failing; a data cell holding one holds data; in row 4 it
// names no bilateral-trade parameter.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/worksheet.h"
#include "platform/workbook/sheet.h"

namespace ui {
class Prompt;
}

namespace modNewImportExcel {

// True when no data row (from FirstDataRow) has a column-A list outside the region list; the rows
// that have one are counted and listed. Rows with an empty column A are not tested.
bool RegionListsInColACheckOK(const workbook::Sheet& array, std::string_view regionList, bool homeSheetPresent,
                              int& count, std::string& rows);

// True when no data column of a "CommData", "ProcData" or "ConstrData" sheet has a row-1 region
// outside the region list; those columns are counted and listed by their letters.
bool RegionInRow1ChecksOK(ui::Prompt& prompt, const workbook::Sheet& array, std::string_view regionList, int& count,
                          std::string& columns);

// True when no data row (from row 8) conflicts with the row-1 region of a data column it fills.
// Otherwise `message` holds, for each row with new conflicts, a line break and its line, each
// column named once, at the first row where it conflicts.
bool RegionListsInColA_RegionInRow1CheckOK(ui::Prompt& prompt, const workbook::Sheet& array, std::string& message);

// The checks of one "CommData" or "ProcData" sheet before it is read, each shown by its caption
// (when `showCaption` is given). Empty when the sheet passes, else the lines for the import log,
// joined with LF.
std::string SheetRegionChecksOK(ui::Prompt& prompt, exchange::Worksheet& sheet, std::string_view regionList,
                                const std::vector<std::string>* selectedRegions, bool homeSheetPresent,
                                const std::function<void(const std::string&)>& showCaption);

}  // namespace modNewImportExcel
