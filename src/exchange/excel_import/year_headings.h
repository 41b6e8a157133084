#pragma once
// The heading row of a time-series data or trade sheet, which names the year of each value column.
// The export writes one below the sheet's first row; a modeller's own workbook may hold one too
// (below a home sheet, among the header rows). It is the first row from row 2, up to the first row
// that holds data, whose Parameter cell reads "Parameter" (letter case and blanks ignored; a "*"
// before it in column A keeps the row a comment row for readers that know no headings). Right of
// the six items it may name:
//   - the I/E column: "IEOptCode" or "0";
//   - a period column: a year, a whole number;
// anything else ("Comment" among them) names no value column.
// Where the row names years, each value is taken from the column of its year, so a sheet may hold
// its years in any order and fewer than the model has (the missing ones read as empty cells); a
// year the model lacks, a year named twice, or a column holding values under a heading that is no
// year, the I/E column's or "Comment" (blank, an error value, "y2040", "2040.0"), keeps the sheet
// from being read. Where it names no
// year, the columns keep their places.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/workbook/sheet.h"

namespace modNewImportExcel {

// Where the rows of a time-series sheet hold their parameter, and where their values begin (the
// I/E code's column when the sheet has one).
struct TimeSeriesLayout {
  int ParameterColumn = 0;
  int FirstValueColumn = 0;
  bool MixedRows = false;  // "TS&TID DATA" and "TS&TID TRADE": time-independent rows too
};

// The layout of a sheet keyword: "TS DATA", "*** TS DATA ***", "TS&TID DATA", "TS TRADE",
// "*** TS TRADE ***" or "TS&TID TRADE"; any other keyword gives no Parameter column.
TimeSeriesLayout TimeSeriesLayoutOf(std::string_view keyword);

struct YearHeadings {
  int Row = 0;                     // the heading row; 0 when the sheet has none
  bool NamesYears = false;         // the row names at least one year: values are taken by year
  std::vector<int> PeriodColumns;  // each model period's column; 0 where the sheet lacks the year
  int IEColumn = 0;                // the column named as the I/E column; 0 when none is
  int ColumnAfterValues = 0;       // the column after the last one named: the comment's
  std::string Refusal;             // a log line when a year cannot be placed; empty when all can
};

// `firstDataRow` ends the search at the first row holding data; `modelYears` are the model's
// periods in their column order.
YearHeadings ReadYearHeadings(const workbook::Sheet& array, int firstDataRow, const TimeSeriesLayout& layout,
                              const std::vector<std::int32_t>& modelYears);

// The sheet column of each field of a time-series record `width` fields wide whose headings name
// years: the keys in their places, the I/E code when `ieField`, a value per model period, then the
// columns after the values. 0 stands for a field the sheet lacks.
std::vector<int> RecordColumnsByYear(const YearHeadings& headings, const TimeSeriesLayout& layout, bool ieField,
                                     int width);

}  // namespace modNewImportExcel
