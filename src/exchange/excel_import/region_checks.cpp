/*
 * Compares the regions written into a sheet with the region list given for it and reports
 * mismatches as text naming rows and columns. SheetRegionChecksOK drives the work: it first
 * requires an overlap with the selected regions, then tests row 1 and column A separately, and
 * compares the two with each other only when both pass. Cell text comes as an optional, where no
 * value stands for an error value and an empty string for a blank cell; the checks depend on that
 * difference. Nothing is kept between calls.
 */
#include "exchange/excel_import/region_checks.h"

#include "core/collections.h"
#include "core/error_text.h"
#include "exchange/excel_import/worksheet_conventions.h"

namespace modNewImportExcel {

namespace {

// The columns before the data columns of a data sheet of the second new layout; 0 for any other
// keyword, after the warning that names the procedure.
int LeadingColumns(ui::Prompt& prompt, const workbook::Sheet& array, std::string_view procedure) {
  // An error value in the first cell becomes an empty keyword and so ends in the warning. The
  // results are offsets: 4 for "CommData" makes column 5, E, the first data column.
  const std::string keyword = TrimmedCellText(array, 1, 1).value_or("");
  if (keyword == "CommData") return 4;
  if (keyword == "ProcData") return 7;
  if (keyword == "ConstrData") return 5;
  core::ShowWarning(prompt,
                    "Logic error in modNewImportExcel::" + std::string(procedure) + ". Please contact Veltrane!!");
  return 0;
}

// Error values count as data, so a column filled only with them is still checked.
bool IsDataColumn(const workbook::Sheet& array, int c) {
  return ColumnHasData(array, c, array.Rows(), ErrorValue::CountsAsData);
}

// A data column with a row-1 region, as the conflict check sees it.
struct RegionColumn {
  int column = 0;
  std::optional<std::string> region;  // nothing for an error value
  bool bilateral = false;
};

}  // namespace

bool RegionListsInColACheckOK(const workbook::Sheet& array, std::string_view regionList, bool homeSheetPresent,
                              int& count, std::string& rows) {
  const auto regions = ListUtils::CommaListToCollection(regionList);
  count = 0;
  rows.clear();
  for (int r = FirstDataRow(homeSheetPresent); r <= array.Rows(); ++r) {
    if (!RowHasData(array, r, array.Columns(), ErrorValue::CountsAsData)) continue;
    const auto list = TrimmedCellText(array, r, 1);
    // A blank cell passes, since such a row has no list of its own to test. One bad entry fails
    // the whole list: with R1,R2 allowed, R1,R9 puts the row in the report once.
    if (!list || (!list->empty() && !AllInCollection(*list, &regions))) AddRowNumberToList(count, rows, r);
  }
  return count == 0;
}

bool RegionInRow1ChecksOK(ui::Prompt& prompt, const workbook::Sheet& array, std::string_view regionList, int& count,
                          std::string& columns) {
  const auto regions = ListUtils::CommaListToCollection(regionList);
  count = 0;
  columns.clear();
  const int leading = LeadingColumns(prompt, array, "RegionInRow1ChecksOK");
  // An unknown keyword has already raised its warning; the check then passes with a count of 0 and
  // no columns listed.
  if (leading == 0) return true;
  for (int c = leading + 1; c <= array.Columns(); ++c) {
    if (!IsDataColumn(array, c)) continue;
    const auto region = TrimmedCellText(array, 1, c);
    if (!region || (!region->empty() && !ListUtils::IsInCollection(*region, regions)))
      AddColumnLetterToList(count, columns, c);
  }
  return count == 0;
}

bool RegionListsInColA_RegionInRow1CheckOK(ui::Prompt& prompt, const workbook::Sheet& array, std::string& message) {
  message.clear();
  const int leading = LeadingColumns(prompt, array, "RegionListsInColA_RegionInRow1CheckOK");
  if (leading == 0) return true;
  const bool procData = TrimmedCellText(array, 1, 1) == "ProcData";

  std::vector<RegionColumn> columns;
  for (int c = leading + 1; c <= array.Columns(); ++c) {
    if (!IsDataColumn(array, c)) continue;
    RegionColumn column{c, TrimmedCellText(array, 1, c)};
    // A column without a row-1 region has nothing to conflict with, so it is left out; if no
    // column remains, the rows are not read at all.
    if (column.region && column.region->empty()) continue;
    const auto parameter = TrimmedCellText(array, 4, c);
    column.bilateral = procData && parameter && IsBiTradeParameterName(*parameter);
    columns.push_back(std::move(column));
  }
  if (columns.empty()) return true;

  std::vector<bool> reported(columns.size(), false);
  bool listSeen = false;       // a row above had a column-A list
  bool listReadable = true;    // and that list was no error value
  std::vector<std::string> current;
  for (int r = 8; r <= array.Rows(); ++r) {
    if (!RowHasData(array, r, array.Columns(), ErrorValue::CountsAsData)) continue;
    const auto list = TrimmedCellText(array, r, 1);
    // A blank column A keeps the list from above in force. An error value replaces that list with
    // an unreadable one, which then also applies to the blank rows below it.
    if (!list || !list->empty()) {
      listSeen = true;
      listReadable = list.has_value();
      current = listReadable ? ListUtils::CommaListToCollection(*list) : std::vector<std::string>{};
    }
    // Until the first list appears there is nothing to compare the columns with.
    if (!listSeen) continue;

    int plainCount = 0, bilateralCount = 0;
    std::string plainColumns, bilateralColumns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const RegionColumn& column = columns[i];
      const auto cell = TrimmedCellText(array, r, column.column);
      if (reported[i] || (cell && cell->empty())) continue;
      // Membership equal to the bilateral flag is the conflict. With the list R1,R2, a plain
      // column for R3 gives false == false and conflicts, a bilateral column for R1 gives true ==
      // true and conflicts, and a bilateral column for R3 gives false == true and passes. An
      // unreadable list or region conflicts in either kind of column.
      const bool conflicts = !listReadable || !column.region ||
                             ListUtils::IsInCollection(*column.region, current) == column.bilateral;
      if (!conflicts) continue;
      reported[i] = true;
      if (column.bilateral) AddColumnLetterToList(bilateralCount, bilateralColumns, column.column);
      else AddColumnLetterToList(plainCount, plainColumns, column.column);
    }
    const std::string row = std::to_string(r);
    if (plainCount > 0)
      message += "\n     Non-BiTrade ColA vs Row1 Region Conflict for Row " + row + " for columns: " + plainColumns + ".";
    if (bilateralCount > 0)
      message += "\n     BiTrade ColA vs Row1 Region Conflict for Row " + row + " for columns: " + bilateralColumns + ".";
  }
  return message.empty();
}

std::string SheetRegionChecksOK(ui::Prompt& prompt, exchange::Worksheet& sheet, std::string_view regionList,
                                const std::vector<std::string>* selectedRegions, bool homeSheetPresent,
                                const std::function<void(const std::string&)>& showCaption) {
  const std::string list(regionList);
  if (SelectedRegionsInList(regionList, selectedRegions).empty())
    return "     (None of the regions listed in cell B1 (" + list + ") is among the regions selected for import.)";

  const auto caption = [&](const std::string& text) {
    if (showCaption) showCaption(text + " for worksheet " + sheet.Name());
  };
  caption("Checking column A regionlists and region in row 1");
  const workbook::Sheet& array = sheet.UsedRange();
  int columnCount = 0, rowCount = 0;
  std::string columns, rows;
  const bool row1OK = RegionInRow1ChecksOK(prompt, array, regionList, columnCount, columns);
  const bool columnAOK = RegionListsInColACheckOK(array, regionList, homeSheetPresent, rowCount, rows);
  if (row1OK && columnAOK) {
    caption("Checking no conflict between regionlists in column A and region in row 1");
    std::string message;
    return RegionListsInColA_RegionInRow1CheckOK(prompt, array, message) ? std::string() : message;
  }

  // At least one check failed to get here, so its count is not 0 and the result can't be the empty
  // string that means a pass. When both failed, both texts are returned, column A first.
  std::string result;
  if (rowCount > 0)
    result = "     (In column A, " + std::to_string(rowCount) + " region/regionlists are not among the regions " + list +
             " listed in cell B1.\n     The rows in which these invalid column A region/regionlists occur are: " + rows +
             ".)";
  if (columnCount > 0)
    result += "\n     (In row 1, " + std::to_string(columnCount) + " regions are not among the regions " + list +
              " listed in cell B1.\n     The columns in which these invalid row 1 regions occur are: " + columns + ".)";
  return result;
}

}  // namespace modNewImportExcel
