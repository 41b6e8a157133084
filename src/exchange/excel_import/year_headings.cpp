/*
 * Finds which sheet column holds each model year on a time-series sheet, so that a record can be
 * read in the model's period order whatever order the sheet uses. The keyword gives a layout, the
 * layout leads to the heading row, and that row gives one column per period, or a refusal text
 * when its years cannot be matched. The column list of a record is then built from that result.
 * Columns count from 1, so 0 means that none was found.
 */
#include "exchange/excel_import/year_headings.h"

#include <algorithm>
#include <optional>

#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "exchange/excel_import/worksheet_conventions.h"

namespace modNewImportExcel {

namespace {

bool IsParameterHeading(const workbook::Sheet& array, int row, int column) {
  std::optional<std::string> text = TrimmedCellText(array, row, column);
  if (!text) return false;
  // In column 1 the heading may carry a comment mark, so "* Parameter" is accepted there but not
  // in other columns.
  if (column == 1) text = modUtilities::TrimBlanks(modUtilities::StripLeadingCharacter(*text, '*'));
  return modUtilities::UpperCase(*text) == "PARAMETER";
}

int FindHeadingRow(const workbook::Sheet& array, int firstDataRow, int parameterColumn) {
  for (int row = 2; row <= array.Rows(); ++row) {
    if (IsParameterHeading(array, row, parameterColumn)) return row;
    // The heading test comes first because a heading row can itself count as data. Rows above
    // firstDataRow are passed over even when filled; from there on, the first row with data ends
    // the search.
    if (row >= firstDataRow && RowHasData(array, row, array.Columns(), ErrorValue::CountsAsData)) return 0;
  }
  return 0;
}

// The year a heading names: a whole number.
std::optional<std::int32_t> YearOf(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // At most nine digits are taken, which keeps the value within 32 bits.
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), digit)) return std::nullopt;
  return static_cast<std::int32_t>(ListUtils::ReadFieldNumber(text).value);
}

// Whether a row below the heading row that is no comment row holds a value in the column.
bool ColumnHoldsValues(const workbook::Sheet& array, int headingRow, int column) {
  for (int row = headingRow + 1; row <= array.Rows(); ++row) {
    const workbook::Cell cell = array.At(row, column);
    // Blank cells are passed over before the comment mark is looked up; an error value is not
    // blank and counts as a value.
    if (cell.IsEmpty() || (cell.kind == workbook::CellKind::Text && modUtilities::BlanksTrimmed(cell.text).empty()))
      continue;
    if (const auto mark = TrimmedCellText(array, row, 1); mark && mark->starts_with('*')) continue;
    return true;
  }
  return false;
}

// The heading as the log names it: its text, an error value's text, or "(blank)".
std::string HeadingShown(const workbook::Sheet& array, int row, int column) {
  const workbook::Cell cell = array.At(row, column);
  if (cell.kind == workbook::CellKind::Error) return std::string(cell.text);
  const std::optional<std::string> text = TrimmedCellText(array, row, column);
  return text && !text->empty() ? *text : "(blank)";
}

}  // namespace

TimeSeriesLayout TimeSeriesLayoutOf(std::string_view keyword) {
  if (keyword == "*** TS DATA ***") return {1, 8, false};
  if (keyword == "TS DATA") return {2, 9, false};
  if (keyword == "TS&TID DATA") return {2, 9, true};
  if (keyword == "*** TS TRADE ***") return {1, 10, false};
  if (keyword == "TS TRADE") return {3, 10, false};
  if (keyword == "TS&TID TRADE") return {3, 10, true};
  // The keyword must match exactly, letter case included; any other gives ParameterColumn 0, on
  // which ReadYearHeadings returns at once.
  return {};
}

YearHeadings ReadYearHeadings(const workbook::Sheet& array, int firstDataRow, const TimeSeriesLayout& layout,
                              const std::vector<std::int32_t>& modelYears) {
  YearHeadings headings;
  if (layout.ParameterColumn == 0) return headings;
  headings.Row = FindHeadingRow(array, firstDataRow, layout.ParameterColumn);
  if (headings.Row == 0) return headings;
  headings.PeriodColumns.assign(modelYears.size(), 0);
  int lastNamed = 0;
  std::string unknown, twice, unnamed;
  for (int column = layout.FirstValueColumn; column <= array.Columns(); ++column) {
    const std::string where = " (column " + ColumnLetters(column) + ")";
    const std::optional<std::string> text = TrimmedCellText(array, headings.Row, column);
    if (!text || (!YearOf(*text) && *text != "0" && modUtilities::UpperCase(*text) != "IEOPTCODE" &&
                  modUtilities::UpperCase(*text) != "COMMENT")) {
      // A heading that is not recognised matters only if values stand below it; an empty column is
      // ignored.
      if (ColumnHoldsValues(array, headings.Row, column))
        unnamed += (unnamed.empty() ? "" : ", ") + HeadingShown(array, headings.Row, column) + where;
      continue;
    }
    // This must precede the year test, since "0" is all digits and would otherwise be read as the
    // year 0. The first such column is kept.
    if (*text == "0" || modUtilities::UpperCase(*text) == "IEOPTCODE") {
      if (headings.IEColumn == 0) headings.IEColumn = column;
      lastNamed = column;
      continue;
    }
    const std::optional<std::int32_t> year = YearOf(*text);
    // Only a COMMENT heading gets here without a year; it does not move lastNamed.
    if (!year) continue;
    headings.NamesYears = true;
    lastNamed = column;
    const auto found = std::find(modelYears.begin(), modelYears.end(), *year);
    if (found == modelYears.end()) {
      unknown += (unknown.empty() ? "" : ", ") + *text + where;
    } else if (int& place = headings.PeriodColumns[found - modelYears.begin()]; place != 0) {
      twice += (twice.empty() ? "" : ", ") + *text + " (columns " + ColumnLetters(place) + " and " +
               ColumnLetters(column) + ")";
    } else {
      place = column;
    }
  }
  headings.ColumnAfterValues = lastNamed + 1;
  // Only one refusal is given, unknown years before repeated ones. Columns without a year are
  // refused only if the row names at least one year.
  if (!unknown.empty())
    headings.Refusal = "     (Its heading row, row " + std::to_string(headings.Row) +
                       ", names years that are not periods of the model: " + unknown +
                       ". Their values cannot be placed.)";
  else if (!twice.empty())
    headings.Refusal = "     (Its heading row, row " + std::to_string(headings.Row) + ", names a year twice: " + twice +
                       ".)";
  else if (headings.NamesYears && !unnamed.empty())
    headings.Refusal = "     (Its heading row, row " + std::to_string(headings.Row) +
                       ", heads columns that hold values with no year: " + unnamed + ". Their values cannot be placed.)";
  return headings;
}

// For model years 2010, 2020 and 2030, a first value column of 9, and a sheet with 2030 in column
// 9 and 2010 in column 10, PeriodColumns is 10, 0, 9 and ColumnAfterValues is 11. Without the IE
// field, a width of 12 gives columns 1 to 8, then 10, 0, 9, 11.
std::vector<int> RecordColumnsByYear(const YearHeadings& headings, const TimeSeriesLayout& layout, bool ieField,
                                     int width) {
  std::vector<int> columns;
  columns.reserve(width);
  for (int column = 1; column < layout.FirstValueColumn; ++column) columns.push_back(column);
  if (ieField) columns.push_back(headings.IEColumn);
  columns.insert(columns.end(), headings.PeriodColumns.begin(), headings.PeriodColumns.end());
  for (int after = headings.ColumnAfterValues; static_cast<int>(columns.size()) < width; ++after)
    columns.push_back(after);
  // Cuts the list when the leading, IE and period columns alone exceed the width; the loop above
  // only lengthens it.
  columns.resize(width);
  return columns;
}

}  // namespace modNewImportExcel
