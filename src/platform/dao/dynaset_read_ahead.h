#pragma once
// The rows a dynaset of one table reads ahead while it is visited row after row: one statement
// for the rowids of the next rows instead of one look-up per row. Rows read ahead stand for the
// rows themselves only while nothing can have changed them: the connection holds its file
// exclusively, they were read outside a transaction, and since then the connection has changed no
// row and committed nothing. Internal to the layer.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dao/internal.h"
#include "platform/dao/row_store.h"
#include "platform/dao/value.h"

namespace dao::detail {

class DynasetReadAhead {
 public:
  // The rows to read at once.
  static constexpr size_t kRows = 256;

  // `selectFrom` selects the rowid `rowid`, then the set's `columns` columns, from the set's table
  // ("SELECT ... FROM ..."); `params` are its own parameters.
  DynasetReadAhead(sqlite3* db, const std::string& selectFrom, const std::string& rowid,
                   const std::vector<Value>& params, int columns);

  // Where the row of set position `position` stands in Rows(): nullopt when it was not read ahead
  // (or may have changed since), -1 when its table row was gone.
  std::optional<long long> Row(long long position);
  // Reads the rows of the positions from `first` on, whose rowids are `keys` (count of them, at
  // most kRows); false, reading nothing, when they cannot be read ahead.
  bool Read(long long first, const long long* keys, size_t count);
  void Forget() { rowOf_.clear(); }
  const RowStore& Rows() const { return rows_; }

 private:
  struct Stamp {
    long long changes = 0;     // rows this connection changed, ever
    unsigned int version = 0;  // the main file's data version: moves with every commit
    bool operator==(const Stamp&) const = default;
  };
  Stamp Now() const;
  bool HeldExclusively();

  sqlite3* db_;
  StmtPtr select_;
  std::vector<int> keyParameters_;  // the kRows parameter indexes of the rowids
  std::optional<bool> exclusive_;
  RowStore rows_;
  long long first_ = 0;
  std::vector<long long> rowOf_;  // per position from first_: the row in rows_, or -1
  std::vector<std::pair<long long, size_t>> wanted_;  // rowid, position from first_; by rowid
  Stamp read_;
};

}  // namespace dao::detail
