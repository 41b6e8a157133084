/*
 * Keeps a worksheet's cells in two parallel arrays, one of kinds and one of 64-bit payloads, with
 * a span per row that says where its cells lie. SheetBuilder gathers one row in a buffer, and
 * EndRow appends it to the arrays and sets the span; cells not followed by EndRow never reach the
 * sheet. SetRow must come before a row's EndRow, since rows count from 1 and the builder starts at
 * 0. Sheet::At goes the other way, from span to payload to value, and picks the string pool by the
 * payload's top bit.
 */
#include <algorithm>
#include <bit>

#include "platform/workbook/errors.h"
#include "platform/workbook/sheet.h"
#include "platform/workbook/sheet_builder.h"

namespace workbook {

namespace {
// A text's reference: the pool in the top bit (set for the sheet's own), its number below.
constexpr std::uint64_t kOwnPool = 1ull << 63;
}  // namespace

Cell Sheet::At(int row, int column) const {
  if (row < 1 || column < 1 || row > Rows()) return {};
  const RowSpan& span = rows_[row - 1];
  if (static_cast<std::uint32_t>(column) > span.count) return {};
  const std::uint64_t at = span.first + column - 1;
  const std::uint64_t payload = payload_[at];
  Cell cell;
  cell.kind = kinds_[at];
  switch (cell.kind) {
    case CellKind::Empty: break;
    case CellKind::Number: cell.number = std::bit_cast<double>(payload); break;
    case CellKind::Bool: cell.number = static_cast<double>(payload); break;
    case CellKind::Text:
    case CellKind::Error: {
      // The cast keeps the low 32 bits and so drops the pool bit, which is tested on the full
      // payload.
      const auto index = static_cast<std::uint32_t>(payload);
      cell.text = (payload & kOwnPool) ? own_.At(index) : shared_->At(index);
      break;
    }
  }
  return cell;
}

SheetBuilder::SheetBuilder(std::shared_ptr<const StringPool> shared, std::uint64_t cellLimit, std::string path)
    : cellLimit_(cellLimit), path_(std::move(path)) {
  sheet_.shared_ = std::move(shared);
}

// Columns count from 1, so 0 must not be passed. The buffer at least doubles when it grows, and a
// second value for the same column replaces the first.
void SheetBuilder::Put(std::uint32_t column, CellKind kind, std::uint64_t payload) {
  if (column > rowKinds_.size()) {
    rowKinds_.resize(std::max<std::size_t>(column, rowKinds_.size() * 2), CellKind::Empty);
    rowPayload_.resize(rowKinds_.size());
  }
  rowKinds_[column - 1] = kind;
  rowPayload_[column - 1] = payload;
  rowLast_ = std::max(rowLast_, column);
}

void SheetBuilder::Number(std::uint32_t column, double value) { Put(column, CellKind::Number, std::bit_cast<std::uint64_t>(value)); }

void SheetBuilder::Bool(std::uint32_t column, bool value) { Put(column, CellKind::Bool, value ? 1 : 0); }

// A number past the end of the pool is refused here and stores nothing, because Sheet::At looks
// the text up without a check.
bool SheetBuilder::SharedText(std::uint32_t column, std::uint32_t index) {
  if (!sheet_.shared_ || index >= sheet_.shared_->Size()) return false;
  Put(column, CellKind::Text, index);
  return true;
}

void SheetBuilder::Text(std::uint32_t column, std::string_view text) {
  Put(column, CellKind::Text, kOwnPool | sheet_.own_.Add(text));
}

void SheetBuilder::Error(std::uint32_t column, std::string_view text) {
  // Each distinct error text enters the pool once, however many cells hold it; the map remembers
  // its number.
  auto it = errors_.find(text);
  if (it == errors_.end()) it = errors_.emplace(std::string(text), sheet_.own_.Add(text)).first;
  Put(column, CellKind::Error, kOwnPool | it->second);
}

void SheetBuilder::Unreadable(std::uint32_t column, std::string reason) {
  Error(column, "#VALUE!");
  sheet_.unread_.push_back({static_cast<int>(row_), static_cast<int>(column), std::move(reason)});
}

// Empty cells at the end are trimmed, and a row with no value at all leaves the sheet untouched.
void SheetBuilder::EndRow() {
  std::uint32_t last = rowLast_;
  while (last > 0 && rowKinds_[last - 1] == CellKind::Empty) --last;
  if (last > 0) {
    auto& rows = sheet_.rows_;
    if (row_ > rows.size()) rows.resize(row_);
    Sheet::RowSpan& span = rows[row_ - 1];
    if (span.count > 0) {  // the row came before: its earlier cells stay where this one has none
      // The merge below runs over all the earlier cells, so the buffer must first be as wide as
      // the earlier row.
      if (span.count > last) {
        rowKinds_.resize(std::max<std::size_t>(rowKinds_.size(), span.count), CellKind::Empty);
        rowPayload_.resize(rowKinds_.size());
      }
      // An earlier row of 1, 2 followed by one with only B = 3 and C = 4 ends as 1, 3, 4.
      for (std::uint32_t c = 0; c < span.count; ++c)
        if (rowKinds_[c] == CellKind::Empty) {
          rowKinds_[c] = sheet_.kinds_[span.first + c];
          rowPayload_[c] = sheet_.payload_[span.first + c];
        }
      last = std::max(last, span.count);
    }
    // A repeated row is appended anew and its span moved there; the cells of its first copy stay
    // in the arrays, no longer reached.
    span.first = sheet_.kinds_.size();
    span.count = last;
    sheet_.kinds_.insert(sheet_.kinds_.end(), rowKinds_.begin(), rowKinds_.begin() + last);
    sheet_.payload_.insert(sheet_.payload_.end(), rowPayload_.begin(), rowPayload_.begin() + last);
    sheet_.columns_ = std::max(sheet_.columns_, static_cast<int>(last));
    // The limit counts the rectangle and not the stored cells: one value in row 1000000 and
    // another in column 100 make 100 million.
    if (static_cast<std::uint64_t>(rows.size()) * static_cast<std::uint64_t>(sheet_.columns_) > cellLimit_)
      throw TooLarge(path_, "a used range of more than " + std::to_string(cellLimit_) + " cells");
  }
  // A merge can fill the buffer beyond rowLast_, hence the larger of the two. Payloads may stay,
  // as an Empty kind keeps them from being read.
  std::fill(rowKinds_.begin(), rowKinds_.begin() + std::min<std::size_t>(rowKinds_.size(), std::max(rowLast_, last)),
            CellKind::Empty);
  rowLast_ = 0;
}

// The sheet is moved out, so the builder must not be used afterwards.
Sheet SheetBuilder::Finish() {
  auto& rows = sheet_.rows_;
  while (!rows.empty() && rows.back().count == 0) rows.pop_back();
  sheet_.payload_.shrink_to_fit();
  sheet_.kinds_.shrink_to_fit();
  return std::move(sheet_);
}

}  // namespace workbook
