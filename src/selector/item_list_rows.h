#pragma once
// The rows of a tab's item list, read from its list query: one row per item-region (per item on
// the trade tab, per parameter on the parameter tabs), with its key, its column texts and its
// mark ("", "S", "M" or "SM"). "S": the item-region's first row belongs to a scenario other than
// BASE; "M": the item-region has data in a selected scenario other than BASE.

#include <set>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "selector/item_list_query.h"

namespace selector {

struct ItemListRow {
  std::string key;                 // item "!" region; the item on the trade tab; the parameter
  std::vector<std::string> texts;  // column 0 (the row's text), then the sub-item columns, the mark last
  const std::string& Mark() const { return texts.back(); }
};

// Keys compared without letter case, as the database compares names.
using KeySet = std::set<std::string, dao::LessNoCase>;

// The keys of a data query's rows: Item alone on the parameter tabs, else Item "!" Region.
KeySet ReadDataKeys(dao::Database& db, const dao::BoundSql& query, TabKind kind);

// The rows of the list query from its first row to its end; `dataKeys` holds the keys with data
// for the "M" mark, nullptr when marks are not computed. Rows without a mark are left out under
// "Items: Modified" in the data modes.
std::vector<ItemListRow> ReadItemListRows(dao::Recordset& items, const ItemListInputs& inputs, const KeySet* dataKeys);

// The mark text after a marks pass: with data, "M" appended unless it has one; without, every "M"
// removed.
std::string MarkAfterPass(const std::string& mark, bool hasData);

}  // namespace selector
