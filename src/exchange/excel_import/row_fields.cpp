/*
 * Builds an import record from one worksheet row, cell by cell from left to right. Both public
 * overloads pass a mapping from field number to sheet column into one template, so empty cells,
 * error values and quotes are treated alike for a run of columns and for a chosen list.
 * MisplacedQuoteField later reads the field numbers noted during that walk.
 */
#include "exchange/excel_import/row_fields.h"

#include "core/import_fields.h"
#include "core/text_helpers.h"

namespace modNewImportExcel {

namespace {

// An office program that saves the workbook again may leave a line break as LF alone; the
// workbench writes CR LF, so a round trip through such a program changes no text.
std::string WithCrLfLineBreaks(const std::string& text) {
  if (text.find_first_of("\r\n") == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      // The LF of a CR LF pair is passed over, so the pair stays one break; a CR or LF on its own
      // also becomes CR LF.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Field k from the sheet column columnOf(k) (0: an empty cell).
template <typename ColumnOf>
void ReadFields(const workbook::Sheet& array, int row, int fields, const ColumnOf& columnOf, EmptyCell rule,
                exchange::ImportRecord& record, const CellErrorHandler& onErrorValue) {
  record.Text.clear();
  // The filler at index 0 lets field k stand at Fields[k].
  record.Fields.assign(1, {});
  record.MisplacedQuotes.clear();
  record.Count = 0;
  for (int k = 1; k <= fields; ++k) {
    std::string text;
    try {
      if (const int column = columnOf(k)) text = WithCrLfLineBreaks(workbook::CellTextAt(array, row, column));
    } catch (const dao::DbError& failure) {
      if (!onErrorValue) throw;
      onErrorValue(failure);
    }
    // The first cell is exempt from the rule: with A empty and B filled, the record still gets B,
    // even under Stop.
    if (text.empty() && k > 1) {
      if (rule == EmptyCell::Stop) break;
      if (rule == EmptyCell::Null) text = "null";
    }
    if (k > 1) record.Text += '\t';
    record.Text += text;

    std::string field = modUtilities::TrimBlanks(text);
    if (auto stripped = ListUtils::WithoutEnclosingQuotes(field)) field = modUtilities::TrimBlanks(*stripped);
    else record.MisplacedQuotes.push_back(k);
    // Cells "x", "" and "y" under EmptyField give Count 3; with "y" empty as well, Count stays 1
    // though three fields are stored.
    if (!field.empty()) record.Count = k;
    record.Fields.push_back(std::move(field));
  }
}

}  // namespace

void ReadRowFields(const workbook::Sheet& array, int row, int lastColumn, EmptyCell rule,
                   exchange::ImportRecord& record, const CellErrorHandler& onErrorValue) {
  ReadFields(array, row, lastColumn, [](int k) { return k; }, rule, record, onErrorValue);
}

void ReadRowFields(const workbook::Sheet& array, int row, const std::vector<int>& columns, EmptyCell rule,
                   exchange::ImportRecord& record, const CellErrorHandler& onErrorValue) {
  ReadFields(array, row, static_cast<int>(columns.size()), [&](int k) { return columns[k - 1]; }, rule, record,
             onErrorValue);
}

int MisplacedQuoteField(const exchange::ImportRecord& record, int commentField) {
  for (int field : record.MisplacedQuotes)
    if (field != commentField) return field;
  return 0;
}

}  // namespace modNewImportExcel
