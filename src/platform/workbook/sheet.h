#pragma once
// The used range of one worksheet as read: a 1-based 2-D array from A1 to the last row and the
// last column that hold a value. Numbers are held inline; texts by number in a string pool, the
// workbook's shared strings once for all its sheets; a row is held up to its last value only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/workbook/cell.h"
#include "platform/workbook/string_pool.h"

namespace workbook {

// A cell whose record the reader could not take: it reads as the error value #VALUE!.
struct UnreadCell {
  int row = 0;
  int column = 0;
  std::string reason;  // such as "the text result of its formula is missing"
};

class Sheet {
 public:
  int Rows() const { return static_cast<int>(rows_.size()); }  // 0 for a sheet without values
  int Columns() const { return columns_; }
  // Element (row, column), both from 1; Empty anywhere outside the values read.
  Cell At(int row, int column) const;
  // The cells that could not be read, in the order met; their records must not be taken.
  const std::vector<UnreadCell>& Unread() const { return unread_; }

 private:
  friend class SheetBuilder;
  struct RowSpan {
    std::uint64_t first = 0;
    std::uint32_t count = 0;
  };
  std::vector<RowSpan> rows_;
  std::vector<std::uint64_t> payload_;  // a number's bits, a Bool's 0 or 1, a text's reference
  std::vector<CellKind> kinds_;
  int columns_ = 0;
  std::vector<UnreadCell> unread_;
  std::shared_ptr<const StringPool> shared_;
  StringPool own_;
};

// The text of element (row, column) as CellText gives it. An error value raises the type-mismatch
// error whose description names the cell and the value: "Cell C12 holds the error value #N/A".
std::string CellTextAt(const Sheet& sheet, int row, int column);

}  // namespace workbook
