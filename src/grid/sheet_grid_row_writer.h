#pragma once
// The writes of a bound grid to its base table, each one statement with bound values: a row's
// changed fields by the row's original key, a new row, the deletion of a row. Errors carry the
// old engine's numbers (3022 duplicate key, 3201 related record required, ...); a statement that
// finds no row by the key raises 3167, the record is deleted.

#include <utility>
#include <vector>

#include "grid/sheet_grid_row_cache.h"

namespace grid {

using FieldValues = std::vector<std::pair<const dao::FieldDef*, dao::Value>>;

void UpdateRow(dao::Database& db, const BoundLayout& layout, const FetchedRow& original, const FieldValues& values);
// The rowid of the new row.
long long InsertRow(dao::Database& db, const BoundLayout& layout, const FieldValues& values);
void DeleteRow(dao::Database& db, const BoundLayout& layout, const FetchedRow& original);
// 3167: the row is no longer in the base table.
[[noreturn]] void ThrowRecordDeleted(const BoundLayout& layout);

}  // namespace grid
