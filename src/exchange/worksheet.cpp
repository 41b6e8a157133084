/*
 * Serves a worksheet's keyword and region texts from its first row, which the constructor reads.
 * The used range is read separately on first demand and then kept. The region functions work on
 * the first row alone, so they never cause that larger read.
 */
#include "exchange/worksheet.h"

#include "core/collections.h"
#include "core/text_helpers.h"

namespace exchange {

Worksheet::Worksheet(workbook::Workbook& book, int index)
    : book_(book), index_(index), firstRow_(book.ReadFirstRow(index)) {
  const workbook::Cell a1 = firstRow_.At(1, 1);
  if (a1.kind != workbook::CellKind::Error) keyword_ = modUtilities::TrimBlanks(workbook::CellText(a1));
}

const std::string& Worksheet::Name() const { return book_.Sheets()[static_cast<std::size_t>(index_)].name; }

const workbook::Sheet& Worksheet::UsedRange() {
  // The workbook is held by reference and must outlive this object; the sheet returned stays owned
  // by it.
  if (!usedRange_) usedRange_ = book_.ReadSheet(index_);
  return *usedRange_;
}

}  // namespace exchange

namespace modNewImportExcel {

namespace {

// The trimmed upper-case text of a region cell; "" for an error value.
std::string RegionCellText(const workbook::Sheet& sheet, int column) {
  const workbook::Cell cell = sheet.At(1, column);
  if (cell.kind == workbook::CellKind::Error) return {};
  return modUtilities::UpperCase(modUtilities::TrimBlanks(workbook::CellText(cell)));
}

}  // namespace

std::string ReadRegionsFromRow1(const exchange::Worksheet& sheet) {
  std::vector<std::string> regions;
  // With " r1" in B1, "R2" in C1 and a blank D1 the result is "R1,R2"; texts after the gap are not
  // read.
  for (int column = 2;; ++column) {
    std::string region = RegionCellText(sheet.FirstRow(), column);
    if (region.empty()) return ListUtils::JoinWithCommas(regions);
    regions.push_back(std::move(region));
  }
}

std::string SheetCellB1(const exchange::Worksheet& sheet) { return ArrayCellB1(sheet.FirstRow()); }

std::string ArrayCellB1(const workbook::Sheet& array) { return RegionCellText(array, 2); }

}  // namespace modNewImportExcel
