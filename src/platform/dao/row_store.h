#pragma once
// Rows of column values copied out of a statement into one flat buffer, without a Value per
// cell: the current row of a recordset, or every row of a snapshot. Internal to the layer.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/field_info.h"

namespace dao::detail {

class RowStore {
 public:
  explicit RowStore(int columns = 0) : columns_(columns) {}

  void Reset(int columns);  // forgets every row, keeps the memory
  void Clear() { Reset(columns_); }
  // Appends the statement's current row, columns first .. first + Columns() - 1.
  void Append(sqlite3_stmt* stmt, int first);
  size_t Rows() const { return columns_ == 0 ? 0 : cells_.size() / static_cast<size_t>(columns_); }
  int Columns() const { return columns_; }

  Value Get(size_t row, int column, FieldKind kind) const;
  bool IsNull(size_t row, int column) const { return Cell(row, column).type == SQLITE_NULL; }
  // Binds a stored cell to a parameter; the text stays owned by the store (SQLITE_STATIC), so the
  // store must not change before the statement is reset.
  void Bind(sqlite3_stmt* stmt, int parameter, size_t row, int column) const;

  void Swap(RowStore& other) noexcept {
    std::swap(columns_, other.columns_);
    cells_.swap(other.cells_);
    text_.swap(other.text_);
  }

 private:
  struct CellData {
    int type = SQLITE_NULL;
    uint32_t length = 0;
    union {
      int64_t integer;
      double real;
      uint64_t offset;  // of text in text_
    };
  };
  const CellData& Cell(size_t row, int column) const {
    return cells_[row * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
  }

  int columns_;
  std::vector<CellData> cells_;
  std::string text_;
};

}  // namespace dao::detail
