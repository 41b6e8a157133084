/*
 * Copies rows of an SQLite statement into one flat cell array and gives single cells back as a
 * Value or as a statement parameter. Append adds columns_ cells per call. A text cell holds only
 * an offset and a length into the shared text_, so that buffer can grow and move without spoiling
 * earlier cells.
 */
#include "platform/dao/row_store.h"

namespace dao::detail {

void RowStore::Reset(int columns) {
  columns_ = columns;
  cells_.clear();
  text_.clear();
}

void RowStore::Append(sqlite3_stmt* stmt, int first) {
  for (int i = 0; i < columns_; ++i) {
    CellData cell;
    cell.type = sqlite3_column_type(stmt, first + i);
    switch (cell.type) {
      case SQLITE_INTEGER: cell.integer = sqlite3_column_int64(stmt, first + i); break;
      case SQLITE_FLOAT: cell.real = sqlite3_column_double(stmt, first + i); break;
      case SQLITE_NULL: cell.integer = 0; break;
      // Blobs land here as well and are stored as text.
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, first + i));
        cell.type = SQLITE_TEXT;
        // Asked for after sqlite3_column_text, which may convert the value, so that the count is
        // that of the UTF-8 bytes just fetched.
        cell.length = static_cast<uint32_t>(sqlite3_column_bytes(stmt, first + i));
        cell.offset = text_.size();
        text_.append(text ? text : "", cell.length);
      }
    }
    cells_.push_back(cell);
  }
}

Value RowStore::Get(size_t row, int column, FieldKind kind) const {
  const CellData& cell = Cell(row, column);
  switch (cell.type) {
    case SQLITE_NULL: return Value::Null();
    case SQLITE_INTEGER:
      if (kind == FieldKind::Bool) return Value(cell.integer != 0);
      return Value(static_cast<long long>(cell.integer));
    case SQLITE_FLOAT: return Value(cell.real);
    default: {
      std::string_view text(text_.data() + cell.offset, cell.length);
      // Text that does not parse as a date falls through and is returned as text.
      if (kind == FieldKind::Date)
        if (auto date = DateTime::Parse(text)) return Value(*date);
      return Value(text);
    }
  }
}

void RowStore::Bind(sqlite3_stmt* stmt, int parameter, size_t row, int column) const {
  const CellData& cell = Cell(row, column);
  switch (cell.type) {
    case SQLITE_NULL: sqlite3_bind_null(stmt, parameter); break;
    case SQLITE_INTEGER: sqlite3_bind_int64(stmt, parameter, cell.integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(stmt, parameter, cell.real); break;
    default:
      sqlite3_bind_text(stmt, parameter, text_.data() + cell.offset, static_cast<int>(cell.length), SQLITE_STATIC);
  }
}

}  // namespace dao::detail
