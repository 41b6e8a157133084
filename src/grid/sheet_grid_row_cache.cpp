/*
 * Hands out the rows of a bound source by their place, 0 to count_ - 1, with the count taken once
 * at construction. Row looks among the pinned rows first and then in a block, which BlockAt reads
 * when it isn't held. The first block is read directly by LIMIT; any other needs the snapshot of
 * all rowids in order, taken once, after which blocks are fetched by rowid. Rowids of pinned rows
 * are excluded from the live queries, and their places are left open or put back, so that the
 * other rows keep theirs.
 */
#include "grid/sheet_grid_row_cache.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace grid {

namespace {

// What tells two values apart as SELECT DISTINCT with a binary collation does: texts by their
// bytes, numbers by their value, every null alike.
std::string DistinctKey(const dao::Value& value) {
  // The leading letter keeps kinds apart: the number 1 gives "d1" and the text "1" gives "t1",
  // while an integer 1 and a double 1.0 share a key.
  switch (value.Type()) {
    case dao::ValueType::Empty:
    case dao::ValueType::Null:
      return "n";
    case dao::ValueType::Bool:
    case dao::ValueType::Integer:
    case dao::ValueType::Double: {
      char digits[32];
      // to_chars writes the shortest digits that read back as the same double and adds no
      // terminating zero, hence the end pointer.
      const auto end = std::to_chars(digits, digits + sizeof digits, value.ToDouble()).ptr;
      return "d" + std::string(digits, end);
    }
    default:
      return "t" + value.ToText();
  }
}

}  // namespace

RowCache::RowCache(dao::Database& db, std::shared_ptr<const BoundLayout> layout) : db_(db), layout_(std::move(layout)) {
  const auto& source = layout_->Source();
  count_ = db_.Scalar(layout_->CountSql(), source.whereParams).LongOr(0);
  ++log_.counts;
}

// The index must lie within the count. If a block held 100 rows, place 250 would be row 50 of
// block 2. The reference into a block lasts only until a later call evicts that block.
const FetchedRow& RowCache::Row(long long index) {
  if (auto it = pinned_.find(index); it != pinned_.end()) return it->second;
  const Block& block = BlockAt(index / kBlockRows);
  return block[static_cast<size_t>(index % kBlockRows)];
}

void RowCache::Pin(long long index, FetchedRow row) {
  snapshotValues_.reset();
  // Without this the live queries would return the row a second time, beside its pinned place. A
  // missing row has no rowid to exclude.
  if (!row.missing) excluded_.insert(row.rowid);
  pinned_[index] = std::move(row);
}

// Affects the next read of the first block and the next snapshot; blocks and an order already held
// stay as they are.
void RowCache::Exclude(long long rowid) {
  snapshotValues_.reset();
  excluded_.insert(rowid);
}

const RowCache::Block& RowCache::BlockAt(long long block) {
  if (auto it = blocks_.find(block); it != blocks_.end()) {
    // Moves the block to the front, so that the back of recent_ is the one unused for longest.
    recent_.remove(block);
    recent_.push_front(block);
    return it->second;
  }
  const long long first = block * kBlockRows;
  // The last block may be short: 250 rows in blocks of 100 leave 50 for block 2.
  const long long rows = std::min<long long>(kBlockRows, count_ - first);
  Block read = !order_ && block == 0 ? ReadFirstRows(first, rows) : ReadByRowIds(first, rows);
  log_.blocks.push_back(block);
  // Evicts only after the read has succeeded, so a read that throws costs no held block.
  if (blocks_.size() >= static_cast<size_t>(kMaxBlocks)) {
    blocks_.erase(recent_.back());
    recent_.pop_back();
  }
  recent_.push_front(block);
  return blocks_.emplace(block, std::move(read)).first->second;
}

std::vector<dao::Value> RowCache::DistinctValues(int col) {
  // A source longer than one block will need the order for its later blocks anyway, so the values
  // are gathered in that same pass. Otherwise, or for a column the pass didn't collect, the
  // DISTINCT query answers.
  if (!order_ && count_ > kBlockRows) TakeSnapshot(col);
  if (snapshotValues_ && snapshotValues_->col == col) return snapshotValues_->values;
  std::vector<dao::Value> values;
  for (auto reader = db_.OpenReader(layout_->DistinctSql(col), layout_->Source().whereParams); reader.Next();)
    values.push_back(reader.Get(0));
  return values;
}

FetchedRow RowCache::RowFromReader(const dao::Reader& reader) const {
  FetchedRow row;
  row.rowid = reader.GetLong(0);
  const int n = layout_->FetchedCount();
  row.values.reserve(static_cast<size_t>(n));
  // Position 0 is the rowid, so grid column c lands in values[c - 1], with the hidden keys after
  // the columns.
  for (int c = 1; c <= n; ++c) row.values.push_back(reader.Get(c));
  return row;
}

std::string RowCache::ExcludedJson() const { return dao::JsonNumberArray({excluded_.begin(), excluded_.end()}); }

// The places first .. first + count - 1 by LIMIT and OFFSET: pinned places are filled from the
// pinned rows, the others from the query that leaves the pinned rows out.
RowCache::Block RowCache::ReadFirstRows(long long first, long long count) {
  // Pinned rows take up places but are absent from the query. For places 0 to 99 with pins at 3
  // and 40, the limit is 98 and the offset 0.
  long long pinnedBefore = 0, pinnedWithin = 0;
  for (const auto& [index, row] : pinned_) {
    if (index < first) ++pinnedBefore;
    else if (index < first + count) ++pinnedWithin;
  }
  dao::Params params = layout_->Source().whereParams;
  const bool excluding = !excluded_.empty();
  if (excluding) params.emplace_back(ExcludedJson());
  params.emplace_back(count - pinnedWithin);
  params.emplace_back(first - pinnedBefore);
  Block block(static_cast<size_t>(count));
  auto reader = db_.OpenReader(layout_->FirstRowsSql(excluding), params);
  for (long long i = 0; i < count; ++i) {
    // A pinned place uses up no row of the reader. Its slot stays unfilled, as Row finds the
    // pinned row before it looks here.
    if (IsPinned(first + i)) continue;
    if (reader.Next()) block[static_cast<size_t>(i)] = RowFromReader(reader);
    else block[static_cast<size_t>(i)].missing = true;
  }
  return block;
}

RowCache::Block RowCache::ReadByRowIds(long long first, long long count) {
  if (!order_) TakeSnapshot();
  Block block(static_cast<size_t>(count));
  const std::vector<long long> inOrder = order_->Read(first, count);
  std::vector<long long> ids;
  std::unordered_map<long long, size_t> placeOf;
  for (long long i = 0; i < count; ++i) {
    const long long id = inOrder[static_cast<size_t>(i)];
    // Each place starts as missing and is overwritten if its row arrives, so a row deleted after
    // the snapshot shows as missing instead of shifting the others.
    block[static_cast<size_t>(i)].missing = true;
    if (id < 0 || IsPinned(first + i)) continue;
    ids.push_back(id);
    placeOf[id] = static_cast<size_t>(i);
  }
  if (ids.empty()) return block;
  const dao::Params params = {dao::JsonNumberArray(ids)};
  // The SQL is the same for every block, so the reader is kept and rerun with the new array.
  if (byRowIds_) byRowIds_->Rerun(params);
  else byRowIds_.emplace(db_.OpenReader(layout_->RowsByIdSql(), params));
  while (byRowIds_->Next()) {
    // Rows arrive in no set order; the map from rowid to place sorts them in.
    auto it = placeOf.find(byRowIds_->GetLong(0));
    if (it != placeOf.end()) block[it->second] = RowFromReader(*byRowIds_);
  }
  return block;
}

// The rowid of every place: the live order of the rows that are not pinned, with the pinned rows
// put back at their places.
// With `valueCol`, and while no row is pinned or excluded, the distinct values of that column are
// collected in the same pass.
void RowCache::TakeSnapshot(int valueCol) {
  dao::Params params = layout_->Source().whereParams;
  const bool excluding = !excluded_.empty();
  if (excluding) params.emplace_back(ExcludedJson());
  // The pass would not see the values of excluded rows, so the list would be incomplete;
  // DistinctValues then runs its own query.
  if (excluding || !pinned_.empty()) valueCol = 0;
  RowOrderFile order;
  ColumnValues collected{valueCol, {}};
  std::unordered_set<std::string> seen;
  auto reader = db_.OpenReader(layout_->OrderSql(excluding, valueCol), params);
  // Appends exactly one entry per counted place, which lets the file be read by place. With live
  // rowids 10, 11, 12 and rowid 7 pinned at place 1, it holds 10, 7, 11, 12; -1 marks a place
  // without a row.
  for (long long place = 0; place < count_; ++place) {
    if (auto it = pinned_.find(place); it != pinned_.end()) {
      order.Append(it->second.missing ? -1 : it->second.rowid);
    } else if (!reader.Next()) {
      order.Append(-1);
    } else {
      order.Append(reader.GetLong(0));
      if (valueCol > 0) {
        dao::Value value = reader.Get(1);
        if (seen.insert(DistinctKey(value)).second) collected.values.push_back(std::move(value));
      }
    }
  }
  order.Finish();
  if (valueCol > 0) snapshotValues_ = std::move(collected);
  // Set only once the pass is complete, so a failure midway leaves no partial order and the next
  // call starts afresh.
  order_.emplace(std::move(order));
  ++log_.snapshots;
  log_.snapshotBytes = order_->HeldBytes();
}

}  // namespace grid
