#pragma once
// What the cells of a sheet grid hold, in the grid's numbering (data from column 1 and row 1).
// Unbound, every cell is a text held here. Bound, rows 1 to min(MaxRows, records) are the record
// source's rows, read lazily; rows after them (the add row) are held here like unbound ones, and
// texts set on a bound cell (a user's edit or a programmatic set) lie over its fetched value until
// the row is saved or the source refreshed. Change flags are kept per cell, sparsely; an edit
// never writes by itself: SaveRow writes the flagged cells of a row.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "grid/sheet_grid_row_cache.h"
#include "grid/sheet_grid_types.h"

namespace grid {

// Values given to an insert, by column caption or base-table field name.
using NamedValues = std::vector<std::pair<std::string, dao::Value>>;

class SheetGridCells {
 public:
  // Raised for each flagged cell before a save writes it: column, row, the kind of the field
  // (a dao::FieldType as a number, -1 for a cell that writes no field) and a cancel flag that
  // leaves the cell unwritten.
  using DataFillHook = std::function<void(int col, int row, int dataType, bool& cancel)>;

  // --- Record source ------------------------------------------------------------------------
  bool IsBound() const { return db_ != nullptr; }
  // Binds to `source` (an empty source binds to no rows); the rows are read at the next Refresh.
  void SetRecordSource(dao::Database& db, RecordSource source);
  // Counts the rows again and drops every held row, text and flag; the row count becomes the
  // record count. On an error (3078 unknown table, 3360 too complex, ...) nothing changes;
  // `beforeChange` runs once the new rows are counted, just before they replace the old ones.
  void Refresh(const std::function<void()>& beforeChange = {});
  // Back to an unbound grid without rows.
  void ClearRecordSource();
  long long RecordCount() const { return cache_ ? cache_->Count() : 0; }
  const RowCache* Cache() const { return cache_.get(); }
  RowCache* Cache() { return cache_.get(); }

  // --- Counts ---------------------------------------------------------------------------------
  int MaxRows() const { return maxRows_; }
  // Rows past the new count lose their texts and flags.
  void SetMaxRows(int rows);
  int MaxCols() const;
  void SetMaxCols(int cols);  // unbound grids; a bound grid has the source's columns
  bool IsRecordRow(int row) const { return row >= 1 && row <= BoundRows(); }

  // --- Content --------------------------------------------------------------------------------
  // The cell's text when one was set, else its fetched value; Empty outside the grid.
  dao::Value Value(int col, int row) const;
  const std::string* SetText(int col, int row) const;  // the text lying over the cell, if any
  void SetText(int col, int row, std::string text);
  void ClearTexts(const Block& block);
  bool ChangeFlag(int col, int row) const { return flags_.count(Key(col, row)) != 0; }
  void SetChangeFlag(int col, int row, bool changed);

  // --- Writes to the base table ------------------------------------------------------------------
  // For each flagged cell of the row, the hook, then one UPDATE of the flagged columns by the
  // row's original key. Success: the row shows the written values, keeps its place, and its
  // flags are cleared. Failure: the error is raised and the row, its texts and flags stay as
  // they were. Rows that are not record rows are not written.
  void SaveRow(int row, const DataFillHook& dataFill);
  // Inserts a row into the base table (Empty values and read-only columns left out, so the table
  // defaults apply); the grid shows it after the next Refresh. Returns its rowid.
  long long AddNew(const NamedValues& values);
  // Deletes the record row by its original key; it stays shown until the next Refresh.
  void DeleteRow(int row);

 private:
  static std::uint64_t Key(int col, int row) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32) | static_cast<std::uint32_t>(col);
  }
  static int RowOf(std::uint64_t key) { return static_cast<int>(key >> 32); }
  static int ColOf(std::uint64_t key) { return static_cast<int>(key & 0xffffffffu); }
  int BoundRows() const;
  void DropRowsAfter(int row);
  void RequireBound() const;

  dao::Database* db_ = nullptr;
  std::optional<RecordSource> pending_;      // set, not yet read
  std::shared_ptr<const BoundLayout> layout_;
  mutable std::unique_ptr<RowCache> cache_;  // reading rows fills the cache
  int maxRows_ = 0;
  int maxCols_ = 0;
  std::unordered_map<std::uint64_t, std::string> texts_;
  std::unordered_set<std::uint64_t> flags_;
};

}  // namespace grid
