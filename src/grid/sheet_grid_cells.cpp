/*
 * Serves grid cells from two places: sparse texts and flags keyed by row and column, and a row
 * cache over the bound record source. Value looks for a text first and reads the cache only for
 * record rows. SetRecordSource merely notes a source; Refresh has to follow before its rows can be
 * read. SaveRow, AddNew and DeleteRow write to the database first and adjust the held state
 * afterwards, so an exception from the write leaves that state as it was.
 */
#include "grid/sheet_grid_cells.h"

#include <algorithm>
#include <limits>

#include "grid/sheet_grid_row_writer.h"

namespace grid {

namespace {

// What a field receives for a value: an empty text is Null, as an emptied cell is.
dao::Value Stored(const dao::FieldDef& field, const dao::Value& value) {
  if (value.Type() == dao::ValueType::Text && value.TextOr().empty()) return dao::Value::Null();
  return dao::CoerceForField(field, value);
}

}  // namespace

void SheetGridCells::SetRecordSource(dao::Database& db, RecordSource source) {
  db_ = &db;
  pending_ = std::move(source);
}

void SheetGridCells::Refresh(const std::function<void()>& beforeChange) {
  RequireBound();
  std::shared_ptr<const BoundLayout> layout;
  std::unique_ptr<RowCache> cache;
  // An empty pending source, or no source read so far, leaves both locals null, which gives zero
  // rows; without a pending source the current layout is reused and only the cache is rebuilt.
  if (!(pending_ && pending_->IsEmpty()) && (pending_ || layout_)) {
    layout = pending_ ? std::make_shared<const BoundLayout>(*db_, *pending_) : layout_;
    cache = std::make_unique<RowCache>(*db_, layout);
  }
  // The layout and cache are built in locals above, so an exception there leaves the grid
  // unchanged, and beforeChange still sees the old cells.
  if (beforeChange) beforeChange();
  layout_ = std::move(layout);
  cache_ = std::move(cache);
  pending_.reset();
  texts_.clear();
  flags_.clear();
  maxRows_ = static_cast<int>(std::min<long long>(RecordCount(), std::numeric_limits<int>::max()));
}

void SheetGridCells::ClearRecordSource() {
  db_ = nullptr;
  pending_.reset();
  layout_.reset();
  cache_.reset();
  texts_.clear();
  flags_.clear();
  maxRows_ = 0;
  maxCols_ = 0;
}

void SheetGridCells::SetMaxRows(int rows) {
  rows = std::max(rows, 0);
  if (rows < maxRows_) DropRowsAfter(rows);
  maxRows_ = rows;
}

int SheetGridCells::MaxCols() const {
  if (!IsBound()) return maxCols_;
  return layout_ ? layout_->ColumnCount() : 0;
}

void SheetGridCells::SetMaxCols(int cols) {
  if (IsBound()) return;
  cols = std::max(cols, 0);
  if (cols < maxCols_) {
    std::erase_if(texts_, [&](const auto& entry) { return ColOf(entry.first) > cols; });
    std::erase_if(flags_, [&](std::uint64_t key) { return ColOf(key) > cols; });
  }
  maxCols_ = cols;
}

int SheetGridCells::BoundRows() const {
  // maxRows_ may lie on either side of the record count: with 10 records, 12 rows give 10 record
  // rows and two held here, while 8 rows hide the last two records.
  return cache_ ? static_cast<int>(std::min<long long>(maxRows_, cache_->Count())) : 0;
}

void SheetGridCells::DropRowsAfter(int row) {
  std::erase_if(texts_, [&](const auto& entry) { return RowOf(entry.first) > row; });
  std::erase_if(flags_, [&](std::uint64_t key) { return RowOf(key) > row; });
}

dao::Value SheetGridCells::Value(int col, int row) const {
  if (col < 1 || row < 1 || col > MaxCols() || row > maxRows_) return {};
  if (const std::string* text = SetText(col, row)) return dao::Value(*text);
  if (!IsRecordRow(row)) return {};
  const FetchedRow& fetched = cache_->Row(row - 1);
  if (fetched.missing) return dao::Value::Null();
  return fetched.values[static_cast<size_t>(col - 1)];
}

const std::string* SheetGridCells::SetText(int col, int row) const {
  auto it = texts_.find(Key(col, row));
  return it == texts_.end() ? nullptr : &it->second;
}

void SheetGridCells::SetText(int col, int row, std::string text) {
  if (col < 1 || row < 1 || col > MaxCols() || row > maxRows_) return;
  texts_[Key(col, row)] = std::move(text);
}

void SheetGridCells::ClearTexts(const Block& block) {
  const int c1 = block.col1 < 1 ? 1 : block.col1, c2 = block.col2 < 1 ? MaxCols() : std::min(block.col2, MaxCols());
  const int r1 = block.row1 < 1 ? 1 : block.row1, r2 = block.row2 < 1 ? maxRows_ : std::min(block.row2, maxRows_);
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) {
      // Erasing the text would bring the fetched value back into view, so a record row gets an
      // empty text instead, which Stored turns into Null on saving.
      if (IsRecordRow(r)) texts_[Key(c, r)].clear();
      else texts_.erase(Key(c, r));
    }
}

void SheetGridCells::SetChangeFlag(int col, int row, bool changed) {
  if (col < 1 || row < 1 || col > MaxCols() || row > maxRows_) return;
  if (changed) flags_.insert(Key(col, row));
  else flags_.erase(Key(col, row));
}

void SheetGridCells::RequireBound() const {
  if (!IsBound()) throw dao::DbError(dao::err::kOperationNotSupported, "The grid has no record source.");
}

void SheetGridCells::SaveRow(int row, const DataFillHook& dataFill) {
  if (!IsRecordRow(row)) return;
  std::vector<int> flagged;
  for (std::uint64_t key : flags_)
    if (RowOf(key) == row) flagged.push_back(ColOf(key));
  if (flagged.empty()) return;
  std::sort(flagged.begin(), flagged.end());

  FieldValues values;
  std::vector<int> written, cancelled;
  for (int col : flagged) {
    const dao::FieldDef* field = layout_->FieldOfColumn(col);
    bool cancel = false;
    // The hook runs before Value is read, so a text it sets on this cell is the one written.
    if (dataFill) dataFill(col, row, field ? static_cast<int>(field->type) : -1, cancel);
    if (cancel) {
      cancelled.push_back(col);
      continue;
    }
    if (!field) continue;
    values.emplace_back(field, Stored(*field, Value(col, row)));
    written.push_back(col);
  }
  // Works on a copy: UpdateRow gets the row as the cache holds it, and the written values go in
  // only after it has returned.
  FetchedRow updated = cache_->Row(row - 1);
  if (updated.missing) ThrowRecordDeleted(*layout_);
  UpdateRow(*db_, *layout_, updated, values);

  for (size_t i = 0; i < written.size(); ++i) {
    updated.values[static_cast<size_t>(written[i] - 1)] = values[i].second;
    texts_.erase(Key(written[i], row));
  }
  cache_->Pin(row - 1, std::move(updated));
  // Cancelled cells keep flag and text for a later save; flagged columns without a field lose the
  // flag although nothing was written for them.
  for (int col : flagged)
    if (std::find(cancelled.begin(), cancelled.end(), col) == cancelled.end()) flags_.erase(Key(col, row));
}

long long SheetGridCells::AddNew(const NamedValues& named) {
  RequireBound();
  if (!layout_) throw dao::DbError(dao::err::kOperationNotSupported, "The grid has no record source.");
  FieldValues values;
  for (const auto& [name, value] : named) {
    // Empty leaves the field out of the insert, whereas an empty text goes in as Null through
    // Stored.
    if (value.IsEmpty()) continue;
    const dao::FieldDef* field = layout_->FieldOfName(name);
    if (field) values.emplace_back(field, Stored(*field, value));
  }
  const long long rowid = InsertRow(*db_, *layout_, values);
  cache_->Exclude(rowid);
  return rowid;
}

void SheetGridCells::DeleteRow(int row) {
  if (!IsRecordRow(row)) return;
  FetchedRow original = cache_->Row(row - 1);
  if (original.missing) ThrowRecordDeleted(*layout_);
  grid::DeleteRow(*db_, *layout_, original);
  cache_->Pin(row - 1, std::move(original));
  // The row keeps its number, so rows below do not shift; without flags, a later SaveRow on it
  // returns before writing.
  std::erase_if(flags_, [&](std::uint64_t key) { return RowOf(key) == row; });
}

}  // namespace grid
