#pragma once
// Whether a time-series data sheet holds the I/E column that the import's option says it holds.
// A heading row that names years says whether it names the I/E column too. Without one the rows
// tell, in one direction only: without the I/E column a row holds, after its
// keys, one value per model period and then at most its comment. When every row that reaches the
// column after those values holds a number (or "null") there, the sheet holds one value column
// more than the model's periods: an I/E column before its values, which would otherwise move
// every value one period later and drop the last one.

#include <optional>
#include <string>

#include "exchange/excel_import/year_headings.h"
#include "platform/workbook/sheet.h"

namespace modNewImportExcel {

// `firstValueColumn` is the column of the first period's value when the sheet has no I/E column;
// `periods` the model's period count. The disagreement, for the log, or nothing.
std::optional<std::string> IEColumnDisagreement(const workbook::Sheet& array, int firstRow, int firstValueColumn,
                                                int periods, bool optionSaysIEColumn);

// For a sheet whose heading row names years: why its values cannot be placed (a year, or the I/E
// column named or not against `ieColumnExpected`), for the log, or nothing.
std::optional<std::string> HeadingsDisagreement(const YearHeadings& headings, bool ieColumnExpected);

}  // namespace modNewImportExcel
