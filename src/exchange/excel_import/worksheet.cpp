/*
 * Reads a sheet in two stages: the first row at construction, for the keyword in A1, and the whole
 * used range only on first request, after which the stored copy is returned.
 */
#include "exchange/excel_import/worksheet.h"

#include "core/text_helpers.h"

namespace exchange {

Worksheet::Worksheet(workbook::Workbook& book, int index)
    : book_(book), index_(index), firstRow_(book.ReadFirstRow(index)) {
  const workbook::Cell a1 = firstRow_.At(1, 1);
  if (a1.kind != workbook::CellKind::Error) keyword_ = modUtilities::TrimBlanks(workbook::CellText(a1));
}

const std::string& Worksheet::Name() const { return book_.Sheets()[static_cast<std::size_t>(index_)].name; }

const workbook::Sheet& Worksheet::UsedRange() {
  if (!usedRange_) usedRange_ = book_.ReadSheet(index_);
  return *usedRange_;
}

}  // namespace exchange
