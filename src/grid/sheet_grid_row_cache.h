#pragma once
// The rows of a bound record source, read lazily: the count sizes the grid, and rows are read in
// blocks as they are asked for, on the caller's connection, synchronously. Only a few blocks are
// kept; the others are read again when they are needed.
//
// The first block is read with LIMIT, which costs the database no more than the first screen of
// the raw query. Any other block first takes a snapshot of the order: the rowids of every row,
// sorted once and kept in a temporary file (grid/row_order_file.h), so that each block is then
// read by its rowids alone; the conditions, which may
// bind thousands of values, are evaluated by the count and the snapshot only. A row keeps its
// place and number until the next refresh, whatever is written meanwhile: rows written or deleted
// through the grid are pinned (kept in memory at their place) and left out of the queries, as are
// rows inserted since the count.

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "grid/row_order_file.h"
#include "grid/sheet_grid_record_source.h"
#include "platform/dao/recordset.h"

namespace grid {

struct FetchedRow {
  long long rowid = 0;
  std::vector<dao::Value> values;  // the grid's columns from column 1, then the hidden key columns
  bool missing = false;            // no longer in the database: its cells read as Null
};

// What the cache has read, for tests and benchmarks.
struct FetchLog {
  int counts = 0;
  int snapshots = 0;
  std::vector<long long> blocks;  // the blocks read, in order
  long long snapshotBytes = 0;    // memory that the snapshot of the row order holds
};

class RowCache {
 public:
  static constexpr int kBlockRows = 128;
  static constexpr int kMaxBlocks = 12;

  // Counts the rows (the error of the query is raised).
  RowCache(dao::Database& db, std::shared_ptr<const BoundLayout> layout);

  long long Count() const { return count_; }
  const BoundLayout& Layout() const { return *layout_; }
  // Row `index` (0-based), read with its block when not held.
  const FetchedRow& Row(long long index);
  // Keeps `row` at `index` from now on (a written or deleted row); it is no longer read.
  void Pin(long long index, FetchedRow row);
  // Leaves a row added since the count out of every later read.
  void Exclude(long long rowid);

  // Each value of column `col` in the rows the source selects in the database now, every spelling
  // once. A source of more than one block takes its snapshot here and collects the values in the
  // same pass, so that its conditions are evaluated once for both; otherwise, or once a row was
  // written or added since, they are read with one query.
  std::vector<dao::Value> DistinctValues(int col);

  size_t HeldBlocks() const { return blocks_.size(); }
  const FetchLog& Log() const { return log_; }

 private:
  using Block = std::vector<FetchedRow>;
  const Block& BlockAt(long long block);
  Block ReadFirstRows(long long first, long long count);
  Block ReadByRowIds(long long first, long long count);
  void TakeSnapshot(int valueCol = 0);
  FetchedRow RowFromReader(const dao::Reader& reader) const;
  std::string ExcludedJson() const;
  bool IsPinned(long long index) const { return pinned_.count(index) != 0; }

  dao::Database& db_;
  std::shared_ptr<const BoundLayout> layout_;
  long long count_ = 0;
  std::map<long long, FetchedRow> pinned_;
  std::unordered_set<long long> excluded_;  // rowids of pinned and inserted rows
  std::optional<RowOrderFile> order_;       // the snapshot: rowid by place, -1 for a place without a row
  std::optional<dao::Reader> byRowIds_;      // the read of a block by its rowids, prepared once
  struct ColumnValues {
    int col = 0;
    std::vector<dao::Value> values;
  };
  // The distinct values of a column read with the snapshot, while no row is pinned or excluded.
  std::optional<ColumnValues> snapshotValues_;
  std::unordered_map<long long, Block> blocks_;
  std::list<long long> recent_;             // held blocks, the most recently used first
  FetchLog log_;
};

}  // namespace grid
