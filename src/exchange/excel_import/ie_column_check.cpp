/*
 * Returns the log text that tells the user to change the I/E option, or nothing when the sheet
 * gives no proof against it. HeadingsDisagreement judges by a heading row that has already been
 * read, while IEColumnDisagreement looks at the cells one column past the model's periods. Both
 * functions just read their arguments, so logging and skipping are left to the caller.
 */
#include "exchange/excel_import/ie_column_check.h"

#include "core/text_helpers.h"
#include "exchange/excel_import/worksheet_conventions.h"

namespace modNewImportExcel {

namespace {

bool IsValueCell(const workbook::Cell& cell) {
  if (cell.kind == workbook::CellKind::Number) return true;
  return cell.kind == workbook::CellKind::Text && modUtilities::UpperCase(modUtilities::TrimBlanks(std::string(cell.text))) == "NULL";
}

}  // namespace

std::optional<std::string> IEColumnDisagreement(const workbook::Sheet& array, int firstRow, int firstValueColumn,
                                                int periods, bool optionSaysIEColumn) {
  if (optionSaysIEColumn) return std::nullopt;
  // With the first value in column 5 and 9 periods, the values fill columns 5 to 13 and `beyond`
  // is 14.
  const int beyond = firstValueColumn + periods;
  // A used range that ends before that column has no room for an extra value.
  if (beyond > array.Columns()) return std::nullopt;
  int values = 0;
  for (int row = firstRow; row <= array.Rows(); ++row) {
    const workbook::Cell& cell = array.At(row, beyond);
    if (cell.kind == workbook::CellKind::Empty) continue;
    if (!IsValueCell(cell)) return std::nullopt;  // a comment: the row is as wide as it should be
    ++values;
  }
  // An entirely empty column proves nothing, so at least one value is needed before the sheet is
  // contradicted.
  if (values == 0) return std::nullopt;
  return "     (Its rows hold " + std::to_string(periods + 1) + " value columns where the model has " +
         std::to_string(periods) +
         " periods: the sheet has an I/E column, but 'Excel Files contain I/E Opt Column' says the workbooks have "
         "none. Import it again with that option ticked.)";
}

std::optional<std::string> HeadingsDisagreement(const YearHeadings& headings, bool ieColumnExpected) {
  // A refusal of the years comes first and passes through unchanged, whatever the option says.
  if (!headings.Refusal.empty()) return headings.Refusal;
  const std::string row = "row " + std::to_string(headings.Row);
  if (headings.IEColumn != 0 && !ieColumnExpected)
    return "     (Its heading row, " + row + ", names an I/E column (column " + ColumnLetters(headings.IEColumn) +
           "), but 'Excel Files contain I/E Opt Column' says the workbooks have none. Import it again with that "
           "option ticked.)";
  if (headings.IEColumn == 0 && ieColumnExpected)
    return "     (Its heading row, " + row +
           ", names no I/E column, but 'Excel Files contain I/E Opt Column' says the workbooks have one. Import it "
           "again with that option unticked.)";
  return std::nullopt;
}

}  // namespace modNewImportExcel
