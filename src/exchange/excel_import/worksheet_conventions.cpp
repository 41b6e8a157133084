/*
 * Tells rows and columns with data from blank and comment ones, and builds and filters the comma
 * lists of rows, columns and regions. The row test and the column test share one walk that differs
 * only in its step, and both take cell text through one helper, so the choice about error values
 * is made in one place.
 */
#include "exchange/excel_import/worksheet_conventions.h"

#include "core/collections.h"
#include "core/text_helpers.h"

namespace modNewImportExcel {

namespace {

using modUtilities::TrimBlanks;
using modUtilities::UpperCase;

// The cell's text; nothing for an error value that counts as data.
std::optional<std::string> TextOf(const workbook::Sheet& array, int r, int c, ErrorValue errors) {
  if (errors == ErrorValue::CountsAsData && array.At(r, c).kind == workbook::CellKind::Error) return std::nullopt;
  return workbook::CellTextAt(array, r, c);
}

// The n cells from (r, c) on, one step of (dr, dc) apart; the first is the comment mark.
bool LineHasData(const workbook::Sheet& array, int r, int c, int dr, int dc, int n, ErrorValue errors) {
  // The mark is tested on the untrimmed text, so " *" does not make a comment line. An error value
  // taken as data gives no text here and is then found as data by the loop.
  if (const auto mark = TextOf(array, r, c, errors); mark && mark->starts_with('*')) return false;
  for (int i = 1; i <= n; ++i, r += dr, c += dc) {
    const auto text = TextOf(array, r, c, errors);
    if (!text || !TrimBlanks(*text).empty()) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> TrimmedCellText(const workbook::Sheet& array, int r, int c) {
  if (auto text = TextOf(array, r, c, ErrorValue::CountsAsData)) return TrimBlanks(*text);
  return std::nullopt;
}

int FirstDataRow(bool homeSheetPresent) { return homeSheetPresent ? 8 : 2; }

bool RowHasData(const workbook::Sheet& array, int r, int n, ErrorValue errors) {
  return LineHasData(array, r, 1, 0, 1, n, errors);
}

bool ColumnHasData(const workbook::Sheet& array, int c, int n, ErrorValue errors) {
  // With n = 3 this walks rows 1 to 3, so a heading in row 1 is enough to make the column count as
  // holding data.
  return LineHasData(array, 1, c, 1, 0, n, errors);
}

void AddCellRefToList(CellRefKind kind, int& count, std::string& list, long number) {
  ++count;
  const std::string item = kind == CellRefKind::Row ? std::to_string(number) : ColumnLetters(static_cast<int>(number));
  list += list.empty() ? item : "," + item;
}

void AddRowNumberToList(int& count, std::string& list, long row) { AddCellRefToList(CellRefKind::Row, count, list, row); }

void AddColumnLetterToList(int& count, std::string& list, long column) {
  AddCellRefToList(CellRefKind::Column, count, list, column);
}

std::string SelectedRegionsInList(std::string_view list, const std::vector<std::string>* selected) {
  if (list.empty() || !selected) return {};
  std::vector<std::string> kept;
  // Upper-casing comes first, so the result is upper case whatever the sheet holds: "fr,de,FR"
  // with only FR selected gives "FR,FR".
  for (auto& item : ListUtils::SplitCommaList(UpperCase(list)))
    if (ListUtils::IsInCollection(item, *selected)) kept.push_back(std::move(item));
  return ListUtils::JoinWithCommas(kept);
}

bool AllInCollection(std::string_view list, const std::vector<std::string>* collection) {
  if (list.empty() || !collection) return false;
  for (const auto& item : ListUtils::SplitCommaList(list))
    if (!ListUtils::IsInCollection(item, *collection)) return false;
  return true;
}

bool CopyIfNotError(const workbook::Cell& value, workbook::Cell& destination) {
  if (value.kind == workbook::CellKind::Error) return false;
  destination = value;
  return true;
}

}  // namespace modNewImportExcel
