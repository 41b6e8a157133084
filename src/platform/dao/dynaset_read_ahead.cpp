/*
 * Fetches a block of records by rowid in one query and then answers requests for their positions
 * from memory. Read fills rows_ and maps each position of the block to its row in rowOf_, which
 * Row consults. The block counts only while the stamp taken after reading still equals the current
 * one; otherwise Row forgets it. Read declines inside a transaction or when the file is not locked
 * exclusively.
 */
#include "platform/dao/dynaset_read_ahead.h"

#include <algorithm>

#include "platform/dao/nocase.h"
#include "platform/dao/statement_cache.h"

namespace dao::detail {

namespace {

std::string KeyList(size_t count) {
  std::string list;
  for (size_t i = 1; i <= count; ++i) list += (i > 1 ? ", :zr" : ":zr") + std::to_string(i);
  return list;
}

}  // namespace

DynasetReadAhead::DynasetReadAhead(sqlite3* db, const std::string& selectFrom, const std::string& rowid,
                                   const std::vector<Value>& params, int columns)
    : db_(db), select_(db, selectFrom + " WHERE " + rowid + " IN (" + KeyList(kRows) + ")"), rows_(columns) {
  sqlite3_stmt* stmt = select_.get();
  for (size_t i = 1; i <= kRows; ++i)
    keyParameters_.push_back(sqlite3_bind_parameter_index(stmt, (":zr" + std::to_string(i)).c_str()));
  // The select list's own parameters come first.
  const int own = keyParameters_.front() - 1;
  for (size_t i = 0; i < params.size() && static_cast<int>(i) < own; ++i)
    BindValue(stmt, static_cast<int>(i) + 1, params[i]);
}

DynasetReadAhead::Stamp DynasetReadAhead::Now() const {
  Stamp stamp;
  // The change count notices this connection's own writes; the data version also notices commits
  // by others.
  stamp.changes = sqlite3_total_changes64(db_);
  sqlite3_file_control(db_, "main", SQLITE_FCNTL_DATA_VERSION, &stamp.version);
  return stamp;
}

// Another connection can change the file only while this one does not hold it exclusively.
bool DynasetReadAhead::HeldExclusively() {
  if (!exclusive_) {
    StmtPtr mode(db_, "PRAGMA main.locking_mode");
    exclusive_ = sqlite3_step(mode.get()) == SQLITE_ROW &&
                 EqualsNoCase(reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0)), "exclusive");
  }
  return *exclusive_;
}

std::optional<long long> DynasetReadAhead::Row(long long position) {
  // No value means the position is outside the block, whereas -1 means its record was not found.
  if (position < first_ || position >= first_ + static_cast<long long>(rowOf_.size())) return std::nullopt;
  if (Now() != read_) {
    Forget();
    return std::nullopt;
  }
  return rowOf_[static_cast<size_t>(position - first_)];
}

bool DynasetReadAhead::Read(long long first, const long long* keys, size_t count) {
  Forget();
  // On false the earlier block is already gone and nothing has been read.
  if (count < 2 || count > kRows || !sqlite3_get_autocommit(db_) || !HeldExclusively()) return false;
  sqlite3_stmt* stmt = select_.get();
  ResetOnExit reset(stmt);
  wanted_.clear();
  for (size_t i = 0; i < kRows; ++i) {
    // The parameters past the last row repeat its rowid.
    sqlite3_bind_int64(stmt, keyParameters_[i], keys[std::min(i, count - 1)]);
    if (i < count) wanted_.emplace_back(keys[i], i);
  }
  // Sorted by rowid for the binary search. Keys 7, 3, 7 become (3,1), (7,0), (7,2), so the single
  // result row for 7 fills positions 0 and 2.
  std::sort(wanted_.begin(), wanted_.end());
  rows_.Clear();
  rowOf_.assign(count, -1);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const long long rowid = sqlite3_column_int64(stmt, 0);
    auto at = std::lower_bound(wanted_.begin(), wanted_.end(), std::make_pair(rowid, size_t{0}));
    if (at == wanted_.end() || at->first != rowid) continue;
    for (; at != wanted_.end() && at->first == rowid; ++at) rowOf_[at->second] = static_cast<long long>(rows_.Rows());
    rows_.Append(stmt, 1);
  }
  if (rc != SQLITE_DONE) {
    Forget();
    ThrowSqlite(db_, rc, "");
  }
  first_ = first;
  read_ = Now();
  return true;
}

}  // namespace dao::detail
